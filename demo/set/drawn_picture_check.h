// The checks of the pictures whose line says what each part of them shows:
// label strips and BMP pages look as the generator draws their labels (a
// frame with a missing or another label differs), glyph strips cut into the
// line's glyphs by the program's own CLetter, and index PNGs hold each
// region's value in every pixel of it.
#pragma once

#include <string>
#include <vector>

#include "demo/set/demo_media_table.h"
#include "demo/set/picture_read.h"

namespace demoset {

// The picture's width as the generator lays it out: PictureWidth, or for a
// glyph strip the width its glyphs take (0 when its line cannot be laid out).
int ExpectedPictureWidth(const MediaFile& file);

// Adds a line to `problems` for each fault of `picture`, the decoded file of
// `file` (a label strip, glyph strip, index PNG or BMP page; other kinds are
// left alone). A picture of the wrong size is left to the size check.
void CheckDrawnPicture(const MediaFile& file, const RgbPicture& picture, std::vector<std::string>& problems);

}  // namespace demoset
