// The sound lotto's play rules without its screens: the draw without
// repeats and its fallback, the shuffle of a resumed set, moving through
// sets and categories, the lids, judging and the demonstration's set. The
// random numbers are scripted.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <set>
#include <vector>

#include "play/lotto/lotto_draw.h"
#include "play/lotto/lotto_game.h"
#include "players/record/player_stat.h"

namespace {

using namespace lotto;

// Hands out the given numbers, then `after` for ever.
RandomSource Scripted(std::vector<int> numbers, int after = 0) {
  // The queue is shared, not held by value: copies of the returned function go on from where the
  // last one stopped instead of starting the script again.
  auto queue = std::make_shared<std::deque<int>>(numbers.begin(), numbers.end());
  return [queue, after] {
    if (queue->empty()) return after;
    const int n = queue->front();
    queue->pop_front();
    return n;
  };
}

TEST(LottoDraw, TakesTheFirstFreeTryOrAfterTenFailedTriesTheLowestFreeItem) {
  struct Case {
    const char* what;
    std::vector<bool> used;
    std::vector<int> tries;
    int expected;
  };
  // Numbers beyond the last item count by their remainder: with six items, 9 stands for item 3,
  // and 6 and 7 for items 0 and 1. In the third case the first ten numbers therefore all hit used
  // items, and item 2 is the lowest one left.
  const Case cases[] = {
      {"first try free", {false, false, false, false, false, false}, {4}, 4},
      {"used items skipped, the third try taken", {true, true, false, false, true, false}, {0, 4, 9}, 3},
      {"ten tries on used items: the lowest free", {true, true, false, true, false, false}, {0, 1, 3, 6, 7, 9, 0, 1, 3, 7, 2},
       2},
      {"an eleventh try would be free, but only ten count", {false, true, true, true, true, true},
       {1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::array<bool, 6> used{};
    std::copy(c.used.begin(), c.used.end(), used.begin());
    EXPECT_EQ(DrawItem(used, Scripted(c.tries), 0), c.expected);
    // The draw also marks its item as used in the caller's array, which is what keeps later draws
    // from repeating it.
    EXPECT_TRUE(used[static_cast<size_t>(c.expected)]);
  }
  // With nothing free there is no fallback either, and the answer is -1 instead of an endless
  // search.
  std::array<bool, 3> full{true, true, true};
  EXPECT_EQ(DrawItem(full, Scripted({}), 0), -1);
}

TEST(LottoDraw, AnOrderHoldsEveryItemOnce) {
  // The source gives the same number for ever, so after the first draw each later one has to use
  // the fallback. With 5 the order starts with 5 and goes on with 0, 1, 2, 3, 4, 6.
  for (const int seed : {0, 1, 5}) {
    const std::vector<int> order = DrawOrder(kCardsPerCategory, Scripted({}, seed));
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    for (int k = 0; k < kCardsPerCategory; ++k) EXPECT_EQ(sorted[static_cast<size_t>(k)], k);
  }
}

// Gives each test a fresh game and a player record of its own. The game reaches the record through
// the global gpPlayerStat, so the pointer is set before a test plays and cleared after it.
class LottoRules : public testing::Test {
 protected:
  void SetUp() override {
    record_.ResetToDefaults();
    record_.SetItemCount(LLOTTOGAME::kStatsIndex, 30);
    gpPlayerStat = &record_;
    // A constant 0 makes the draws repeatable; tests that need another course put in their own
    // source before the set is drawn.
    game_.SetRandomSource(Scripted({}, 0));
  }
  // The record dies with the fixture, so the global must not go on pointing at it.
  void TearDown() override { gpPlayerStat = nullptr; }

  std::vector<int> Sels() const {
    std::vector<int> sels;
    for (const CLLottoCard& card : game_.m_Cards) sels.push_back(card.Sel);
    return sels;
  }
  // Starts a category's set as SetupNewGame does for a returning player.
  void EnterCategory(int category) {
    // Puts all three counters at or past their ends, one category early, so that the next step
    // rolls over into the first sound of `category`. For category 0 this starts from -1.
    game_.m_nCategory = category - 1;
    game_.m_nCardSet = kSets;
    game_.m_nSoundListIndex = kSlots;
    game_.SetupNextCardMatch();
  }
  // Clicks the asked card, as the play screen judges it.
  LLOTTOGAME::Judgement ClickCard(bool right) {
    for (int s = 0; s < kSlots; ++s) {
      const CLLottoCard& card = game_.m_Cards[static_cast<size_t>(s)];
      // Matched cards and cards under a lid cannot be answered, so the search passes over them.
      if (card.m_bMatched || card.m_pLid != nullptr) continue;
      // One comparison serves both wishes: with `right` true it finds the card of the asked sound,
      // with false the first card of another sound.
      if ((card.m_nSoundId == game_.AskedSound()) == right) {
        // JudgeCard takes no argument; it judges the card that m_nCurrentCard names, so this has
        // to be set first.
        game_.m_nCurrentCard = s;
        return game_.JudgeCard();
      }
    }
    // Marks the test as failed without stopping it; the value returned afterwards only satisfies
    // the signature.
    ADD_FAILURE() << "no card to click";
    return LLOTTOGAME::Judgement::kWrong;
  }

  CPlayerStat record_;
  LLOTTOGAME game_;
};

TEST_F(LottoRules, ShuffleMovesEveryCardOfTheSecondSetUnlessTheLastSlotIsForced) {
  struct Case {
    const char* what;
    std::vector<int> numbers;
    std::array<int, 6> expectedSlots;  // where each old set-1 entry 0..5 comes from
  };
  // Each of the first five slots uses up to ten numbers, and the last takes what is left. In the
  // first case slot 0 gets 1, slot 1 gets 0, slot 2 gets 3, slot 3 gets 2 and slot 4 gets 5, which
  // leaves 4 for slot 5. In the third case 0 to 4 are all taken, so slot 5 has to keep 5.
  const Case cases[] = {
      // Every try names the position itself: each falls back to the lowest
      // free other one; the last slot is left its own card.
      {"tries on the own slot", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2,
                                 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4},
       {1, 0, 3, 2, 5, 4}},
      {"a rotation", {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 0}},
      {"the last slot forced onto its own card", {1, 2, 3, 4, 0}, {1, 2, 3, 4, 0, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game_.m_nCategory = 1;
    CardOrder& order = game_.m_Progress.m_nCardOrder[1];
    // The second half holds 0 to 5 in sequence, so a card's number there equals its old slot and a
    // failure is easy to read.
    order = {11, 10, 9, 8, 7, 6, 0, 1, 2, 3, 4, 5};
    // ShuffleCards changes the order in place through the game's progress, so the comparison needs
    // a copy taken before it.
    const CardOrder old = order;
    game_.SetRandomSource(Scripted(c.numbers, 0));
    game_.ShuffleCards();
    for (int i = 0; i < kSlots; ++i) {
      EXPECT_EQ(order[static_cast<size_t>(kSlots + i)], old[static_cast<size_t>(kSlots + c.expectedSlots[static_cast<size_t>(i)])]);
      // The last slot is left out because it may be forced to keep its card, as in the third case.
      if (i < kSlots - 1) {
        EXPECT_NE(order[static_cast<size_t>(kSlots + i)], old[static_cast<size_t>(kSlots + i)]);
      }
    }
    EXPECT_TRUE(std::equal(order.begin(), order.begin() + kSlots, old.begin())) << "the first set stays";
  }
}

TEST_F(LottoRules, SetsFollowEachOtherThroughACycleOfCategories) {
  game_.SetRandomSource(Scripted({}, 7));
  // From the last category's last sound to the first category.
  game_.m_nCategory = 3;
  // Set 1 and sound 5 are the last of their kind, so a single step has to wrap the sound, the set
  // and the category together.
  game_.m_nCardSet = 1;
  game_.m_nSoundListIndex = 5;
  game_.SetupNextCardMatch();
  EXPECT_EQ(game_.m_nCategory, 0);
  EXPECT_EQ(game_.m_nCardSet, 0);
  EXPECT_EQ(game_.m_nSoundListIndex, 0);
  EXPECT_EQ(game_.m_bSecondSetAnnouncement, 0);
  // This is a copy, so the check of the second set further down also shows that the order is not
  // drawn again between the two sets.
  const CardOrder order = game_.m_Progress.m_nCardOrder[0];
  EXPECT_TRUE(IsValidCardOrder(order) && !IsUndrawn(order));
  EXPECT_EQ(Sels(), std::vector<int>(order.begin(), order.begin() + kSlots));
  EXPECT_EQ(game_.m_Buttons[kFirstCategoryButton].m_nState, CButtonMouseOver::kStateDown);
  // The six sounds asked are the six cards' sounds, each once.
  std::multiset<int> asked(game_.m_nSoundList.begin(), game_.m_nSoundList.end());
  std::multiset<int> cards;
  for (const CLLottoCard& card : game_.m_Cards) {
    EXPECT_EQ(card.m_nSoundId, CardSoundId(0, card.Sel));
    EXPECT_EQ(card.m_nRewardSoundId, RewardSoundId(0, card.Sel));
    cards.insert(card.m_nSoundId);
  }
  EXPECT_EQ(asked, cards);

  // Five more sounds stay in the set; the sixth moves to the second set.
  for (int i = 1; i < kSlots; ++i) {
    game_.SetupNextCardMatch();
    EXPECT_EQ(game_.m_nSoundListIndex, i);
    EXPECT_EQ(game_.m_nCardSet, 0);
  }
  game_.SetupNextCardMatch();
  EXPECT_EQ(game_.m_nCardSet, 1);
  EXPECT_EQ(game_.m_nCategory, 0);
  EXPECT_EQ(game_.m_bSecondSetAnnouncement, 1);
  EXPECT_EQ(Sels(), std::vector<int>(order.begin() + kSlots, order.end()));

  // Then the next category's first set.
  game_.m_bSecondSetAnnouncement = 0;
  // The step before this already stands on the second set's first sound: five steps go through the
  // other five, and the sixth enters category 1.
  for (int i = 0; i < kSlots; ++i) game_.SetupNextCardMatch();
  EXPECT_EQ(game_.m_nCategory, 1);
  EXPECT_EQ(game_.m_nCardSet, 0);
  EXPECT_EQ(game_.m_Buttons[kFirstCategoryButton].m_nState, CButtonMouseOver::kStateUp);
  EXPECT_EQ(game_.m_Buttons[kFirstCategoryButton + 1].m_nState, CButtonMouseOver::kStateDown);
}

TEST_F(LottoRules, AnInterruptedCategoryResumesAtItsSecondSetWithoutTheSecondSetAnnouncement) {
  game_.m_Progress.m_nCardOrder[2] = {5, 4, 3, 2, 1, 0, 6, 7, 8, 9, 10, 11};
  game_.m_Progress.m_bInterrupted[2] = 1;
  // These numbers turn the second set by one slot: 6, 7, 8, 9, 10, 11 becomes 7, 8, 9, 10, 11, 6.
  game_.SetRandomSource(Scripted({1, 2, 3, 4, 5}, 0));
  EnterCategory(2);
  EXPECT_EQ(game_.m_nCategory, 2);
  EXPECT_EQ(game_.m_nCardSet, 1);
  EXPECT_EQ(game_.m_bSecondSetAnnouncement, 0);
  // The same six cards, each in another slot.
  EXPECT_EQ(Sels(), (std::vector<int>{7, 8, 9, 10, 11, 6}));
  EXPECT_EQ(game_.m_Progress.m_nCardOrder[2][0], 5) << "the first set's order is kept";

  // An interrupted flag on an undrawn order starts the category afresh.
  game_.m_Progress.m_nCardOrder[3].fill(-1);
  // ParseProgress drops such a flag when it reads a file; here it is set directly, so the game's
  // own check is what is tested.
  game_.m_Progress.m_bInterrupted[3] = 1;
  EnterCategory(3);
  EXPECT_EQ(game_.m_nCardSet, 0);
  EXPECT_TRUE(IsValidCardOrder(game_.m_Progress.m_nCardOrder[3]));
  EXPECT_FALSE(IsUndrawn(game_.m_Progress.m_nCardOrder[3]));
}

TEST_F(LottoRules, TwoWrongAnswersLeaveTwoOpenCardsOneOfThemRight) {
  EnterCategory(0);
  EXPECT_EQ(ClickCard(false), LLOTTOGAME::Judgement::kWrong);
  for (const CLLottoCard& card : game_.m_Cards) EXPECT_EQ(card.m_pLid, nullptr);
  // The second wrong answer in a row puts lids on four of the six cards. The asked card must stay
  // open, or the set could not be finished.
  EXPECT_EQ(ClickCard(false), LLOTTOGAME::Judgement::kWrongSecondInARow);
  int open = 0, rightOpen = 0;
  for (const CLLottoCard& card : game_.m_Cards) {
    if (card.m_pLid != nullptr) continue;
    ++open;
    if (card.m_nSoundId == game_.AskedSound()) ++rightOpen;
  }
  EXPECT_EQ(open, 2);
  EXPECT_EQ(rightOpen, 1);
  EXPECT_EQ(game_.m_nWrongTotal, 2);

  // A lid click counts as wrong but not in a row; a match takes the lids off.
  game_.CountLidClick();
  EXPECT_EQ(game_.m_nWrongTotal, 3);
  EXPECT_EQ(game_.m_nWrongInARow, 2);
  // The right card can be clicked because it was just counted among the two open ones.
  EXPECT_EQ(ClickCard(true), LLOTTOGAME::Judgement::kMatch);
  EXPECT_EQ(game_.m_nWrongInARow, 0);
  for (const CLLottoCard& card : game_.m_Cards) EXPECT_EQ(card.m_pLid, nullptr);
}

TEST_F(LottoRules, FewerThanThreeUnmatchedCardsGetNoLids) {
  EnterCategory(1);
  // Four matches leave two cards, the asked one and one other. Both wrong clicks below land on
  // that other card, and with only two left there is nothing to cover.
  for (int i = 0; i < 4; ++i) {
    ASSERT_EQ(ClickCard(true), LLOTTOGAME::Judgement::kMatch);
    game_.SetupNextCardMatch();
  }
  ClickCard(false);
  EXPECT_EQ(ClickCard(false), LLOTTOGAME::Judgement::kWrongSecondInARow);
  for (const CLLottoCard& card : game_.m_Cards) EXPECT_EQ(card.m_pLid, nullptr);
}

TEST_F(LottoRules, TheSixthMatchOfASetEarnsTheBrainItem) {
  EnterCategory(0);
  game_.m_bFirstTimePlaying = 1;
  for (int i = 0; i < kSlots; ++i) {
    // Checked before each match, so an item given too early fails at the match that caused it.
    EXPECT_EQ(game_.m_bBrainPower, 0) << "before match " << i + 1;
    ASSERT_EQ(ClickCard(true), LLOTTOGAME::Judgement::kMatch);
    EXPECT_EQ(game_.m_Cards[static_cast<size_t>(game_.m_nCurrentCard)].m_bMatched, 1);
    EXPECT_EQ(game_.m_FlipAnims[static_cast<size_t>(game_.m_nCurrentCard)].m_bAnimating, 1);
    // No step after the sixth match: it would move on to the second set and replace the cards
    // checked here.
    if (i < kSlots - 1) game_.SetupNextCardMatch();
  }
  EXPECT_EQ(game_.m_bBrainPower, 1);
  EXPECT_EQ(game_.m_bFirstTimePlaying, 0);
  EXPECT_EQ(game_.m_nCorrectTotal, 6);
  // The game writes to the player's record through gpPlayerStat, so the item has to appear in the
  // fixture's record_.
  EXPECT_EQ(record_.CountNewItems(LLOTTOGAME::kStatsIndex), 1);
}

TEST_F(LottoRules, RewardStatesOfFinishedSetsAndCategories) {
  game_.m_nCategory = 2;
  game_.m_nCardSet = 0;
  game_.EarnSetReward();
  // The first set's reward alone does not finish the category, so the count of finished categories
  // stays at 0.
  EXPECT_EQ(game_.m_Progress.m_nRewardState[2][0], kSetRewardJustEarned);
  EXPECT_EQ(game_.m_Progress.m_nCategoryFini, 0);
  game_.m_nCardSet = 1;
  game_.m_Progress.m_bInterrupted[2] = 1;
  // With three categories counted already, finishing this one brings the count to 4 and completes
  // the game. The second set also ends the interruption, since nothing is left to resume.
  game_.m_Progress.m_nCategoryFini = 3;
  game_.EarnSetReward();
  EXPECT_EQ(game_.m_Progress.m_nRewardState[2][1], kSetRewardJustEarned);
  EXPECT_EQ(game_.m_Progress.m_bInterrupted[2], 0);
  EXPECT_EQ(game_.m_Progress.m_nCategoryFini, 4);
  EXPECT_EQ(game_.m_bGameCompleted, 1);
  // A set earned before counts no category again.
  game_.m_Progress.m_nRewardState[2][1] = kSetRewardShown;
  game_.EarnSetReward();
  EXPECT_EQ(game_.m_Progress.m_nCategoryFini, 4);
}

TEST_F(LottoRules, TheDemonstrationAsksForTheLamb) {
  game_.SetupDemo();
  // The set is fixed, not drawn. Slot 2 holds card 6, whose sound in category 0 is 106, the one
  // asked for.
  EXPECT_EQ(Sels(), (std::vector<int>{0, 3, 6, 1, 4, 11}));
  EXPECT_EQ(game_.m_nCategory, 0);
  EXPECT_EQ(game_.m_nCardSet, 0);
  EXPECT_EQ(game_.m_nSoundListIndex, 0);
  EXPECT_EQ(game_.AskedSound(), 106);
  EXPECT_EQ(game_.m_Cards[2].m_nSoundId, 106);
  EXPECT_EQ(game_.m_Buttons[kFirstCategoryButton].m_nState, CButtonMouseOver::kStateDown);
}

TEST(LottoTables, FileNamesFollowTheCategoriesAndTheirOwnSpellings) {
  EXPECT_EQ(CardSoundFile(0, 0), "audio\\Animals\\bird.wav");
  EXPECT_EQ(RewardSoundFile(0, 3), "audio\\Animals\\Relephnt.wav");
  EXPECT_EQ(RewardSoundFile(1, 0), "audio\\Machines\\Ralarm.wav");
  // The sound is spelled "doorbel" and the video of the same card "doorbell", so one name cannot
  // be derived from the other and each kind of file needs its own spelling.
  EXPECT_EQ(CardSoundFile(1, 3), "audio\\Machines\\doorbel.wav");
  EXPECT_EQ(CardVideoFile(1, 3), "video\\LLotto\\Machines\\doorbell.bik");
  EXPECT_EQ(CardVideoFile(3, 3), "video\\LLotto\\MuscInst\\frchhorn.bik");
  EXPECT_EQ(PatternPictureFile(2, 7), "bitmap\\LLotto\\People\\cdPtrn07.jpg");
  EXPECT_EQ(CardPictureFile(3, 11), "bitmap\\LLotto\\MuscInst\\cdMsIn11.jpg");
  EXPECT_EQ(RewardDiscFile(1, 0), "bitmap\\LLotto\\Machines\\cdRew00.jpg");
  // A category past the last one gives an empty name instead of reading beyond the table.
  EXPECT_EQ(CardSoundFile(4, 0), "");
  // Every id once; the resume lines run against their files.
  std::set<int> ids;
  for (const SoundTableEntry& entry : LottoSoundTable()) EXPECT_TRUE(ids.insert(entry.slot).second) << entry.slot;
  // The inserts above catch a repeated id, and the size catches a missing or an extra one.
  EXPECT_EQ(ids.size(), 48u + 96u);
  for (const SoundTableEntry& entry : LottoSoundTable()) {
    if (entry.slot == 62) {
      // The table holds C strings, so the text is compared here and not the pointers.
      EXPECT_STREQ(entry.file, "audio\\DF\\A46022.wav");
    }
    if (entry.slot == 65) {
      EXPECT_STREQ(entry.file, "audio\\DF\\A46019.wav");
    }
    if (entry.slot == RewardSoundId(3, 11)) {
      EXPECT_STREQ(entry.file, "audio\\MuscInst\\Rviolin.wav");
    }
  }
}

}  // namespace
