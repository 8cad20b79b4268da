#include "players/hub/nav_scene_file.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "common/bad_file.h"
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

// Seeks `word` after `from` and tells whether it comes before `before` (a
// tag the scene's own `word` precedes): otherwise what was found belongs to
// a later scene, and this one lacks it. The file stands after it when found.
bool SeekInScene(FILE* file, const char* word, long from, const char* before) {
  std::fseek(file, from, SEEK_SET);
  const long limit = SeekStringOnFile(file, before, kSeekFromHere);
  std::fseek(file, from, SEEK_SET);
  const long at = SeekStringOnFile(file, word, kSeekFromHere);
  return at >= 0 && (limit < 0 || at < limit);
}

}  // namespace

std::string NavDataPath() { return std::string(kNavDataFolder) + GetLanguageFolder() + kNavDataName; }

bool ReadNavScenePictures(FILE* file, const char* tag, NavScenePictures* pictures) {
  if (file == nullptr || pictures == nullptr) return false;
  CBadFileNotice notice(kNavFileName);
  if (SeekStringOnFile(file, tag, kSeekFromStart) < 0) {
    notice.MissingTag(tag);
    return false;
  }
  if (!SeekInScene(file, "#BGR", std::ftell(file), "#NUMSPOTS")) {
    notice.MissingTag((std::string(tag) + " #BGR").c_str());
    return false;
  }
  NavScenePictures read;
  if (!ReadName(file, &read.background) || !ReadName(file, &read.hotSpots) || !ReadName(file, &read.walk)) {
    notice.Fault(std::string("the scene ") + tag + " does not name its three pictures after #BGR");
    return false;
  }
  *pictures = std::move(read);
  return true;
}

NavSceneSpots ReadNavSceneSpots(FILE* file, const char* tag) {
  NavSceneSpots result;
  if (file == nullptr) return result;
  CBadFileNotice notice(kNavFileName);
  const std::string numSpots = std::string(tag) + " #NUMSPOTS";
  if (SeekStringOnFile(file, tag, kSeekFromStart) < 0) {
    notice.MissingTag(tag);
    return result;
  }
  int count = -1;
  // "#NUMSPOTS" follows the scene's own "#BGR", before the next scene's.
  long from = std::ftell(file);
  if (SeekInScene(file, "#BGR", from, "#NUMSPOTS")) from = std::ftell(file);
  if (!SeekInScene(file, "#NUMSPOTS", from, "#BGR") || !ReadNextInt(file, &count)) {
    notice.MissingTag(numSpots.c_str());
    return result;
  }
  result.declared = count;
  result.countOutOfRange = count < 0 || count > kMaxNavSpots;
  if (result.countOutOfRange) notice.OutOfRange(numSpots.c_str(), count, 0, kMaxNavSpots);
  count = std::clamp(count, 0, kMaxNavSpots);
  if (count == 0) return result;
  if (SeekStringOnFile(file, "#SPOTS", kSeekFromHere) < 0) {
    notice.MissingTag((std::string(tag) + " #SPOTS").c_str());
    return result;
  }
  for (int i = 0; i < count; ++i) {
    NavSpot spot;
    if (!ReadNextInt(file, &spot.value) || !ReadName(file, &spot.picture) || !ReadNextInt(file, &spot.x) ||
        !ReadNextInt(file, &spot.y)) {
      notice.CountNotHeld(numSpots.c_str(), count, i);
      break;
    }
    result.spots.push_back(std::move(spot));
  }
  return result;
}
