// The colour font: glyphs cut out of a generated strip by its marker line,
// measuring, alignment in a box, drawing into buffers and memory images.
#include <cstring>

#include "display/sprites/letter.h"
#include "tests/sprites/sprite_fixture.h"

namespace spritetest {
namespace {

using rastertest::FillSlot;
using rastertest::Painted;
using rastertest::Pixel16;

constexpr int kKey[3] = {0, 255, 0};

// A marker line from characters: 'k' the key colour, '~' near the key (sum
// of differences 72), '=' just too far (78), anything else white.
std::vector<uint16_t> MarkerLine(const std::string& marks) {
  std::vector<uint16_t> line;
  for (char m : marks) {
    line.push_back(m == 'k'   ? Pack(0, 255, 0)
                   : m == '~' ? Pack(24, 207, 0)
                   : m == '=' ? Pack(24, 200, 0)
                              : Pack(255, 255, 255));
  }
  return line;
}

TEST_F(SpriteTest, MarkerLineGivesEachGlyphsPlaceAndWidth) {
  struct Case {
    const char* name;
    std::string marks;
    int count;
    std::vector<std::pair<int, int>> spans;  // left, width
  };
  const Case cases[] = {
      // A = 4 (three marks and the end), one pixel over, B = 6: left 5,
      // width 5; the next scan starts at column 12.
      {"the worked example", "kkk.xkkkkk.xkk.xkkk.", 2, {{5, 5}, {16, 3}}},
      {"no mark before the glyph", ".xkk.x.xk..", 5, {{2, 2}, {8, 1}}},
      {"an empty glyph", "k.x.xk.xk.x", 5, {{3, 0}, {8, 1}}},
      {"a glyph run reaching the line's end", "k.xkkkk", 5, {{3, 4}}},
      {"a first run reaching the line's end", "k.xk.xkkk", 5, {{3, 1}}},
      {"the line ends on the skipped pixel", "kk.x", 5, {}},
      {"the count stops the scan", "k.xk.xk.xk.xk.xk.x", 2, {{3, 1}, {9, 1}}},
      {"near the key counts, just too far does not", "~~.x~~k=x", 5, {{4, 3}}},
      {"an empty line", "", 5, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Exactly the line on the heap, so a step past its end is caught.
    const std::vector<uint16_t> line = MarkerLine(c.marks);
    std::unique_ptr<uint16_t[]> exact(new uint16_t[std::max<size_t>(line.size(), 1)]);
    std::copy(line.begin(), line.end(), exact.get());
    const auto spans = FindGlyphSpans(exact.get(), static_cast<int>(line.size()), kKey[0], kKey[1], kKey[2], c.count);
    std::vector<std::pair<int, int>> got;
    for (const GlyphSpan& s : spans) got.push_back({s.left, s.width});
    EXPECT_EQ(got, c.spans);
  }
}

// A generated strip: each glyph a run of key-coloured marks, an end pixel,
// one more, its own key-coloured run and an end pixel and one more. The
// glyph's pixels below the marker line tell glyph, column and row; the top
// and bottom rows hold a colour that must not reach any glyph.
struct Strip {
  int width = 0, height = 0;
  std::vector<uint16_t> pixels;  // bottom row first
  std::vector<int> lefts;
};
constexpr uint16_t kDropped = 0x7777;
uint16_t StripPixel(int glyph, int column, int row) {
  return static_cast<uint16_t>(0x8000 | (glyph << 9) | (column << 4) | row);
}

Strip MakeStrip(const std::vector<int>& widths, int height, int marks = 2) {
  Strip s;
  s.height = height;
  std::string line;
  for (int w : widths) {
    line += std::string(marks, 'k') + ".x";
    s.lefts.push_back(static_cast<int>(line.size()));
    line += std::string(w, 'k') + ".x";
  }
  s.width = static_cast<int>(line.size());
  s.pixels.assign(static_cast<size_t>(s.width) * height, kDropped);
  const std::vector<uint16_t> marker = MarkerLine(line);
  std::copy(marker.begin(), marker.end(), s.pixels.begin() + static_cast<ptrdiff_t>(height - 2) * s.width);
  for (size_t g = 0; g < widths.size(); ++g)
    for (int row = 1; row < height - 2; ++row)
      for (int c = 0; c < widths[g]; ++c)
        s.pixels[row * s.width + s.lefts[g] + c] = StripPixel(static_cast<int>(g), c, row);
  return s;
}

class LetterTest : public SpriteTest {
 protected:
  // Glyphs 'A' (index 0) 20 wide, 'B' 7, ' ' 4 and the rest of the letters
  // 3, all 5 rows.
  void CutSample() {
    std::vector<int> widths(kLetterSetLetters, 3);
    widths[0] = 20;
    widths[1] = 7;
    widths[26] = 4;
    strip_ = MakeStrip(widths, 7);
    ASSERT_EQ(font_.CutGlyphs(strip_.pixels.data(), strip_.width, strip_.width, strip_.height, kKey[0], kKey[1],
                              kKey[2], kLetterSetLetters),
              kLetterSetLetters);
  }
  // The pixel of glyph g at its column c and line t from the top.
  uint16_t GlyphPixel(int g, int c, int t) const { return font_.mGlyphs[g][(font_.mGlyphHeight - 1 - t) * font_.mWidths[g] + c]; }

  Strip strip_;
  CLetter font_;
};

TEST_F(LetterTest, GlyphsCutBetweenTheTopAndBottomRows) {
  const Strip strip = MakeStrip({3, 1, 5}, 6);
  CLetter font;
  // More asked for than marked: the rest stay without a glyph.
  EXPECT_EQ(font.CutGlyphs(strip.pixels.data(), strip.width, strip.width, 6, 0, 255, 0, kLetterSetDigits), 3);
  EXPECT_EQ(font.mGlyphHeight, 4);
  EXPECT_EQ(std::vector<int>(font.mWidths, font.mWidths + 4), std::vector<int>({3, 1, 5, 0}));
  for (int g = 0; g < 3; ++g) {
    const int w = font.mWidths[g];
    ASSERT_EQ(font.mGlyphs[g].size(), static_cast<size_t>(w * 4));
    for (int c = 0; c < w; ++c) {
      // Block rows 0..2 are the strip's rows 1..3; the top one the marker line.
      for (int r = 0; r < 3; ++r) EXPECT_EQ(font.mGlyphs[g][r * w + c], StripPixel(g, c, r + 1));
      EXPECT_EQ(font.mGlyphs[g][3 * w + c], Pack(0, 255, 0));
    }
    for (uint16_t p : font.mGlyphs[g]) EXPECT_NE(p, kDropped);
  }
  // Aligned rows: the row length may pass the width.
  std::vector<uint16_t> padded;
  for (int row = 0; row < 6; ++row) {
    padded.insert(padded.end(), strip.pixels.begin() + row * strip.width, strip.pixels.begin() + (row + 1) * strip.width);
    padded.insert(padded.end(), 3, Pack(0, 255, 0));
  }
  EXPECT_EQ(font.CutGlyphs(padded.data(), strip.width, strip.width + 3, 6, 0, 255, 0, kLetterSetDigits), 3);
  EXPECT_EQ(font.mWidths[2], 5);
  EXPECT_EQ(font.mGlyphs[2][0], StripPixel(2, 0, 1));
  // Strips too low for a glyph row give nothing.
  EXPECT_EQ(font.CutGlyphs(strip.pixels.data(), strip.width, strip.width, 2, 0, 255, 0, kLetterSetDigits), 0);
  EXPECT_EQ(font.GetStringWidth("ABC"), 0);
}

TEST_F(LetterTest, CharactersAndTheirGlyphs) {
  struct Case {
    char c;
    int index;
  };
  const Case cases[] = {{'A', 0},  {'Z', 25}, {' ', 26}, {'a', 27}, {'z', 52},  {'1', 53},  {'9', 61},
                        {'0', 62}, {'%', 63}, {'/', 64}, {'.', 65}, {',', 66},  {':', 67},  {'\'', 68},
                        {'_', 69}, {'#', -1}, {'@', -1}, {'\0', -1}, {'\xE9', -1}, {'-', -1}};
  for (const Case& c : cases) EXPECT_EQ(CLetter::GetCharIndex(c.c), c.index) << int(c.c);
  CutSample();
  EXPECT_EQ(font_.GetCharWidth('A'), 20);
  EXPECT_EQ(font_.GetCharWidth('#'), 0);
  EXPECT_EQ(font_.GetCharWidth('1'), 0) << "no digits loaded";
  EXPECT_EQ(font_.GetStringWidth("AB A#"), 51);
  EXPECT_EQ(font_.GetStringWidth(nullptr), 0);
}

TEST_F(LetterTest, TextPlacedInItsBox) {
  CutSample();
  struct Case {
    const char* text;
    int horizontal, vertical;
    int left, top;  // for the box at (0, 40), 200 x 50
  };
  const Case cases[] = {
      {"AAAA", 1, 0, 60, 40},  // 80 wide in 200: x + 60
      {"AAAA", 2, 0, 120, 40}, {"AAAA", 0, 1, 0, 62}, {"AAAA", 7, 3, 0, 85},
      {"A#B", 1, 1, 87, 62},   // 27 wide: 100 - 13
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.text << " " << c.horizontal << "," << c.vertical);
    FillSlot(buffer_, 0);
    font_.DrawString(c.text, 0, 40, 200, 50, c.horizontal, c.vertical, buffer_);
    int left, right, top, bottom;
    font_.GetStringRect(c.text, 0, 40, 200, 50, c.horizontal, c.vertical, left, right, top, bottom);
    EXPECT_EQ(left, c.left);
    EXPECT_EQ(top, c.top);
    EXPECT_EQ(right, c.left + font_.GetStringWidth(c.text));
    EXPECT_EQ(bottom, c.top + 5);
    // Glyph after glyph, '#' taking no room.
    int x = c.left;
    std::set<std::pair<int, int>> expected;
    for (const char* p = c.text; *p; ++p) {
      const int g = CLetter::GetCharIndex(*p);
      if (g < 0) continue;
      for (int t = 0; t < 5; ++t)
        for (int col = 0; col < font_.mWidths[g]; ++col) {
          expected.insert({x + col, c.top + t});
          ASSERT_EQ(Pixel16(buffer_, x + col, c.top + t), GlyphPixel(g, col, t));
        }
      x += font_.mWidths[g];
    }
    EXPECT_EQ(Painted(buffer_), expected);
  }
}

TEST_F(LetterTest, RangeDrawsItsCharactersWhereTheWholeTextStands) {
  CutSample();
  FillSlot(buffer_, 0);
  font_.DrawStringRange("BAB", 1, 2, 0, 0, 100, 20, 1, 0, buffer_);
  // "BAB" is 34 wide, centred in 100: from 33; 'B' at 33 is left out.
  EXPECT_EQ(Pixel16(buffer_, 33, 0), 0);
  EXPECT_EQ(Pixel16(buffer_, 40, 0), GlyphPixel(0, 0, 0));
  EXPECT_EQ(Pixel16(buffer_, 60, 4), GlyphPixel(1, 0, 4));
  EXPECT_EQ(Painted(buffer_).size(), static_cast<size_t>((20 + 7) * 5));
}

TEST_F(LetterTest, FadingStartsWhiteAndKeepsTheBackground) {
  CutSample();
  // Give glyph 'B' a transparent pixel and a dark one.
  font_.mGlyphs[1][0] = 0;
  font_.mGlyphs[1][1] = Pack(10, 20, 30);
  auto drawAndCheck = [&](CLetter& font) {
    FillSlot(buffer_, 0x0001);
    font.DrawStringFading("B", 0, 0, 0, 0, 0, 0, buffer_);
    if (&font != &font_) return;
    const int lightest = 255 - font_.mFadeLevel;
    EXPECT_EQ(Pixel16(buffer_, 0, 4), 0x0001) << "pixel 0 stays transparent";
    EXPECT_EQ(Pixel16(buffer_, 1, 4), Pack(std::max(10, lightest), std::max(20, lightest), std::max(30, lightest)));
  };
  // Every 8th call raises the level of the font it was made on.
  const int before = font_.mFadeLevel;
  for (int call = 0; call < 8; ++call) drawAndCheck(font_);
  EXPECT_EQ(font_.mFadeLevel, before + 1);
  // The count is shared: of 16 calls to two fonts, two raise a level.
  CLetter other;
  const int both = font_.mFadeLevel + other.mFadeLevel;
  for (int call = 0; call < 16; ++call) drawAndCheck(call % 2 ? other : font_);
  EXPECT_EQ(font_.mFadeLevel + other.mFadeLevel, both + 2);
  // Faded in all the way, the glyph shows its own colours.
  font_.mFadeLevel = 400;
  FillSlot(buffer_, 0x0001);
  font_.DrawStringFading("B", 0, 0, 0, 0, 0, 0, buffer_);
  EXPECT_EQ(Pixel16(buffer_, 1, 4), Pack(10, 20, 30));
}

TEST_F(LetterTest, IntoAMemoryImage) {
  CutSample();
  font_.mGlyphs[1][0] = 0;  // 'B' bottom-left pixel transparent
  struct Case {
    const char* name;
    const char* text;
    int x, y, w, h, horizontal, vertical, aligned, transparent;
    int result;
    std::string message;
  };
  const Case cases[] = {
      {"from the top row", "AB", 2, 1, 40, 10, 0, 0, 0, 1, 1, ""},
      {"aligned rows", "AB", 2, 1, 37, 10, 0, 0, 1, 0, 1, ""},
      {"centred both ways", "B", 0, 1, 40, 10, 1, 1, 0, 1, 1, ""},
      {"at the bottom and right", "BB", 0, 1, 40, 10, 2, 3, 0, 1, 1, ""},
      {"rows below the image left out", "A", 0, 8, 40, 10, 0, 0, 0, 1, 1, ""},
      {"passing the right edge stops", "BAB", 10, 1, 30, 10, 0, 0, 0, 1, 0,
       "message box: Cletter:DrawToBitmap\nNot enough width to write\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int rowLength = c.aligned ? (c.w + 3) & ~3 : c.w;
    std::unique_ptr<uint16_t[]> image(new uint16_t[rowLength * c.h]);
    std::fill_n(image.get(), rowLength * c.h, 0x0001);
    testing::internal::CaptureStderr();
    EXPECT_EQ(font_.DrawToBitmap(c.text, image.get(), c.x, c.y, c.w, c.h, c.horizontal, c.vertical, c.aligned,
                                 c.transparent),
              c.result);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message);
    // Expected: the same text drawn by hand, y from the top starting at 1.
    std::vector<uint16_t> expected(rowLength * c.h, 0x0001);
    const int width = font_.GetStringWidth(c.text);
    int x = c.x, y = c.y;
    if (c.horizontal == 1) x += (c.w - width) / 2;
    if (c.horizontal == 2) x += c.w - width;
    if (c.vertical == 1) y += (c.h - 5) / 2;
    if (c.vertical == 3) y += c.h - 5;
    for (const char* p = c.text; *p; ++p) {
      const int g = CLetter::GetCharIndex(*p);
      if (x + font_.mWidths[g] > c.w) break;
      for (int t = 0; t < 5; ++t) {
        const int row = c.h - y - t;
        if (row < 0 || row >= c.h) continue;
        for (int col = 0; col < font_.mWidths[g]; ++col) {
          const uint16_t pixel = GlyphPixel(g, col, t);
          if (pixel == 0 && c.transparent) continue;
          expected[row * rowLength + x + col] = pixel;
        }
      }
      x += font_.mWidths[g];
    }
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), image.get()));
  }
}

TEST_F(LetterTest, OneCharacterPickedOutInRed) {
  CutSample();
  // 'B' holds a light pixel (all channels above 200) and a dark one.
  font_.mGlyphs[1][1] = Pack(230, 240, 250);
  font_.mGlyphs[1][2] = Pack(100, 120, 40);
  std::vector<uint16_t> image(40 * 10, 0x0001);
  ASSERT_EQ(font_.DrawToBitmapMultiColor("BB", image.data(), 0, 1, 40, 10, 0, 0, 0, 1), 1);
  // Line 4 from the top of the glyph (its bottom row) lands on memory row 5.
  const uint16_t* bottom = image.data() + 5 * 40;
  EXPECT_EQ(bottom[1], Pack(230, 240, 250)) << "first B untouched";
  EXPECT_EQ(bottom[2], Pack(100, 120, 40));
  EXPECT_EQ(bottom[7 + 1], Pack(230, 240, 250)) << "light pixels stay";
  int r, g, b;
  rl_unpackrgb(Pack(100, 120, 40), r, g, b);
  EXPECT_EQ(bottom[7 + 2], Pack(255, std::clamp(g - 75, 30, 255), std::clamp(b - 75, 30, 255)));

  std::vector<uint16_t> small(10 * 10, 0x0001);
  testing::internal::CaptureStderr();
  EXPECT_EQ(font_.DrawToBitmapMultiColor("BB", small.data(), 0, 1, 10, 10, 0, 0, 0, 0), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "message box: CLetter::DrawToBitmapMultiColor\nBitmap is too small\n\n\n");
  for (uint16_t p : small) ASSERT_EQ(p, 0x0001);
}

}  // namespace
}  // namespace spritetest
