/*
 * Checks the mixer by playing sound buffers with known samples, mixing a known number of frames,
 * and comparing the output, status and byte position with worked values. Most of the tests that
 * drive the mixer by hand give the source the mixer's own rate, so one output frame uses up one
 * source frame and a ramp's sample value tells the position. The device tests leave the pace to an
 * AudioDevice, which follows given milliseconds, the virtual clock or the real clock. On the real
 * clock exact positions depend on scheduling, so those tests mostly check bounds and poll up to a
 * deadline. Buffers belong to the test and may be released before or after their mixer.
 */
#include "platform/mixer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "platform/audio_device.h"
#include "platform/clock.h"

namespace {

using platform::DSBPLAY_LOOPING;
using platform::DSBSTATUS_LOOPING;
using platform::DSBSTATUS_PLAYING;
using platform::Mixer;
using platform::SoundBuffer;
using platform::WaveFormat;

// Sources made at this same rate are not resampled, which keeps the expected samples and positions
// exact.
constexpr int kMixRate = 22050;

// 16-bit mono samples 0, 10, 20, ... so a position shows in the output.
std::vector<uint8_t> Ramp16(int frames, int stepValue = 10) {
  std::vector<uint8_t> bytes;
  for (int i = 0; i < frames; ++i) {
    // Samples are written low byte first. Values past 32767 wrap to negative, as happens in the
    // 4000-frame ramp further down, where no test looks at the samples.
    const auto v = static_cast<uint16_t>(static_cast<int16_t>(i * stepValue));
    bytes.push_back(static_cast<uint8_t>(v & 0xFF));
    bytes.push_back(static_cast<uint8_t>(v >> 8));
  }
  return bytes;
}

// Constant 16-bit mono samples.
std::vector<uint8_t> Constant16(int frames, int16_t value) {
  std::vector<uint8_t> bytes;
  for (int i = 0; i < frames; ++i) {
    bytes.push_back(static_cast<uint8_t>(static_cast<uint16_t>(value) & 0xFF));
    bytes.push_back(static_cast<uint8_t>(static_cast<uint16_t>(value) >> 8));
  }
  return bytes;
}

std::unique_ptr<SoundBuffer> Make(Mixer& mixer, const WaveFormat& format, const std::vector<uint8_t>& bytes) {
  auto buffer = mixer.CreateSoundBuffer(format, bytes.data(), bytes.size());
  // A failure is only recorded here, since ASSERT cannot be used in a function that returns a
  // value.
  EXPECT_NE(buffer, nullptr);
  return buffer;
}

// Mixes `frames` and returns the left channel.
std::vector<int16_t> MixLeft(Mixer& mixer, size_t frames) {
  // Mix writes interleaved stereo, two samples a frame. The left channel is enough for mono
  // sources, which sound the same on both sides.
  std::vector<int16_t> out(frames * 2);
  mixer.Mix(out.data(), frames);
  std::vector<int16_t> left(frames);
  for (size_t i = 0; i < frames; ++i) left[i] = out[2 * i];
  return left;
}

TEST(MixerTest, OneShotStopsAtItsEndWithPositionBackAtZero) {
  Mixer mixer(kMixRate);
  auto buffer = Make(mixer, WaveFormat::Pcm(kMixRate, 1, 16), Ramp16(100));
  ASSERT_EQ(buffer->Play(0), platform::DS_OK);
  EXPECT_EQ(buffer->GetStatus(), DSBSTATUS_PLAYING);

  // One frame short of the end, the buffer must still be playing. Positions count bytes, so 99
  // frames of 16-bit mono stand at 198.
  std::vector<int16_t> left = MixLeft(mixer, 99);
  EXPECT_EQ(left[0], 0);
  EXPECT_EQ(left[98], 980);
  EXPECT_EQ(buffer->GetStatus(), DSBSTATUS_PLAYING);
  EXPECT_EQ(buffer->GetCurrentPosition(), 99u * 2);

  left = MixLeft(mixer, 10);
  EXPECT_EQ(left[0], 990);  // the last frame sounds, then silence
  EXPECT_EQ(left[1], 0);
  EXPECT_EQ(buffer->GetStatus(), 0u);
  // Reaching the end rewinds the buffer, so a later Play would start from the beginning, unlike
  // after Stop, which keeps the position.
  EXPECT_EQ(buffer->GetCurrentPosition(), 0u);
  EXPECT_EQ(mixer.PlayingCount(), 0u);
}

TEST(MixerTest, OneShotEndingExactlyAtTheMixEndStopsInThatMix) {
  Mixer mixer(kMixRate);
  auto buffer = Make(mixer, WaveFormat::Pcm(kMixRate, 1, 16), Ramp16(64));
  buffer->Play(0);
  // The mix uses up exactly the 64 frames there are. The end has to be noticed in this call, not
  // at the start of the next one, or the status would still say playing.
  MixLeft(mixer, 64);
  EXPECT_EQ(buffer->GetStatus(), 0u);
  EXPECT_EQ(buffer->GetCurrentPosition(), 0u);
}

TEST(MixerTest, LoopingWrapsAndReportsFive) {
  Mixer mixer(kMixRate);
  auto buffer = Make(mixer, WaveFormat::Pcm(kMixRate, 1, 16), Ramp16(50));
  buffer->Play(DSBPLAY_LOOPING);
  EXPECT_EQ(buffer->GetStatus(), DSBSTATUS_PLAYING | DSBSTATUS_LOOPING);
  // Pins the number itself besides the names, so a changed value of either flag shows up here.
  EXPECT_EQ(buffer->GetStatus(), 5u);

  const std::vector<int16_t> left = MixLeft(mixer, 130);
  EXPECT_EQ(left[49], 490);
  EXPECT_EQ(left[50], 0);  // back at the start
  // Frame 129 is the 30th of the third pass: 129 - 2 * 50 = 29, and 29 * 10 = 290. After 130
  // frames the position is 30 frames, or 60 bytes.
  EXPECT_EQ(left[129], 290);
  EXPECT_EQ(buffer->GetStatus(), 5u);
  EXPECT_EQ(buffer->GetCurrentPosition(), 30u * 2);
}

// A device nobody hears only moves the buffers on: after the same pieces,
// every buffer stands where mixing would have left it, a one-shot ends in
// the same piece, and a stream has played and starved the same frames.
TEST(MixerTest, AdvanceMovesEveryBufferOnAsMixDoes) {
  // Two equal sets are made, one to be mixed and one only advanced. The mixer is the first member,
  // so it is built before the buffers that need it and destroyed after them.
  struct Buffers {
    Mixer mixer{kMixRate};
    std::unique_ptr<SoundBuffer> once, loop, resampled;
    std::unique_ptr<platform::StreamBuffer> stream;
    Buffers() {
      once = Make(mixer, WaveFormat::Pcm(kMixRate, 1, 16), Ramp16(300));
      loop = Make(mixer, WaveFormat::Pcm(kMixRate, 1, 16), Ramp16(70));
      resampled = Make(mixer, WaveFormat::Pcm(11025, 2, 8), std::vector<uint8_t>(2 * 123, 128));
      // 17000 on a 22050 mixer moves about 0.77 source frames per output frame. The position
      // between frames has to be carried from piece to piece, so a rounding difference between Mix
      // and Advance would show.
      resampled->SetFrequency(17000);
      resampled->SetVolume(-600);
      stream = mixer.CreateStreamBuffer(512);
      const std::vector<int16_t> samples(2 * 200, 100);
      // Only 200 of the 512 frames are filled, so the stream runs dry during the test and its
      // starved count gets compared as well.
      stream->Write(samples.data(), 200);
      once->Play(0);
      loop->Play(DSBPLAY_LOOPING);
      resampled->Play(DSBPLAY_LOOPING);
      stream->Play();
    }
  };
  Buffers mixed;
  Buffers advanced;
  std::vector<int16_t> out(2 * 4096);
  // The pieces add up to 1, 38, 188, 299 and 4395 frames. The stream's 200 frames run out in the
  // fourth piece, and the 300-frame one-shot stands one frame before its end until the last piece.
  for (const size_t piece : {1u, 37u, 150u, 111u, 4096u}) {
    SCOPED_TRACE(piece);
    mixed.mixer.Mix(out.data(), piece);
    advanced.mixer.Advance(piece);
    EXPECT_EQ(advanced.once->GetStatus(), mixed.once->GetStatus());
    EXPECT_EQ(advanced.once->GetCurrentPosition(), mixed.once->GetCurrentPosition());
    EXPECT_EQ(advanced.loop->GetCurrentPosition(), mixed.loop->GetCurrentPosition());
    EXPECT_EQ(advanced.resampled->GetCurrentPosition(), mixed.resampled->GetCurrentPosition());
    EXPECT_EQ(advanced.stream->FramesPlayed(), mixed.stream->FramesPlayed());
    EXPECT_EQ(advanced.stream->FramesStarved(), mixed.stream->FramesStarved());
    EXPECT_EQ(advanced.mixer.PlayingCount(), mixed.mixer.PlayingCount());
  }
  // The comparisons above would also hold if neither one-shot had ended, so the end is checked on
  // its own.
  EXPECT_EQ(advanced.once->GetStatus(), 0u);
}

TEST(MixerTest, PlaysFromTheCurrentPosition) {
  Mixer mixer(kMixRate);
  auto buffer = Make(mixer, WaveFormat::Pcm(kMixRate, 1, 16), Ramp16(100));
  // Byte 80 is frame 40, whose ramp value is 400.
  ASSERT_EQ(buffer->SetCurrentPosition(40 * 2), platform::DS_OK);
  EXPECT_EQ(buffer->GetCurrentPosition(), 80u);
  buffer->Play(0);
  EXPECT_EQ(MixLeft(mixer, 1)[0], 400);
}

TEST(MixerTest, StopKeepsThePositionAndPlayResumesThere) {
  Mixer mixer(kMixRate);
  auto buffer = Make(mixer, WaveFormat::Pcm(kMixRate, 1, 16), Ramp16(100));
  buffer->Play(0);
  MixLeft(mixer, 30);
  ASSERT_EQ(buffer->Stop(), platform::DS_OK);
  EXPECT_EQ(buffer->GetStatus(), 0u);
  EXPECT_EQ(buffer->GetCurrentPosition(), 60u);
  // Mixing goes on while the buffer is stopped. It must neither add sound nor move the position,
  // so that the next Play gives frame 30 with the value 300.
  EXPECT_EQ(MixLeft(mixer, 5)[0], 0) << "a stopped buffer is silent";
  EXPECT_EQ(buffer->GetCurrentPosition(), 60u);
  buffer->Play(0);
  EXPECT_EQ(MixLeft(mixer, 1)[0], 300);
}

TEST(MixerTest, PlayOnAPlayingBufferOnlySwitchesLooping) {
  Mixer mixer(kMixRate);
  auto buffer = Make(mixer, WaveFormat::Pcm(kMixRate, 1, 16), Ramp16(100));
  buffer->Play(0);
  MixLeft(mixer, 20);
  // Play on a playing buffer does not rewind it: the position stays at 20 frames, or 40 bytes, and
  // only the looping flag changes.
  buffer->Play(DSBPLAY_LOOPING);
  EXPECT_EQ(buffer->GetStatus(), 5u);
  EXPECT_EQ(buffer->GetCurrentPosition(), 40u);
  buffer->Play(0);
  EXPECT_EQ(buffer->GetStatus(), DSBSTATUS_PLAYING);
  EXPECT_EQ(MixLeft(mixer, 1)[0], 200);
  // The repeated Play calls must not enter the buffer a second time, or it would be mixed twice
  // and counted twice.
  EXPECT_EQ(mixer.PlayingCount(), 1u);
}

TEST(MixerTest, PositionBeyondTheEndIsRefusedAndAtTheEndEndsAOneShot) {
  Mixer mixer(kMixRate);
  auto buffer = Make(mixer, WaveFormat::Pcm(kMixRate, 1, 16), Ramp16(10));
  // Ten frames are 20 bytes. Position 20, just behind the last frame, is accepted, and 21 is
  // refused.
  EXPECT_EQ(buffer->SetCurrentPosition(21), platform::DSERR_INVALIDPARAM);
  ASSERT_EQ(buffer->SetCurrentPosition(20), platform::DS_OK);
  buffer->Play(0);
  // No frame is left to play, so this mix gives silence, ends the buffer and puts its position
  // back to zero.
  EXPECT_EQ(MixLeft(mixer, 4)[0], 0);
  EXPECT_EQ(buffer->GetStatus(), 0u);
  EXPECT_EQ(buffer->GetCurrentPosition(), 0u);
}

TEST(MixerTest, EmptyBufferNeverPlays) {
  Mixer mixer(kMixRate);
  // A null pointer is accepted when the size is 0, and the result is a real buffer without frames.
  auto buffer = mixer.CreateSoundBuffer(WaveFormat::Pcm(kMixRate, 1, 16), nullptr, 0);
  ASSERT_NE(buffer, nullptr);
  // Looping makes this the hard case: a loop with no frames has nowhere to wrap to, so Play must
  // leave the buffer stopped.
  buffer->Play(DSBPLAY_LOOPING);
  EXPECT_EQ(buffer->GetStatus(), 0u);
  EXPECT_EQ(MixLeft(mixer, 8)[0], 0);
}

TEST(MixerTest, PlayCursorCountsBytesOfTheSoundsOwnFormat) {
  struct Case {
    uint16_t channels;
    uint16_t bits;
    uint32_t bytesPerFrame;
  };
  const Case cases[] = {{1, 8, 1}, {2, 8, 2}, {1, 16, 2}, {2, 16, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.channels << " channels, " << c.bits << " bits");
    Mixer mixer(kMixRate);
    // Silence is 0x80 in 8-bit samples, which are unsigned, and 0 in 16-bit samples, which are
    // signed.
    const std::vector<uint8_t> bytes(1000 * c.bytesPerFrame, c.bits == 8 ? 0x80 : 0);
    auto buffer = Make(mixer, WaveFormat::Pcm(kMixRate, c.channels, c.bits), bytes);
    EXPECT_EQ(buffer->GetBufferBytes(), 1000u * c.bytesPerFrame);
    buffer->Play(0);
    MixLeft(mixer, 321);
    EXPECT_EQ(buffer->GetCurrentPosition(), 321u * c.bytesPerFrame);
    // This is the last byte of frame 7. With 4 bytes a frame it is 31, which rounds down to 28;
    // with 1 byte a frame it is 7 and stays there.
    ASSERT_EQ(buffer->SetCurrentPosition(7 * c.bytesPerFrame + c.bytesPerFrame - 1), platform::DS_OK);
    EXPECT_EQ(buffer->GetCurrentPosition(), 7u * c.bytesPerFrame) << "rounded down to a whole frame";
  }
}

TEST(MixerTest, SamplesAreConvertedToSigned16BitStereo) {
  struct Case {
    const char* name;
    WaveFormat format;
    std::vector<uint8_t> frame;
    int16_t left;
    int16_t right;
  };
  // An 8-bit sample v becomes (v - 128) * 256, so 0xFF gives 127 * 256 = 32512 and 0xC0 gives 64 *
  // 256 = 16384. 16-bit samples are read low byte first and keep their value. Mono goes to both
  // sides.
  const Case cases[] = {
      {"8-bit silence", WaveFormat::Pcm(kMixRate, 1, 8), {0x80}, 0, 0},
      {"8-bit top", WaveFormat::Pcm(kMixRate, 1, 8), {0xFF}, 32512, 32512},
      {"8-bit bottom", WaveFormat::Pcm(kMixRate, 1, 8), {0x00}, -32768, -32768},
      {"8-bit stereo", WaveFormat::Pcm(kMixRate, 2, 8), {0xC0, 0x40}, 16384, -16384},
      {"16-bit mono", WaveFormat::Pcm(kMixRate, 1, 16), {0x34, 0x12}, 0x1234, 0x1234},
      {"16-bit stereo", WaveFormat::Pcm(kMixRate, 2, 16), {0x00, 0x80, 0xFF, 0x7F}, -32768, 32767},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Mixer mixer(kMixRate);
    auto buffer = Make(mixer, c.format, c.frame);
    buffer->Play(0);
    // Starts at 1 so that the silence row passes only if Mix really writes its zeros.
    int16_t out[2] = {1, 1};
    mixer.Mix(out, 1);
    EXPECT_EQ(out[0], c.left);
    EXPECT_EQ(out[1], c.right);
  }
}

TEST(MixerTest, VolumeFollowsHundredthsOfADecibel) {
  struct Case {
    int32_t volume;
    int32_t stored;
    double gain;
  };
  // The gain is 10 to the power volume / 2000: -600 gives 10^-0.3, about 0.501. Values outside
  // -10000 to 0 are not refused but stored as the nearest limit, so 500 becomes 0.
  const Case cases[] = {
      {0, 0, 1.0},           {-600, -600, 0.501},  {-2000, -2000, 0.1},   {-4000, -4000, 0.01},
      {-10000, -10000, 0.0}, {-20000, -10000, 0.0}, {500, 0, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.volume);
    Mixer mixer(kMixRate);
    auto buffer = Make(mixer, WaveFormat::Pcm(kMixRate, 1, 16), Constant16(10, 20000));
    ASSERT_EQ(buffer->SetVolume(c.volume), platform::DS_OK);
    EXPECT_EQ(buffer->GetVolume(), c.stored);
    buffer->Play(0);
    // The tolerance is 20000 * 0.002 + 1 = 41, room for a rounded gain. At -4000 the expected
    // sample is 200.
    EXPECT_NEAR(MixLeft(mixer, 1)[0], 20000 * c.gain, 20000 * 0.002 + 1);
  }
}

TEST(MixerTest, FrequencyResamplesToTheMixerRate) {
  struct Case {
    const char* name;
    uint32_t sourceRate;
    uint32_t setFrequency;  // 0: leave as is
    int mixerRate;
    uint32_t framesAfter;   // source frames played after mixing 1000 output frames
  };
  // The last column is 1000 * frequency / mixer rate, for example 1000 * 11025 / 44100 = 250. At
  // most 2000 of the 5000 source frames are used, so no row reaches the end and rewinds.
  const Case cases[] = {
      {"same rate", 22050, 0, 22050, 1000},
      {"22050 on a 44100 mixer", 22050, 0, 44100, 500},
      {"11025 on a 44100 mixer", 11025, 0, 44100, 250},
      {"raised to 44100", 22050, 44100, 22050, 2000},
      {"lowered to 11025", 22050, 11025, 22050, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Mixer mixer(c.mixerRate);
    auto buffer = Make(mixer, WaveFormat::Pcm(c.sourceRate, 1, 16), Ramp16(5000, 1));
    if (c.setFrequency != 0) {
      ASSERT_EQ(buffer->SetFrequency(c.setFrequency), platform::DS_OK);
    }
    // GetFrequency gives the buffer's own playing rate, not the mixer's, until SetFrequency
    // replaces it.
    EXPECT_EQ(buffer->GetFrequency(), c.setFrequency ? c.setFrequency : c.sourceRate);
    buffer->Play(0);
    MixLeft(mixer, 1000);
    EXPECT_EQ(buffer->GetCurrentPosition(), c.framesAfter * 2);
  }
}

TEST(MixerTest, ResamplingInterpolatesBetweenFrames) {
  Mixer mixer(44100);
  auto buffer = Make(mixer, WaveFormat::Pcm(22050, 1, 16), Ramp16(10, 100));
  buffer->Play(0);
  // Each output frame moves half a source frame. The odd ones fall midway between two neighbours:
  // between 0 and 100 comes 50.
  const std::vector<int16_t> left = MixLeft(mixer, 6);
  EXPECT_EQ(left, (std::vector<int16_t>{0, 50, 100, 150, 200, 250}));
}

TEST(MixerTest, FrequencyOutsideTheRangeIsRefusedAndZeroRestoresTheOwnRate) {
  Mixer mixer(kMixRate);
  auto buffer = Make(mixer, WaveFormat::Pcm(11025, 1, 16), Ramp16(10));
  EXPECT_EQ(buffer->SetFrequency(99), platform::DSERR_INVALIDPARAM);
  EXPECT_EQ(buffer->SetFrequency(200001), platform::DSERR_INVALIDPARAM);
  // A refused value must leave the old frequency in place.
  EXPECT_EQ(buffer->GetFrequency(), 11025u);
  // Moves the rate away from 11025 first, so that the restoring call below has something to undo.
  ASSERT_EQ(buffer->SetFrequency(30000), platform::DS_OK);
  ASSERT_EQ(buffer->SetFrequency(platform::DSBFREQUENCY_ORIGINAL), platform::DS_OK);
  EXPECT_EQ(buffer->GetFrequency(), 11025u);
}

TEST(MixerTest, UnplayableFormatsMakeNoBuffer) {
  const std::vector<uint8_t> bytes(64, 0);
  WaveFormat compressed = WaveFormat::Pcm(kMixRate, 1, 16);
  // Everything but the tag describes a playable format, so a refusal can only come from the tag.
  compressed.formatTag = 2;
  const WaveFormat cases[] = {WaveFormat::Pcm(kMixRate, 1, 24), WaveFormat::Pcm(kMixRate, 3, 16),
                              WaveFormat::Pcm(kMixRate, 0, 16), WaveFormat::Pcm(50, 1, 16), compressed};
  Mixer mixer(kMixRate);
  for (const WaveFormat& f : cases) {
    EXPECT_EQ(mixer.CreateSoundBuffer(f, bytes.data(), bytes.size()), nullptr);
  }
  // The format is fine here, but 8 bytes are claimed with no data behind them. The same null
  // pointer with size 0 makes an empty buffer instead.
  EXPECT_EQ(mixer.CreateSoundBuffer(WaveFormat::Pcm(kMixRate, 1, 16), nullptr, 8), nullptr);
}

TEST(MixerTest, ManyBuffersSoundTogetherAndTheSumIsClipped) {
  Mixer mixer(kMixRate);
  std::vector<std::unique_ptr<SoundBuffer>> quiet;
  for (int i = 0; i < 40; ++i) {
    quiet.push_back(Make(mixer, WaveFormat::Pcm(kMixRate, 1, 16), Constant16(100, 100)));
    quiet.back()->Play(DSBPLAY_LOOPING);
  }
  EXPECT_EQ(mixer.PlayingCount(), 40u);
  // All 40 loops add up: 40 * 100 = 4000.
  EXPECT_EQ(MixLeft(mixer, 1)[0], 4000);

  auto loud = Make(mixer, WaveFormat::Pcm(kMixRate, 1, 16), Constant16(10, 30000));
  auto louder = Make(mixer, WaveFormat::Pcm(kMixRate, 1, 16), Constant16(10, 30000));
  loud->Play(0);
  louder->Play(0);
  // The sum is 4000 + 30000 + 30000 = 64000. It must stop at 32767; cut to 16 bits it would wrap
  // round to -1536.
  EXPECT_EQ(MixLeft(mixer, 1)[0], 32767);
  // Releases the 40 loops. The two loud buffers have played one of their ten frames and are still
  // playing, so the zero below also shows that the lowest volume silences them.
  quiet.clear();
  loud->SetVolume(-10000);
  louder->SetVolume(-10000);
  EXPECT_EQ(MixLeft(mixer, 1)[0], 0);
}

TEST(MixerTest, ReleasingABufferStopsIt) {
  Mixer mixer(kMixRate);
  auto buffer = Make(mixer, WaveFormat::Pcm(kMixRate, 1, 16), Constant16(100, 1000));
  buffer->Play(DSBPLAY_LOOPING);
  // The buffer is a loop that would never end by itself, so only its release can take it out of
  // the mixer.
  buffer.reset();
  EXPECT_EQ(mixer.PlayingCount(), 0u);
  EXPECT_EQ(MixLeft(mixer, 4)[0], 0);
}

TEST(MixerTest, BuffersOutlivingTheMixerStaySilentAndSafe) {
  std::unique_ptr<SoundBuffer> buffer;
  {
    Mixer mixer(kMixRate);
    buffer = Make(mixer, WaveFormat::Pcm(kMixRate, 1, 16), Ramp16(100));
    buffer->Play(DSBPLAY_LOOPING);
  }
  EXPECT_EQ(buffer->GetStatus(), 0u);
  // With no mixer left Play has no effect on the status, while setting the position still works on
  // the buffer's own state.
  buffer->Play(0);
  EXPECT_EQ(buffer->GetStatus(), 0u);
  EXPECT_EQ(buffer->SetCurrentPosition(10), platform::DS_OK);
}

// A thread mixes without pause, as the audio callback does, while the main
// thread makes, plays, changes, polls and releases buffers. Under the
// sanitizers this shows any use of a released buffer or torn state.
TEST(MixerTest, BuffersCanBeReleasedWhileAnotherThreadMixes) {
  Mixer mixer(44100);
  std::atomic<bool> stop{false};
  std::atomic<long> mixes{0};
  std::thread audio([&] {
    std::vector<int16_t> out(256 * 2);
    // The loop ends only when the flag is set, so the main thread has to set it before joining.
    while (!stop.load()) {
      mixer.Mix(out.data(), 256);
      mixes.fetch_add(1);
    }
  });
  const std::vector<uint8_t> shortSound = Ramp16(40);
  const std::vector<uint8_t> longSound = Ramp16(4000);
  for (int round = 0; round < 2000; ++round) {
    // The sizes alternate. One mix of 256 frames at 44100 uses 128 frames of a 22050 sound, so the
    // 40-frame one can end by itself within a single mix, while the long one is usually still
    // playing when released.
    auto a = Make(mixer, WaveFormat::Pcm(22050, 1, 16), round % 2 ? shortSound : longSound);
    auto b = Make(mixer, WaveFormat::Pcm(11025, 2, 8), std::vector<uint8_t>(512, 0x90));
    // Loops in rounds divisible by three and plays once in the others, so both ways of playing
    // meet the release.
    a->Play(round % 3 ? 0u : uint32_t{DSBPLAY_LOOPING});
    b->Play(DSBPLAY_LOOPING);
    a->SetFrequency(static_cast<uint32_t>(8000 + round * 10));
    // The minus applies before the remainder, so the volume runs from 0 down to -1999 and stays in
    // range.
    b->SetVolume(-round % 10000);
    const uint32_t status = a->GetStatus();
    // The sound may already have ended, so 0 is allowed. Any other status must have the playing
    // bit; looping without playing would be a half-updated state.
    EXPECT_TRUE(status == 0 || (status & DSBSTATUS_PLAYING)) << status;
    EXPECT_LE(a->GetCurrentPosition(), a->GetBufferBytes());
    // In the other rounds b is still looping when it goes out of scope, so buffers are released
    // both stopped and playing.
    if (round % 5 == 0) b->Stop();
    a.reset();  // released in the middle of whatever the mixer does
  }
  // Let the mixer run at least a few times with the last buffers gone.
  const long seen = mixes.load();
  while (mixes.load() < seen + 3) std::this_thread::yield();
  stop = true;
  audio.join();
  EXPECT_EQ(mixer.PlayingCount(), 0u);
}

class AudioDeviceTest : public testing::Test {
 protected:
  // The pacing override is shared by the whole process. Clearing it after each test lets the next
  // device choose its pacing by itself.
  void TearDown() override { platform::SetAudioPacingForTests(std::nullopt); }
};

TEST_F(AudioDeviceTest, ManualPacingMixesTheMillisecondsGiven) {
  // Set before Open, so that the new device comes up with manual pacing.
  platform::SetAudioPacingForTests(platform::AudioPacing::kManual);
  auto device = platform::AudioDevice::Open();
  ASSERT_EQ(device->Pacing(), platform::AudioPacing::kManual);
  // 100 ms at 22050 Hz.
  auto buffer = Make(device->GetMixer(), WaveFormat::Pcm(22050, 1, 8), std::vector<uint8_t>(2205, 0x80));
  buffer->Play(0);
  device->AdvanceForTests(99);
  EXPECT_EQ(buffer->GetStatus(), DSBSTATUS_PLAYING);
  // 99 * 22.05 is 2182.95, rounded down to whole frames.
  EXPECT_EQ(buffer->GetCurrentPosition(), 2182u);  // 99 ms of 22.05 frames
  // The fraction left over from the first call has to be carried on. One more millisecond rounded
  // on its own would add 22 frames and reach 2204 of 2205, leaving the sound playing.
  device->AdvanceForTests(1);
  EXPECT_EQ(buffer->GetStatus(), 0u);
}

TEST_F(AudioDeviceTest, HeadlessRunsMixIntoNothingOnTheRealClock) {
  // CTest runs every test with WIMBEL2_HEADLESS=1 and the real clock.
  if (platform::IsVirtualClock()) GTEST_SKIP() << "the program's clock is virtual here";
  auto device = platform::AudioDevice::Open();
  ASSERT_EQ(device->Pacing(), platform::AudioPacing::kRealClock);
  auto buffer = Make(device->GetMixer(), WaveFormat::Pcm(22050, 1, 8), std::vector<uint8_t>(441, 0x80));
  buffer->Play(0);
  // 20 ms of sound: it ends on its own, with no device and nobody mixing by hand.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The deadline keeps a sound that never ends from hanging the run; the check after the loop then
  // fails instead.
  while (buffer->GetStatus() != 0 && std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_EQ(buffer->GetStatus(), 0u);
}

// With nothing to play the mixing thread sleeps; a sound started after a
// long silence plays from its start at the pace of the clock, the silence
// slept through not mixed after the fact.
TEST_F(AudioDeviceTest, ASoundAfterSilencePlaysFromItsStart) {
  if (platform::IsVirtualClock()) GTEST_SKIP() << "the program's clock is virtual here";
  auto device = platform::AudioDevice::Open();
  ASSERT_EQ(device->Pacing(), platform::AudioPacing::kRealClock);
  // One second of sound at 22050 Hz, 8 bits mono: a byte a frame.
  auto buffer = Make(device->GetMixer(), WaveFormat::Pcm(22050, 1, 8), std::vector<uint8_t>(22050, 0x80));
  // If this silence were mixed afterwards, the sound would jump ahead by about 300 * 22.05 = 6615
  // frames.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const auto start = std::chrono::steady_clock::now();
  buffer->Play(0);
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  // The position is read before the time, and the start was taken before Play, so the measured
  // time covers at least what the sound could have played, even if the thread is held up.
  const uint32_t position = buffer->GetCurrentPosition();
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  EXPECT_EQ(buffer->GetStatus(), DSBSTATUS_PLAYING);
  // Allows 10 ms of slack: with 30 ms elapsed the limit is 40 * 22050 / 1000 = 882 bytes, far
  // below the 6615 of the silence.
  EXPECT_LE(position, static_cast<uint32_t>((elapsed.count() + 10) * 22050 / 1000));
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Waits until the sound has moved at all, because the upper bound alone would also pass for a
  // sound that never starts.
  while (buffer->GetCurrentPosition() == 0 && std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_GT(buffer->GetCurrentPosition(), 0u);
}

// A loop alone is not mixed on the real clock (it never ends, and nobody
// hears it): it waits where it is. A sound started beside it plays from
// its own start and ends on time, the time slept through not mixed into it.
TEST_F(AudioDeviceTest, ALoopAloneWaitsAndASoundBesideItPlaysFromItsStart) {
  if (platform::IsVirtualClock()) GTEST_SKIP() << "the program's clock is virtual here";
  auto device = platform::AudioDevice::Open();
  ASSERT_EQ(device->Pacing(), platform::AudioPacing::kRealClock);
  auto loop = Make(device->GetMixer(), WaveFormat::Pcm(22050, 1, 8), std::vector<uint8_t>(22050, 0x80));
  auto once = Make(device->GetMixer(), WaveFormat::Pcm(22050, 1, 8), std::vector<uint8_t>(22050, 0x80));
  loop->Play(DSBPLAY_LOOPING);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  // A loop at 22050 Hz would have moved about 6615 bytes in 300 ms, so a position of 0 shows that
  // it was really left alone while still reporting itself as playing.
  EXPECT_EQ(loop->GetCurrentPosition(), 0u);
  EXPECT_EQ(loop->GetStatus(), DSBSTATUS_PLAYING | DSBSTATUS_LOOPING);

  const auto start = std::chrono::steady_clock::now();
  once->Play(0);
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  const uint32_t position = once->GetCurrentPosition();
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  EXPECT_EQ(once->GetStatus(), DSBSTATUS_PLAYING);
  EXPECT_LE(position, static_cast<uint32_t>((elapsed.count() + 10) * 22050 / 1000));
  // Once the sound is mixed, the loop moves on with it.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (once->GetCurrentPosition() == 0 && std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // The loop above ended because the one-shot moved, and both are mixed together, so the loop must
  // have moved too.
  EXPECT_GT(loop->GetCurrentPosition(), 0u);
  // The one second ends on time.
  while (once->GetStatus() != 0 && std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(once->GetStatus(), 0u);
  // One second of sound cannot be over much sooner than a second after Play; 50 ms are allowed for
  // coarse pacing.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(950));
  EXPECT_EQ(loop->GetStatus(), DSBSTATUS_PLAYING | DSBSTATUS_LOOPING);
}

// While only sounds that play once play, nothing mixes on a schedule: a
// buffer is mixed up to the moment it is asked or changed, so a stop leaves
// it where the time says; a stream started beside it is mixed as time
// passes, whether anybody asks or not.
TEST_F(AudioDeviceTest, ASoundPlayedOnceIsMixedWhenAskedAndAStreamAsTimePasses) {
  if (platform::IsVirtualClock()) GTEST_SKIP() << "the program's clock is virtual here";
  auto device = platform::AudioDevice::Open();
  ASSERT_EQ(device->Pacing(), platform::AudioPacing::kRealClock);
  auto once = Make(device->GetMixer(), WaveFormat::Pcm(22050, 1, 8), std::vector<uint8_t>(22050, 0x80));
  const auto start = std::chrono::steady_clock::now();
  once->Play(0);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  // Stop must first bring the buffer up to the present. Nothing else asked for it during the 200
  // ms, so otherwise it would stop near 0 and miss the lower bound.
  once->Stop();
  // Timed after the stop, which mixes up to its own moment: a busy machine
  // may hold the test between the sleep and the stop.
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  const uint32_t stoppedAt = once->GetCurrentPosition();
  // 150 ms are 3307 frames, while the full 200 ms would be 4410, which leaves 50 ms of slack.
  EXPECT_GE(stoppedAt, 150u * 22050 / 1000);
  EXPECT_LE(stoppedAt, static_cast<uint32_t>((elapsed.count() + 10) * 22050 / 1000));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  // Time passing after the stop must not be added when the position is asked again.
  EXPECT_EQ(once->GetCurrentPosition(), stoppedAt);
  EXPECT_EQ(once->GetStatus(), 0u);

  once->Play(0);
  auto stream = device->GetMixer().CreateStreamBuffer(4410);
  ASSERT_NE(stream, nullptr);
  // Nothing is ever written to this stream, so each frame mixed for it counts as starved, and the
  // count shows that mixing goes on by itself.
  stream->Play();
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (stream->FramesStarved() == 0 && std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_GT(stream->FramesStarved(), 0u);
}

TEST_F(AudioDeviceTest, VirtualClockStepsTheMixer) {
  // The clock is made virtual before the device is opened, so that the device takes its pacing
  // from it.
  platform::ResetClockForTests(true);
  auto device = platform::AudioDevice::Open();
  ASSERT_EQ(device->Pacing(), platform::AudioPacing::kVirtualClock);
  auto buffer = Make(device->GetMixer(), WaveFormat::Pcm(22050, 1, 8), std::vector<uint8_t>(2205, 0x80));
  buffer->Play(0);
  // No thread or waiting is needed here: moving the clock by 99 ms mixes that much, and the last
  // millisecond completes the 2205 frames.
  platform::AdvanceVirtualClock(99);
  EXPECT_EQ(buffer->GetStatus(), DSBSTATUS_PLAYING);
  platform::AdvanceVirtualClock(1);
  EXPECT_EQ(buffer->GetStatus(), 0u);
  // The device goes first, while the clock it follows is still virtual; then the real clock is
  // restored for later tests.
  device.reset();
  platform::ResetClockForTests(false);
}

}  // namespace
