/*
 * Draws items without repeats by marking them in flags the caller owns, so calls that share the
 * flags continue one draw. DrawOrder does this with n fresh flags and returns each of 0 to n-1
 * once.
 */
#include "play/lotto/lotto_draw.h"

#include <memory>

namespace lotto {

int DrawItem(std::span<bool> used, const RandomSource& random, int position,
             const std::function<bool(int position, int item)>& accept, int tries) {
  const int n = static_cast<int>(used.size());
  if (n == 0) return -1;
  auto takes = [&](int item) { return !used[static_cast<size_t>(item)] && (!accept || accept(position, item)); };
  auto take = [&](int item) {
    used[static_cast<size_t>(item)] = true;
    return item;
  };
  for (int t = 0; t < tries; ++t) {
    // rand() is never negative; a scripted source may be.
    int r = random() % n;
    // The remainder keeps the sign: with n 6, -7 gives -1, which becomes 5.
    if (r < 0) r += n;
    if (takes(r)) return take(r);
  }
  for (int item = 0; item < n; ++item) {
    if (takes(item)) return take(item);
  }
  // Reached when `accept` refuses every free item; the result then breaks its rule, but the
  // position still gets an item.
  for (int item = 0; item < n; ++item) {
    if (!used[static_cast<size_t>(item)]) return take(item);
  }
  return -1;
}

std::vector<int> DrawOrder(int n, const RandomSource& random) {
  // The used flags as plain bools (a vector<bool> gives no span).
  const std::unique_ptr<bool[]> used(new bool[static_cast<size_t>(n)]());
  const std::span<bool> flags(used.get(), static_cast<size_t>(n));
  std::vector<int> order;
  order.reserve(static_cast<size_t>(n));
  for (int position = 0; position < n; ++position) order.push_back(DrawItem(flags, random, position));
  return order;
}

}  // namespace lotto
