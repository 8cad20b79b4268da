// Runs the rhyming road's rhyme.dat reader over any bytes. Beyond not
// crashing, checks what the game relies on for every file the reader
// accepts: 4 to 25 pools of 11 to 25 words of 1 to 40 characters, an ending
// for each pool, squares dealt one word of each chosen pool per group of
// four, a deck of at most 100 cards with the six specials that can be
// dealt again, and a next rhyming square on the road or none. A file it
// refuses is named by its fault and keeps nothing.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "tests/fuzz/fuzz_bytes.h"
#include "words/rb/rb_board.h"
#include "words/rb/rb_rhyme_file.h"
#include "words/rb/rb_word_pool.h"

namespace {

using fuzzbytes::Check;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FILE* file = fuzzbytes::OpenBytes(data, size);
  if (file == nullptr) return 0;
  const RBRhymeResult result = ReadRhymeFile(file);
  std::fclose(file);
  if (!result.Ok()) {
    Check(result.data.pools.empty() && result.data.suffixes.empty());
    return 0;
  }
  const RBRhymeData& rhyme = result.data;
  const int pools = static_cast<int>(rhyme.pools.size());
  Check(pools >= kRBMinPools && pools <= kRBMaxPools);
  Check(static_cast<int>(rhyme.suffixes.size()) == pools);
  for (const auto& items : rhyme.pools) {
    Check(static_cast<int>(items.size()) >= kRBMinItems && static_cast<int>(items.size()) <= kRBMaxItems);
    Check(items.size() == rhyme.pools[0].size());
    for (const std::string& word : items) Check(!word.empty() && word.size() <= kRBMaxWordLength && word[0] != '#');
  }
  for (const std::string& suffix : rhyme.suffixes) Check(!suffix.empty() && suffix.size() <= kRBMaxWordLength);

  std::srand(static_cast<unsigned>(size));
  CWordPool pool;
  pool.Load(rhyme);
  pool.ChoosePools(std::rand);
  const auto chosen = pool.ChosenPools();
  Check(std::set<int>(chosen.begin(), chosen.end()).size() == 4u);
  const auto squares = pool.DealSquares(std::rand);
  for (int group = 0; group < 10; ++group) {
    std::set<int> inGroup;
    for (int n = 0; n < 4; ++n) inGroup.insert(squares[static_cast<std::size_t>(group * 4 + n)].pool);
    Check(inGroup == std::set<int>(chosen.begin(), chosen.end()));
  }
  CRBBoard board;
  board.SetLayout(rhyme);
  board.SetWords(squares);
  for (int deal = 0; deal < 2; ++deal) {
    const std::vector<RBCard> deck = pool.DealDeck(std::rand);
    Check(deck.size() <= static_cast<std::size_t>(CWordPool::kDeckLimit));
    int specials = 0;
    for (const RBCard& card : deck) {
      if (card.IsSpecial()) {
        ++specials;
        continue;
      }
      Check(!pool.Word(card).empty());
      for (int car = -1; car < kRBSquares; car += 13) {
        const int next = board.NextRhymingSquare(pool, card, car);
        Check(next == -1 || (next > car && next < kRBSquares));
      }
    }
    Check(specials == CWordPool::kSpecials);
  }
  return 0;
}
