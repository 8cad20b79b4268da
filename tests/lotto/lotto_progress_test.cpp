// "seeSound.dat", the sound lotto's saved game: written and read back byte
// for byte, and damaged files read as decided (every value checked, a
// broken card order drawn again, a short file cleared past its end).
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
  const int orders[4][12] = {{3, 1, 4, 0, 5, 9, 2, 6, 8, 7, 11, 10},
                             {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
                             {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
                             {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}};
  for (const auto& order : orders) v.insert(v.end(), std::begin(order), std::end(order));
  v.insert(v.end(), {0, 1, 0, 0});
  v.insert(v.end(), {2, 2, 2, 0, 0, 0, 0, 0});
  for (int d = 0; d < 48; ++d) v.push_back(d < 18 && d % 3 != 1 ? 1 : 0);
  return v;
}

TEST(LottoProgress, AWrittenFileReadsBackToTheSameBytes) {
  LottoProgress progress;
  ASSERT_EQ(ParseProgress(File(WholeFile()), progress), ProgressRead::kComplete);
  EXPECT_EQ(FormatProgress(progress), File(WholeFile()));
  EXPECT_EQ(progress.m_bCDShown, 1);
  EXPECT_EQ(progress.m_nCategoryFini, 2);
  EXPECT_EQ(progress.m_nCardOrder[0][2], 4);
  EXPECT_EQ(progress.m_bInterrupted[1], 1);
  EXPECT_EQ(progress.m_nRewardState[1][0], kSetRewardShown);
  EXPECT_EQ(progress.m_bDiscShown[1][5], 1);

  LottoProgress cleared;
  // "0" or "-1" and a line end for each of the 110 values.
  EXPECT_EQ(FormatProgress(cleared).size(), 2u + 2u + 48u * 3u + 4u * 2u + 8u * 2u + 48u * 2u);
  LottoProgress back;
  ASSERT_EQ(ParseProgress(FormatProgress(cleared), back), ProgressRead::kComplete);
  EXPECT_EQ(back, cleared);
}

TEST(LottoProgress, DamagedFilesReadAsDecided) {
  struct Case {
    const char* what;
    std::function<void(std::vector<int>&)> damage;
    std::function<void(const LottoProgress&)> check;
  };
  const Case cases[] = {
      {"a just-earned reward reads as shown", [](std::vector<int>& v) { v[2 + 48 + 4 + 3] = 1; },
       [](const LottoProgress& p) { EXPECT_EQ(p.m_nRewardState[1][1], kSetRewardShown); }},
      {"other positive rewards too, negative ones as none",
       [](std::vector<int>& v) {
         v[2 + 48 + 4 + 4] = 7;
         v[2 + 48 + 4 + 0] = -3;
       },
       [](const LottoProgress& p) {
         EXPECT_EQ(p.m_nRewardState[2][0], kSetRewardShown);
         EXPECT_EQ(p.m_nRewardState[0][0], kSetRewardNone);
       }},
      {"flags outside 0 and 1 read as 0",
       [](std::vector<int>& v) {
         v[0] = 5;
         v[2 + 48 + 1] = 2;
         v[2 + 48 + 4 + 8] = -1;
       },
       [](const LottoProgress& p) {
         EXPECT_EQ(p.m_bCDShown, 0);
         EXPECT_EQ(p.m_bInterrupted[1], 0);
         EXPECT_EQ(p.m_bDiscShown[0][0], 0);
       }},
      {"categories finished outside 0-5 read as 0", [](std::vector<int>& v) { v[1] = 6; },
       [](const LottoProgress& p) { EXPECT_EQ(p.m_nCategoryFini, 0); }},
      {"five categories finished is kept", [](std::vector<int>& v) { v[1] = 5; },
       [](const LottoProgress& p) { EXPECT_EQ(p.m_nCategoryFini, 5); }},
      {"a card twice: the order is drawn again and the category not interrupted",
       [](std::vector<int>& v) { v[2 + 12 + 5] = 4; },
       [](const LottoProgress& p) {
         EXPECT_TRUE(IsUndrawn(p.m_nCardOrder[1]));
         EXPECT_EQ(p.m_bInterrupted[1], 0);
         EXPECT_EQ(p.m_nCardOrder[0][0], 3) << "the other orders stay";
       }},
      {"a card out of range", [](std::vector<int>& v) { v[2 + 36] = 12; },
       [](const LottoProgress& p) { EXPECT_TRUE(IsUndrawn(p.m_nCardOrder[3])); }},
      {"an order half drawn", [](std::vector<int>& v) { v[2] = -1; },
       [](const LottoProgress& p) { EXPECT_TRUE(IsUndrawn(p.m_nCardOrder[0])); }},
      {"an interrupted category with no order", [](std::vector<int>& v) { v[2 + 48 + 2] = 1; },
       [](const LottoProgress& p) { EXPECT_EQ(p.m_bInterrupted[2], 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<int> values = WholeFile();
    c.damage(values);
    LottoProgress progress;
    EXPECT_EQ(ParseProgress(File(values), progress), ProgressRead::kComplete);
    c.check(progress);
  }
}

TEST(LottoProgress, AShortFileKeepsClearedValuesForTheRest) {
  struct Case {
    const char* what;
    std::string text;
  };
  std::vector<int> whole = WholeFile();
  // Up to the middle of the second category's order.
  const std::string upToOrder = File(std::vector<int>(whole.begin(), whole.begin() + 2 + 12 + 5));
  const Case cases[] = {
      {"an empty file", ""},
      {"the middle of an order", upToOrder},
      {"garbage in the middle", upToOrder + "x\n1\n1\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LottoProgress progress;
    EXPECT_EQ(ParseProgress(c.text, progress), ProgressRead::kShort);
    EXPECT_TRUE(IsUndrawn(progress.m_nCardOrder[1]));
    EXPECT_TRUE(IsUndrawn(progress.m_nCardOrder[3]));
    EXPECT_EQ(progress.m_bDiscShown[0][0], 0);
    EXPECT_EQ(progress.m_nRewardState[0][0], kSetRewardNone);
    if (!c.text.empty()) {
      EXPECT_EQ(progress.m_nCardOrder[0][2], 4) << "what came before the end is kept";
    }
  }
  // Numbers read as "%d" reads them: spaces, signs and text after digits.
  LottoProgress progress;
  EXPECT_EQ(ParseProgress("  1 +2\r\n3x", progress), ProgressRead::kShort);
  EXPECT_EQ(progress.m_bCDShown, 1);
  EXPECT_EQ(progress.m_nCategoryFini, 2);
  EXPECT_EQ(progress.m_nCardOrder[0][0], -1) << "one number of an order is no order";
  EXPECT_EQ(ParseProgress("99999999999999999999\n", progress), ProgressRead::kShort);
  EXPECT_EQ(progress.m_bCDShown, 0);
}

}  // namespace
