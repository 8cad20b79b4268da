// Streams of the mixer: a ring fed by the main thread while it plays, as a
// video's sound track is fed.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "platform/mixer.h"

namespace {

using platform::DSBSTATUS_PLAYING;
using platform::Mixer;
using platform::StreamBuffer;

constexpr int kRate = 44100;

// Stereo frames whose left sample is first, first+1, ... and right the negation.
std::vector<int16_t> Counting(int first, size_t frames) {
  std::vector<int16_t> samples;
  for (size_t i = 0; i < frames; ++i) {
    samples.push_back(static_cast<int16_t>(first + static_cast<int>(i)));
    samples.push_back(static_cast<int16_t>(-(first + static_cast<int>(i))));
  }
  return samples;
}

std::vector<int16_t> MixOut(Mixer& mixer, size_t frames) {
  // The fill value is not zero, so a zero found later was written by Mix and not simply left
  // untouched.
  std::vector<int16_t> out(frames * 2, 12345);
  mixer.Mix(out.data(), frames);
  return out;
}

std::unique_ptr<StreamBuffer> MakeStream(Mixer& mixer, size_t capacity) {
  auto stream = mixer.CreateStreamBuffer(capacity);
  // EXPECT and not ASSERT, because ASSERT returns without a value and so compiles only in void
  // functions.
  EXPECT_NE(stream, nullptr);
  return stream;
}

TEST(MixerStreamTest, PlaysWhatIsWrittenInOrderAcrossTheRingEnd) {
  Mixer mixer(kRate);
  auto stream = MakeStream(mixer, 8);
  stream->Play();
  // 6 in, 5 out, 6 more in: the second write wraps round the ring's end.
  ASSERT_EQ(stream->Write(Counting(1, 6).data(), 6), 6u);
  auto out = MixOut(mixer, 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(out[2 * i], 1 + i);
    EXPECT_EQ(out[2 * i + 1], -(1 + i));
  }
  ASSERT_EQ(stream->Write(Counting(7, 6).data(), 6), 6u);
  // Frame 6 stayed behind from the first write; with the six new ones that makes 7 of 8 frames.
  EXPECT_EQ(stream->Queued(), 7u);
  EXPECT_EQ(stream->Room(), 1u);
  out = MixOut(mixer, 7);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(out[2 * i], 6 + i) << i;
  EXPECT_EQ(stream->FramesPlayed(), 12u);
  EXPECT_EQ(stream->FramesStarved(), 0u);
}

TEST(MixerStreamTest, AFullRingTakesOnlyWhatFits) {
  Mixer mixer(kRate);
  auto stream = MakeStream(mixer, 4);
  // Write returns the number of frames it took. The first 4 of the 10 fit, so out[6], the left
  // sample of the fourth frame, is 4 below.
  EXPECT_EQ(stream->Write(Counting(1, 10).data(), 10), 4u);
  EXPECT_EQ(stream->Write(Counting(20, 1).data(), 1), 0u);
  EXPECT_EQ(stream->Room(), 0u);
  stream->Play();
  const auto out = MixOut(mixer, 4);
  EXPECT_EQ(out[0], 1);
  EXPECT_EQ(out[6], 4);
}

TEST(MixerStreamTest, ADryRingPlaysSilenceThenGoesOnWithNewFrames) {
  Mixer mixer(kRate);
  auto stream = MakeStream(mixer, 16);
  stream->Play();
  stream->Write(Counting(100, 3).data(), 3);
  auto out = MixOut(mixer, 5);
  EXPECT_EQ(out[4], 102);
  EXPECT_EQ(out[6], 0);  // dry: silence, not a repeat
  EXPECT_EQ(out[8], 0);
  // Five frames were asked for and three were queued, so two count as starved.
  EXPECT_EQ(stream->FramesStarved(), 2u);
  // Running dry does not end a stream, so the next write sounds without another Play.
  EXPECT_EQ(stream->GetStatus(), DSBSTATUS_PLAYING);
  EXPECT_EQ(mixer.PlayingCount(), 1u);

  stream->Write(Counting(200, 2).data(), 2);
  out = MixOut(mixer, 2);
  EXPECT_EQ(out[0], 200);
  EXPECT_EQ(out[2], 201);
}

TEST(MixerStreamTest, StopKeepsTheQueueFlushDropsIt) {
  Mixer mixer(kRate);
  auto stream = MakeStream(mixer, 16);
  stream->Write(Counting(1, 10).data(), 10);
  stream->Play();
  MixOut(mixer, 3);
  stream->Stop();
  EXPECT_EQ(stream->GetStatus(), 0u);
  EXPECT_EQ(mixer.PlayingCount(), 0u);
  // Mixing while stopped takes nothing from the ring: 10 written less 3 mixed leaves 7, and frame
  // 4 comes next after Play.
  auto out = MixOut(mixer, 4);
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(stream->Queued(), 7u);

  stream->Play();
  out = MixOut(mixer, 1);
  EXPECT_EQ(out[0], 4);  // resumed where it stopped

  // Flush drops frames 5 to 10 but leaves the stream playing, so 50 sounds without a new Play.
  stream->Flush();
  EXPECT_EQ(stream->Queued(), 0u);
  EXPECT_EQ(stream->Room(), 16u);
  stream->Write(Counting(50, 1).data(), 1);
  out = MixOut(mixer, 2);
  EXPECT_EQ(out[0], 50);
  EXPECT_EQ(out[2], 0);
}

TEST(MixerStreamTest, AddsToBufferedSoundsAtItsVolume) {
  Mixer mixer(kRate);
  const platform::WaveFormat format = platform::WaveFormat::Pcm(kRate, 1, 16);
  std::vector<uint8_t> constant;
  // 1000 is 0x03E8, stored low byte first as 16-bit PCM: E8, then 03.
  for (int i = 0; i < 8; ++i) {
    constant.push_back(1000 & 0xFF);
    constant.push_back(1000 >> 8);
  }
  auto sound = mixer.CreateSoundBuffer(format, constant.data(), constant.size());
  ASSERT_NE(sound, nullptr);
  sound->Play(0);
  auto stream = MakeStream(mixer, 8);
  std::vector<int16_t> loud(16, 2000);
  stream->Write(loud.data(), 8);
  stream->Play();
  EXPECT_EQ(mixer.PlayingCount(), 2u);
  auto out = MixOut(mixer, 2);
  EXPECT_EQ(out[0], 3000);
  EXPECT_EQ(out[1], 3000);

  stream->SetVolume(platform::DSBVOLUME_MIN);
  EXPECT_EQ(stream->GetVolume(), platform::DSBVOLUME_MIN);
  out = MixOut(mixer, 2);
  EXPECT_EQ(out[0], 1000);
  EXPECT_EQ(stream->FramesPlayed(), 4u);  // silenced frames still move on
}

TEST(MixerStreamTest, CapacityOutsideTheLimitsGivesNoStream) {
  Mixer mixer(kRate);
  EXPECT_EQ(mixer.CreateStreamBuffer(0), nullptr);
  EXPECT_EQ(mixer.CreateStreamBuffer(Mixer::kMaxStreamFrames + 1), nullptr);
}

TEST(MixerStreamTest, AStreamOutlivingItsMixerStaysSilentAndSafe) {
  std::unique_ptr<StreamBuffer> stream;
  {
    Mixer mixer(kRate);
    stream = MakeStream(mixer, 8);
    stream->Play();
  }
  EXPECT_EQ(stream->GetStatus(), 0u);
  // The stream still takes frames with its mixer gone, and Play still reports success, but the
  // status stays 0 because nothing can play it.
  EXPECT_EQ(stream->Write(Counting(1, 4).data(), 4), 4u);
  EXPECT_EQ(stream->Play(), platform::DS_OK);
  EXPECT_EQ(stream->GetStatus(), 0u);
}

// The device's thread mixes while the main thread writes: every frame that
// comes out is the next of the written sequence or starved silence.
TEST(MixerStreamTest, WritingWhileAnotherThreadMixesKeepsTheOrder) {
  Mixer mixer(kRate);
  auto stream = MakeStream(mixer, 64);
  stream->Play();
  // Stays below 32768, so no written left sample wraps or becomes 0, and a 0 in the output can
  // only mean a starved frame.
  constexpr int kTotal = 20000;
  std::atomic<bool> done{false};
  std::atomic<int> errors{0};
  std::thread mixing([&] {
    int expected = 1;
    std::vector<int16_t> out(2 * 32);
    while (true) {
      mixer.Mix(out.data(), 32);
      for (size_t i = 0; i < 32; ++i) {
        const int left = out[2 * i];
        if (left == 0) continue;
        if (left != static_cast<int16_t>(expected) || out[2 * i + 1] != static_cast<int16_t>(-expected)) {
          errors.fetch_add(1);
        }
        ++expected;
      }
      // The order of the two tests matters. Once done is seen no more writes can follow, so an
      // empty ring then means that everything was taken. Asked the other way round, the ring could
      // be empty just before the last write.
      if (done.load() && stream->Queued() == 0) break;
    }
  });
  int next = 1;
  while (next <= kTotal) {
    // Blocks of 17 do not divide the 64-frame ring evenly, so they start at shifting places in it.
    // The last block holds 20000 - 19992 = 8 frames.
    const int n = std::min(17, kTotal - next + 1);
    std::vector<int16_t> block;
    for (int i = 0; i < n; ++i) {
      const auto v = static_cast<int16_t>(next + i);
      block.push_back(v);
      block.push_back(static_cast<int16_t>(-v));
    }
    size_t written = 0;
    while (written < static_cast<size_t>(n)) {
      // Write may take only part of a block. The rest is offered again from sample 2 * written,
      // since Write counts frames while the vector holds two samples for each.
      written += stream->Write(block.data() + 2 * written, n - written);
      if (written < static_cast<size_t>(n)) std::this_thread::yield();
    }
    next += n;
  }
  done = true;
  mixing.join();
  EXPECT_EQ(errors.load(), 0);
  // Starved frames are not counted as played, so the total is exact however the threads
  // interleaved.
  EXPECT_EQ(stream->FramesPlayed(), static_cast<uint64_t>(kTotal));
}

}  // namespace
