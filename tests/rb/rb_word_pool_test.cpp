// The word pool: four distinct pools, one word of each per group of four
// squares, the deck's word cards and six specials, a deck dealt again, and
// the rhyme endings.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "tests/rb/rb_fixture.h"
#include "words/rb/rb_word_pool.h"

namespace {

// Ten groups of four make the 40 squares, and each card in group g must carry item g: squares 12
// to 15 hold item 3, once from each chosen pool. The order of the pools inside a group is left
// free.
TEST(RBWordPool, EveryGroupOfFourSquaresHoldsOneWordOfEachChosenPool) {
  for (unsigned seed : {1u, 7u, 99u}) {
    SCOPED_TRACE(seed);
    CWordPool pool;
    pool.Load(rbfixture::Pools(5, 15));
    rbfixture::Counter random{seed};
    pool.ChoosePools(std::ref(random));
    const auto chosen = pool.ChosenPools();
    // A pool chosen twice would leave fewer than four in the set.
    EXPECT_EQ(std::set<int>(chosen.begin(), chosen.end()).size(), 4u);
    for (int p : chosen) EXPECT_TRUE(p >= 0 && p < 5);
    const auto squares = pool.DealSquares(std::ref(random));
    std::set<std::string> words;
    for (int group = 0; group < 10; ++group) {
      std::set<int> pools;
      for (int n = 0; n < 4; ++n) {
        const RBCard& card = squares[static_cast<std::size_t>(group * 4 + n)];
        EXPECT_EQ(card.item, group);
        pools.insert(card.pool);
        words.insert(pool.Word(card));
      }
      EXPECT_EQ(pools, std::set<int>(chosen.begin(), chosen.end()));
    }
    EXPECT_EQ(words.size(), 40u);
  }
}

TEST(RBWordPool, TheDeckHoldsTheLaterItemsAndTheSixSpecialsAndCanBeDealtAgain) {
  struct Case {
    int items;
    int wordCards;
  };
  // The word cards come from the items past the first ten, in four pools: 11 items give 1 * 4 = 4
  // cards, 15 give 20 and 25 give 60.
  for (const Case c : {Case{15, 20}, Case{11, 4}, Case{25, 60}}) {
    SCOPED_TRACE(c.items);
    CWordPool pool;
    pool.Load(rbfixture::Pools(4, c.items));
    rbfixture::Counter random{3};
    pool.ChoosePools(std::ref(random));
    pool.DealSquares(std::ref(random));
    // One pool object deals three times, with no new choice of pools in between, and each deck
    // must be full.
    for (int deal = 0; deal < 3; ++deal) {
      const std::vector<RBCard> deck = pool.DealDeck(std::ref(random));
      std::map<std::string, int> specials;
      std::set<std::string> words;
      for (const RBCard& card : deck) {
        if (card.IsSpecial()) {
          ++specials[pool.Word(card)];
        } else {
          EXPECT_GE(card.item, 10);
          words.insert(pool.Word(card));
        }
      }
      EXPECT_EQ(static_cast<int>(words.size()), c.wordCards) << "deal " << deal;
      // Together with the counts of distinct words and of specials, the deck's size rules out a
      // word dealt twice.
      EXPECT_EQ(static_cast<int>(deck.size()), c.wordCards + 6) << "deal " << deal;
      EXPECT_EQ(specials, (std::map<std::string, int>{{"~", 2}, {"@", 1}, {"$", 1}, {"|", 1}, {"*", 1}}));
    }
  }
}

TEST(RBWordPool, AWordsEndingIsItsOwnPoolsSuffixAtItsLastPlace) {
  RBRhymeData data = rbfixture::Pools(4, 11, {"at", "oat", "ed", "ara"});
  data.pools[0][0] = "cat";
  data.pools[1][0] = "boat";
  data.pools[2][0] = "flatbed";
  data.pools[3][0] = "arara";
  data.pools[3][1] = "none";
  CWordPool pool;
  pool.Load(data);
  struct Case {
    RBCard card;
    const char* ending;
    int at;
  };
  // A card reads pool, item, special, with -1 for what does not apply. "flatbed" also holds "at"
  // at 2, but its own pool's "ed" is at 5; "arara" holds "ara" at 0 and 2, and the last counts.
  // "none" still reports its pool's suffix, with position -1.
  const Case cases[] = {{{0, 0, -1}, "at", 1},   {{1, 0, -1}, "oat", 1}, {{2, 0, -1}, "ed", 5},
                        {{3, 0, -1}, "ara", 2},  {{3, 1, -1}, "ara", -1}, {{-1, -1, 2}, "", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(pool.Word(c.card));
    EXPECT_EQ(pool.Ending(c.card), c.ending);
    EXPECT_EQ(pool.EndingPosition(c.card), c.at);
  }
  // "cat" does not rhyme with "boat", though "boat" holds "at".
  EXPECT_FALSE(pool.Rhymes({0, 0, -1}, {1, 0, -1}));
  EXPECT_TRUE(pool.Rhymes({0, 0, -1}, {0, 5, -1}));
  // Specials have neither pool nor item, so sharing -1 must not make them a family.
  EXPECT_FALSE(pool.Rhymes({-1, -1, 0}, {-1, -1, 1}));
  // A word without its family's ending (a damaged rhyme.dat) rhymes with
  // nothing, not even its own family.
  EXPECT_FALSE(pool.HoldsEnding({3, 1, -1}));
  EXPECT_TRUE(pool.HoldsEnding({3, 0, -1}));
  // Asked both ways round, because the word without the ending may be either argument.
  EXPECT_FALSE(pool.Rhymes({3, 0, -1}, {3, 1, -1}));
  EXPECT_FALSE(pool.Rhymes({3, 1, -1}, {3, 0, -1}));
}

}  // namespace
