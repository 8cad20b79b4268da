// The forms of a table line's `text` for the kinds that carry more than a
// label: labels of strips, icons (a named shape and a label), backdrops (a
// layout of panels, notes, titles and icons), the key colour of glyph
// strips, index maps (regions of palette indices), and animation and video
// scripts (the file played, the sounds at its frames). The generator draws
// from them and the check validates them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace demoset {

// ---- Labels: parts separated by "|": the lines of a card's label
// ("Paused|Press the space bar"), the frames of a label strip ("A|B|C").
std::vector<std::string> LabelParts(std::string_view text);

// ---- Icons: "shape" or "shape:label" ("brush:New player").

struct IconShape {
  const char* name;
  // Drawn over the whole picture with no transparent colour (the caret);
  // every other shape stands on pure black, the sprites' transparent colour.
  bool opaque;
};

inline constexpr IconShape kIconShapes[] = {
    {"pencil", false}, {"arrow-up", false}, {"arrow-down", false}, {"arrow-left", false}, {"arrow-right", false},
    {"brush", false},  {"hand", false},     {"hand-down", false},  {"hand-up-left", false}, {"caret", true},
};

// The shape of that name; none when it is not one of kIconShapes.
const IconShape* FindIconShape(std::string_view name);

struct IconText {
  const IconShape* shape = nullptr;
  std::string label;  // "" when the icon has none
};
// None when the shape is unknown.
std::optional<IconText> ParseIconText(std::string_view text);

// ---- Backdrops: items separated by ";", drawn in order over a ground.
//
//   ground R G B             the ground's colour (a soft gradient of it);
//                            without one, the file name picks a colour
//   hills Y                  rolling green hills from about Y down
//   panel X Y W H            a plain light sheet: nothing is drawn inside,
//                            so text the program writes there stays readable
//   note X Y W H: A|B|C      a card with a heading (A) and lines of text,
//                            wrapped to its width
//   title X Y W H: TEXT      large text without a card, "|" between lines
//   icon X Y W H: SHAPE      an icon of kIconShapes, drawn without its black
//   hole X Y W H             pure black, the sprites' transparent colour: a
//                            picture put over another with black left out
//                            shows what lies under it there
//
// Coordinates are pixels from the top left; every item lies inside the
// picture.

enum class LayoutItemKind { kGround, kHills, kPanel, kNote, kTitle, kIcon, kHole };

struct LayoutItem {
  LayoutItemKind kind = LayoutItemKind::kPanel;
  int x = 0, y = 0, w = 0, h = 0;  // hills: the top as y
  int red = 0, green = 0, blue = 0;  // the ground's colour
  std::string text;                  // notes, titles and icons
};

struct BackdropLayout {
  std::vector<LayoutItem> items;
  // Whether an item is a hole (its edges must stay hard, so the picture is
  // kept at full quality).
  bool HasHole() const;
};

// The layout of a backdrop of `width` x `height` pixels; none, with the
// reason in `error`, when an item cannot be read or does not fit.
std::optional<BackdropLayout> ParseBackdropLayout(std::string_view text, int width, int height, std::string* error);

// ---- Colours: "R G B", 0 to 255 each (a backdrop's ground, the key colour
// of a glyph strip's marker line as the screen passes it to CLetter::Load).

struct RgbColour {
  int red = 0, green = 0, blue = 0;
};
std::optional<RgbColour> ParseRgb(std::string_view text);

// ---- Glyph strips: "R G B", the key colour of the marker line, or
// "R G B|R G B", the key colour and the glyphs' ink (a red font beside a
// dark one); without the second the ink is the set's usual dark blue.

struct GlyphStripColours {
  RgbColour key;
  std::optional<RgbColour> ink;
};
std::optional<GlyphStripColours> ParseGlyphStripColours(std::string_view text);

// ---- Index maps: the palette indices of an index PNG, items separated by
// ";", each region over the ones before it.
//
//   ground V                   the value of every pixel no region covers
//                              (0 without it)
//   rect X Y W H: V            a rectangle of value V
//   poly X Y X Y X Y ...: V    a polygon of three corners or more, of value V:
//                              the pixels whose centre lies inside it (even-odd)
//   label V: TEXT              writing for people, "|" between lines, in value
//                              V, on pixels no region covers; V is neither the
//                              ground's nor any region's value
//
// Values are palette indices, 0 to 255; coordinates are pixels from the top
// left, and every region lies inside the picture.

struct IndexRegion {
  bool polygon = false;
  int x = 0, y = 0, w = 0, h = 0;           // rectangles
  std::vector<std::pair<int, int>> corners;  // polygons
  int value = 0;
};

struct IndexMap {
  int ground = 0;
  std::vector<IndexRegion> regions;
  int labelValue = -1;  // -1: no label
  std::string label;
};

// None, with the reason in `error`, when an item cannot be read or does not
// fit a picture of `width` x `height`.
std::optional<IndexMap> ParseIndexMap(std::string_view text, int width, int height, std::string* error);
// Whether the pixel (x, y) belongs to the region.
bool RegionCovers(const IndexRegion& region, int x, int y);
// The index of the region whose value the pixel holds (the last one that
// covers it); -1 when none does.
int RegionAt(const IndexMap& map, int x, int y);
// A region as the check names it: "rect 10 20 30 40" or "poly 1 2 3 4 5 6".
std::string DescribeRegion(const IndexRegion& region);

// ---- Animation scripts: "FLC" or "FLC|ITEM|ITEM...": the animation as the
// FLIC player opens it, under the media root like the script's own name
// ("flic\fourrow\lid.flc"), then any of
//
//   at X Y          its top-left corner on the screen (#POSITION)
//   transparent N   its transparent colour index (#TRANSPARENT_COLOR_INDEX;
//                   -1 draws it opaque)
//   SOUND FRAME     a wave file under the audio root (or "none") played at a
//                   frame counted from 0
//
// ("flic\hello.flc|at 100 40|transparent 0|audio\pop.wav 3").

struct ScriptSound {
  std::string name;
  int frame = 0;
};

struct FlicScriptText {
  std::string flic;
  std::optional<std::pair<int, int>> position;
  std::optional<int> transparentIndex;
  std::vector<ScriptSound> sounds;
};

// None, with the reason in `error`, when an item cannot be read.
std::optional<FlicScriptText> ParseFlicScriptText(std::string_view text, std::string* error);

// ---- Video scripts: "VIDEO" or "VIDEO|SOUND FRAME|SOUND FRAME..."
// ("video\signin.bik|audio\welcome.wav 0"): the video under the video root,
// and wave files under the audio root played at frames counted from 0.

struct VideoScriptText {
  std::string video;
  std::vector<ScriptSound> sounds;
};

// None when the video is missing or a sound line is not "NAME FRAME" with a
// frame of 0 or more.
std::optional<VideoScriptText> ParseVideoScriptText(std::string_view text);

}  // namespace demoset
