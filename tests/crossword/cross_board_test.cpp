// The crossword board's rules on layouts alone: which runs are words, how
// the tiles of a word are linked, which words a move completes, and the
// deal of the tiles until none is left.
#include "words/crossword/cross_board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/crossword/cross_test_support.h"
#include "words/crossword/cross_player.h"

namespace {

using crosstest::Board;
using crosstest::Layout;
using crosstest::Uncover;

std::vector<std::string> Texts(const CCrossBoard& board) {
  std::vector<std::string> texts;
  for (const CCrossBoard::Word& word : board.GetWords()) texts.push_back(word.text + (word.across ? ">" : "v"));
  return texts;
}

TEST(CrossBoardWords, RunsOfTwoOrMoreLetterCellsAcrossThenDown) {
  struct Case {
    const char* name;
    CrossLayout layout;
    std::vector<std::string> words;  // ">" across, "v" down
  };
  const Case cases[] = {
      {"a crossing cell", Layout({"CAT", "O**", "W**"}), {"CAT>", "COWv"}},
      {"one-letter runs are no words", Layout({"FAN*", "I**F", "G**O", "***X"}), {"FAN>", "FIGv", "FOXv"}},
      {"a letter between black cells", Layout({"*A*", "BUS", "*E*"}), {"BUS>", "AUEv"}},
      {"two words in a row", Layout({"AT*GO"}), {"AT>", "GO>"}},
      {"runs to the edge", Layout({"OX", "XO"}), {"OX>", "XO>", "OXv", "XOv"}},
      {"a single cell", Layout({"A"}), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CCrossBoard board;
    board.SetTileSize(36, 36);
    board.SetLayoutCells(c.layout);
    EXPECT_EQ(Texts(board), c.words);
  }
}

TEST(CrossBoardWords, TilesAreLinkedAlongTheirWordsAndCountTheirWords) {
  const auto board = Board({"CAT", "O**", "W**"});
  const CCrossTile& c = board->Cell(0, 0);
  EXPECT_EQ(c.m_nWordCount, 2);
  EXPECT_EQ(c.m_pRight, &board->Cell(0, 1));
  EXPECT_EQ(c.m_pDown, &board->Cell(1, 0));
  EXPECT_EQ(board->Cell(0, 2).m_pRight, nullptr);
  EXPECT_EQ(board->Cell(0, 1).m_nWordCount, 1);
  EXPECT_EQ(board->Cell(0, 1).DownLength(), 1);
  EXPECT_EQ(board->Cell(0, 1).AcrossLength(), 3);
  // Black cells count as uncovered and dealt; letter cells as neither.
  EXPECT_TRUE(board->IsUncovered(1, 1));
  EXPECT_TRUE(board->IsDealt(1, 1));
  EXPECT_FALSE(board->IsUncovered(0, 0));
  EXPECT_EQ(board->CellsLeft(), 5);
}

TEST(CrossBoardWords, TheStripHoldsEveryWordOnce) {
  const auto board = Board({"FAN*", "I**F", "G**O", "***X"});
  ASSERT_EQ(board->GetStripCount(), 3);
  std::vector<std::string> shown;
  for (int slot = 0; slot < board->GetStripCount(); ++slot) shown.push_back(board->Strip(slot).word);
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown, (std::vector<std::string>{"FAN", "FIG", "FOX"}));
}

TEST(CrossBoardCompleted, WordsAMoveCompletes) {
  struct Case {
    const char* name;
    CrossLayout layout;
    std::vector<std::pair<int, int>> uncovered;
    std::vector<std::string> completed;
  };
  const Case cases[] = {
      {"one word", Layout({"CAT", "O**", "W**"}), {{0, 0}, {0, 1}, {0, 2}}, {"CAT"}},
      {"two words through the crossing cell", Layout({"CAT", "O**", "W**"}),
       {{0, 1}, {0, 2}, {1, 0}, {2, 0}, {0, 0}}, {"CAT", "COW"}},
      {"a word still missing a letter", Layout({"CAT", "O**", "W**"}), {{0, 1}, {0, 2}, {1, 0}}, {}},
      // "AT" is a word of its own below; the open "AT" of a "CAT" whose C
      // is hidden is not that word.
      {"a run after a hidden letter", Layout({"CAT", "***", "AT*"}), {{0, 1}, {0, 2}}, {}},
      {"a run before a hidden letter", Layout({"CAT", "***", "CA*"}), {{0, 0}, {0, 1}}, {}},
      {"the shorter word itself", Layout({"CAT", "***", "AT*"}), {{0, 1}, {0, 2}, {2, 0}, {2, 1}}, {"AT"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CCrossBoard board;
    board.SetTileSize(36, 36);
    board.SetLayoutCells(c.layout);
    for (const auto& [row, column] : c.uncovered) board.Cell(row, column).m_bUncovered = true;
    ASSERT_EQ(board.FindCompletedWords(true), static_cast<int>(c.completed.size()));
    for (size_t i = 0; i < c.completed.size(); ++i) {
      EXPECT_EQ(board.GetCompletedWord(static_cast<int>(i)), c.completed[i]);
      // Its picture is the one the child may click, and its cells blink.
      const int slot = board.SlotOfCompletedWord(static_cast<int>(i));
      ASSERT_GE(slot, 0);
      EXPECT_EQ(board.WordOfPicture(slot), c.completed[i]);
    }
  }
}

TEST(CrossBoardCompleted, AWordIsCompletedOnceAndItsPictureLeavesTheStrip) {
  const auto board = Board({"CAT", "O**", "W**"});
  Uncover(*board, {{0, 0}, {0, 1}, {0, 2}});
  ASSERT_EQ(board->FindCompletedWords(true), 1);
  EXPECT_TRUE(board->Cell(0, 1).m_bBlinking);
  const int slot = board->SlotOfCompletedWord(0);
  // Only the completed word's picture counts as a click on it.
  const int other = slot == 0 ? 1 : 0;
  EXPECT_EQ(board->CompletedPictureAt({slot * CCrossBoard::kStripSlotWidth + 5, 20}), slot);
  EXPECT_EQ(board->CompletedPictureAt({other * CCrossBoard::kStripSlotWidth + 5, 20}), -1);
  EXPECT_EQ(board->PictureAt({other * CCrossBoard::kStripSlotWidth + 5, 20}), other);
  EXPECT_EQ(board->PictureAt({slot * CCrossBoard::kStripSlotWidth + 5, CCrossBoard::kStripBottom + 1}), -1);
  board->TakePicture(slot);
  EXPECT_TRUE(board->Strip(slot).won);
  EXPECT_FALSE(board->Cell(0, 1).m_bBlinking);
  EXPECT_EQ(board->PictureAt({slot * CCrossBoard::kStripSlotWidth + 5, 20}), -1);
  board->ClearCompletedWords();
  // The next move finds only what it completed itself.
  Uncover(*board, {{1, 0}});
  EXPECT_EQ(board->FindCompletedWords(true), 0);
  Uncover(*board, {{2, 0}});
  ASSERT_EQ(board->FindCompletedWords(true), 1);
  EXPECT_EQ(board->GetCompletedWord(0), "COW");
}

TEST(CrossBoardDeck, DealingRunsOutAndRacksKeepFewerTiles) {
  const auto board = Board({"CAT", "O**", "W**"});
  CCrossPlayer child, other;
  child.SetTileSize(36, 36);
  other.SetTileSize(36, 36);
  child.Place(128, 355, 23, 410);
  other.Place(420, 355, 570, 410);
  for (int i = 0; i < 3; ++i) child.Deal(*board);
  for (int i = 0; i < 3; ++i) other.Deal(*board);
  // Five cells: the second rack gets the two that are left.
  EXPECT_EQ(child.TileCount(), 3);
  EXPECT_EQ(other.TileCount(), 2);
  EXPECT_EQ(board->UndealtCount(), 0);
  EXPECT_EQ(board->DealTile(), nullptr);
  EXPECT_EQ(other.Deal(*board), nullptr);
  // Every letter cell was dealt exactly once.
  std::string letters;
  for (const CCrossPlayer* side : {&child, &other}) {
    for (int slot = 0; slot < 3; ++slot) {
      if (side->RackTile(slot) != nullptr) letters += side->RackTile(slot)->GetLetter();
    }
  }
  std::sort(letters.begin(), letters.end());
  EXPECT_EQ(letters, "ACOTW");
  // Sorted by letter, the empty slot last; a played tile empties its slot.
  other.SortRack(true);
  ASSERT_NE(other.RackTile(0), nullptr);
  ASSERT_NE(other.RackTile(1), nullptr);
  EXPECT_LT(other.RackTile(0)->GetLetter(), other.RackTile(1)->GetLetter());
  EXPECT_EQ(other.RackTile(2), nullptr);
  other.RemoveTile(other.RackTile(0));
  other.SortRack(true);
  EXPECT_EQ(other.TileCount(), 1);
  EXPECT_NE(other.RackTile(0), nullptr);
}

TEST(CrossBoardDeck, ATileMovesToItsTargetInTwentySteps) {
  CCrossTile tile;
  tile.Reset('A', 0, 0, 36, 36);
  tile.SetTilePosition(100, 400);
  tile.SetTileTarget(160, 100);
  int steps = 0;
  while (!tile.IsAtRest() && steps < 100) {
    tile.MoveOneStep();
    ++steps;
  }
  EXPECT_EQ(steps, CCrossTile::kMoveFrames);
  EXPECT_EQ(tile.m_nX, 160);
  EXPECT_EQ(tile.m_nY, 100);
}

}  // namespace
