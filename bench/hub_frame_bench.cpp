// What the hub costs: one hub frame's work on the demo set's hall (the
// 640x480 window of the 2560-wide scene, the avatar steered, scaled and
// shadowed, the hot-spot search under it, three scene animations), against
// the bare put of one full-screen picture; and the program itself (Wimbel2,
// headless on the real clock) while a child walks to and fro in the hall
// and while the child stands still there, as its processor time over 10 s,
// a fraction of one core, the standing child against a loop that sleeps
// until the hub's next 50 ms frame.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/program_cpu.h"
#include "bench/ratio_reporter.h"
#include "common/paths/data_paths.h"
#include "display/pictures/dib.h"
#include "display/pictures/dib8.h"
#include "display/pictures/picture_paths.h"
#include "display/raster/raster.h"
#include "display/sprites/sprite.h"
#include "display/vb/vb.h"
#include "media/flic/flic_play.h"
#include "players/hub/nav_avatar.h"
#include "tests/support/scene_screen.h"

namespace {


double gWalkingCpu = -1;
double gStandingCpu = -1;
double gSleepingCpu = -1;

// A new child in the hall: the opening video skipped, the new player's
// name typed and the hub started.
const std::string kIntoHall = "wait 600\nkey esc\nwait 2000\nclick 320 25\ntext WALKER\nkey enter\nwait 2500\n";
constexpr auto kInHall = std::chrono::seconds(7);
constexpr auto kMeasured = std::chrono::seconds(10);

using benchsupport::BinFolder;

std::vector<uint8_t> Bytes(const CDib8& picture) {
  std::vector<uint8_t> bytes(static_cast<size_t>(picture.GetWidth()) * picture.GetHeight());
  for (int row = 0; row < picture.GetHeight(); ++row)
    for (int x = 0; x < picture.GetWidth(); ++x)
      bytes[static_cast<size_t>(row) * picture.GetWidth() + x] =
          picture.GetBits()[static_cast<size_t>(row) * picture.GetAlignedWidth() + x];
  return bytes;
}

struct Hall {
  scenes::SceneScreen display;
  int screen = display.Buffer();
  CDib background;
  std::vector<uint8_t> walk, hotSpots;
  CNavAvatar avatar;
  std::array<CFlcPlay, 3> animations;
  bool ok = false;

  Hall() {
    const std::string media = (BinFolder().parent_path() / "demo-media").string() + "/";
    SetPictureFolderPrefix(media);
    SetNavFlicPath(media.c_str());
    CSprite::SetupStatics(screen);
    CDib8 walkPicture, hotSpotPicture;
    if (!background.LoadFile("bitmap\\nav\\hall.jpg") || !walkPicture.LoadFromDataPath("bitmap\\nav\\hallw.png") ||
        !hotSpotPicture.LoadFromDataPath("bitmap\\nav\\hallhs.png") || !avatar.Load()) {
      return;
    }
    walk = Bytes(walkPicture);
    hotSpots = Bytes(hotSpotPicture);
    avatar.SetScene(walk.data(), hotSpots.data(), background.GetWidth(), background.GetHeight(), 640, 480);
    avatar.PlaceAt(940, 320, 640, 0);
    const char* scripts[] = {"flicnav\\fan.fls", "flicnav\\dfgr.fls", "flicnav\\pcoins.fls"};
    for (size_t i = 0; i < animations.size(); ++i) {
      if (!animations[i].OpenScript(scripts[i], 2560, 480, nullptr, -1, 0, 0, 0, 1)) return;
    }
    ok = true;
  }
  ~Hall() {
    for (CFlcPlay& animation : animations) animation.Close();
    avatar.Release();
    SetPictureFolderPrefix("");
  }
};

void BM_HubFrame(benchmark::State& state) {
  Hall hall;
  if (!hall.ok) {
    state.SkipWithError("the demo set's hall is not built");
    return;
  }
  int frame = 0;
  int value = 0;
  for (auto _ : state) {
    // To and fro: eight frames right, eight left, at the middle of the hall.
    const int dx = (frame++ / 8) % 2 == 0 ? 10 : -10;
    PasteDib(hall.screen, &hall.background, -hall.avatar.m_nScrollX, -hall.avatar.m_nScrollY);
    hall.avatar.Steer(dx, 0, false);
    hall.avatar.Animate();
    hall.avatar.Draw(hall.screen);
    value += hall.avatar.HotSpotValue();
    int x = 100;
    for (CFlcPlay& animation : hall.animations) {
      if (!animation.ReadNextFrame()) {
        animation.Rewind();
        animation.ReadNextFrame();
      }
      animation.SetPosition(x, 60);
      animation.Draw(hall.screen);
      x += 150;
    }
  }
  benchmark::DoNotOptimize(value);
}
BENCHMARK(BM_HubFrame)->Unit(benchmark::kMicrosecond);

// The reference: one opaque put of a full-screen picture.
void BM_FullScreenPut(benchmark::State& state) {
  scenes::SceneScreen display;
  std::vector<uint16_t> pixels(640 * 480, 0x4208);
  for (auto _ : state) PasteFullScreenImage(display.Buffer(), pixels.data());
}
BENCHMARK(BM_FullScreenPut)->Unit(benchmark::kMicrosecond);

void BM_HubWalkingCpu(benchmark::State& state) {
  // The child walks to and fro in the hall, half a second each way, without
  // paging.
  std::string script = kIntoHall;
  for (int i = 0; i < 40; ++i) script += "steer 12 0 500\nsteer -12 0 500\n";
  gWalkingCpu = benchsupport::MeasureScriptedProgram(state, "Wimbel2", benchsupport::ClassStart("NAVGAME"), script,
                                                     kInHall, kMeasured);
}
BENCHMARK(BM_HubWalkingCpu)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_HubStandingCpu(benchmark::State& state) {
  gStandingCpu = benchsupport::MeasureScriptedProgram(state, "Wimbel2", benchsupport::ClassStart("NAVGAME"),
                                                      kIntoHall + "wait 600000\n", kInHall, kMeasured);
}
BENCHMARK(BM_HubStandingCpu)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_SleepingLoopUntilNextHubFrame(benchmark::State& state) {
  for (auto _ : state) gSleepingCpu = benchsupport::SleepingLoopCpu(std::chrono::milliseconds(50), kMeasured);
  state.counters["cpu_fraction_of_one_core"] = gSleepingCpu;
}
BENCHMARK(BM_SleepingLoopUntilNextHubFrame)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return benchsupport::RunWithRatios(argc, argv, [](const benchsupport::RatioReporter& reporter) {
    std::printf("hub frame: %.1f us, %.2f full-screen puts\n", reporter.Seconds("BM_HubFrame") * 1e6,
                reporter.Ratio("BM_HubFrame", "BM_FullScreenPut"));
    std::printf("walking in the hub: %.4f of one core over 10 s\n", gWalkingCpu);
    std::printf(
        "standing in the hub: %.4f of one core over 10 s; / a loop sleeping until the next frame (%.5f) = %.1f\n",
        gStandingCpu, gSleepingCpu, gSleepingCpu > 0 ? gStandingCpu / gSleepingCpu : 0.0);
  });
}
