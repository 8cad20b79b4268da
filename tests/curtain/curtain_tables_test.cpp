// The Rored Azurado's fixed tables and rules: the sessions cover the 51
// letter cells of the eight pairs exactly once, with the right letters;
// the rows' lengths; the sound list; the level after a session; and the
// draws of card places and letter order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "shell/game/random_draw.h"
#include "words/curtain/curtain_sounds.h"
#include "words/curtain/curtain_tables.h"

namespace {

using namespace curtain;

TEST(CurtainTables, EveryLetterCellBelongsToExactlyOneSessionAndHoldsItsLetter) {
  std::set<std::pair<int, int>> seen;
  int cells = 0;
  for (int s = 0; s < kSessions; ++s) {
    const Session& session = kSessionTable[static_cast<size_t>(s)];
    SCOPED_TRACE(s);
    EXPECT_EQ(session.count, s < 2 ? 8 : 7);
    for (int i = 0; i < kMaxSessionLetters; ++i) {
      const int letter = session.letters[static_cast<size_t>(i)];
      const Cell cell = session.cells[static_cast<size_t>(i)];
      if (i >= session.count) {
        EXPECT_EQ(letter, kNoEntry);
        EXPECT_EQ(cell.column, kNoEntry);
        continue;
      }
      ASSERT_GE(cell.row, 0);
      ASSERT_LT(cell.row, kPairs);
      ASSERT_GE(cell.column, 0);
      ASSERT_LT(cell.column, kRowLength[static_cast<size_t>(cell.row)]);
      EXPECT_TRUE(seen.insert({cell.column, cell.row}).second) << cell.column << "," << cell.row << " twice";
      EXPECT_EQ(LetterInFrame(cell), 'A' + letter) << cell.column << "," << cell.row;
      ++cells;
    }
  }
  EXPECT_EQ(cells, 51);
  // Every letter of every row is some session's; the spaces are nobody's.
  int letters = 0;
  for (int r = 0; r < kPairs; ++r) letters += kRowLetters[static_cast<size_t>(r)];
  EXPECT_EQ(letters, 51);
  for (int r = 0; r < kPairs; ++r) EXPECT_EQ(seen.count({SpaceColumn(r), r}), 0u) << r;
}

TEST(CurtainTables, RowsHoldTheirPairsWordsAroundOneSpace) {
  for (int r = 0; r < kPairs; ++r) {
    SCOPED_TRACE(r);
    const RhymePair& pair = kRhymePairs[static_cast<size_t>(r)];
    const int first = static_cast<int>(std::strlen(pair.first));
    const int second = static_cast<int>(std::strlen(pair.second));
    EXPECT_EQ(kFirstWordLength[static_cast<size_t>(r)], first);
    EXPECT_EQ(kSecondWordLength[static_cast<size_t>(r)], second);
    EXPECT_EQ(kRowLength[static_cast<size_t>(r)], first + 1 + second);
    EXPECT_EQ(kRowLetters[static_cast<size_t>(r)], first + second);
    EXPECT_EQ(kRowLength[static_cast<size_t>(r)], r == 2 ? 10 : 7);
  }
  // The slot point of a cell and its screen point, 3 and 33 apart.
  EXPECT_EQ(SlotPoint({0, 0}).x, 9);
  EXPECT_EQ(SlotPoint({0, 0}).y, 11);
  EXPECT_EQ(SlotPoint({9, 2}).x, 9 + 99);
  EXPECT_EQ(SlotPoint({9, 2}).y, 11 + 44);
  EXPECT_EQ(CellScreenPoint({1, 7}).x, 23);
  EXPECT_EQ(CellScreenPoint({1, 7}).y, 44 + 154);
}

TEST(CurtainTables, TheSoundListHas127DistinctSlotsAndTheBlocksByLetterAndRow) {
  EXPECT_EQ(kCurtainSounds.size(), 127u);
  std::set<int> slots;
  for (const SoundTableEntry& entry : kCurtainSounds) {
    EXPECT_TRUE(slots.insert(entry.slot).second) << entry.slot;
    EXPECT_GE(entry.slot, 0);
    EXPECT_LT(entry.slot, 500);
  }
  auto fileOf = [](int slot) {
    for (const SoundTableEntry& entry : kCurtainSounds) {
      if (entry.slot == slot) return std::string(entry.file);
    }
    return std::string();
  };
  EXPECT_EQ(fileOf(kLetterClip + 0), "audio\\bird\\letter\\A.wav");
  EXPECT_EQ(fileOf(kLetterClip + 25), "audio\\bird\\letter\\Z.wav");
  for (int l = 0; l < kLetters; ++l) {
    EXPECT_EQ(fileOf(kWordClip + l), std::string("audio\\bird\\word\\") + kLetterWords[static_cast<size_t>(l)] + ".wav");
  }
  for (int r = 0; r < kPairs; ++r) {
    EXPECT_EQ(fileOf(kPairClip + 2 * r), std::string("audio\\bird\\pair\\") + kRhymePairs[static_cast<size_t>(r)].first + ".wav");
    EXPECT_EQ(fileOf(kPairClip + 2 * r + 1),
              std::string("audio\\bird\\pair\\") + kRhymePairs[static_cast<size_t>(r)].second + ".wav");
  }
  EXPECT_EQ(fileOf(kIntroClip), "audio\\bird\\L34001.wav");
  EXPECT_EQ(fileOf(kSpareClip87), "audio\\bird\\L34038.wav");
  EXPECT_EQ(fileOf(kFlicOverSound), "audio\\turtsuc.wav");
}

TEST(CurtainRules, TheLevelAfterASessionFollowsItsWrongAnswers) {
  struct Case {
    int level, wrong;
    bool allDone;
    int next;
  };
  const Case cases[] = {
      // 0 or 1 wrong raise the level; at the top it stays until every pair is done.
      {0, 0, false, 1}, {0, 1, false, 1}, {1, 0, false, 2}, {1, 1, true, 2},
      {2, 0, false, 2}, {2, 1, false, 2}, {2, 0, true, 0}, {2, 1, true, 0},
      // Exactly 2 keep it.
      {0, 2, false, 0}, {1, 2, false, 1}, {2, 2, false, 2}, {2, 2, true, 2},
      // 3 or more lower it, never below 0.
      {0, 3, false, 0}, {1, 3, false, 0}, {2, 3, false, 1}, {2, 7, true, 1}, {0, 9, true, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChangeGameLevel(c.level, c.wrong, c.allDone), c.next)
        << "level " << c.level << " wrong " << c.wrong << (c.allDone ? " all done" : "");
  }
}

TEST(CurtainRules, RecordValuesOutOfRangeCountAsZero) {
  for (const int v : {-3, -1, 3, 7, 100}) EXPECT_EQ(CheckedLevel(v), 0) << v;
  for (const int v : {0, 1, 2}) EXPECT_EQ(CheckedLevel(v), v);
  for (const int v : {-3, 7, 99}) EXPECT_EQ(CheckedSession(v), 0) << v;
  for (const int v : {0, 6}) EXPECT_EQ(CheckedSession(v), v);
}

// A scripted random source: the numbers in turn, the last one for ever.
RandomSource Script(std::vector<int> numbers) {
  auto next = std::make_shared<size_t>(0);
  return [numbers = std::move(numbers), next] {
    const int number = numbers[std::min(*next, numbers.size() - 1)];
    ++*next;
    return number;
  };
}

TEST(CurtainRules, CardPlacesAreDistinctAndTheLowestFreePlaceWhenTenDrawsFail) {
  // Seven cards: the first two draws take 3 and 5; then every draw says 3,
  // so after ten tries each card takes the lowest free place.
  const std::vector<int> places = DrawOrder(7, Script({3, 5, 3}), kDrawTries);
  EXPECT_EQ(places, (std::vector<int>{3, 5, 0, 1, 2, 4, 6}));
  // A draw that finds a free place in its tenth try still takes it.
  std::vector<int> tenth(1, 0);
  for (int i = 0; i < 9; ++i) tenth.push_back(0);
  tenth.push_back(6);
  tenth.push_back(0);
  const std::vector<int> order = DrawOrder(7, Script(tenth), kDrawTries);
  EXPECT_EQ(order[0], 0);
  EXPECT_EQ(order[1], 6);
  // Places stay distinct whatever the source says, and lie in the layout.
  for (const int n : {7, 8}) {
    const std::vector<int> drawn = DrawOrder(n, Script({-4, 11, 2, 2, 2, 9}), kDrawTries);
    std::set<int> distinct(drawn.begin(), drawn.end());
    EXPECT_EQ(distinct.size(), static_cast<size_t>(n));
    EXPECT_EQ(*distinct.begin(), 0);
    EXPECT_EQ(*distinct.rbegin(), n - 1);
    const auto& layout = kCardLayouts[static_cast<size_t>(CardLayout(n))];
    std::set<std::pair<int, int>> points;
    for (const int p : drawn) points.insert({layout[static_cast<size_t>(p)].x, layout[static_cast<size_t>(p)].y});
    EXPECT_EQ(points.size(), static_cast<size_t>(n));
  }
  EXPECT_EQ(CardLayout(7), 0);
  EXPECT_EQ(CardLayout(8), 1);
}

}  // namespace
