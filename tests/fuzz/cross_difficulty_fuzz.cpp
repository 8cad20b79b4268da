// Runs diff.dat's reader over any bytes. Beyond not crashing, checks that
// only levels 1..count hold sections and that every level the game can set
// stays inside them.
#include <climits>
#include <cstdint>
#include <cstdio>

#include "tests/fuzz/fuzz_input.h"
#include "words/crossword/cross_difficulty.h"

using fuzzinput::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::FILE* file = fuzzinput::TempFileWith(data, size);
  if (file == nullptr) return 0;
  CrossDifficultyFile read;
  ReadCrossDifficultyFile(file, read);
  for (const auto& [level, section] : read.sections) Check(level >= 1 && level <= read.header.count);
  std::rewind(file);
  CCrossDifficulty difficulty;
  difficulty.Initialize(file);
  std::fclose(file);
  const int top = difficulty.GetCount() < 1 ? 1 : difficulty.GetCount();
  for (const int level : {-1, 0, 1, 2, top, top < INT_MAX ? top + 1 : top}) {
    difficulty.SetLevel(level);
    Check(difficulty.GetLevel() >= 1 && difficulty.GetLevel() <= top);
    difficulty.Up();
    Check(difficulty.GetLevel() >= 1 && difficulty.GetLevel() <= top);
  }
  return 0;
}
