// The exit soldier: standing bottom-aligned, the hop and the walk off the
// right edge with the exit message posted exactly once, turning back on a
// second click, and the blink that waits for its clip and 120 draws.
#include "objects/guides/soldier_guide.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "media/sound/global_sounds.h"
#include "tests/guides/guide_fixture.h"

namespace {

constexpr int kStandWidth = 30, kStandHeight = 60;
constexpr int kSoldierHomeX = 500;

class SoldierTest : public guidetest::GuideTest {
 protected:
  void SetUp() override {
    GuideTest::SetUp();
    PutStrip("bitmap\\common\\soldier.jpg", 1, kStandWidth, kStandHeight);
    PutStrip("bitmap\\common\\soldier2.jpg", 1, kStandWidth, kStandHeight + 10);
    PutStrip("bitmap\\common\\sodwr.jpg", 9, 32, 62);
    PutStrip("bitmap\\common\\sodwl.jpg", 9, 32, 62);
    PutStrip("bitmap\\common\\sodblnk.jpg", 2, kStandWidth, kStandHeight);
    for (const char* clip : {"audio\\TS10034.WAV", "audio\\TS10035.WAV", "audio\\TS10036.WAV", "audio\\TS10037.WAV",
                             "audio\\TS10038.WAV", "audio\\TS10039.WAV", "audio\\SODFOOT1.WAV"})
      WriteWaveMs(clip, 100);
    CSoldierGuide::sHopCount = 0;
    srand(1);
  }
  // One frame of the owner: the step, then the draw.
  void Frame() {
    soldier_.Step();
    soldier_.Draw();
    Pass(20);
  }
  int CountLogLines(const std::string& part) const {
    std::ifstream log(logPath_);
    int count = 0;
    for (std::string line; std::getline(log, line);)
      if (line.find(part) != std::string::npos) ++count;
    return count;
  }
  CSoldierGuide soldier_;
};

TEST_F(SoldierTest, LoadsStandingBottomAlignedInEitherLook) {
  struct Case {
    int alternate;
    int height;
  };
  for (const Case& c : {Case{0, kStandHeight}, Case{1, kStandHeight + 10}}) {
    SCOPED_TRACE(c.alternate);
    CSoldierGuide soldier;
    ASSERT_EQ(soldier.Load(kSoldierHomeX, CSoldierGuide::kBackMessage, c.alternate), 1);
    EXPECT_EQ(soldier.m_nX, kSoldierHomeX);
    EXPECT_EQ(soldier.m_nY, objecttest::kScreenHeight - c.height);
    EXPECT_EQ(soldier.m_nCurrentFrame, CSoldierGuide::kStandFrame);
    EXPECT_FALSE(soldier.IsAway());
    EXPECT_EQ(soldier.GetExitMessage(), CSoldierGuide::kBackMessage);
    // Standing still: frames do not run through the strips.
    for (int i = 0; i < 5; ++i) {
      soldier.Step();
      soldier.Draw();
    }
    EXPECT_EQ(soldier.m_nCurrentFrame, CSoldierGuide::kStandFrame);
  }
}

TEST_F(SoldierTest, HopsThenWalksOffAndPostsItsMessageOnce) {
  ASSERT_EQ(soldier_.Load(kSoldierHomeX, CSoldierGuide::kNextGameMessage, 0), 1);
  const int groundY = soldier_.m_nY;
  soldier_.Toggle();
  EXPECT_TRUE(soldier_.IsAway());
  EXPECT_GE(soldier_.m_nFirstFrame, CSoldierGuide::kWalkRightFirst);
  EXPECT_LE(soldier_.m_nLastFrame, CSoldierGuide::kWalkRightLast);
  // The hop: five up, five down, then the walk; x stays until then.
  const int expectedY[] = {-1, -2, -3, -4, -5, -4, -3, -2, -1, 0, 0};
  for (int offset : expectedY) {
    Frame();
    EXPECT_EQ(soldier_.m_nY, groundY + offset);
    EXPECT_EQ(soldier_.m_nX, kSoldierHomeX);
  }
  EXPECT_EQ(CSoldierGuide::sHopCount, 0);
  // Walking right 10 a frame; the message goes once he reaches 640, and
  // never again however long he keeps walking.
  std::vector<uint32_t> posted;
  for (int i = 0; i < 40; ++i) {
    Frame();
    const auto taken = TakeMessages();
    posted.insert(posted.end(), taken.begin(), taken.end());
    if (soldier_.m_nX < CSoldierGuide::kRightEdge) {
      EXPECT_TRUE(posted.empty()) << soldier_.m_nX;
    }
  }
  EXPECT_EQ(soldier_.m_nX, CSoldierGuide::kRightEdge);
  EXPECT_EQ(posted, std::vector<uint32_t>{CSoldierGuide::kNextGameMessage});
  EXPECT_TRUE(soldier_.IsAway());
  // The footsteps are started again whenever they have ended: 40 frames of
  // 20 ms walk through the 100 ms step clip several times.
  EXPECT_GE(CountLogLines("SODFOOT1"), 6);
}

TEST_F(SoldierTest, SecondClickTurnsHimBackHomeWithoutPosting) {
  ASSERT_EQ(soldier_.Load(kSoldierHomeX, CSoldierGuide::kBackMessage, 0), 1);
  const int groundY = soldier_.m_nY;
  soldier_.Toggle();
  for (int i = 0; i < 11 + 5; ++i) Frame();
  EXPECT_EQ(soldier_.m_nX, kSoldierHomeX + 50);
  soldier_.Toggle();
  EXPECT_FALSE(soldier_.IsAway());
  EXPECT_TRUE(IsGlobalSoundPlaying(CSoldierGuide::kComeBackClip));
  EXPECT_GE(soldier_.m_nFirstFrame, CSoldierGuide::kWalkLeftFirst);
  EXPECT_LE(soldier_.m_nLastFrame, CSoldierGuide::kWalkLeftLast);
  for (int i = 0; i < 11 + 10; ++i) Frame();
  EXPECT_EQ(soldier_.m_nX, kSoldierHomeX);
  EXPECT_EQ(soldier_.m_nY, groundY);
  EXPECT_EQ(soldier_.m_nCurrentFrame, CSoldierGuide::kStandFrame);
  EXPECT_EQ(soldier_.m_nLastFrame, CSoldierGuide::kStandFrame);
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(SoldierTest, LeavingSaysOneOfHisFiveLines) {
  ASSERT_EQ(soldier_.Load(kSoldierHomeX, CSoldierGuide::kBackMessage, 0), 1);
  for (int seed = 1; seed <= 8; ++seed) {
    srand(static_cast<unsigned>(seed));
    const int expected = rand() % CSoldierGuide::kLeaveClipCount;
    srand(static_cast<unsigned>(seed));
    StopAllGlobalSounds();
    soldier_.Leave();
    for (int i = 0; i < CSoldierGuide::kLeaveClipCount; ++i)
      EXPECT_EQ(IsGlobalSoundPlaying(soldier_.m_LeaveClips[static_cast<size_t>(i)]), i == expected) << seed;
    soldier_.StandStill();
  }
}

TEST_F(SoldierTest, BlinkLastsUntilItsClipEndsAndTheDrawsHavePassed) {
  WriteWaveMs(CSoldierGuide::kBlinkClip, 5000);
  ASSERT_EQ(soldier_.Load(kSoldierHomeX, CSoldierGuide::kBackMessage, 0), 1);
  struct Case {
    bool clip;
    int drawsBeforeStop;
  };
  // Without the clip he blinks for 120 draws; with it, on until it ends.
  for (const Case& c : {Case{false, CSoldierGuide::kBlinkDraws}, Case{true, 5000 / 20}}) {
    SCOPED_TRACE(c.clip);
    if (c.clip) PlaySingleGlobalSound(CSoldierGuide::kBlinkClip);
    soldier_.StartBlinking();
    int draws = 0;
    while (soldier_.m_bBlinking && draws < 1000) {
      Frame();
      ++draws;
    }
    EXPECT_FALSE(soldier_.m_bBlinking);
    EXPECT_GE(draws, c.drawsBeforeStop);
    EXPECT_LE(draws, c.drawsBeforeStop + 3);
    Frame();
    EXPECT_EQ(soldier_.m_nCurrentFrame, CSoldierGuide::kStandFrame);
  }
}

}  // namespace
