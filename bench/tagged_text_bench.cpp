// Finding a tag in a large catalogue: the bounded word reader against the
// plain fscanf("%s") loop it replaces, on the same file. Prints the ratio
// (ours / reference) at the end.
#include <benchmark/benchmark.h>

#include "bench/ratio_reporter.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "common/tagged_text.h"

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

}  // namespace

int main(int argc, char** argv) {
  return benchsupport::RunWithRatios(argc, argv, [](const benchsupport::RatioReporter& r) {
    r.PrintRatio("BM_SeekStringOnFile", "BM_ReferenceFscanf", "SeekStringOnFile / fscanf reference");
  });
}
