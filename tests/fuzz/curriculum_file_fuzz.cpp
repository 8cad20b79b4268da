// Reads any bytes as a curriculum category file, for every category tag.
// Beyond not crashing: a missing tag gives nothing, the buttons never
// outnumber the declared count, and each is one word of the file.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "players/curriculum/curriculum_file.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<char> bytes(data, data + size);
  for (const char* tag : kCurriculumCategoryTags) {
    std::FILE* file = bytes.empty() ? std::tmpfile() : fmemopen(bytes.data(), bytes.size(), "r");
    if (file == nullptr) return 0;
    const CurriculumCategory category = ReadCurriculumCategory(file, tag, 0);
    std::fclose(file);
    if (!category.found) {
      Check(category.head.empty() && category.body.empty() && category.entries.empty());
      continue;
    }
    Check(category.entries.size() <= size / 10 + 1);
    for (const CurriculumEntry& entry : category.entries) {
      Check(!entry.key.empty() && entry.key.size() <= size);
      Check(entry.key.find_first_of(" \t\r\n") == std::string::npos);
    }
  }
  return 0;
}
