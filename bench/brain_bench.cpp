// The brain screen's colouring and its cost while a child browses.
//
// FillRange over the whole brain: brain 1 of the build's demo set (640 x 480
// line art, mask and colours), every item value at once, which is the walk
// the blink makes every frame (white on odd frames, the colours on even
// ones). The reference is a copy of the same 307,200 pixels, the least any
// colouring of the whole picture costs; the program prints the ratio and
// the share of the screen's 50 ms frame.
//
// Browsing: the mixed test program on the demo set, headless on the real
// clock, signed in by its stand-in and sent to brain 1 (9048); after the
// opening video the hand moves over the sections every 100 ms, and the
// process's processor time is taken over 10 s, as a fraction of one core.
//
// Standing still: the same screen with the hand resting on a section, over
// 10 s, against a loop that sleeps until the next 50 ms frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "bench/program_cpu.h"
#include "bench/ratio_reporter.h"
#include "display/pictures/dib.h"
#include "display/pictures/dib8.h"
#include "display/raster/raster.h"
#include "players/brain/brain_fill.h"
#include "tests/display/raster_fixture.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFrameMs = 50;
// Brain 1 of the demo set holds item values 1 to 22.
constexpr int kFirstValue = 1;
constexpr int kLastValue = 22;
constexpr auto kSettle = std::chrono::seconds(5);
constexpr auto kMeasured = std::chrono::seconds(10);

double gBrowsing = -1;
double gStanding = -1;
double gSleeping = -1;

fs::path DemoPicture(const char* name) {
  return benchsupport::BinFolder().parent_path() / "demo-media" / "bitmap" / "brain" / name;
}

// Brain 1's three pictures, loaded once through the program's own classes.
struct Brain {
  CDib line;
  CDib colour;
  CDib8 mask;
  bool ok = false;
};

Brain& LoadedBrain() {
  static Brain* brain = [] {
    rastertest::StartDisplay({});
    auto* b = new Brain;
    b->ok = b->line.LoadJPGFile(DemoPicture("line1.jpg").c_str()) == 1 &&
            b->colour.LoadJPGFile(DemoPicture("color1.jpg").c_str()) == 1 &&
            b->mask.LoadPNGFile(DemoPicture("mask1.png").c_str()) == 1;
    return b;
  }();
  return *brain;
}

// Runs `walk` over brain 1 once an iteration.
template <class Walk>
void RunOverBrain(benchmark::State& state, Walk walk) {
  Brain& brain = LoadedBrain();
  if (!brain.ok) {
    state.SkipWithError("the demo set's brain 1 is not built");
    return;
  }
  for (auto _ : state) {
    walk(brain);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * brain.line.GetWidth() * brain.line.GetHeight());
}

void BM_FillRangeWholeBrain(benchmark::State& state) {
  RunOverBrain(state, [](Brain& b) { FillMaskRange(b.line, b.mask, b.colour, kFirstValue, kLastValue); });
}
BENCHMARK(BM_FillRangeWholeBrain);

void BM_PaintRangeWholeBrain(benchmark::State& state) {
  const auto white = static_cast<uint16_t>(rl_packrgb(255, 255, 255));
  RunOverBrain(state, [white](Brain& b) { PaintMaskRange(b.line, b.mask, white, kFirstValue, kLastValue); });
}
BENCHMARK(BM_PaintRangeWholeBrain);

// The reference: the colour picture copied over the line art whole.
void BM_CopyWholePicture(benchmark::State& state) {
  RunOverBrain(state, [](Brain& b) {
    const size_t pixels = static_cast<size_t>(b.line.GetAlignedWidth()) * b.line.GetHeight();
    const auto* from = reinterpret_cast<const uint16_t*>(b.colour.GetBits());
    auto* to = reinterpret_cast<uint16_t*>(b.line.GetBits());
    std::copy(from, from + pixels, to);
    benchmark::DoNotOptimize(to);
  });
}
BENCHMARK(BM_CopyWholePicture);

void BM_BrowsingTheBrainForTenSeconds(benchmark::State& state) {
  // The sign-in's stand-in hands over to the hall's brain spot; then the
  // hand goes round the sections of brain 1 and over the buttons.
  std::ostringstream script;
  script << "wait 300\ntext 9048\nkey enter\nwait 3000\n";
  const int points[][2] = {{179, 92},  {289, 173}, {400, 92},  {460, 173},
                           {200, 260}, {280, 340}, {400, 340}, {428, 446}};
  for (int round = 0; round < 40; ++round) {
    for (const auto& p : points) script << "move " << p[0] << " " << p[1] << "\nwait 100\n";
  }
  script << "wait 600000\n";
  gBrowsing = benchsupport::MeasureScriptedProgram(state, "Wimbel2-testgames", benchsupport::ClassStart("BRAINGAME"),
                                                   script.str(), kSettle, kMeasured, {}, "9047");
}
BENCHMARK(BM_BrowsingTheBrainForTenSeconds)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_BrainStandingStillForTenSeconds(benchmark::State& state) {
  const std::string script = "wait 300\ntext 9048\nkey enter\nwait 3000\nmove 179 92\nwait 600000\n";
  gStanding = benchsupport::MeasureScriptedProgram(state, "Wimbel2-testgames", benchsupport::ClassStart("BRAINGAME"),
                                                   script, kSettle, kMeasured, {}, "9047");
}
BENCHMARK(BM_BrainStandingStillForTenSeconds)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_SleepingLoopUntilNextBrainFrame(benchmark::State& state) {
  for (auto _ : state) gSleeping = benchsupport::SleepingLoopCpu(std::chrono::milliseconds(kFrameMs), kMeasured);
  state.counters["cpu_fraction_of_one_core"] = gSleeping;
}
BENCHMARK(BM_SleepingLoopUntilNextBrainFrame)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return benchsupport::RunWithRatios(argc, argv, [](const benchsupport::RatioReporter& r) {
    r.PrintRatio("BM_FillRangeWholeBrain", "BM_CopyWholePicture",
                 "FillRange over the whole brain / copy of the picture");
    r.PrintRatio("BM_PaintRangeWholeBrain", "BM_CopyWholePicture", "blink's white walk / copy of the picture");
    const double fill = r.Seconds("BM_FillRangeWholeBrain");
    if (fill > 0) std::printf("FillRange over the whole brain: %.3f ms, %.2f %% of a %d ms frame\n", fill * 1e3,
                              fill * 1e3 * 100 / kFrameMs, kFrameMs);
    if (gBrowsing >= 0) std::printf("browsing brain 1 for 10 s: %.4f of one core\n", gBrowsing);
    if (gStanding >= 0 && gSleeping > 0) {
      std::printf("brain 1 standing still for 10 s: %.4f of one core; / a loop sleeping to its next frame = %.1f\n",
                  gStanding, gStanding / gSleeping);
    }
  });
}
