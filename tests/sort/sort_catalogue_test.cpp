// Reading sort.dat: the count, the stage and an item's block; the item
// number brought into the catalogue; NONE pictures and the hint's time
// limit; the voices kept (at most three); and the items refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play/sort/sort_catalogue.h"
#include "tests/common/text_file.h"

namespace {

// Writes short catalogue texts to a test file, has ReadSortCatalogue read them, and compares the
// error text, the item number and the filled-in catalogue. ReadItem hands over the wanted number
// and gathers what the reader gives back. Most texts start with kHead, which promises three items;
// the cases about the stage or a missing count bring their own opening instead.
constexpr const char* kHead =
    "#NUMITEMS 3\n#STAGEWIDTH 480\n#STAGEHEIGHT 300\n#STAGELEFTX 70\n#STAGETOPY 110\n";

// An empty error means the read succeeded. The number goes in as the item asked for and comes out
// as the item the reader settled on.
struct Read {
  std::string error;
  int number = 0;
  SortCatalogue catalogue;
};

Read ReadItem(const std::string& text, int current) {
  const testsupport::TextFile file(text);
  Read read;
  // Set before the call, because the reader takes the number by pointer and may replace it.
  read.number = current;
  read.error = ReadSortCatalogue(file.get(), &read.number, &read.catalogue);
  return read;
}

TEST(SortCatalogue, ReadsTheStageAndTheItemsBlock) {
  const std::string text = std::string(kHead) +
                           "#ITEM1 COLS 2 bitmap\\a.jpg NONE NONE 0 VOICE 1 audio\\a.wav\n"
                           "#ITEM2 COLS 4 bitmap\\b.jpg bitmap\\stage.jpg bitmap\\hint.jpg 1\n"
                           "VOICE 5 audio\\1.wav audio\\2.wav audio\\3.wav audio\\4.wav audio\\5.wav\n"
                           "#ITEM3 COLS 3 bitmap\\c.jpg NONE bitmap\\h.jpg 0 VOICE 2 audio\\x.wav audio\\y.wav\n";
  const Read one = ReadItem(text, 1);
  ASSERT_EQ(one.error, "");
  EXPECT_EQ(one.catalogue.numItems, 3);
  EXPECT_EQ(one.catalogue.stage.width, 480);
  EXPECT_EQ(one.catalogue.stage.height, 300);
  EXPECT_EQ(one.catalogue.stage.leftX, 70);
  EXPECT_EQ(one.catalogue.stage.topY, 110);
  EXPECT_EQ(one.catalogue.item.cols, 2);
  EXPECT_EQ(one.catalogue.item.picture, "bitmap\\a.jpg");
  // NONE in the file comes back as an empty name, for the stage picture and the hint alike.
  EXPECT_EQ(one.catalogue.item.stageImage, "");
  EXPECT_EQ(one.catalogue.item.hint, "");
  EXPECT_EQ(one.catalogue.item.voices, (std::vector<std::string>{"audio\\a.wav"}));

  // Five voices listed: three kept, and the next item's tag still found.
  const Read two = ReadItem(text, 2);
  ASSERT_EQ(two.error, "");
  EXPECT_EQ(two.catalogue.item.cols, 4);
  EXPECT_EQ(two.catalogue.item.stageImage, "bitmap\\stage.jpg");
  EXPECT_EQ(two.catalogue.item.hint, "bitmap\\hint.jpg");
  EXPECT_TRUE(two.catalogue.item.hintLimited);
  EXPECT_EQ(two.catalogue.item.voices, (std::vector<std::string>{"audio\\1.wav", "audio\\2.wav", "audio\\3.wav"}));

  const Read three = ReadItem(text, 3);
  ASSERT_EQ(three.error, "");
  EXPECT_FALSE(three.catalogue.item.hintLimited);
}

TEST(SortCatalogue, AnItemNumberOutsideTheCatalogueIsTheFirst) {
  const std::string text = std::string(kHead) + "#ITEM1 COLS 2 bitmap\\a.jpg NONE NONE 0 VOICE 0\n";
  // With a count of 3, 4 is the first number too high and 0 the first too low. The text holds only
  // #ITEM1, so an empty error also shows that the corrected number was the one looked up.
  for (const int current : {0, -4, 4, 1000}) {
    const Read read = ReadItem(text, current);
    EXPECT_EQ(read.number, 1) << current;
    EXPECT_EQ(read.error, "") << current;
  }
}

TEST(SortCatalogue, RefusesWhatCannotBePlayed) {
  struct Case {
    const char* name;
    std::string text;
    int current;
    std::string error;
  };
  const std::string item = "COLS 2 bitmap\\a.jpg NONE NONE 0 VOICE 0\n";
  // Item 2 is within the count of 3, so it is not turned into 1 and its missing block is an error.
  // A missing COLS is reported as -1. Five pixels over six strips leave less than one pixel each.
  const Case cases[] = {
      {"no count", "#ITEM1 " + item, 1, kSortNoCountMessage},
      {"no such item", std::string(kHead) + "#ITEM1 " + item, 2,
       "ERROR: SORTGAME::LoadAndSet could not find item #ITEM2 (sort\\SORT, line 190)"},
      {"COLS 7", std::string(kHead) + "#ITEM1 COLS 7 bitmap\\a.jpg", 1,
       "ERROR: SORTGAME #ITEM1 has COLS 7: a picture has 1 to 6 strips"},
      {"no COLS", std::string(kHead) + "#ITEM1 bitmap\\a.jpg", 1,
       "ERROR: SORTGAME #ITEM1 has COLS -1: a picture has 1 to 6 strips"},
      {"a stage beyond reach", "#NUMITEMS 1 #STAGEWIDTH 480 #STAGEHEIGHT 300 #STAGELEFTX 99999 #STAGETOPY 0 #ITEM1 " + item,
       1, "ERROR: SORTGAME #ITEM1 has a stage value of 99999, beyond 4096"},
      {"strips under a pixel", "#NUMITEMS 1 #STAGEWIDTH 5 #STAGEHEIGHT 300 #STAGELEFTX 0 #STAGETOPY 0 #ITEM1 COLS 6 x.jpg",
       1, "ERROR: SORTGAME #ITEM1 cannot cut a stage of 5 x 300 pixels into 6 strips"},
      {"cut short", std::string(kHead) + "#ITEM1 COLS 2", 1, "ERROR: SORTGAME #ITEM1 names no picture"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The whole message is compared, so a change of wording in the reader has to be made here too.
    EXPECT_EQ(ReadItem(c.text, c.current).error, c.error);
  }
}

TEST(SortCatalogue, TheNameIsUnderTheLanguageFolder) {
  EXPECT_EQ(SortCatalogueName("english"), "data\\sort\\english\\sort.dat");
}

}  // namespace
