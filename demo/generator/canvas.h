// An RGB picture in memory with the few shapes the demo pictures are drawn
// from, and text rendered with FreeType from the Liberation fonts.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace demogen {

struct Colour {
  uint8_t r = 0, g = 0, b = 0;
};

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
  // `pixelSize`, centred on (cx, cy), blended by coverage. False when the
  // face cannot be loaded.
  bool Text(const std::string& text, double cx, double cy, int pixelSize, Colour c,
            const std::string& face = "LiberationSans-Bold.ttf");
  // The width of the text in pixels (0 when the face cannot be loaded).
  static int TextWidth(const std::string& text, int pixelSize, const std::string& face = "LiberationSans-Bold.ttf");
  // The advance of each character of the text in pixels (all 0 when the
  // face cannot be loaded).
  static std::vector<int> TextAdvances(const std::string& text, int pixelSize,
                                       const std::string& face = "LiberationSans-Bold.ttf");

 private:
  int width_;
  int height_;
  std::vector<uint8_t> pixels_;
};

}  // namespace demogen
