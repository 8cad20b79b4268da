// The writing a child reads in the set, as the generator lays it out: no
// label is cut at its picture's edge (each frame of a strip is a picture of
// its own when the program cuts it), no text lies over another text or
// under a shape drawn after it, and no digit is set smaller than
// kSmallestDigit pixels (the size a text is set at, as fonts are sized).
// The same holds where a screen lays pictures over each other: a screen's
// layout check names the pictures it shows and where, and the writing of
// each must stay whole, uncovered and on the screen. The numbers that only
// tell the frames of a strip or an animation apart are no writing for the
// child; they are left out, but a label they cover is not.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "demo/generator/drawing_style.h"
#include "demo/set/demo_media_table.h"

namespace demoset {

// The smallest size (in pixels, as a font's size) of a digit that a child
// can read.
inline constexpr int kSmallestDigit = demogen::kReadableTextSize;

// Whether the check reads the writing of the line's kind: the pictures the
// generator draws with labels, and every frame of an animation or video.
bool HasCheckedText(MediaKind kind);

// Adds a line to `problems` for each fault of the writing of `file`'s
// picture, or of any frame of its animation or video.
void CheckPictureText(const MediaFile& file, std::vector<std::string>& problems);

// One picture as a screen shows it.
struct ScreenLayer {
  std::string what;     // how a problem names it ("the hall host")
  std::string picture;  // the table's name of the picture
  int frame = 0;        // a strip's frame, or an animation's or video's
  int x = 0, y = 0;     // its top-left corner on the screen
  // The size it is drawn at (the program scales it); 0 keeps the frame's.
  int width = 0, height = 0;
  // Drawn with black transparent, as sprites are; otherwise pasted whole.
  bool keyed = true;
  // A figure the child must see whole (the child's own avatar): a later
  // layer may cover none of it, writing or not.
  bool whole = false;
  // It walks off the screen: its writing may pass the screen's edge.
  bool leaves = false;
  // The picture's line when the table does not hold it (a test's own);
  // null: the table's line of `picture`.
  const MediaFile* line = nullptr;
};

// The screen's rows below this one are blacked out on every frame.
inline constexpr int kShownScreenHeight = 478;

// Adds a line to `problems` for each text of a layer that a later layer
// covers (wholly or in part), each that passes the edge of the shown
// screen, and each whole figure that a later layer covers in part. Layers
// named alike (`what`) are one figure at several moments (the frames of a
// host, the steps of a walk): they never cover each other. `screen` names
// the moment ("the hall on a first arrival"). A layer whose picture the set
// lacks is left out (the set check reports it).
void CheckScreenText(const std::string& screen, std::span<const ScreenLayer> layers,
                     std::vector<std::string>& problems);

}  // namespace demoset
