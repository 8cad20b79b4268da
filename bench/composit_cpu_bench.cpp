// What the composition game costs while a child places an object: the
// mixed test program (headless on the real clock, on the build's demo
// set), whose sign-in stand-in loads a child with the first scene open and
// the demonstration seen, and whose hub stand-in hands over to the game.
// On the first scene the sun's icon is carried into the picture; then,
// over and over, the object is held and dragged across the picture and
// back, and made bigger and smaller with the two buttons: its scaled
// picture, dashed frame and corners drawn every frame. Measured over 10 s
// of real time as a fraction of one core, and printed with its ratio to
// the idle sign-in list.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/program_cpu.h"

namespace {

constexpr auto kMeasured = std::chrono::seconds(10);
// The home takes clicks after the welcome and the status voice; the
// placement begins after the curtain, the fade and the 8 s of its voice.
constexpr auto kSettle = std::chrono::seconds(33);
const std::string kIntoThePlacement =
    "wait 300\nkey l\ntext 9045\nkey enter\nwait 300\ntext 9058\nkey enter\nwait 14000\n"
    "move 155 128\nwait 60\nclick 155 128\nwait 15500\n"
    "move 58 202\nwait 60\ndown 58 202\nwait 100\nmove 150 204\nwait 60\nmove 240 206\nwait 60\n"
    "move 320 210\nwait 60\nup 320 210\nwait 1500\n";

double gPlacing = 0;

bool PrepareSceneOne(const std::filesystem::path& dir) {
  CPlayerStat record;
  record.SetBrainRewardStatus(9, kRewardEarnedAndAssigned);
  for (int item = 0; item < 6; ++item) record.SetItemStatus(9, item, kItemSeen);
  record.m_Composition.pictureStatus[0] = 1;
  record.m_Composition.pictureSource[0] = "ELECTRONIC_COLORING_BOOK";
  record.m_Composition.firstTimePlayerNonFreeMode = 0;
  return testsupport::WritePlayerRecord(dir / "home" / "wimbel2" / kPlayDataFolder, "Tester", record);
}

void BM_CompositionObjectPlaced(benchmark::State& state) {
  std::string script = kIntoThePlacement;
  for (int i = 0; i < 30; ++i) {
    script += "move 320 210\nwait 60\ndown 320 210\nwait 60\n";
    for (int x = 340; x <= 480; x += 20) script += "move " + std::to_string(x) + " 210\nwait 30\n";
    for (int x = 460; x >= 320; x -= 20) script += "move " + std::to_string(x) + " 210\nwait 30\n";
    script += "up 320 210\nwait 60\nmove 384 409\nwait 60\nclick 384 409\nwait 100\nmove 434 409\nwait 60\n"
              "click 434 409\nwait 100\n";
  }
  script += "wait 600000\n";
  gPlacing =
      benchsupport::MeasureScriptedProgram(state, "Wimbel2-testgames", benchsupport::ClassStart("COMPOSITIONGAME"),
                                           script, kSettle, kMeasured, PrepareSceneOne, "9047,9045");
}
BENCHMARK(BM_CompositionObjectPlaced)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return benchsupport::RunCpuBenchmarks(argc, argv, kMeasured,
                                        {{"composition, an object dragged and resized", &gPlacing}});
}
