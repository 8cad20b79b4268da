// The computer's choice of a tile in four in a row on the largest board the
// game holds (10 x 15), a third of it taken, with every flag of the search
// on (the random step never fires, so the longest-line step scans every
// candidate). The game makes this choice inside one 50 ms frame: the ratio
// printed at the end is the time of one choice over that frame.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "play/fourrow/fourrow_board.h"
#include "play/fourrow/fourrow_candy_player.h"
#include "play/fourrow/fourrow_computer.h"

namespace {

constexpr int kRows = 10;
constexpr int kColumns = 15;
constexpr double kFrameSeconds = 0.050;

// A diff.dat of one level with every flag on and no random moves.
std::string WriteDifficulty() {
  const std::filesystem::path path = std::filesystem::temp_directory_path() / "fourrow_bench_diff.dat";
  FILE* file = std::fopen(path.c_str(), "w");
  std::fputs(
      "#NUMDIFFICULTIES 1\n#DIFF1 #COMPLETELY_RANDOM 0 #ALWAYS_BLOCK_OPPONENT_IF_ONE_TILE_LEFT 1 "
      "#IF_CAN_WIN_THEN_WIN 1 #PICK_POSITION_THAT_PRODUCE_LONGEST_SEQUENCE 1 #RANDOM_PERCENT_CHANCE 0\n",
      file);
  std::fclose(file);
  return path.string();
}

struct Game {
  Game() {
    computer.SetupRules(CCandyPlayer::kComputer, 8, 0);
    child.SetupRules(CCandyPlayer::kFirstChild, 8, 0);
    FourRowBoardData data;
    data.rows = kRows;
    data.columns = kColumns;
    data.tileWidth = data.tileHeight = 20;
    data.left = data.top = data.spacing = 0;
    // 36 lines: 4 colours, 3 shapes, 3 objects; the card "RED" fits a quarter.
    const char* colours[] = {"RED", "BLUE", "GREEN", "YELLOW"};
    const char* shapes[] = {"CIRCLE", "SQUARE", "STAR"};
    const char* things[] = {"BUTTON", "BALL", "HAT"};
    for (int i = 0; i < kFourRowMaxTileLines; ++i) {
      FourRowTileLine line;
      line.attributes = {colours[i % 4], shapes[(i / 4) % 3], things[(i / 12) % 3]};
      data.tiles.push_back(line);
    }
    std::vector<int> pictures;
    for (int i = 0; i < kRows * kColumns; ++i) pictures.push_back((i * 7) % kFourRowMaxTileLines);
    board.SetupFixed(data, pictures);
    // A third of the board taken, the two sides in turn.
    std::srand(11);
    for (int n = 0; n < kRows * kColumns / 3; ++n) {
      CFourRowTile* tile = board.Tile(std::rand() % kRows, std::rand() % kColumns);
      if (tile->IsFree()) board.PlaceCandy(*tile, n % 2 == 0 ? &computer : &child);
    }
  }
  CFourRowBoard board;
  CCandyPlayer computer;
  CCandyPlayer child;
};

void BM_FindComputerMove(benchmark::State& state) {
  static const std::string diffFile = WriteDifficulty();
  Game game;
  CFourRowDifficulty difficulty(diffFile);
  for (auto _ : state) {
    benchmark::DoNotOptimize(game.board.FindComputerMove(&game.computer, &game.child, "RED", difficulty));
  }
}
BENCHMARK(BM_FindComputerMove);

}  // namespace

int main(int argc, char** argv) {
  return benchsupport::RunWithRatios(argc, argv, [](const benchsupport::RatioReporter& r) {
    const double seconds = r.Seconds("BM_FindComputerMove");
    if (seconds > 0) {
      std::printf("FindComputerMove on 10 x 15, every flag: %.1f us of the 50 ms frame = ratio %.5f\n",
                  seconds * 1e6, seconds / kFrameSeconds);
    }
  });
}
