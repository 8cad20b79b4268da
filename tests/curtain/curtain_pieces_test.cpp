// The Rored Azurado's pieces: the word frame's masks and tallies, the
// flying letter's straight paths on the game clock, and the picture card's
// looks and its level-3 hint.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "tests/objects/clock_owner.h"
#include "words/curtain/curtain_tables.h"
#include "words/curtain/letter_fly.h"
#include "words/curtain/pict_letter.h"
#include "words/curtain/word_frame.h"

namespace {

using namespace curtain;

// Reveals a cell as a landing letter does: at the cell's screen point.
int Reveal(CWordFrame& frame, Cell cell) {
  const platform::Point p = CellScreenPoint(cell);
  return frame.HideUnderlineMask(p.x, p.y);
}

TEST(WordFrame, RowTwoCompletesOnlyWithItsNinthLetter) {
  CWordFrame frame;
  frame.Reset();
  // quail mail: columns 0-4 and 6-9; column 5 is the space.
  const int columns[] = {0, 1, 2, 3, 4, 6, 7, 8};
  for (const int c : columns) EXPECT_EQ(Reveal(frame, {c, 2}), -1) << c;
  EXPECT_EQ(frame.GetTally(2), 8);
  // The space holds no letter: pointing at it changes nothing.
  EXPECT_EQ(Reveal(frame, {5, 2}), -1);
  EXPECT_EQ(frame.GetTally(2), 8);
  // A letter revealed again is not counted again.
  EXPECT_EQ(Reveal(frame, {8, 2}), -1);
  EXPECT_EQ(frame.GetTally(2), 8);
  EXPECT_EQ(Reveal(frame, {9, 2}), 2);
  EXPECT_EQ(frame.GetTally(2), 9);
  // Other rows are untouched; a point off the grid does nothing.
  EXPECT_EQ(frame.GetTally(1), 0);
  EXPECT_EQ(frame.HideUnderlineMask(5, 5), -1);
  EXPECT_EQ(frame.HideUnderlineMask(kGridLeft + kCellWidth * 9, kGridTop + kCellHeight * 0), -1);
  EXPECT_EQ(frame.HideUnderlineMask(kGridLeft, kGridTop + kCellHeight * 8), -1);
}

TEST(WordFrame, CoveringAgainLowersTalliesOnlyForRevealedCellsAndNeverBelowZero) {
  CWordFrame frame;
  frame.Reset();
  EXPECT_EQ(Reveal(frame, {0, 0}), -1);
  EXPECT_EQ(Reveal(frame, {1, 0}), -1);
  // A covered cell, the space, an entry past a short list and a cell off
  // the grid change nothing.
  const std::vector<Cell> cells = {{0, 0}, {2, 0}, {3, 0}, kNoCell, {12, 3}, {0, 9}};
  frame.ShowUnderlineMask(cells);
  EXPECT_EQ(frame.GetTally(0), 1);
  EXPECT_TRUE(frame.IsCovered({0, 0}));
  EXPECT_FALSE(frame.IsCovered({1, 0}));
  frame.ShowUnderlineMask(cells);
  EXPECT_EQ(frame.GetTally(0), 1);
  const std::vector<Cell> second = {{1, 0}, {1, 0}};
  frame.ShowUnderlineMask(second);
  EXPECT_EQ(frame.GetTally(0), 0);
  frame.ShowUnderlineMask(second);
  EXPECT_EQ(frame.GetTally(0), 0);
  // Every session's cells revealed and covered again leave a covered frame.
  for (const Session& session : kSessionTable) {
    for (int i = 0; i < session.count; ++i) Reveal(frame, session.cells[static_cast<size_t>(i)]);
  }
  for (int r = 0; r < kPairs; ++r) EXPECT_EQ(frame.GetTally(r), kRowLetters[static_cast<size_t>(r)]);
  for (const Session& session : kSessionTable) {
    frame.ShowUnderlineMask(std::span<const Cell>(session.cells).first(static_cast<size_t>(session.count)));
  }
  for (int r = 0; r < kPairs; ++r) {
    EXPECT_EQ(frame.GetTally(r), 0);
    for (int c = 0; c < kRowLength[static_cast<size_t>(r)]; ++c) {
      EXPECT_EQ(frame.IsCovered({c, r}), c == SpaceColumn(r) ? 0 : 1) << c << "," << r;
    }
  }
  frame.ClearAllUnderlineMasks();
  EXPECT_EQ(frame.GetTally(2), 9);
  EXPECT_FALSE(frame.IsCovered({9, 2}));
}

TEST(WordFrame, UnderlinesByWordAndLength) {
  CWordFrame frame;
  frame.Reset();
  frame.ShowWordUnderlined(2, 1, 5);
  EXPECT_EQ(frame.GetUnderlineShown(), 5);
  EXPECT_EQ(frame.GetUnderlinePosition().x, kGridLeft);
  frame.ShowWordUnderlined(2, 2, 4);
  EXPECT_EQ(frame.GetUnderlineShown(), 4);
  EXPECT_EQ(frame.GetUnderlinePosition().x, 78);
  frame.ShowWordUnderlined(5, 3, 3);
  EXPECT_EQ(frame.GetUnderlinePosition().x, 56);
  // No underline of 6 letters: none shows.
  frame.ShowWordUnderlined(0, 1, 6);
  EXPECT_EQ(frame.GetUnderlineShown(), 0);
  frame.ShowWordUnderlined(0, 1, 3);
  frame.HideWordUnderlined();
  EXPECT_EQ(frame.GetUnderlineShown(), 0);
}

class LetterFlight : public testing::Test {
 protected:
  void SetUp() override { fly_.Initialize(&owner_, -1); }
  // Flies from (x, y) to the slot point (tx, ty); the positions after each
  // 10 ms step, until it arrives (at most `steps`).
  std::vector<platform::Point> Fly(int x, int y, int tx, int ty, int steps = 200) {
    fly_.Setup(x, y, &letter_);
    fly_.StartFlying(tx, ty);
    std::vector<platform::Point> path;
    for (int i = 0; i < steps && fly_.IsFlying(); ++i) {
      owner_.clock += 10;
      fly_.Step();
      path.push_back({letter_.m_nX, letter_.m_nY});
    }
    return path;
  }

  objecttest::ClockOwner owner_;
  CMySpriteMT letter_;
  CLetterFly fly_;
};

TEST_F(LetterFlight, AMostlyHorizontalFlightMovesLeftAtItsPaceAndLandsOnTheCell) {
  // From (300, 200) to the cell at (112, 148): 188 left, 52 down.
  const std::vector<platform::Point> path = Fly(300, 200, 109, 115);
  EXPECT_TRUE(fly_.UsesMotionDX());
  ASSERT_GE(path.size(), 2u);
  // 9 pixels every 10 ms, y following the slope.
  EXPECT_EQ(path[0].x, 291);
  EXPECT_EQ(path[0].y, 200 - 2);
  EXPECT_EQ(path[1].x, 282);
  for (size_t i = 1; i < path.size(); ++i) EXPECT_LT(path[i].x, path[i - 1].x);
  EXPECT_TRUE(fly_.HasArrived());
  EXPECT_EQ(path.back().x, 112);
  EXPECT_EQ(path.back().y, 148);
  EXPECT_FALSE(letter_.m_bVisible);
  // It arrives within 5 pixels of the target: 20 steps leave it 8 away, 21 land it.
  EXPECT_EQ(path.size(), 21u);
}

TEST_F(LetterFlight, AVerticalFlightKeepsItsXAndAStartOnTheTargetArrivesAtOnce) {
  // Straight down: 100 pixels, x stays.
  std::vector<platform::Point> path = Fly(200, 50, 197, 117);
  EXPECT_FALSE(fly_.UsesMotionDX());
  ASSERT_FALSE(path.empty());
  for (const platform::Point& p : path) EXPECT_EQ(p.x, 200);
  EXPECT_EQ(path[0].y, 59);
  EXPECT_TRUE(fly_.HasArrived());
  EXPECT_EQ(path.back().y, 150);
  // Straight up.
  path = Fly(200, 150, 197, 17);
  for (const platform::Point& p : path) EXPECT_EQ(p.x, 200);
  EXPECT_EQ(path[0].y, 141);
  EXPECT_EQ(path.back().y, 50);
  // Already there: the first step lands it, with no slope to divide by.
  path = Fly(112, 148, 109, 115);
  EXPECT_EQ(path.size(), 1u);
  EXPECT_TRUE(fly_.HasArrived());
  EXPECT_EQ(path[0].x, 112);
  EXPECT_EQ(path[0].y, 148);
  // A target to the right (no card lies there) lands at once too.
  path = Fly(100, 148, 197, 115);
  EXPECT_EQ(path.size(), 1u);
  EXPECT_EQ(path[0].x, 200);
}

TEST(PictureCard, LooksByLevelAndTheLevel3HintAlternatesEveryThreeDraws) {
  std::array<CMySpriteMT, CPictLetter::kFrames> frames;
  CPictLetter card;
  card.Initialize(frames, nullptr);
  for (int level = 0; level < 3; ++level) {
    card.Setup(level, 100, 50);
    EXPECT_EQ(card.m_nCurrentFrame, 2 * level) << level;
    EXPECT_TRUE(card.m_bVisible);
    card.ShowMatch(level, 1);
    EXPECT_EQ(card.m_nCurrentFrame, level == 0 ? 1 : 3) << level;
    EXPECT_TRUE(card.IsWordShown());
    card.ShowUnderline();
    card.Reset(level);
    EXPECT_EQ(card.m_nCurrentFrame, 2 * level);
    EXPECT_FALSE(card.IsWordShown());
    EXPECT_FALSE(card.IsUnderlineShown());
  }
  // The hint: the level-1 look and the level-2 look, three draws each.
  card.Setup(2, 100, 50);
  card.StartBlinking();
  std::vector<int> looks;
  for (int i = 0; i < 12; ++i) {
    card.DrawHintLevel3();
    looks.push_back(card.GetHintFrame());
  }
  EXPECT_EQ(looks, (std::vector<int>{4, 4, 2, 2, 2, 4, 4, 4, 2, 2, 2, 4}));
  EXPECT_EQ(card.GetHintBlinkCount(), 2);
  // Not blinking: the hint draws nothing and counts nothing.
  card.Reset(2);
  card.DrawHintLevel3();
  EXPECT_EQ(card.GetHintBlinkCount(), 2);
}

}  // namespace
