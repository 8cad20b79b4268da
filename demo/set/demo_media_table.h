// The demo media set as a table: one line for every file the generator
// writes. A screen that needs a new picture or sound adds one line here.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace demoset {

enum class MediaKind {
  kPicture,     // baseline JPG: a labelled card
  kStrip,       // baseline JPG: `frames` equal frames side by side, each showing its number
  kClockStrip,  // baseline JPG: a strip of clock faces, the hand turning from frame to frame
  kPalettePng,  // 8-bit palette PNG: a labelled card
  kPaletteBmp,  // 256-colour BMP: colour swatches, its colour table a general palette
  kVoice,       // RIFF WAVE: `text` spoken
  kEffect,      // RIFF WAVE: a short synthesised sound named by `text`
  kMusic,       // RIFF WAVE: a loopable tune, `text` its notes
  kFont,        // ".fgf" bitmap font rendered from a Liberation face
  kIdFile,      // the "wimbel2.id" that marks a media folder
  kFlic,        // FLC animation: `frames` frames of a ball bouncing past the label
  kFlicScript,  // ".fls" script of an animation: `text` names the FLC beside it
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
};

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
  // glyph count (96 or 256).
  int frames;
  // Pictures, animations and videos: the label. Voices: the words.
  // Effects: the sound's recipe ("tick", "click", "chime", "pop", "buzz",
  // "silence"). Music: the notes ("C4 E4 G4 -" : a note or a rest a beat).
  // Fonts: the Liberation face. Scripts: the file they play.
  const char* text;
};

// The media roots, in the order the data search locates them.
inline constexpr std::string_view kMediaRoots[] = {"audio", "bitmap", "flic", "video", "flicnav", "mus"};
// The folder of the set beside the program's data ("<data>/demo-media").
inline constexpr const char* kDemoMediaFolder = "demo-media";
// The generator's record of what it wrote, in the demo media folder.
inline constexpr const char* kGeneratedListName = ".generated";

// Every file of the set.
std::span<const MediaFile> DemoMediaFiles();

// Whether the first component of a program name is a media root.
bool IsUnderMediaRoot(std::string_view name);
// Where a program name lies below a data folder: "demo-media/bitmap/x.jpg"
// for media, "fonts/x.fgf" for the rest ("/" separated, spelling kept).
std::string SetRelativePath(std::string_view name);
// The kind's word in listings ("picture", "strip", ...).
const char* MediaKindName(MediaKind kind);
// Whether the kind is a picture file (JPG, PNG or BMP).
bool IsPictureKind(MediaKind kind);
// The width of the file in pixels: a strip or button holds its frames side
// by side.
int PictureWidth(const MediaFile& file);
// The images a button picture holds: normal, pressed, hover, disabled.
inline constexpr int kButtonImages = 4;

}  // namespace demoset
