// CWordPool: the rhyming word families of rhyme.dat. A game uses four of
// them: it deals one word of each to every group of four squares (items 0 to
// 9) and deals the deck from the items after the tenth, with the six special
// cards among them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "shell/game/random_draw.h"
#include "words/rb/rb_rhyme_file.h"

// A square's word or a card: a pool's item, or one of the six special cards.
struct RBCard {
  int pool = -1;
  int item = -1;
  int special = -1;
  bool IsSpecial() const { return special >= 0; }
  bool IsWord() const { return pool >= 0; }
};

class CWordPool {
 public:
  static constexpr int kChosenPools = 4;
  // Items 0..9 go on the squares, four squares to an item.
  static constexpr int kSquareItems = 10;
  static constexpr int kDeckLimit = 100;
  static constexpr int kSpecials = 6;
  // The special cards' strings: two switch cards and the four symbols.
  static constexpr std::array<const char*, kSpecials> kSpecialCards = {"~", "~", "@", "$", "|", "*"};
  static constexpr int kShuffleExchanges = 1000;

  void Load(const RBRhymeData& data);
  bool IsLoaded() const { return !m_Pools.empty(); }
  int PoolCount() const { return static_cast<int>(m_Pools.size()); }
  int ItemCount() const { return m_Pools.empty() ? 0 : static_cast<int>(m_Pools[0].size()); }

  // Four distinct pools at random, each one's items shuffled; every mark
  // cleared.
  void ChoosePools(const RandomSource& random);
  const std::array<int, kChosenPools>& ChosenPools() const { return m_Chosen; }
  // For each item k of 0..9 the squares 4k..4k+3 get item k of the four
  // chosen pools, in random order.
  std::array<RBCard, kRBSquares> DealSquares(const RandomSource& random);
  // The deck: four word cards of items 10 on, one of each chosen pool per
  // item; one special card after each of the first six word cards (the
  // rest after the last word card when there are fewer), then shuffled.
  // The card marks are cleared first, so the deck can be dealt again.
  std::vector<RBCard> DealDeck(const RandomSource& random);

  // The word, or the special card's string; "" for no card.
  const std::string& Word(const RBCard& card) const;
  // A word card's clip said by the speaker ('l' the bee, 'p' the bird):
  // "audio\rb\" + speaker + word + ".wav"; "" for a special card.
  std::string CardClipName(const RBCard& card, char speaker) const;
  // The rhyme ending: the card's own pool's suffix ("" for a special card).
  const std::string& Ending(const RBCard& card) const;
  // Where the ending stands in the word: its last place; -1 when the word
  // does not hold it.
  int EndingPosition(const RBCard& card) const;
  // The word holds its family's ending (a damaged rhyme.dat may give one
  // that does not).
  bool HoldsEnding(const RBCard& card) const { return EndingPosition(card) >= 0; }
  // Both are words with the same ending, and both hold it.
  bool Rhymes(const RBCard& a, const RBCard& b) const;

 private:
  enum Mark : char { kFree = 0, kOnSquare = 1, kOnCard = 2 };
  std::vector<std::vector<std::string>> m_Pools;
  std::vector<std::string> m_Suffixes;
  std::array<int, kChosenPools> m_Chosen{0, 1, 2, 3};
  // m_Marks[pool][item].
  std::vector<std::vector<char>> m_Marks;
};
