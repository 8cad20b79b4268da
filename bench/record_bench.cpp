// The player record's file: loading a full WINLIST.DAT, and saving it through
// a synced temporary file renamed over the old one, against the reference of
// writing the file in place with no sync (what a plain "wt" open does).
// Prints the ratio of the safe save to the reference at the end.
#include <benchmark/benchmark.h>

#include "bench/ratio_reporter.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <unistd.h>

#include "platform/options.h"
#include "players/record/player_stat.h"

namespace {

int Quiet(const char*, int, int) { return 1; }

// A signed-in record in a folder of its own, with a long history in every game.
class BenchRecord {
 public:
  BenchRecord() {
    folder_ = std::filesystem::temp_directory_path() / ("record-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    std::filesystem::current_path(folder_);
    CPlayerStat::sShowMessage = &Quiet;
    platform::RunOptions options = platform::Options();
    options.date = platform::RunDate{2024, 3, 15};
    platform::SetOptionsForTests(options);
    record_ = std::make_unique<CPlayerStat>();
    record_->SetStaticDirs();
    record_->SetPlayer("BENCH");
    for (int session = 0; session < kNumSessions; ++session) {
      for (int g = 0; g < kNumStatGames; ++g) record_->AddProgress(g, 10 + session, g);
    }
    record_->Save();
  }
  ~BenchRecord() {
    std::error_code ec;
    std::filesystem::current_path(folder_.parent_path(), ec);
    std::filesystem::remove_all(folder_, ec);
  }
  CPlayerStat& Record() { return *record_; }
  std::string RecordFile() const { return (folder_ / "PLAYDATA" / "BENCH.REC" / "WINLIST.DAT").string(); }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<CPlayerStat> record_;
};

BenchRecord& Bench() {
  static BenchRecord bench;
  return bench;
}

void BM_Load(benchmark::State& state) {
  CPlayerStat& record = Bench().Record();
  for (auto _ : state) benchmark::DoNotOptimize(record.Load());
}
BENCHMARK(BM_Load);

void BM_Save(benchmark::State& state) {
  CPlayerStat& record = Bench().Record();
  for (auto _ : state) benchmark::DoNotOptimize(record.Save());
}
BENCHMARK(BM_Save);

// The reference: the same text written straight over the record file.
void BM_ReferenceSaveInPlace(benchmark::State& state) {
  CPlayerStat& record = Bench().Record();
  const std::string path = Bench().RecordFile();
  for (auto _ : state) {
    FILE* file = std::fopen(path.c_str(), "w");
    record.WriteRecordFile(file);
    std::fclose(file);
  }
}
BENCHMARK(BM_ReferenceSaveInPlace);

}  // namespace

int main(int argc, char** argv) {
  return benchsupport::RunWithRatios(argc, argv, [](const benchsupport::RatioReporter& r) {
    r.PrintRatio("BM_Save", "BM_ReferenceSaveInPlace", "Save (temporary file, sync, rename) / in-place write");
  });
}
