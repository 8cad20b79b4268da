// Word pools for the rhyming road's tests: pool p's item i is "p<p>i<i>"
// followed by its pool's ending, so every word names its pool and item.
#pragma once

#include <string>

#include "words/rb/rb_rhyme_file.h"

namespace rbfixture {

inline RBRhymeData Pools(int pools, int items, const std::vector<std::string>& suffixes = {}) {
  RBRhymeData data;
  data.pools.resize(static_cast<std::size_t>(pools));
  for (int p = 0; p < pools; ++p) {
    const std::string suffix =
        p < static_cast<int>(suffixes.size()) ? suffixes[static_cast<std::size_t>(p)] : "e" + std::to_string(p);
    data.suffixes.push_back(suffix);
    for (int i = 0; i < items; ++i) data.pools[p].push_back("p" + std::to_string(p) + "i" + std::to_string(i) + suffix);
  }
  return data;
}

// A repeatable source of numbers for the draws.
struct Counter {
  unsigned state = 12345;
  int operator()() {
    state = state * 1103515245u + 12345u;
    return static_cast<int>((state >> 16) & 0x7fff);
  }
};

}  // namespace rbfixture
