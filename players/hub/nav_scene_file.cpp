#include "players/hub/nav_scene_file.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "common/settings.h"
#include "common/tagged_text.h"

namespace {

// Picture names are read into buffers of this size, as the other readers do.
constexpr std::size_t kNameSize = 260;

// A name is one word that fits the buffer, without zero bytes in it (they
// would cut it short).
bool ReadName(FILE* file, std::string* name) {
  std::array<char, kNameSize> word{};
  const std::size_t length = ReadNextWord(file, word.data(), word.size());
  if (length == 0 || length >= word.size() || std::strlen(word.data()) != length) return false;
  *name = word.data();
  return true;
}

}  // namespace

std::string NavDataPath() { return std::string(kNavDataFolder) + GetLanguageFolder() + kNavDataName; }

bool ReadNavScenePictures(FILE* file, const char* tag, NavScenePictures* pictures) {
  if (file == nullptr || pictures == nullptr) return false;
  if (SeekStringOnFile(file, tag, kSeekFromStart) < 0) return false;
  if (SeekStringOnFile(file, "#BGR", kSeekFromHere) < 0) return false;
  NavScenePictures read;
  if (!ReadName(file, &read.background) || !ReadName(file, &read.hotSpots) || !ReadName(file, &read.walk)) {
    return false;
  }
  *pictures = std::move(read);
  return true;
}

NavSceneSpots ReadNavSceneSpots(FILE* file, const char* tag) {
  NavSceneSpots result;
  if (file == nullptr) return result;
  if (SeekStringOnFile(file, tag, kSeekFromStart) < 0) return result;
  if (SeekStringOnFile(file, "#NUMSPOTS", kSeekFromHere) < 0) return result;
  int count = -1;
  if (!ReadNextInt(file, &count)) return result;
  result.declared = count;
  result.countOutOfRange = count < 0 || count > kMaxNavSpots;
  count = std::clamp(count, 0, kMaxNavSpots);
  if (count == 0 || SeekStringOnFile(file, "#SPOTS", kSeekFromHere) < 0) return result;
  for (int i = 0; i < count; ++i) {
    NavSpot spot;
    if (!ReadNextInt(file, &spot.value) || !ReadName(file, &spot.picture) || !ReadNextInt(file, &spot.x) ||
        !ReadNextInt(file, &spot.y)) {
      break;
    }
    result.spots.push_back(std::move(spot));
  }
  return result;
}
