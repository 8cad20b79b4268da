// Reads any bytes as the name game reads name.dat: the world's part, then
// every continent it lists. Beyond not crashing: a continent read as
// playable has 1 to 10 areas with mask values 1 to 255, words within their
// fields and a name for every area's letter; the index to play stays
// within the list.
#include <cstdint>
#include <cstdio>

#include "tests/fuzz/fuzz_bytes.h"
#include "words/namegame/name_data.h"

using fuzzbytes::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FILE* file = fuzzbytes::OpenBytes(data, size);
  if (file == nullptr) return 0;
  const NameWorldData world = ReadNameWorld(file);
  Check(world.people.size() <= static_cast<size_t>(kNameMaxPeople));
  for (const std::string& person : world.people) Check(!person.empty() && person.size() < kNamePersonSize);
  const int count = static_cast<int>(world.continents.size());
  for (int index = -1; index <= count + 1; ++index) {
    const int played = NameContinentToPlay(index, count);
    Check(played >= 1 && (count == 0 || played <= count));
    if (index < 1 || index > count) continue;
    NameContinent continent;
    std::string problem;
    if (!ReadNameContinent(file, world, index, continent, problem)) {
      Check(!problem.empty());
      continue;
    }
    Check(world.problem.empty());
    Check(world.talkers.size() >= static_cast<size_t>(kNameFigures));
    Check(!continent.areas.empty() && continent.areas.size() <= static_cast<size_t>(kNameMaxAreas));
    for (const NameArea& area : continent.areas) {
      Check(area.value >= 1 && area.value <= 255);
      Check(area.name.size() < kNameAreaNameSize && area.wave.size() < kNameWaveSize);
      bool named = false;
      for (const std::string& person : world.people) named = named || NameBeginsWith(person, area.letter);
      Check(named);
    }
  }
  std::fclose(file);
  return 0;
}
