// What the crossword costs: the bee's move search on the fullest board a
// layout can hold (15 x 10 cells, 95 of them letters, with every switch on),
// measured against the 50 ms frame it has to fit in; and the processor time
// of the game itself over 10 s of a match against the bee (the mixed test
// program on the build's demo set, headless on the real clock: the child
// signs in, the hub's stand-in starts the crossword, the first bubble of the
// menu starts the match).
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <string>

#include "bench/program_cpu.h"
#include "shell/game/game_ids.h"
#include "words/crossword/cross_board.h"
#include "words/crossword/cross_computer.h"

namespace {

constexpr double kFrameSeconds = 0.050;
constexpr auto kMeasured = std::chrono::seconds(10);
// Signed in, the crossword loaded and its match started.
constexpr auto kSettle = std::chrono::milliseconds(9500);

double gSearchSeconds = 0;
double gMatchCpu = 0;

// Five full rows across, joined by four full columns down: nine words.
CrossLayout FullLayout() {
  CrossLayout layout;
  layout.columns = kCrossMaxColumns;
  layout.rows = kCrossMaxRows;
  const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  for (int row = 0; row < kCrossMaxRows; ++row) {
    std::string line;
    for (int column = 0; column < kCrossMaxColumns; ++column) {
      const bool letter = row % 2 == 0 || column == 0 || column == 4 || column == 9 || column == 14;
      line += letter ? letters[static_cast<size_t>((row * 7 + column * 3) % 26)] : '*';
    }
    layout.lines.push_back(line);
  }
  return layout;
}

void BM_BestMoveOnAFullBoard(benchmark::State& state) {
  CCrossBoard board;
  board.SetTileSize(32, 32);
  board.SetLayoutCells(FullLayout());
  // A third of the cells open, the racks holding letters of hidden cells.
  std::array<CCrossTile, 6> tiles;
  int dealt = 0;
  for (int row = 0; row < board.GetRows(); ++row) {
    for (int column = 0; column < board.GetColumns(); ++column) {
      CCrossTile& cell = board.Cell(row, column);
      if (cell.IsBlank()) continue;
      if ((row + column) % 3 == 0) {
        cell.m_bUncovered = true;
      } else if (dealt < 6) {
        tiles[static_cast<size_t>(dealt)].Reset(cell.GetLetter(), 0, 0, 32, 32);
        ++dealt;
      }
    }
  }
  const CrossRack mover{&tiles[0], &tiles[1], &tiles[2]};
  const CrossRack opponent{&tiles[3], &tiles[4], &tiles[5]};
  const CrossSwitches all{1, 1, 1, 1, 1};
  for (auto _ : state) benchmark::DoNotOptimize(CrossBestMove(board, mover, opponent, all));
  const auto start = std::chrono::steady_clock::now();
  constexpr int kRounds = 2000;
  for (int i = 0; i < kRounds; ++i) benchmark::DoNotOptimize(CrossBestMove(board, mover, opponent, all));
  gSearchSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kRounds;
}
BENCHMARK(BM_BestMoveOnAFullBoard)->Unit(benchmark::kMicrosecond);

void BM_MatchAgainstTheBee(benchmark::State& state) {
  // A new player, the hub's stand-in, the crossword; its demonstration is
  // left with Esc and started again as a match from the menu.
  const std::string script =
      "wait 600\nkey esc\nwait 2500\nclick 320 25\nwait 200\ntext ann\nkey enter\n"
      "wait 800\ntext 9051\nkey enter\nwait 1500\nkey esc\nwait 400\n"
      "text 9051\nkey enter\nwait 2500\nclick 380 134\nwait 600000\n";
  gMatchCpu = benchsupport::MeasureScriptedProgram(state, "Wimbel2-testgames", benchsupport::ClassStart("CROSSGAME"),
                                                   script, kSettle, kMeasured, {}, std::to_string(kGameIdHub));
}
BENCHMARK(BM_MatchAgainstTheBee)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("best move on a full 15 x 10 board: %.2f us, %.5f of a 50 ms frame\n", gSearchSeconds * 1e6,
              gSearchSeconds / kFrameSeconds);
  std::printf("a match against the bee: %.4f of one core over 10 s\n", gMatchCpu);
  return 0;
}
