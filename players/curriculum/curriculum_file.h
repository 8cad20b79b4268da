// The curriculum's category file ("data\cur\<language>\curc.dat", or
// cur.dat and cur2.dat for the numbered parts): under each category tag the
// page's head and body pictures and its buttons, each an activity key of
// the game catalogue and the button's place on the page.
//
//   #KINDERGARTEN_LANGUAGE_ARTS
//   #HEAD bitmap\cur\h_kla.jpg
//   #BODY bitmap\cur\p_kla.jpg
//   #BUTTONS
//   #NUMBUTTONS 2
//   #BUTTON0 RHYME_BUILDER 100 140
//   #BUTTON1 MOMMIES_AND_BABIES 380 290
//
// A button's y counts from the top of the page, head included.
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <vector>

// The four categories, in the order of the menu's buttons.
inline constexpr std::array<const char*, 4> kCurriculumCategoryTags = {
    "#KINDERGARTEN_LANGUAGE_ARTS",
    "#FIRST_GRADE_LANGUAGE_ARTS",
    "#KINDERGARTEN_VISUAL_ARTS",
    "#FIRST_GRADE_VISUAL_ARTS",
};

// The index of a category tag, -1 for any other text.
int FindCurriculumCategory(const std::string& tag);

// The file for the record's part number and brain number: curc.dat unless
// the part is 1 or 2, then cur2.dat for brain 3 and cur.dat otherwise.
std::string CurriculumFileName(int partNumber, int brainNumber, const char* languageFolder);

struct CurriculumEntry {
  std::string key;
  int x = 0;
  int y = 0;
};

struct CurriculumCategory {
  bool found = false;  // the tag is in the file
  std::string head;
  std::string body;
  // #BUTTON0 up to the first index missing, at most #NUMBUTTONS of them
  // (none for a count below 1).
  std::vector<CurriculumEntry> entries;
};

// Reads the category `tag` of an open file. The section runs from its tag
// to the next category tag or the end of the file; a value the section
// lacks stays empty rather than being taken from the next section. With
// `showErrorMessage` a missing tag is reported in the program's message box.
CurriculumCategory ReadCurriculumCategory(std::FILE* file, const char* tag, int showErrorMessage);

// The button picture of an activity key; null for a key that has none.
const char* CurriculumButtonPicture(const std::string& key);
