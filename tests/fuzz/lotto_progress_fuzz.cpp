// Reads any bytes as the sound lotto's saved game "seeSound.dat". Beyond
// not crashing: every value read lies in its range, every card order is a
// drawing of the twelve cards or undrawn (and only a drawn one is
// interrupted), a damaged file reads as a fresh game, and what is written
// back reads back whole and the same.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "play/lotto/lotto_progress.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

bool IsFlag(int value) { return value == 0 || value == 1; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace lotto;
  LottoProgress progress;
  const ProgressRead read = ParseProgress(std::string_view(reinterpret_cast<const char*>(data), size), progress);
  // A damaged file reads as a fresh game.
  Check(read.Whole() || progress == LottoProgress());
  Check(IsFlag(progress.m_bCDShown));
  Check(progress.m_nCategoryFini >= 0 && progress.m_nCategoryFini <= kMaxCategoriesFinished);
  for (size_t c = 0; c < progress.m_nCardOrder.size(); ++c) {
    Check(IsValidCardOrder(progress.m_nCardOrder[c]));
    Check(IsFlag(progress.m_bInterrupted[c]));
    Check(!progress.m_bInterrupted[c] || !IsUndrawn(progress.m_nCardOrder[c]));
    for (const int state : progress.m_nRewardState[c]) Check(state == kSetRewardNone || state == kSetRewardShown);
    for (const int shown : progress.m_bDiscShown[c]) Check(IsFlag(shown));
  }
  LottoProgress back;
  Check(ParseProgress(FormatProgress(progress), back).Whole());
  Check(back == progress);
  return 0;
}
