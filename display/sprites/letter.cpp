// The colour font: cutting glyphs out of a strip, measuring and drawing
// text into buffers and memory images.
#include "display/sprites/letter.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "display/raster/raster.h"
#include "display/vb/active_buffer.h"
#include "common/message_box.h"

namespace {

constexpr int kKeyTolerance = 75;  // summed channel difference of a marker pixel
constexpr int kFadeCallsPerStep = 8;
constexpr int kPickedRed = 255;
constexpr int kPickedLowering = 75;
constexpr int kPickedKeepAbove = 200;  // pixels lighter than this in every channel stay
constexpr int kPickedDimmest = 30;
constexpr int kCentred = 1;
constexpr int kRight = 2;
constexpr int kBottom = 3;

// Calls of DrawStringFading by any font.
int gFadingCalls = 0;

// The order matters: GetCharIndex adds a character's place in this string to 63, so '%' is glyph
// 63 and '_' glyph 69, matching the order of the glyphs in the strip.
const char kPunctuation[] = "%/.,:'_";

// Rounds up to a multiple of 4 when aligned: 5 becomes 8, and 8 stays 8. The sum is made in 64
// bits so that a width near the int limit cannot overflow.
int64_t RowLength(int width, int aligned) { return aligned ? (int64_t{width} + 3) & ~int64_t{3} : width; }

}  // namespace

// Walks pairs of runs along the line. Say pixels 0-1 are key-coloured, 2 is not, 4-8 are and 9 is
// not: A is 3, so the glyph starts at 0 + 3 + 1 = 4 and is 5 wide; B is 6, and the next search
// starts at 0 + 3 + 6 + 2 = 11. Pixels 3 and 10 are passed over without being looked at. A glyph
// without a key-coloured pixel at its start gets width 0 but still takes its place in the list, so
// later glyphs keep their indices.
std::vector<GlyphSpan> FindGlyphSpans(const uint16_t* markerLine, int width, int red, int green, int blue,
                                      int count) {
  std::vector<GlyphSpan> spans;
  if (!markerLine || width <= 0) return spans;
  auto key = [&](int i) {
    int r = 0, g = 0, b = 0;
    rl_unpackrgb(markerLine[i], r, g, b);
    return std::abs(r - red) + std::abs(g - green) + std::abs(b - blue) < kKeyTolerance;
  };
  int64_t start = 0;
  for (int glyph = 0; glyph < count && start < width; ++glyph) {
    int64_t i = start;
    while (i < width && key(static_cast<int>(i))) ++i;
    if (i >= width) break;  // the first run has no end on the line
    const int64_t a = i - start + 1;
    const int64_t left = start + a + 1;  // past the ending pixel and one more
    if (left >= width) break;
    int64_t j = left;
    while (j < width && key(static_cast<int>(j))) ++j;
    spans.push_back({static_cast<int>(left), static_cast<int>(j - left)});
    // The span is already stored at this point, so a last glyph that runs to the end of the line
    // is kept.
    if (j >= width) break;
    const int64_t b = j - left + 1;
    start = start + a + b + 2;
  }
  return spans;
}

CLetter::CLetter() {
  Clear();
  mDigits = 0;
}

CLetter::~CLetter() {
  Release();
  Clear();
}

// The fade level is not touched here, so a cleared font goes on fading from where it was.
void CLetter::Clear() {
  for (int i = 0; i < kLetterGlyphs; ++i) {
    mWidths[i] = 0;
    mGlyphs[i].clear();
    mGlyphs[i].shrink_to_fit();
  }
  mGlyphHeight = 0;
  mSpare = 0;
  mMarker = -99;
}

void CLetter::Release() {
  for (int i = 0; i < kLetterGlyphs; ++i) {
    // Clearing alone would keep the vector's capacity; the shrink asks for the memory to be given
    // back.
    mGlyphs[i].clear();
    mGlyphs[i].shrink_to_fit();
    mWidths[i] = 0;
  }
}

// The old glyphs go before the arguments are checked, so a refused picture leaves the font empty
// with height 0. A picture 20 rows high gives glyphs of 18 rows, taken from rows 1 to 18 counted
// from the bottom; the least height, 3, leaves one row.
int CLetter::CutGlyphs(const uint16_t* pixels, int width, int rowLength, int height, int red, int green, int blue,
                       int count) {
  Release();
  mGlyphHeight = 0;
  if (!pixels || width <= 0 || height < 3 || rowLength < width) return 0;
  // The glyph arrays are indexed by span number below, so the count must not pass their size.
  count = std::clamp(count, 0, kLetterGlyphs);
  // The marker line is the second row from the top; the glyphs keep every
  // row but the top and the bottom ones, so the marker line is their top row.
  const uint16_t* marker = pixels + static_cast<size_t>(height - 2) * rowLength;
  const std::vector<GlyphSpan> spans = FindGlyphSpans(marker, width, red, green, blue, count);
  mGlyphHeight = height - 2;
  for (size_t g = 0; g < spans.size(); ++g) {
    const GlyphSpan& s = spans[g];
    mWidths[g] = s.width;
    mGlyphs[g].resize(static_cast<size_t>(s.width) * mGlyphHeight);
    for (int r = 0; r < mGlyphHeight; ++r) {
      // A span never reaches past the width of the marker line, so the copy stays within the row.
      // The glyph's own rows are packed with no padding, also bottom first.
      std::copy_n(pixels + static_cast<size_t>(r + 1) * rowLength + s.left, s.width,
                  mGlyphs[g].begin() + static_cast<ptrdiff_t>(r) * s.width);
    }
  }
  return static_cast<int>(spans.size());
}

// The digits follow the strip's order, with '0' after '9' and not before '1'.
int CLetter::GetCharIndex(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c == ' ') return 26;
  if (c >= 'a' && c <= 'z') return 27 + (c - 'a');
  if (c >= '1' && c <= '9') return 53 + (c - '1');
  if (c == '0') return 62;
  // strchr also finds the terminating null, which would give index 63 + 7 = 70, one past the last
  // glyph.
  if (c == 0) return -1;
  const char* p = std::strchr(kPunctuation, c);
  return p ? 63 + static_cast<int>(p - kPunctuation) : -1;
}

// Unknown characters and glyphs that were not cut both measure 0. The drawing loops skip the same
// ones, so measured and drawn widths agree.
int CLetter::GetCharWidth(char c) const {
  const int index = GetCharIndex(c);
  return index < 0 ? 0 : mWidths[index];
}

int CLetter::GetStringWidth(const char* text) const {
  int width = 0;
  for (const char* p = text; p && *p; ++p) width += GetCharWidth(*p);
  return width;
}

// A text larger than its box is not held inside it: centring a width of 50 in a box of 20 at x = 0
// gives 10 - 25 = -15. A box of width 0 centres the text on x itself. The two halves are rounded
// separately, so width 51 in a box of 100 starts at 25, where DrawIntoImage would start at 24.
void CLetter::Place(int width, int x, int y, int boxWidth, int boxHeight, int horizontal, int vertical, int& left,
                    int& top) const {
  left = x;
  if (horizontal == kCentred) left = x + boxWidth / 2 - width / 2;
  if (horizontal == kRight) left = x + boxWidth - width;
  top = y;
  if (vertical == kCentred) top = y + (boxHeight - mGlyphHeight) / 2;
  if (vertical == kBottom) top = y + boxHeight - mGlyphHeight;
}

void CLetter::GetStringRect(const char* text, int x, int y, int boxWidth, int boxHeight, int horizontal, int vertical,
                            int& left, int& right, int& top, int& bottom) const {
  const int width = GetStringWidth(text);
  Place(width, x, y, boxWidth, boxHeight, horizontal, vertical, left, top);
  // Right and bottom are exclusive, one past the last column and row of the text.
  right = left + width;
  bottom = top + mGlyphHeight;
}

void CLetter::DrawString(const char* text, int x, int y, int boxWidth, int boxHeight, int horizontal, int vertical,
                         int vb) {
  if (!text) return;
  int left = 0, top = 0;
  Place(GetStringWidth(text), x, y, boxWidth, boxHeight, horizontal, vertical, left, top);
  vb::ActiveBuffer active(vb);
  // The glyphs are stored as 16-bit words, so nothing is drawn unless an image pixel takes two
  // bytes. The size is asked for only once the target buffer has been made active.
  if (!active || rl_imagesize(1, 1) != 2) return;
  for (const char* p = text; *p; ++p) {
    const int index = GetCharIndex(*p);
    if (index < 0 || mWidths[index] == 0) continue;
    // The position is the glyph's bottom row, as its rows are stored bottom first: top 10 and
    // height 18 give 27.
    rl_setposition(left, top + mGlyphHeight - 1);
    rl_putimageclipped(mGlyphs[index].data(), mWidths[index], mGlyphHeight);
    left += mWidths[index];
  }
}

void CLetter::DrawStringRange(const char* text, int first, int last, int x, int y, int boxWidth, int boxHeight,
                              int horizontal, int vertical, int vb) {
  if (!text) return;
  int left = 0, top = 0;
  Place(GetStringWidth(text), x, y, boxWidth, boxHeight, horizontal, vertical, left, top);
  vb::ActiveBuffer active(vb);
  if (!active || rl_imagesize(1, 1) != 2) return;
  for (int i = 0; text[i]; ++i) {
    const int index = GetCharIndex(text[i]);
    if (index < 0 || mWidths[index] == 0) continue;
    // Both ends are inclusive and count every character of the text, including those without a
    // glyph. Characters outside the range still move `left` on, which keeps the drawn ones where
    // the whole text would put them.
    if (i >= first && i <= last) {
      rl_setposition(left, top + mGlyphHeight - 1);
      rl_putimagetransparent(mGlyphs[index].data(), mWidths[index], mGlyphHeight);
    }
    left += mWidths[index];
  }
}

void CLetter::DrawStringFading(const char* text, int x, int y, int boxWidth, int boxHeight, int horizontal,
                               int vertical, int vb) {
  // Counted before the early returns, so calls that draw nothing also drive the fade. The counter
  // is shared by all fonts, and the step goes to the font that makes the eighth call.
  if (++gFadingCalls % kFadeCallsPerStep == 0) ++mFadeLevel;
  if (!text) return;
  int left = 0, top = 0;
  Place(GetStringWidth(text), x, y, boxWidth, boxHeight, horizontal, vertical, left, top);
  vb::ActiveBuffer active(vb);
  if (!active || rl_imagesize(1, 1) != 2) return;
  // This is the lowest value a channel may have. Level 0 gives 255, so every visible pixel is
  // white; level 100 gives 155; from level 255 on it is 0 and the glyph shows its own colours. The
  // cap keeps the value from going negative.
  const int lightest = 255 - std::min(mFadeLevel, 255);
  // Glyphs are lightened in a copy, since the stored ones are needed unchanged for the next call.
  // Declared outside the loop, the vector can reuse its memory from glyph to glyph.
  std::vector<uint16_t> work;
  for (const char* p = text; *p; ++p) {
    const int index = GetCharIndex(*p);
    if (index < 0 || mWidths[index] == 0) continue;
    // Every channel raised to at least 255 - level; pixel 0 stays
    // transparent rather than turning into a light box.
    work = mGlyphs[index];
    for (uint16_t& pixel : work) {
      if (pixel == 0) continue;
      int r = 0, g = 0, b = 0;
      rl_unpackrgb(pixel, r, g, b);
      pixel = static_cast<uint16_t>(rl_packrgb(std::max(r, lightest), std::max(g, lightest), std::max(b, lightest)));
    }
    rl_setposition(left, top + mGlyphHeight - 1);
    rl_putimagetransparent(work.data(), mWidths[index], mGlyphHeight);
    left += mWidths[index];
  }
}

int CLetter::DrawToBitmap(const char* text, uint16_t* pixels, int x, int y, int imageWidth, int imageHeight,
                          int horizontal, int vertical, int aligned, int transparent) {
  // No character has index -1, so none is reddened.
  return DrawIntoImage(text, pixels, x, y, imageWidth, imageHeight, horizontal, vertical, aligned, transparent != 0,
                       -1);
}

int CLetter::DrawToBitmapMultiColor(const char* text, uint16_t* pixels, int x, int y, int imageWidth,
                                    int imageHeight, int horizontal, int vertical, int aligned, int picked) {
  // Checked before anything is written, but without x and y: an offset text can pass this test and
  // still be stopped at the right edge by DrawIntoImage. A null text measures 0 and is turned away
  // there.
  if (GetStringWidth(text) > imageWidth || mGlyphHeight > imageHeight) {
    ShowMessageBox("CLetter::DrawToBitmapMultiColor\nBitmap is too small\n\n");
    return 0;
  }
  return DrawIntoImage(text, pixels, x, y, imageWidth, imageHeight, horizontal, vertical, aligned, true, picked);
}

int CLetter::DrawIntoImage(const char* text, uint16_t* pixels, int x, int y, int imageWidth, int imageHeight,
                           int horizontal, int vertical, int aligned, bool transparent, int picked) {
  if (!text || !pixels || imageWidth <= 0 || imageHeight <= 0) return 0;
  const int width = GetStringWidth(text);
  // The image itself serves as the alignment box, with x and y as offsets from the aligned place.
  int64_t left = x;
  if (horizontal == kCentred) left = x + (int64_t{imageWidth} - width) / 2;
  if (horizontal == kRight) left = int64_t{x} + imageWidth - width;
  int64_t top = y;
  if (vertical == kCentred) top = y + (int64_t{imageHeight} - mGlyphHeight) / 2;
  if (vertical == kBottom) top = int64_t{y} + imageHeight - mGlyphHeight;
  // The caller's memory must hold imageHeight rows of this length, not of imageWidth.
  const int64_t rowLength = RowLength(imageWidth, aligned);

  for (int i = 0; text[i]; ++i) {
    const int index = GetCharIndex(text[i]);
    if (index < 0 || mWidths[index] == 0) continue;
    const int glyphWidth = mWidths[index];
    // Glyphs drawn before this one stay in the image, so a result of 0 can mean a partly written
    // text.
    if (left + glyphWidth > imageWidth) {
      ShowMessageBox("Cletter:DrawToBitmap\nNot enough width to write");
      return 0;
    }
    const std::vector<uint16_t>& glyph = mGlyphs[index];
    // Row `top` from the top (counted from 1) is row imageHeight - top
    // from the bottom; the glyph's rows go downward from there.
    for (int k = 0; k < mGlyphHeight; ++k) {
      // In an image of 100 rows, top 1 puts the glyph's top row in row 99, the highest; with top 0
      // that row would be 100 and is left out. For the same reason bottom alignment touches the
      // lowest row with y = 1.
      const int64_t row = int64_t{imageHeight} - top - k;
      if (row < 0 || row >= imageHeight) continue;
      const uint16_t* from = glyph.data() + static_cast<size_t>(mGlyphHeight - 1 - k) * glyphWidth;
      for (int c = 0; c < glyphWidth; ++c) {
        const int64_t column = left + c;
        uint16_t pixel = from[c];
        // Only the left edge needs a test here, because the width check above already keeps the
        // glyph inside the right one.
        if (column < 0 || (transparent && pixel == 0)) continue;
        if (i == picked) {
          int r = 0, g = 0, b = 0;
          rl_unpackrgb(pixel, r, g, b);
          // A pixel above 200 in all three channels keeps its colour. Otherwise red goes to full
          // and the other two drop by 75, but not below 30: (100, 150, 90) becomes (255, 75, 30).
          if (r <= kPickedKeepAbove || g <= kPickedKeepAbove || b <= kPickedKeepAbove) {
            pixel = static_cast<uint16_t>(rl_packrgb(kPickedRed, std::clamp(g - kPickedLowering, kPickedDimmest, 255),
                                                     std::clamp(b - kPickedLowering, kPickedDimmest, 255)));
          }
        }
        pixels[row * rowLength + column] = pixel;
      }
    }
    left += glyphWidth;
  }
  // Characters without a glyph and rows cut off at the top or bottom do not count as failure.
  return 1;
}
