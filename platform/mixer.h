// The program's sound mixer in place of DirectSound: static sound buffers of
// PCM in any rate, 8 or 16 bits, mono or stereo, played once or looping,
// with status, play cursor, volume and frequency as the sound layer polls
// and sets them, mixed into 16-bit stereo at the device rate.
//
// Mix is plain code: the audio device's callback, the clock that paces a
// run without a device, and tests all call it. Buffers are driven from the
// main thread; the status and play cursor they report are atomic, and every
// change to a buffer is made under the lock that Mix holds, so a buffer can
// be stopped, changed or released while another thread mixes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/wave_file.h"

namespace platform {

// Status bits of a buffer (GetStatus); a looping buffer reports 5. A buffer
// is never lost here, but the bit keeps its value for the callers' tests.
enum : uint32_t {
  DSBSTATUS_PLAYING = 0x1,
  DSBSTATUS_BUFFERLOST = 0x2,
  DSBSTATUS_LOOPING = 0x4,
};

// Flag of Play.
enum : uint32_t { DSBPLAY_LOOPING = 0x1 };

// Volume in hundredths of a decibel: 0 is the sound as recorded, -10000 silence.
constexpr int32_t DSBVOLUME_MAX = 0;
constexpr int32_t DSBVOLUME_MIN = -10000;
// SetFrequency(DSBFREQUENCY_ORIGINAL) goes back to the sound's own rate.
constexpr uint32_t DSBFREQUENCY_ORIGINAL = 0;

// Results of the buffer operations, with the values the callers compare.
enum SoundResult : int32_t {
  DS_OK = 0,
  DSERR_INVALIDPARAM = static_cast<int32_t>(0x80070057),
  DSERR_INVALIDCALL = static_cast<int32_t>(0x88780032),
  DSERR_BUFFERLOST = static_cast<int32_t>(0x88780096),
  DSERR_PRIOLEVELNEEDED = static_cast<int32_t>(0x88780046),
};

// The rate of the mixed output.
constexpr int kMixerRate = 44100;
constexpr int kMixerChannels = 2;

struct MixerCore;
struct MixVoice;
struct StreamVoice;

// One sound (IDirectSoundBuffer). Releasing it (destroying the object)
// stops it; a mix running on another thread finishes with it first.
class SoundBuffer {
 public:
  ~SoundBuffer();
  SoundBuffer(const SoundBuffer&) = delete;
  SoundBuffer& operator=(const SoundBuffer&) = delete;

  // Plays from the current position, once or looping (DSBPLAY_LOOPING).
  // On a playing buffer only the looping changes. A one-shot that reaches
  // its end stops with its position back at 0.
  SoundResult Play(uint32_t flags);
  // Stops; the position stays where it is.
  SoundResult Stop();
  // In bytes of the sound's own format; beyond the end: DSERR_INVALIDPARAM.
  SoundResult SetCurrentPosition(uint32_t bytes);
  // The play cursor in bytes of the sound's own format.
  uint32_t GetCurrentPosition() const;
  uint32_t GetStatus() const;
  // The size of the sound's data in bytes of its own format.
  uint32_t GetBufferBytes() const;
  const WaveFormat& GetFormat() const;
  // Hundredths of a decibel, clamped to DSBVOLUME_MIN..DSBVOLUME_MAX.
  SoundResult SetVolume(int32_t volume);
  int32_t GetVolume() const;
  // Playback rate in Hz (kMinSampleRate..kMaxSampleRate), resampled to the
  // mixer's rate; DSBFREQUENCY_ORIGINAL restores the sound's own rate.
  SoundResult SetFrequency(uint32_t hz);
  uint32_t GetFrequency() const;
  // Nothing is ever lost: always DS_OK.
  SoundResult Restore();

 private:
  friend class Mixer;
  SoundBuffer(std::shared_ptr<MixerCore> core, std::shared_ptr<MixVoice> voice);
  std::shared_ptr<MixerCore> core_;
  std::shared_ptr<MixVoice> voice_;
};

// A sound fed while it plays (a video's sound track): interleaved 16-bit
// stereo frames at the mixer's rate, written by the main thread into a ring
// of fixed size and played in the order written. When the ring runs dry the
// stream plays silence and goes on with whatever is written next, so a
// writer that falls behind is heard as a gap, never as a repeat.
class StreamBuffer {
 public:
  ~StreamBuffer();
  StreamBuffer(const StreamBuffer&) = delete;
  StreamBuffer& operator=(const StreamBuffer&) = delete;

  // Appends up to `frames` frames (2 samples each); returns how many fitted.
  size_t Write(const int16_t* samples, size_t frames);
  // Frames written and not played yet, and the room left for more.
  size_t Queued() const;
  size_t Room() const;
  size_t Capacity() const;
  // Starts or resumes where the queued frames stopped.
  SoundResult Play();
  // Pauses; what is queued stays.
  SoundResult Stop();
  // Drops everything queued; a playing stream goes on playing silence.
  void Flush();
  // DSBSTATUS_PLAYING while started, whether or not anything is queued.
  uint32_t GetStatus() const;
  // Frames played from the ring, and frames of silence played while it was
  // empty, since the stream was made.
  uint64_t FramesPlayed() const;
  uint64_t FramesStarved() const;
  // Hundredths of a decibel, clamped to DSBVOLUME_MIN..DSBVOLUME_MAX.
  SoundResult SetVolume(int32_t volume);
  int32_t GetVolume() const;

 private:
  friend class Mixer;
  StreamBuffer(std::shared_ptr<MixerCore> core, std::shared_ptr<StreamVoice> voice);
  std::shared_ptr<MixerCore> core_;
  std::shared_ptr<StreamVoice> voice_;
};

class Mixer {
 public:
  explicit Mixer(int rate = kMixerRate);
  // Stops every buffer; buffers that outlive the mixer stay silent.
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  // A buffer holding `bytes` of PCM in `format` (8 or 16 bits, one or two
  // channels), converted once to the mixer's sample format; its own rate is
  // kept and resampled while mixing. Null when the format is not one of these
  // or memory runs out.
  std::unique_ptr<SoundBuffer> CreateSoundBuffer(const WaveFormat& format, const uint8_t* data,
                                                 size_t bytes);
  // A stream holding up to `capacityFrames` frames (at most
  // kMaxStreamFrames) at the mixer's rate, stopped. Null for a capacity of
  // 0 or above the limit, or when memory runs out.
  std::unique_ptr<StreamBuffer> CreateStreamBuffer(size_t capacityFrames);
  static constexpr size_t kMaxStreamFrames = size_t{1} << 24;

  // Mixes `frames` frames of every playing buffer into `out` (interleaved
  // 16-bit stereo, overwritten) and moves them on.
  void Mix(int16_t* out, size_t frames);
  // Moves every playing buffer on by `frames` frames, as Mix does, without
  // adding up their samples: for a device nobody hears.
  void Advance(size_t frames);

  int Rate() const;
  // Buffers and streams playing now.
  size_t PlayingCount() const;
  // Buffers playing once (not looping) and streams playing now: what ends
  // or runs dry as time passes.
  size_t PlayingOnceCount() const;
  // Called, on the thread that starts it and outside the mixer's lock,
  // whenever a buffer or stream starts (or is started again): what mixes
  // into nothing may sleep while nothing plays. Null stops the calls.
  using StartListener = void (*)(void* context);
  void SetStartListener(StartListener listener, void* context);
  // Streams playing now.
  size_t PlayingStreamCount() const;
  // Called, on the thread that asks and outside the mixer's lock, before a
  // sound buffer is asked for its status or position or is changed, before
  // a stream starts and before PlayingCount: what mixes into nothing may
  // leave the mixing until someone looks. Null stops the calls.
  using CatchUpListener = void (*)(void* context);
  void SetCatchUpListener(CatchUpListener listener, void* context);

 private:
  // Moves every playing buffer on by `frames`, adding their samples into
  // `acc` when it is not null. The core's lock is held.
  void MoveOnLocked(int32_t* acc, size_t frames);
  std::shared_ptr<MixerCore> core_;
};

}  // namespace platform
