/*
 * Draws shapes and FreeType text into an RGB pixel array and records which text's ink lies on each
 * pixel, so that later drawing over it can be counted. The drawing methods reach the pixels
 * through Set or Blend, which both end in Put, where covered ink is noticed. Text sets `writing_`
 * while it draws, claims its pixels in `inkOwner_` and appends its mark to `marks_` at the end. An
 * owner is the mark's index plus one, with 0 for no ink; `inkOwner_` stays empty until a text that
 * is no shadow is drawn or marks are adopted.
 */
#include "demo/generator/canvas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numeric>
#include <utility>

#include "demo/tools/fgf_writer.h"

namespace demogen {
namespace {

// One FreeType face at one size. The generator draws pictures on several
// threads and FreeType objects are not shared between threads: each thread
// opens its own (OpenFace).
struct Face {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  explicit Face(const std::string& fileName, int pixelSize) {
    if (FT_Init_FreeType(&library) != 0) {
      library = nullptr;
      return;
    }
    const std::string path = demotools::LiberationFont(fileName);
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
      face = nullptr;
      return;
    }
    // A width of 0 tells FreeType to use the height for both.
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
  }
  ~Face() {
    // The face goes first: closing the library also destroys the faces still open in it, so the
    // reverse order would free the face twice.
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;
  bool Ok() const { return face != nullptr; }
};

// The faces a thread has opened, kept for its next pictures: opening a face
// and setting its size runs the font's own programs, which costs more than
// drawing a label.
const Face& OpenFace(const std::string& fileName, int pixelSize) {
  // Each entry holds a pointer, so a returned reference stays valid while the map grows, until the
  // thread ends. A face that failed to open is kept as well: it is not tried again, and callers
  // must check Ok().
  thread_local std::map<std::pair<std::string, int>, std::unique_ptr<Face>> faces;
  std::unique_ptr<Face>& face = faces[{fileName, pixelSize}];
  if (!face) face = std::make_unique<Face>(fileName, pixelSize);
  return *face;
}

// Labels are plain ASCII; anything else is drawn as it comes, byte by byte.
int Advance(FT_Face face, unsigned char ch) {
  if (FT_Load_Char(face, ch, FT_LOAD_DEFAULT) != 0) return 0;
  // FreeType advances are in 64ths of a pixel, so 640 becomes 10. Text moves its pen by the same
  // shift, which keeps measured and drawn widths equal.
  return static_cast<int>(face->glyph->advance.x >> 6);
}

}  // namespace

// Sizes below 1 become 1, so there is always at least one pixel. The byte count is worked out in
// size_t, since three bytes per pixel could overflow int.
Canvas::Canvas(int width, int height, Colour fill)
    : width_(std::max(width, 1)), height_(std::max(height, 1)),
      pixels_(static_cast<size_t>(width_) * height_ * 3) {
  FillRect(0, 0, width_, height_, fill);
}

Colour Canvas::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  const size_t at = (static_cast<size_t>(y) * width_ + x) * 3;
  return {pixels_[at], pixels_[at + 1], pixels_[at + 2]};
}

// Stores the colour as given, without mixing: `alpha` only decides whether the pixel is strong
// enough to count as covering ink. Points outside the canvas are dropped here, so the shape loops
// may run past the edges.
void Canvas::Put(int x, int y, Colour c, int alpha) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const size_t pixel = static_cast<size_t>(y) * width_ + x;
  if (!inkOwner_.empty() && alpha >= kInkAlpha) {
    int32_t& owner = inkOwner_[pixel];
    // A text does not cover itself where its own glyphs overlap. This test also keeps the index
    // below valid, because the mark being written is not yet in `marks_`.
    if (owner != 0 && owner != writing_) {
      TextMark& covered = marks_[static_cast<size_t>(owner - 1)];
      if (writing_ == 0) {
        ++covered.coveredByShape;
      } else {
        ++covered.coveredByText;
        // Only the first covering text is remembered, by its index. A shadow (`writing_` of -1) is
        // counted but leaves no index. With two marks stored, the third text writes as 3 and is
        // remembered as 2.
        if (covered.coveringText < 0 && writing_ > 0) covered.coveringText = writing_ - 1;
      }
      // Giving up the ownership makes each lost ink pixel count once, however often it is painted
      // over later.
      owner = 0;
    }
  }
  const size_t at = pixel * 3;
  pixels_[at] = c.r;
  pixels_[at + 1] = c.g;
  pixels_[at + 2] = c.b;
}

void Canvas::Set(int x, int y, Colour c) { Put(x, y, c, 255); }

void Canvas::Blend(int x, int y, Colour c, int alpha) {
  if (alpha <= 0) return;
  if (alpha >= 255) {
    Put(x, y, c, 255);
    return;
  }
  const Colour old = At(x, y);
  // Adding 127 before the division rounds to the nearest value: 200 over 0 at alpha 128 gives
  // (25600 + 127) / 255 = 100.
  auto mix = [alpha](int a, int b) { return static_cast<uint8_t>((a * (255 - alpha) + b * alpha + 127) / 255); };
  Put(x, y, {mix(old.r, c.r), mix(old.g, c.g), mix(old.b, c.b)}, alpha);
}

void Canvas::MirrorColumns(int x0, int w) {
  for (int y = 0; y < height_; ++y) {
    for (int left = x0, right = x0 + w - 1; left < right; ++left, --right) {
      // A pair with one column off the canvas is left alone as a whole.
      if (left < 0 || right >= width_) continue;
      const size_t a = (static_cast<size_t>(y) * width_ + left) * 3, b = (static_cast<size_t>(y) * width_ + right) * 3;
      for (int k = 0; k < 3; ++k) std::swap(pixels_[a + k], pixels_[b + k]);
      if (!inkOwner_.empty()) std::swap(inkOwner_[a / 3], inkOwner_[b / 3]);
    }
  }
  // A text wholly inside the columns turns around with them.
  for (TextMark& mark : marks_) {
    if (mark.ink.left >= x0 && mark.ink.right <= x0 + w) {
      // `right` is one past the ink, so the old right edge yields the new left one: with x0 100
      // and w 50, ink 110 to 120 moves to 130 to 140. Both are computed before either is stored.
      const int left = 2 * x0 + w - mark.ink.right, right = 2 * x0 + w - mark.ink.left;
      mark.ink.left = left;
      mark.ink.right = right;
    }
  }
}

// Takes over marks and ink ownership, not colours; the sizes must match because pixel indexes are
// used unchanged. Owners and `coveringText` both shift by the number of marks already here: with 3
// present, owner 1 becomes 4. Adopted ink replaces existing ownership without being counted as
// covering it.
void Canvas::AdoptTextMarks(const Canvas& from) {
  if (from.marks_.empty() || from.width_ != width_ || from.height_ != height_) return;
  const int32_t offset = static_cast<int32_t>(marks_.size());
  if (inkOwner_.empty()) inkOwner_.assign(static_cast<size_t>(width_) * height_, 0);
  for (size_t i = 0; i < from.inkOwner_.size(); ++i) {
    if (from.inkOwner_[i] != 0) inkOwner_[i] = from.inkOwner_[i] + offset;
  }
  for (TextMark mark : from.marks_) {
    if (mark.coveringText >= 0) mark.coveringText += offset;
    marks_.push_back(std::move(mark));
  }
}

bool Canvas::IsTextInk(int x, int y) const { return TextAt(x, y) >= 0; }

int Canvas::TextAt(int x, int y) const {
  if (inkOwner_.empty() || x < 0 || y < 0 || x >= width_ || y >= height_) return -1;
  return inkOwner_[static_cast<size_t>(y) * width_ + x] - 1;
}

void Canvas::FillRect(int x, int y, int w, int h, Colour c) {
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int x1 = std::min(x + w, width_), y1 = std::min(y + h, height_);
  for (int yy = y0; yy < y1; ++yy) {
    for (int xx = x0; xx < x1; ++xx) Set(xx, yy, c);
  }
}

void Canvas::FillRoundRect(int x, int y, int w, int h, int radius, Colour c) {
  radius = std::clamp(radius, 0, std::min(w, h) / 2);
  for (int yy = y; yy < y + h; ++yy) {
    for (int xx = x; xx < x + w; ++xx) {
      // Distance into a corner's quarter circle, when the pixel is in one.
      const int cx = xx < x + radius ? x + radius : xx >= x + w - radius ? x + w - radius - 1 : xx;
      const int cy = yy < y + radius ? y + radius : yy >= y + h - radius ? y + h - radius - 1 : yy;
      const double d = std::hypot(xx - cx, yy - cy);
      if (d <= radius - 0.5) {
        Set(xx, yy, c);
      } else if (d < radius + 0.5) {
        Blend(xx, yy, c, static_cast<int>((radius + 0.5 - d) * 255));
      }
    }
  }
}

void Canvas::FillEllipse(double cx, double cy, double rx, double ry, Colour c, int alpha) {
  if (rx <= 0 || ry <= 0) return;
  const int y0 = static_cast<int>(std::floor(cy - ry)), y1 = static_cast<int>(std::ceil(cy + ry));
  const int x0 = static_cast<int>(std::floor(cx - rx)), x1 = static_cast<int>(std::ceil(cx + rx));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      // Edge distance in pixels, roughly, for a soft rim one pixel wide.
      const double edge = (1.0 - std::sqrt(dx * dx + dy * dy)) * std::min(rx, ry);
      if (edge >= 0.5) {
        Blend(x, y, c, alpha);
      } else if (edge > -0.5) {
        Blend(x, y, c, static_cast<int>((edge + 0.5) * alpha));
      }
    }
  }
}

void Canvas::Line(double x0, double y0, double x1, double y1, double thickness, Colour c) {
  const double half = thickness / 2;
  const int minX = static_cast<int>(std::floor(std::min(x0, x1) - half - 1));
  const int maxX = static_cast<int>(std::ceil(std::max(x0, x1) + half + 1));
  const int minY = static_cast<int>(std::floor(std::min(y0, y1) - half - 1));
  const int maxY = static_cast<int>(std::ceil(std::max(y0, y1) + half + 1));
  const double dx = x1 - x0, dy = y1 - y0;
  const double len2 = dx * dx + dy * dy;
  for (int y = minY; y <= maxY; ++y) {
    for (int x = minX; x <= maxX; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      // `t` is the nearest point's place along the line, 0 at the start and 1 at the end. Clamping
      // it rounds the ends, and a line of no length becomes a dot instead of dividing by zero.
      double t = len2 > 0 ? ((px - x0) * dx + (py - y0) * dy) / len2 : 0;
      t = std::clamp(t, 0.0, 1.0);
      const double d = std::hypot(px - (x0 + t * dx), py - (y0 + t * dy));
      const double edge = half - d;
      if (edge >= 0.5) {
        Set(x, y, c);
      } else if (edge > -0.5) {
        Blend(x, y, c, static_cast<int>((edge + 0.5) * 255));
      }
    }
  }
}

void Canvas::FillPolygon(const std::vector<std::pair<double, double>>& points, Colour c) {
  if (points.size() < 3) return;
  constexpr int kSamples = 4;
  double minX = points[0].first, maxX = minX, minY = points[0].second, maxY = minY;
  for (const auto& [px, py] : points) {
    minX = std::min(minX, px);
    maxX = std::max(maxX, px);
    minY = std::min(minY, py);
    maxY = std::max(maxY, py);
  }
  const int x0 = std::max(0, static_cast<int>(std::floor(minX))), x1 = std::min(width_ - 1, static_cast<int>(maxX));
  const int y0 = std::max(0, static_cast<int>(std::floor(minY))), y1 = std::min(height_ - 1, static_cast<int>(maxY));
  // Coverage of each pixel of the bounding box, counted sample row by
  // sample row from the crossings of the edges.
  const int boxWidth = x1 - x0 + 1;
  // A polygon wholly beside the canvas leaves no columns; a negative width would otherwise turn
  // into a huge vector size.
  if (boxWidth <= 0) return;
  std::vector<int> hits(static_cast<size_t>(boxWidth));
  std::vector<double> crossings;
  for (int y = y0; y <= y1; ++y) {
    std::fill(hits.begin(), hits.end(), 0);
    for (int sy = 0; sy < kSamples; ++sy) {
      const double py = y + (sy + 0.5) / kSamples;
      crossings.clear();
      for (size_t i = 0; i < points.size(); ++i) {
        const auto& [ax, ay] = points[i];
        const auto& [bx, by] = points[(i + 1) % points.size()];
        // Counting an end on the sample row as one side only makes a shared corner count
        // consistently, so crossings come in pairs. Horizontal edges never pass the test, which
        // keeps the divisor from being zero.
        if ((ay <= py) != (by <= py)) crossings.push_back(ax + (py - ay) * (bx - ax) / (by - ay));
      }
      std::sort(crossings.begin(), crossings.end());
      // Sorted crossings are taken two by two, inside from the first to the second, so areas where
      // the outline overlaps itself an even number of times stay empty.
      for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
        for (int sx = 0; sx < boxWidth * kSamples; ++sx) {
          const double px = x0 + (sx + 0.5) / kSamples;
          if (px >= crossings[i] && px < crossings[i + 1]) ++hits[static_cast<size_t>(sx / kSamples)];
        }
      }
    }
    for (int x = x0; x <= x1; ++x) {
      // Sixteen samples make a full pixel: 8 hits give alpha 127, 16 give 255.
      Blend(x, y, c, hits[static_cast<size_t>(x - x0)] * 255 / (kSamples * kSamples));
    }
  }
}

void Canvas::FillGradient(int x, int y, int w, int h, Colour c0, Colour c1) {
  for (int row = 0; row < h; ++row) {
    // The first row is exactly c0 and the last c1; a single row takes c0 and avoids dividing by
    // zero.
    const double t = h > 1 ? static_cast<double>(row) / (h - 1) : 0;
    auto mix = [t](int a, int b) { return static_cast<uint8_t>(std::lround(a + (b - a) * t)); };
    FillRect(x, y + row, w, 1, {mix(c0.r, c1.r), mix(c0.g, c1.g), mix(c0.b, c1.b)});
  }
}

int Canvas::TextWidth(const std::string& text, int pixelSize, const std::string& face) {
  const std::vector<int> advances = TextAdvances(text, pixelSize, face);
  return std::accumulate(advances.begin(), advances.end(), 0);
}

std::vector<int> Canvas::TextAdvances(const std::string& text, int pixelSize, const std::string& face) {
  // One entry per byte, so the result lines up with `text`; all stay 0 when the face cannot be
  // opened.
  std::vector<int> advances(text.size(), 0);
  const Face& f = OpenFace(face, pixelSize);
  if (!f.Ok()) return advances;
  for (size_t i = 0; i < text.size(); ++i) advances[i] = Advance(f.face, static_cast<unsigned char>(text[i]));
  return advances;
}

bool Canvas::Text(const std::string& text, double cx, double cy, int pixelSize, Colour c, const std::string& face,
                  TextUse use) {
  const Face& f = OpenFace(face, pixelSize);
  if (!f.Ok()) return false;
  int width = 0;
  for (unsigned char ch : text) width += Advance(f.face, ch);
  // The line box: ascent above the baseline, descent below; centred on cy.
  const int ascent = static_cast<int>(f.face->size->metrics.ascender >> 6);
  const int descent = static_cast<int>(-(f.face->size->metrics.descender >> 6));
  int penX = static_cast<int>(std::lround(cx - width / 2.0));
  // Screen y grows downwards. With ascent 18, descent 4 and cy 50 the baseline is 57, and the line
  // box runs from 39 to 61.
  const int baseline = static_cast<int>(std::lround(cy + (ascent - descent) / 2.0));
  TextMark mark;
  mark.text = text;
  mark.use = use;
  mark.pixelSize = pixelSize;
  const bool kept = use != TextUse::kShadow;
  if (kept && inkOwner_.empty()) inkOwner_.assign(static_cast<size_t>(width_) * height_, 0);
  // The number the mark will have once it is appended, so `marks_` must not grow before the end of
  // this method.
  const int32_t id = static_cast<int32_t>(marks_.size()) + 1;
  // A shadow covers what it lies on as writing does, but owns no ink.
  writing_ = kept ? id : -1;
  for (unsigned char ch : text) {
    // A glyph that fails to load moves the pen by nothing, matching the 0 that Advance gave it in
    // the width.
    if (FT_Load_Char(f.face, ch, FT_LOAD_RENDER) != 0) continue;
    const FT_GlyphSlot slot = f.face->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    // `bitmap_top` counts upwards from the baseline, hence the subtraction.
    const int left = penX + slot->bitmap_left, top = baseline - slot->bitmap_top;
    if (bm.width > 0 && bm.rows > 0) {
      const PixelBox glyph{left, top, left + static_cast<int>(bm.width), top + static_cast<int>(bm.rows)};
      mark.ink = mark.ink.Empty() ? glyph
                                  : PixelBox{std::min(mark.ink.left, glyph.left), std::min(mark.ink.top, glyph.top),
                                             std::max(mark.ink.right, glyph.right), std::max(mark.ink.bottom, glyph.bottom)};
      if (ch >= '0' && ch <= '9') mark.digitHeight = std::max(mark.digitHeight, static_cast<int>(bm.rows));
    }
    for (unsigned row = 0; row < bm.rows; ++row) {
      for (unsigned col = 0; col < bm.width; ++col) {
        // Rows lie `pitch` bytes apart, which may be more than the glyph's width.
        const int alpha = bm.buffer[row * static_cast<unsigned>(bm.pitch) + col];
        const int x = left + static_cast<int>(col), y = top + static_cast<int>(row);
        if (kept && alpha >= kInkAlpha) {
          // The old colour must be read before Blend replaces it.
          const Colour under = At(x, y);
          mark.onBlack += x >= 0 && y >= 0 && x < width_ && y < height_ && under.r == 0 && under.g == 0 && under.b == 0;
        }
        // Blend comes before the claim below: Put has to see the previous owner to count its
        // covered ink.
        Blend(x, y, c, alpha);
        if (kept && alpha >= kInkAlpha && x >= 0 && y >= 0 && x < width_ && y < height_) {
          int32_t& owner = inkOwner_[static_cast<size_t>(y) * width_ + x];
          // Overlapping glyphs of one text count a shared pixel once.
          if (owner != id) {
            owner = id;
            ++mark.inkPixels;
          }
        }
      }
    }
    penX += static_cast<int>(slot->advance.x >> 6);
  }
  // Back to 0, or later shapes would be counted as writing.
  writing_ = 0;
  if (kept) marks_.push_back(std::move(mark));
  return true;
}

}  // namespace demogen
