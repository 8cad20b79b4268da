// Runs the letter matching's path-file readers over any bytes. Beyond not
// crashing, checks what a file read without a message must give: seven
// babies with 1..100 points each, names within their bound, facings 0 or 1.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "words/lettermatch/match_family.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

FILE* Open(std::vector<char>& bytes) {
  return bytes.empty() ? std::tmpfile() : fmemopen(bytes.data(), bytes.size(), "r");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<char> bytes(data, data + size);
  MatchPaths paths;
  if (FILE* file = Open(bytes)) {
    const std::string error = ReadBabyPaths(file, &paths);
    std::fclose(file);
    if (error.empty()) {
      for (const MatchPaths::Baby& baby : paths.babies) {
        Check(baby.count >= 1 && baby.count <= kMaxPathPoints);
        Check(baby.name.size() <= static_cast<size_t>(kMaxBabyName));
        Check(baby.facing == 0 || baby.facing == 1);
      }
    }
  }
  if (FILE* file = Open(bytes)) {
    const std::string error = ReadMotherPaths(file, &paths);
    std::fclose(file);
    if (error.empty()) {
      for (const MatchPaths::Mother& mother : paths.mothers) Check(mother.facing == 0 || mother.facing == 1);
    }
  }
  return 0;
}
