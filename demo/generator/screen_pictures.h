// The pictures a screen is built from: its backdrop (ground, hills, plain
// panels for what the program writes, notes, titles and icons), its buttons
// (four images of one label) and its title plates.
#pragma once

#include <string>

#include "demo/generator/canvas.h"
#include "demo/set/demo_media_table.h"

namespace demogen {

// A backdrop from its layout (demo/set/media_text.h). A layout that cannot
// be read gives the bare ground and the reason in `error`.
Canvas DrawBackdrop(const demoset::MediaFile& file, std::string* error);

// A button's images side by side, `file.width` x `file.height` each:
// normal, pressed (darker, the label pushed in), hover (lighter with a gold
// rim; the program also blinks with it) and disabled (grey). No pixel is
// black, so the button looks the same put with or without a transparent
// colour.
Canvas DrawButton(const demoset::MediaFile& file);

// A title plate filling the picture, its label in white; no pixel is black.
Canvas DrawBanner(const demoset::MediaFile& file);

}  // namespace demogen
