// The brain screen's catalogue reader, its choice of brain, and what it
// reads of the player record about a brain's sections.
#include "players/record/brain_sections.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "players/brain/brain_choice.h"
#include "players/record/player_stat.h"
#include "shell/game/game_ids.h"

namespace {

// A brain.dat text as a stream; the test closes it.
struct DataFile {
  // The stream reads straight out of text_, so the member copy has to live as long as the stream
  // does. An empty text gets an empty temporary file instead, because fmemopen may refuse a buffer
  // of size 0.
  explicit DataFile(const std::string& text) : text_(text) {
    file = text_.empty() ? std::tmpfile() : fmemopen(text_.data(), text_.size(), "r");
  }
  // The destructor's body runs before the members are destroyed, so the stream is closed while its
  // buffer still exists. The null check covers a stream that failed to open.
  ~DataFile() {
    if (file != nullptr) std::fclose(file);
  }
  std::string text_;
  FILE* file = nullptr;
};

// A record takes two lines: key, first, last, icon position and icon, then three clips. The second
// clip is read back as itemsLeftClip and the third as filledClip.
std::string Record(const std::string& key, int first, int last, const std::string& icon = "bitmap\\brain\\i.jpg") {
  return key + " " + std::to_string(first) + " " + std::to_string(last) + " 40 60 " + icon +
         "\naudio\\a.wav audio\\b.wav audio\\c.wav\n";
}

// The count is written as given and not worked out from the records, so a test can make it too
// large, too small or negative.
std::string Block(int brain, int count, const std::string& records) {
  return "#BRAIN" + std::to_string(brain) + "\n#NUMGAMES " + std::to_string(count) + "\n#SECTIONS\n" + records;
}

std::vector<std::string> Keys(const std::vector<BrainSection>& sections) {
  std::vector<std::string> keys;
  for (const BrainSection& s : sections) keys.push_back(s.key);
  return keys;
}

TEST(BrainSections, ARecordGivesItsSection) {
  DataFile data(Block(1, 1, Record("RHYME_BUILDER", 1, 6, "bitmap\\brain\\i_rbuild.jpg")) +
                Block(2, 1, Record("BLOCK_HUNT", 7, 12)));
  // Brain 2 is asked for first, so the reader has to pass over the whole block of brain 1 to find
  // it.
  const auto sections = ReadBrainSections(data.file, 2);
  ASSERT_EQ(sections.size(), 1u);
  EXPECT_EQ(sections[0].key, "BLOCK_HUNT");
  // The text holds no such index; it comes from the key. Both ends of the range belong to the
  // section, so 7 to 12 makes 6 items.
  EXPECT_EQ(sections[0].statIndex, 4);
  EXPECT_EQ(sections[0].first, 7);
  EXPECT_EQ(sections[0].last, 12);
  EXPECT_EQ(sections[0].ItemCount(), 6);
  EXPECT_EQ(sections[0].itemsLeftClip, "audio\\b.wav");
  EXPECT_EQ(sections[0].filledClip, "audio\\c.wav");

  // The same stream is read again for an earlier block, so the result must not depend on where the
  // previous read stopped.
  const auto first = ReadBrainSections(data.file, 1);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].icon, "bitmap\\brain\\i_rbuild.jpg");
  EXPECT_EQ(first[0].iconX, 40);
  EXPECT_EQ(first[0].iconY, 60);
}

TEST(BrainSections, BadRecordsAreSkippedAndTheRestKept) {
  struct Case {
    const char* label;
    std::string records;
    int count;
    std::vector<std::string> keys;
  };
  const std::string good = Record("RHYME_BUILDER", 1, 6);
  // Each limit is tried on both sides. 1 to 30 is 30 items and passes, 1 to 31 is dropped; 226 to
  // 255 passes, while 250 to 256 has only 7 items and falls for its last value alone. A skipped
  // record still uses up one of the count, and both its lines must be passed for the next record
  // to be read.
  const Case cases[] = {
      {"30 items", Record("RHYME_BUILDER", 1, 30), 1, {"RHYME_BUILDER"}},
      {"31 items", Record("RHYME_BUILDER", 1, 31) + Record("NAME_GAME", 40, 45), 2, {"NAME_GAME"}},
      {"values up to 255", Record("RHYME_BUILDER", 226, 255), 1, {"RHYME_BUILDER"}},
      {"a value past 255", Record("RHYME_BUILDER", 250, 256) + good, 2, {"RHYME_BUILDER"}},
      {"a negative value", Record("RHYME_BUILDER", -1, 3), 1, {}},
      {"last before first", Record("RHYME_BUILDER", 9, 8), 1, {}},
      {"a key outside the catalogue", Record("CAVE_GAME", 1, 6) + Record("NOT_A_GAME", 1, 6) + good, 3,
       {"RHYME_BUILDER"}},
      {"a record that does not scan", "RHYME_BUILDER one 6 40 60 i.jpg\na.wav b.wav c.wav\n" + good, 2,
       {"RHYME_BUILDER"}},
      {"fewer records than counted", good, 4, {"RHYME_BUILDER"}},
      {"a negative count", good, -3, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    DataFile data(Block(1, c.count, c.records));
    EXPECT_EQ(Keys(ReadBrainSections(data.file, 1)), c.keys);
  }
}

TEST(BrainSections, AtMostSevenSectionsAndABlockEndsAtTheNextTag) {
  std::string records;
  const char* keys[] = {"ELECTRONIC_COLORING_BOOK", "TALKING_HEADS", "CROSSWORD", "CANDY_TIME",
                        "NAME_GAME", "TALE_OF_FOUR_SEASONS", "SEE_A_SOUND", "SHOW_TIME", "RHYME_BUILDER"};
  // The ranges run 1-6, 7-12 and so on up to 49-54, so each record is valid by itself and only the
  // limit on sections can drop one. The seventh key, SEE_A_SOUND, must then be the last kept.
  for (int k = 0; k < 9; ++k) records += Record(keys[k], 1 + 6 * k, 6 + 6 * k);
  DataFile data(Block(3, 9, records));
  const auto sections = ReadBrainSections(data.file, 3);
  ASSERT_EQ(sections.size(), 7u);
  EXPECT_EQ(sections.back().key, "SEE_A_SOUND");

  // A count larger than the block does not read the next brain's records.
  DataFile two(Block(1, 5, Record("RHYME_BUILDER", 1, 6)) + Block(2, 1, Record("BLOCK_HUNT", 1, 6)));
  // The count promises 5 records but the tag of brain 2 follows the first, and BLOCK_HUNT must not
  // slip into brain 1.
  EXPECT_EQ(Keys(ReadBrainSections(two.file, 1)), std::vector<std::string>{"RHYME_BUILDER"});
}

TEST(BrainSections, AMissingBlockOrFileGivesNoSections) {
  // Three ways to have nothing: a stream without text, a stream holding only another brain's
  // block, and no stream at all.
  DataFile empty("");
  EXPECT_TRUE(ReadBrainSections(empty.file, 1).empty());
  DataFile other(Block(2, 1, Record("BLOCK_HUNT", 1, 6)));
  EXPECT_TRUE(ReadBrainSections(other.file, 1).empty());
  EXPECT_TRUE(ReadBrainSections(nullptr, 1).empty());
}

TEST(BrainSections, TheBrainShown) {
  struct Case {
    // awarded is the stat index of the activity with a new item, or -1 for none. The rows set the
    // inputs against each other: from the hub, 7 would lead to brain 1, yet the spot for brain 2
    // wins. In the activity rows stored stays 1, so the answers 2 and 3 can only come from
    // awarded; an index outside the first two groups, -1 included, gives 3.
    int current, starting, stored, awarded;
    int brain;
  };
  const Case cases[] = {
      // Back from the progress report: the brain shown before.
      {kGameIdProgressReport, kGameIdBrain, 2, 7, 2},
      {kGameIdProgressReport, kGameIdBrain1, 3, -1, 3},
      // The hub's spots, whatever activity has a new item.
      {kGameIdHub, kGameIdBrain1, 1, 4, 1},
      {kGameIdHub, kGameIdBrain2, 1, 7, 2},
      {kGameIdHub, kGameIdBrain3, 1, 7, 3},
      // From an activity: the brain of the activity's items.
      {kGameIdCurtain, kGameIdBrain, 1, 7, 1},
      {kGameIdCurtain, kGameIdBrain, 1, 6, 1},
      {kGameIdCurtain, kGameIdBrain, 1, 8, 1},
      {kGameIdCurtain, kGameIdBrain, 1, 1, 1},
      {kGameIdCurtain, kGameIdBrain, 1, 4, 2},
      {kGameIdCurtain, kGameIdBrain, 1, 0, 2},
      {kGameIdCurtain, kGameIdBrain, 1, 5, 2},
      {kGameIdCurtain, kGameIdBrain, 1, 2, 2},
      {kGameIdCurtain, kGameIdBrain, 1, 3, 2},
      {kGameIdCurtain, kGameIdBrain, 1, 9, 3},
      {kGameIdCurtain, kGameIdBrain, 1, 16, 3},
      {kGameIdCurtain, kGameIdBrain, 1, -1, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseBrain(c.current, c.starting, c.stored, c.awarded), c.brain)
        << c.current << " " << c.starting << " " << c.awarded;
  }
}

class BrainRecord : public testing::Test {
 protected:
  void SetUp() override {
    for (int g = 0; g < kNumStatGames; ++g) record_.SetItemCount(g, 6);
  }
  BrainSection Section(int game, int first, int last) const {
    BrainSection s;
    s.statIndex = game;
    s.first = first;
    s.last = last;
    return s;
  }
  // Items count from 0 whatever the section's first value is: the first ones become seen, the
  // following ones new. Items beyond these keep their status, so a later call changes only what it
  // covers.
  void Earn(int game, int seen, int fresh) {
    for (int i = 0; i < seen; ++i) record_.SetItemStatus(game, i, kItemSeen);
    for (int i = seen; i < seen + fresh; ++i) record_.SetItemStatus(game, i, kItemNew);
  }
  CPlayerStat record_;
};

TEST_F(BrainRecord, ABrainWithoutSectionsIsNeverCompleteFilledOrRewarded) {
  // A plain check that every section passes would be true for an empty list, so the empty case
  // needs its own answer.
  const std::vector<BrainSection> none;
  EXPECT_FALSE(IsBrainComplete(record_, none));
  EXPECT_FALSE(IsBrainFilled(record_, none));
  EXPECT_FALSE(IsBrainRewarded(record_, none));
  EXPECT_EQ(CountRewardedSections(record_, none), 0);
}

TEST_F(BrainRecord, CompleteFilledAndRewarded) {
  // The first section has 6 items and the second, 7 to 10, has 4.
  const std::vector<BrainSection> sections = {Section(7, 1, 6), Section(6, 7, 10)};
  Earn(7, 1, 0);
  // One seen item is enough for a section, but the second section has none yet.
  EXPECT_FALSE(IsBrainComplete(record_, sections));
  // A new item is not a seen one.
  Earn(6, 0, 4);
  EXPECT_FALSE(IsBrainComplete(record_, sections));
  Earn(6, 1, 3);
  EXPECT_TRUE(IsBrainComplete(record_, sections));
  // Seen and new items both count as earned: 6 - 1 leaves 5 in the first section, and 4 - (1 + 3)
  // leaves 0 in the second.
  EXPECT_EQ(ItemsLeft(record_, sections[0]), 5);
  EXPECT_EQ(ItemsLeft(record_, sections[1]), 0);
  EXPECT_FALSE(IsBrainFilled(record_, sections));
  // Earned is not yet coloured: the new items must be seen first.
  Earn(7, 1, 5);
  EXPECT_EQ(ItemsLeft(record_, sections[0]), 0);
  EXPECT_FALSE(IsBrainFilled(record_, sections));
  // With all 6 and all 4 items seen, no new one is left to hold the filling back.
  Earn(7, 6, 0);
  Earn(6, 4, 0);
  EXPECT_TRUE(IsBrainFilled(record_, sections));

  record_.SetBrainRewardEarned(7);
  // Rewards are counted per section, and the brain is rewarded only once both have theirs.
  EXPECT_EQ(CountRewardedSections(record_, sections), 1);
  EXPECT_FALSE(IsBrainRewarded(record_, sections));
  // A reward the composition game has used still counts.
  record_.SetBrainRewardStatus(6, 3);
  EXPECT_TRUE(IsBrainRewarded(record_, sections));
}

}  // namespace
