// The name game's orders, its draw of a person by letter and the clip names.
#include "words/namegame/name_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A reproducible source of random numbers.
NameRandom Seeded(unsigned seed) {
  // The state is captured by value, so each call of Seeded starts its series afresh. Unsigned
  // arithmetic may wrap, and the shift and mask keep results within 0 to 32767: seed 1 turns the
  // state into 1103527590, which gives 16838.
  return [state = seed]() mutable {
    state = state * 1103515245u + 12345u;
    return static_cast<int>((state >> 16) & 0x7fff);
  };
}

bool IsPermutation(const std::vector<int>& order, int count) {
  // Comparing the sorted copy with 0 to count - 1 catches a lost, repeated or foreign index and a
  // wrong length at once.
  std::vector<int> sorted = order;
  std::sort(sorted.begin(), sorted.end());
  return sorted == NameIdentityOrder(count);
}

TEST(NameOrders, EachStageKeepsItsEndsAndEndsOnSmallContinents) {
  // 1 to 10 are the area counts that the name.dat reader accepts. With a count of 1 the last area
  // is also the first, and a shuffle that waits for two different positions would not end.
  for (int count = 1; count <= 10; ++count) {
    SCOPED_TRACE(count);
    for (unsigned seed = 1; seed <= 20; ++seed) {
      // Portrait stage: the last area stays last.
      std::vector<int> portrait = NameIdentityOrder(count);
      NameShuffleKeepingLast(portrait, Seeded(seed));
      ASSERT_TRUE(IsPermutation(portrait, count));
      EXPECT_EQ(portrait.back(), count - 1);
      // Letter stage: the area asked last in the portrait stage comes first.
      const std::vector<int> letter = NameLetterStageOrder(count, Seeded(seed));
      ASSERT_TRUE(IsPermutation(letter, count));
      EXPECT_EQ(letter.front(), count - 1);
      // Map stage: every area once.
      EXPECT_TRUE(IsPermutation(NameMapStageOrder(count, Seeded(seed)), count));
    }
  }
}

TEST(NameOrders, SwapsMoveTwoDifferentPositionsOnlyWhenTheRangeHoldsTwo) {
  struct Case {
    int size, range, swaps;
    bool changes;  // can the order change at all
  };
  // A range below 2 holds no pair, so 500 swaps must return with the order unchanged. The changing
  // cases make a single swap, as a second one of the same pair would undo it.
  const Case cases[] = {{1, 0, 500, false}, {2, 1, 500, false}, {1, 1, 500, false}, {3, 2, 1, true},
                        {5, 4, 1, true},    {4, 9, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.size << " " << c.range << " " << c.swaps);
    std::vector<int> order = NameIdentityOrder(c.size);
    // Even a source that always says the same number ends and swaps two
    // different positions.
    NameSwapWithin(order, c.range, c.swaps, [] { return 0; });
    EXPECT_EQ(order != NameIdentityOrder(c.size), c.changes);
    // Positions from the range on must keep their value: position 4 for size 5 and range 4. A
    // range of 9 on 4 entries is cut to the size, which leaves none to check.
    for (int p = std::min(c.range, c.size); p < c.size; ++p) EXPECT_EQ(order[static_cast<size_t>(p)], p);
  }
}

TEST(NamePeople, APersonIsDrawnAmongTheNamesWithTheLetter) {
  const std::vector<std::string> people = {"ANNA", "BEN", "ALEXANDRA", "carl", "DAVID"};
  struct Case {
    char letter;
    std::vector<int> allowed;  // -1: none
  };
  // Case is ignored on both sides: 'a' and 'A' both fit ANNA and ALEXANDRA, and 'C' fits carl.
  const Case cases[] = {{'a', {0, 2}}, {'A', {0, 2}}, {'b', {1}}, {'C', {3}}, {'z', {-1}}, {' ', {-1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.letter);
    std::vector<int> seen;
    for (unsigned seed = 1; seed <= 40; ++seed) {
      const int drawn = NameDrawPerson(people, c.letter, Seeded(seed));
      EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), drawn), c.allowed.end()) << drawn;
      // Only distinct results are kept, and each was just checked to be allowed, so equal sizes
      // afterwards mean equal sets.
      if (std::find(seen.begin(), seen.end(), drawn) == seen.end()) seen.push_back(drawn);
    }
    // Every fitting name comes up.
    EXPECT_EQ(seen.size(), c.allowed.size());
  }
  EXPECT_EQ(NameDrawPerson({}, 'a', Seeded(1)), -1);
}

TEST(NameClips, NamesAreCutAndLettersPlaced) {
  struct Case {
    std::string made, expected;
  };
  // The cut names have eight characters before .wav: the prefix a leaves seven, CHRISTO of
  // CHRISTOPHER, and the prefix a2 leaves six, COASTL of COASTLINE. SEVENCH and SIXSIX just fit.
  const Case cases[] = {
      {NameClip("CHRISTOPHER"), "audio\\name\\aCHRISTO.wav"},
      {NameClip("ANNA"), "audio\\name\\aANNA.wav"},
      {NameClip("SEVENCH"), "audio\\name\\aSEVENCH.wav"},
      {NameAfterVideoClip("COASTLINE"), "audio\\name\\a2COASTL.wav"},
      {NameAfterVideoClip("BAY"), "audio\\name\\a2BAY.wav"},
      {NameAfterVideoClip("SIXSIX"), "audio\\name\\a2SIXSIX.wav"},
      {NameLetterClip('b'), "audio\\name\\ab.wav"},
      {NameHintClip('b'), "audio\\name\\ab2.wav"},
      {NameDemoLetterClip('b'), "audio\\name\\a3b.wav"},
      {NameFigureClip('o', 'c'), "audio\\name\\oc.wav"},
      {NameMapVideo('d'), "video\\d.bik"},
      {NameLetterVideo('d'), "video\\dl.bik"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.made, c.expected);
}

TEST(NameClips, TheMapStageSoundFollowsTheContinent) {
  // The number in the file name is not the continent's: 1 plays nmap4, 2 to 4 play the number
  // below their own, and 5 and the unlisted 0 play nmap5.
  const std::pair<int, std::string> cases[] = {{1, "audio\\nmap4.wav"}, {2, "audio\\nmap1.wav"},
                                               {3, "audio\\nmap2.wav"}, {4, "audio\\nmap3.wav"},
                                               {5, "audio\\nmap5.wav"}, {0, "audio\\nmap5.wav"}};
  for (const auto& [continent, sound] : cases) EXPECT_EQ(NameMapStageSound(continent), sound) << continent;
}

}  // namespace
