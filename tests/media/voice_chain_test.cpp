// A voice chain as the screens run it: a step queues clips, waits until the
// queue is quiet and installs the next step, on a frame gate of 55 ms. The
// sound log must name the clips in order at the times they started.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "tests/media/sound_fixture.h"

namespace {

using soundtest::SoundLayerTest;

constexpr uint32_t kChainFrameMs = 55;

class VoiceChainTest : public SoundLayerTest {
 protected:
  void SetUp() override {
    platform::ResetClockForTests(true);
    SoundLayerTest::SetUp();
  }
  void TearDown() override {
    SoundLayerTest::TearDown();
    platform::ResetClockForTests(false);
  }
  // The mixer follows the virtual clock, as in a scripted run.
  platform::AudioPacing Pacing() const override { return platform::AudioPacing::kVirtualClock; }
  // One millisecond of the main loop.
  void PassOneMs() {
    platform::AdvanceVirtualClock(1);
    ++nowMs_;
  }

  uint32_t nowMs_ = 0;
};

TEST_F(VoiceChainTest, ClipsStartInOrderAtTheExpectedTimes) {
  WriteWaveMs("audio\\one.wav", 100);
  WriteWaveMs("audio\\two.wav", 120);
  WriteWaveMs("audio\\three.wav", 50);
  sound_.LoadSounds(0, "audio\\one.wav", 1, "audio\\three.wav", -1);

  // The screen's steps: say two clips, then when they are over a third,
  // then finish.
  int step = 0;
  const std::vector<std::function<void()>> steps = {
      [&] {
        PlaySoundQueue(2, 0, -1, "audio\\two.wav");
        step = 1;
      },
      [&] {
        if (gSoundQueueActive) return;
        PlaySoundQueue(1, 1);
        step = 2;
      },
      [&] {
        if (!gSoundQueueActive) step = 3;
      },
  };
  std::vector<std::string> started;  // "MS NAME" seen from the queue's side
  uint32_t finishedAt = 0;
  for (int frame = 0; frame < 40 && step < 3; ++frame) {
    steps[step]();
    if (step == 3) finishedAt = nowMs_;
    const int before = GetSoundQueuePosition();
    ServiceSoundQueue();
    if (GetSoundQueuePosition() != before) started.push_back(std::to_string(nowMs_) + " " + GetLastStartedClipName());
    for (uint32_t ms = 0; ms < kChainFrameMs; ++ms) PassOneMs();
  }

  // Each frame runs the step, then services the queue. one.wav ends at 100,
  // so two.wav starts on the frame at 110 and ends at 230; the queue falls
  // quiet at the service of the frame at 275; the step of the frame at 330
  // queues three.wav, which starts there and ends before 385, where the
  // queue falls quiet again; the last step sees it at 440.
  EXPECT_EQ(started, (std::vector<std::string>{"0 AUDIO\\ONE.WAV", "110 AUDIO\\TWO.WAV", "330 AUDIO\\THREE.WAV"}));
  EXPECT_EQ(finishedAt, 440u);
  EXPECT_EQ(SoundLogStarts(), (std::vector<std::string>{"0 AUDIO\\ONE.WAV", "-1 AUDIO\\TWO.WAV", "1 AUDIO\\THREE.WAV"}));
  // The log's times are the program's clock.
  EXPECT_EQ(SoundLogLines(), (std::vector<std::string>{"0 0 AUDIO\\ONE.WAV", "110 -1 AUDIO\\TWO.WAV",
                                                       "330 1 AUDIO\\THREE.WAV"}));
}

}  // namespace
