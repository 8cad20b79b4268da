// Recording and replaying a movie sprite's path without pictures: the
// points a drag leaves (steps, times, facing), the array a recording
// starts on, where a resumed path goes on, and playback against the movie
// clock: which points are applied at which step, late frames, the end.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "movie/maker/movie_sprite.h"
#include "tests/maker/movie_owner.h"

namespace {

using makertest::kStage;

// A sprite placed at (x, y) on the stage, standing still, without frames.
void Place(CMovieSprite& sprite, makertest::MovieOwner& owner, int x, int y) {
  sprite.Set(x, y, 0, 0, 0, 0, 50, 1.0f, 0.4f, {}, kStage, &owner, 640, 480, 0, 0);
}

// A recorded path whose points have these dt and dx (dy 0), starting at x 100.
void GivePath(CMovieSprite& sprite, makertest::MovieOwner& owner, const std::vector<int>& dts,
              const std::vector<int>& dxs) {
  Place(sprite, owner, 100, 200);
  sprite.m_PtArrayPath.assign(dts.size(), MoviePathPoint{});
  for (size_t i = 0; i < dts.size(); ++i) {
    sprite.m_PtArrayPath[i].dt = dts[i];
    sprite.m_PtArrayPath[i].dx = dxs[i];
  }
  sprite.m_ActInfo.m_bAnim = 1;
  sprite.m_ActInfo.m_nEndIndex = static_cast<int>(dts.size()) - 1;
}

TEST(MoviePath, ARecordingKeepsEachStepItsTimeAndTheWayItFaces) {
  makertest::MovieOwner owner;
  CMovieSprite sprite;
  Place(sprite, owner, 100, 200);
  owner.objects.clock = 1000;
  sprite.PrepareDataPathFile(1000, 0);
  EXPECT_EQ(sprite.m_nPathState, CMovieSprite::kPathRecording);
  EXPECT_EQ(sprite.PathSize(), 10);

  // The drag: a first point where it stands, then steps of dx -5, 2, 3,
  // -2 and 0, each a frame of 55 ms later.
  struct Step {
    int dx;
    int mirror;
  };
  const Step steps[] = {{0, 1}, {-5, 0}, {2, 0}, {3, 1}, {-2, 1}, {0, 1}};
  int x = 100, y = 200;
  for (const Step& step : steps) {
    x += step.dx;
    y += step.dx;
    sprite.AddPointsInPath(x, y, 7);
    owner.objects.clock += 55;
  }
  sprite.FinishedAddPointsInPath();
  for (size_t i = 0; i < std::size(steps); ++i) {
    const MoviePathPoint& point = *sprite.PathPoint(static_cast<int>(i));
    EXPECT_EQ(point.bMirror, steps[i].mirror) << "point " << i;
    EXPECT_EQ(point.dx, steps[i].dx) << "point " << i;
    EXPECT_EQ(point.dy, steps[i].dx) << "point " << i;
    EXPECT_EQ(point.dt, i == 0 ? 0 : 55) << "point " << i;
    EXPECT_EQ(point.group, 7);
  }
  EXPECT_EQ(sprite.m_nPathState, CMovieSprite::kPathRecorded);
  EXPECT_EQ(sprite.m_ActInfo.m_nEndIndex, 5);
  EXPECT_EQ(sprite.m_ActInfo.m_nTotalTime, 5 * 55);
  EXPECT_EQ(sprite.m_ActInfo.m_bAnim, 1);
  EXPECT_EQ(sprite.PathSize(), 10);  // the array the recording started on

  // Resumed later, the path goes on after its last point, its time too.
  owner.objects.clock = 5000;
  sprite.ResumeAdd2DataPathFile(5000, x, y);
  EXPECT_EQ(sprite.m_nPtArrayPathIndex, 6);
  EXPECT_EQ(sprite.m_ActInfo.m_bAnim, 0);
  owner.objects.clock = 5040;
  sprite.AddPointsInPath(x - 4, y, 7);
  sprite.FinishedAddPointsInPath();
  EXPECT_EQ(sprite.m_ActInfo.m_nEndIndex, 6);
  EXPECT_EQ(sprite.PathPoint(6)->dt, 40);
  EXPECT_EQ(sprite.PathPoint(6)->bMirror, 0);
  EXPECT_EQ(sprite.m_ActInfo.m_nTotalTime, 5 * 55 + 40);
}

TEST(MoviePath, ANewRecordingStartsOnExactlyTenPoints) {
  makertest::MovieOwner owner;
  for (const int before : {0, 3, 15}) {
    CMovieSprite sprite;
    Place(sprite, owner, 10, 20);
    sprite.m_PtArrayPath.assign(static_cast<size_t>(before), MoviePathPoint{});
    for (int i = 0; i < before; ++i) sprite.m_PtArrayPath[static_cast<size_t>(i)].dx = i + 1;
    sprite.PrepareDataPathFile(0, 0);
    ASSERT_EQ(sprite.PathSize(), 10) << before;
    for (int i = 0; i < 10; ++i) {
      const MoviePathPoint& point = *sprite.PathPoint(i);
      EXPECT_EQ(point.dx, i < before ? i + 1 : 0) << before << " point " << i;
      if (i >= before) {
        EXPECT_EQ(point.bVisible, 1);
        EXPECT_EQ(point.bMirror, 1);
        EXPECT_EQ(point.group, -1);
        EXPECT_EQ(point.sizeFactor, 1.0f);
      }
    }
    EXPECT_EQ(sprite.m_nPtArrayPathIndex, 0);
  }
}

TEST(MoviePath, TheStartArmsThePointsDueTogether) {
  struct Case {
    const char* what;
    std::vector<int> dts;
    uint32_t start;
    uint32_t due;
    int last;
  };
  const Case cases[] = {
      {"a step of time after the first", {0, 100, 100}, 0, 100, 1},
      {"all after the first take no time", {50, 0, 0, 0}, 0, 50, 3},
      {"no point takes time", {0, 0, 0}, 0, 0, 2},
      {"the points without time go with the due one", {10, 20, 0, 30, 0}, 0, 30, 2},
      {"started later", {10, 20, 0, 30, 0}, 35, 60, 4},
      {"started after the end", {10, 20, 30}, 500, 60, 2},
      {"one point", {40}, 0, 40, 0},
  };
  makertest::MovieOwner owner;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CMovieSprite sprite;
    GivePath(sprite, owner, c.dts, std::vector<int>(c.dts.size(), 1));
    sprite.StartMovieSpriteAnimation(c.start);
    EXPECT_EQ(sprite.m_bAnimating, 1);
    EXPECT_EQ(sprite.m_dwTimerAnim, c.due);
    EXPECT_EQ(sprite.m_nLastIndexToApply, c.last);
    EXPECT_EQ(sprite.m_nX, 100);
  }
}

TEST(MoviePath, PointsAreAppliedWhenTheyFallDueAndThePathEnds) {
  makertest::MovieOwner owner;
  CMovieSprite sprite;
  // dt 0, 100, 0, 100 with steps of 1, 10, 100, 1000.
  GivePath(sprite, owner, {0, 100, 0, 100}, {1, 10, 100, 1000});
  sprite.m_PtArrayPath[3].bMirror = 0;
  sprite.m_PtArrayPath[3].sizeFactor = 2.0f;
  sprite.StartMovieSpriteAnimation(0);

  struct Step {
    uint32_t clock;
    int x;
    int animating;
  };
  // Point 0 waits for point 1's time, point 2 (no time) goes with them.
  const Step steps[] = {{55, 100, 1}, {99, 100, 1}, {100, 211, 1}, {150, 211, 1}, {200, 1211, 1}, {255, 1211, 0}};
  for (const Step& step : steps) {
    owner.movieClock = step.clock;
    sprite.AdvanceFrame();  // the playback step of a movie sprite
    EXPECT_EQ(sprite.m_nX, step.x) << "at " << step.clock;
    EXPECT_EQ(sprite.m_bAnimating, step.animating) << "at " << step.clock;
  }
  EXPECT_EQ(sprite.m_bShowMirrorImage, 0);
  EXPECT_EQ(sprite.m_fSizeFactor, 2.0f);

  // A late frame: the points due by then are applied now, those that fell
  // due meanwhile at the next step, whatever the clock says.
  sprite.StartMovieSpriteAnimation(0);
  owner.movieClock = 1000;
  sprite.Animate();
  EXPECT_EQ(sprite.m_nX, 211);
  sprite.Animate();
  EXPECT_EQ(sprite.m_nX, 1211);
  EXPECT_EQ(sprite.m_bAnimating, 1);
  sprite.Animate();
  EXPECT_EQ(sprite.m_bAnimating, 0);

  // A path whose points all take no time after the first is applied
  // whole at the first step.
  CMovieSprite quick;
  GivePath(quick, owner, {30, 0, 0, 0}, {1, 2, 3, 4});
  quick.StartMovieSpriteAnimation(0);
  owner.movieClock = 30;
  quick.Animate();
  EXPECT_EQ(quick.m_nX, 110);
}

TEST(MoviePath, WaitingSpritesAdvanceTheirFramesOnlyWhenAsked) {
  makertest::MovieOwner owner;
  for (const int advance : {0, 1}) {
    CMovieSprite sprite;
    GivePath(sprite, owner, {0, 500}, {1, 1});
    sprite.m_nAdvFrame = advance;
    sprite.m_nLastFrame = 3;
    sprite.StartMovieSpriteAnimation(0);
    owner.movieClock = 100;
    sprite.Animate();
    EXPECT_EQ(sprite.m_nCurrentFrame, advance) << advance;
  }
}

TEST(MoviePath, AStillSpriteAndTheWayBackToTheStart) {
  makertest::MovieOwner owner;
  // Without a path it stands still, shown as its act says.
  CMovieSprite still;
  Place(still, owner, 300, 100);
  still.m_ActInfo.m_bVisible = 0;
  still.m_bVisible = 1;
  still.StartMovieSpriteAnimation(0);
  EXPECT_EQ(still.m_bAnimating, 0);
  EXPECT_EQ(still.m_bVisible, 0);

  // Back to the start: place, size and the facing of its first point.
  CMovieSprite sprite;
  GivePath(sprite, owner, {0, 10}, {20, 20});
  sprite.m_PtArrayPath[0].bMirror = 0;
  sprite.m_PtArrayPath[0].sizeFactor = 1.5f;
  sprite.m_nScaledHeightOrig = 77;
  sprite.m_fSizeFactorOrig = 1.2f;
  sprite.m_nX = 400;
  sprite.m_nCurrentFrame = 2;
  sprite.m_ActInfo.m_bVisible = 0;
  sprite.Reset2StartPoint();
  EXPECT_EQ(sprite.m_nX, 100);
  EXPECT_EQ(sprite.m_nY, 200);
  EXPECT_EQ(sprite.m_nScaledHeight, 77);
  EXPECT_EQ(sprite.m_fSizeFactor, 1.5f);
  EXPECT_EQ(sprite.m_bShowMirrorImage, 0);
  EXPECT_EQ(sprite.m_nCurrentFrame, 0);
  EXPECT_EQ(sprite.m_bVisible, 0);
  // While its path is being recorded it shows anyway.
  sprite.m_nPathState = CMovieSprite::kPathRecording;
  sprite.Reset2StartPoint();
  EXPECT_EQ(sprite.m_bVisible, 1);
}

TEST(MoviePath, DamagedIndicesNeverLeaveTheArray) {
  makertest::MovieOwner owner;
  // An end index past the points it holds plays the points there are.
  CMovieSprite sprite;
  GivePath(sprite, owner, {0, 10, 10}, {1, 1, 1});
  sprite.m_ActInfo.m_nEndIndex = 1000000;
  sprite.StartMovieSpriteAnimation(0);
  owner.movieClock = 100000;
  for (int i = 0; i < 5; ++i) sprite.Animate();
  EXPECT_EQ(sprite.m_nX, 103);
  EXPECT_EQ(sprite.m_bAnimating, 0);
  // Resuming after it appends to the array's end, not past it.
  sprite.ResumeAdd2DataPathFile(0, 103, 200);
  EXPECT_EQ(sprite.m_nPtArrayPathIndex, 3);
  sprite.m_ActInfo.m_nEndIndex = -7;
  sprite.ResumeAdd2DataPathFile(0, 103, 200);
  EXPECT_EQ(sprite.m_nPtArrayPathIndex, 0);
}

}  // namespace
