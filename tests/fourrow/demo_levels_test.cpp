// The demo set's catalogue and levels played as whole games: at every level
// of its diff.dat the computer finds a tile for every card by its own
// search, so the child never meets the "can't find" message box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "play/fourrow/fourrow_board.h"
#include "play/fourrow/fourrow_candy_player.h"
#include "play/fourrow/fourrow_computer.h"
#include "play/fourrow/fourrow_data.h"

namespace {

std::filesystem::path DemoCatalogueFolder() {
  const char* source = std::getenv("WIMBEL2_SOURCE_DIR");
  return std::filesystem::path(source != nullptr ? source : ".") / "demo" / "data" / "fourrow" / "english";
}

struct DemoCatalogue {
  FourRowBoardData board;
  std::vector<std::string> cards;
};

DemoCatalogue ReadDemoCatalogue() {
  DemoCatalogue catalogue;
  const std::string path = (DemoCatalogueFolder() / "fourrow.dat").string();
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "r"), &std::fclose);
  if (!file) return catalogue;
  catalogue.board = ReadFourRowBoard(file.get());
  std::rewind(file.get());
  catalogue.cards = ReadFourRowCards(file.get());
  return catalogue;
}

// Counts the board's "can't find" messages instead of showing them.
struct DemoLevelMessages {
  DemoLevelMessages() {
    sCount = 0;
    saved = CFourRowBoard::sShowMessage;
    CFourRowBoard::sShowMessage = [](const char*, int, int) {
      ++sCount;
      return 1;
    };
  }
  ~DemoLevelMessages() { CFourRowBoard::sShowMessage = saved; }
  static inline int sCount = 0;
  CFourRowBoard::MessageFunction saved;
};

// How a game against the computer ended.
struct DemoGameResult {
  int computerMoves = 0;
  int searchesWithoutChoice = 0;
  bool finished = false;
};

// One game on a random layout: the computer and a child who takes a random
// fitting tile take turns, each with the next card that some free tile
// accepts (the words in a shuffled order, reshuffled when used up), until a
// line of four or a full board.
DemoGameResult PlayDemoGame(const DemoCatalogue& catalogue, const CFourRowDifficulty& difficulty) {
  CCandyPlayer computer;
  CCandyPlayer child;
  computer.SetupRules(CCandyPlayer::kComputer, 8, 0);
  child.SetupRules(CCandyPlayer::kFirstChild, 8, 0);
  const int tiles = catalogue.board.rows * catalogue.board.columns;
  std::vector<int> pictures(static_cast<size_t>(tiles));
  std::iota(pictures.begin(), pictures.end(), 0);
  for (int i = tiles - 1; i > 0; --i) std::swap(pictures[static_cast<size_t>(i)], pictures[static_cast<size_t>(rand() % (i + 1))]);
  CFourRowBoard board;
  EXPECT_TRUE(board.SetupFixed(catalogue.board, pictures));

  std::vector<std::string> order = catalogue.cards;
  size_t next = order.size();
  auto drawCard = [&]() {
    for (;;) {
      if (next >= order.size()) {
        for (size_t i = order.size() - 1; i > 0; --i) std::swap(order[i], order[static_cast<size_t>(rand()) % (i + 1)]);
        next = 0;
      }
      const std::string& word = order[next++];
      if (board.FindTileForCard(word.c_str()) != nullptr) return word;
    }
  };

  DemoGameResult result;
  bool computerTurn = rand() % 2 == 0;
  while (!board.IsFull()) {
    const std::string word = drawCard();
    CFourRowTile* tile = nullptr;
    if (computerTurn) {
      const FourRowMove move = board.FindComputerMove(&computer, &child, word.c_str(), difficulty);
      ++result.computerMoves;
      if (!move.chosen) ++result.searchesWithoutChoice;
      tile = move.tile;
    } else {
      std::vector<CFourRowTile*> fitting;
      board.ForEachTile([&](CFourRowTile& t) {
        if (!board.IsOccupied(t.m_nRow, t.m_nColumn) && t.AcceptsCard(word.c_str())) fitting.push_back(&t);
      });
      if (!fitting.empty()) tile = fitting[static_cast<size_t>(rand()) % fitting.size()];
    }
    if (tile == nullptr) break;
    board.PlaceCandy(*tile, computerTurn ? &computer : &child);
    if (board.FindFourInARow()) break;
    computerTurn = !computerTurn;
  }
  result.finished = true;
  return result;
}

TEST(FourRowDemoLevels, TheComputerChoosesEveryMoveOfWholeGamesAtEveryLevel) {
  const DemoCatalogue catalogue = ReadDemoCatalogue();
  ASSERT_TRUE(IsPlayableBoard(catalogue.board));
  ASSERT_FALSE(catalogue.cards.empty());
  CFourRowDifficulty difficulty((DemoCatalogueFolder() / "diff.dat").string());
  ASSERT_GE(difficulty.GetLevelCount(), 1);
  DemoLevelMessages messages;
  for (int level = 1; level <= difficulty.GetLevelCount(); ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    ASSERT_EQ(difficulty.SetLevel(level), 1);
    // Several games a level: the search's random moves differ from game to
    // game.
    int moves = 0;
    for (unsigned seed = 1; seed <= 8; ++seed) {
      srand(seed * 101 + static_cast<unsigned>(level));
      const DemoGameResult game = PlayDemoGame(catalogue, difficulty);
      EXPECT_TRUE(game.finished);
      EXPECT_EQ(game.searchesWithoutChoice, 0) << "seed " << seed;
      moves += game.computerMoves;
    }
    EXPECT_GT(moves, 8 * 3);
  }
  EXPECT_EQ(DemoLevelMessages::sCount, 0);
}

}  // namespace
