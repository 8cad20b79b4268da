// The computer player: its choice of a tile on small boards, the line scan,
// the difficulty levels of diff.dat and the level movement after a game.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "players/record/activity_sections.h"
#include "tests/fourrow/fourrow_fixture.h"

namespace fourrowtest {
namespace {

// Counts the computer's messages instead of showing them.
class Messages {
 public:
  Messages() {
    sCount = 0;
    sLast.clear();
    saved_ = CFourRowBoard::sShowMessage;
    CFourRowBoard::sShowMessage = [](const char* text, int, int) {
      ++sCount;
      sLast = text;
      return 1;
    };
  }
  ~Messages() { CFourRowBoard::sShowMessage = saved_; }
  static inline int sCount = 0;
  static inline std::string sLast;

 private:
  CFourRowBoard::MessageFunction saved_;
};

FourRowLevelFlags Flags(int win, int block, int longest, int randomPercent) {
  FourRowLevelFlags flags;
  flags.winIfCanWin = win;
  flags.blockOpponent = block;
  flags.pickLongest = longest;
  flags.randomPercent = randomPercent;
  return flags;
}

Cell ComputerMove(Board& b, const FourRowLevelFlags& flags) {
  Difficulty d(DiffText({flags}));
  return CellOf(b.board.FindComputerMove(&b.computer, &b.child, kCardWord, d.difficulty).tile);
}

TEST(FourRowComputer, ChoosesByTheFlagsInTheirOrder) {
  // The computer can win at (0, 3); the child threatens (2, 3).
  const std::vector<std::string> winOrBlock = {
      "ccc.,,",
      ",,,,,,",
      "kkk.,,",
      ",,,,,,",
  };
  // The child needs one of two tiles; the computer cannot win.
  const std::vector<std::string> twoThreats = {
      ".kkk.,",
      ",,,,,,",
      ",,,,,,",
      ",,,,,,",
  };
  // No window of four fits: every tile needs 4 and has no line of the
  // child's, so the longest-line step ties everywhere.
  const std::vector<std::string> tooSmall = {
      "...",
      ".,.",
      "...",
  };
  // The longest-line step: the computer's smallest need first, then the
  // child's longest line through the tile, then the most windows.
  const std::vector<std::string> smallerNeed = {
      ".,,,.cc",
      "k,,,,,,",
      "k,,,,,,",
      ",,,,,,,",
  };
  const std::vector<std::string> longerLine = {
      ".,,,,,.",
      "k,,,,,,",
      "k,,,,,,",
      ",,,,,,,",
  };
  const std::vector<std::string> moreWindows = {
      "..,,",
      ",,,,",
      ",,,,",
      ",,,,",
  };
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    FourRowLevelFlags flags;
    Cell expected;
  };
  const Case cases[] = {
      {"a win beats blocking the child's threat", winOrBlock, Flags(1, 1, 1, 0), {0, 3}},
      {"a block alone takes the child's tile", winOrBlock, Flags(0, 1, 0, 0), {2, 3}},
      {"the last blocking candidate in board order", twoThreats, Flags(0, 1, 0, 0), {0, 4}},
      {"random 100 gives way to a win", winOrBlock, Flags(1, 0, 0, 100), {0, 3}},
      {"random 100 gives way to a block", twoThreats, Flags(0, 1, 0, 100), {0, 4}},
      {"windows cut by the edge: a full tie goes to the last tile", tooSmall, Flags(0, 0, 1, 0), {2, 2}},
      {"the longest line: a smaller need beats the child's line", smallerNeed, Flags(0, 0, 1, 0), {0, 4}},
      {"the longest line: on equal needs the child's longer line", longerLine, Flags(0, 0, 1, 0), {0, 0}},
      {"the longest line: then more windows", moreWindows, Flags(0, 0, 1, 0), {0, 0}},
      {"the longest line: a win is kept through it", winOrBlock, Flags(1, 0, 1, 0), {0, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::srand(3);
    Board b(c.rows);
    EXPECT_EQ(ComputerMove(b, c.flags), c.expected);
  }
}

TEST(FourRowComputer, ARandomMoveTakesOnlyCandidates) {
  const std::vector<std::string> rows = {
      ".,.,.,",
      ",k,c,.",
      ".,.,.,",
      ",.,.,.",
  };
  std::set<std::pair<int, int>> seen;
  for (unsigned seed = 1; seed <= 40; ++seed) {
    std::srand(seed);
    Board b(rows);
    const Cell cell = ComputerMove(b, Flags(0, 0, 0, 100));
    ASSERT_NE(cell, Cell{});
    const CFourRowTile* tile = b.board.Tile(cell.row, cell.column);
    EXPECT_TRUE(tile->IsFree());
    EXPECT_TRUE(tile->AcceptsCard(kCardWord));
    seen.insert({cell.row, cell.column});
  }
  // The choice is spread over the candidates, not stuck on one.
  EXPECT_GE(seen.size(), 4u);
}

TEST(FourRowComputer, WithNoStepChoosingTheFirstFittingTileStandsIn) {
  Messages messages;
  Board b({
      ",,,,",
      ",k.,",
      "..,,",
      ",,,,",
  });
  const CFourRowBoard::MessageFunction none = CFourRowBoard::sShowMessage;
  ASSERT_NE(none, nullptr);
  Difficulty d(DiffText({Flags(0, 0, 0, 0)}));
  const FourRowMove move = b.board.FindComputerMove(&b.computer, &b.child, kCardWord, d.difficulty);
  EXPECT_FALSE(move.chosen);
  EXPECT_EQ(CellOf(move.tile), (Cell{1, 2}));
  EXPECT_EQ(Messages::sCount, 1);
  EXPECT_EQ(Messages::sLast, "Can't find best board tile position");
}

TEST(FourRowComputer, TheScanCountsOpenWindowsOnly) {
  // One row of five: the child's two candies at the left.
  Board b({"kk..."});
  b.board.ForEachTile([](CFourRowTile& t) {
    t.m_nWindowCount = 0;
    t.m_nOwnNeed = kFourRowUnscanned;
  });
  b.board.ForEachTile([&](CFourRowTile& t) { t.ScoreLines(&b.child); });
  const int needs[] = {2, 2, 2, 2, 3};
  const int windows[] = {1, 2, 2, 2, 1};
  for (int c = 0; c < 5; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(b.board.Tile(0, c)->m_nOwnNeed, needs[c]);
    EXPECT_EQ(b.board.Tile(0, c)->m_nWindowCount, windows[c]);
  }

  // The other side's candy closes the only window of four.
  Board closed({"kk.c"});
  closed.board.ForEachTile([](CFourRowTile& t) {
    t.m_nWindowCount = 0;
    t.m_nOwnNeed = kFourRowUnscanned;
  });
  closed.board.ForEachTile([&](CFourRowTile& t) { t.ScoreLines(&closed.child); });
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(closed.board.Tile(0, c)->m_nOwnNeed, 4) << c;
    EXPECT_EQ(closed.board.Tile(0, c)->m_nWindowCount, 0) << c;
  }
}

TEST(FourRowDifficulty, ReadsItsLevelsAndClampsWithoutReading) {
  FourRowLevelFlags first = Flags(1, 0, 0, 30);
  first.completelyRandom = 1;
  Difficulty d(DiffText({first, Flags(1, 1, 1, 0)}, 3, 2));
  CFourRowDifficulty& difficulty = d.difficulty;
  EXPECT_EQ(difficulty.GetLevelCount(), 2);
  EXPECT_EQ(difficulty.GetUpCount(), 3);
  EXPECT_EQ(difficulty.GetDownCount(), 2);
  EXPECT_EQ(difficulty.GetLevel(), 1);
  EXPECT_EQ(difficulty.CompletelyRandom(), 1);
  EXPECT_EQ(difficulty.RandomPercent(), 30);
  EXPECT_STREQ(difficulty.GetLevelName(), "SILLY");

  // The file changes under it: a clamped request does not read it.
  std::ofstream(d.Path()) << DiffText({Flags(0, 0, 0, 77), Flags(0, 0, 0, 88)});
  EXPECT_EQ(difficulty.SetLevel(5), 0);
  EXPECT_EQ(difficulty.GetLevel(), 2);
  EXPECT_EQ(difficulty.RandomPercent(), 30);
  EXPECT_EQ(difficulty.SetLevel(0), 0);
  EXPECT_EQ(difficulty.GetLevel(), 1);
  EXPECT_EQ(difficulty.RandomPercent(), 30);
  // A level within the count is read.
  EXPECT_EQ(difficulty.LevelUp(), 1);
  EXPECT_EQ(difficulty.RandomPercent(), 88);

  // Without the file every request is clamped and the flags stay 0.
  std::filesystem::remove(d.Path());
  CFourRowDifficulty none(d.Path().string());
  EXPECT_EQ(none.GetLevelCount(), 0);
  EXPECT_EQ(none.SetLevel(1), 0);
  EXPECT_EQ(none.WinIfCanWin() + none.BlockOpponent() + none.PickLongest() + none.RandomPercent(), 0);
}

TEST(FourRowDifficulty, ALevelReadsOnlyItsOwnKeys) {
  // Level 1 lacks the random percent: it is not taken from level 2.
  Difficulty d(
      "#NUMDIFFICULTIES 2\n#DIFF1 #IF_CAN_WIN_THEN_WIN 1\n#DIFF2 #RANDOM_PERCENT_CHANCE 90 #IF_CAN_WIN_THEN_WIN 0\n");
  EXPECT_EQ(d.difficulty.WinIfCanWin(), 1);
  EXPECT_EQ(d.difficulty.RandomPercent(), 0);
  d.difficulty.SetLevel(2);
  EXPECT_EQ(d.difficulty.WinIfCanWin(), 0);
  EXPECT_EQ(d.difficulty.RandomPercent(), 90);
}

TEST(FourRowDifficulty, TheLevelMovesAfterWonGames) {
  struct Case {
    const char* what;
    int mode;
    FourRowWinner winner;
    int wins, losses, level;                   // before
    int winsAfter, lossesAfter, levelAfter;   // after
  };
  const Case cases[] = {
      {"a child's win counts", 1, FourRowWinner::kFirstChild, 0, 1, 2, 1, 0, 2},
      {"the second win in a row moves up", 1, FourRowWinner::kFirstChild, 1, 0, 2, 0, 0, 3},
      {"the top level stays", 1, FourRowWinner::kFirstChild, 1, 0, 4, 0, 0, 4},
      {"a computer's win counts a loss", 1, FourRowWinner::kComputer, 1, 0, 2, 0, 1, 2},
      {"the second loss in a row moves down", 1, FourRowWinner::kComputer, 0, 1, 2, 0, 0, 1},
      {"two children's wins count nothing", 2, FourRowWinner::kSecondChild, 1, 1, 3, 1, 1, 3},
      {"the first child's win in mode 2 neither", 2, FourRowWinner::kFirstChild, 1, 0, 3, 1, 0, 3},
      {"a draw changes nothing", 1, FourRowWinner::kNobody, 1, 1, 3, 1, 1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Difficulty d(DiffText({Flags(0, 0, 0, 100), Flags(1, 0, 0, 50), Flags(1, 1, 0, 20), Flags(1, 1, 1, 0)}));
    d.difficulty.SetLevel(c.level);
    FourRowGameSection record;
    record.numConsecutiveWins = c.wins;
    record.numConsecutiveLoss = c.losses;
    record.lastDifficulty = c.level;
    MoveFourRowLevel(record, d.difficulty, c.mode, c.winner);
    EXPECT_EQ(record.numConsecutiveWins, c.winsAfter);
    EXPECT_EQ(record.numConsecutiveLoss, c.lossesAfter);
    EXPECT_EQ(record.lastDifficulty, c.levelAfter);
    EXPECT_EQ(d.difficulty.GetLevel(), c.levelAfter);
  }
}

}  // namespace
}  // namespace fourrowtest
