#include "platform/mixer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

namespace platform {
namespace {

// Positions are frames of the sound's own rate in 32.32 fixed point, so
// resampling to the mixer's rate is an addition per output frame.
constexpr int kFractionBits = 32;
constexpr uint64_t kOneFrame = uint64_t{1} << kFractionBits;
// Interpolation and gain use 15- and 16-bit fractions: the products of
// 16-bit samples stay within 32 bits.
constexpr int kInterpolationBits = 15;
constexpr int kGainBits = 16;
constexpr int32_t kUnityGain = 1 << kGainBits;
// DirectSound's volume law: 10^(v / 2000) for v in hundredths of a decibel.
constexpr double kHundredthsPerDecade = 2000.0;

int32_t GainForVolume(int32_t volume) {
  if (volume <= DSBVOLUME_MIN) return 0;
  if (volume >= DSBVOLUME_MAX) return kUnityGain;
  return static_cast<int32_t>(std::lround(std::pow(10.0, volume / kHundredthsPerDecade) * kUnityGain));
}

int16_t Clamp16(int32_t v) {
  return static_cast<int16_t>(std::clamp<int32_t>(v, std::numeric_limits<int16_t>::min(),
                                                  std::numeric_limits<int16_t>::max()));
}

}  // namespace

struct MixVoice {
  WaveFormat format;
  uint32_t bytes = 0;   // size of the data in its own format
  uint32_t frames = 0;
  // Stereo frames, plus one guard frame repeating the last so that
  // interpolation may always read the frame after the current one. Every
  // sample is written as the buffer is made: the block is not cleared
  // first, which would touch each fresh page once more.
  std::unique_ptr<int16_t[]> samples;

  // Read by the main thread without the lock.
  std::atomic<uint32_t> status{0};
  std::atomic<uint64_t> position{0};
  std::atomic<int32_t> volume{DSBVOLUME_MAX};
  std::atomic<uint32_t> frequency{0};

  // Under the core's lock.
  int32_t gain = kUnityGain;
  uint64_t step = kOneFrame;
  bool listed = false;
};

// A stream's ring of stereo frames. Everything but the atomics is under the
// core's lock.
struct StreamVoice {
  std::vector<int16_t> ring;  // 2 samples a frame
  size_t capacity = 0;        // frames
  size_t readFrame = 0;
  size_t queued = 0;

  std::atomic<uint32_t> status{0};
  std::atomic<uint64_t> played{0};
  std::atomic<uint64_t> starved{0};
  std::atomic<int32_t> volume{DSBVOLUME_MAX};

  int32_t gain = kUnityGain;
  bool listed = false;
};

struct MixerCore {
  explicit MixerCore(int r) : rate(r) {}
  const int rate;
  mutable std::mutex mutex;
  std::vector<std::shared_ptr<MixVoice>> playing;
  std::vector<std::shared_ptr<StreamVoice>> streams;  // the playing ones
  std::vector<int32_t> accumulator;
  bool closed = false;
  // Told after a voice starts, outside the lock (see Mixer::SetStartListener).
  Mixer::StartListener startListener = nullptr;
  void* startContext = nullptr;
  // Told before a buffer's state is read or changed (see
  // Mixer::SetCatchUpListener); read without the lock.
  std::atomic<Mixer::CatchUpListener> catchUpListener{nullptr};
  std::atomic<void*> catchUpContext{nullptr};

  void CatchUp() const {
    const Mixer::CatchUpListener listener = catchUpListener.load(std::memory_order_acquire);
    if (listener != nullptr) listener(catchUpContext.load(std::memory_order_acquire));
  }

  uint64_t StepFor(uint32_t hz) const { return (static_cast<uint64_t>(hz) << kFractionBits) / rate; }

  // The list a kind of voice is mixed from.
  std::vector<std::shared_ptr<MixVoice>>& ListOf(const MixVoice&) { return playing; }
  std::vector<std::shared_ptr<StreamVoice>>& ListOf(const StreamVoice&) { return streams; }

  // Sound buffers and streams start, stop and set their volume alike; these
  // take the lock themselves.

  // Sets `status` and lists the voice for mixing (once); a closed mixer
  // plays nothing.
  template <class Voice>
  void Start(const std::shared_ptr<Voice>& voice, uint32_t status) {
    Mixer::StartListener listener;
    void* context;
    {
      std::lock_guard<std::mutex> lock(mutex);
      if (closed) return;
      voice->status.store(status, std::memory_order_release);
      if (!voice->listed) {
        voice->listed = true;
        ListOf(*voice).push_back(voice);
      }
      listener = startListener;
      context = startContext;
    }
    if (listener != nullptr) listener(context);
  }

  // Clears the status and takes the voice off its list; its position and
  // what it holds stay.
  template <class Voice>
  void Halt(Voice& voice) {
    std::lock_guard<std::mutex> lock(mutex);
    voice.status.store(0, std::memory_order_release);
    if (!voice.listed) return;
    voice.listed = false;
    auto& list = ListOf(voice);
    auto it = std::find_if(list.begin(), list.end(), [&voice](const auto& v) { return v.get() == &voice; });
    if (it != list.end()) {
      *it = std::move(list.back());
      list.pop_back();
    }
  }

  // Volume in hundredths of a decibel, clamped, and the gain the mix uses.
  template <class Voice>
  void SetVolume(Voice& voice, int32_t volume) {
    volume = std::clamp(volume, DSBVOLUME_MIN, DSBVOLUME_MAX);
    const int32_t gain = GainForVolume(volume);
    std::lock_guard<std::mutex> lock(mutex);
    voice.volume.store(volume, std::memory_order_release);
    voice.gain = gain;
  }

  // Every voice of a list stopped and forgotten when the mixer closes, under
  // the caller's lock.
  template <class Voice>
  static void HaltAll(std::vector<std::shared_ptr<Voice>>& list) {
    for (auto& voice : list) {
      voice->status.store(0, std::memory_order_release);
      voice->listed = false;
    }
    list.clear();
  }
};

namespace {

// Adds `frames` output frames of one voice into `acc` and moves it on.
// Returns true when a one-shot reached its end (it is then stopped at 0).
// A null `acc` only moves the voice on.
bool MixVoiceInto(MixVoice& v, int32_t* acc, size_t frames) {
  const uint64_t end = static_cast<uint64_t>(v.frames) << kFractionBits;
  const bool looping = (v.status.load(std::memory_order_relaxed) & DSBSTATUS_LOOPING) != 0;
  const uint64_t step = v.step;
  const int32_t gain = v.gain;
  const int16_t* s = v.samples.get();
  uint64_t pos = v.position.load(std::memory_order_relaxed);
  size_t done = 0;
  while (true) {
    if (pos >= end) {
      if (!looping) {
        v.status.store(0, std::memory_order_release);
        v.position.store(0, std::memory_order_release);
        return true;
      }
      pos %= end;
    }
    if (done == frames) break;
    const uint64_t untilEnd = (end - pos + step - 1) / step;
    const size_t n = static_cast<size_t>(std::min<uint64_t>(frames - done, untilEnd));
    if (gain == 0 || acc == nullptr) {
      pos += step * n;
    } else {
      int32_t* a = acc + 2 * done;
      for (size_t k = 0; k < n; ++k) {
        const int16_t* p = s + 2 * (pos >> kFractionBits);
        const int32_t frac = static_cast<int32_t>((pos >> (kFractionBits - kInterpolationBits)) &
                                                  ((1 << kInterpolationBits) - 1));
        const int32_t l = p[0] + (((p[2] - p[0]) * frac) >> kInterpolationBits);
        const int32_t r = p[1] + (((p[3] - p[1]) * frac) >> kInterpolationBits);
        a[0] += (l * gain) >> kGainBits;
        a[1] += (r * gain) >> kGainBits;
        a += 2;
        pos += step;
      }
    }
    done += n;
  }
  v.position.store(pos, std::memory_order_release);
  return false;
}

// Adds `frames` output frames of a stream into `acc`: what the ring holds,
// then silence. A null `acc` only takes them from the ring.
void MixStreamInto(StreamVoice& v, int32_t* acc, size_t frames) {
  const size_t take = std::min(frames, v.queued);
  const int32_t gain = v.gain;
  for (size_t k = 0; k < take;) {
    // Up to the end of the ring, then from its start.
    const size_t run = std::min(take - k, v.capacity - v.readFrame);
    if (gain != 0 && acc != nullptr) {
      const int16_t* s = v.ring.data() + 2 * v.readFrame;
      int32_t* a = acc + 2 * k;
      for (size_t i = 0; i < 2 * run; ++i) a[i] += (s[i] * gain) >> kGainBits;
    }
    v.readFrame = (v.readFrame + run) % v.capacity;
    k += run;
  }
  v.queued -= take;
  v.played.fetch_add(take, std::memory_order_relaxed);
  if (take < frames) v.starved.fetch_add(frames - take, std::memory_order_relaxed);
}

}  // namespace

SoundBuffer::SoundBuffer(std::shared_ptr<MixerCore> core, std::shared_ptr<MixVoice> voice)
    : core_(std::move(core)), voice_(std::move(voice)) {}

SoundBuffer::~SoundBuffer() { Stop(); }

SoundResult SoundBuffer::Play(uint32_t flags) {
  // An empty sound has nothing to play (its size never changes).
  if (voice_->frames == 0) return DS_OK;
  core_->CatchUp();
  core_->Start(voice_, DSBSTATUS_PLAYING | ((flags & DSBPLAY_LOOPING) ? uint32_t{DSBSTATUS_LOOPING} : 0u));
  return DS_OK;
}

SoundResult SoundBuffer::Stop() {
  core_->CatchUp();
  core_->Halt(*voice_);
  return DS_OK;
}

SoundResult SoundBuffer::SetCurrentPosition(uint32_t bytes) {
  if (bytes > voice_->bytes) return DSERR_INVALIDPARAM;
  core_->CatchUp();
  std::lock_guard<std::mutex> lock(core_->mutex);
  const uint64_t frame = bytes / voice_->format.blockAlign;
  voice_->position.store(frame << kFractionBits, std::memory_order_release);
  return DS_OK;
}

uint32_t SoundBuffer::GetCurrentPosition() const {
  core_->CatchUp();
  const uint64_t frame = voice_->position.load(std::memory_order_acquire) >> kFractionBits;
  return static_cast<uint32_t>(std::min<uint64_t>(frame, voice_->frames) * voice_->format.blockAlign);
}

uint32_t SoundBuffer::GetStatus() const {
  core_->CatchUp();
  return voice_->status.load(std::memory_order_acquire);
}

uint32_t SoundBuffer::GetBufferBytes() const { return voice_->bytes; }

const WaveFormat& SoundBuffer::GetFormat() const { return voice_->format; }

SoundResult SoundBuffer::SetVolume(int32_t volume) {
  core_->CatchUp();
  core_->SetVolume(*voice_, volume);
  return DS_OK;
}

int32_t SoundBuffer::GetVolume() const { return voice_->volume.load(std::memory_order_acquire); }

SoundResult SoundBuffer::SetFrequency(uint32_t hz) {
  if (hz == DSBFREQUENCY_ORIGINAL) hz = voice_->format.samplesPerSec;
  if (hz < kMinSampleRate || hz > kMaxSampleRate) return DSERR_INVALIDPARAM;
  core_->CatchUp();
  std::lock_guard<std::mutex> lock(core_->mutex);
  voice_->frequency.store(hz, std::memory_order_release);
  voice_->step = core_->StepFor(hz);
  return DS_OK;
}

uint32_t SoundBuffer::GetFrequency() const { return voice_->frequency.load(std::memory_order_acquire); }

SoundResult SoundBuffer::Restore() { return DS_OK; }

StreamBuffer::StreamBuffer(std::shared_ptr<MixerCore> core, std::shared_ptr<StreamVoice> voice)
    : core_(std::move(core)), voice_(std::move(voice)) {}

StreamBuffer::~StreamBuffer() { Stop(); }

size_t StreamBuffer::Write(const int16_t* samples, size_t frames) {
  if (samples == nullptr) return 0;
  std::lock_guard<std::mutex> lock(core_->mutex);
  StreamVoice& v = *voice_;
  const size_t take = std::min(frames, v.capacity - v.queued);
  size_t writeFrame = (v.readFrame + v.queued) % v.capacity;
  for (size_t k = 0; k < take;) {
    const size_t run = std::min(take - k, v.capacity - writeFrame);
    std::copy_n(samples + 2 * k, 2 * run, v.ring.data() + 2 * writeFrame);
    writeFrame = (writeFrame + run) % v.capacity;
    k += run;
  }
  v.queued += take;
  return take;
}

size_t StreamBuffer::Queued() const {
  std::lock_guard<std::mutex> lock(core_->mutex);
  return voice_->queued;
}

size_t StreamBuffer::Room() const {
  std::lock_guard<std::mutex> lock(core_->mutex);
  return voice_->capacity - voice_->queued;
}

size_t StreamBuffer::Capacity() const { return voice_->capacity; }

SoundResult StreamBuffer::Play() {
  core_->CatchUp();
  core_->Start(voice_, DSBSTATUS_PLAYING);
  return DS_OK;
}

SoundResult StreamBuffer::Stop() {
  core_->Halt(*voice_);
  return DS_OK;
}

void StreamBuffer::Flush() {
  std::lock_guard<std::mutex> lock(core_->mutex);
  voice_->readFrame = 0;
  voice_->queued = 0;
}

uint32_t StreamBuffer::GetStatus() const { return voice_->status.load(std::memory_order_acquire); }

uint64_t StreamBuffer::FramesPlayed() const { return voice_->played.load(std::memory_order_acquire); }

uint64_t StreamBuffer::FramesStarved() const { return voice_->starved.load(std::memory_order_acquire); }

SoundResult StreamBuffer::SetVolume(int32_t volume) {
  core_->SetVolume(*voice_, volume);
  return DS_OK;
}

int32_t StreamBuffer::GetVolume() const { return voice_->volume.load(std::memory_order_acquire); }

Mixer::Mixer(int rate) : core_(std::make_shared<MixerCore>(rate > 0 ? rate : kMixerRate)) {}

Mixer::~Mixer() {
  std::lock_guard<std::mutex> lock(core_->mutex);
  core_->closed = true;
  MixerCore::HaltAll(core_->playing);
  MixerCore::HaltAll(core_->streams);
}

std::unique_ptr<SoundBuffer> Mixer::CreateSoundBuffer(const WaveFormat& format, const uint8_t* data,
                                                      size_t bytes) {
  if ((format.formatTag != WAVE_FORMAT_PCM && format.formatTag != WAVE_FORMAT_EXTENSIBLE) ||
      format.channels < 1 || format.channels > 2 ||
      (format.bitsPerSample != 8 && format.bitsPerSample != 16) ||
      format.samplesPerSec < kMinSampleRate || format.samplesPerSec > kMaxSampleRate ||
      bytes > std::numeric_limits<uint32_t>::max() || (bytes > 0 && data == nullptr)) {
    return nullptr;
  }
  try {
    auto voice = std::make_shared<MixVoice>();
    voice->format = WaveFormat::Pcm(format.samplesPerSec, format.channels, format.bitsPerSample);
    const uint32_t blockAlign = voice->format.blockAlign;
    voice->bytes = static_cast<uint32_t>(bytes);
    voice->frames = static_cast<uint32_t>(bytes / blockAlign);
    voice->samples = std::make_unique_for_overwrite<int16_t[]>(2 * (static_cast<size_t>(voice->frames) + 1));
    int16_t* out = voice->samples.get();
    const bool stereo = format.channels == 2;
    for (uint32_t f = 0; f < voice->frames; ++f) {
      const uint8_t* in = data + static_cast<size_t>(f) * blockAlign;
      int16_t left;
      int16_t right;
      if (format.bitsPerSample == 8) {
        // 8-bit samples are unsigned around 128.
        left = static_cast<int16_t>((in[0] - 128) * 256);
        right = stereo ? static_cast<int16_t>((in[1] - 128) * 256) : left;
      } else {
        left = static_cast<int16_t>(in[0] | (in[1] << 8));
        right = stereo ? static_cast<int16_t>(in[2] | (in[3] << 8)) : left;
      }
      out[2 * f] = left;
      out[2 * f + 1] = right;
    }
    if (voice->frames > 0) {
      out[2 * voice->frames] = out[2 * voice->frames - 2];
      out[2 * voice->frames + 1] = out[2 * voice->frames - 1];
    } else {
      out[0] = out[1] = 0;
    }
    voice->frequency.store(format.samplesPerSec);
    voice->step = core_->StepFor(format.samplesPerSec);
    return std::unique_ptr<SoundBuffer>(new SoundBuffer(core_, std::move(voice)));
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

std::unique_ptr<StreamBuffer> Mixer::CreateStreamBuffer(size_t capacityFrames) {
  if (capacityFrames == 0 || capacityFrames > kMaxStreamFrames) return nullptr;
  try {
    auto voice = std::make_shared<StreamVoice>();
    voice->ring.resize(capacityFrames * kMixerChannels);
    voice->capacity = capacityFrames;
    return std::unique_ptr<StreamBuffer>(new StreamBuffer(core_, std::move(voice)));
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

void Mixer::Mix(int16_t* out, size_t frames) {
  std::lock_guard<std::mutex> lock(core_->mutex);
  const size_t samples = frames * kMixerChannels;
  if (core_->playing.empty() && core_->streams.empty()) {
    std::fill(out, out + samples, int16_t{0});
    return;
  }
  auto& acc = core_->accumulator;
  if (acc.size() < samples) acc.resize(samples);
  std::fill(acc.begin(), acc.begin() + static_cast<std::ptrdiff_t>(samples), 0);
  MoveOnLocked(acc.data(), frames);
  for (size_t i = 0; i < samples; ++i) out[i] = Clamp16(acc[i]);
}

void Mixer::Advance(size_t frames) {
  std::lock_guard<std::mutex> lock(core_->mutex);
  MoveOnLocked(nullptr, frames);
}

void Mixer::MoveOnLocked(int32_t* acc, size_t frames) {
  for (size_t i = 0; i < core_->playing.size();) {
    MixVoice& voice = *core_->playing[i];
    if (MixVoiceInto(voice, acc, frames)) {
      voice.listed = false;
      core_->playing[i] = std::move(core_->playing.back());
      core_->playing.pop_back();
    } else {
      ++i;
    }
  }
  for (auto& stream : core_->streams) MixStreamInto(*stream, acc, frames);
}

int Mixer::Rate() const { return core_->rate; }

void Mixer::SetStartListener(StartListener listener, void* context) {
  std::lock_guard<std::mutex> lock(core_->mutex);
  core_->startListener = listener;
  core_->startContext = context;
}

size_t Mixer::PlayingCount() const {
  core_->CatchUp();
  std::lock_guard<std::mutex> lock(core_->mutex);
  return core_->playing.size() + core_->streams.size();
}

size_t Mixer::PlayingStreamCount() const {
  std::lock_guard<std::mutex> lock(core_->mutex);
  return core_->streams.size();
}

void Mixer::SetCatchUpListener(CatchUpListener listener, void* context) {
  if (listener == nullptr) core_->catchUpListener.store(nullptr, std::memory_order_release);
  core_->catchUpContext.store(context, std::memory_order_release);
  if (listener != nullptr) core_->catchUpListener.store(listener, std::memory_order_release);
}

size_t Mixer::PlayingOnceCount() const {
  std::lock_guard<std::mutex> lock(core_->mutex);
  size_t once = core_->streams.size();
  for (const auto& voice : core_->playing) {
    if ((voice->status.load(std::memory_order_relaxed) & DSBSTATUS_LOOPING) == 0) ++once;
  }
  return once;
}

}  // namespace platform
