// Reads any bytes as the play counter "PLAYDATA\counter.dat". Beyond not
// crashing: a count is written back whole (no temporary file left), it is
// one more than a count the program wrote, and the answer follows the
// allowed number of runs.
#include <climits>
#include <cstdint>
#include <cstdio>
#include <string>

#include "players/signin/intro_counter.h"
#include "tests/fuzz/fuzz_folder.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

constexpr int kAllowedRuns = 2;

// A count as the program writes it: 1 to 10 digits and nothing else.
bool ParseWrittenCount(const std::string& text, long long* count) {
  if (text.empty() || text.size() > 10) return false;
  long long value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  *count = value;
  return true;
}

std::string ReadFile(const std::string& path) {
  std::string text;
  if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
    char chunk[64];
    size_t count = 0;
    while ((count = std::fread(chunk, 1, sizeof chunk, file)) > 0) text.append(chunk, count);
    std::fclose(file);
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzzsupport::ScratchFolder folder("counter-fuzz");
  if (!folder.Ok() || !folder.Write("PLAYDATA/counter.dat", data, size) ||
      !folder.Write("data/combine/param.dat", "#HOWMANYTIMESPLAYUNNINTERRUPATBLEINTRO " + std::to_string(kAllowedRuns))) {
    return 0;
  }
  // A count as the program writes it must count on by one.
  long long written = -1;
  const bool asWritten =
      size <= 9 && ParseWrittenCount(std::string(reinterpret_cast<const char*>(data), size), &written);

  const int skippable = CountIntroRun(folder.Path().c_str());
  long long after = -1;
  Check(ParseWrittenCount(ReadFile(folder.Path() + "/PLAYDATA/counter.dat"), &after));
  Check(after >= 1 && after <= INT_MAX);
  if (asWritten) Check(after == written + 1);
  // The runs counted before this one decide (a count that saturated stays).
  if (after < INT_MAX) Check(skippable == (after - 1 <= kAllowedRuns ? 0 : 1));
  Check(!folder.Exists("PLAYDATA/counter.dat.tmp"));
  return 0;
}
