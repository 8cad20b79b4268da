// The painting games' pictures and animations, drawn from a drawing table
// (demo/set/paint_table.h): the outlines are drawn pixel-exact, without
// smoothing, so a flood fill inside an outline stops at it and the colour
// masks hold exactly the table's colours.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "demo/set/demo_media_table.h"
#include "demo/set/media_text.h"

namespace demogen {

// One picture of a painting line as colours, rows top first, width x
// height of the line. `frame` counts an animation's frames (0 the mask; the
// others the outlines drawn so far); pictures have frame 0 only. None, with
// the reason in `error`, when the line or its table cannot be drawn.
std::optional<std::vector<demoset::RgbColour>> RenderPaintFrame(const demoset::MediaFile& file, int frame,
                                                                std::string* error);

// What is wrong with a drawing table, one line each: an area's seed that
// is not inside its own area or lies on an outline, and two areas whose
// seeds a fill from one reaches (an outline that is not closed). Empty when
// the table is sound.
std::vector<std::string> PaintTableProblems(const demoset::PaintDrawing& drawing);

// The file of a kPaintDrawing, kPaintRegions or kPaintFlic line; empty,
// with the reason in `error`, when it cannot be made.
std::vector<uint8_t> MakePaintFile(const demoset::MediaFile& file, std::string* error);

}  // namespace demogen
