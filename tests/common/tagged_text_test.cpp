/*
 * Checks the readers that look up "#TAG value" pairs in an open file. SeekStringOnFile compares
 * whole words with the tag and leaves the file position just after the match; the integer, pair
 * and parent readers are tested as searches that go on from such a position. The position is thus
 * the state shared between calls, and kSeekFromStart or kSeekFromHere decides whether a search
 * heeds it. The remaining tests cover ReadNextWord on its own and the message boxes, which are
 * observed as text on standard error.
 */
#include "common/tagged_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "tests/common/text_file.h"

namespace {

using testsupport::TextFile;

// The word after the current position, "" at the end of the file.
std::string NextWord(FILE* file) {
  // Words longer than the buffer come back cut. At the end of the file the reader stores an empty
  // string, so the conversion to std::string is valid there too.
  char word[kTaggedWordBufferSize];
  ReadNextWord(file, word, sizeof word);
  return word;
}

// The text is a std::string so that it can hold a zero byte. wordAfter is compared only when the
// tag is found, and is empty if nothing follows the tag.
struct SeekCase {
  const char* name;
  std::string text;
  std::string tag;
  bool found;
  std::string wordAfter;  // what the caller scans next when found
};

TEST(SeekStringOnFile, FindsWholeWordsOnly) {
  const std::string longWord(100000, 'x');
  // One "#" and kTaggedWordBufferSize - 2 letters fill the word buffer except for its closing
  // zero, which makes this the longest tag that can match. One more letter, as in tooLongTag, and
  // the search fails although the text holds that very word.
  const std::string longestTag = "#" + std::string(kTaggedWordBufferSize - 2, 'T');  // 4047 characters
  const std::string tooLongTag = longestTag + "T";
  // The zero-byte case passes its length, 17, because a std::string built from the bare literal
  // would end at the zero. The word "#ITEM", zero, "X" must not match although it equals the tag
  // as a C string; the search goes on to the second #ITEM and its 2.
  const std::vector<SeekCase> cases = {
      {"longer word before the tag", "#ITEMS 1 #ITEM 2", "#ITEM", true, "2"},
      {"word ending with the tag", "X#ITEM 1 #ITEM 2", "#ITEM", true, "2"},
      {"case counts", "#item 1 #Item 2 #ITEM 3", "#ITEM", true, "3"},
      {"only a longer word", "#ITEMS 1\n#ITEMS 2\n", "#ITEM", false, ""},
      {"shorter word only", "#ITE 1", "#ITEM", false, ""},
      {"CRLF lines", "#A 1\r\n#B 2\r\n", "#B", true, "2"},
      {"tabs, form feeds, vertical tabs", "\t#A\v\f3", "#A", true, "3"},
      {"tag is the last byte", "#A 1\n#END", "#END", true, ""},
      {"tag on the last CRLF line", "#A 1\r\n#END\r\n", "#END", true, ""},
      {"empty file", "", "#A", false, ""},
      {"only white space", " \r\n\t ", "#A", false, ""},
      {"empty tag never matches", "#A 1", "", false, ""},
      {"zero byte inside a word", std::string("#ITEM\0X 1 #ITEM 2", 17), "#ITEM", true, "2"},
      {"100 KB word ending with the tag", longWord + "#ITEM", "#ITEM", false, ""},
      {"100 KB word, then the tag", longWord + "#ITEM #ITEM 7", "#ITEM", true, "7"},
      {"tag of 4047 characters", "a " + longestTag + " 5", longestTag, true, "5"},
      {"tag too long for the word buffer", "a " + tooLongTag + " 5", tooLongTag, false, ""},
  };
  for (const SeekCase& c : cases) {
    SCOPED_TRACE(c.name);
    TextFile file(c.text);
    const long position = SeekStringOnFile(file.get(), c.tag.c_str(), kSeekFromStart);
    if (!c.found) {
      EXPECT_EQ(position, -1);
      continue;
    }
    // Stops the test on a miss: with -1, the subtraction below would wrap to a huge offset and
    // compare would throw.
    ASSERT_GE(position, 0);
    // The position is just after the tag's last character.
    EXPECT_EQ(c.text.compare(position - c.tag.size(), c.tag.size(), c.tag), 0);
    EXPECT_EQ(NextWord(file.get()), c.wordAfter);
  }
}

// Files are read in blocks: a tag, or the byte that tells whether a word
// goes on, may stand at any place, on a block's edge too.
TEST(SeekStringOnFile, FindsTheTagAtEveryPlaceInALongFile) {
  for (std::size_t place = 4080; place <= 4100; ++place) {
    // Even places try all 21 edges from 8180 to 8200; odd places step by 20 and try just the two
    // ends. That keeps the number of files down while both ranges are still covered.
    for (std::size_t edge = 8180; edge <= 8200; edge += place % 2 == 0 ? 1 : 20) {
      SCOPED_TRACE(testing::Message() << "place " << place << ", edge " << edge);
      // "#ITEMS" and "x#ITEM" at `place`, the tag itself at `edge`.
      std::string text(edge + 16, ' ');
      text.replace(place, 6, "#ITEMS");
      // Starts two bytes after "#ITEMS" ends, so the two near misses stay separate words.
      text.replace(place + 8, 6, "x#ITEM");
      text.replace(edge, 7, "#ITEM 9");
      TextFile file(text);
      // The tag has five characters, so with the edge at 8180 the expected position is 8185.
      EXPECT_EQ(SeekStringOnFile(file.get(), "#ITEM", kSeekFromStart), static_cast<long>(edge + 5));
      EXPECT_EQ(NextWord(file.get()), "9");
      // The file now stops right after the tag, so the end of the file has to end the word as
      // white space would.
      TextFile cut(text.substr(0, edge + 5));
      EXPECT_EQ(SeekStringOnFile(cut.get(), "#ITEM", kSeekFromStart), static_cast<long>(edge + 5));
      // The added "S" turns the last word into "#ITEMS", which leaves no match in the whole file.
      TextFile longer(text.substr(0, edge + 5) + "S 9");
      EXPECT_EQ(SeekStringOnFile(longer.get(), "#ITEM", kSeekFromStart), -1);
      EXPECT_EQ(std::fgetc(longer.get()), EOF) << "a missing tag leaves the position at the end";
    }
  }
}

TEST(SeekStringOnFile, ReturnsThePositionJustAfterTheTag) {
  TextFile file("  #A 12\n#B 7");
  // Two spaces and "#A" take up bytes 0 to 3, hence 4. "#B" stands at bytes 8 and 9, hence 10.
  EXPECT_EQ(SeekStringOnFile(file.get(), "#A", kSeekFromStart), 4);
  EXPECT_EQ(SeekStringOnFile(file.get(), "#B", kSeekFromStart), 10);
  EXPECT_EQ(std::ftell(file.get()), 10);
}

// Each search from here starts where the last read stopped, so a loop can walk through repeated
// tags. A miss leaves the position at the end, and a further search from here misses again until
// one starts over with kSeekFromStart.
TEST(SeekStringOnFile, FromHereFindsOnlyLaterOccurrences) {
  TextFile file("#ITEM 1\n#ITEM 2\n#ITEM 3\n");
  FILE* f = file.get();
  ASSERT_GE(SeekStringOnFile(f, "#ITEM", kSeekFromStart), 0);
  EXPECT_EQ(NextWord(f), "1");
  ASSERT_GE(SeekStringOnFile(f, "#ITEM", kSeekFromHere), 0);
  EXPECT_EQ(NextWord(f), "2");
  ASSERT_GE(SeekStringOnFile(f, "#ITEM", kSeekFromHere), 0);
  EXPECT_EQ(NextWord(f), "3");
  // Past the last one, and again after the end of the file was reached.
  EXPECT_EQ(SeekStringOnFile(f, "#ITEM", kSeekFromHere), -1);
  EXPECT_EQ(SeekStringOnFile(f, "#ITEM", kSeekFromHere), -1);
  // From the start the first one is found again.
  ASSERT_GE(SeekStringOnFile(f, "#ITEM", kSeekFromStart), 0);
  EXPECT_EQ(NextWord(f), "1");
}

TEST(SeekStringOnFile, RejectsMissingFileAndTag) {
  TextFile file("#A 1");
  EXPECT_EQ(SeekStringOnFile(nullptr, "#A", kSeekFromStart), -1);
  EXPECT_EQ(SeekStringOnFile(file.get(), nullptr, kSeekFromStart), -1);
  EXPECT_EQ(ReadIntOnFile(nullptr, "#A", kSeekFromStart), -1);
  int a = 3;
  // The pair reader reports failure as 0, not -1, and leaves its outputs alone, so the 3 stays.
  EXPECT_EQ(ReadIntPairOnFile(nullptr, "#A", &a, &a, kSeekFromStart), 0);
  EXPECT_EQ(a, 3);
}

struct ParentCase {
  const char* name;
  std::string text;
  std::string tag;
  std::string parent;
  int expected;  // ReadIntOnFileInParent
};

// A parent tag marks where the search begins, not a section with an end: with "#S1 #X 1" followed
// by "#S2 #COUNT 9", asking for #COUNT under #S1 gives 9. If the parent is missing the result is
// -1, even when the tag itself is in the file.
TEST(SeekStringOnFileInParent, SearchesAfterTheParentTag) {
  const std::vector<ParentCase> cases = {
      {"second section", "#S1 #COUNT 3\n#S2 #COUNT 5\n", "#COUNT", "#S2", 5},
      {"first section", "#S1 #COUNT 3\n#S2 #COUNT 5\n", "#COUNT", "#S1", 3},
      {"missing here, found in a later section", "#S1 #X 1\n#S2 #COUNT 9\n", "#COUNT", "#S1", 9},
      {"tag only before the parent", "#COUNT 4\n#S1 #X 1\n", "#COUNT", "#S1", -1},
      {"parent missing", "#S1 #COUNT 3\n", "#COUNT", "#S9", -1},
      {"parent is a longer word", "#S10 #COUNT 3\n", "#COUNT", "#S1", -1},
      {"no number after the tag", "#S1 #COUNT x\n", "#COUNT", "#S1", -1},
      {"CRLF", "#S1\r\n#COUNT\r\n12\r\n", "#COUNT", "#S1", 12},
  };
  for (const ParentCase& c : cases) {
    SCOPED_TRACE(c.name);
    TextFile file(c.text);
    EXPECT_EQ(ReadIntOnFileInParent(file.get(), c.tag.c_str(), c.parent.c_str(), kSeekFromStart), c.expected);
  }
}

// The first read stops after the 1, so the next search passes over the first #S and finds the
// second. The third call has no #S left.
TEST(SeekStringOnFileInParent, FromHereSkipsEarlierParents) {
  TextFile file("#S #N 1\n#S #N 2\n");
  ASSERT_EQ(ReadIntOnFileInParent(file.get(), "#N", "#S", kSeekFromStart), 1);
  EXPECT_EQ(ReadIntOnFileInParent(file.get(), "#N", "#S", kSeekFromHere), 2);
  EXPECT_EQ(ReadIntOnFileInParent(file.get(), "#N", "#S", kSeekFromHere), -1);
}

struct IntCase {
  const char* name;
  std::string text;
  int expected;
};

// Numbers outside the int range are clamped to INT_MAX or INT_MIN. Failure is -1, so a caller
// cannot tell a stored -1 from a missing tag or number.
TEST(ReadIntOnFile, ReadsTheNumberAfterTheTag) {
  const std::vector<IntCase> cases = {
      {"plain", "#N 12\n", 12},
      {"negative", "#N -3", -3},
      {"plus sign", "#N +4", 4},
      {"on the next CRLF line", "#N\r\n7\r\n", 7},
      {"letters after the digits", "#N 12abc", 12},
      {"tag missing", "#M 12", -1},
      {"tag at the end of the file", "#N", -1},
      {"word instead of a number", "#N abc 5", -1},
      {"lone sign", "#N - 5", -1},
      {"sign at the end of the file", "#N -", -1},
      {"too large", "#N 99999999999999999999999", INT_MAX},
      {"too small", "#N -99999999999999999999999", INT_MIN},
      {"largest int", "#N 2147483647", INT_MAX},
      {"smallest int", "#N -2147483648", INT_MIN},
  };
  for (const IntCase& c : cases) {
    SCOPED_TRACE(c.name);
    TextFile file(c.text);
    EXPECT_EQ(ReadIntOnFile(file.get(), "#N", kSeekFromStart), c.expected);
  }
}

// The "a" that ends the number must stay in the file; if the reader swallowed it, the next word
// would be "bc".
TEST(ReadIntOnFile, LeavesTheCharacterAfterTheNumberUnread) {
  TextFile file("#N 12abc 13");
  ASSERT_EQ(ReadIntOnFile(file.get(), "#N", kSeekFromStart), 12);
  EXPECT_EQ(NextWord(file.get()), "abc");
}

struct PairCase {
  const char* name;
  std::string text;
  int result;
  int first;
  int second;
};

// The pair is stored whole or not at all. With "#XY 3" the first number is readable, yet both
// outputs keep their old values, so the first must not be stored before the second is known.
TEST(ReadIntPairOnFile, ReadsTwoNumbersOrKeepsTheDefaults) {
  const std::vector<PairCase> cases = {
      {"two numbers", "#XY 3 4", 1, 3, 4},
      {"on two CRLF lines", "#XY\r\n3\r\n-4\r\n", 1, 3, -4},
      {"second number missing", "#XY 3", 0, -7, -8},
      {"second is a word", "#XY 3 #Z 4", 0, -7, -8},
      {"no numbers", "#XY", 0, -7, -8},
      {"tag missing", "#XZ 3 4", 0, -7, -8},
  };
  for (const PairCase& c : cases) {
    SCOPED_TRACE(c.name);
    TextFile file(c.text);
    // Two different values that occur in none of the texts, so a partial or swapped store would
    // show.
    int first = -7;
    int second = -8;
    EXPECT_EQ(ReadIntPairOnFile(file.get(), "#XY", &first, &second, kSeekFromStart), c.result);
    EXPECT_EQ(first, c.first);
    EXPECT_EQ(second, c.second);
  }
}

TEST(ReadNextWord, CutsALongWordButConsumesIt) {
  TextFile file("  abcdef\r\nghi");
  char word[4] = {'Z', 'Z', 'Z', 'Z'};
  // The result is the full length of the word, 6, although only three characters and the closing
  // zero fit. A result not below the buffer size therefore tells the caller that the word was cut.
  EXPECT_EQ(ReadNextWord(file.get(), word, sizeof word), 6u);
  EXPECT_STREQ(word, "abc");
  EXPECT_EQ(ReadNextWord(file.get(), word, sizeof word), 3u);
  EXPECT_STREQ(word, "ghi");
  EXPECT_EQ(ReadNextWord(file.get(), word, sizeof word), 0u);
  EXPECT_STREQ(word, "");
}

// The search is a plain function pointer, so its lambdas capture nothing and take the file as
// their argument.
struct MessageCase {
  const char* name;
  long (*search)(FILE*);
  std::string expectedStderr;
};

TEST(SeekStringOnFile, ShowsMessagesOnlyWhenAsked) {
  // The output is compared character for character, so any change to the message wording has to be
  // made here too.
  const std::string notFound =
      "SeekStringOnFile(FILE* file, const char* string, INT seekStartPos, BOOL showErrorMessage/*=FALSE*/, "
      "BOOL trace/*=FALSE*/) could not found";
  const std::string startFinding =
      "SeekStringOnFile(FILE* file, const char* string, INT seekStartPos, BOOL showErrorMessage/*=FALSE*/, "
      "BOOL trace/*=FALSE*/) - Start finding";
  // Tracing shows the tag first and then the words read up to the match: #A, 1 and #B, but not the
  // 2. A missing parent has a message of its own, while a missing child gives the ordinary one.
  const std::vector<MessageCase> cases = {
      {"missing tag, quiet", [](FILE* f) { return SeekStringOnFile(f, "#Q", kSeekFromStart); }, ""},
      {"missing tag, reported",
       [](FILE* f) { return SeekStringOnFile(f, "#Q", kSeekFromStart, 1); },
       "message box: " + notFound + "\n#Q\n"},
      {"found tag, reported flag", [](FILE* f) { return SeekStringOnFile(f, "#B", kSeekFromStart, 1); }, ""},
      {"trace shows each word",
       [](FILE* f) { return SeekStringOnFile(f, "#B", kSeekFromStart, 0, 1); },
       "message box: " + startFinding + "\n#B\nmessage box: #A\nmessage box: 1\nmessage box: #B\n"},
      {"missing parent, reported",
       [](FILE* f) { return SeekStringOnFileInParent(f, "#C", "#P", kSeekFromStart, 1); },
       "message box: \nSeekStringOnFile - looking for\n#C\nwith parent tag\n#P\nCould not find the parent tag\n"},
      {"missing child, reported",
       [](FILE* f) { return SeekStringOnFileInParent(f, "#C", "#A", kSeekFromStart, 1); },
       "message box: " + notFound + "\n#C\n"},
      {"missing parent, quiet", [](FILE* f) { return SeekStringOnFileInParent(f, "#C", "#P", kSeekFromStart); },
       ""},
  };
  for (const MessageCase& c : cases) {
    SCOPED_TRACE(c.name);
    TextFile file("#A 1 #B 2");
    // GoogleTest allows one capture of standard error at a time; the read below ends it before the
    // next case begins.
    testing::internal::CaptureStderr();
    c.search(file.get());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.expectedStderr);
  }
}

}  // namespace
