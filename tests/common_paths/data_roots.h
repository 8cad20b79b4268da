// The seven data roots as one value, for tests that set them all and
// compare them all (the PATHS.TXT tests and its fuzz target).
#pragma once

#include <array>
#include <string>

#include "common/paths/data_paths.h"

namespace pathstest {

// Bitmap, audio, video, FLIC, music, hub FLIC, opening FLIC.
using Roots = std::array<std::string, kDataRootCount>;

inline Roots AllRoots() {
  Roots roots;
  for (int i = 0; i < kDataRootCount; ++i) roots[i] = GetDataRoot(static_cast<DataRoot>(i));
  return roots;
}

inline void SetAllRoots(const Roots& roots) {
  for (int i = 0; i < kDataRootCount; ++i) SetDataRoot(static_cast<DataRoot>(i), roots[i].c_str());
}

}  // namespace pathstest
