// Text and shapes drawn by the device contexts, checked pixel by pixel on
// small in-memory canvases.
#include "platform/gdi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "tests/support/temp_dir.h"

namespace platform {
namespace {

// A value that none of the pens, brushes and text colours below pack to, so a pixel still holding
// it counts as untouched.
constexpr uint16_t kBackground = 0x1234;

// A 16-bit 5-6-5 canvas surrounded by guard pixels on every side; the device
// context sees only the inside, so any write to the guard is an overrun.
class GuardedCanvas {
 public:
  // The width of the guard in pixels, on all four sides. A write that strays further than this
  // leaves the buffer and would not be seen by GuardIntact.
  static constexpr int kGuard = 8;
  // For a 10 by 6 canvas of 16-bit pixels the pitch is (10 + 16) * 2 = 52 bytes and the buffer 52
  // * 22 = 1144. The initialisers build on one another, so the members must stay declared in the
  // order width, height, bytes per pixel, pitch, bytes.
  GuardedCanvas(int width, int height, const PixelFormat& format = PixelFormat::Rgb565())
      : width_(width), height_(height), bytesPerPixel_(format.bitsPerPixel / 8),
        pitch_((width + 2 * kGuard) * std::max(1, bytesPerPixel_)),
        bytes_(static_cast<size_t>(pitch_) * (height + 2 * kGuard), 0xAB) {
    // Set writes two bytes, so in 24-bit and 32-bit canvases the upper bytes keep the 0xAB fill.
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) Set(x, y, kBackground);
    }
    // Taken after the background is painted and before the context exists, so any later difference
    // comes from drawing.
    snapshot_ = bytes_;
    // The context gets the inner origin and size but the pitch of the whole buffer, so a row drawn
    // too long runs into the guard.
    dc_ = std::make_unique<Dc>(Origin(), width_, height_, pitch_, format);
  }
  Dc& dc() { return *dc_; }
  int width() const { return width_; }
  int height() const { return height_; }

  // Puts the bytes together lowest first: 03 02 01 in memory reads as 0x010203. The result holds
  // the whole pixel, including the unused top byte of a 32-bit one.
  uint32_t Raw(int x, int y) const {
    const uint8_t* p = Origin() + y * pitch_ + x * bytesPerPixel_;
    uint32_t v = 0;
    for (int i = 0; i < bytesPerPixel_; ++i) v |= static_cast<uint32_t>(p[i]) << (8 * i);
    return v;
  }
  // The low 16 bits, which is the complete pixel in the 16-bit formats and just a part of it in
  // the wider ones.
  uint16_t At(int x, int y) const { return static_cast<uint16_t>(Raw(x, y)); }
  // Needs at least two bytes per pixel, or it would spill into the next one. Coordinates are not
  // checked.
  void Set(int x, int y, uint16_t v) {
    uint8_t* p = Origin() + y * pitch_ + x * bytesPerPixel_;
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
  }
  // True when no byte outside the visible canvas changed.
  bool GuardIntact() const {
    for (size_t i = 0; i < bytes_.size(); ++i) {
      // The division comes before the guard is taken off, so guard rows turn out negative instead
      // of rounding towards zero. On the 10 by 6 canvas byte 432 gives row 432 / 52 - 8 = 0 and
      // column 16 / 2 - 8 = 0, the first visible pixel.
      const long row = static_cast<long>(i) / pitch_ - kGuard;
      const long col = (static_cast<long>(i) % pitch_) / std::max(1, bytesPerPixel_) - kGuard;
      const bool inside = row >= 0 && row < height_ && col >= 0 && col < width_;
      if (!inside && bytes_[i] != snapshot_[i]) return false;
    }
    return true;
  }
  // Stricter than GuardIntact, since the visible pixels must be as they were too.
  bool Unchanged() const { return bytes_ == snapshot_; }

  // The bounding box of pixels that differ from the background; right and
  // bottom exclusive; empty when nothing was drawn.
  Rect Ink() const {
    // Starts inside out, so the first drawn pixel sets all four sides. A lone pixel at (2,1) gives
    // (2,1)-(3,2).
    Rect box{width_, height_, 0, 0};
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        if (At(x, y) != kBackground) {
          box.left = std::min(box.left, x);
          box.top = std::min(box.top, y);
          box.right = std::max(box.right, x + 1);
          box.bottom = std::max(box.bottom, y + 1);
        }
      }
    }
    // A drawn pixel makes right at least 1, so 0 can only mean that nothing was drawn. The
    // inverted box must not get out, as callers read its sides.
    if (box.right == 0) return {};
    return box;
  }
  // The canvas as text: '.' background, then one letter per colour listed.
  std::string Picture(const std::vector<std::pair<uint16_t, char>>& legend) const {
    std::string out;
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        // A colour missing from the legend shows as '?', so a blended or wrongly packed pixel
        // cannot pass for an expected one.
        char c = '?';
        if (At(x, y) == kBackground) c = '.';
        for (const auto& [value, letter] : legend) {
          if (At(x, y) == value) c = letter;
        }
        out += c;
      }
      // Rows are width + 1 characters long, and the picture test counts on that when it cuts them.
      out += '\n';
    }
    return out;
  }

 private:
  // Skips the guard rows, then the guard pixels of the first visible row.
  uint8_t* Origin() { return bytes_.data() + kGuard * pitch_ + kGuard * std::max(1, bytesPerPixel_); }
  const uint8_t* Origin() const { return bytes_.data() + kGuard * pitch_ + kGuard * std::max(1, bytesPerPixel_); }
  int width_;
  int height_;
  int bytesPerPixel_;
  int pitch_;
  // The context is given a pointer into this buffer, so it must keep its size while dc_ lives. dc_
  // is declared last and so is destroyed first.
  std::vector<uint8_t> bytes_;
  std::vector<uint8_t> snapshot_;
  std::unique_ptr<Dc> dc_;
};

// Rectangles compare as text, which also reads well in failure messages.
std::string Str(const Rect& r) {
  // Written as left, top, right, bottom, with the last two exclusive as in Ink.
  return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) + "," +
         std::to_string(r.bottom) + ")";
}

// The drawing colours as passed to the context; the constants after them are the same colours as
// they must land in a 5-6-5 pixel.
constexpr ColorRef kRed = Rgb(255, 0, 0);
constexpr ColorRef kBlue = Rgb(0, 0, 255);
constexpr ColorRef kGreen = Rgb(0, 255, 0);
// Red fills the top five bits, 31 << 11; green the middle six, 63 << 5; blue the low five.
constexpr uint16_t kRed565 = 0xF800;
constexpr uint16_t kBlue565 = 0x001F;
constexpr uint16_t kGreen565 = 0x07E0;
constexpr uint16_t kWhite565 = 0xFFFF;
constexpr uint16_t kBlack565 = 0x0000;

// ---------------------------------------------------------------------------
// Code page

TEST(CodePage, Windows1252BytesBecomeTheirCharacters) {
  // From A0 up a byte is its own code point, so E9 becomes U+00E9, written C3 A9. The range 80 to
  // 9F holds the exceptions, such as the euro sign, and its unassigned bytes keep their value as
  // code points. The last case gives its length, or the literal would end at the zero byte.
  struct Case {
    std::string in;
    std::string out;
  } cases[] = {
      {"Paused", "Paused"},
      {"\x80", "\xE2\x82\xAC"},          // euro sign
      {"caf\xE9", "caf\xC3\xA9"},        // Latin-1 part
      {"\x92", "\xE2\x80\x99"},          // right single quote
      {"\x8A\x9A\x9F", "\xC5\xA0\xC5\xA1\xC5\xB8"},
      {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},  // unassigned: kept
      {"\xA0\xFF", "\xC2\xA0\xC3\xBF"},
      {std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Windows1252ToUtf8(c.in), c.out) << c.in;
    // Whatever the input bytes, the result has to pass the validator tested next.
    EXPECT_TRUE(IsValidUtf8(Windows1252ToUtf8(c.in)));
  }
}

TEST(CodePage, Utf8Validation) {
  // The invalid rows need more than a look at the lead byte: C0 AF is a slash in two bytes, ED A0
  // 80 would be U+D800, and F4 90 80 80 would be U+110000, one past the last code point.
  struct Case {
    std::string text;
    bool valid;
  } cases[] = {
      {"plain", true},
      {"\xC3\xA9", true},
      {"\xF0\x9F\x98\x80", true},
      {"\xE9", false},              // a bare Windows-1252 byte
      {"\xC3", false},              // cut short
      {"\xE2\x82", false},          // cut short
      {"\xC0\xAF", false},          // overlong slash
      {"\xED\xA0\x80", false},      // surrogate
      {"\xF4\x90\x80\x80", false},  // beyond U+10FFFF
      {"\x80", false},              // stray continuation byte
  };
  for (const auto& c : cases) EXPECT_EQ(IsValidUtf8(c.text), c.valid) << c.text;
}

// ---------------------------------------------------------------------------
// Fonts and text

TEST(GdiText, PositiveHeightIsTheCellAndInkStaysInIt) {
  // The sizes run from small to large because rounding to whole pixels weighs most on the small
  // ones.
  for (int height : {10, 12, 15, 18, 23, 32, 48}) {
    GuardedCanvas canvas(200, 80);
    Dc& dc = canvas.dc();
    dc.SelectFont(CreateFont({height, FW_NORMAL, false, false, "Arial"}));
    const TextMetrics tm = dc.GetTextMetrics();
    // One pixel of tolerance for that rounding; the exact sum of ascent and descent is asked for
    // next.
    EXPECT_NEAR(tm.height, height, 1) << "height " << height;
    EXPECT_EQ(tm.height, tm.ascent + tm.descent);
    // With an opaque background the filled cell would count as ink, and the checks would measure
    // the fill instead of the letters.
    dc.SetBkMode(TRANSPARENT);
    // C5 is an A with a ring, one of the tallest letters; the g and the bar reach below the
    // baseline.
    ASSERT_TRUE(dc.TextOut(10, 20, "\xC5g|"));
    const Rect ink = canvas.Ink();
    // The default alignment puts the top of the cell at y = 20, so accents must not rise above
    // that row.
    EXPECT_GE(ink.top, 20) << "height " << height;
    EXPECT_LE(ink.bottom, 20 + tm.height) << "height " << height;
    // The ring of an A and the tail of a g reach near the cell's top and
    // bottom, so the ink nearly fills the cell: a font sized by the em
    // instead of the cell would miss by a tenth.
    EXPECT_GE(ink.bottom - ink.top, tm.height - 3) << "height " << height;
  }
}

// The sign of the height picks its meaning: a positive one is the whole cell, a negative one the
// em square, which leaves the cell somewhat taller.
TEST(GdiText, NegativeHeightIsTheEmSize) {
  for (int em : {10, 16, 24, 40}) {
    GuardedCanvas canvas(10, 10);
    canvas.dc().SelectFont(CreateFont({-em, FW_NORMAL, false, false, "Arial"}));
    const TextMetrics tm = canvas.dc().GetTextMetrics();
    // The Liberation cell is about 1.12 em.
    EXPECT_GE(tm.height, em + 1) << em;
    // In whole numbers, an em of 10 allows cells of 11 to 13 pixels and one of 40 allows 41 to 51.
    EXPECT_LE(tm.height, em * 5 / 4 + 1) << em;
    // The same cell asked for as a positive height gives the same font.
    GuardedCanvas other(10, 10);
    // Asks for the cell just measured as a positive height; both ways of asking must meet at the
    // same size.
    other.dc().SelectFont(CreateFont({tm.height, FW_NORMAL, false, false, "Arial"}));
    EXPECT_EQ(other.dc().GetTextMetrics().height, tm.height) << em;
  }
}

// Draws the text once with the default alignment, then expects the ink of each other alignment to
// be the same box moved by whole pixels.
TEST(GdiText, AlignmentMovesTheText) {
  const std::string text = "Wimbel";
  GuardedCanvas reference(300, 120);
  reference.dc().SelectFont(CreateFont({24, FW_NORMAL, false, false, "Arial"}));
  reference.dc().SetBkMode(TRANSPARENT);
  ASSERT_TRUE(reference.dc().TextOut(150, 60, text));
  const Rect base = reference.Ink();
  const Size extent = reference.dc().GetTextExtent(text);
  const TextMetrics tm = reference.dc().GetTextMetrics();
  // With a width of zero the left, centre and right cases would be the same and prove nothing.
  ASSERT_GT(extent.cx, 0);

  // The shift from the reference: the point given to TextOut stays put and the flags say which
  // part of the cell lies on it. Right moves by the full width, bottom by the full height,
  // baseline by the ascent.
  struct Case {
    unsigned flags;
    int dx;
    int dy;
  } cases[] = {
      {TA_LEFT | TA_TOP, 0, 0},
      {TA_RIGHT | TA_TOP, -extent.cx, 0},
      {TA_CENTER | TA_TOP, -(extent.cx / 2), 0},
      {TA_LEFT | TA_BOTTOM, 0, -tm.height},
      {TA_LEFT | TA_BASELINE, 0, -tm.ascent},
      {TA_CENTER | TA_BASELINE, -(extent.cx / 2), -tm.ascent},
      {TA_RIGHT | TA_BOTTOM, -extent.cx, -tm.height},
  };
  for (const auto& c : cases) {
    GuardedCanvas canvas(300, 120);
    Dc& dc = canvas.dc();
    dc.SelectFont(CreateFont({24, FW_NORMAL, false, false, "Arial"}));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextAlign(c.flags);
    ASSERT_TRUE(dc.TextOut(150, 60, text));
    // Half the width is cut to a whole number, so a width of 61 moves the text by 30; the context
    // has to round the same way, as the boxes must match exactly.
    const Rect expected{base.left + c.dx, base.top + c.dy, base.right + c.dx, base.bottom + c.dy};
    EXPECT_EQ(Str(canvas.Ink()), Str(expected)) << "flags " << c.flags;
  }
}

TEST(GdiText, OpaqueFillsTheCellTransparentKeepsTheBackground) {
  // The same drawing in both modes, so the background mode alone decides what happens between the
  // letters.
  for (int mode : {OPAQUE, TRANSPARENT}) {
    GuardedCanvas canvas(200, 60);
    Dc& dc = canvas.dc();
    dc.SelectFont(CreateFont({20, FW_NORMAL, false, false, "Arial"}));
    dc.SetTextColor(kRed);
    dc.SetBkColor(kBlue);
    dc.SetBkMode(mode);
    ASSERT_TRUE(dc.TextOut(30, 15, "Text"));
    const Size extent = dc.GetTextExtent("Text");
    // Counts exact colours inside the cell. Anti-aliased edge pixels fall into none of the three,
    // which is why the checks ask for more than half rather than for exact sums.
    int background = 0;
    int blue = 0;
    int red = 0;
    for (int y = 15; y < 15 + extent.cy; ++y) {
      for (int x = 30; x < 30 + extent.cx; ++x) {
        background += canvas.At(x, y) == kBackground;
        blue += canvas.At(x, y) == kBlue565;
        red += canvas.At(x, y) == kRed565;
      }
    }
    EXPECT_GT(red, 10) << "mode " << mode;
    if (mode == OPAQUE) {
      // An opaque cell repaints every pixel of its box, including those no letter touches.
      EXPECT_EQ(background, 0);
      EXPECT_GT(blue, extent.cx * extent.cy / 2);
    } else {
      EXPECT_EQ(blue, 0);
      EXPECT_GT(background, extent.cx * extent.cy / 2);
    }
    // Nothing outside the cell changes either way, but for a pixel or two
    // that a letter's anti-aliased edge may reach past its advance.
    for (int y = 0; y < canvas.height(); ++y) {
      for (int x = 0; x < canvas.width(); ++x) {
        // Two columns of slack on each side, at 28 and 32 for text starting at 30, but none above
        // or below the cell.
        if (x < 28 || x >= 32 + extent.cx || y < 15 || y >= 15 + extent.cy) {
          ASSERT_EQ(canvas.At(x, y), kBackground) << x << "," << y;
        }
      }
    }
  }
}

TEST(GdiText, ExtentGrowsWithTheStringAndWithWeight) {
  GuardedCanvas canvas(10, 10);
  Dc& dc = canvas.dc();
  dc.SelectFont(CreateFont({20, FW_NORMAL, false, false, "Arial"}));
  const int cell = dc.GetTextMetrics().height;
  // Below zero, so that the empty string with its width of 0 passes the first comparison.
  int previous = -1;
  for (const char* s : {"", "i", "ii", "iiW", "iiW and more", "iiW and more words"}) {
    const Size size = dc.GetTextExtent(s);
    EXPECT_GT(size.cx, previous) << s;
    // The height is that of the cell even for the empty string, so it does not depend on the
    // letters.
    EXPECT_EQ(size.cy, cell) << s;
    previous = size.cx;
  }
  const int regular = dc.GetTextExtent("Hello world").cx;
  dc.SelectFont(CreateFont({20, FW_BOLD, false, false, "Arial"}));
  // Bold letters are wider, which shows that the weight reaches the choice of font and is not
  // dropped.
  EXPECT_GT(dc.GetTextExtent("Hello world").cx, regular);
  // A Windows-1252 byte measures as its character, not as a stray byte.
  EXPECT_GT(dc.GetTextExtent("\x80").cx, 0);
  // An accent leaves the advance as it is; widths add up along a string, as
  // GDI places characters on whole pixels.
  EXPECT_EQ(dc.GetTextExtent("\xE9").cx, dc.GetTextExtent("e").cx);
  EXPECT_EQ(dc.GetTextExtent("caf\xE9").cx, dc.GetTextExtent("caf").cx + dc.GetTextExtent("\xE9").cx);
}

TEST(GdiText, FacesMapToTheirFamilies) {
  // Gives the widths of four narrow and four wide letters. Together they tell faces apart without
  // looking at pixels.
  auto widths = [](const char* face) {
    GuardedCanvas canvas(10, 10);
    canvas.dc().SelectFont(CreateFont({20, FW_NORMAL, false, false, face}));
    return std::make_pair(canvas.dc().GetTextExtent("iiii").cx, canvas.dc().GetTextExtent("WWWW").cx);
  };
  // Courier New is monospaced; the proportional faces are not.
  const auto mono = widths("Courier New");
  // Equal widths for i and W are what makes a face monospaced.
  EXPECT_EQ(mono.first, mono.second);
  const auto arial = widths("Arial");
  EXPECT_LT(arial.first, arial.second);
  // MS Sans Serif, unknown faces and odd spellings all draw in the sans face.
  EXPECT_EQ(widths("MS Sans Serif"), arial);
  EXPECT_EQ(widths("No Such Face"), arial);
  // Spaces around the name and its case make no difference to the match.
  EXPECT_EQ(widths("  ARIAL "), arial);
  EXPECT_NE(widths("Times New Roman"), arial);
}

TEST(GdiText, MissingFontFilesDrawNothingAndSayItOnce) {
  testsupport::TempDir empty("no-fonts");
  // An existing but empty folder, so the failure is that of the font file and not of the folder.
  SetFontFolder(empty.Path().string());
  testing::internal::CaptureStderr();
  // Two fonts from the same missing file, created inside one capture, so a message repeated for
  // each font would be counted twice.
  auto font = CreateFont({20, FW_NORMAL, false, false, "Arial"});
  auto again = CreateFont({20, FW_NORMAL, false, false, "Arial"});
  const std::string err = testing::internal::GetCapturedStderr();
  // Put back before the first ASSERT, which would leave the test on failure and keep later tests
  // without fonts.
  SetFontFolder("");
  // A font object is still handed out; the missing file shows when it is used.
  ASSERT_NE(font, nullptr);
  size_t mentions = 0;
  // Searching on from one past the last hit finds each further mention and ends at npos.
  for (size_t at = err.find("cannot open the font file"); at != std::string::npos;
       at = err.find("cannot open the font file", at + 1)) {
    ++mentions;
  }
  EXPECT_EQ(mentions, 1u) << err;
  EXPECT_NE(err.find("LiberationSans-Regular.ttf"), std::string::npos) << err;

  GuardedCanvas canvas(100, 40);
  canvas.dc().SelectFont(font);
  // Without glyphs the text call reports failure, the width is 0 and DrawText gives a height of 0,
  // so callers can tell that nothing appeared.
  EXPECT_FALSE(canvas.dc().TextOut(5, 5, "nothing"));
  EXPECT_EQ(canvas.dc().GetTextExtent("nothing").cx, 0);
  EXPECT_EQ(canvas.dc().DrawText("nothing at all", 0, 0, 100, 40, DT_WORDBREAK), 0);
  EXPECT_TRUE(canvas.Unchanged());
  // With the folder back, fonts draw again.
  canvas.dc().SelectFont(CreateFont({20, FW_NORMAL, false, false, "Arial"}));
  // The font has the same description as the one that failed, so the earlier failure must not be
  // remembered against it.
  EXPECT_TRUE(canvas.dc().TextOut(5, 5, "something"));
}

// No font, colour or mode is set here; this is how a context draws straight after construction.
TEST(GdiText, DefaultContextDrawsBlackOnWhite) {
  GuardedCanvas canvas(120, 40);
  ASSERT_TRUE(canvas.dc().TextOut(2, 2, "Hi"));
  const Size extent = canvas.dc().GetTextExtent("Hi");
  EXPECT_GT(extent.cy, 10);
  // The last pixel inside the cell, at extent - 1 from the start, which no letter of "Hi" covers,
  // so it shows the opaque fill.
  EXPECT_EQ(canvas.At(2 + extent.cx - 1, 2 + extent.cy - 1), kWhite565);  // opaque cell corner
  bool black = false;
  for (int y = 2; y < 2 + extent.cy; ++y) {
    // One fully black pixel is enough, because the edges of the letters are blended to greys.
    for (int x = 2; x < 2 + extent.cx; ++x) black = black || canvas.At(x, y) == kBlack565;
  }
  EXPECT_TRUE(black);
}

// ---------------------------------------------------------------------------
// DrawText

TEST(GdiDrawText, WordBreakingAndLineCounts) {
  // Ten pixels suffice, as this test only measures.
  GuardedCanvas canvas(10, 10);
  Dc& dc = canvas.dc();
  dc.SelectFont(CreateFont({16, FW_NORMAL, false, false, "MS Sans Serif"}));
  const int line = dc.GetTextMetrics().height;
  // Box widths are built from the measured text instead of fixed numbers, so the expected breaks
  // hold for whatever widths the font has.
  const int word = dc.GetTextExtent("Could not").cx;
  // A box of word + 2 breaks into "Could not", "find data" and "files.". A carriage return and
  // line feed count as one break and an empty line counts in full. A word wider than the box gets
  // its own line without being split, and blanks at the end add no line.
  struct Case {
    std::string text;
    unsigned format;
    int boxWidth;
    int lines;
  } cases[] = {
      {"Could not find data files.", DT_LEFT, 40, 1},
      {"Could not find data files.", DT_WORDBREAK, word + 2, 3},
      {"Could not find data files.", DT_WORDBREAK, 1000, 1},
      {"Could not\nfind data files.", DT_LEFT, 1000, 2},
      {"Could not\r\nfind data\n\nfiles.", DT_LEFT, 1000, 4},
      {"Could not\nfind data files.", DT_SINGLELINE, 1000, 1},
      {"Unbreakablewordthatisverylong", DT_WORDBREAK, 20, 1},
      {"a Unbreakablewordthatisverylong b", DT_WORDBREAK, 20, 3},
      {"Trailing blanks      ", DT_WORDBREAK, word + 2, 2},
  };
  for (const auto& c : cases) {
    // The bottom of 500 is there to be overwritten: with DT_CALCRECT it has to become the height
    // of the text.
    Rect rect{0, 0, c.boxWidth, 500};
    const int height = dc.DrawText(c.text, rect, c.format | DT_CALCRECT);
    EXPECT_EQ(height, c.lines * line) << c.text << " in " << c.boxWidth;
    EXPECT_EQ(rect.bottom, c.lines * line) << c.text;
  }
  EXPECT_TRUE(canvas.Unchanged());  // DT_CALCRECT draws nothing
}

TEST(GdiDrawText, CalcRectFitsTheTextWidth) {
  GuardedCanvas canvas(10, 10);
  Dc& dc = canvas.dc();
  dc.SelectFont(CreateFont({16, FW_NORMAL, false, false, "Arial"}));
  // Starts away from the origin, so the results show that right and bottom are counted from left
  // and top rather than from zero.
  Rect single{5, 7, 500, 100};
  dc.DrawText("One line", single, DT_SINGLELINE | DT_CALCRECT);
  EXPECT_EQ(single.right, 5 + dc.GetTextExtent("One line").cx);
  EXPECT_EQ(single.bottom, 7 + dc.GetTextMetrics().height);
  Rect lines{0, 0, 500, 100};
  dc.DrawText("short\nthe longer line", lines, DT_CALCRECT);
  // The widest line sets the width, here the second one.
  EXPECT_EQ(lines.right, dc.GetTextExtent("the longer line").cx);
  // Prefix markers: "&&" is one ampersand, a single "&" is not shown.
  Rect a{0, 0, 500, 100};
  dc.DrawText("Tom && Jerry", a, DT_SINGLELINE | DT_CALCRECT);
  EXPECT_EQ(a.right, dc.GetTextExtent("Tom & Jerry").cx);
  Rect b{0, 0, 500, 100};
  dc.DrawText("&Retry", b, DT_SINGLELINE | DT_CALCRECT);
  EXPECT_EQ(b.right, dc.GetTextExtent("Retry").cx);
  Rect c{0, 0, 500, 100};
  dc.DrawText("Tom && Jerry", c, DT_SINGLELINE | DT_CALCRECT | DT_NOPREFIX);
  // With DT_NOPREFIX both ampersands are drawn, so the same text measures wider than in the case
  // above.
  EXPECT_EQ(c.right, dc.GetTextExtent("Tom && Jerry").cx);
}

TEST(GdiDrawText, PlacementInTheBox) {
  struct Case {
    unsigned format;
    const char* what;
  } cases[] = {
      {DT_LEFT, "left"}, {DT_CENTER, "centre"}, {DT_RIGHT, "right"},
      {DT_SINGLELINE | DT_VCENTER | DT_CENTER, "middle"}, {DT_SINGLELINE | DT_BOTTOM, "bottom"},
  };
  // A box of 200 by 80, larger than the text in both directions, so that each placement leaves the
  // ink somewhere different.
  const Rect box{40, 20, 240, 100};
  for (const auto& c : cases) {
    GuardedCanvas canvas(300, 140);
    Dc& dc = canvas.dc();
    dc.SelectFont(CreateFont({20, FW_NORMAL, false, false, "Arial"}));
    // Leaves the letters as the only ink, so the box measured below is theirs and not that of a
    // filled cell.
    dc.SetBkMode(TRANSPARENT);
    // The context's own alignment must not disturb DrawText.
    dc.SetTextAlign(TA_RIGHT | TA_BASELINE);
    dc.DrawText("Message", box.left, box.top, box.right, box.bottom, c.format);
    const Rect ink = canvas.Ink();
    // An empty ink box would meet several of the limits below by accident.
    ASSERT_GT(ink.right, ink.left) << c.what;
    const int cell = dc.GetTextMetrics().height;
    const int width = dc.GetTextExtent("Message").cx;
    EXPECT_GE(ink.left, box.left) << c.what;
    EXPECT_LE(ink.right, box.right) << c.what;
    // DT_LEFT and DT_TOP are zero and cannot be tested as bits, so left and top are what remains
    // in the else branches. The "middle" case carries two flags and is checked both ways.
    if (c.format & DT_CENTER) {
      // The three pixels allow for the blank space letters have at their sides, which belongs to
      // the advance but not to the ink.
      EXPECT_NEAR((ink.left + ink.right) / 2, (box.left + box.right) / 2, 3) << c.what;
    } else if (c.format & DT_RIGHT) {
      EXPECT_NEAR(ink.right, box.right, 3) << c.what;
    } else {
      EXPECT_NEAR(ink.left, box.left, 3) << c.what;
      EXPECT_LT(ink.right, box.left + width + 3) << c.what;
    }
    if (c.format & DT_VCENTER) {
      // For a cell of 20 pixels the top is 20 + (80 - 20) / 2 = 50, and the ink must lie in rows
      // 50 to 69.
      const int top = box.top + (box.bottom - box.top - cell) / 2;
      EXPECT_GE(ink.top, top) << c.what;
      EXPECT_LE(ink.bottom, top + cell) << c.what;
    } else if (c.format & DT_BOTTOM) {
      EXPECT_GE(ink.top, box.bottom - cell) << c.what;
      EXPECT_LE(ink.bottom, box.bottom) << c.what;
    } else {
      EXPECT_GE(ink.top, box.top) << c.what;
      EXPECT_LE(ink.bottom, box.top + cell) << c.what;
    }
  }
}

TEST(GdiDrawText, ClipsToTheBoxUnlessNoClip) {
  // The same call with and without the flag, so the clipping alone makes the difference.
  for (unsigned extra : {0u, static_cast<unsigned>(DT_NOCLIP)}) {
    GuardedCanvas canvas(300, 60);
    Dc& dc = canvas.dc();
    dc.SelectFont(CreateFont({20, FW_NORMAL, false, false, "Arial"}));
    // The box spans columns 10 to 59. The background is opaque here, so the fill behind the
    // letters has to be clipped as well.
    dc.DrawText("A message much wider than its box", 10, 10, 60, 40, DT_SINGLELINE | extra);
    const Rect ink = canvas.Ink();
    if (extra == 0) {
      EXPECT_LE(ink.right, 60);
      EXPECT_GE(ink.left, 10);
    } else {
      // Well past the box edge at 60, so a stray blended pixel could not satisfy it.
      EXPECT_GT(ink.right, 100);
    }
  }
}

// ---------------------------------------------------------------------------
// Shapes, against pictures checked by hand. '#' is the pen, 'o' the brush,
// 'b' the background colour of broken pens, '.' untouched.

struct ShapeCase {
  // A figure and the picture it must give. Function pointers keep the table constant, so the
  // lambdas cannot capture anything.
  const char* name;
  void (*draw)(Dc&);
  const char* picture;
};

// The usual pair for filled figures, one red pixel of pen and a green brush, so outline and inside
// show as '#' and 'o'.
void PenAndBrush(Dc& dc) {
  dc.SetPen(PS_SOLID, 1, kRed);
  dc.SetBrush(true, kGreen);
}

// Drawn for a canvas 10 wide and 6 high. Rectangle(2, 1, 7, 5) covers columns 2 to 6 and rows 1 to
// 4. A three-pixel pen on a left edge of 2 covers columns 1 to 3, whereas a two-pixel pen on an
// edge of 1 covers 1 and 2. The dotted pen is three pixels on and three off, and around a
// rectangle it starts anew at each corner, running clockwise. Every picture must end with a line
// break, since the loop that reads them relies on it.
const ShapeCase kShapeCases[] = {
    {"rectangle excludes right and bottom",
     [](Dc& dc) { PenAndBrush(dc); dc.Rectangle(2, 1, 7, 5); },
     "..........\n"
     "..#####...\n"
     "..#ooo#...\n"
     "..#ooo#...\n"
     "..#####...\n"
     "..........\n"},
    {"rectangle corners in any order",
     [](Dc& dc) { PenAndBrush(dc); dc.Rectangle(7, 5, 2, 1); },
     "..........\n"
     "..#####...\n"
     "..#ooo#...\n"
     "..#ooo#...\n"
     "..#####...\n"
     "..........\n"},
    {"rectangle with the null brush keeps its inside",
     [](Dc& dc) { dc.SetPen(PS_SOLID, 1, kRed); dc.SetBrush(false, 0); dc.Rectangle(1, 0, 5, 4); },
     ".####.....\n"
     ".#..#.....\n"
     ".#..#.....\n"
     ".####.....\n"
     "..........\n"
     "..........\n"},
    {"rectangle with the null pen is one pixel smaller",
     [](Dc& dc) { dc.SetPen(PS_NULL, 1, kRed); dc.SetBrush(true, kGreen); dc.Rectangle(1, 1, 5, 4); },
     "..........\n"
     ".ooo......\n"
     ".ooo......\n"
     "..........\n"
     "..........\n"
     "..........\n"},
    {"a two-pixel pen grows inwards",
     [](Dc& dc) { dc.SetPen(PS_SOLID, 2, kRed); dc.SetBrush(true, kGreen); dc.Rectangle(1, 0, 8, 6); },
     ".#######..\n"
     ".#######..\n"
     ".##ooo##..\n"
     ".##ooo##..\n"
     ".#######..\n"
     ".#######..\n"},
    {"a three-pixel pen straddles the edge",
     [](Dc& dc) { dc.SetPen(PS_SOLID, 3, kRed); dc.SetBrush(true, kGreen); dc.Rectangle(2, 1, 9, 6); },
     ".#########\n"
     ".#########\n"
     ".#########\n"
     ".###ooo###\n"
     ".#########\n"
     ".#########\n"},
    {"the default pen and brush are black and white",
     [](Dc& dc) { dc.Rectangle(0, 0, 4, 3); },
     "KKKK......\n"
     "KWWK......\n"
     "KKKK......\n"
     "..........\n"
     "..........\n"
     "..........\n"},
    {"solid fill excludes right and bottom",
     [](Dc& dc) { dc.FillSolidRect(1, 1, 4, 3, kGreen); },
     "..........\n"
     ".ooo......\n"
     ".ooo......\n"
     "..........\n"
     "..........\n"
     "..........\n"},
    {"solid fill ignores pen and brush",
     [](Dc& dc) { dc.SetPen(PS_NULL, 0, 0); dc.SetBrush(false, 0); dc.FillSolidRect(9, 5, 8, 4, kGreen); },
     "..........\n"
     "..........\n"
     "..........\n"
     "..........\n"
     "........o.\n"
     "..........\n"},
    {"horizontal line leaves out its end",
     [](Dc& dc) { dc.SetPen(PS_SOLID, 1, kRed); dc.MoveTo(1, 2); dc.LineTo(6, 2); },
     "..........\n"
     "..........\n"
     ".#####....\n"
     "..........\n"
     "..........\n"
     "..........\n"},
    {"line drawn backwards leaves out its end too",
     [](Dc& dc) { dc.SetPen(PS_SOLID, 1, kRed); dc.MoveTo(6, 2); dc.LineTo(1, 2); },
     "..........\n"
     "..........\n"
     "..#####...\n"
     "..........\n"
     "..........\n"
     "..........\n"},
    {"diagonal line",
     [](Dc& dc) { dc.SetPen(PS_SOLID, 1, kRed); dc.MoveTo(0, 0); dc.LineTo(4, 4); },
     "#.........\n"
     ".#........\n"
     "..#.......\n"
     "...#......\n"
     "..........\n"
     "..........\n"},
    {"shallow line steps like Bresenham",
     [](Dc& dc) { dc.SetPen(PS_SOLID, 1, kRed); dc.MoveTo(0, 0); dc.LineTo(6, 2); },
     "##........\n"
     "..###.....\n"
     ".....#....\n"
     "..........\n"
     "..........\n"
     "..........\n"},
    {"lines join where the next begins",
     [](Dc& dc) { dc.SetPen(PS_SOLID, 1, kRed); dc.MoveTo(1, 1); dc.LineTo(5, 1); dc.LineTo(5, 4); dc.LineTo(1, 4); dc.LineTo(1, 1); },
     "..........\n"
     ".#####....\n"
     ".#...#....\n"
     ".#...#....\n"
     ".#####....\n"
     "..........\n"},
    {"a line to where it starts draws nothing",
     [](Dc& dc) { dc.SetPen(PS_SOLID, 1, kRed); dc.MoveTo(3, 3); dc.LineTo(3, 3); },
     "..........\n"
     "..........\n"
     "..........\n"
     "..........\n"
     "..........\n"
     "..........\n"},
    {"a three-pixel pen thickens and rounds the ends",
     [](Dc& dc) { dc.SetPen(PS_SOLID, 3, kRed); dc.MoveTo(2, 2); dc.LineTo(6, 2); },
     "..........\n"
     ".#######..\n"
     ".#######..\n"
     ".#######..\n"
     "..........\n"
     "..........\n"},
    {"dotted pen on a transparent background",
     [](Dc& dc) { dc.SetPen(PS_DOT, 1, kRed); dc.SetBkMode(TRANSPARENT); dc.MoveTo(0, 1); dc.LineTo(10, 1); },
     "..........\n"
     "###...###.\n"
     "..........\n"
     "..........\n"
     "..........\n"
     "..........\n"},
    {"dotted pen gaps take the background colour when opaque",
     [](Dc& dc) { dc.SetPen(PS_DOT, 1, kRed); dc.SetBkColor(kBlue); dc.MoveTo(0, 1); dc.LineTo(10, 1); },
     "..........\n"
     "###bbb###b\n"
     "..........\n"
     "..........\n"
     "..........\n"
     "..........\n"},
    {"dotted rectangle outline",
     [](Dc& dc) { dc.SetPen(PS_DOT, 1, kRed); dc.SetBkMode(TRANSPARENT); dc.SetBrush(false, 0); dc.Rectangle(0, 0, 8, 5); },
     "###...##\n"
     ".......#\n"
     "#......#\n"
     "#.......\n"
     "##...###\n"
     "..........\n"},
    {"null pen lines draw nothing but move",
     [](Dc& dc) { dc.SetPen(PS_NULL, 1, kRed); dc.MoveTo(0, 0); dc.LineTo(5, 0); dc.SetPen(PS_SOLID, 1, kRed); dc.LineTo(5, 3); },
     ".....#....\n"
     ".....#....\n"
     ".....#....\n"
     "..........\n"
     "..........\n"
     "..........\n"},
    {"pixels",
     [](Dc& dc) { dc.SetPixel(0, 0, kRed); dc.SetPixel(9, 5, kGreen); dc.SetPixel(10, 5, kRed); dc.SetPixel(-1, 0, kRed); },
     "#.........\n"
     "..........\n"
     "..........\n"
     "..........\n"
     "..........\n"
     ".........o\n"},
    {"round rectangle cuts its corners",
     [](Dc& dc) { PenAndBrush(dc); dc.RoundRect(0, 0, 10, 6, 4, 4); },
     ".########.\n"
     "#oooooooo#\n"
     "#oooooooo#\n"
     "#oooooooo#\n"
     "#oooooooo#\n"
     ".########.\n"},
    {"round rectangle with no rounding is a rectangle",
     [](Dc& dc) { PenAndBrush(dc); dc.RoundRect(2, 1, 7, 5, 0, 0); },
     "..........\n"
     "..#####...\n"
     "..#ooo#...\n"
     "..#ooo#...\n"
     "..#####...\n"
     "..........\n"},
};

TEST(GdiShapes, MatchHandCheckedPictures) {
  for (const auto& c : kShapeCases) {
    const std::string expected = c.picture;
    // The first row sets the width compared; the dotted rectangle, for one, is drawn 8 columns
    // wide.
    const int width = static_cast<int>(expected.find('\n'));
    // The size is fixed, and the row length of 11 used below follows from it.
    GuardedCanvas canvas(10, 6);
    c.draw(canvas.dc());
    std::string picture = canvas.Picture({{kRed565, '#'}, {kGreen565, 'o'}, {kBlue565, 'b'},
                                          {kBlack565, 'K'}, {kWhite565, 'W'}});
    // Pictures narrower than the canvas compare their own columns.
    std::string cut;
    // A row is 10 pixels and a line break, so row 2 starts at character 22. Taking just the
    // picture's width drops the columns it does not show.
    for (size_t row = 0; row * 11 < picture.size(); ++row) cut += picture.substr(row * 11, width) + "\n";
    std::string expectedCut;
    // Steps from one line start to the next and ends when the start reaches the end of the text.
    // Without a final line break find would give npos, the start would wrap to 0 and the loop
    // would not end.
    for (size_t at = 0; at < expected.size(); at = expected.find('\n', at) + 1) {
      // Rows longer than the first are cut to its width, so both sides have the same shape.
      expectedCut += expected.substr(at, width) + "\n";
    }
    EXPECT_EQ(cut, expectedCut) << c.name;
    // The pictures show the visible part alone; this catches pixels of figures that cross its
    // edge.
    EXPECT_TRUE(canvas.GuardIntact()) << c.name;
  }
}

TEST(GdiShapes, RoundRectIsSymmetricAndInsideItsBounds) {
  // Odd and even widths, because an even pen cannot lie evenly on both sides of the edge.
  for (int pen : {1, 2, 4}) {
    GuardedCanvas canvas(60, 40);
    Dc& dc = canvas.dc();
    dc.SetPen(PS_SOLID, pen, kRed);
    dc.SetBrush(true, kGreen);
    // Covers columns 10 to 49 and rows 5 to 34, so its centre is also that of the 60 by 40 canvas.
    // Mirroring is then 59 - x and 39 - y.
    dc.RoundRect(10, 5, 50, 35, 10, 10);
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 60; ++x) {
        // Mirror images across the figure's centre lines match.
        ASSERT_EQ(canvas.At(x, y), canvas.At(59 - x, y)) << pen << " at " << x << "," << y;
        ASSERT_EQ(canvas.At(x, y), canvas.At(x, 39 - y)) << pen << " at " << x << "," << y;
      }
    }
    const Rect ink = canvas.Ink();
    // How far the pen reaches outside the bounds: 0 for widths 1 and 2, and 1 for width 4, whose
    // ink box is (9,4)-(51,36).
    const int out = (pen - 1) / 2;
    EXPECT_EQ(Str(ink), Str(Rect{10 - out, 5 - out, 50 + out, 35 + out})) << pen;
    EXPECT_EQ(canvas.At(10 - out, 5 - out), kBackground) << pen;  // corner cut
    EXPECT_EQ(canvas.At(30, 20), kGreen565) << pen;
    // The left edge at half height, where the outline is straight and the pen must cover the bound
    // itself whatever its width.
    EXPECT_EQ(canvas.At(10, 20), kRed565) << pen;
  }
}

// ---------------------------------------------------------------------------
// Clipping: nothing is written outside the pixels, however far out a figure
// lies.

TEST(GdiClipping, NothingOutsideTheCanvasChanges) {
  // Coordinates near the limits of int, where plain sums overflow: the fill from -2147483647 to
  // 2147483647 is 4294967294 wide, about twice what an int holds. Cases that cross the edge must
  // still draw their visible part.
  struct Case {
    const char* name;
    void (*draw)(Dc&);
    // Keeps a context from passing by drawing nothing at all, and shows that figures lying wholly
    // outside leave no mark.
    bool drawsInside;
  } cases[] = {
      {"text over the top left", [](Dc& dc) { dc.TextOut(-20, -10, "Clipped text"); }, true},
      {"text over the bottom right", [](Dc& dc) { dc.SetTextAlign(TA_RIGHT | TA_BOTTOM); dc.TextOut(45, 35, "Clipped text"); }, true},
      {"text far away", [](Dc& dc) { dc.TextOut(100000, -100000, "Away"); }, false},
      {"text near INT_MIN", [](Dc& dc) { dc.SetTextAlign(TA_RIGHT | TA_BOTTOM); dc.TextOut(-2147483647, -2147483647, "Away"); }, false},
      {"huge rectangle", [](Dc& dc) { dc.SetPen(PS_SOLID, 5, kRed); dc.Rectangle(-1000000000, -1000000000, 1000000000, 1000000000); }, true},
      {"rectangle across an edge", [](Dc& dc) { dc.SetPen(PS_SOLID, 7, kRed); dc.Rectangle(-3, 10, 20, 50); }, true},
      {"huge round rectangle", [](Dc& dc) { dc.SetPen(PS_SOLID, 3, kRed); dc.RoundRect(-2000000000, -5, 2000000000, 30, 2000000000, 10); }, true},
      {"round rectangle with wild corners", [](Dc& dc) { dc.RoundRect(-5, -5, 55, 45, -2147483647, 2147483647); }, true},
      {"line across the whole plane", [](Dc& dc) { dc.MoveTo(-2000000000, -2000000000); dc.LineTo(2000000000, 2000000000); }, true},
      {"steep line from far away", [](Dc& dc) { dc.MoveTo(25, -2147483647); dc.LineTo(26, 2147483647); }, true},
      {"thick line along the edge", [](Dc& dc) { dc.SetPen(PS_SOLID, 64, kRed); dc.MoveTo(0, 0); dc.LineTo(49, 0); }, true},
      {"wild pen width", [](Dc& dc) { dc.SetPen(PS_SOLID, 2147483647, kRed); dc.MoveTo(-10, 20); dc.LineTo(60, 20); }, true},
      {"dotted line outside", [](Dc& dc) { dc.SetPen(PS_DOT, 1, kRed); dc.MoveTo(-100, -1); dc.LineTo(100, -1); }, false},
      {"fill beyond every edge", [](Dc& dc) { dc.FillSolidRect(-2147483647, -2147483647, 2147483647, 2147483647, kRed); }, true},
      {"pixels on the border", [](Dc& dc) { dc.SetPixel(-1, 0, kRed); dc.SetPixel(50, 0, kRed); dc.SetPixel(0, 40, kRed); dc.SetPixel(0, -1, kRed); }, false},
      {"text box outside", [](Dc& dc) { dc.DrawText("Some words to break", -100, -100, -10, -10, DT_WORDBREAK); }, false},
      {"text box across", [](Dc& dc) { dc.DrawText("Some words to break over lines", -30, 5, 80, 200, DT_WORDBREAK | DT_NOCLIP); }, true},
  };
  for (const auto& c : cases) {
    // Columns end at 49 and rows at 39, so the pixels (50,0) and (0,40) are the first ones
    // outside.
    GuardedCanvas canvas(50, 40);
    // Large bold letters reach well across the edges; the figures ignore the font.
    canvas.dc().SelectFont(CreateFont({24, FW_BOLD, false, false, "Arial"}));
    c.draw(canvas.dc());
    EXPECT_TRUE(canvas.GuardIntact()) << c.name;
    // Ink gives a right side of 0 when nothing was drawn, so this compares drawn or not with the
    // table.
    EXPECT_EQ(canvas.Ink().right > 0, c.drawsInside) << c.name;
  }
}

// ---------------------------------------------------------------------------
// Pixel formats

TEST(GdiFormats, ColoursPackIntoEachLayout) {
  // The raw value is the packed pixel. Grey 16 in 5-6-5 keeps the top bits of each channel, 16 >>
  // 3 = 2 for red and blue and 16 >> 2 = 4 for green. In 5-5-5 red sits one bit lower, 31 << 10,
  // and the top bit stays clear.
  struct Case {
    const char* name;
    PixelFormat format;
    ColorRef color;
    uint32_t raw;
  } cases[] = {
      {"5-6-5 red", PixelFormat::Rgb565(), Rgb(255, 0, 0), 0xF800},
      {"5-6-5 grey 16", PixelFormat::Rgb565(), Rgb(16, 16, 16), (2u << 11) | (4u << 5) | 2u},
      {"5-5-5 red", PixelFormat::Rgb555(), Rgb(255, 0, 0), 0x7C00},
      {"5-5-5 green", PixelFormat::Rgb555(), Rgb(0, 255, 0), 0x03E0},
      {"5-5-5 white", PixelFormat::Rgb555(), Rgb(255, 255, 255), 0x7FFF},
      {"24-bit", PixelFormat::Rgb888(24), Rgb(1, 2, 3), 0x010203},
      {"32-bit", PixelFormat::Rgb888(32), Rgb(0xAA, 0xBB, 0xCC), 0xAABBCC},
  };
  for (const auto& c : cases) {
    GuardedCanvas canvas(6, 4, c.format);
    // The other checks mean nothing if the context refuses the format, so this one ends the test.
    ASSERT_TRUE(canvas.dc().CanDraw()) << c.name;
    // Fills columns 1 to 4 and rows 1 to 2.
    canvas.dc().FillSolidRect(1, 1, 5, 3, c.color);
    // In the 32-bit case the fourth byte held 0xAB before, so the equal value also shows that the
    // fill clears it.
    EXPECT_EQ(canvas.Raw(1, 1), c.raw) << c.name;
    EXPECT_EQ(canvas.Raw(4, 2), c.raw) << c.name;
    // Column 5 is the excluded right edge; together with the two pixels above it pins down both
    // ends of the fill.
    EXPECT_NE(canvas.Raw(5, 2), c.raw) << c.name;
    EXPECT_TRUE(canvas.GuardIntact()) << c.name;
    // Text blends into every layout without touching the guard.
    canvas.dc().SelectFont(CreateFont({12, FW_NORMAL, false, false, "Arial"}));
    // Placed partly outside on purpose, so that blending and clipping work together in each
    // layout.
    EXPECT_TRUE(canvas.dc().TextOut(-2, -2, "Wg")) << c.name;
    EXPECT_TRUE(canvas.GuardIntact()) << c.name;
  }
}

TEST(GdiFormats, UnusablePixelsAreRefusedQuietly) {
  // A buffer of 4096 bytes shared by the cases, with a known fill, so a write by any of the
  // refused contexts shows in the comparison at the end.
  std::vector<uint8_t> pixels(64 * 64, 7);
  const std::vector<uint8_t> before = pixels;
  // One fault to a row: a format without direct colours, a null pointer, a pitch of 8 bytes where
  // 16 pixels need 32, missing masks, and a negative width.
  struct Case {
    const char* name;
    uint8_t* pixels;
    int width, height, pitch;
    PixelFormat format;
  } cases[] = {
      {"8-bit palette", pixels.data(), 16, 16, 16, PixelFormat::Indexed8()},
      {"no pixels", nullptr, 16, 16, 32, PixelFormat::Rgb565()},
      {"pitch too small", pixels.data(), 16, 16, 8, PixelFormat::Rgb565()},
      {"no masks", pixels.data(), 16, 16, 32, PixelFormat{16, 0, 0, 0}},
      {"negative size", pixels.data(), -4, 16, 32, PixelFormat::Rgb565()},
  };
  for (const auto& c : cases) {
    // Keeps messages about the refusal out of the test's output. What they say is not checked.
    testing::internal::CaptureStderr();
    Dc dc(c.pixels, c.width, c.height, c.pitch, c.format);
    EXPECT_FALSE(dc.CanDraw()) << c.name;
    EXPECT_FALSE(dc.TextOut(0, 0, "text")) << c.name;
    // These calls return nothing useful here; they must simply come back without touching memory,
    // even with the null pointer.
    dc.FillSolidRect(0, 0, 16, 16, kRed);
    dc.Rectangle(0, 0, 16, 16);
    dc.RoundRect(0, 0, 16, 16, 4, 4);
    dc.LineTo(15, 15);
    dc.SetPixel(1, 1, kRed);
    dc.DrawText("text", 0, 0, 16, 16, DT_WORDBREAK);
    // Ends the capture and drops the text. It has to happen in each round, as only one capture of
    // a stream can be open at a time.
    testing::internal::GetCapturedStderr();
    // Measuring does not need the pixels.
    EXPECT_GT(dc.GetTextExtent("text").cx, 0) << c.name;
  }
  EXPECT_EQ(pixels, before);
}

// A setter gives back the value it replaces, so the test reads the state of the context by setting
// it.
TEST(GdiState, SettersReturnThePreviousValueAndResetRestoresDefaults) {
  GuardedCanvas canvas(20, 20);
  Dc& dc = canvas.dc();
  // The first call on a fresh context shows the default, black text.
  EXPECT_EQ(dc.SetTextColor(kRed), Rgb(0, 0, 0));
  EXPECT_EQ(dc.SetTextColor(kBlue), kRed);
  EXPECT_EQ(dc.SetBkColor(kGreen), Rgb(255, 255, 255));
  EXPECT_EQ(dc.SetBkMode(TRANSPARENT), OPAQUE);
  EXPECT_EQ(dc.SetBkMode(42), 0);  // refused
  // Returning TRANSPARENT shows that the refused value 42 left the earlier mode in place.
  EXPECT_EQ(dc.SetBkMode(OPAQUE), TRANSPARENT);
  EXPECT_EQ(dc.SetTextAlign(TA_CENTER | TA_BASELINE), static_cast<unsigned>(TA_LEFT | TA_TOP));
  auto font = CreateFont({30, FW_NORMAL, false, false, "Arial"});
  // Null stands for "no font selected", the state of a new context.
  EXPECT_EQ(dc.SelectFont(font), nullptr);
  // Selecting null is allowed and hands back the font chosen before.
  EXPECT_EQ(dc.SelectFont(nullptr), font);
  // Selected again so that the reset below has a font to drop; the pen and brush set next serve
  // the same purpose.
  dc.SelectFont(font);
  dc.SetPen(PS_SOLID, 3, kRed);
  dc.SetBrush(false, 0);
  dc.ResetToDefaults();
  // The colour was blue before the reset, so black can only come from the defaults. The lines
  // after this read the mode, alignment and font in the same way.
  EXPECT_EQ(dc.SetTextColor(kRed), Rgb(0, 0, 0));
  EXPECT_EQ(dc.SetBkMode(TRANSPARENT), OPAQUE);
  EXPECT_EQ(dc.SetTextAlign(TA_LEFT), static_cast<unsigned>(TA_LEFT | TA_TOP));
  EXPECT_EQ(dc.SelectFont(nullptr), nullptr);
  // Pen and brush have no value to read back here, so they are seen by drawing. A 3 by 3 rectangle
  // with a one-pixel black outline leaves (1,1) as its single inside pixel, which the white brush
  // fills; the earlier red three-pixel pen would have covered it.
  dc.Rectangle(0, 0, 3, 3);
  EXPECT_EQ(canvas.At(0, 0), kBlack565);
  EXPECT_EQ(canvas.At(1, 1), kWhite565);
}

}  // namespace
}  // namespace platform
