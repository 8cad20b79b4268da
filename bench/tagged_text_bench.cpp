// Finding a tag in a large catalogue: the bounded word reader against the
// plain fscanf("%s") loop it replaces, on the same file. Prints the ratio
// (ours / reference) at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "shell/util/tagged_text.h"

namespace {

// A catalogue of 5000 items of a few tags each (about 200 KB), CRLF lines,
// with the searched tag at the very end.
FILE* MakeCatalogue() {
  static std::string text;
  if (text.empty()) {
    text = "#NUMITEMS 5000\r\n";
    for (int i = 0; i < 5000; ++i) {
      text += "#ITEM\r\n#NAME word_" + std::to_string(i) + "\r\n#POS " + std::to_string(i % 640) + " " +
              std::to_string(i % 480) + "\r\n#SOUND audio\\words\\w" + std::to_string(i) + ".wav\r\n";
    }
    text += "#LASTTAG 7\r\n";
  }
  FILE* file = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), file);
  return file;
}

void BM_SeekStringOnFile(benchmark::State& state) {
  FILE* file = MakeCatalogue();
  for (auto _ : state) benchmark::DoNotOptimize(SeekStringOnFile(file, "#LASTTAG", kSeekFromStart));
  std::fclose(file);
}
BENCHMARK(BM_SeekStringOnFile);

// The reference: a word read with fscanf into a buffer, compared with strcmp.
long ReferenceSeek(FILE* file, const char* tag) {
  std::fseek(file, 0, SEEK_SET);
  char word[kTaggedWordBufferSize];
  while (std::fscanf(file, "%4047s", word) == 1) {
    if (std::strcmp(word, tag) == 0) return std::ftell(file);
  }
  return -1;
}

void BM_ReferenceFscanf(benchmark::State& state) {
  FILE* file = MakeCatalogue();
  for (auto _ : state) benchmark::DoNotOptimize(ReferenceSeek(file, "#LASTTAG"));
  std::fclose(file);
}
BENCHMARK(BM_ReferenceFscanf);

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    // Plain runs, or the medians when repetitions are asked for.
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") {
        times_[run.run_name.function_name] = run.GetAdjustedRealTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  double Ratio() const {
    auto ours = times_.find("BM_SeekStringOnFile");
    auto reference = times_.find("BM_ReferenceFscanf");
    if (ours == times_.end() || reference == times_.end() || reference->second <= 0) return 0;
    return ours->second / reference->second;
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  if (reporter.Ratio() > 0) std::printf("SeekStringOnFile / fscanf reference: %.2f\n", reporter.Ratio());
  benchmark::Shutdown();
  return 0;
}
