// Bitmap fonts: loading ".fgf" files, handles, glyph lookup, baseline,
// justification, escapes and the cut of long texts.
#include <cstring>
#include <memory>

#include "tests/display/font_fixture.h"
#include "tests/display/raster_fixture.h"

namespace rastertest {
namespace {

using fonttest::GlyphFromRows;
using fonttest::Ink;
using fonttest::MakeFont;
using fonttest::Pixels;
using fonttest::SampleFont;
using fonttest::WriteFont;
using raster::State;

// Builds small fonts in memory, writes them to a temporary directory, loads them with
// rl_loadfont() and compares what the library draws with what the font data says it should.
// Loading makes a font current, and the glyph, width and drawing calls work on the current font.
// Painted() gives the positions drawn in a buffer, and Ink() gives the expected ones from the
// font, a left edge and the row of the cells' bottom. Since the cells reach below the baseline,
// that row usually differs from the cursor's y.
constexpr uint16_t kInk = 0xF81F;

// Adds a temporary directory and font helpers to the started display of RasterTest.
class FontTest : public RasterTest {
 protected:
  // Loaded fonts and the justification are library state that a test may leave changed: -1 frees
  // every font, and (-1, -1) is the default of starting at x with the baseline on y. The base
  // class stops the display last.
  void TearDown() override {
    rl_freefont(-1);
    rl_setfontjustify(-1, -1);
    RasterTest::TearDown();
  }
  // Returns the path for rl_loadfont(). An empty path means that writing failed; it is reported
  // with EXPECT because ASSERT cannot be used in a function that returns a value.
  std::string Write(const std::string& name, const demotools::FgfFont& font) {
    std::string path = WriteFont(dir_, name, font);
    EXPECT_FALSE(path.empty()) << name;
    return path;
  }
  // Writes the bytes unchecked, so it can also make files that the loader must refuse.
  std::string WriteBytes(const std::string& name, const std::vector<uint8_t>& bytes) {
    return dir_.Write(name, std::string(bytes.begin(), bytes.end())).string();
  }
  // Draws `text` of `length` bytes at (x, y) in kInk on a fresh 200 x 100 buffer.
  int DrawOnFreshBuffer(const std::string& text, int x, int y) {
    // The buffer stays active when the slot is returned, so a caller that wants to release it has
    // to deactivate it first.
    int slot = MakeActiveBuffer(200, 100);
    rl_setcurrentcolor(kInk);
    rl_setposition(x, y);
    rl_drawfontstring(text.data(), static_cast<int>(text.size()));
    return slot;
  }

  testsupport::TempDir dir_{"fonts"};
};

TEST_F(FontTest, WrittenFontsReadBackGlyphForGlyph) {
  struct Case {
    const char* name;
    std::optional<demotools::FgfFont> font;
  };
  const Case cases[] = {
      {"hand-made, 96 glyphs", SampleFont(false)},
      {"hand-made, 256 glyphs", SampleFont(true)},
      {"Liberation Sans 12, 96 glyphs",
       demotools::RenderFgf(demotools::LiberationFont("LiberationSans-Regular.ttf"), 12, false)},
      {"Liberation Serif 20 bold, 256 glyphs",
       demotools::RenderFgf(demotools::LiberationFont("LiberationSerif-Bold.ttf"), 20, true)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.font);
    const int handle = rl_loadfont(Write("f.fgf", *c.font).c_str());
    ASSERT_GT(handle, 0);
    int inked = 0;
    // Goes through all 256 codes for the 96-glyph fonts too: a code without a glyph must report 0
    // x 0 and a null mask.
    for (int code = 0; code < 256; ++code) {
      const demotools::FgfGlyph* g = c.font->Find(code);
      int w = -1, h = -1;
      rl_glyphsize(code, w, h);
      EXPECT_EQ(w, g ? g->width : 0) << "code " << code;
      EXPECT_EQ(h, g ? g->height : 0) << "code " << code;
      EXPECT_EQ(rl_glyphwidth(code), w);
      const uint8_t* mask = rl_glyphaddress(code);
      // A glyph that exists but has an empty mask also has no address, although its size is still
      // reported.
      if (!g || g->mask.empty()) {
        EXPECT_EQ(mask, nullptr) << "code " << code;
        continue;
      }
      ASSERT_NE(mask, nullptr) << "code " << code;
      // Loaded masks are bottom row first.
      const size_t rowBytes = static_cast<size_t>(g->RowBytes());
      for (int r = 0; r < g->height; ++r) {
        // Row r in memory is row height - 1 - r of the source: for a glyph of 7 rows, loaded row 0
        // is source row 6.
        ASSERT_EQ(0, std::memcmp(mask + r * rowBytes, g->mask.data() + (g->height - 1 - r) * rowBytes, rowBytes))
            << "code " << code << " row " << r;
      }
      for (uint8_t b : g->mask) inked += b != 0;
    }
    // Guards the comparison itself: a font of blank masks would match without proving anything.
    EXPECT_GT(inked, 0);
    rl_freefont(handle);
  }
}

TEST_F(FontTest, RefusedFilesGiveZeroAndLeaveTheTableAlone) {
  const std::vector<uint8_t> good = demotools::EncodeFgf(SampleFont(false));
  const std::vector<uint8_t> goodWide = demotools::EncodeFgf(SampleFont(true));
  ASSERT_FALSE(good.empty());
  // A slot of 1 x 1 byte, and glyph 0x20 9 pixels wide (2 bytes a row).
  std::vector<uint8_t> oversized(2 + 3 * 96, 0);
  oversized[0] = 1;
  oversized[1] = 1;
  // The file is 2 header bytes, then 96 widths, 96 heights and 96 slots of 1 byte. This is the
  // width of code 0x20, and its height follows 96 bytes later. Nine pixels need 2 bytes, one more
  // than the slot has.
  oversized[2] = 9;
  oversized[2 + 96] = 1;
  // The same at the last code of a 256-glyph font's last group.
  std::vector<uint8_t> oversizedWide(2 + 3 * 256, 0);
  oversizedWide[0] = 0x81;
  oversizedWide[1] = 1;
  // The 256-glyph layout has four groups of 64 codes, each with 64 widths, 64 heights and 64
  // slots, here 192 bytes in all. The last group starts at 2 + 3 * 192 = 578, so code 255 has its
  // width at 641 and its height at 705. A width of 16 needs 2 bytes in a 1-byte slot.
  oversizedWide[2 + 3 * 3 * 64 + 63] = 16;
  oversizedWide[2 + 3 * 3 * 64 + 64 + 63] = 1;
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    // False for the case where no file is written and the path leads nowhere.
    bool exists = true;
  };
  const Case cases[] = {
      {"missing file", {}, false},
      {"empty file", {}},
      {"one header byte", {good[0]}},
      {"header only", {good[0], good[1]}},
      {"96 glyphs, one byte short", std::vector<uint8_t>(good.begin(), good.end() - 1)},
      {"256 glyphs, one byte short", std::vector<uint8_t>(goodWide.begin(), goodWide.end() - 1)},
      {"glyph larger than its slot", oversized},
      {"last glyph of 256 larger than its slot", oversizedWide},
  };
  // Loaded before the bad files, so that a refused file which disturbed the table or the current
  // font would be noticed.
  ASSERT_EQ(rl_loadfont(WriteBytes("good.fgf", good).c_str()), 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = c.exists ? WriteBytes("bad.fgf", c.bytes) : (dir_.Path() / "none.fgf").string();
    EXPECT_EQ(rl_loadfont(path.c_str()), 0);
    // Glyph 'A' of the sample font is 5 pixels wide.
    EXPECT_EQ(rl_glyphwidth('A'), 5) << "the good font stays current";
  }
  // Nothing was taken: the next font gets handle 2, and bytes after the
  // glyph data do not matter.
  std::vector<uint8_t> longer = good;
  longer.insert(longer.end(), 10, 0xEE);
  EXPECT_EQ(rl_loadfont(WriteBytes("longer.fgf", longer).c_str()), 2);
}

TEST_F(FontTest, HandlesAreTheLowestFreeEntries) {
  const std::string narrow = Write("narrow.fgf", SampleFont(false));
  const std::string other = Write("other.fgf", MakeFont(false, {{'A', GlyphFromRows({"###"})}}));
  // Handles count from 1, since 0 is the answer for a font that was not loaded.
  for (int i = 1; i <= kFontSlots; ++i) ASSERT_EQ(rl_loadfont(narrow.c_str()), i);
  EXPECT_EQ(rl_loadfont(narrow.c_str()), 0) << "all 32 in use";

  rl_freefont(5);
  EXPECT_EQ(rl_loadfont(other.c_str()), 5);
  // 'A' is 3 pixels wide in this font and 5 in the other, so its width tells which of the two is
  // current.
  EXPECT_EQ(rl_glyphwidth('A'), 3) << "a loaded font becomes current";
  rl_selectfont(7);
  EXPECT_EQ(rl_glyphwidth('A'), 5);
  // Handles outside 1 to 32 are ignored, far negative ones included.
  for (int ignored : {0, 33, -0x7FFFFFFF + 40, 1000}) rl_selectfont(ignored);
  EXPECT_EQ(rl_glyphwidth('A'), 5) << "selecting nothing keeps the current font";

  // Font 7 is current, so freeing 9 must not affect it, and selecting the now empty entry 9 must
  // leave 7 in place.
  rl_freefont(9);
  rl_selectfont(9);
  EXPECT_EQ(rl_glyphwidth('A'), 5) << "a free entry cannot be selected";
  rl_freefont(0);
  rl_freefont(33);
  EXPECT_EQ(rl_glyphwidth('A'), 5) << "0 and 33 free nothing";

  rl_freefont(7);
  EXPECT_EQ(rl_glyphwidth('A'), 0) << "freeing the current font leaves none current";
  EXPECT_EQ(rl_fontstringwidth("AB", 2), 0);

  // Frees the whole table, so the numbering starts from 1 again.
  rl_freefont(-1);
  EXPECT_EQ(rl_loadfont(other.c_str()), 1);
  EXPECT_EQ(rl_loadfont(other.c_str()), 2);
}

TEST_F(FontTest, BaselineOffsetIsTheBlankRowsUnderA) {
  struct Case {
    const char* name;
    demotools::FgfGlyph a;
    int baseline;
  };
  const Case cases[] = {
      {"no blank row", GlyphFromRows({"##", "#.", ".#"}), 0},
      {"one blank row", GlyphFromRows({"##", "#.", ".."}), 1},
      {"two blank rows", GlyphFromRows({"#########", "#........", ".........", "........."}), 2},
      {"ink only on the right of a wide row", GlyphFromRows({"........#", ".........", "........."}), 2},
      {"no ink at all", GlyphFromRows({"...", "..."}), 0},
      {"no A", demotools::FgfGlyph{}, 0},
  };
  // Gives the text some ink even when 'A' is blank or missing, so the offset can be seen in every
  // case.
  const demotools::FgfGlyph b = GlyphFromRows({"#", "#", "#", "#"});
  for (bool wide : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << (wide ? ", 256 glyphs" : ", 96 glyphs"));
      // Both layouts are tried because glyph data lies at different places in them. The 9-pixel
      // rows take 2 bytes each, so a blank row can only be told by looking at both. A glyph with
      // no ink at all counts as offset 0 and not as its full height.
      const auto font = MakeFont(wide, {{'A', c.a}, {'B', b}});
      ASSERT_GT(rl_loadfont(Write("a.fgf", font).c_str()), 0);
      // Baseline justification puts the bottom of 'A' on the cursor row:
      // the glyphs' bottom rows lie `baseline` rows lower.
      int slot = DrawOnFreshBuffer("AB", 20, 40);
      EXPECT_EQ(Painted(slot), Ink(font, "AB", 20, 40 + c.baseline));
      // Empties the font table for the next case, which would otherwise add one more font on each
      // pass.
      rl_freefont(-1);
      rl_deactivatebuffers();
      rl_releasebuffer(slot);
    }
  }
}

TEST_F(FontTest, CodesOutsideThe96GlyphLayoutHaveNoGlyph) {
  const demotools::FgfGlyph bar = GlyphFromRows({"##", "##"});
  struct Case {
    bool wide;
    int code;
    int width;
  };
  // 0x7F is not among the codes, because in a text it is the escape byte and would not be drawn as
  // a glyph.
  const Case cases[] = {{false, 0x1F, 0}, {false, 0x80, 0}, {false, 0xFF, 0}, {false, 0x00, 0}, {false, 0x20, 2},
                        {false, 0x7E, 2}, {true, 0x1F, 2},  {true, 0x80, 2},  {true, 0xFF, 2},  {true, 0x00, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.wide ? "256" : "96") << " glyphs, code " << c.code);
    std::map<int, demotools::FgfGlyph> glyphs;
    // Fills every code the layout can hold, 0x20 to 0x7F or 0 to 0xFF, with the same 2 x 2 bar. A
    // width of 0 then means that the code has no place in the layout and not that the font lacks
    // the glyph.
    for (int code = c.wide ? 0 : 0x20; code < (c.wide ? 256 : 0x80); ++code) glyphs[code] = bar;
    ASSERT_GT(rl_loadfont(Write("all.fgf", MakeFont(c.wide, glyphs)).c_str()), 0);
    EXPECT_EQ(rl_glyphwidth(c.code), c.width);
    // No terminating zero: the length passed along decides where the text ends, so code 0 can be
    // tested like the others.
    const char text[] = {static_cast<char>(c.code)};
    EXPECT_EQ(rl_fontstringwidth(text, 1), c.width);
    int slot = MakeActiveBuffer(40, 20);
    rl_setcurrentcolor(kInk);
    rl_setposition(10, 10);
    rl_drawfontstring(text, 1);
    // The bar has two solid rows, so a glyph paints width x 2 = 4 pixels and a missing one none.
    EXPECT_EQ(Painted(slot).size(), static_cast<size_t>(c.width * 2));
    EXPECT_EQ(State().cursorX, 10 + c.width);
    rl_freefont(-1);
    rl_deactivatebuffers();
    rl_releasebuffer(slot);
  }
}

TEST_F(FontTest, JustificationPlacesTheTextAroundTheCursor) {
  // "AB" is 9 pixels wide (span 8); the cells are 7 rows, 'A' has 2 blank
  // rows under it. Cursor at (100, 50).
  struct Case {
    int horizontal, vertical;
    int left, bottom;
    const char* what;
  };
  // Centring moves the left edge by half the span, 100 - 4 = 96, and ending at x by the whole
  // span, 100 - 8 = 92. The bottom row is 50 + 2 = 52 on the baseline and 50 + 6 = 56 when the 7
  // rows hang from y; centred on y it is 54, midway between the two.
  const Case cases[] = {
      {-1, -1, 100, 52, "starts at x, bottom of A on y"},
      {0, -1, 96, 52, "centred on x"},
      {1, -1, 92, 52, "ends at x"},
      {-1, 0, 100, 54, "centred on y"},
      {-1, 1, 100, 56, "top of the tallest glyph on y"},
      {0, 1, 96, 56, "centred on x, hanging below y"},
      {1, 1, 92, 56, "ends at x, hanging below y"},
  };
  const auto font = SampleFont();
  ASSERT_EQ(rl_loadfont(Write("s.fgf", font).c_str()), 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rl_setfontjustify(c.horizontal, c.vertical);
    int slot = DrawOnFreshBuffer("AB", 100, 50);
    const Pixels expected = Ink(font, "AB", c.left, c.bottom);
    EXPECT_EQ(Painted(slot), expected);
    // Painted() only tells that a pixel changed, so the colour is checked separately.
    for (auto [x, y] : expected) ASSERT_EQ(Pixel16(slot, x, y), kInk);
    // Counted from the shifted left edge and not from the cursor: text that ends at x = 100 starts
    // at 92 and leaves x at 101.
    EXPECT_EQ(State().cursorX, c.left + 9) << "x ends after the last glyph";
    EXPECT_EQ(State().cursorY, 50) << "y is restored";
    rl_deactivatebuffers();
    rl_releasebuffer(slot);
  }
  // A one-glyph text has no span to centre: it starts at x.
  rl_setfontjustify(0, -1);
  int slot = DrawOnFreshBuffer("!", 100, 50);
  EXPECT_EQ(Painted(slot), Ink(font, "!", 100, 52));
}

TEST_F(FontTest, EscapesUnderlineWithoutTakingSpace) {
  // Cursor (100, 50), baseline justification: the bottom of 'A' is row 50,
  // the cells end on row 52, the underline is two rows below the baseline.
  const auto font = SampleFont();
  // Builds the pixels of an underline on row y, from x1 to x2 with both ends included.
  auto row = [](int y, int x1, int x2) {
    Pixels p;
    for (int x = x1; x <= x2; ++x) p.insert({x, y});
    return p;
  };
  auto with = [](Pixels a, const Pixels& b) {
    a.insert(b.begin(), b.end());
    return a;
  };
  struct Case {
    const char* name;
    std::string bytes;
    int horizontal;
    Pixels expected;
    int cursorX;
  };
  const Pixels ab = Ink(font, "AB", 100, 52);
  // 'A' is 5 pixels wide, so an underline opened after it starts at 105. The line is drawn when
  // the closing pair is met, so one that is never closed leaves no mark. Centred, the escapes
  // count for nothing: 9 pixels from 96 end at 104. Some literals are split because a hex escape
  // takes in all hex digits that follow, and "\x0CB" would be read as one character.
  const Case cases[] = {
      {"underline around AB", "\x7F_AB\x7F_", -1, with(ab, row(52, 100, 108)), 109},
      {"underline opened after A", "A\x7F_B\x7F_", -1, with(ab, row(52, 105, 108)), 109},
      {"underline never closed", "\x7F_AB", -1, ab, 109},
      {"colour escape takes no space", "A\x7F\x0C"
                                       "B",
       -1, ab, 109},
      {"centred text measures without escapes", "\x7F_A\x7F\x0C"
                                                "B\x7F_",
       0, with(Ink(font, "AB", 96, 52), row(52, 96, 104)), 105},
      {"escapes only: nothing, x stays", "\x7F_\x7F_", -1, {}, 100},
      {"escapes only, centred: nothing, x stays", "\x7F_\x7F\x0C\x7F_", 0, {}, 100},
      {"a trailing lone escape is dropped", "AB\x7F", -1, ab, 109},
      {"an escape may take 0x7F as its argument", "AB\x7F\x7F", -1, ab, 109},
  };
  ASSERT_EQ(rl_loadfont(Write("s.fgf", font).c_str()), 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set for every case, since the justification stays in force from one text to the next.
    rl_setfontjustify(c.horizontal, -1);
    // Exactly the text's bytes on the heap, so reading past them is caught.
    std::unique_ptr<char[]> text(new char[c.bytes.size()]);
    std::memcpy(text.get(), c.bytes.data(), c.bytes.size());
    int slot = MakeActiveBuffer(200, 100);
    rl_setcurrentcolor(kInk);
    rl_setposition(100, 50);
    rl_drawfontstring(text.get(), static_cast<int>(c.bytes.size()));
    EXPECT_EQ(Painted(slot), c.expected);
    // A text made only of escapes leaves x where it was, centred or not, while y is not checked
    // here.
    EXPECT_EQ(State().cursorX, c.cursorX);
    rl_deactivatebuffers();
    rl_releasebuffer(slot);
  }
}

TEST_F(FontTest, WidthSkipsEscapePairs) {
  struct Case {
    std::string bytes;
    int length;
    int width;
  };
  // 'A' is 5 wide, 'B' 4 and the space 2, so "A B" gives 11. In "A", 0x7F, "AB" the escape takes
  // the second 'A' as its argument, which leaves 5 + 4 = 9. Lengths of 0 and below give 0.
  const Case cases[] = {
      {"AB", 2, 9},        {"A\x7F\x0C"
                            "B",
                            4, 9},
      {"AB\x7F", 3, 9},    {"\x7F_\x7F_", 4, 0}, {"A\x7F" "AB", 4, 9},  // 'A' after 0x7F is a colour
      {"AB", 0, 0},        {"AB", -3, 0},        {"A B", 3, 11},
      {"A\x80" "B", 3, 9},  // no glyph in a 96-glyph font
  };
  ASSERT_EQ(rl_loadfont(Write("s.fgf", SampleFont()).c_str()), 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes) + " length " + std::to_string(c.length));
    std::unique_ptr<char[]> text(new char[std::max<size_t>(c.bytes.size(), 1)]);
    std::memcpy(text.get(), c.bytes.data(), c.bytes.size());
    EXPECT_EQ(rl_fontstringwidth(text.get(), c.length), c.width);
  }
  // A null text counts as empty, even with a length above 0.
  EXPECT_EQ(rl_fontstringwidth(nullptr, 2), 0);
}

TEST_F(FontTest, ColourEscapeTakesThePaletteEntry) {
  // The colour cube starts at entry 26 with six levels per channel, at 26 + 36 * red + 6 * green +
  // blue. So 26 + 5 is full blue, 26 + 180 = 206 full red and 26 + 215 = 241 white.
  struct Case {
    uint8_t entry;
    int r, g, b;
  };
  // The static colours, an EGA colour and corners of the colour cube.
  const Case cases[] = {{0, 0, 0, 0},          {3, 128, 128, 0},  {12, 0, 170, 0},   {26, 0, 0, 0},
                        {26 + 5, 0, 0, 255},   {206, 255, 0, 0},  {241, 255, 255, 255},
                        {251, 255, 255, 0},    {255, 255, 255, 255}};
  const auto font = SampleFont();
  ASSERT_EQ(rl_loadfont(Write("s.fgf", font).c_str()), 1);
  for (int bits : {16, 24, 32}) {
    // Has to come before the buffer is created, because the buffer takes its depth at that moment.
    rl_setdibformat(bits);
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << bits << " bits, entry " << int(c.entry));
      int slot = rl_createbuffer(40, 20);
      ASSERT_GE(slot, 0);
      rl_setactivebuffer(slot);
      rl_setcurrentcolor(rl_packrgb(1, 2, 3));
      rl_setposition(2, 10);
      // The entry is a raw byte and may be 0, so the text is passed with its length and not as a
      // terminated string.
      const char text[] = {'B', 0x7F, static_cast<char>(c.entry), 'B'};
      rl_drawfontstring(text, 4);
      // The first B (top-left ink at (2, 6): cells end on row 12, under the
      // baseline) in the colour before, the second (at (6, 6)) in the
      // palette colour.
      const platform::Surface& s = SlotSurface(slot);
      const int bytes = s.Format().BytesPerPixel();
      auto pixel = [&](int x, int y) {
        uint32_t v = 0;
        // Copies 3 bytes at most, so the unused fourth byte of a 32-bit pixel stays out of the
        // comparison.
        std::memcpy(&v, s.Pixels() + y * s.Pitch() + x * bytes, std::min(bytes, 3));
        return v;
      };
      EXPECT_EQ(pixel(2, 6), static_cast<uint32_t>(rl_packrgb(1, 2, 3)));
      EXPECT_EQ(pixel(6, 6), static_cast<uint32_t>(rl_packrgb(c.r, c.g, c.b)));
      rl_deactivatebuffers();
      rl_releasebuffer(slot);
    }
  }
}

TEST_F(FontTest, LongTextsAreCutTo256Bytes) {
  const auto font = SampleFont();
  ASSERT_EQ(rl_loadfont(Write("s.fgf", font).c_str()), 1);
  rl_setdibformat(16);
  // 300 glyphs of 4 pixels need 1200 columns. At 1600 wide the buffer's edge cannot be what ends
  // the text.
  int slot = MakeActiveBuffer(1600, 20);
  rl_setcurrentcolor(kInk);
  const std::string text(300, 'B');
  rl_setposition(0, 10);
  rl_drawfontstring(text.data(), static_cast<int>(text.size()));
  // 256 glyphs of 4 pixels each end at x = 1024, where all 300 would end at 1200.
  EXPECT_EQ(State().cursorX, 256 * 4);
  EXPECT_EQ(Painted(slot), Ink(font, std::string(256, 'B'), 0, 12));
  // An escape whose argument falls beyond the cut goes with it.
  std::string cut(255, 'B');
  // The 0x7F is byte 256, the last one kept, and its '_' is byte 257. Left without an argument the
  // escape is dropped, so 255 glyphs remain and x ends at 1020.
  cut += "\x7F_B\x7F_";
  rl_setposition(0, 10);
  // Clears the first text, whose pixels would otherwise be counted with the second.
  FillSlot(slot, 0);
  rl_drawfontstring(cut.data(), static_cast<int>(cut.size()));
  EXPECT_EQ(State().cursorX, 255 * 4);
  EXPECT_EQ(Painted(slot), Ink(font, std::string(255, 'B'), 0, 12));
}

TEST_F(FontTest, TextIgnoresTheClipAndRestoresIt) {
  const auto font = SampleFont();
  ASSERT_EQ(rl_loadfont(Write("s.fgf", font).c_str()), 1);
  int slot = MakeActiveBuffer(200, 100);
  // A clip of 11 x 11 pixels in the corner, far from the text at (150, 80), so any ink at all
  // shows that the clip was not applied.
  rl_setcliprect(0, 10, 0, 10);
  rl_setcurrentcolor(kInk);
  rl_setposition(150, 80);
  rl_drawfontstring("AB\x7F_g\x7F_", 8);
  Pixels expected = Ink(font, "ABg", 150, 82);
  // 'g' follows the 9 pixels of "AB", so it covers x = 159 to 161, and its underline lies two rows
  // below the baseline, on 80 + 2 = 82.
  for (int x = 159; x <= 161; ++x) expected.insert({x, 82});
  EXPECT_EQ(Painted(slot), expected);
  int minX, maxX, minY, maxY;
  rl_getcliprect(minX, maxX, minY, maxY);
  // The caller's clip has to be back after the text, or later drawing would no longer be limited
  // by it.
  EXPECT_EQ(std::vector<int>({minX, maxX, minY, maxY}), std::vector<int>({0, 10, 0, 10}));
  // Text across the buffer's edges is cut to the buffer.
  FillSlot(slot, 0);
  rl_setfontjustify(0, 0);
  // With both directions centred, these cursors put the text across the top left corner, the
  // bottom right corner, the left edge and the bottom edge.
  for (auto [x, y] : {std::pair{0, 0}, {199, 99}, {-3, 50}, {100, 103}}) {
    rl_setposition(x, y);
    rl_drawfontstring("ABgAB", 5);
  }
  for (auto [x, y] : Painted(slot)) ASSERT_TRUE(x >= 0 && x < 200 && y >= 0 && y < 100);
  EXPECT_FALSE(Painted(slot).empty());
}

TEST_F(FontTest, NothingWithoutACurrentFontOrABuffer) {
  ASSERT_EQ(rl_loadfont(Write("s.fgf", SampleFont()).c_str()), 1);
  rl_deactivatebuffers();
  rl_setposition(5, 5);
  rl_drawfontstring("AB", 2);  // no buffer: nothing to draw on
  // Font 1 is the current one, so freeing it leaves no font to draw with while the next call does
  // have a buffer.
  rl_freefont(1);
  int slot = DrawOnFreshBuffer("AB", 100, 50);
  EXPECT_TRUE(Painted(slot).empty());
  // Without a font the cursor does not advance and stays where the helper put it.
  EXPECT_EQ(State().cursorX, 100);
  EXPECT_EQ(rl_glyphaddress('A'), nullptr);
}

}  // namespace
}  // namespace rastertest
