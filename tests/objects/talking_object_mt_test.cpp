// CTalkingObjectMT: the mouth moves while its own sound plays, and when the
// sound has ended the object rests on its own, leaving the voice-clip queue
// of the screen alone.
#include "objects/anim/talking_object_mt.h"

#include <gtest/gtest.h>

#include <array>

#include "tests/objects/object_fixture.h"

namespace {

constexpr int kVoice = 5, kOther = 6;
constexpr int kRest = 2, kLastTalk = 6;

class TalkingObjectTest : public objecttest::ObjectSoundTest {
 protected:
  void SetUp() override {
    ObjectSoundTest::SetUp();
    WriteWaveMs("audio\\say.wav", 200);
    WriteWaveMs("audio\\other.wav", 1000);
    sound_.LoadSounds(kVoice, "audio\\say.wav", kOther, "audio\\other.wav", -1);
    talker_.Set(10, 10, 0, 0, kRest, kRest, frames_, &owner_, 640, 480);
    talker_.Setup(kRest, kLastTalk);
    talker_.m_bVisible = 1;
  }
  std::array<CMySpriteMT, 8> frames_;
  CTalkingObjectMT talker_;
};

TEST_F(TalkingObjectTest, AnimatesWhileItsSoundPlaysThenRests) {
  // A voice chain of the screen runs meanwhile.
  PlaySoundQueue(1, kOther);
  ServiceSoundQueue();
  talker_.StartTalking(kVoice);
  EXPECT_EQ(talker_.m_nFirstFrame, kRest);
  EXPECT_EQ(talker_.m_nLastFrame, kLastTalk);
  EXPECT_EQ(talker_.m_bAnimating, 1);
  int framesSeen = 0;
  int talkingAnswers = 0;
  for (int frame = 0; frame < 8; ++frame) {
    talker_.AdvanceFrame();
    if (talker_.m_nCurrentFrame != kRest) ++framesSeen;
    talkingAnswers += talker_.IsTalking();
    Pass(50);
  }
  // 200 ms of sound: four frames of talk, then rest.
  EXPECT_EQ(talkingAnswers, 4);
  EXPECT_GT(framesSeen, 0);
  EXPECT_EQ(talker_.IsTalking(), 0);
  EXPECT_EQ(talker_.m_bTalking, 0);
  EXPECT_EQ(talker_.m_bAnimating, 0);
  EXPECT_EQ(talker_.m_nCurrentFrame, kRest);
  talker_.AdvanceFrame();
  EXPECT_EQ(talker_.m_nCurrentFrame, kRest);
  // The screen's chain goes on.
  EXPECT_EQ(gSoundQueueActive, 1);
  EXPECT_TRUE(sound_.IsSoundPlaying(kOther));
}

TEST_F(TalkingObjectTest, StopTalkingSilencesItsOwnSound) {
  EXPECT_EQ(talker_.IsTalking(), 0);  // no sound yet
  talker_.StopTalking();              // nothing to stop
  talker_.StartTalking(kVoice);
  Pass(50);
  EXPECT_EQ(talker_.IsTalking(kVoice), 1);
  EXPECT_EQ(talker_.IsTalking(kOther), 0);
  talker_.StopTalking();
  EXPECT_FALSE(sound_.IsSoundPlaying(kVoice));
  EXPECT_EQ(talker_.m_nSoundIndex, -1);
  EXPECT_EQ(talker_.m_nFirstFrame, kRest);
  EXPECT_EQ(talker_.m_nLastFrame, kRest);
  EXPECT_EQ(talker_.IsTalking(), 0);
  EXPECT_EQ(talker_.IsTalking(-1), 0);
  // Another object's sound is not its own.
  PlaySoundOn(&sound_, kOther);
  EXPECT_EQ(talker_.IsTalking(kOther), 0);
}

}  // namespace
