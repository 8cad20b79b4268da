// GDI-style text and shape drawing on a surface, in place of the Windows
// device context. Text is drawn with FreeType (through SDL2_ttf) in the
// Liberation fonts, which are metric-compatible with the faces the program
// names.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/surface.h"

namespace platform {

using ColorRef = uint32_t;  // 0x00BBGGRR, as RGB() packs it
constexpr ColorRef Rgb(int r, int g, int b) {
  return static_cast<ColorRef>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(ColorRef c) { return c & 0xFF; }
constexpr int GetGValue(ColorRef c) { return (c >> 8) & 0xFF; }
constexpr int GetBValue(ColorRef c) { return (c >> 16) & 0xFF; }

// Background modes and text alignment flags with their Windows values.
enum { TRANSPARENT = 1, OPAQUE = 2 };
enum : unsigned {
  TA_LEFT = 0, TA_RIGHT = 2, TA_CENTER = 6,
  TA_TOP = 0, TA_BOTTOM = 8, TA_BASELINE = 24,
};
// DrawText format flags used by the program. Without DT_NOPREFIX, "&&"
// shows one ampersand and a single "&" is dropped, as in dialog texts.
enum : unsigned {
  DT_TOP = 0, DT_LEFT = 0, DT_CENTER = 1, DT_RIGHT = 2, DT_VCENTER = 4, DT_BOTTOM = 8,
  DT_WORDBREAK = 0x10, DT_SINGLELINE = 0x20, DT_NOCLIP = 0x100, DT_CALCRECT = 0x400,
  DT_NOPREFIX = 0x800,
};
enum { FW_NORMAL = 400, FW_BOLD = 700 };
// Pen styles. The broken styles apply to one-pixel pens (wider ones draw
// solid, as Windows' cosmetic pens do); their gaps take the background colour
// when the background mode is OPAQUE. PS_INSIDEFRAME keeps a wide pen inside
// a rectangle's bounds.
enum { PS_SOLID = 0, PS_DASH = 1, PS_DOT = 2, PS_DASHDOT = 3, PS_DASHDOTDOT = 4, PS_NULL = 5,
       PS_INSIDEFRAME = 6 };

struct Size {
  int cx = 0, cy = 0;
};

// A font as CreateFont describes it. A positive height is the cell height
// (ascent + descent), a negative one the character height (em size), as on
// Windows.
struct FontSpec {
  int height = 0;
  int weight = FW_NORMAL;
  bool italic = false;
  bool underline = false;
  std::string face = "Arial";
};

// Faces: "Arial", "MS Sans Serif" and unknown names draw in Liberation Sans,
// "Courier New" in Liberation Mono, "Times New Roman" in Liberation Serif;
// weight 700 and above is bold. A font whose file cannot be opened is still
// returned; it measures nothing and draws nothing (one message on stderr).
class Font;
std::shared_ptr<Font> CreateFont(const FontSpec& spec);

// The folder of the font files (the Liberation fonts' folder unless changed;
// an empty name restores it). Fonts made afterwards come from the new folder.
void SetFontFolder(const std::string& folder);
std::string FontFolder();

// Metrics of the selected font, as GetTextMetrics gives them.
struct TextMetrics {
  int height = 0;
  int ascent = 0;
  int descent = 0;
  int externalLeading = 0;
  int aveCharWidth = 0;
};

// A device context on one surface. Drawing is clipped to the surface. Text
// strings are Windows-1252 bytes. A new context has Windows' defaults: black
// text on an opaque white background, left-top alignment, a black one-pixel
// pen, a white brush and the 16-pixel system-like font.
class Dc {
 public:
  explicit Dc(Surface& surface);
  // A context on pixel memory the caller owns (rows top to bottom, `pitch`
  // bytes apart), e.g. a picture being composed off screen.
  Dc(uint8_t* pixels, int width, int height, int pitch, const PixelFormat& format);
  ~Dc();
  Dc(const Dc&) = delete;
  Dc& operator=(const Dc&) = delete;

  // The surface drawn on; only for a context made on a surface.
  Surface& GetSurface() { return *surface_; }
  // False when the pixels cannot be drawn on (an 8-bit or unknown format).
  bool CanDraw() const;
  // Back to the defaults above, as a freshly obtained Windows DC would be.
  void ResetToDefaults();

  std::shared_ptr<Font> SelectFont(std::shared_ptr<Font> font);
  ColorRef SetTextColor(ColorRef color);
  ColorRef SetBkColor(ColorRef color);
  int SetBkMode(int mode);
  unsigned SetTextAlign(unsigned flags);

  // One line at (x, y) placed by the alignment flags; false when nothing
  // could be drawn (no usable font or pixels).
  bool TextOut(int x, int y, const std::string& text);
  // Width of the string and the font's cell height.
  Size GetTextExtent(const std::string& text);
  TextMetrics GetTextMetrics();
  // Text inside a rectangle with DT_ flags; returns the text height (with
  // DT_VCENTER or DT_BOTTOM on one line, the offset from `top` to the
  // bottom of the text). Lines break at "\n", and at blanks with
  // DT_WORDBREAK; a word longer than the line is clipped, not split.
  int DrawText(const std::string& text, int left, int top, int right, int bottom, unsigned format);
  // As above; with DT_CALCRECT nothing is drawn and `rect` grows or shrinks
  // to bound the text (its width kept for broken lines unless a word is wider).
  int DrawText(const std::string& text, Rect& rect, unsigned format);

  // Pen (outline) and brush (fill); a null pen or brush draws no outline or fill.
  void SetPen(int style, int width, ColorRef color);
  void SetBrush(bool solid, ColorRef color);
  void MoveTo(int x, int y);
  // A line from the current position to (x, y), which becomes the current
  // position. A one-pixel pen leaves out the end point, as on Windows; wider
  // pens draw round ends that cover it.
  void LineTo(int x, int y);
  // Rectangles exclude their right and bottom edges, as on Windows; with a
  // null pen the filled area is one pixel smaller in each direction.
  void Rectangle(int left, int top, int right, int bottom);
  void RoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
  void FillSolidRect(int left, int top, int right, int bottom, ColorRef color);
  void SetPixel(int x, int y, ColorRef color);

 private:
  struct State;
  Surface* surface_;
  std::unique_ptr<State> state_;
};

}  // namespace platform
