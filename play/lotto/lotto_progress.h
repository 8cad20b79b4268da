// What the sound lotto keeps of a player's game between visits, in the
// player's own file "seeSound.dat": one decimal number a line, no tags, in
// this order:
//   1        the CD button shown (0 or 1)
//   1        categories whose two sets are finished (0-5)
//   4 x 12   each category's card order (a card 0-11 each, or -1 undrawn)
//   4        each category's interrupted flag (0 or 1)
//   4 x 2    each category's two sets' reward states (0 not earned, 2 shown)
//   4 x 12   each reward disc's shown flag (0 or 1)
//
// Every value read back is checked, since the file is the player's and may
// be damaged: a file that ends early, holds something that is not a
// number, a value outside its range (a reward state of 1, "just earned",
// reads as shown), a card order that is not a drawing of the twelve cards,
// or more than the 110 numbers, is damaged, and reads as a fresh game. An
// interrupted flag of a category whose order is not drawn has no second set
// to go back to: it reads as 0.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "play/lotto/lotto_tables.h"

namespace lotto {

inline constexpr const char* kProgressFileName = "seeSound.dat";
// Reward states.
inline constexpr int kSetRewardNone = 0, kSetRewardJustEarned = 1, kSetRewardShown = 2;
inline constexpr int kMaxCategoriesFinished = 5;

using CardOrder = std::array<int, kCardsPerCategory>;

struct LottoProgress {
  int m_bCDShown = 0;
  int m_nCategoryFini = 0;
  std::array<CardOrder, kCategories> m_nCardOrder{};
  std::array<int, kCategories> m_bInterrupted{};
  std::array<std::array<int, kSets>, kCategories> m_nRewardState{};
  std::array<std::array<int, kCardsPerCategory>, kCategories> m_bDiscShown{};

  LottoProgress() { Clear(); }
  // Everything cleared: no CD button, nothing finished, orders undrawn.
  void Clear();
  bool operator==(const LottoProgress&) const = default;
};

// A card order holds every card 0-11 once, or is undrawn (all -1).
bool IsValidCardOrder(const CardOrder& order);
bool IsUndrawn(const CardOrder& order);

// What reading the file found: nothing wrong, or its first fault in words
// ("ends after 19 of its 110 numbers").
struct ProgressRead {
  std::string fault;
  bool Whole() const { return fault.empty(); }
};

// Reads the file's text into `progress`, which is cleared when the text is
// damaged. Numbers are read as "%d" reads them: space skipped, a sign,
// digits; the first thing that is not a number is a fault.
ProgressRead ParseProgress(std::string_view text, LottoProgress& progress);
// The file's text: "%d\n" for each value.
std::string FormatProgress(const LottoProgress& progress);

}  // namespace lotto
