#include "play/lotto/lotto_progress.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <optional>

namespace lotto {
namespace {

// The numbers of the text one after another, as "%d" reads them.
class NumberReader {
 public:
  explicit NumberReader(std::string_view text) : text_(text) {}

  std::optional<int> Next() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    size_t at = pos_;
    bool negative = false;
    if (at < text_.size() && (text_[at] == '-' || text_[at] == '+')) negative = text_[at++] == '-';
    if (at >= text_.size() || !std::isdigit(static_cast<unsigned char>(text_[at]))) return std::nullopt;
    // Held at the ends of int: such a value is out of every range anyway.
    long long value = 0;
    while (at < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at]))) {
      value = std::min<long long>(value * 10 + (text_[at] - '0'), static_cast<long long>(INT_MAX) + 1);
      ++at;
    }
    pos_ = at;
    if (negative) value = -value;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
  }

 private:
  std::string_view text_;
  size_t pos_ = 0;
};

int Flag(int value) { return value == 0 || value == 1 ? value : 0; }

}  // namespace

void LottoProgress::Clear() {
  m_bCDShown = 0;
  m_nCategoryFini = 0;
  for (CardOrder& order : m_nCardOrder) order.fill(-1);
  m_bInterrupted.fill(0);
  for (auto& states : m_nRewardState) states.fill(kSetRewardNone);
  for (auto& discs : m_bDiscShown) discs.fill(0);
}

bool IsUndrawn(const CardOrder& order) {
  return std::all_of(order.begin(), order.end(), [](int card) { return card == -1; });
}

bool IsValidCardOrder(const CardOrder& order) {
  if (IsUndrawn(order)) return true;
  std::array<bool, kCardsPerCategory> seen{};
  for (const int card : order) {
    if (card < 0 || card >= kCardsPerCategory || seen[static_cast<size_t>(card)]) return false;
    seen[static_cast<size_t>(card)] = true;
  }
  return true;
}

ProgressRead ParseProgress(std::string_view text, LottoProgress& progress) {
  progress.Clear();
  NumberReader reader(text);
  bool complete = true;
  // Each value: the next number, or the cleared value once the file has ended.
  auto next = [&](int cleared) {
    if (!complete) return cleared;
    const std::optional<int> value = reader.Next();
    if (!value) complete = false;
    return value.value_or(cleared);
  };

  progress.m_bCDShown = Flag(next(0));
  const int finished = next(0);
  progress.m_nCategoryFini = finished >= 0 && finished <= kMaxCategoriesFinished ? finished : 0;
  for (CardOrder& order : progress.m_nCardOrder) {
    for (int& card : order) card = next(-1);
  }
  for (int& interrupted : progress.m_bInterrupted) interrupted = Flag(next(0));
  for (auto& states : progress.m_nRewardState) {
    for (int& state : states) state = next(kSetRewardNone) > 0 ? kSetRewardShown : kSetRewardNone;
  }
  for (auto& discs : progress.m_bDiscShown) {
    for (int& shown : discs) shown = Flag(next(0));
  }

  // A damaged order is drawn again; a category whose order is not drawn has
  // no second set to go back to, so it is not interrupted either.
  for (size_t c = 0; c < progress.m_nCardOrder.size(); ++c) {
    CardOrder& order = progress.m_nCardOrder[c];
    if (!IsValidCardOrder(order)) order.fill(-1);
    if (IsUndrawn(order)) progress.m_bInterrupted[c] = 0;
  }
  return complete ? ProgressRead::kComplete : ProgressRead::kShort;
}

std::string FormatProgress(const LottoProgress& progress) {
  std::string text;
  auto put = [&text](int value) {
    text += std::to_string(value);
    text += '\n';
  };
  put(progress.m_bCDShown ? 1 : 0);
  put(progress.m_nCategoryFini);
  for (const CardOrder& order : progress.m_nCardOrder) {
    for (const int card : order) put(card);
  }
  for (const int interrupted : progress.m_bInterrupted) put(interrupted ? 1 : 0);
  for (const auto& states : progress.m_nRewardState) {
    for (const int state : states) put(state);
  }
  for (const auto& discs : progress.m_bDiscShown) {
    for (const int shown : discs) put(shown ? 1 : 0);
  }
  return text;
}

}  // namespace lotto
