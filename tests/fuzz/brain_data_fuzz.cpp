// Reads any bytes as the brain screen reads brain.dat, for each of the
// three brains. Beyond not crashing: a brain keeps at most seven sections,
// each of a catalogue game with 1 to 30 item values within 0 to 255, and
// the lookups by game and by mask value stay inside the list.
#include <cstdint>
#include <cstdio>

#include "players/record/brain_sections.h"
#include "players/record/game_catalogue.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

// The bytes as a read-only stream (fmemopen needs at least one byte).
FILE* OpenBytes(const uint8_t* data, size_t size) {
  if (size == 0) return std::tmpfile();
  return fmemopen(const_cast<uint8_t*>(data), size, "r");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FILE* file = OpenBytes(data, size);
  if (file == nullptr) return 0;
  for (int brain = 1; brain <= 3; ++brain) {
    const std::vector<BrainSection> sections = ReadBrainSections(file, brain);
    Check(sections.size() <= static_cast<size_t>(kMaxBrainSections));
    for (const BrainSection& s : sections) {
      Check(IsStatGameIndex(s.statIndex));
      Check(s.first >= 0 && s.last <= kMaxItemValue && s.ItemCount() >= 1 && s.ItemCount() <= kMaxSectionItems);
      const int found = FindSectionOfGame(sections, s.statIndex);
      Check(found >= 0 && found < static_cast<int>(sections.size()));
    }
    for (int value = 0; value <= kMaxItemValue; ++value) {
      const int found = FindSectionOfValue(sections, value);
      Check(found < static_cast<int>(sections.size()));
      if (found >= 0) Check(sections[static_cast<size_t>(found)].Holds(value));
    }
  }
  std::fclose(file);
  return 0;
}
