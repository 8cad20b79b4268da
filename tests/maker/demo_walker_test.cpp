// The demonstration's walkers: the demo file's two records, what makes it
// unreadable, and a walker's steps along its points: its facing, its stop
// at either end.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "movie/maker/demo_file.h"
#include "movie/maker/demo_walker.h"
#include "movie/maker/select_outline.h"
#include "tests/objects/object_fixture.h"

namespace {

std::string ReadText(const std::string& text, DemoWalkerPaths* paths) {
  std::string copy = text;
  FILE* file = copy.empty() ? std::tmpfile() : fmemopen(copy.data(), copy.size(), "r");
  if (file == nullptr) return "no stream";
  const std::string error = ReadDemoWalkerPaths(file, paths);
  std::fclose(file);
  return error;
}

std::string Points(int count, int x0) {
  std::string text;
  for (int i = 0; i < count; ++i) text += " " + std::to_string(x0 + i) + " " + std::to_string(200 - i);
  return text;
}

TEST(DemoFile, ReadsTwoWalkers) {
  DemoWalkerPaths paths;
  ASSERT_EQ(ReadText("frog 0 3\n10 20\n15 20 +18 -3\nbutterfly_with_a_long_name\t1 1 400 300\n", &paths), "");
  EXPECT_EQ(paths[0].orientation, 0);
  EXPECT_EQ(paths[0].count, 3);
  EXPECT_EQ(paths[0].x[2], 18);
  EXPECT_EQ(paths[0].y[2], -3);
  EXPECT_EQ(paths[1].orientation, 1);
  EXPECT_EQ(paths[1].count, 1);
  EXPECT_EQ(paths[1].x[0], 400);

  // As many points as a walker holds; none at all; a number followed by
  // letters ends where the digits end.
  ASSERT_EQ(ReadText("a 0 150" + Points(150, 0) + " b -2 0", &paths), "");
  EXPECT_EQ(paths[0].count, 150);
  EXPECT_EQ(paths[0].x[149], 149);
  EXPECT_EQ(paths[1].count, 0);
  EXPECT_EQ(paths[1].orientation, -2);
  ASSERT_EQ(ReadText("a 0 1 5 6 b 0 1 7 8end", &paths), "");
  EXPECT_EQ(paths[1].y[0], 8);
}

TEST(DemoFile, WhatMakesItUnreadable) {
  struct Case {
    const char* what;
    std::string text;
  };
  const Case cases[] = {
      {"empty", ""},
      {"no second record", "frog 0 2 1 1 2 2\n"},
      {"a second record cut short", "frog 0 1 1 1 fly 1 2 3 3 4\n"},
      {"a missing number", "frog 0 2 1 1 2 x fly 0 0"},
      {"a missing count", "frog 0 fly"},
      {"a sign without digits", "frog - 1 1 1 fly 0 0"},
      {"151 points", "frog 0 151" + Points(151, 0) + " fly 0 0"},
      {"a negative count", "frog 0 -1 fly 0 0"},
      {"a number no int holds", "frog 0 1 99999999999 1 fly 0 0"},
      {"a point off the page", "frog 0 1 32768 1 fly 0 0"},
  };
  for (const Case& c : cases) {
    DemoWalkerPaths paths;
    paths[0].count = 77;
    EXPECT_NE(ReadText(c.text, &paths), "") << c.what;
    EXPECT_EQ(paths[0].count, 77) << c.what;  // left as it was
  }
}

TEST(DemoWalker, StepsAlongItsPointsFacingTheWayItGoes) {
  DemoWalkerPath path;
  path.orientation = 0;  // faces right at its start
  path.count = 5;
  // Right, right, straight down, left, left.
  const int xs[] = {110, 130, 130, 120, 60};
  for (int i = 0; i < 5; ++i) {
    path.x[static_cast<size_t>(i)] = xs[i];
    path.y[static_cast<size_t>(i)] = 50 + i;
  }
  CChildObjSTM walker;
  EXPECT_EQ(walker.m_bFacing, CChildObjSTM::kFacingLeft);
  walker.SetPath(path);
  EXPECT_EQ(walker.m_bInitialFacing, CChildObjSTM::kFacingRight);
  walker.SetXY(100, 50);
  walker.StartMoveForward();
  const int facings[] = {0, 0, 0, 1, 1};
  for (int i = 0; i < 5; ++i) {
    walker.MoveNoFlip();
    EXPECT_EQ(walker.m_nX, xs[i]) << i;
    EXPECT_EQ(walker.m_nY, 50 + i) << i;
    EXPECT_EQ(walker.m_bFacing, facings[i]) << i;
  }
  // Past the last point it stands there.
  walker.MoveNoFlip();
  EXPECT_EQ(walker.m_nDirection, CChildObjSTM::kStanding);
  EXPECT_EQ(walker.m_nX, 60);
  walker.MoveNoFlip();
  EXPECT_EQ(walker.m_nX, 60);

  // Backwards past the first point it turns to its initial facing.
  walker.m_nCurrentIndex = 2;
  walker.m_nLastX = 130;
  walker.m_nDirection = CChildObjSTM::kBackward;
  walker.MoveNoFlip();  // to point 1: x 130, straight
  EXPECT_EQ(walker.m_bFacing, CChildObjSTM::kFacingLeft);
  walker.MoveNoFlip();  // to point 0, to the left
  EXPECT_EQ(walker.m_bFacing, CChildObjSTM::kFacingLeft);
  walker.MoveNoFlip();  // past it
  EXPECT_EQ(walker.m_nDirection, CChildObjSTM::kStanding);
  EXPECT_EQ(walker.m_bFacing, CChildObjSTM::kFacingRight);
  EXPECT_EQ(walker.m_nX, 110);

  // Without points the first step stops it where it stands.
  CChildObjSTM still;
  still.SetXY(5, 6);
  still.StartMoveForward();
  still.MoveNoFlip();
  EXPECT_EQ(still.m_nDirection, CChildObjSTM::kStanding);
  EXPECT_EQ(still.m_nX, 5);

  walker.m_bSelected = 1;
  walker.m_nDirection = CChildObjSTM::kForward;
  walker.Reset();
  EXPECT_EQ(walker.m_bSelected, 0);
  EXPECT_EQ(walker.m_nDirection, CChildObjSTM::kStanding);
}

// A 20 x 10 frame, red on its left half, blue on its right, drawn full
// size: as it is while the walker faces left, mirrored while it faces
// right, blinking as the animated objects blink, outlined when selected.
class DemoWalkerDrawTest : public objecttest::ObjectTest {};

TEST_F(DemoWalkerDrawTest, DrawsFullSizeFacingItsWayAndOutlinedWhenSelected) {
  using objecttest::Pack;
  std::array<CMySpriteMT, 1> frames;
  objecttest::MakeSprite(frames[0].m_Sprite, 20, 10,
                         [](int x, int) { return x < 10 ? Pack(220, 0, 0) : Pack(0, 0, 220); });
  CChildObjSTM walker;
  walker.Set(50, 60, 0, 0, 0, 0, frames, nullptr, 640, 480);
  walker.m_bVisible = 1;
  walker.DrawWalker();
  EXPECT_GT(objecttest::Red(At(52, 65)), 150);
  EXPECT_GT(objecttest::Blue(At(67, 65)), 150);
  Clear();
  walker.m_bFacing = CChildObjSTM::kFacingRight;
  walker.DrawWalker();
  EXPECT_GT(objecttest::Blue(At(52, 65)), 150);
  EXPECT_GT(objecttest::Red(At(67, 65)), 150);

  // Blinking: drawn on the draws 3 to 5 of each six.
  walker.StartBlinking();
  std::vector<int> shown;
  for (int draw = 1; draw <= 6; ++draw) {
    Clear();
    walker.DrawWalker();
    shown.push_back(At(60, 65) != 0);
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 0, 1, 1, 1, 0}));
  EXPECT_EQ(walker.m_nBlinkCount, 1);
  walker.StopBlinking();

  // Selected: the dotted outline round the first frame, from (50, 60) to
  // (70, 70), over the active buffer.
  Clear();
  walker.m_bSelected = 1;
  walker.DrawWalker();
  const uint16_t outline = Pack(kMovieSelectRed, kMovieSelectGreen, kMovieSelectBlue);
  int onTop = 0, onLeft = 0;
  for (int x = 50; x < 70; ++x) onTop += At(x, 60) == outline;
  for (int y = 60; y < 70; ++y) onLeft += At(50, y) == outline;
  EXPECT_GT(onTop, 5);
  EXPECT_LT(onTop, 15);
  EXPECT_GT(onLeft, 2);
  EXPECT_EQ(At(60, 65) != 0, true);
  EXPECT_EQ(At(75, 65), 0);
}

}  // namespace
