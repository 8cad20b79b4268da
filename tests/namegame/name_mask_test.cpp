// The map mask's lookups: the value under a screen point (0 for no area and
// outside the mask), and the first pixel of an area's value, rows counted
// from the top whatever order the file stores them in.
#include "words/namegame/name_mask.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "demo/generator/index_pictures.h"
#include "tests/support/media_files.h"
#include "tests/support/temp_dir.h"

namespace {

class NameMask : public testing::Test {
 protected:
  // A mask of w x h with the regions of an index map.
  void Load(int w, int h, const char* map) {
    const demoset::MediaFile file{"bitmap\\name\\mask.png", demoset::MediaKind::kIndexPng, w, h, 0, map};
    std::string error;
    const std::vector<uint8_t> bytes = demogen::MakeIndexPng(file, &error);
    ASSERT_FALSE(bytes.empty()) << error;
    const std::string path = (dir_.Path() / "mask.png").string();
    testsupport::WriteText(path, std::string(bytes.begin(), bytes.end()));
    ASSERT_EQ(mask_.LoadPNGFile(path.c_str()), 1);
  }
  CDib8 mask_;
  testsupport::TempDir dir_{"name-mask"};
};

// The origin (240, 70); a band of 1 at the top, a gap of 0, a band of 2,
// and a triangle of 3 at the bottom right.
constexpr int kLeft = 240, kTop = 70;

TEST_F(NameMask, TheValueUnderAPointCountsRowsFromTheTop) {
  Load(37, 30, "ground 0; rect 0 0 37 9: 1; rect 0 12 37 8: 2; poly 36 20 36 29 20 29: 3");
  struct Case {
    int x, y, value;
  };
  const Case cases[] = {
      {kLeft + 5, kTop + 2, 1},     {kLeft + 36, kTop + 8, 1},  {kLeft + 5, kTop + 10, 0},  // the gap
      {kLeft + 5, kTop + 15, 2},    {kLeft + 35, kTop + 28, 3}, {kLeft + 2, kTop + 28, 0},
      {kLeft - 1, kTop + 2, 0},     {kLeft + 37, kTop + 2, 0},  {kLeft + 5, kTop - 1, 0},  // outside
      {kLeft + 5, kTop + 30, 0},    {-500, -500, 0},            {100000, 100000, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NameMaskValueAt(mask_, kLeft, kTop, platform::Point{c.x, c.y}), c.value) << c.x << "," << c.y;
  }
}

TEST_F(NameMask, AnAreasFirstPixelIsFoundFromTheTop) {
  Load(40, 30, "ground 0; rect 10 20 5 5: 4; rect 30 3 6 2: 4; rect 2 7 3 3: 5");
  struct Case {
    int value;
    bool found;
    int x, y;
  };
  // Value 4 has a lower block further left: the upper one comes first.
  const Case cases[] = {{4, true, kLeft + 30, kTop + 3}, {5, true, kLeft + 2, kTop + 7}, {6, false, 0, 0},
                        {0, false, 0, 0}};
  for (const Case& c : cases) {
    platform::Point at{-1, -1};
    EXPECT_EQ(NameFirstPixelOf(mask_, kLeft, kTop, c.value, at), c.found) << c.value;
    if (c.found) {
      EXPECT_EQ(at.x, c.x) << c.value;
      EXPECT_EQ(at.y, c.y) << c.value;
    }
  }
}

TEST_F(NameMask, AnEmptyMaskNamesNoArea) {
  const CDib8 empty;
  platform::Point at{};
  EXPECT_EQ(NameMaskValueAt(empty, 0, 0, platform::Point{1, 1}), 0);
  EXPECT_FALSE(NameFirstPixelOf(empty, 0, 0, 1, at));
}

}  // namespace
