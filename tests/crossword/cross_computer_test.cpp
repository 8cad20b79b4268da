// The bee's move search in one table: the difficulty's switches, the board
// (which cells are open), the two racks, and the cell and score it must
// choose.
#include "words/crossword/cross_computer.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "tests/crossword/cross_test_support.h"

namespace {

using crosstest::Layout;

// The switches by their letters: "AB" turns A and B on.
CrossSwitches Switches(const std::string& on) {
  CrossSwitches switches;
  // Each letter sets its own switch, so the order of the letters doesn't matter and an empty
  // string leaves them all as constructed.
  for (const char c : on) {
    switch (c) {
      case 'A': switches.lowerScoreForShorterWords = 1; break;
      case 'B': switches.alwaysCompleteOneMissing = 1; break;
      case 'C': switches.twoMissingAvoidOpponent = 1; break;
      case 'D': switches.threeMissingAvoidOpponent = 1; break;
      case 'E': switches.useLetterIfPlayerCanComplete = 1; break;
      default: break;
    }
  }
  return switches;
}

// A rack of tiles with the letters, '.' an empty slot.
struct Rack {
  // Slots past the end of the string are filled as if they were '.', so "AT" gives two tiles and
  // an empty third slot. Letters after the third are ignored.
  explicit Rack(const std::string& letters) {
    for (size_t i = 0; i < tiles.size(); ++i) {
      const char letter = i < letters.size() ? letters[i] : '.';
      tiles[i].Reset(letter == '.' ? CCrossTile::kBlank : letter, 0, 0, 36, 36);
      // An empty slot is a null pointer, while a filled one points into this object's own tiles. A
      // copied Rack would therefore still point at the tiles of the one it was copied from.
      rack[i] = letter == '.' ? nullptr : &tiles[i];
    }
  }
  std::array<CCrossTile, 3> tiles;
  CrossRack rack{};
};

// CAT runs across row 0 and COW runs down column 0. They share the C at (0, 0), the crossing cell
// that several cases turn on.
const CrossLayout kCatCow = Layout({"CAT", "O**", "W**"});

TEST(CrossBestMove, ChoosesByTheSwitchedOnTerms) {
  struct Case {
    const char* name;
    std::string switches;
    CrossLayout layout;
    std::vector<std::pair<int, int>> open;
    std::string mover, opponent;
    int row, column, score;  // row -1: no cell
  };
  // The lowest score wins and a tie goes to the later cell. With A on and "TO" in hand, T at (0,
  // 2) is the last hidden letter of CAT and scores 1, while O at (1, 0) would score 2 for O and W.
  // The B rows fit 10 off for the completed word and 10 off for each matching opponent tile: 1 -
  // 10 - 20 = -29 against "TT". In the C rows each opponent tile that could finish the word adds
  // 100, so "TT" gives 200.
  const Case cases[] = {
      {"all off: every usable cell scores 0, the last one wins", "", kCatCow, {}, "AT", "", 0, 2, 0},
      {"A: the hidden letters of the word", "A", kCatCow, {}, "AT", "", 0, 2, 3},
      {"A: a word lacking only this letter first", "A", kCatCow, {{0, 0}, {0, 1}}, "TO", "", 0, 2, 1},
      {"A: a crossing cell takes its across word's smaller count", "A", kCatCow, {{1, 0}, {2, 0}}, "C", "", 0, 0, 1},
      {"A: a crossing cell takes its down word's smaller count", "A", kCatCow, {{0, 1}, {0, 2}, {2, 0}}, "C", "", 0,
       0, 1},
      {"A: the down count of a cell in no across word", "A", kCatCow, {{0, 0}}, "OW", "", 2, 0, 2},
      {"A and B: completing a word", "AB", kCatCow, {{0, 0}, {0, 1}}, "TO", "", 0, 2, -9},
      {"B: the opponent's tiles of the letter count too", "AB", kCatCow, {{0, 0}, {0, 1}}, "TO", "TT", 0, 2, -29},
      {"B: completing two words at once", "B", kCatCow, {{0, 1}, {0, 2}, {1, 0}, {2, 0}}, "C", "C", 0, 0, -30},
      {"C: a word the opponent could then finish is avoided", "C", kCatCow, {{0, 0}}, "AO", "T", 1, 0, 0},
      {"C: the score of the avoided cell", "C", kCatCow, {{0, 0}}, "A", "TT", 0, 1, 200},
      {"D: two opponent tiles among the other two letters", "D", kCatCow, {}, "A", "CT", 0, 1, 100},
      {"D: the same letter twice counts twice", "D", kCatCow, {}, "A", "TT", 0, 1, 100},
      {"D: one tile is not enough", "D", kCatCow, {}, "A", "T", 0, 1, 0},
      {"E: the bee holds the other letter itself", "E", kCatCow, {{0, 0}}, "AT", "", 0, 2, -5},
      {"E: the last slot of a repeated letter stands", "E", kCatCow, {{0, 0}}, "TAT", "", 0, 1, -10},
      {"black and open cells are never used", "", Layout({"AB", "*C"}), {{0, 0}, {0, 1}}, "AB", "", -1, -1, 1111},
      {"an empty rack has no move", "AB", kCatCow, {}, "", "AT", -1, -1, 1111},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new board for each case keeps cells uncovered by one case from being open in the next.
    CCrossBoard board;
    board.SetTileSize(36, 36);
    board.SetLayoutCells(c.layout);
    for (const auto& [row, column] : c.open) board.Cell(row, column).m_bUncovered = true;
    Rack mover(c.mover), opponent(c.opponent);
    int score = 0;
    const CCrossTile* cell = CrossBestMove(board, mover.rack, opponent.rack, Switches(c.switches), &score);
    // The score is checked before the cell because a case without a move also expects one: 1111,
    // which the search must write over the 0 set above.
    EXPECT_EQ(score, c.score);
    if (c.row < 0) {
      EXPECT_EQ(cell, nullptr);
      continue;
    }
    // A null cell ends the whole test here, since the lines below read through the pointer.
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->m_nRow, c.row);
    EXPECT_EQ(cell->m_nColumn, c.column);
    // The debug display shows the chosen cell's score.
    EXPECT_EQ(cell->m_nScore, c.score);
  }
}

}  // namespace
