// Runs the critter collection's catalogue reader over any bytes. Beyond not
// crashing, checks what must hold for every file: a catalogue read without
// a message holds 1 to 30 critters, each with a key, a picture, an album
// button made from it, at most ten syllables and clips, every syllable
// within its buffer and every clip under the clip folder; with a message it
// holds no more critters than it found.
#include <cstdint>
#include <cstdio>
#include <string>

#include "play/crit/crit_catalogue.h"
#include "tests/fuzz/fuzz_input.h"

using fuzzinput::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FILE* file = fuzzinput::TempFileWith(data, size);
  if (file == nullptr) return 0;
  CritCatalogue catalogue;
  const std::string error = ReadCritCatalogue(file, &catalogue);
  std::fclose(file);
  Check(catalogue.critters.size() <= static_cast<size_t>(kMaxCritters));
  if (!error.empty()) {
    Check(catalogue.critters.size() <= static_cast<size_t>(catalogue.count));
    return 0;
  }
  Check(catalogue.count >= 1 && catalogue.count <= kMaxCritters);
  Check(catalogue.critters.size() == static_cast<size_t>(catalogue.count));
  for (const CritRecord& critter : catalogue.critters) {
    Check(!critter.key.empty() && critter.key.size() < static_cast<size_t>(kCritWordSize));
    Check(critter.displayName.size() == critter.key.size());
    Check(!critter.picture.empty() && critter.picture.size() < static_cast<size_t>(kCritWordSize));
    Check(critter.albumButton.size() == critter.picture.size() + 1);
    Check(critter.syllables.size() <= static_cast<size_t>(kMaxCritClips));
    Check(critter.clips.size() <= static_cast<size_t>(kMaxCritClips));
    for (const std::string& syllable : critter.syllables) Check(syllable.size() < static_cast<size_t>(kCritSyllableSize));
    for (const std::string& clip : critter.clips) {
      Check(clip.rfind(kCritClipFolder, 0) == 0);
      Check(clip.size() < static_cast<size_t>(kCritWordSize));
    }
  }
  return 0;
}
