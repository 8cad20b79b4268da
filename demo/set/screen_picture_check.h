// The checks of the pictures a screen is built from, beyond their size:
// a backdrop's panels are plain and its holes transparent, a button's four
// images differ, an icon stands on transparent black with no dark specks
// around it, and the pictures meant to look the same with or without a
// transparent colour hold no black.
#pragma once

#include <string>
#include <vector>

#include "demo/set/demo_media_table.h"
#include "demo/set/picture_read.h"

namespace demoset {

// Adds a line to `problems` for each fault of `picture`, the decoded file
// of `file` (a backdrop, button, icon or banner; other kinds are left alone).
void CheckScreenPicture(const MediaFile& file, const RgbPicture& picture, std::vector<std::string>& problems);

// Whether a colour packs to the 16-bit pixel 0, the sprites' transparent
// colour (5-6-5: red and blue below 8, green below 4).
bool PacksToTransparent(int red, int green, int blue);

// A panel's edge that the plainness check leaves out: its rim and rounded
// corners.
inline constexpr int kPanelEdge = 12;

}  // namespace demoset
