// Reads any bytes as the hub's nav.dat, for every scene tag. Beyond not
// crashing, checks what the hub relies on: a scene never has more than ten
// spots, a count outside 0..10 is reported, and a scene's picture names are
// whole words.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "players/hub/nav_scene_file.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

FILE* OpenBytes(std::vector<char>& bytes) {
  if (bytes.empty()) return std::tmpfile();
  return fmemopen(bytes.data(), bytes.size(), "r");
}

bool IsWord(const std::string& name) {
  if (name.empty()) return false;
  for (const char c : name) {
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\0') return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<char> bytes(data, data + size);
  FILE* file = OpenBytes(bytes);
  if (file == nullptr) return 0;
  static const char* const kTags[] = {"#HALL", "#HALLWITHSHIP", "#SHIP",  "#SHIPWITHTOWN", "#TOWN",  "#MILL",
                                      "#MILLMINE", "#MINE",     "#MINENOTE", "#STORE",     "#SALOON", "#CABIN"};
  for (const char* tag : kTags) {
    NavScenePictures pictures;
    if (ReadNavScenePictures(file, tag, &pictures)) {
      Check(IsWord(pictures.background) && IsWord(pictures.hotSpots) && IsWord(pictures.walk));
    }
    const NavSceneSpots spots = ReadNavSceneSpots(file, tag);
    Check(spots.spots.size() <= static_cast<size_t>(kMaxNavSpots));
    if (spots.declared < -1 || spots.declared > kMaxNavSpots) Check(spots.countOutOfRange);
    if (spots.declared >= 0 && spots.declared <= kMaxNavSpots) Check(!spots.countOutOfRange);
    for (const NavSpot& spot : spots.spots) Check(IsWord(spot.picture));
  }
  std::fclose(file);
  return 0;
}
