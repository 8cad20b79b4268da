// crit.dat read without a screen: the layout, each critter's values, the
// counts it will not play with, the bounds on syllables and clips, and the
// names made from a key and a picture.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "play/crit/crit_catalogue.h"

namespace {

// Pairs the reader's message with whatever it filled in, so a test can check both from one call.
// An empty error means the read succeeded.
struct Read {
  std::string error;
  CritCatalogue catalogue;
};

// Wraps the text in a memory stream, so the reader takes its usual FILE* route with nothing on
// disk. The const_cast holds because mode "r" never writes, and the stream is closed before the
// caller's string can go away.
Read ReadText(const std::string& text) {
  Read read;
  FILE* file = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
  if (file == nullptr) {
    // Must not be empty, or a stream that failed to open would pass for a good read.
    read.error = "no file";
    return read;
  }
  read.error = ReadCritCatalogue(file, &read.catalogue);
  std::fclose(file);
  return read;
}

// Head, body and tail are 100 rows each and follow on without a gap: 0, 100, 200. The closing
// newline keeps a tag appended by a test apart from the last number.
const std::string kLayout =
    "#WIDTH 300 #LEFTX 77 #TOPY 80 #HEADTOPY 0 #HEADHEIGHT 100\n"
    "#BODYTOPY 100 #BODYHEIGHT 100 #TAILTOPY 200 #TAILHEIGHT 100\n";
// Built from kLayout, so it has to stay below it: globals in one source file are initialised in
// the order they are defined.
const std::string kTwo = kLayout +
                         "#NUMCRITTERS 2\n"
                         "#CRITTER1 FUZZY_BEAR\nALBUM 497 80\nbitmap\\crit\\fuzzy.jpg\n"
                         "3 FUZZY FUZ ZY\n3 fuzzy.wav fuz.wav zy.wav\n"
                         "#CRITTER2 ZIPPO\nALBUM 545 80\nzippo.jpg\n2 ZIP PO\n3 a.wav b.wav c.wav\n";

TEST(CritCatalogue, ReadsTheLayoutAndEachCritter) {
  const Read read = ReadText(kTwo);
  ASSERT_EQ(read.error, "");
  const CritLayout& layout = read.catalogue.layout;
  EXPECT_EQ(layout.width, 300);
  EXPECT_EQ(layout.leftX, 77);
  EXPECT_EQ(layout.tailTopY, 200);
  EXPECT_EQ(layout.tailHeight, 100);
  ASSERT_EQ(read.catalogue.count, 2);
  ASSERT_EQ(read.catalogue.critters.size(), 2u);
  const CritRecord& bear = read.catalogue.critters[0];
  EXPECT_EQ(bear.key, "FUZZY_BEAR");
  EXPECT_EQ(bear.displayName, "FUZZY BEAR");
  EXPECT_EQ(bear.albumX, 497);
  EXPECT_EQ(bear.albumY, 80);
  EXPECT_EQ(bear.picture, "bitmap\\crit\\fuzzy.jpg");
  // The "b" goes before the file name, after the last folder, not before the whole path.
  EXPECT_EQ(bear.albumButton, "bitmap\\crit\\bfuzzy.jpg");
  EXPECT_EQ(bear.syllables, (std::vector<std::string>{"FUZZY", "FUZ", "ZY"}));
  EXPECT_EQ(bear.clips, (std::vector<std::string>{"audio\\crit\\fuzzy.wav", "audio\\crit\\fuz.wav",
                                                  "audio\\crit\\zy.wav"}));
  // A picture without a folder: its button is "b" and its name.
  EXPECT_EQ(read.catalogue.critters[1].albumButton, "bzippo.jpg");
  // ZIPPO lists two syllables but three clips: each list follows its own count, and they need not
  // agree.
  EXPECT_EQ(read.catalogue.critters[1].clips.size(), 3u);
  // A missing layout tag reads -1.
  const Read bare = ReadText("#NUMCRITTERS 1 #CRITTER1 A ALBUM 1 2 a.jpg 0 0");
  // Unlike a missing critter count, a missing layout tag is no error.
  ASSERT_EQ(bare.error, "");
  EXPECT_EQ(bare.catalogue.layout.width, -1);
}

TEST(CritCatalogue, ACatalogueItCannotBePlayedFromSaysWhy) {
  struct Case {
    const char* name;
    std::string text;
    std::string error;
  };
  // An unreadable count gives the same message as an absent one, while 0, -2 and 31 are read as
  // numbers and then refused. A missing tag is reported with the number of the critter sought,
  // here 2.
  const Case cases[] = {
      {"no count", kLayout + "#CRITTER1 A ALBUM 1 2 a.jpg 0 0", kCritNoCountMessage},
      {"a count without a number", kLayout + "#NUMCRITTERS x", kCritNoCountMessage},
      {"none", kLayout + "#NUMCRITTERS 0", kCritBadCountMessage},
      {"a negative count", kLayout + "#NUMCRITTERS -2", kCritBadCountMessage},
      {"31", kLayout + "#NUMCRITTERS 31", kCritBadCountMessage},
      {"a tag missing", kLayout + "#NUMCRITTERS 2 #CRITTER1 A ALBUM 1 2 a.jpg 0 0",
       "ERROR: CRITGAME:CRITTER 2  tag not found"},
      {"a key without its values", kLayout + "#NUMCRITTERS 1 #CRITTER1", kCritNoItemMessage},
      {"no album place", kLayout + "#NUMCRITTERS 1 #CRITTER1 A a.jpg 0 0", kCritNoItemMessage},
      {"no picture", kLayout + "#NUMCRITTERS 1 #CRITTER1 A ALBUM 1 2", kCritNoItemMessage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadText(c.text).error, c.error);
  }
  // "#CRITTER1" is not found inside "#CRITTER10".
  EXPECT_EQ(ReadText(kLayout + "#NUMCRITTERS 1 #CRITTER10 A ALBUM 1 2 a.jpg 0 0").error,
            "ERROR: CRITGAME:CRITTER 1  tag not found");
  // Thirty is as many as there may be.
  std::string thirty = kLayout + "#NUMCRITTERS 30\n";
  for (int i = 1; i <= 30; ++i) thirty += "#CRITTER" + std::to_string(i) + " K" + std::to_string(i) + " ALBUM 1 2 p.jpg 1 S 1 s.wav\n";
  EXPECT_EQ(ReadText(thirty).error, "");
}

TEST(CritCatalogue, SyllablesAndClipsAreBoundedToTenAndTheirWordsCut) {
  // Announces twelve syllables, S0 to S11, then eleven clips, c0 to c10, so both lists run over
  // the limit of ten. If reading stopped after S9, S10 would stand where the clips' count is
  // expected.
  std::string many = kLayout + "#NUMCRITTERS 1 #CRITTER1 LONG ALBUM 1 2 p.jpg 12";
  for (int i = 0; i < 12; ++i) many += " S" + std::to_string(i);
  many += " 11";
  for (int i = 0; i < 11; ++i) many += " c" + std::to_string(i) + ".wav";
  // A syllable longer than its buffer is cut.
  many += "\n";
  const Read read = ReadText(many);
  ASSERT_EQ(read.error, "");
  const CritRecord& critter = read.catalogue.critters[0];
  ASSERT_EQ(critter.syllables.size(), static_cast<size_t>(kMaxCritClips));
  EXPECT_EQ(critter.syllables.back(), "S9");
  // The clips' count is read after all twelve syllables.
  ASSERT_EQ(critter.clips.size(), static_cast<size_t>(kMaxCritClips));
  EXPECT_EQ(critter.clips.front(), "audio\\crit\\c0.wav");

  const Read cut = ReadText(kLayout + "#NUMCRITTERS 1 #CRITTER1 K ALBUM 1 2 p.jpg 1 " + std::string(50, 'X') +
                            " 1 " + std::string(600, 'y'));
  ASSERT_EQ(cut.error, "");
  // One character less than the buffer, which leaves room for the terminating zero.
  EXPECT_EQ(cut.catalogue.critters[0].syllables[0], std::string(kCritSyllableSize - 1, 'X'));
  // A clip is found here only if the rest of the overlong syllable was skipped; otherwise the
  // leftover X's would be taken for the clips' count.
  EXPECT_LT(cut.catalogue.critters[0].clips[0].size(), static_cast<size_t>(kCritWordSize));
  // Counts past the file's end keep what is there.
  const Read shortFile = ReadText(kLayout + "#NUMCRITTERS 1 #CRITTER1 K ALBUM 1 2 p.jpg 5 A B");
  ASSERT_EQ(shortFile.error, "");
  // Five are announced and two present: the list holds just A and B, with no blank entries, and
  // the absent clips' count leaves that list empty.
  EXPECT_EQ(shortFile.catalogue.critters[0].syllables.size(), 2u);
  EXPECT_TRUE(shortFile.catalogue.critters[0].clips.empty());
}

TEST(CritCatalogue, TheCatalogueIsNamedByTheLanguageFolder) {
  EXPECT_EQ(CritCatalogueName("english"), "data\\crit\\english\\crit.dat");
  // Each underline becomes its own space, so two in a row stay two.
  EXPECT_EQ(CritDisplayName("A_B__C"), "A B  C");
}

}  // namespace
