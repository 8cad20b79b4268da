// Runs the four-in-a-row readers over any bytes: as fourrow.dat (the board
// and its tile table, the cards, the jar, the pop-ups) and as diff.dat (the
// counts and the levels). Beyond not crashing, checks what must hold for
// every input: at most 36 tile lines and 1000 card words, words of at most
// 19 characters with the tiles' upper-cased, a jar within its bounds, and a
// board the game accepts laid out as a permutation with a card that draws
// and a computer that finds a move.
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "play/fourrow/fourrow_board.h"
#include "play/fourrow/fourrow_candy_player.h"
#include "play/fourrow/fourrow_card.h"
#include "play/fourrow/fourrow_computer.h"
#include "play/fourrow/fourrow_data.h"
#include "tests/fuzz/fuzz_bytes.h"

namespace {

using fuzzbytes::Check;
using fuzzbytes::OpenBytes;

int Quiet(const char*, int, int) { return 1; }

void CheckWord(const std::string& word, bool upper) {
  Check(word.size() < kFourRowWordSize);
  if (!upper) return;
  for (const char c : word) Check(!std::islower(static_cast<unsigned char>(c)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CFourRowBoard::sShowMessage = &Quiet;
  FILE* file = OpenBytes(data, size);
  if (file == nullptr) return 0;

  const FourRowBoardData board = ReadFourRowBoard(file);
  Check(board.tiles.size() <= static_cast<size_t>(kFourRowMaxTileLines));
  for (const FourRowTileLine& line : board.tiles) {
    for (const std::string& attribute : line.attributes) CheckWord(attribute, true);
  }
  const std::vector<std::string> words = ReadFourRowCards(file);
  Check(words.size() <= static_cast<size_t>(kFourRowMaxCardWords));
  for (const std::string& word : words) {
    Check(!word.empty());
    CheckWord(word, false);
  }
  const int capacity = ReadFourRowMaxCandies(file);
  Check(capacity >= 0 && capacity <= kFourRowMaxCandies);
  const int popups = ReadFourRowPopupCount(file);
  for (int n = 1; n <= 3 && n <= popups; ++n) {
    int a = 0;
    int b = 0;
    ReadFourRowPopup(file, n, &a, &b);
  }

  const FourRowDifficultyCounts counts = ReadFourRowDifficultyCounts(file);
  Check(counts.levels >= 0 && counts.upAfterWins >= 0 && counts.downAfterLosses >= 0);
  FourRowLevelFlags flags;
  for (int level = 1; level <= 5; ++level) ReadFourRowLevel(file, level, &flags);

  // A board the game would play on: laid out, a card drawn, a move found.
  std::rewind(file);
  static CFourRowBoard game;
  if (game.Load(file)) {
    std::srand(1);
    game.Setup(-1, 640, 480);
    std::vector<bool> given(static_cast<size_t>(game.GetRows() * game.GetColumns()), false);
    game.ForEachTile([&](CFourRowTile& tile) {
      Check(tile.m_nPicture >= 0 && tile.m_nPicture < static_cast<int>(given.size()));
      Check(!given[static_cast<size_t>(tile.m_nPicture)]);
      given[static_cast<size_t>(tile.m_nPicture)] = true;
    });
    CCandyPlayer computer;
    CCandyPlayer child;
    computer.SetupRules(CCandyPlayer::kComputer, capacity, 0);
    child.SetupRules(CCandyPlayer::kFirstChild, capacity, 0);
    CFourRowCard card;
    card.Setup(0, 0, words, &game, nullptr, -1);
    if (card.DrawNext(0) == CFourRowCard::DrawResult::kShown) {
      // The default difficulty file is not there: every flag stays 0, and
      // the first fitting tile stands in.
      static CFourRowDifficulty difficulty("");
      const FourRowMove move = game.FindComputerMove(&computer, &child, card.CurrentWord(), difficulty);
      Check(move.tile != nullptr && move.tile->IsFree() && move.tile->AcceptsCard(card.CurrentWord()));
      game.PlaceCandy(*move.tile, &computer);
      game.FindFourInARow();
    }
  }
  std::fclose(file);
  return 0;
}
