// The demo media set as a table: one line for every file the generator
// writes. The lines live in one file per screen under demo/set/media/
// (common.cpp, signin.cpp, ..., later <group>/<activity>.cpp): a screen that
// needs a new picture or sound adds a line to its file, a new screen adds a
// file of its own (demo/set/media_group.h), and the build joins them.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace demoset {

enum class MediaKind {
  kPicture,     // baseline JPG: a labelled card, "|" between its lines; a label
                // "blinks:text" writes in near black, for a picture the program
                // blinks brightened
  kStrip,       // baseline JPG: `frames` equal frames side by side, each showing its number
                // over `text`; "mirrored:text" writes every frame turned around;
                // "narrow:text" keeps each frame's card in the frame's right half
                // and a little more, transparent black to its left;
                // "upper:text" shows only `text`, on a card in each frame's upper
                // half, transparent black below
  kLabelStrip,  // baseline JPG: `frames` equal frames side by side, each showing its own
                // label from `text`, "|" between them ("A|B|C", "apple|pear");
                // a label "yellow:a" shows "a" on a yellow card; a label
                // "mirrored:a" is written turned around, for a frame the
                // program draws mirrored (it then reads forwards); a label
                // "disc:a" shows a round disc filling the frame with a rim and a
                // shine, "dot:a" a plain disc half the frame across, both on
                // transparent black and neither with "a" written on it (too
                // small: the screen writes the name beside it); "fill:a" a card
                // over the whole frame, no black round it, "a" as large as it
                // allows (a small icon)
  kClockStrip,  // baseline JPG: a strip of clock faces, the hand turning from frame to frame
  kGlyphStrip,  // baseline JPG: the glyphs of the colour font `CLetter` cuts, `frames`
                // of them (53, 63, 69 or 70) behind a marker line in the key colour
                // `text` ("R G B", or "R G B|R G B" with the glyphs' ink); `height`
                // is the picture's, its width follows from the glyphs
  kPalettePng,  // 8-bit palette PNG: a labelled card
  kIndexPng,    // 8-bit palette PNG whose pixels hold given palette indices in given
                // rectangles and polygons (hot spots, walk and hit masks), `text`
                // its index map (demo/set/media_text.h)
  kPaletteBmp,  // 256-colour BMP: colour swatches, its colour table a general palette
  kBmpPage,     // 256-colour BMP: a labelled card in the general palette
  kVoice,       // RIFF WAVE: `text` spoken
  kEffect,      // RIFF WAVE: a short synthesised sound named by `text`
  kMusic,       // RIFF WAVE: a loopable tune, `text` its notes
  kFont,        // ".fgf" bitmap font rendered from a Liberation face
  kIdFile,      // the "wimbel2.id" that marks a media folder
  kFlic,        // FLC animation: `frames` frames of a ball bouncing behind the label, each
                // numbered in the top right corner, above the label; "LABEL|per N"
                // counts them in runs of N from 0 instead, the count large over
                // the label
  kFlicScript,  // ".fls" script of an animation: `text` names its FLC under the root, and
                // may add its position, transparency and sounds at its frames
                // (demo/set/media_text.h)
  kVideo,       // video of `frames` frames at 15 a second with a tune, the label drawn
  kVideoScript, // video script: `text` names the video under the video root, and
                // may add sounds at its frames (demo/set/media_text.h)
  kBackdrop,    // baseline JPG: a screen's background, `text` its layout of
                // panels, notes, titles and icons (demo/set/media_text.h)
  kButton,      // baseline JPG: a button's `frames` (always 4) images side by
                // side, normal, pressed, hover and disabled, of the label `text`
  kIcon,        // baseline JPG: a named shape on transparent black, `text`
                // "shape" or "shape:label" (demo/set/media_text.h)
  kBanner,      // baseline JPG: a title plate filling the picture, no black in it
  // The painting games' three kinds, drawn from the line's drawing table
  // (`paint`, demo/set/paint_table.h); `text` chooses what is drawn:
  kPaintDrawing,  // baseline JPG: the line drawing of the table's closed areas
  kPaintFlic,     // FLC animation: frame 0 the colours of the areas and pots in their
                  // regions, the later `frames` - 1 the outlines drawn area by area
  kPaintRegions,  // baseline JPG: the colours of the areas or pots in their regions
};

struct PaintDrawing;

// One file of the set. The fields a kind does not use are 0 or "".
struct MediaFile {
  // The program's name for the file, "\"-separated: "bitmap\common\paused.jpg".
  // Names under a media root (bitmap, audio, video, flic, mus, flicnav) go into
  // the demo media folder; the others ("fonts\...") beside the program's data.
  const char* name;
  MediaKind kind;
  // Pictures: the size in pixels (a strip or button: of one frame). Effects and music:
  // the length in milliseconds as width. Fonts: the pixel size as height.
  int width;
  int height;
  // Strips, buttons, animations and videos: the frame count. Fonts: the
  // glyph count (96 or 256). Glyph strips: the glyph count.
  int frames;
  // Pictures, animations and videos: the label. Voices: the words.
  // Effects: the sound's recipe ("tick", "click", "chime", "pop", "buzz",
  // "silence"). Music: the notes ("C4 E4 G4 -" : a note or a rest a beat).
  // Fonts: the Liberation face. Scripts: the file they play. The painting
  // kinds: what is drawn of the table (demo/set/paint_table.h).
  const char* text;
  // The painting kinds: the drawing table the file is drawn from.
  const PaintDrawing* paint = nullptr;
};

// The lines of one file under demo/set/media/, named by its path there
// without ".cpp" ("signin", "words/rbuild").
struct MediaGroup {
  const char* name;
  std::span<const MediaFile> files;
};

// The media roots, in the order the data search locates them.
inline constexpr std::string_view kMediaRoots[] = {"audio", "bitmap", "flic", "video", "flicnav", "mus"};
// The folder of the set beside the program's data ("<data>/demo-media").
inline constexpr const char* kDemoMediaFolder = "demo-media";
// The generator's record of what it wrote, in the demo media folder.
inline constexpr const char* kGeneratedListName = ".generated";

// Every file of the set, group by group.
std::span<const MediaFile> DemoMediaFiles();
// The groups, in the order of their names.
std::span<const MediaGroup> DemoMediaGroups();
// The line of a program name, matched whatever the case of its letters (as
// the program's resolver matches names); null when the set has none.
const MediaFile* FindMediaFile(std::string_view name);
// One line for each name listed more than once, matched as the program's
// resolver matches names (whatever the case): "bitmap\common\a.jpg: listed
// twice (common, signin)". Empty when every name is listed once.
std::vector<std::string> DoubledNames(std::span<const MediaGroup> groups);

// Whether the first component of a program name is a media root.
bool IsUnderMediaRoot(std::string_view name);
// Where a program name lies below a data folder: "demo-media/bitmap/x.jpg"
// for media, "fonts/x.fgf" for the rest ("/" separated, spelling kept).
std::string SetRelativePath(std::string_view name);

// What a kind's file is, as a picture.
enum class PictureForm {
  kNone,         // not a picture
  kJpgBaseline,  // "jpg-baseline"
  kPngPalette8,  // "png-palette8"
  kBmp8,         // "bmp8"
};

// Each kind's word in listings, its picture form, whether its file holds
// `frames` images of `width` side by side, and whether those stand apart on
// black gutters (so the check counts them along the middle row).
struct MediaKindInfo {
  MediaKind kind;
  const char* name;
  PictureForm form;
  bool sideBySide;
  bool gutters;
};
const MediaKindInfo& KindInfo(MediaKind kind);
// The kind's word in listings ("picture", "strip", ...).
const char* MediaKindName(MediaKind kind);
// Whether the kind is a picture file (JPG, PNG or BMP).
bool IsPictureKind(MediaKind kind);
// The form's word, as the set check's picture reader names what it read.
const char* PictureFormName(PictureForm form);
// The width of the file in pixels: a strip or button holds its frames side
// by side. 0 for a glyph strip, whose width follows from its glyphs.
int PictureWidth(const MediaFile& file);
// The images a button picture holds: normal, pressed, hover, disabled.
inline constexpr int kButtonImages = 4;

}  // namespace demoset
