// Brain items: counts from brain.dat, awards, and what the brain screen counts and marks.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "players/record/player_stat.h"
#include "tests/players/record_test_support.h"

namespace {

using recordtest::kCrossword;
using recordtest::kMommies;
using recordtest::kRhymeBuilder;
using recordtest::kShowTime;
using recordtest::kWordMaker;
using recordtest::Messages;
using recordtest::RecordTest;

// An entry's first two numbers are its first and last item, and its count is last - first + 1,
// kept between 0 and 30. Constructing the record is enough to load the counts, so no read is asked
// for here.
TEST_F(RecordTest, ItemCountsComeFromBrainData) {
  CPlayerStat record;
  std::vector<int> expected(kNumStatGames, 0);
  expected[kRhymeBuilder] = 2;  // the last of its two listings
  expected[kMommies] = 3;
  expected[kWordMaker] = 3;
  expected[kCrossword] = 30;  // 40 asked, 30 statuses exist
  expected[kShowTime] = 0;    // last below first
  // Game 0 gets nothing from the unknown key or from CAVE_GAME.
  for (int g = 0; g < kNumStatGames; ++g) EXPECT_EQ(record.GetItemCount(g), expected[g]) << g;
  // The catalogue gives CAVE_GAME the index 17, one past the last game that has a row here. Asking
  // for its count must read 0 and not run off the table.
  EXPECT_EQ(record.GetItemCount(17), 0);
  EXPECT_TRUE(Messages().empty());
  // The reset keeps the counts.
  record.ResetToDefaults();
  EXPECT_EQ(record.GetItemCount(kMommies), 3);
}

// Damage costs the entries it touches and no more, so a case lists only the counts that must still
// come through. What ends the reading is the end of the text, not the number promised by
// #NUMGAMES.
TEST_F(RecordTest, DamagedBrainDataReadsWhatItCan) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::pair<int, int>> counts;  // (stats index, count) that differ from 0
  };
  // Worked counts: NAME_GAME 1 to 4 gives 4, SEE_A_SOUND 0 to 9 gives 10 and TALKING_HEADS 7 to 7
  // gives 1. In the extreme case last - first + 1 is 4294967296, which does not fit in an int, yet
  // the count must come out as the cap of 30. With #NUMGAMES missing or negative no entry is read
  // at all.
  const std::vector<Case> cases = {
      {"empty", "", {}},
      {"count beyond the records",
       "#BRAIN1 #NUMGAMES 2000000000 #SECTIONS NAME_GAME 1 4 0 0 a.jpg a b c", {{13, 4}}},
      {"no #NUMGAMES", "#BRAIN1 #SECTIONS NAME_GAME 1 4 0 0 a.jpg a b c", {}},
      {"negative count", "#BRAIN1 #NUMGAMES -5 #SECTIONS NAME_GAME 1 4 0 0 a.jpg a b c", {}},
      // As a scan format reads it: the record stops at the bad number, and the
      // words after it are taken as the following lines until it is in step again.
      {"a number missing",
       "#BRAIN1 #NUMGAMES 3 #SECTIONS NAME_GAME 1 x 0 0 a.jpg a b c\nCANDY_TIME 3 5 0 0 a.jpg a b c",
       {{12, 3}}},
      {"brains in another order, brain 2 missing",
       "#BRAIN3 #NUMGAMES 1 #SECTIONS SEE_A_SOUND 0 9 0 0 a.jpg a b c\n"
       "#BRAIN1 #NUMGAMES 1 #SECTIONS TALKING_HEADS 7 7 0 0 a.jpg a b c",
       {{15, 10}, {10, 1}}},
      {"extreme numbers", "#BRAIN1 #NUMGAMES 1 #SECTIONS NAME_GAME -2147483648 2147483647 0 0 a.jpg a b c",
       {{13, 30}}},
      {"a long key", "#BRAIN1 #NUMGAMES 1 #SECTIONS " + std::string(5000, 'K') + " 1 4 0 0 a.jpg a b c", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CPlayerStat record;
    // The constructor has already filled the counts from the fixture's brain.dat. Without zeroing
    // them, a count left from there could pass for one read from the damaged text.
    for (int g = 0; g < kNumStatGames; ++g) record.SetItemCount(g, 0);
    // A temporary file goes away when it is closed, so no case leaves anything for the next one.
    FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    std::fputs(c.text.c_str(), file);
    // The same stream is written and then read. C requires a repositioning between the two, and
    // reading has to start at the first byte.
    std::rewind(file);
    record.ReadBrainData(file);
    std::fclose(file);
    std::vector<int> expected(kNumStatGames, 0);
    for (auto [g, count] : c.counts) expected[static_cast<std::size_t>(g)] = count;
    // The whole table is compared, so a count that lands on the wrong game fails as surely as one
    // that is missing.
    for (int g = 0; g < kNumStatGames; ++g) EXPECT_EQ(record.GetItemCount(g), expected[g]) << g;
  }
}

// The file has to be gone before the record is constructed, because construction reads it and
// leaves the message. Every count then stays 0, so an award finds no item to give and the search
// for a new item ends at -1.
TEST_F(RecordTest, MissingBrainDataSaysSoAndLeavesNoItems) {
  std::filesystem::remove("data/brain/english/brain.dat");
  CPlayerStat record;
  EXPECT_EQ(Messages(), std::vector<std::string>{kNoBrainDataMessage});
  for (int g = 0; g < kNumStatGames; ++g) EXPECT_EQ(record.GetItemCount(g), 0);
  EXPECT_EQ(record.AwardBrainItem(kMommies), 0);
  EXPECT_EQ(record.GetFirstGameWithNewItem(), -1);
}

// A status is 0 for unearned, 1 for new and 2 for seen. An award turns the first 0 within the item
// count into 1, returns 1 and raises the new-item flag. With no 0 left, the first 2 goes back to
// 1, but the result and the flag are 0, since nothing was earned.
TEST_F(RecordTest, AwardingItems) {
  struct Case {
    const char* name;
    int index;
    std::vector<int> before;  // statuses of the first items
    int result;
    std::vector<int> after;
    int newItemFlag;
  };
  // MOMMIES_AND_BABIES has 3 items; items past the count are never touched.
  const std::vector<Case> cases = {
      {"first unearned becomes new", kMommies, {0, 0, 0, 0}, 1, {1, 0, 0, 0}, 1},
      {"after earned ones", kMommies, {2, 1, 0, 0}, 1, {2, 1, 1, 0}, 1},
      {"all seen: one shows as new again", kMommies, {2, 2, 2, 0}, 0, {1, 2, 2, 0}, 0},
      {"the first not new is taken", kMommies, {1, 2, 2, 0}, 0, {1, 1, 2, 0}, 0},
      {"all new: nothing changes", kMommies, {1, 1, 1, 0}, 0, {1, 1, 1, 0}, 0},
      {"a game without items", kShowTime, {0, 0}, 0, {0, 0}, 0},
      {"negative index", -1, {}, 0, {}, 0},
      {"CAVE_GAME has no row", 17, {}, 0, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CPlayerStat record;
    record.AwardBrainItem(kWordMaker);  // sets the new-item flag, which every award clears first
    for (std::size_t i = 0; i < c.before.size(); ++i) record.SetItemStatus(c.index, static_cast<int>(i), c.before[i]);
    // Read after the award to the word maker, so it is 1 here. That lets the check below tell a
    // cleared flag from an untouched one.
    const int flagBefore = record.GetNewItemFlag();
    EXPECT_EQ(record.AwardBrainItem(c.index), c.result);
    for (std::size_t i = 0; i < c.after.size(); ++i) {
      EXPECT_EQ(record.GetItemStatus(c.index, static_cast<int>(i)), c.after[i]) << "item " << i;
    }
    // An index outside the table is refused before the flag is cleared, so the earlier 1 survives.
    // A game that has a row but no items, like kShowTime, does clear it.
    const bool validIndex = c.index >= 0 && c.index < kNumStatGames;
    EXPECT_EQ(record.GetNewItemFlag(), validIndex ? c.newItemFlag : flagBefore);
  }
}

TEST_F(RecordTest, CountingAndMarkingItems) {
  CPlayerStat record;
  // Statuses past the item count are not counted or marked.
  const int statuses[] = {1, 2, 1, 1, 2};
  // With a count of 3 only 1, 2, 1 matter: two new and one seen. The statuses at 3 and 4 are
  // stored all the same, and the later checks rely on that.
  for (int i = 0; i < 5; ++i) record.SetItemStatus(kMommies, i, statuses[i]);
  // 29 is the last index inside the crossword's count of 30, so this one is within reach of the
  // marking below.
  record.SetItemStatus(kCrossword, 29, 1);
  record.SetItemStatus(0, 5, 1);  // game 0 has no items, but a new status counts for the first-game search
  EXPECT_EQ(record.CountNewItems(kMommies), 2);
  EXPECT_EQ(record.CountSeenItems(kMommies), 1);
  EXPECT_EQ(record.CountNewItems(0), 0);
  EXPECT_EQ(record.GetFirstGameWithNewItem(), 0);
  EXPECT_EQ(record.CountNewItems(-1), 0);
  EXPECT_EQ(record.CountSeenItems(17), 0);

  record.AwardBrainItem(kWordMaker);
  ASSERT_EQ(record.GetNewItemFlag(), 1);
  // The flag was raised by the word maker's award, yet marking another game's items clears it:
  // there is one flag for the record, not one for each game. Items 0 and 2 join item 1 as seen,
  // which makes 3.
  EXPECT_EQ(record.MarkGameItemsSeen(kMommies), 1);
  EXPECT_EQ(record.GetNewItemFlag(), 0);
  EXPECT_EQ(record.CountNewItems(kMommies), 0);
  EXPECT_EQ(record.CountSeenItems(kMommies), 3);
  EXPECT_EQ(record.GetItemStatus(kMommies, 3), 1);
  EXPECT_EQ(record.MarkGameItemsSeen(17), 0);
  EXPECT_EQ(record.MarkGameItemsSeen(-1), 0);

  // Reaches the word maker's awarded item and the crossword's item 29, both still new until now.
  EXPECT_EQ(record.MarkAllItemsSeen(), 1);
  EXPECT_EQ(record.CountNewItems(kWordMaker), 0);
  EXPECT_EQ(record.CountSeenItems(kWordMaker), 1);
  EXPECT_EQ(record.CountSeenItems(kCrossword), 1);
  EXPECT_EQ(record.GetFirstGameWithNewItem(), 0);  // beyond game 0's count: left alone
  record.SetItemStatus(0, 5, 0);
  EXPECT_EQ(record.GetFirstGameWithNewItem(), kMommies);  // its fourth item, beyond its count of 3
  record.SetItemStatus(kMommies, 3, 0);
  EXPECT_EQ(record.GetFirstGameWithNewItem(), -1);
}

// Setters ignore an index outside their table and getters answer 0 for it. The earned and assigned
// setters write the same status that SetBrainRewardStatus sets directly, so all three are read
// back through one getter.
TEST_F(RecordTest, RewardFlagsStayInsideTheirTables) {
  CPlayerStat record;
  record.SetBrainRewardEarned(3);
  record.SetBrainRewardAssigned(4);
  record.SetBrainRewardStatus(5, 3);
  record.SetBrainRewardStatus(17, 1);
  record.SetBrainRewardStatus(-1, 1);
  EXPECT_EQ(record.GetBrainRewardStatus(3), kRewardEarned);
  EXPECT_EQ(record.GetBrainRewardStatus(4), kRewardAssigned);
  EXPECT_EQ(record.GetBrainRewardStatus(5), 3);
  EXPECT_EQ(record.GetBrainRewardStatus(17), 0);
  record.SetBrainCompletelyFilled(16);
  record.SetBrainCompletelyFilled(17);
  EXPECT_EQ(record.IsBrainCompletelyFilled(16), 1);
  EXPECT_EQ(record.IsBrainCompletelyFilled(17), 0);
  record.SetHasEarnedCertificate(2);
  // Certificates stop at index 2, so this write is dropped and its read below gives 0.
  record.SetHasEarnedCertificate(3);
  record.SetHasFinishedBrain(0);
  EXPECT_EQ(record.HasEarnedCertificate(2), 1);
  EXPECT_EQ(record.HasEarnedCertificate(3), 0);
  EXPECT_EQ(record.HasEarnedCertificate(-1), 0);
  EXPECT_EQ(record.HasFinishedBrain(0), 1);
  EXPECT_EQ(record.HasFinishedBrain(1), 0);
}

TEST_F(RecordTest, StickersAreElevenDistinctNumbers) {
  for (unsigned seed : {1u, 2u, 3u, 42u, 9000u}) {
    // The stickers are dealt while the record is constructed, so the seed has to be set before
    // that.
    std::srand(seed);
    CPlayerStat record;
    std::vector<bool> dealt(21, false);
    for (const StickerPair& sticker : record.m_PyramidGame.stickers) {
      // These two are assertions because the number is used as an index into the 21 marks just
      // below.
      ASSERT_GE(sticker.number, 0);
      ASSERT_LT(sticker.number, 21);
      EXPECT_FALSE(dealt[static_cast<std::size_t>(sticker.number)]) << "seed " << seed;
      dealt[static_cast<std::size_t>(sticker.number)] = true;
      EXPECT_EQ(sticker.second, -1);
    }
  }
}

}  // namespace
