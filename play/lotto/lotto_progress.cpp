#include "play/lotto/lotto_progress.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <optional>
#include <utility>

namespace lotto {
namespace {

// The numbers of the text one after another, as "%d" reads them.
class NumberReader {
 public:
  explicit NumberReader(std::string_view text) : text_(text) {}

  std::optional<int> Next() {
    SkipSpace();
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

  // Only white space is left.
  bool AtEnd() {
    SkipSpace();
    return pos_ >= text_.size();
  }

 private:
  void SkipSpace() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
  }

  std::string_view text_;
  size_t pos_ = 0;
};

// The file's numbers read one after another, each checked against its
// range; the first fault is kept and ends the reading.
class CheckedReader {
 public:
  explicit CheckedReader(std::string_view text) : numbers_(text) {}

  // The next number when it lies in low..high; else `low`, and the fault.
  int Next(int low, int high) {
    if (!fault_.empty()) return low;
    const std::optional<int> value = numbers_.Next();
    if (!value) {
      fault_ = (numbers_.AtEnd() ? "ends after " : "holds something that is not a number after ") +
               std::to_string(read_) + " of its " + std::to_string(kProgressNumbers) + " numbers";
      return low;
    }
    ++read_;
    if (*value < low || *value > high) {
      fault_ = "its number " + std::to_string(read_) + " is " + std::to_string(*value) + ", outside " +
               std::to_string(low) + " to " + std::to_string(high);
      return low;
    }
    return *value;
  }
  void Fault(std::string fault) {
    if (fault_.empty()) fault_ = std::move(fault);
  }
  // After the last number: nothing but white space may follow.
  void CheckEnd() {
    if (fault_.empty() && !numbers_.AtEnd()) {
      fault_ = "holds more than its " + std::to_string(kProgressNumbers) + " numbers";
    }
  }
  int Read() const { return read_; }
  const std::string& FaultFound() const { return fault_; }

 private:
  static constexpr int kProgressNumbers =
      2 + kCategories * kCardsPerCategory + kCategories + kCategories * kSets + kCategories * kCardsPerCategory;
  NumberReader numbers_;
  int read_ = 0;
  std::string fault_;
};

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
  CheckedReader reader(text);
  progress.m_bCDShown = reader.Next(0, 1);
  progress.m_nCategoryFini = reader.Next(0, kMaxCategoriesFinished);
  for (size_t c = 0; c < progress.m_nCardOrder.size(); ++c) {
    const int first = reader.Read() + 1;
    CardOrder& order = progress.m_nCardOrder[c];
    for (int& card : order) card = reader.Next(-1, kCardsPerCategory - 1);
    if (!IsValidCardOrder(order)) {
      reader.Fault("its numbers " + std::to_string(first) + " to " + std::to_string(first + kCardsPerCategory - 1) +
                   " are not a drawing of the twelve cards");
    }
  }
  for (int& interrupted : progress.m_bInterrupted) interrupted = reader.Next(0, 1);
  for (auto& states : progress.m_nRewardState) {
    // "Just earned" is shown by the time the file is read again.
    for (int& state : states) {
      state = reader.Next(kSetRewardNone, kSetRewardShown) > 0 ? kSetRewardShown : kSetRewardNone;
    }
  }
  for (auto& discs : progress.m_bDiscShown) {
    for (int& shown : discs) shown = reader.Next(0, 1);
  }
  reader.CheckEnd();
  if (!reader.FaultFound().empty()) {
    progress.Clear();
    return ProgressRead{reader.FaultFound()};
  }
  // A category whose order is not drawn has no second set to go back to.
  for (size_t c = 0; c < progress.m_nCardOrder.size(); ++c) {
    if (IsUndrawn(progress.m_nCardOrder[c])) progress.m_bInterrupted[c] = 0;
  }
  return {};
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
