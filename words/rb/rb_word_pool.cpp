/*
 * Chooses four rhyming families and deals their words to the squares and the deck. Load comes
 * first, then ChoosePools, then DealSquares and DealDeck, which use the chosen pools. Cards hold
 * positions, not text, and ChoosePools shuffles the words in place, so cards dealt before a new
 * choice may name other words after it. The lookups at the end turn a card back into its word,
 * clip or ending and test two cards for a rhyme.
 */
#include "words/rb/rb_word_pool.h"

#include <algorithm>
#include <utility>

namespace {

// Word and Ending return references, so their empty answer has to outlive the call.
const std::string kNoWord;

// Gives 0 to n - 1 even from a negative random number: with n 4, -7 leaves -3, which becomes 1. n
// must not be 0.
int Draw(int n, const RandomSource& random) {
  const int r = random() % n;
  return r < 0 ? r + n : r;
}

}  // namespace

void CWordPool::Load(const RBRhymeData& data) {
  m_Pools = data.pools;
  m_Suffixes = data.suffixes;
  m_Marks.assign(m_Pools.size(), std::vector<char>(static_cast<std::size_t>(ItemCount()), kFree));
}

void CWordPool::ChoosePools(const RandomSource& random) {
  // With too few pools the earlier choice and the marks stay as they were.
  if (PoolCount() < kChosenPools) return;
  std::vector<bool> taken(m_Pools.size(), false);
  for (int& chosen : m_Chosen) {
    // A repeat is drawn again; past a thousand draws the lowest free pool.
    int pool = -1;
    for (int tries = 0; tries < 1000 && pool < 0; ++tries) {
      const int r = Draw(PoolCount(), random);
      if (!taken[r]) pool = r;
    }
    // At most three of four or more pools are taken, so this finds one whenever the draws did not.
    for (int p = 0; pool < 0 && p < PoolCount(); ++p) {
      if (!taken[p]) pool = p;
    }
    taken[pool] = true;
    chosen = pool;
    std::vector<std::string>& items = m_Pools[pool];
    for (int i = 0; i < kShuffleExchanges; ++i) {
      std::swap(items[Draw(ItemCount(), random)], items[Draw(ItemCount(), random)]);
    }
  }
  for (std::vector<char>& marks : m_Marks) std::fill(marks.begin(), marks.end(), kFree);
}

std::array<RBCard, kRBSquares> CWordPool::DealSquares(const RandomSource& random) {
  std::array<RBCard, kRBSquares> squares{};
  if (!IsLoaded()) return squares;
  // Needs at least ten items in a pool; the file reader asks for 11, which leaves one for the
  // deck.
  for (int item = 0; item < kSquareItems; ++item) {
    std::array<bool, kChosenPools> used{};
    for (int n = 0; n < kChosenPools; ++n) {
      const int which = DrawFreeItem(used, random, 20);
      const int pool = m_Chosen[which];
      m_Marks[pool][item] = kOnSquare;
      // Item 3, draw 2 fills square 14.
      squares[item * kChosenPools + n] = RBCard{pool, item, -1};
    }
  }
  return squares;
}

std::vector<RBCard> CWordPool::DealDeck(const RandomSource& random) {
  std::vector<RBCard> deck;
  if (!IsLoaded()) return deck;
  // Only card marks are freed; the squares keep theirs.
  for (std::vector<char>& marks : m_Marks) {
    for (char& mark : marks) {
      if (mark == kOnCard) mark = kFree;
    }
  }
  std::array<bool, kSpecials> specialPlaced{};
  int wordCards = 0;
  for (int item = kSquareItems; item < ItemCount() && static_cast<int>(deck.size()) < kDeckLimit; ++item) {
    std::array<bool, kChosenPools> used{};
    for (int n = 0; n < kChosenPools && static_cast<int>(deck.size()) < kDeckLimit; ++n) {
      const int pool = m_Chosen[DrawFreeItem(used, random, 20)];
      m_Marks[pool][item] = kOnCard;
      deck.push_back(RBCard{pool, item, -1});
      // With 11 items, four word cards bring four special cards and the loop below adds two: 10
      // cards. With 25 items it is 60 and six, under the limit.
      if (++wordCards <= kSpecials) deck.push_back(RBCard{-1, -1, DrawFreeItem(specialPlaced, random, 20)});
    }
  }
  for (int special = DrawFreeItem(specialPlaced, random, 20); special >= 0;
       special = DrawFreeItem(specialPlaced, random, 20)) {
    deck.push_back(RBCard{-1, -1, special});
  }
  const int count = static_cast<int>(deck.size());
  for (int i = 0; i < kShuffleExchanges; ++i) std::swap(deck[Draw(count, random)], deck[Draw(count, random)]);
  return deck;
}

const std::string& CWordPool::Word(const RBCard& card) const {
  // Static because a reference to one of these strings is returned.
  static const std::array<std::string, kSpecials> specials = {kSpecialCards[0], kSpecialCards[1], kSpecialCards[2],
                                                              kSpecialCards[3], kSpecialCards[4], kSpecialCards[5]};
  if (card.IsSpecial() && card.special < kSpecials) return specials[card.special];
  if (card.pool < 0 || card.pool >= PoolCount() || card.item < 0 || card.item >= ItemCount()) return kNoWord;
  return m_Pools[card.pool][card.item];
}

std::string CWordPool::CardClipName(const RBCard& card, char speaker) const {
  if (!card.IsWord() || Word(card).empty()) return "";
  return std::string("audio\\rb\\") + (speaker == 'p' || speaker == 'P' ? 'p' : 'l') + Word(card) + ".wav";
}

const std::string& CWordPool::Ending(const RBCard& card) const {
  if (card.pool < 0 || card.pool >= static_cast<int>(m_Suffixes.size())) return kNoWord;
  return m_Suffixes[card.pool];
}

// Searches from the back: "ing" in "ringing" gives 4, not 1. An empty ending is turned away first,
// since rfind would find it in any word.
int CWordPool::EndingPosition(const RBCard& card) const {
  const std::string& ending = Ending(card);
  if (ending.empty()) return -1;
  const std::size_t at = Word(card).rfind(ending);
  return at == std::string::npos ? -1 : static_cast<int>(at);
}

// Compares the endings' text, not the pools, so words of two families with the same suffix rhyme.
bool CWordPool::Rhymes(const RBCard& a, const RBCard& b) const {
  return a.IsWord() && b.IsWord() && !Ending(a).empty() && Ending(a) == Ending(b) && HoldsEnding(a) &&
         HoldsEnding(b);
}
