// Cost of resolving program file names, against a plain stat() of the path
// the name resolves to (the least any open must do). The counter "x_stat" is
// the ratio.
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/files.h"

namespace {

namespace fs = std::filesystem;

// A user folder and a data folder below the system's temporary folder, with
// a few hundred entries per folder so that listings cost what real media
// folders cost.
struct Tree {
  fs::path root;
  fs::path user;
  fs::path data;
  Tree() {
    root = fs::temp_directory_path() / ("wimbel2-bench-" + std::to_string(::getpid()));
    user = root / "user";
    data = root / "data";
    for (const fs::path& side : {user, data}) {
      for (int i = 0; i < 300; ++i) {
        fs::create_directories(side / "Bitmap" / "Common");
        std::ofstream(side / "Bitmap" / "Common" / ("Picture" + std::to_string(i) + ".JPG")) << i;
      }
    }
    std::ofstream(data / "Bitmap" / "Common" / "OnlyInData.JPG") << "data";
    fs::current_path(user);
    platform::SetInstalledDataFolder(data.string());
  }
  ~Tree() {
    fs::current_path(fs::temp_directory_path());
    std::error_code ec;
    fs::remove_all(root, ec);
  }
};

Tree& TheTree() {
  static Tree tree;
  return tree;
}

double StatSeconds(const std::string& path, int64_t iterations) {
  const auto start = std::chrono::steady_clock::now();
  for (int64_t i = 0; i < iterations; ++i) {
    struct stat st {};
    benchmark::DoNotOptimize(::stat(path.c_str(), &st));
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Resolve(benchmark::State& state, const std::string& name) {
  TheTree();
  const std::string path = platform::ResolvePath(name);
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) benchmark::DoNotOptimize(platform::ResolvePath(name));
  const double ours = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  state.counters["x_stat"] = ours / StatSeconds(path, state.iterations());
}

void BM_ResolveAsSpelled(benchmark::State& state) { Resolve(state, "Bitmap\\Common\\Picture7.JPG"); }
void BM_ResolveOtherCase(benchmark::State& state) { Resolve(state, "bitmap\\common\\picture7.jpg"); }
void BM_ResolveFromDataFolder(benchmark::State& state) { Resolve(state, "bitmap\\common\\onlyindata.jpg"); }
void BM_ResolveDriveName(benchmark::State& state) {
  platform::UseSystemMountTable();
  Resolve(state, "C:\\etc\\HOSTNAME");
}

BENCHMARK(BM_ResolveAsSpelled);
BENCHMARK(BM_ResolveOtherCase);
BENCHMARK(BM_ResolveFromDataFolder);
BENCHMARK(BM_ResolveDriveName);

}  // namespace

BENCHMARK_MAIN();
