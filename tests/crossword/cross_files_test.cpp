// The crossword's files: cross.dat, refused with the layout and the reason
// when any layout could not be played, and the gallery crossgl.dat, read a
// page at a time with only picture names taken, and added to without
// losing what it held.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/files.h"
#include "tests/crossword/cross_test_support.h"
#include "tests/support/media_files.h"
#include "tests/support/temp_dir.h"
#include "words/crossword/cross_gallery_file.h"
#include "words/crossword/cross_layout_file.h"

namespace {

namespace fs = std::filesystem;
using crosstest::TextFile;

// The header promises two layouts, so a text that adds only one is incomplete. The refusal cases
// below rely on this: they add a good first layout and spoil the second.
const std::string kHeader = "#LAYOUT #NUMLAYOUTS 2 #TILEWIDTH 36 #TILEHEIGHT 36\n";
const std::string kGrid = "#REWARD #LEFTX 118 #TOPY 32 #GRIDS #WIDTH 52 #HEIGHT 40 #ROWS 10 #COLS 10\n";

TEST(CrossCatalogueFile, AGoodFileGivesEveryLayoutAndTheGalleryGrid) {
  // The size is columns first, then rows: "2 1 GO" is one row of two cells. The second layout
  // stands on a single line, so line breaks and spaces must separate values equally well.
  auto file = TextFile(kHeader + "#LAYOUT\n#LAYOUT1 3 3\nCAT\nO**\nW**\n#LAYOUT2 2 1 GO\n" + kGrid);
  CrossCatalogue catalogue;
  std::string error;
  ASSERT_TRUE(ReadCrossCatalogue(file.get(), catalogue, &error)) << error;
  ASSERT_EQ(catalogue.layouts.size(), 2U);
  EXPECT_EQ(catalogue.layouts[0].lines, (std::vector<std::string>{"CAT", "O**", "W**"}));
  EXPECT_EQ(catalogue.layouts[1].columns, 2);
  EXPECT_EQ(catalogue.header.tileWidth, 36);
  EXPECT_EQ(catalogue.gallery.leftX, 118);
  EXPECT_EQ(catalogue.gallery.height, 40);
}

TEST(CrossCatalogueFile, AFileThatCouldNotBePlayedIsRefusedWithTheLayoutAndWhy) {
  struct Case {
    const char* name;
    std::string text;
    std::string error;
  };
  const std::string good = "#LAYOUT1 3 1 CAT\n";
  // Each case breaks one rule and expects the message to name the layout, and the row where one is
  // at fault. Ten rows pass the size check, since the last case gets as far as its words: ten rows
  // of AB make 10 words across and 2 down, 12 in all. "A*B *** C*D" has no word because no two of
  // its letters touch.
  const Case cases[] = {
      {"no layout count", "#TILEWIDTH 36 #TILEHEIGHT 36 #LAYOUT1 3 1 CAT", "no layout"},
      {"no layout", "#LAYOUT #NUMLAYOUTS 0 #TILEWIDTH 36 #TILEHEIGHT 36", "no layout"},
      {"no tile size", "#LAYOUT #NUMLAYOUTS 1 #TILEWIDTH 36 #LAYOUT1 3 1 CAT", "no tile size"},
      {"a missing layout", kHeader + good, "layout 2: missing"},
      {"too wide", kHeader + good + "#LAYOUT2 16 1 ABCDEFGHIJKLMNOP", "layout 2: 16 x 1 is outside"},
      {"too tall", kHeader + good + "#LAYOUT2 1 11 A A A A A A A A A A A", "layout 2: 1 x 11 is outside"},
      {"no size", kHeader + good + "#LAYOUT2 CAT", "layout 2: no columns and rows"},
      {"a short row", kHeader + good + "#LAYOUT2 3 2 CAT GO", "layout 2: row 2 \"GO\" is not 3 cells"},
      {"a long row", kHeader + good + "#LAYOUT2 3 1 CATS", "layout 2: row 1 \"CATS\" is not 3 cells"},
      {"a small letter", kHeader + good + "#LAYOUT2 3 1 CaT", "layout 2: row 1 \"CaT\""},
      {"rows run out", kHeader + good + "#LAYOUT2 3 2 CAT", "layout 2: row 2 \"\""},
      {"no word", kHeader + good + "#LAYOUT2 3 3 A*B *** C*D", "layout 2: it has no word"},
      {"more than ten words", kHeader + good + "#LAYOUT2 2 10 AB AB AB AB AB AB AB AB AB AB",
       "layout 2: it has 12 words, more than 10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto file = TextFile(c.text);
    CrossCatalogue catalogue;
    std::string error;
    EXPECT_FALSE(ReadCrossCatalogue(file.get(), catalogue, &error));
    // Only a part of the message is compared, so its remaining wording may change without breaking
    // the case.
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
  std::string error;
  CrossCatalogue catalogue;
  // A file that could not be opened arrives as null and must be refused like a bad one, not read.
  EXPECT_FALSE(ReadCrossCatalogue(nullptr, catalogue, &error));
}

TEST(CrossGalleryFile, OnlyPictureNamesAreTakenAndAPageStartsAtItsOffset) {
  // Five words qualify: CAT, COW, BUS, the 19 X's and SUN. Small letters, an underscore and 20 or
  // more letters rule a word out. The 5000 Z's check that an overlong word is dropped whole, with
  // no tail of it taken as a name, and that SUN after it is still found.
  std::string text = "CAT\nfan\nA_B\nCOW BUS\n" + std::string(19, 'X') + "\n" + std::string(20, 'Y') + "\n" +
                     std::string(5000, 'Z') + "\nSUN\n";
  auto file = TextFile(text);
  const CrossGalleryPage all = ReadCrossGalleryPage(file.get(), 0);
  EXPECT_EQ(all.total, 5);
  EXPECT_EQ(all.words, (std::vector<std::string>{"CAT", "COW", "BUS", std::string(19, 'X'), "SUN"}));
  // The same handle is read twice, so it goes back to the start for the second page to count from
  // the first word again.
  std::rewind(file.get());
  const CrossGalleryPage later = ReadCrossGalleryPage(file.get(), 3);
  EXPECT_EQ(later.total, 5);
  // The offset counts accepted words, not lines: 3 skips CAT, COW and BUS. The total still covers
  // the whole file.
  EXPECT_EQ(later.words, (std::vector<std::string>{std::string(19, 'X'), "SUN"}));
  EXPECT_EQ(ReadCrossGalleryPage(nullptr, 0).total, 0);
}

TEST(CrossGalleryFile, WhereThePageStartsAndWhichArrowsShow) {
  struct Case {
    int count, start;
    bool up, down;
  };
  // The starts fit rounding the count down to a ten and stepping back 90, but not below 0: 199
  // gives 190 and then 100, while 95 gives 90 and then 0.
  const Case cases[] = {
      {0, 0, false, false}, {95, 0, false, false}, {100, 10, true, false},
      {199, 100, true, false}, {250, 160, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    EXPECT_EQ(CrossGalleryStartOffset(c.count), c.start);
    // The arrows are asked about the table's start, not the function's result, so a wrong offset
    // doesn't also fail these checks.
    EXPECT_EQ(CrossGalleryCanScrollUp(c.start), c.up);
    EXPECT_EQ(CrossGalleryCanScrollDown(c.start, c.count), c.down);
  }
  // A row up from the end of 250 words, the down arrow comes back.
  EXPECT_TRUE(CrossGalleryCanScrollDown(150, 250));
  EXPECT_FALSE(CrossGalleryCanScrollUp(0));
}

class CrossGalleryAppend : public testing::Test {
 protected:
  void SetUp() override {
    // The old folder must be noted before the change, or TearDown would have nothing to return to.
    previous_ = fs::current_path();
    fs::current_path(dir_.Path());
  }
  // TearDown runs before the fixture's members are destroyed, so the process has already left the
  // temporary folder when dir_ goes.
  void TearDown() override { fs::current_path(previous_); }
  fs::path Gallery() const { return dir_.Path() / kCrossGalleryFile; }

  testsupport::TempDir dir_{"cross-gallery"};
  fs::path previous_;
};

TEST_F(CrossGalleryAppend, WordsAreAddedAfterWhatTheGalleryHeld) {
  const std::string folder = dir_.Path().string();
  // No gallery exists yet, so the first append has to create it.
  ASSERT_TRUE(AppendCrossGallery(folder, {"CAT", "COW"}));
  EXPECT_EQ(testsupport::ReadText(Gallery()), "CAT\nCOW\n");
  // A file without its last line break keeps its words apart.
  testsupport::WriteText(Gallery(), "FAN\nfig junk\nFOX");
  ASSERT_TRUE(AppendCrossGallery(folder, {"SUN"}));
  // Without an added line break the result would hold "FOXSUN". The line "fig junk" survives as it
  // was: appending keeps text that the reader would not accept.
  EXPECT_EQ(testsupport::ReadText(Gallery()), "FAN\nfig junk\nFOX\nSUN\n");
  // The temporary file must not stay behind after a successful append.
  EXPECT_FALSE(fs::exists(dir_.Path() / kCrossGalleryTempFile));
  EXPECT_EQ(LoadCrossGalleryPage(folder, 0).words, (std::vector<std::string>{"FAN", "FOX", "SUN"}));
  // Nothing won: the file is not touched.
  ASSERT_TRUE(AppendCrossGallery(folder, {}));
  // An empty list counts as success, not as a failure to write.
  EXPECT_EQ(testsupport::ReadText(Gallery()), "FAN\nfig junk\nFOX\nSUN\n");
}

TEST_F(CrossGalleryAppend, AGalleryThatCannotBeReadIsLeftAsItIs) {
  // A folder in the gallery's place exists but cannot be read as a file.
  fs::create_directory(Gallery());
  // The file inside shows whether the folder's contents survive, which checking for the folder
  // alone would not.
  testsupport::WriteText(Gallery() / "keep", "CAT\n");
  EXPECT_FALSE(AppendCrossGallery(dir_.Path().string(), {"COW"}));
  EXPECT_TRUE(fs::is_directory(Gallery()));
  EXPECT_EQ(testsupport::ReadText(Gallery() / "keep"), "CAT\n");
  // Loading gives an empty page here, just as reading a null file does.
  EXPECT_EQ(LoadCrossGalleryPage(dir_.Path().string(), 0).total, 0);
}

}  // namespace
