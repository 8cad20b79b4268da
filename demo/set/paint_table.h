// The drawings of the painting games as tables: each closed area of a line
// drawing with its outline, a point inside it and its day and night colour,
// and the colour pots of the palettes. A game's media file declares a table
// once and points its lines at it; three kinds draw from it:
//
//   kPaintDrawing  a JPG of the line drawing (its pad or picture, a teacher
//                  example with the areas filled)
//   kPaintFlic     an FLC animation whose frame 0 holds the colours of the
//                  areas and pots (the colour mask the game reads) and whose
//                  later frames draw the outlines area by area, the last
//                  frame the whole drawing
//   kPaintRegions  a JPG of the colours alone in their regions (a palette
//                  strip, a palette mask, a bar mask)
//
// The tests read the same table: the seed of an area is where a child
// clicks to fill it, PointInside(pot.shape) where a child picks that pot.
//
// Shapes, in screen pixels (a pixel belongs to a shape when its centre lies
// inside):
//   rect X Y W H            a rectangle
//   oval CX CY RX RY        an ellipse round (CX, CY)
//   poly X Y X Y X Y ...    a polygon of three corners or more (even-odd)
//
// A line's `text` chooses what is drawn, items separated by ";" (every item
// may be left out):
//   mask day|night|none     (animations) the colours of frame 0; day;
//                           none: frame 0 shows the bare ground (an
//                           animation no game reads a mask of, which opens
//                           on an empty picture)
//   fill day|night          the areas filled with those colours (teacher
//                           examples, or an animation fading to night);
//                           without it the areas show the ground
//   pots day|night|none [R G B]   the pots drawn, in their own colours or in
//                           one colour (a white bar mask); drawings draw none,
//                           animations the mask's, regions none
//   areas FIRST[-LAST]      only these areas (0-based) and their outlines
//   lines own               each outline in its area's own colour (of the
//                           fill, or of the mask for an animation) instead of
//                           the table's line colour
//   ground R G B            the colour where nothing else is: white for a
//                           drawing and an animation's later frames, black
//                           for a mask and a regions picture
//   inside R G B            (drawings and animations' later frames) the
//                           areas without a fill in this colour instead of
//                           the ground: white areas on a black ground lay
//                           over another picture where they are
//   view X Y W H            the screen rectangle the file shows, scaled to
//                           its size; without it the file's own size from
//                           the screen's top-left
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "demo/set/media_text.h"

namespace demoset {

struct PaintArea {
  const char* outline;
  int seedX = 0, seedY = 0;
  RgbColour day;
  RgbColour night;
};

struct PaintPot {
  const char* shape;
  RgbColour colour;
};

struct PaintDrawing {
  std::span<const PaintArea> areas;
  std::span<const PaintPot> dayPots;
  std::span<const PaintPot> nightPots;
  RgbColour line{50, 50, 50};
  // The outlines' width in pixels, inside each area's shape.
  int lineWidth = 3;
};

// ---- Shapes

struct PaintShape {
  enum class Form { kRect, kOval, kPoly } form = Form::kRect;
  std::vector<double> numbers;  // rect: x y w h; oval: cx cy rx ry; poly: x y x y ...
};
// None, with the reason in `error`, when the text is not a shape.
std::optional<PaintShape> ParsePaintShape(std::string_view text, std::string* error);
// Whether the centre of pixel (x, y) lies inside.
bool ShapeCovers(const PaintShape& shape, int x, int y);
// The pixels' bounding box (x, y, w, h), cut to nothing below 0.
struct PixelBox {
  int x = 0, y = 0, w = 0, h = 0;
};
PixelBox ShapeBox(const PaintShape& shape);
// A pixel inside the shape, as near its middle as the shape allows; none
// for a shape that covers no pixel or that cannot be read.
std::optional<std::pair<int, int>> PointInside(const char* shape);

// ---- What a line draws

enum class PaintSet { kNone, kDay, kNight };

struct PaintOptions {
  PaintSet mask = PaintSet::kDay;
  PaintSet fill = PaintSet::kNone;
  std::optional<PaintSet> pots;           // none: the kind's default
  std::optional<RgbColour> potColour;     // one colour for every pot
  int firstArea = 0, lastArea = -1;       // -1: to the last area
  bool ownLines = false;
  std::optional<RgbColour> ground;        // none: the kind's default
  std::optional<RgbColour> inside;        // none: unfilled areas show the ground
  std::optional<PixelBox> view;           // none: the file's size at (0, 0)
};
// None, with the reason in `error`, when an item cannot be read, names an
// area the drawing lacks, or a shape of the drawing cannot be read.
std::optional<PaintOptions> ParsePaintOptions(std::string_view text, const PaintDrawing& drawing, std::string* error);

// The table's content as text, so that a change to it makes the files
// drawn from it again.
std::string DescribePaintDrawing(const PaintDrawing& drawing);

}  // namespace demoset
