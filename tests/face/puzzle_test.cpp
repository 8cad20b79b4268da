// The catalogue's sections, the word list, and setting up a puzzle over
// many seeds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "play/face/face_data.h"
#include "play/face/face_puzzle.h"
#include "play/face/face_word_list.h"
#include "tests/face/face_text.h"

namespace facetest {
namespace {

// Reads catalogue sections from text, turns through them and their words, and sets up puzzles with
// numbers drawn from a seed. A section is a list of picture words and a list of pairs, the start
// and end of a word; a word can be used when some pair spells it, as C and AT spell CAT. A puzzle
// has two columns of three faces, starts and ends, with the word's own part once in each. This
// section has more pairs than words, so there are several wrong parts to draw from.
const std::string kGoodSection =
    SectionText(1, "JAR CAT DOG", 3, "J AR C AT D OG P IG C OG", 5);

// A source of numbers from a seed, like rand() after srand(seed).
RandomSource Seeded(unsigned seed) {
  // The state is shared, so copies of the source go on with one sequence, and the lambda, whose
  // captures are const, can still change it. The unsigned arithmetic wraps, and results run from 0
  // to 32767.
  auto state = std::make_shared<unsigned>(seed);
  return [state] {
    *state = *state * 1103515245u + 12345u;
    return static_cast<int>((*state >> 16) & 0x7fff);
  };
}

FaceSection ReadSection(const std::string& text, int number, std::string* why = nullptr) {
  const TextFile file = OpenText(text);
  FaceSection section;
  // An empty reason means the section can be used; what was read is in the section even when a
  // reason is given.
  const std::string reason = ReadFaceSection(file.get(), number, &section);
  if (why != nullptr) *why = reason;
  return section;
}

TEST(FaceSections, OnlySectionsThatCanMakePuzzlesAreTaken) {
  struct Case {
    const char* what;
    std::string text;
    bool playable;
  };
  // Each column needs three different parts, so the starts J, C, J are refused, as are the ends
  // AR, AT, AR. The counts are only upper limits: with 20 words and 40 pairs promised but one and
  // three there, the section is still taken.
  const Case cases[] = {
      {"three starts and ends and a word", kGoodSection, true},
      {"missing", SectionText(2, "JAR", 1, "J AR C AT D OG", 3), false},
      {"no picture word", SectionText(1, "", 0, "J AR C AT D OG", 3), false},
      {"no word a pair spells", SectionText(1, "ZOO", 1, "J AR C AT D OG", 3), false},
      {"two different starts", SectionText(1, "JAR", 1, "J AR C AT J OG", 3), false},
      {"two different ends", SectionText(1, "JAR", 1, "J AR C AT D AR", 3), false},
      {"counts beyond the file", SectionText(1, "JAR", 20, "J AR C AT D OG", 40), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string why;
    ReadSection(c.text, 1, &why);
    EXPECT_EQ(why.empty(), c.playable) << why;
  }
}

TEST(FaceSections, CountsAndLengthsAreBounded) {
  std::string words, pairs;
  for (int i = 0; i < 40; ++i) words += "W" + std::to_string(i) + " ";
  for (int i = 0; i < 70; ++i) pairs += "S" + std::to_string(i) + " E" + std::to_string(i) + " ";
  // 41 words and 70 pairs are offered and 25 and 50 kept, so the reader must pass over the words
  // left before it finds the pairs. Words are cut to 9 characters, parts to 4.
  const FaceSection section = ReadSection(SectionText(1, "ABCDEFGHIJKLMN " + words, 999, pairs, 999), 1);
  EXPECT_EQ(section.words.size(), 25u);
  EXPECT_EQ(section.words[0], "ABCDEFGHI");
  EXPECT_EQ(section.pairs.size(), 50u);
  const FaceSection longParts = ReadSection(SectionText(1, "X", 1, "ABCDEFG HIJKLMN", 1), 1);
  ASSERT_EQ(longParts.pairs.size(), 1u);
  EXPECT_EQ(longParts.pairs[0].start, "ABCD");
  EXPECT_EQ(longParts.pairs[0].end, "HIJK");
}

TEST(FaceWordList, SkipsBadSectionsAndTurnsThroughTheRest) {
  const std::string text = "#NUMSECTIONS 3\n" + SectionText(1, "ZOO", 1, "J AR C AT D OG", 3) +
                           SectionText(2, "JAR ZOO CAT", 3, "J AR C AT D OG", 3) +
                           SectionText(3, "DOG", 1, "J AR C AT D OG", 3);
  const TextFile file = OpenText(text);
  CFaceWordList list;
  EXPECT_EQ(list.Load(file.get(), 3), 2);
  ASSERT_EQ(list.Refused().size(), 1u);
  EXPECT_EQ(list.SectionNumber(), 2);
  // Section 2's words a pair spells, each once; "ZOO" is skipped.
  const RandomSource random = Seeded(3);
  // A multiset, so a word given twice would show; an empty word ends the round.
  std::multiset<std::string> words;
  for (std::string word = list.NextWord(random); !word.empty(); word = list.NextWord(random)) words.insert(word);
  EXPECT_EQ(words, (std::multiset<std::string>{"CAT", "JAR"}));
  EXPECT_EQ(list.NextSection(), 1);
  EXPECT_EQ(list.SectionNumber(), 3);
  EXPECT_EQ(list.NextSection(), 0);
  // A saved section that is not there counts as the first one left.
  list.LoadSection(1);
  EXPECT_EQ(list.SectionNumber(), 2);
  list.LoadSection(77);
  EXPECT_EQ(list.SectionNumber(), 2);
  list.LoadSection(3);
  EXPECT_EQ(list.SectionNumber(), 3);
  EXPECT_EQ(list.WordByName("DOG"), "DOG");
  // J and AR are a pair of section 3, but JAR is not among its picture words.
  EXPECT_EQ(list.WordByName("JAR"), "");
}

// Every face of a column says a different part, one of them the word's.
void ExpectSoundColumn(const std::array<FacePuzzleFace, kFaceRows>& column, const std::string& right) {
  std::set<std::string> parts;
  int rights = 0;
  for (const FacePuzzleFace& face : column) {
    parts.insert(face.part);
    if (face.right) {
      ++rights;
      EXPECT_EQ(face.part, right);
    } else {
      EXPECT_NE(face.part, right);
    }
  }
  EXPECT_EQ(rights, 1);
  EXPECT_EQ(parts.size(), 3u);
}

TEST(FacePuzzleSetUp, OverManySeedsEachColumnHasOneRightFaceAndDifferentParts) {
  const FaceSection section = ReadSection(kGoodSection, 1);
  for (bool lone : {false, true}) {
    int loneStart = 0, loneEnd = 0;
    std::set<int> rightRows;
    for (unsigned seed = 1; seed <= 300; ++seed) {
      SCOPED_TRACE(seed);
      FacePuzzle puzzle;
      ASSERT_TRUE(SetUpFacePuzzle(section, "CAT", {lone, 6, 6}, Seeded(seed), &puzzle));
      EXPECT_EQ(puzzle.word, "CAT");
      ExpectSoundColumn(puzzle.faces[kFaceStartColumn], "C");
      ExpectSoundColumn(puzzle.faces[kFaceEndColumn], "AT");
      // Boys and girls are both numbered from 1, so a picture is known only by sex and number
      // together.
      std::set<std::pair<char, int>> pictures;
      int inactive = 0;
      for (const auto& column : puzzle.faces) {
        for (int row = 0; row < kFaceRows; ++row) {
          const FacePuzzleFace& face = column[static_cast<std::size_t>(row)];
          pictures.insert({face.sex, face.picture});
          EXPECT_GE(face.picture, 1);
          EXPECT_LE(face.picture, 6);
          if (face.right) rightRows.insert(row);
          inactive += face.active ? 0 : 1;
        }
      }
      EXPECT_EQ(pictures.size(), 6u) << "a picture shown twice";
      if (!lone) {
        EXPECT_EQ(inactive, 0);
        continue;
      }
      // Exactly one column shows only its right face, in the middle row.
      EXPECT_EQ(inactive, 2);
      for (int column : {kFaceStartColumn, kFaceEndColumn}) {
        const auto& faces = puzzle.faces[column];
        // An active top face marks the column that still shows all three.
        if (faces[0].active) continue;
        EXPECT_FALSE(faces[2].active);
        EXPECT_TRUE(faces[1].active);
        EXPECT_TRUE(faces[1].right);
        (column == kFaceStartColumn ? loneStart : loneEnd) += 1;
      }
    }
    // Both columns take their turn; without help the right face stands in every row.
    if (lone) {
      // An even choice gives about 150 of the 300 seeds to each column, so 50 leaves wide room for
      // chance yet shows a column that is hardly picked.
      EXPECT_GT(loneStart, 50);
      EXPECT_GT(loneEnd, 50);
    } else {
      EXPECT_EQ(rightRows.size(), 3u);
    }
  }
}

TEST(FacePuzzleSetUp, FewPicturesFallBackToTheOtherSexThenToPicturesShown) {
  const FaceSection section = ReadSection(kGoodSection, 1);
  struct Case {
    const char* what;
    int males, females;
    int distinct;  // different pictures among the six faces
  };
  // The six faces repeat a picture only when fewer than six exist: 2 and 4 give six different
  // ones, 1 and 1 give two. A count below zero works as none.
  const Case cases[] = {
      {"two boys and four girls: all six", 2, 4, 6},
      {"only girls, six of them", 0, 6, 6},
      {"only boys, and a count below zero", 6, -3, 6},
      {"one boy and one girl: both shown, again", 1, 1, 2},
      {"three boys and no girls: each twice", 3, 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (unsigned seed = 1; seed <= 100; ++seed) {
      FacePuzzle puzzle;
      ASSERT_TRUE(SetUpFacePuzzle(section, "JAR", {false, c.males, c.females}, Seeded(seed), &puzzle));
      std::set<std::pair<char, int>> pictures;
      for (const auto& column : puzzle.faces) {
        for (const FacePuzzleFace& face : column) {
          pictures.insert({face.sex, face.picture});
          // A face's number must lie within its own sex's count, 1 to 2 for the boys of the first
          // case.
          const int count = face.sex == 'm' ? c.males : c.females;
          ASSERT_GT(count, 0) << "a sex without pictures was drawn";
          EXPECT_GE(face.picture, 1);
          EXPECT_LE(face.picture, count);
        }
      }
      EXPECT_EQ(static_cast<int>(pictures.size()), c.distinct);
    }
  }
  FacePuzzle puzzle;
  // Without a single picture, or with a word no pair spells, no puzzle can be made and the result
  // is false.
  EXPECT_FALSE(SetUpFacePuzzle(section, "JAR", {false, 0, 0}, Seeded(1), &puzzle));
  EXPECT_FALSE(SetUpFacePuzzle(section, "ZOO", {false, 6, 6}, Seeded(1), &puzzle));
}

TEST(FacePuzzleSetUp, ARandomSourceThatRepeatsItselfStillEnds) {
  const FaceSection section = ReadSection(kGoodSection, 1);
  FacePuzzle puzzle;
  // The source gives 0 each time, so drawing again until a part or picture differs would never
  // end.
  ASSERT_TRUE(SetUpFacePuzzle(section, "DOG", {true, 6, 6}, [] { return 0; }, &puzzle));
  ExpectSoundColumn(puzzle.faces[kFaceStartColumn], "D");
  ExpectSoundColumn(puzzle.faces[kFaceEndColumn], "OG");
}

}  // namespace
}  // namespace facetest
