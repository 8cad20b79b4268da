// rhyme.dat as read: the demo set's file whole, and each fault named.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/fuzz/fuzz_bytes.h"
#include "words/rb/rb_rhyme_file.h"

namespace {

// Builds the text of a rhyme file with Lines, reads it through Read, and checks either the values
// that arrive or the exact fault. Lines gives a well-formed file unless told otherwise, and the
// faulty cases alter a count, one square number or one word, or cut the text short. The value here
// tells Lines to leave the square numbers as they are.
constexpr int kNoBadSquare = 1000;

std::string Lines(int pools, int items, int badSquare = kNoBadSquare, const std::string& longWord = "") {
  std::string text = "#WORDS\nSIZE 8 16\nCOORDINATES\n";
  for (int s = 0; s < kRBSquares; ++s) {
    // Only the last square's number is swapped, so 39 good lines come before the bad one.
    text += std::to_string(s == 39 && badSquare != kNoBadSquare ? badSquare : s) + " " + std::to_string(10 * s) + " 20\n";
  }
  text += "#TILES\nCOORDINATES\n";
  for (int s = 0; s < kRBSquares; ++s) text += std::to_string(s) + " 1 2 3 4 5 6 7 8 9\n";
  text += "#WORDPOOL\n#NUMPOOLS " + std::to_string(pools) + "\n#NUMITEMS " + std::to_string(items) + "\n";
  for (int i = 0; i < items; ++i) {
    // A line holds one item with a word for each pool, so pools are columns: pools[4][14] is the
    // fifth word of the fifteenth line. longWord replaces just the very first word.
    for (int p = 0; p < pools; ++p) text += (i == 0 && p == 0 && !longWord.empty() ? longWord : "w" + std::to_string(p)) + " ";
    text += "\n";
  }
  text += "#SUFFIXES\n";
  for (int p = 0; p < pools; ++p) text += "s" + std::to_string(p) + " ";
  return text + "\n";
}

RBRhymeResult Read(const std::string& text) {
  FILE* file = fuzzbytes::OpenBytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  RBRhymeResult result = ReadRhymeFile(file);
  // fclose must not be given a null stream, yet the reader is called even then.
  if (file != nullptr) std::fclose(file);
  return result;
}

TEST(RBRhymeFile, AGoodFileIsReadWhole) {
  const RBRhymeResult result = Read(Lines(5, 15));
  ASSERT_TRUE(result.Ok()) << result.fault;
  EXPECT_EQ(result.data.cellWidth, 8);
  EXPECT_EQ(result.data.squares[39].wordX, 390);
  // Of the nine numbers after the square's own, the eighth lands here and the ninth in `extra`.
  EXPECT_EQ(result.data.squares[3].carPlaces[5], 8);
  EXPECT_EQ(result.data.squares[3].extra, 9);
  EXPECT_EQ(result.data.pools.size(), 5u);
  EXPECT_EQ(result.data.pools[4][14], "w4");
  EXPECT_EQ(result.data.suffixes[4], "s4");
}

TEST(RBRhymeFile, EachFaultIsNamedAndNothingIsKept) {
  struct Case {
    std::string text;
    const char* fault;
  };
  // The counts lie one outside each limit. The cut before the last suffix leaves three of them for
  // four pools.
  const Case cases[] = {
      {Lines(3, 15), "#NUMPOOLS is not 4 to 25"},
      {Lines(26, 15), "#NUMPOOLS is not 4 to 25"},
      {Lines(4, 10), "#NUMITEMS is not 11 to 25"},
      {Lines(4, 26), "#NUMITEMS is not 11 to 25"},
      {Lines(4, 11, 40), "a square number outside 0..39 in #WORDS"},
      {Lines(4, 11, -5), "a square number outside 0..39 in #WORDS"},
      {Lines(4, 11, kNoBadSquare, std::string(41, 'x')), "a word of more than 40 characters in #WORDPOOL"},
      {Lines(4, 11).substr(0, Lines(4, 11).find("#SUFFIXES")), "no #SUFFIXES"},
      {Lines(4, 11).substr(0, Lines(4, 11).rfind(' ', Lines(4, 11).size() - 3)), "a word is missing in #SUFFIXES"},
      {Lines(4, 11, kNoBadSquare, std::string("a\x01b")), "a word with a control character in #WORDPOOL"},
      {"", "no #WORDS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    const RBRhymeResult result = Read(c.text);
    EXPECT_EQ(result.fault, c.fault);
    // This holds even when the fault is in #SUFFIXES, after the word pools in the text.
    EXPECT_TRUE(result.data.pools.empty());
  }
  // The limits themselves are accepted: a word of 40 characters, then 25 pools of 25 items.
  EXPECT_TRUE(Read(Lines(4, 11, kNoBadSquare, std::string(40, 'x'))).Ok());
  EXPECT_TRUE(Read(Lines(25, 25)).Ok());
}

}  // namespace
