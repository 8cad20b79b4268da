#include "shell/game/random_draw.h"

#include <memory>

int DrawFreeItem(std::span<bool> used, const RandomSource& random, int tries) {
  const int n = static_cast<int>(used.size());
  if (n == 0) return -1;
  for (int t = 0; t < tries; ++t) {
    // rand() is never negative; a scripted source may be.
    int r = random() % n;
    if (r < 0) r += n;
    if (!used[static_cast<size_t>(r)]) {
      used[static_cast<size_t>(r)] = true;
      return r;
    }
  }
  for (int item = 0; item < n; ++item) {
    if (!used[static_cast<size_t>(item)]) {
      used[static_cast<size_t>(item)] = true;
      return item;
    }
  }
  return -1;
}

std::vector<int> DrawOrder(int n, const RandomSource& random, int tries) {
  if (n < 1) return {};
  // The used flags as plain bools (a vector<bool> gives no span).
  const std::unique_ptr<bool[]> used(new bool[static_cast<size_t>(n)]());
  const std::span<bool> flags(used.get(), static_cast<size_t>(n));
  std::vector<int> order;
  order.reserve(static_cast<size_t>(n));
  for (int position = 0; position < n; ++position) order.push_back(DrawFreeItem(flags, random, tries));
  return order;
}
