// GDI-style text and shape drawing on a surface, in place of the Windows
// device context. Text is drawn with FreeType (through SDL2_ttf) in the
// Liberation fonts, which are metric-compatible with the faces the program
// names.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

class Surface;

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
// DrawText format flags used by the program.
enum : unsigned {
  DT_LEFT = 0, DT_CENTER = 1, DT_RIGHT = 2, DT_VCENTER = 4, DT_BOTTOM = 8,
  DT_WORDBREAK = 0x10, DT_SINGLELINE = 0x20, DT_NOCLIP = 0x100, DT_CALCRECT = 0x400,
};
enum { FW_NORMAL = 400, FW_BOLD = 700 };
enum { PS_SOLID = 0, PS_NULL = 5 };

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

class Font;
std::shared_ptr<Font> CreateFont(const FontSpec& spec);

// Metrics of the selected font, as GetTextMetrics gives them.
struct TextMetrics {
  int height = 0;
  int ascent = 0;
  int descent = 0;
  int externalLeading = 0;
  int aveCharWidth = 0;
};

// A device context on one surface. Drawing is clipped to the surface.
class Dc {
 public:
  explicit Dc(Surface& surface);
  ~Dc();

  Surface& GetSurface() { return surface_; }

  std::shared_ptr<Font> SelectFont(std::shared_ptr<Font> font);
  ColorRef SetTextColor(ColorRef color);
  ColorRef SetBkColor(ColorRef color);
  int SetBkMode(int mode);
  unsigned SetTextAlign(unsigned flags);

  bool TextOut(int x, int y, const std::string& text);
  Size GetTextExtent(const std::string& text);
  TextMetrics GetTextMetrics();
  // Text inside a rectangle with DT_ flags; returns the text height.
  int DrawText(const std::string& text, int left, int top, int right, int bottom, unsigned format);

  // Pen (outline) and brush (fill); a null pen or brush draws no outline or fill.
  void SetPen(int style, int width, ColorRef color);
  void SetBrush(bool solid, ColorRef color);
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  // Rectangles exclude their right and bottom edges, as on Windows.
  void Rectangle(int left, int top, int right, int bottom);
  void RoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
  void FillSolidRect(int left, int top, int right, int bottom, ColorRef color);
  void SetPixel(int x, int y, ColorRef color);

 private:
  struct State;
  Surface& surface_;
  std::unique_ptr<State> state_;
};

}  // namespace platform
