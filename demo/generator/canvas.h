// An RGB picture in memory with the few shapes the demo pictures are drawn
// from, and text rendered with FreeType from the Liberation fonts. The
// canvas remembers where each text it wrote lies and whether anything was
// drawn over its ink afterwards, so the set's checks can tell a label that
// is cut, covered or too small without reading pixels.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace demogen {

struct Colour {
  uint8_t r = 0, g = 0, b = 0;
};

// A pixel box, right and bottom outside.
struct PixelBox {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool Empty() const { return right <= left || bottom <= top; }
};

// What a text the canvas wrote is for. A label is read by the child; a
// frame mark only tells the frames of an animation or strip apart for a
// person looking at the set (its digits may be small); a shadow belongs to
// the label drawn over it and is no text of its own.
enum class TextUse { kLabel, kFrameMark, kShadow };

// One text written on the canvas.
struct TextMark {
  std::string text;
  TextUse use = TextUse::kLabel;
  int pixelSize = 0;
  // The box of its ink as the font lays it out, whether or not the canvas
  // holds all of it.
  PixelBox ink;
  // The height in pixels of its tallest digit; 0 when it has none.
  int digitHeight = 0;
  // Its ink pixels, and how many of them were drawn over afterwards: by
  // another text (`coveringText`, the first such mark's index) or by a shape.
  int inkPixels = 0;
  // Its ink pixels written where the picture was black, the sprites'
  // transparent colour: off the card it belongs on, where a screen shows
  // what lies under the picture instead.
  int onBlack = 0;
  int coveredByText = 0;
  int coveredByShape = 0;
  int coveringText = -1;
};

// A pixel drawn over this strongly (of 255) counts as covering the ink of a
// text there; a pixel of a glyph this strong is the text's ink.
inline constexpr int kInkAlpha = 128;

class Canvas {
 public:
  Canvas(int width, int height, Colour fill = {});

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Rows top first, 3 bytes a pixel.
  const std::vector<uint8_t>& Pixels() const { return pixels_; }
  Colour At(int x, int y) const;
  void Set(int x, int y, Colour c);
  // `c` over the pixel, `alpha` of 255 covering it.
  void Blend(int x, int y, Colour c, int alpha);

  void FillRect(int x, int y, int w, int h, Colour c);
  void FillRoundRect(int x, int y, int w, int h, int radius, Colour c);
  // `alpha` below 255 lays the colour over what is there, as a tint.
  void FillEllipse(double cx, double cy, double rx, double ry, Colour c, int alpha = 255);
  // A polygon of any shape (even-odd rule), its edges smoothed by 4 x 4
  // samples a pixel.
  void FillPolygon(const std::vector<std::pair<double, double>>& points, Colour c);
  // Rows from `c0` at the top to `c1` at the bottom.
  void FillGradient(int x, int y, int w, int h, Colour c0, Colour c1);
  // A line `thickness` pixels wide with round ends.
  void Line(double x0, double y0, double x1, double y1, double thickness, Colour c);

  // Text in the Liberation face `face` ("LiberationSans-Bold.ttf") at
  // `pixelSize`, centred on (cx, cy), blended by coverage, and remembered
  // as a mark of `use`. False when the face cannot be loaded.
  bool Text(const std::string& text, double cx, double cy, int pixelSize, Colour c,
            const std::string& face = "LiberationSans-Bold.ttf", TextUse use = TextUse::kLabel);
  bool Text(const std::string& text, double cx, double cy, int pixelSize, Colour c, TextUse use) {
    return Text(text, cx, cy, pixelSize, c, "LiberationSans-Bold.ttf", use);
  }
  // The width of the text in pixels (0 when the face cannot be loaded).
  static int TextWidth(const std::string& text, int pixelSize, const std::string& face = "LiberationSans-Bold.ttf");
  // The advance of each character of the text in pixels (all 0 when the
  // face cannot be loaded).
  static std::vector<int> TextAdvances(const std::string& text, int pixelSize,
                                       const std::string& face = "LiberationSans-Bold.ttf");

  // Turns the columns x0 .. x0 + w - 1 around, the texts on them with them.
  void MirrorColumns(int x0, int w);
  // The texts written, in order (shadows are not kept).
  const std::vector<TextMark>& TextMarks() const { return marks_; }
  // Takes over the texts of `from`, a canvas of the same size whose pixels
  // were copied onto this one (a shape drawn apart and then laid on it).
  void AdoptTextMarks(const Canvas& from);
  // Whether the pixel is ink of a text that nothing has covered since.
  bool IsTextInk(int x, int y) const;
  // The mark whose ink the pixel is, -1 when none.
  int TextAt(int x, int y) const;

 private:
  // Writes a pixel as `Set` does, keeping the record of the texts' ink:
  // `alpha` says how strongly the new colour covers what was there.
  void Put(int x, int y, Colour c, int alpha);

  int width_;
  int height_;
  std::vector<uint8_t> pixels_;
  std::vector<TextMark> marks_;
  // For each pixel, 1 + the index of the mark whose ink it is; 0 for none.
  // Empty until the first text is written.
  std::vector<int32_t> inkOwner_;
  // 1 + the index of the mark being written, 0 while a shape is drawn.
  int writing_ = 0;
};

}  // namespace demogen
