// The curriculum's category file: which file a record reads, and what a
// category's section gives, kept inside that section.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "players/curriculum/curriculum_file.h"

namespace {

CurriculumCategory Read(const std::string& text, const char* tag) {
  std::FILE* file = std::tmpfile();
  // The temporary file is opened in binary mode, so the "\r\n" line ends in a test's text reach
  // the reader unchanged.
  std::fputs(text.c_str(), file);
  std::rewind(file);
  CurriculumCategory category = ReadCurriculumCategory(file, tag, 0);
  // The file is closed before the caller looks at the category, so the checks depend only on what
  // the category itself holds.
  std::fclose(file);
  return category;
}

std::string Keys(const CurriculumCategory& category) {
  std::string keys;
  for (const CurriculumEntry& entry : category.entries) {
    // Each entry ends with a space, the last one too, which is why the expected strings do as
    // well: "CROSSWORD@5,600 ". No entries give an empty string.
    keys += entry.key + "@" + std::to_string(entry.x) + "," + std::to_string(entry.y) + " ";
  }
  return keys;
}

TEST(CurriculumFile, ThePartAndTheBrainChooseTheFile) {
  struct Case {
    int part, brain;
    const char* file;
  };
  // The part is decided first: anything other than 1 or 2 reads curc.dat, even with brain 3. For
  // parts 1 and 2, brain 3 selects cur2.dat and the lower brains tried here select cur.dat.
  for (const Case c : {Case{0, 1, "curc.dat"}, Case{3, 3, "curc.dat"}, Case{-1, 3, "curc.dat"},
                       Case{1, 1, "cur.dat"}, Case{2, 2, "cur.dat"}, Case{1, 3, "cur2.dat"},
                       Case{2, 3, "cur2.dat"}}) {
    SCOPED_TRACE(std::to_string(c.part) + " " + std::to_string(c.brain));
    EXPECT_EQ(CurriculumFileName(c.part, c.brain, "english"), std::string("data\\cur\\english\\") + c.file);
  }
}

TEST(CurriculumFile, ASectionGivesItsPicturesAndButtonsInOrder) {
  // Both sections have a #BUTTON0, so the tag must decide which one is read. The second uses
  // "\r\n" line ends, and its values must come out without the carriage return: "h2.jpg", not
  // "h2.jpg\r".
  const std::string file =
      "#KINDERGARTEN_LANGUAGE_ARTS\n#HEAD h1.jpg\n#BODY b1.jpg\n#BUTTONS\n#NUMBUTTONS 2\n"
      "#BUTTON0 RHYME_BUILDER 100 140\n#BUTTON1 SEE_A_SOUND 380 290\n\n"
      "#FIRST_GRADE_LANGUAGE_ARTS\r\n#HEAD h2.jpg\r\n#BODY b2.jpg\r\n#BUTTONS\r\n#NUMBUTTONS 1\r\n"
      "#BUTTON0 CROSSWORD 5 600\r\n";
  const CurriculumCategory first = Read(file, "#KINDERGARTEN_LANGUAGE_ARTS");
  EXPECT_TRUE(first.found);
  EXPECT_EQ(first.head, "h1.jpg");
  EXPECT_EQ(first.body, "b1.jpg");
  EXPECT_EQ(Keys(first), "RHYME_BUILDER@100,140 SEE_A_SOUND@380,290 ");
  const CurriculumCategory second = Read(file, "#FIRST_GRADE_LANGUAGE_ARTS");
  EXPECT_EQ(second.head, "h2.jpg");
  EXPECT_EQ(Keys(second), "CROSSWORD@5,600 ");
}

TEST(CurriculumFile, CountsAndMissingValuesStayInsideTheSection) {
  // The next section's head, body and buttons never fill this one's gaps.
  const std::string next = "#FIRST_GRADE_VISUAL_ARTS\n#HEAD other.jpg\n#BODY other.jpg\n#NUMBUTTONS 3\n"
                           "#BUTTON0 SHOW_TIME 1 2\n#BUTTON1 SHOW_TIME 1 2\n#BUTTON2 SHOW_TIME 1 2\n";
  struct Case {
    const char* name;
    std::string section;
    const char* keys;
  };
  // The declared count is only an upper limit, and reading stops at the first button that is
  // absent or incomplete. "#BUTTON0 CROSSWORD 1" lacks its y, so neither it nor the complete
  // #BUTTON1 after it is taken. With no count or a negative one, no button is read.
  const Case cases[] = {
      {"more declared than present", "#NUMBUTTONS 3\n#BUTTON0 CROSSWORD 1 2\n", "CROSSWORD@1,2 "},
      {"a gap ends the buttons", "#NUMBUTTONS 3\n#BUTTON0 CROSSWORD 1 2\n#BUTTON2 NAME_GAME 3 4\n",
       "CROSSWORD@1,2 "},
      {"fewer declared than present", "#NUMBUTTONS 1\n#BUTTON0 CROSSWORD 1 2\n#BUTTON1 NAME_GAME 3 4\n",
       "CROSSWORD@1,2 "},
      {"a negative count", "#NUMBUTTONS -2\n#BUTTON0 CROSSWORD 1 2\n", ""},
      {"no count", "#BUTTON0 CROSSWORD 1 2\n", ""},
      {"a button without its place", "#NUMBUTTONS 2\n#BUTTON0 CROSSWORD 1\n#BUTTON1 NAME_GAME 3 4\n", ""},
      {"an unknown key is still read", "#NUMBUTTONS 1\n#BUTTON0 NO_SUCH_GAME 7 8\n", "NO_SUCH_GAME@7,8 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The following section has a #BUTTON1 and a #BUTTON2 of its own. A reader that ran past the
    // end of this section would therefore show up as SHOW_TIME entries in the keys.
    const CurriculumCategory category = Read("#KINDERGARTEN_VISUAL_ARTS\n" + c.section + next, "#KINDERGARTEN_VISUAL_ARTS");
    EXPECT_TRUE(category.found);
    // Both pictures are left out of every case, so "other.jpg" here would mean that the search had
    // crossed into the next section.
    EXPECT_EQ(category.head, "");
    EXPECT_EQ(category.body, "");
    EXPECT_EQ(Keys(category), c.keys);
  }
}

TEST(CurriculumFile, AMissingTagGivesAnEmptyPage) {
  const CurriculumCategory category = Read("#KINDERGARTEN_VISUAL_ARTS\n#HEAD h.jpg\n", "#FIRST_GRADE_VISUAL_ARTS");
  // The found flag is what separates a missing section from one that is present but has gaps: the
  // cases above also have an empty head and body, yet report true.
  EXPECT_FALSE(category.found);
  EXPECT_TRUE(category.head.empty() && category.body.empty() && category.entries.empty());
}

TEST(CurriculumFile, EveryCatalogueKeyHasAButtonPicture) {
  // The keys are matched as written, including the apostrophe in "WIMBEL'S_RHYMING_ROAD", so a
  // spelling changed on one side only would lose its picture.
  for (const char* key : {"RHYME_BUILDER", "THE_WORD_MAKER", "MOMMIES_AND_BABIES", "BLOCK_HUNT",
                          "WIMBEL'S_RHYMING_ROAD", "WIMBEL'S_CRITTER_COLLECTION", "ELECTRONIC_COLORING_BOOK",
                          "QUILLA'S_ART_CORNER", "THE_SORTING_MACHINE", "PICTURE_PUZZLE", "CANDY_TIME", "CROSSWORD",
                          "NAME_GAME", "SEE_A_SOUND", "TALKING_HEADS", "TALE_OF_FOUR_SEASONS", "SHOW_TIME"}) {
    EXPECT_NE(CurriculumButtonPicture(key), nullptr) << key;
  }
  // An unknown key gives null, so a caller has to check before using the name. Reading a section
  // does not filter such keys out, as NO_SUCH_GAME shows above.
  EXPECT_EQ(CurriculumButtonPicture("CAVE_GAME"), nullptr);
  // The lookup is case-sensitive: CROSSWORD has a picture and "crossword" has none.
  EXPECT_EQ(CurriculumButtonPicture("crossword"), nullptr);
}

}  // namespace
