// The flying guide: flights where both axes arrive on the same frame, the
// facing while flying and on arrival, pointing for a number of runs, the
// hover bob, and lip-sync on the initial of the clip the queue started last
// for each of the three looks.
#include "objects/guides/flying_guide.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "media/sound/sound_queue.h"
#include "tests/guides/guide_fixture.h"

namespace {

// Steps one guide beside the sound queue and checks its position, facing and frame range. A range
// is named by its first frame and spans 4 frames for hovering and pointing, 38 for talking, so the
// range alone tells the pose and the side. Tests with several cases load the guide again for each,
// which puts back its place, facing and pose. The strips of a look must be written before that
// look is loaded.
constexpr int kStartX = 200, kStartY = 200;

class FlyingGuideTest : public guidetest::GuideTest {
 protected:
  void SetUp() override {
    GuideTest::SetUp();
    // The counter is static, so without this reset the bob of one test would start where the guide
    // of an earlier test left it.
    CFlyingGuide::sBobCalls = 0;
  }
  void PutLook(const std::string& folder, const std::vector<std::pair<std::string, int>>& strips) const {
    // All strips have frames of 20 x 24; the hit test further down depends on that size.
    for (const auto& [name, frames] : strips) PutStrip("bitmap\\" + folder + "\\" + name + ".jpg", frames, 20, 24);
  }
  void PutBee() const {
    PutLook("bee", {{"d_hvrc", 4}, {"d_tlkc", 38}, {"d_hvrd", 4}, {"d_tlkd", 38}, {"d_pntc", 4}, {"d_pntd", 4},
                    {"d_pnthc", 4}, {"d_pnthd", 4}});
  }
  std::pair<int, int> Range() const { return {guide_.m_nFirstFrame, guide_.m_nLastFrame}; }
  // One frame of the owner: the queue's step, then the guide's.
  void Frame() {
    ServiceSoundQueue();
    guide_.Animate();
    Pass(20);
  }
  CFlyingGuide guide_;
};

TEST_F(FlyingGuideTest, BothAxesArriveOnTheSameFrame) {
  PutBee();
  struct Case {
    int dx, dy;
    double stepX, stepY;
    int frames;
  };
  // The longer axis moves 12 a frame and the other is slowed to match: 120 takes 120 / 12 = 10
  // frames, so 30 goes at 30 / 10 = 3. The steps are sizes without a sign, even for a negative
  // distance. A distance of 50 needs 5 frames, the last one shortened so that the guide lands
  // exactly.
  const Case cases[] = {
      {120, -30, 12.0, 3.0, 10},  // the longer axis at the limit, the other slowed
      {-30, 120, 3.0, 12.0, 10},
      {-60, -60, 12.0, 12.0, 5},
      {0, 50, 0.0, 12.0, 5},
      {7, 0, 12.0, 0.0, 1},  // within one step: lands at once
      {0, 0, 0.0, 0.0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
    ASSERT_EQ(guide_.Load(&owner_, kStartX, kStartY, CFlyingGuide::kBee), 1);
    // Set after the load and again for each case. With the bob running, the exact positions
    // checked after the arrival could be off by a few pixels.
    guide_.m_pStep = &CFlyingGuide::EmptyStep;  // no bob
    guide_.FlyTo(kStartX + c.dx, kStartY + c.dy);
    EXPECT_DOUBLE_EQ(guide_.m_dStepX, c.stepX);
    EXPECT_DOUBLE_EQ(guide_.m_dStepY, c.stepY);
    int frames = 0;
    // Both axes are checked before each step, so one that has arrived while the other is still
    // under way fails. An axis with no distance is at its target from the start and is left out.
    // With no distance on either axis the loop is not entered, which gives the 0 frames expected.
    while (!guide_.IsAtTarget() && frames < 100) {
      if (c.dx != 0) {
        EXPECT_NE(guide_.m_dX, kStartX + c.dx) << "x arrived before y, frame " << frames;
      }
      if (c.dy != 0) {
        EXPECT_NE(guide_.m_dY, kStartY + c.dy) << "y arrived before x, frame " << frames;
      }
      Frame();
      ++frames;
    }
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(guide_.m_nX, kStartX + c.dx);
    EXPECT_EQ(guide_.m_nY, kStartY + c.dy);
  }
}

TEST_F(FlyingGuideTest, FacesItsWayThenTakesTheArrivalFacing) {
  PutBee();
  struct Case {
    int dx;
    int arrival;
    int facingWhileFlying;
  };
  // The first two cases arrive facing against the flight, so the turn on landing shows; in the
  // third the two facings agree and nothing may change.
  for (const Case& c : {Case{100, CFlyingGuide::kFacingLeft, CFlyingGuide::kFacingRight},
                        Case{-100, CFlyingGuide::kFacingRight, CFlyingGuide::kFacingLeft},
                        Case{100, CFlyingGuide::kFacingRight, CFlyingGuide::kFacingRight}}) {
    SCOPED_TRACE(testing::Message() << c.dx << " arriving " << c.arrival);
    ASSERT_EQ(guide_.Load(&owner_, kStartX, kStartY, CFlyingGuide::kBee), 1);
    guide_.SetArrivalFacing(c.arrival);
    guide_.FlyTo(kStartX + c.dx, kStartY);
    Frame();
    EXPECT_EQ(guide_.GetFacing(), c.facingWhileFlying);
    const int hover = c.facingWhileFlying ? CFlyingGuide::kHoverRight : CFlyingGuide::kHoverLeft;
    EXPECT_EQ(Range(), std::make_pair(hover, hover + 3));
    while (!guide_.IsAtTarget()) Frame();
    EXPECT_EQ(guide_.GetFacing(), c.arrival);
    const int arrivedHover = c.arrival ? CFlyingGuide::kHoverRight : CFlyingGuide::kHoverLeft;
    EXPECT_EQ(Range(), std::make_pair(arrivedHover, arrivedHover + 3));
    // A turn while hovering stays.
    guide_.SetFacing(!c.arrival);
    // Six frames go past the end of the four-frame hover run, so a facing put back when the run
    // starts over would be caught here.
    for (int i = 0; i < 6; ++i) Frame();
    EXPECT_EQ(guide_.GetFacing(), !c.arrival);
  }
}

TEST_F(FlyingGuideTest, PointsTheGivenNumberOfRunsThenHovers) {
  PutBee();
  struct Case {
    int facing;
    int count;
    bool hold;
    int first;
  };
  // The third case points in the hold pose for a given number of runs and then hovers, unlike
  // PointThenHold, which stays in that pose until it is stopped.
  for (const Case& c : {Case{CFlyingGuide::kFacingLeft, 1, false, CFlyingGuide::kPointLeft},
                        Case{CFlyingGuide::kFacingRight, 3, false, CFlyingGuide::kPointRight},
                        Case{CFlyingGuide::kFacingRight, 2, true, CFlyingGuide::kHoldRight}}) {
    SCOPED_TRACE(testing::Message() << c.facing << " x" << c.count << (c.hold ? " hold" : ""));
    ASSERT_EQ(guide_.Load(&owner_, kStartX, kStartY, CFlyingGuide::kBee), 1);
    guide_.SetFacing(c.facing);
    if (c.hold)
      guide_.PointAndHold(c.count);
    else
      guide_.Point(c.count);
    // Counts the frames that begin in the pose. With four frames a run, one run gives 5, two give
    // 9 and three give 13.
    int pointing = 0;
    while (guide_.m_nFirstFrame == c.first && pointing < 100) {
      EXPECT_GE(guide_.m_nCurrentFrame, c.first);
      EXPECT_LE(guide_.m_nCurrentFrame, c.first + 3);
      Frame();
      ++pointing;
    }
    // Each run shows the four frames; the step sees the last run end on
    // the next frame.
    EXPECT_EQ(pointing, c.count * CFlyingGuide::kPoseFrames + 1);
    const int hover = c.facing ? CFlyingGuide::kHoverRight : CFlyingGuide::kHoverLeft;
    EXPECT_EQ(Range(), std::make_pair(hover, hover + 3));
  }
}

TEST_F(FlyingGuideTest, PointThenHoldKeepsTheHoldPose) {
  PutBee();
  ASSERT_EQ(guide_.Load(&owner_, kStartX, kStartY, CFlyingGuide::kBee), 1);
  guide_.PointThenHold(2);
  // Two runs take about 8 frames, so after 40 the guide can be in the hold pose only because it
  // keeps it.
  for (int i = 0; i < 40; ++i) Frame();
  EXPECT_EQ(Range(), std::make_pair(CFlyingGuide::kHoldLeft, CFlyingGuide::kHoldLeft + 3));
  guide_.StopPointing();
  Frame();
  EXPECT_EQ(Range(), std::make_pair(CFlyingGuide::kHoverLeft, CFlyingGuide::kHoverLeft + 3));
}

TEST_F(FlyingGuideTest, HoverBobStaysNearHomeAndOnlyWhenArrived) {
  PutBee();
  ASSERT_EQ(guide_.Load(&owner_, kStartX, kStartY, CFlyingGuide::kBee), 1);
  int minX = kStartX, maxX = kStartX, minY = kStartY, maxY = kStartY;
  for (int i = 0; i < 200; ++i) {
    Frame();
    // The bob moves the drawn position, yet the guide must still count as arrived; otherwise it
    // would look as if it were in flight while hovering.
    EXPECT_TRUE(guide_.IsAtTarget());
    minX = std::min(minX, guide_.m_nX), maxX = std::max(maxX, guide_.m_nX);
    minY = std::min(minY, guide_.m_nY), maxY = std::max(maxY, guide_.m_nY);
  }
  EXPECT_GT(maxX - minX, 0);
  EXPECT_GT(maxY - minY, 0);
  EXPECT_LE(maxX - minX, 7);
  EXPECT_LE(maxY - minY, 7);
  // In flight the bob does not move the guide off its course.
  guide_.FlyTo(guide_.m_dX + 120, guide_.m_dY);
  const double y = guide_.m_dY;
  // A flight of 120 at 12 a frame takes 10 frames, so 9 stay within it. On the tenth the guide
  // would arrive and the bob could move it again.
  for (int i = 0; i < 9; ++i) {
    Frame();
    EXPECT_EQ(guide_.m_dY, y);
  }
}

TEST_F(FlyingGuideTest, TalksOnlyOverClipsOfItsOwnLetter) {
  PutBee();
  PutLook("bfly", {{"b_hvr01L", 4}, {"b_tlk01L", 38}, {"b_hvr01R", 4}, {"b_tlk01R", 38}, {"b_flp01L", 4},
                   {"b_flp01R", 4}});
  PutLook("bflym", {{"beehvL", 4}, {"beetlkL", 38}, {"beeHVR", 4}, {"beetlkR", 38}, {"beeptlf", 4}, {"beeptrt", 4}});
  for (const char* clip : {"audio\\L1.wav", "audio\\l2.wav", "audio\\X1.wav", "audio\\x2.wav", "audio\\A1.wav",
                           "audio\\M1.wav"})
    WriteWaveMs(clip, 200);
  constexpr int kVoiceId = 30;
  // Puts a clip behind an id, so that one case can queue it without a file name; the guide must
  // then find the letter from the clip loaded under that id.
  sound_.LoadSounds(kVoiceId, "audio\\l2.wav", -1);
  struct Case {
    int look;
    const char* clip;  // null: the id item
    bool talks;
  };
  // The bee talks over L, the butterfly over X and the moth over A, in both cases of the letter
  // where the table tries them. Each look is also given a clip of another letter, over which it
  // must go on hovering.
  const Case cases[] = {
      {CFlyingGuide::kBee, "audio\\L1.wav", true},        {CFlyingGuide::kBee, nullptr, true},
      {CFlyingGuide::kBee, "audio\\M1.wav", false},       {CFlyingGuide::kBee, "audio\\X1.wav", false},
      {CFlyingGuide::kButterfly, "audio\\x2.wav", true},  {CFlyingGuide::kButterfly, "audio\\L1.wav", false},
      {CFlyingGuide::kMoth, "audio\\A1.wav", true},       {CFlyingGuide::kMoth, "audio\\M1.wav", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.look << " " << (c.clip ? c.clip : "id"));
    ASSERT_EQ(guide_.Load(&owner_, kStartX, kStartY, c.look), 1);
    if (c.clip != nullptr)
      PlaySoundQueue(1, -1, c.clip);
    else
      PlaySoundQueue(1, kVoiceId);
    Frame();
    Frame();
    // The clip must still be running here, or a guide that had already stopped talking would pass
    // for one that does not talk.
    ASSERT_TRUE(gSoundQueueActive);
    // The left strip is expected in every case although a talking case ends facing right, because
    // the load turns the guide back to the left.
    const int talkFirst = CFlyingGuide::kTalkLeft;
    EXPECT_EQ(guide_.m_nFirstFrame == talkFirst, c.talks);
    // Facing right while talking shows the right talk frames.
    if (c.talks) {
      guide_.SetFacing(CFlyingGuide::kFacingRight);
      Frame();
      EXPECT_EQ(Range(), std::make_pair(CFlyingGuide::kTalkRight, CFlyingGuide::kTalkRight + 37));
    }
    // The clip over, the guide hovers again.
    for (int i = 0; i < 30 && gSoundQueueActive; ++i) Frame();
    Frame();
    EXPECT_FALSE(gSoundQueueActive);
    // The side is read from the guide, since the cases that talk were turned to the right above
    // and the others still face left.
    const int hover = guide_.GetFacing() ? CFlyingGuide::kHoverRight : CFlyingGuide::kHoverLeft;
    EXPECT_EQ(Range(), std::make_pair(hover, hover + 3));
    ClearSoundQueue();
  }
}

TEST_F(FlyingGuideTest, TalkingEndsARunningPointSoTheGuideHoversAfterTheClip) {
  PutBee();
  WriteWaveMs("audio\\L1.wav", 100);
  ASSERT_EQ(guide_.Load(&owner_, kStartX, kStartY, CFlyingGuide::kBee), 1);
  guide_.Point(2);
  PlaySoundQueue(1, -1, "audio\\L1.wav");
  Frame();
  Frame();
  EXPECT_EQ(guide_.m_nFirstFrame, CFlyingGuide::kTalkLeft);
  // 30 frames outlast two runs of pointing, so the check sees the pose the guide settles in and
  // not one it passes through.
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(Range(), std::make_pair(CFlyingGuide::kHoverLeft, CFlyingGuide::kHoverLeft + 3));
}

TEST_F(FlyingGuideTest, HitOnlyInsideTheCurrentFrameWhereItIs) {
  PutBee();
  ASSERT_EQ(guide_.Load(&owner_, kStartX, kStartY, CFlyingGuide::kBee), 1);
  guide_.SetPosition(300.7, 100.2);
  struct Case {
    int x, y;
    bool hit;
  };
  // At 300.7, 100.2 the frame lies at the whole pixels 300, 100 and reaches to 320, 124. The edges
  // are outside: x = 300 and x = 320 miss, while 319, 123 is the last pixel that hits. The last
  // point lies within the frame at the place of the load, which must no longer count once the
  // guide has moved.
  for (const Case& c : {Case{310, 110, true}, Case{300, 110, false}, Case{319, 123, true}, Case{320, 110, false},
                        Case{kStartX + 5, kStartY + 5, false}}) {
    EXPECT_EQ(guide_.IsHitBy(c.x, c.y) != 0, c.hit) << c.x << "," << c.y;
  }
}

}  // namespace
