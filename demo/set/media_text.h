// The forms of a table line's `text` for the kinds that carry more than a
// label: icons (a named shape and a label), backdrops (a layout of panels,
// notes, titles and icons) and video scripts (the video and the sounds at
// its frames). The generator draws from them and the check validates them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace demoset {

// ---- Icons: "shape" or "shape:label" ("brush:New player").

struct IconShape {
  const char* name;
  // Drawn over the whole picture with no transparent colour (the caret);
  // every other shape stands on pure black, the sprites' transparent colour.
  bool opaque;
};

inline constexpr IconShape kIconShapes[] = {
    {"pencil", false}, {"arrow-up", false}, {"arrow-down", false},
    {"brush", false},  {"hand", false},     {"caret", true},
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
//
// Coordinates are pixels from the top left; every item lies inside the
// picture.

enum class LayoutItemKind { kGround, kHills, kPanel, kNote, kTitle, kIcon };

struct LayoutItem {
  LayoutItemKind kind = LayoutItemKind::kPanel;
  int x = 0, y = 0, w = 0, h = 0;  // hills: the top as y
  int red = 0, green = 0, blue = 0;  // the ground's colour
  std::string text;                  // notes, titles and icons
};

struct BackdropLayout {
  std::vector<LayoutItem> items;
};

// The layout of a backdrop of `width` x `height` pixels; none, with the
// reason in `error`, when an item cannot be read or does not fit.
std::optional<BackdropLayout> ParseBackdropLayout(std::string_view text, int width, int height, std::string* error);

// ---- Video scripts: "VIDEO" or "VIDEO|SOUND FRAME|SOUND FRAME..."
// ("video\signin.bik|audio\welcome.wav 0"): the video under the video root,
// and wave files under the audio root played at frames counted from 0.

struct ScriptSound {
  std::string name;
  int frame = 0;
};

struct VideoScriptText {
  std::string video;
  std::vector<ScriptSound> sounds;
};

// None when the video is missing or a sound line is not "NAME FRAME" with a
// frame of 0 or more.
std::optional<VideoScriptText> ParseVideoScriptText(std::string_view text);

}  // namespace demoset
