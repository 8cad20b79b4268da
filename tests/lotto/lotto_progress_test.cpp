// "seeSound.dat", the sound lotto's saved game: written and read back byte
// for byte, and every kind of damage found, said in words, and read as a
// fresh game.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "play/lotto/lotto_progress.h"

namespace {

using namespace lotto;

// The file of `values` as the game writes it.
std::string File(const std::vector<int>& values) {
  std::string text;
  for (const int v : values) text += std::to_string(v) + "\n";
  return text;
}

// A whole file: CD shown, fini, orders, interrupted, rewards, discs.
std::vector<int> WholeFile() {
  std::vector<int> v{1, 2};
  // Category 1 gets a drawn order and category 2 the -1 entries of an order not drawn yet. The
  // cases on interrupted flags below rest on that difference.
  const int orders[4][12] = {{3, 1, 4, 0, 5, 9, 2, 6, 8, 7, 11, 10},
                             {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
                             {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
                             {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}};
  for (const auto& order : orders) v.insert(v.end(), std::begin(order), std::end(order));
  v.insert(v.end(), {0, 1, 0, 0});
  v.insert(v.end(), {2, 2, 2, 0, 0, 0, 0, 0});
  // Discs run twelve to a category, so the limit of 18 covers category 0 and the first six of
  // category 1. The last one set is 17 (17 % 3 is 2), which reads back as m_bDiscShown[1][5].
  for (int d = 0; d < 48; ++d) v.push_back(d < 18 && d % 3 != 1 ? 1 : 0);
  return v;
}

TEST(LottoProgress, AWrittenFileReadsBackToTheSameBytes) {
  LottoProgress progress;
  ASSERT_TRUE(ParseProgress(File(WholeFile()), progress).Whole());
  EXPECT_EQ(FormatProgress(progress), File(WholeFile()));
  EXPECT_EQ(progress.m_bCDShown, 1);
  EXPECT_EQ(progress.m_nCategoryFini, 2);
  EXPECT_EQ(progress.m_nCardOrder[0][2], 4);
  EXPECT_EQ(progress.m_bInterrupted[1], 1);
  EXPECT_EQ(progress.m_nRewardState[1][0], kSetRewardShown);
  EXPECT_EQ(progress.m_bDiscShown[1][5], 1);

  // A default progress holds -1 in its 48 order entries, three bytes each with the line end, and 0
  // in the other 62 values, two bytes each: 144 + 124 = 268 bytes.
  LottoProgress cleared;
  // "0" or "-1" and a line end for each of the 110 values.
  EXPECT_EQ(FormatProgress(cleared).size(), 2u + 2u + 48u * 3u + 4u * 2u + 8u * 2u + 48u * 2u);
  LottoProgress back;
  ASSERT_TRUE(ParseProgress(FormatProgress(cleared), back).Whole());
  EXPECT_EQ(back, cleared);
}

TEST(LottoProgress, WholeFilesReadAsTheGameLeftThem) {
  struct Case {
    const char* what;
    std::function<void(std::vector<int>&)> change;
    std::function<void(const LottoProgress&)> check;
  };
  // Indexes are written as the lengths of the sections before them: 2 single values, 48 cards, 4
  // interrupted flags, then the rewards. So 2 + 48 + 4 + 3 is reward 3, the second set of category
  // 1.
  const Case cases[] = {
      {"a just-earned reward reads as shown", [](std::vector<int>& v) { v[2 + 48 + 4 + 3] = 1; },
       [](const LottoProgress& p) { EXPECT_EQ(p.m_nRewardState[1][1], kSetRewardShown); }},
      {"five categories finished", [](std::vector<int>& v) { v[1] = 5; },
       [](const LottoProgress& p) { EXPECT_EQ(p.m_nCategoryFini, 5); }},
      {"an interrupted category with no order is not interrupted", [](std::vector<int>& v) { v[2 + 48 + 2] = 1; },
       [](const LottoProgress& p) {
         // Category 2 has no drawn order, so its flag is dropped; category 1 shows that the other
         // flags are left alone.
         EXPECT_EQ(p.m_bInterrupted[2], 0);
         EXPECT_EQ(p.m_bInterrupted[1], 1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<int> values = WholeFile();
    c.change(values);
    LottoProgress progress;
    EXPECT_TRUE(ParseProgress(File(values), progress).Whole());
    c.check(progress);
  }
  // Numbers read as "%d" reads them: any white space, a plus sign, Windows
  // line ends.
  std::string spaced;
  for (const int v : WholeFile()) spaced += (v >= 0 ? "  +" : "\t") + std::to_string(v) + "\r\n";
  LottoProgress progress;
  // White space after the last number must not count as a further number, or the file would be
  // refused as too long.
  EXPECT_TRUE(ParseProgress(spaced + "\r\n \n", progress).Whole());
  EXPECT_EQ(FormatProgress(progress), File(WholeFile()));
}

TEST(LottoProgress, ADamagedFileIsSaidAndReadsAsAFreshGame) {
  struct Case {
    const char* what;
    std::function<std::string(std::vector<int>)> damage;
    std::string fault;
  };
  // Makes a damage function out of a change to the value list. The inner lambda keeps its own copy
  // of `change`, because it is called after the parameter is gone.
  const auto text = [](std::function<void(std::vector<int>&)> change) {
    return [change](std::vector<int> v) {
      change(v);
      return File(v);
    };
  };
  // The messages count from 1 and the list from 0: index 2 + 48 + 4 + 8 = 62 is number 63. A bad
  // order is reported by its whole range, so index 2 + 12 + 5 gives numbers 15 to 26.
  const Case cases[] = {
      {"an empty file", [](std::vector<int>) { return std::string(); }, "ends after 0 of its 110 numbers"},
      {"cut in the middle of an order",
       [](std::vector<int> v) { return File(std::vector<int>(v.begin(), v.begin() + 2 + 12 + 5)); },
       "ends after 19 of its 110 numbers"},
      {"cut after a sign", [](std::vector<int> v) { return File(std::vector<int>(v.begin(), v.end() - 1)) + "-"; },
       "holds something that is not a number after 109 of its 110 numbers"},
      {"text in the middle",
       [](std::vector<int> v) { return File(std::vector<int>(v.begin(), v.begin() + 20)) + "x\n1\n"; },
       "holds something that is not a number after 20 of its 110 numbers"},
      {"a flag outside 0 and 1", text([](std::vector<int>& v) { v[0] = 5; }), "its number 1 is 5, outside 0 to 1"},
      {"a disc flag below 0", text([](std::vector<int>& v) { v[2 + 48 + 4 + 8] = -1; }),
       "its number 63 is -1, outside 0 to 1"},
      {"categories finished outside 0-5", text([](std::vector<int>& v) { v[1] = 6; }),
       "its number 2 is 6, outside 0 to 5"},
      {"a reward state outside 0-2", text([](std::vector<int>& v) { v[2 + 48 + 4 + 4] = 7; }),
       "its number 59 is 7, outside 0 to 2"},
      {"a number too large for any value",
       [](std::vector<int> v) {
         // Replaces just the first number and keeps the rest from its line end on. The value does
         // not fit an int and has to be reported as the largest int, not wrapped into a small one
         // that might pass.
         std::string file = File(v);
         return "99999999999999999999" + file.substr(file.find('\n'));
       },
       "its number 1 is 2147483647, outside 0 to 1"},
      {"a card out of range", text([](std::vector<int>& v) { v[2 + 36] = 12; }),
       "its number 39 is 12, outside -1 to 11"},
      {"a card twice", text([](std::vector<int>& v) { v[2 + 12 + 5] = 4; }),
       "its numbers 15 to 26 are not a drawing of the twelve cards"},
      {"an order half drawn", text([](std::vector<int>& v) { v[2] = -1; }),
       "its numbers 3 to 14 are not a drawing of the twelve cards"},
      {"more than its numbers", [](std::vector<int> v) { return File(v) + "0\n"; }, "holds more than its 110 numbers"},
      {"random bytes",
       [](std::vector<int>) {
         std::string bytes;
         // The bytes are the same on every run. The first is 7, which is neither white space, sign
         // nor digit, so reading stops before any number is taken.
         for (int i = 0; i < 300; ++i) bytes += static_cast<char>((i * 151 + 7) % 256);
         return bytes;
       },
       "holds something that is not a number after 0 of its 110 numbers"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LottoProgress progress;
    // Starts from a value that differs from the default, so the comparison below shows that a
    // failed read also resets what the caller passed in.
    progress.m_nCategoryFini = 3;
    const ProgressRead read = ParseProgress(c.damage(WholeFile()), progress);
    EXPECT_EQ(read.fault, c.fault);
    EXPECT_EQ(progress, LottoProgress()) << "a fresh game";
  }
}

}  // namespace
