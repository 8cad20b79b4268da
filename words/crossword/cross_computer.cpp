/*
 * Chooses a move by trying each rack tile on each cell with the same letter and keeping the cell
 * with the lowest score. ScoreCell adds up the terms that are switched on, using the rack counts
 * from the two small helpers. The search itself works on plain racks; the overload for two players
 * builds these with RackOf and reports the result. Nothing is played here: the board changes only
 * in the scores written to its cells.
 */
#include "words/crossword/cross_computer.h"

#include "common/debug_log.h"
#include "common/message_box.h"
#include "words/crossword/cross_board.h"
#include "words/crossword/cross_player.h"

namespace {

// How many tiles of the rack have the letter, slot `skip` left out.
int CountLetter(const CrossRack& rack, char letter, int skip = -1) {
  int count = 0;
  for (int i = 0; i < static_cast<int>(rack.size()); ++i) {
    const CCrossTile* tile = rack[static_cast<size_t>(i)];
    if (i != skip && tile != nullptr && tile->GetLetter() == letter) ++count;
  }
  return count;
}

// How many tiles of the rack have either letter (each tile once).
int CountEither(const CrossRack& rack, const std::array<char, 2>& letters) {
  int count = 0;
  for (const CCrossTile* tile : rack) {
    if (tile != nullptr && (tile->GetLetter() == letters[0] || tile->GetLetter() == letters[1])) ++count;
  }
  return count;
}

// The score of playing slot `slot` of `mover` on `cell`.
int ScoreCell(const CCrossTile& cell, int slot, const CrossRack& mover, const CrossRack& opponent,
              const CrossSwitches& switches) {
  // A length of 1 means the cell has no word in that direction, which is why the terms below test
  // the length as well as the missing count.
  const int hl = cell.AcrossLength();
  const int vl = cell.DownLength();
  const int hm = cell.AcrossMissing();
  const int vm = cell.DownMissing();
  const char letter = cell.GetLetter();
  int score = 0;
  // Takes the smaller missing count when the cell lies in two words: 3 across and 2 down give 2.
  if (switches.lowerScoreForShorterWords) {
    if (hl > 1)
      score = vl <= 1 || hm < vm ? hm : vm;
    else
      score = vm;
  }
  if (switches.alwaysCompleteOneMissing) {
    const bool completesAcross = hl > 1 && hm == 1;
    const bool completesDown = vl > 1 && vm == 1;
    if (completesAcross) score -= 10;
    if (completesDown) score -= 10;
    // The opponent's tiles are counted once, even when both words are completed. With both
    // completed and two such tiles the term is -10 - 10 - 20 = -40.
    if (completesAcross || completesDown) score -= 10 * CountLetter(opponent, letter);
  }
  // With racks of three tiles the bonuses of the other terms come to at most 50, so a single 100
  // here outweighs them all.
  if (switches.twoMissingAvoidOpponent) {
    if (hm == 2) score += 100 * CountLetter(opponent, cell.OtherMissingAcross());
    if (vm == 2) score += 100 * CountLetter(opponent, cell.OtherMissingDown());
  }
  if (switches.threeMissingAvoidOpponent) {
    if (hm == 3 && CountEither(opponent, cell.TwoOtherMissingAcross()) >= 2) score += 100;
    if (vm == 3 && CountEither(opponent, cell.TwoOtherMissingDown()) >= 2) score += 100;
  }
  if (switches.useLetterIfPlayerCanComplete) {
    // The played slot is left out because that tile is used up by this move. If both missing
    // letters are 'A' and the rack is A, A, T, one 'A' remains and the term is -5.
    if (hm == 2) score -= 5 * CountLetter(mover, cell.OtherMissingAcross(), slot);
    if (vm == 2) score -= 5 * CountLetter(mover, cell.OtherMissingDown(), slot);
  }
  return score;
}

}  // namespace

CCrossTile* CrossBestMove(CCrossBoard& board, const CrossRack& mover, const CrossRack& opponent,
                          const CrossSwitches& switches, int* bestScore) {
  int best = CCrossTile::kUnusableScore;
  CCrossTile* choice = nullptr;
  for (int row = 0; row < board.GetRows(); ++row) {
    for (int column = 0; column < board.GetColumns(); ++column) {
      CCrossTile& cell = board.Cell(row, column);
      // Starts afresh for each cell, so a cell that no tile fits is also written and loses its
      // score from an earlier search.
      int score = CCrossTile::kUnusableScore;
      for (int slot = 0; slot < static_cast<int>(mover.size()); ++slot) {
        const CCrossTile* tile = mover[static_cast<size_t>(slot)];
        if (tile == nullptr || cell.m_bUncovered || cell.IsBlank() || tile->GetLetter() != cell.GetLetter()) continue;
        score = ScoreCell(cell, slot, mover, opponent, switches);
      }
      cell.m_nScore = score;
      // The starting value of `best` lies above any real score, whose penalties reach 600 at most,
      // so the first usable cell is accepted.
      if (score != CCrossTile::kUnusableScore && score <= best) {
        best = score;
        choice = &cell;
      }
    }
  }
  if (bestScore != nullptr) *bestScore = best;
  return choice;
}

CrossRack RackOf(const CCrossPlayer& player) {
  CrossRack rack{};
  // An empty slot stays in its place as null, which the counting helpers and the search skip. Only
  // pointers are copied; the tiles still belong to the player.
  for (int i = 0; i < CCrossPlayer::kRackSize; ++i) rack[static_cast<size_t>(i)] = player.RackTile(i);
  return rack;
}

CCrossTile* CrossBestMove(CCrossBoard& board, const CCrossPlayer& mover, const CCrossPlayer& opponent,
                          const CrossSwitches& switches) {
  int best = CCrossTile::kUnusableScore;
  CCrossTile* choice = CrossBestMove(board, RackOf(mover), RackOf(opponent), switches, &best);
  // The null choice is still returned after the message, so the caller has to test for it.
  if (choice == nullptr) {
    ShowMessageBox("Can't find best board tile position");
  } else {
    LogLine("CrossBestMove - ", choice->GetLetter(), " at ", choice->m_nRow, ",", choice->m_nColumn, " score ",
            best);
  }
  return choice;
}
