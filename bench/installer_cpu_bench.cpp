// What the setup launcher costs: the launcher (headless on the real clock,
// a copy of the build's in a folder of its own with a fake install script
// beside it and a fake xdg-mime first on PATH) resting on its dialog, and
// watching an installation (the fake script runs until the launcher has
// gone), each over 10 s of real time as a fraction of one core. The idle
// sign-in list is the reference: the ratios to it are printed at the end.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "bench/program_cpu.h"

namespace {

namespace fs = std::filesystem;

constexpr auto kMeasured = std::chrono::seconds(10);
constexpr auto kSettle = std::chrono::seconds(2);
// The dialog's "Install Game" button.
constexpr const char* kInstallClick = "click 248 180\n";

double gIdle = 0;
double gWatching = 0;

void WriteExecutable(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << text;
  fs::permissions(path, fs::perms::owner_all);
}

// A folder holding the launcher's copy and its fakes, removed at the end.
class LauncherFolder {
 public:
  LauncherFolder() {
    char pattern[] = "/tmp/wimbel2-launcher-XXXXXX";
    if (mkdtemp(pattern) == nullptr) return;
    dir_ = pattern;
    std::error_code ec;
    fs::create_directories(dir_ / "bin");
    fs::copy_file(benchsupport::BinFolder() / "Installer", Launcher(), ec);
    if (ec) return;
    // An installation that lasts as long as the launcher.
    WriteExecutable(dir_ / "bin" / "wimbel2-install",
                    "#!/bin/sh\nwhile kill -0 $PPID 2>/dev/null; do sleep 0.2; done\n");
    WriteExecutable(dir_ / "fakes" / "xdg-mime", "#!/bin/sh\necho org.example.Viewer.desktop\n");
    ok_ = true;
  }
  ~LauncherFolder() {
    std::error_code ec;
    if (!dir_.empty()) fs::remove_all(dir_, ec);
  }
  bool Ok() const { return ok_; }
  fs::path Launcher() const { return dir_ / "bin" / "Installer"; }
  std::map<std::string, std::string> Environment() const {
    const char* path = std::getenv("PATH");
    return {{"PATH", (dir_ / "fakes").string() + ":" + (path ? path : "/usr/bin:/bin")},
            {"HOME", (dir_ / "home").string()},
            {"XDG_CONFIG_HOME", (dir_ / "config").string()},
            {"XDG_CONFIG_DIRS", (dir_ / "etc-xdg").string()}};
  }

 private:
  fs::path dir_;
  bool ok_ = false;
};

double MeasureLauncher(benchmark::State& state, const std::string& script) {
  double fraction = -1;
  for (auto _ : state) {
    LauncherFolder folder;
    if (!folder.Ok()) {
      state.SkipWithError("the launcher's folder could not be made (is Installer built?)");
      break;
    }
    std::string error;
    fraction = benchsupport::MeasureScriptedProgramCpu(folder.Launcher().string(), script, folder.Environment(), kSettle,
                                                       kMeasured, &error);
    if (fraction < 0) {
      state.SkipWithError(error.c_str());
      break;
    }
  }
  state.counters["cpu_fraction_of_one_core"] = fraction;
  return fraction;
}

void BM_LauncherIdle(benchmark::State& state) { gIdle = MeasureLauncher(state, "wait 600000\n"); }
BENCHMARK(BM_LauncherIdle)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_LauncherWatchingAnInstallation(benchmark::State& state) {
  gWatching = MeasureLauncher(state, std::string("wait 300\n") + kInstallClick + "wait 600000\n");
}
BENCHMARK(BM_LauncherWatchingAnInstallation)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return benchsupport::RunCpuBenchmarks(argc, argv, kMeasured,
                                        {{"launcher idle", &gIdle}, {"launcher watching an installation", &gWatching}});
}
