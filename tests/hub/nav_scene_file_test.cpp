// Reading nav.dat: a scene's pictures and its spots, the count kept to
// 0..10, and what a missing tag or a cut line gives.
#include "players/hub/nav_scene_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// Puts a small scene text in a temporary file and checks what ReadNavScenePictures and
// ReadNavSceneSpots take from it. Both get the open file and a tag, and one test reads the same
// file several times in a row. A read therefore has to find its tag wherever the previous one
// stopped: the spots of #HALL are asked for after its pictures have already been read.
struct MemoryFile {
  explicit MemoryFile(const std::string& text) {
    // The rewind does two jobs: it goes back to the start, and it is the positioning call C
    // demands between writing and reading one stream.
    file = std::tmpfile();
    std::fputs(text.c_str(), file);
    std::rewind(file);
  }
  ~MemoryFile() { std::fclose(file); }
  FILE* file;
};

constexpr const char* kNavDat =
    "#HALL\n#BGR bitmap\\nav\\hall.jpg bitmap\\nav\\hallhs.png bitmap\\nav\\hallw.png\n#NUMSPOTS 2\n#SPOTS\n"
    "251 bitmap\\nav\\h1.jpg 1000 110\n253 bitmap\\nav\\h2.jpg 1180 110\n\n"
    "#HALLWITHSHIP\n#BGR a.jpg b.png c.png\n#NUMSPOTS 11\n#SPOTS\n"
    "1 p.jpg 0 0\n2 p.jpg 0 0\n3 p.jpg 0 0\n4 p.jpg 0 0\n5 p.jpg 0 0\n6 p.jpg 0 0\n7 p.jpg 0 0\n8 p.jpg 0 0\n"
    "9 p.jpg 0 0\n10 p.jpg 0 0\n11 p.jpg 0 0\n\n"
    "#SHIP\n#BGR s.jpg\n#NUMSPOTS -1\n#SPOTS\n1 p.jpg 0 0\n\n"
    "#TOWN\n#BGR t.jpg th.png tw.png\n#NUMSPOTS 3\n#SPOTS\n132 f.jpg 380 110\n205 n.jpg\n"
    "#CABIN\n#BGR c.jpg ch.png\n";

TEST(NavSceneFile, ReadsTheScenePicturesAndSpots) {
  MemoryFile nav(kNavDat);
  NavScenePictures pictures;
  ASSERT_TRUE(ReadNavScenePictures(nav.file, "#HALL", &pictures));
  EXPECT_EQ(pictures.background, "bitmap\\nav\\hall.jpg");
  EXPECT_EQ(pictures.hotSpots, "bitmap\\nav\\hallhs.png");
  EXPECT_EQ(pictures.walk, "bitmap\\nav\\hallw.png");
  const NavSceneSpots spots = ReadNavSceneSpots(nav.file, "#HALL");
  EXPECT_EQ(spots.declared, 2);
  EXPECT_FALSE(spots.countOutOfRange);
  ASSERT_EQ(spots.spots.size(), 2u);
  EXPECT_EQ(spots.spots[1].value, 253);
  EXPECT_EQ(spots.spots[1].picture, "bitmap\\nav\\h2.jpg");
  EXPECT_EQ(spots.spots[1].x, 1180);
  EXPECT_EQ(spots.spots[1].y, 110);
  // A tag is a whole word: "#HALL" does not find "#HALLWITHSHIP".
  ASSERT_TRUE(ReadNavScenePictures(nav.file, "#HALLWITHSHIP", &pictures));
  EXPECT_EQ(pictures.background, "a.jpg");
}

TEST(NavSceneFile, CountsOutsideZeroToTenAreKeptInsideAndReported) {
  MemoryFile nav(kNavDat);
  struct Case {
    const char* tag;
    int declared;
    bool outOfRange;
    size_t read;
  };
  // The declared number stays as written even when the list is cut to ten. -1 alone does not mean
  // a missing scene: #SHIP writes -1 and is reported out of range, #MILL is absent and is not.
  const Case cases[] = {
      {"#HALLWITHSHIP", 11, true, 10},  // eleven given: ten read
      {"#SHIP", -1, true, 0},
      {"#TOWN", 3, false, 1},  // a cut line ends the list
      {"#MILL", -1, false, 0},  // no such scene
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    const NavSceneSpots spots = ReadNavSceneSpots(nav.file, c.tag);
    EXPECT_EQ(spots.declared, c.declared);
    EXPECT_EQ(spots.countOutOfRange, c.outOfRange);
    EXPECT_EQ(spots.spots.size(), c.read);
  }
}

TEST(NavSceneFile, MissingPicturesAreNoScene) {
  MemoryFile nav(kNavDat);
  NavScenePictures pictures;
  // Filled beforehand to show that a failed read leaves the output alone, even for #CABIN, where
  // two names are there before the third is missed.
  pictures.background = "kept";
  EXPECT_FALSE(ReadNavScenePictures(nav.file, "#CABIN", &pictures)) << "two names of three";
  EXPECT_FALSE(ReadNavScenePictures(nav.file, "#MILL", &pictures));
  EXPECT_EQ(pictures.background, "kept");
  EXPECT_FALSE(ReadNavScenePictures(nullptr, "#HALL", &pictures));
}

}  // namespace
