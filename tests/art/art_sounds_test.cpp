// The art corner's sound table: the bird's lines follow their numbering
// rule, and every file the table registers is in the demo set.
#include "painting/art/art_sounds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "demo/set/demo_media_table.h"
#include "tests/art/art_fixture.h"

namespace arttest {
namespace {

// The first entry with the slot wins, and an id that no entry carries gives an empty string, which
// the check on 12 relies on.
std::string FileOf(int id) {
  for (const SoundTableEntry& entry : art::kArtSounds) {
    if (entry.slot == id) return entry.file;
  }
  return "";
}

TEST(ArtSounds, TheBirdsLinesFollowTheirNumbersAndEveryFileIsInTheSet) {
  // Two-digit ids lie 10 above the file number, so 41 is X37031 and 79 is X37069. The ids from 101
  // have other offsets: 101 gives 2, 111 gives 9 and 131 gives 33.
  const std::pair<int, const char*> lines[] = {
      {11, "audio\\bird\\X37001.wav"},  {101, "audio\\bird\\X37002.wav"}, {103, "audio\\bird\\X37004.wav"},
      {111, "audio\\bird\\X37009.wav"}, {113, "audio\\bird\\X37011.wav"}, {131, "audio\\bird\\X37033.wav"},
      {133, "audio\\bird\\X37035.wav"}, {41, "audio\\bird\\X37031.wav"},  {79, "audio\\bird\\X37069.wav"},
  };
  for (const auto& [id, file] : lines) EXPECT_EQ(FileOf(id), file) << id;
  EXPECT_EQ(FileOf(12), "") << "a line the game never says is not registered";

  std::set<int> slots;
  // The relative paths already begin with demo-media, so they are joined to the folder above it.
  const std::filesystem::path build = DemoMedia().parent_path();
  for (const SoundTableEntry& entry : art::kArtSounds) {
    // insert reports false for a slot already in the set; FileOf would never reach the second
    // entry.
    EXPECT_TRUE(slots.insert(entry.slot).second) << "slot " << entry.slot << " twice";
    EXPECT_TRUE(std::filesystem::exists(build / demoset::SetRelativePath(entry.file))) << entry.file;
  }
  EXPECT_TRUE(std::filesystem::exists(build / demoset::SetRelativePath(art::kNoPrinterClip)));
}

}  // namespace
}  // namespace arttest
