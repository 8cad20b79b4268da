// The main loop's processor use while a game gates its frames at 50 ms: the
// shell's program with its test games (Wimbel2-testgames, built with the
// tests) runs headless on the real clock, and the process's user and system
// time over 10 s of real time (/proc/<pid>/stat) is reported as a fraction
// of one core. A loop that spun between frames would show about 1.0. The
// program gets the media it looks for at start (the id files and the
// loading clock's pictures), so no message box holds it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "tests/support/jpeg_files.h"

namespace {

namespace fs = std::filesystem;

constexpr auto kWarmUp = std::chrono::milliseconds(1000);
constexpr auto kMeasured = std::chrono::seconds(10);

std::string TestGamesProgram() {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return (self.parent_path() / "Wimbel2-testgames").string();
}

// A grey JPEG picture of width x height (the loading clock's pictures, so
// that no missing-file message holds the start up).
void WriteGreyJpeg(const fs::path& path, int width, int height) {
  testsupport::WriteJpegFile(path, std::vector<uint8_t>(static_cast<size_t>(width) * height * 3, 160), width,
                             height);
}

// utime + stime of a process in clock ticks; -1 when it cannot be read.
long CpuTicks(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Fields after the command name, which is in parentheses and may hold blanks.
  const size_t close = text.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  long utime = -1, stime = -1;
  // Field 3 (state) is the first here; utime and stime are fields 14 and 15.
  for (int n = 3; n <= 15 && fields >> field; ++n) {
    if (n == 14) utime = std::stol(field);
    if (n == 15) stime = std::stol(field);
  }
  return utime < 0 || stime < 0 ? -1 : utime + stime;
}

void BM_MainLoopCpuWhileGatingFrames(benchmark::State& state) {
  const std::string program = TestGamesProgram();
  if (access(program.c_str(), X_OK) != 0) {
    state.SkipWithError("Wimbel2-testgames not built");
    return;
  }
  char pattern[] = "/tmp/wimbel2-loop-XXXXXX";
  if (mkdtemp(pattern) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const fs::path dir = pattern;
  {
    std::ofstream(dir / "script.txt") << "wait 60000\n";
    // The media roots the program insists on finding: the id files, and
    // PATHS.TXT in the program folder pointing at them.
    const fs::path program = dir / "home" / "wimbel2";
    std::string paths;
    for (const char* folder : {"bitmap", "audio", "video", "flic", "mus", "flicnav"}) {
      fs::create_directories(dir / "media" / folder);
      std::ofstream(dir / "media" / folder / "wimbel2.id") << "Wimbel2\n";
    }
    for (const char* key : {"#BITMAP_PATH", "#AUDIO_PATH", "#VIDEO_PATH", "#FLIC_PATH", "#MUSIC_PATH",
                            "#NAV_FLIC_PATH", "#OPENING_FLIC_PATH"}) {
      paths += std::string(key) + " " + (dir / "media").string() + "/\n";
    }
    fs::create_directories(dir / "media" / "bitmap" / "common");
    for (const char* clock : {"clk_be", "clk_bl", "clk_ca", "clk_cr", "clk_fr", "clk_oc", "clk_pe", "clk_sn",
                              "clk_tu", "clk_ba"}) {
      WriteGreyJpeg(dir / "media" / "bitmap" / "common" / (std::string(clock) + ".jpg"), 320, 32);
    }
    fs::create_directories(program / "data" / "brain" / "english");
    std::ofstream(program / "PATHS.TXT") << paths;
    std::ofstream(program / "data" / "brain" / "english" / "brain.dat") << "#BRAIN1\n#NUMGAMES 0\n";
  }
  double fraction = 0;
  for (auto _ : state) {
    const pid_t pid = fork();
    if (pid == 0) {
      if (chdir(dir.c_str()) != 0) _exit(126);
      setenv("WIMBEL2_HEADLESS", "1", 1);
      setenv("WIMBEL2_CLOCK", "real", 1);
      setenv("WIMBEL2_SCRIPT", (dir / "script.txt").c_str(), 1);
      setenv("XDG_DATA_HOME", (dir / "home").c_str(), 1);
      setenv("SDL_VIDEODRIVER", "dummy", 1);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      if (FILE* null = std::freopen("/dev/null", "w", stderr)) (void)null;
      execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    std::this_thread::sleep_for(kWarmUp);
    if (waitpid(pid, nullptr, WNOHANG) == pid) {
      state.SkipWithError("the program ended early");
      break;
    }
    const long before = CpuTicks(pid);
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(kMeasured);
    const long after = CpuTicks(pid);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const bool ranThrough = waitpid(pid, nullptr, WNOHANG) == 0;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    if (before < 0 || after < 0 || !ranThrough) {
      state.SkipWithError("the program ended early");
      break;
    }
    fraction = static_cast<double>(after - before) / static_cast<double>(sysconf(_SC_CLK_TCK)) / seconds;
  }
  state.counters["cpu_fraction_of_one_core"] = fraction;
  std::printf("main loop, frames gated at 50 ms: %.3f of one core over %lld s\n", fraction,
              static_cast<long long>(kMeasured.count()));
  std::error_code ec;
  fs::remove_all(dir, ec);
}
BENCHMARK(BM_MainLoopCpuWhileGatingFrames)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
