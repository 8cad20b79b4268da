// Images through the virtual-buffer layer: where puts land, that they stay
// in the buffer, grabs, copies between memory images, and that every call
// leaves the active buffer and its clip as it found them.
#include <cstring>
#include <functional>
#include <memory>

#include "tests/vb/vb_fixture.h"

namespace vbtest {
namespace {

using rastertest::FillSlot;
using rastertest::Painted;
using rastertest::Pixel16;
using rastertest::SetPixel16;

// Must not equal an image pixel that a test expects to see. In the 70 x 50 image below, column 64
// of row 7 has this very value, but it lands at x = 61, outside the 60-wide buffer. Check this
// again when changing sizes or positions.
constexpr uint16_t kBackground = 0x0841;

// A width x height image, bottom row first, whose pixel tells its column
// and row from the top; never 0 except where `holes` puts transparent pixels.
std::vector<uint16_t> TopNumbered(int width, int height, bool holes = false) {
  std::vector<uint16_t> image(static_cast<size_t>(width) * height);
  for (int top = 0; top < height; ++top) {
    for (int x = 0; x < width; ++x) {
      const bool hole = holes && (x + top) % 4 == 0;
      // Row `top` goes to memory row height - 1 - top, so the image's last row comes first. The
      // value holds the row in the high byte and the column in the low one: column 4 of row 2 is
      // 0x305. That split holds for up to 255 columns.
      image[(height - 1 - top) * width + x] = hole ? 0 : static_cast<uint16_t>(0x100 * (top + 1) + x + 1);
    }
  }
  return image;
}
// The value TopNumbered stores where there is no hole. The two formulas have to stay the same, as
// the tests build an image with one and work out expectations with the other.
uint16_t TopNumber(int x, int top) { return static_cast<uint16_t>(0x100 * (top + 1) + x + 1); }

using ImageTest = BlitModeTest;

TEST_F(ImageTest, PastesPutTheTopLeftAtXYAndStayInTheBuffer) {
  constexpr int kW = 60, kH = 40;
  struct Variant {
    const char* name;
    // Gives the calls one shape, so that one loop can run them all. The functions themselves take
    // the height last, after two arguments that are 0 here.
    std::function<void(int vb, std::vector<uint16_t>& image, int x, int y, int w, int h)> paste;
    bool transparent;
    // The flipped variant is handed its rows top first, the other two bottom first. The picture
    // expected on the buffer is the same for all.
    bool storedTopFirst;
  };
  const Variant variants[] = {
      {"PasteImage", [](int vb, auto& i, int x, int y, int w, int h) { PasteImage(vb, i.data(), x, y, w, 0, 0, h); },
       false, false},
      {"PasteImageTransparent",
       [](int vb, auto& i, int x, int y, int w, int h) { PasteImageTransparent(vb, i.data(), x, y, w, 0, 0, h); },
       true, false},
      {"PasteImageTransparentFlipped",
       [](int vb, auto& i, int x, int y, int w, int h) {
         PasteImageTransparentFlipped(vb, i.data(), x, y, w, 0, 0, h);
       },
       true, true},
  };
  struct Spot {
    int x, y, w, h;
  };
  // Inside, over each edge, an exact fit, larger than the buffer on all four sides, wholly below
  // it, wholly left of it, and the single last pixel.
  const Spot spots[] = {{10, 20, 7, 5},   {-4, 2, 9, 6},   {55, 37, 8, 4},  {0, 0, 60, 40},
                        {-3, -2, 70, 50}, {3, 100, 6, 3},  {-20, 5, 6, 3},  {59, 39, 1, 1}};
  const int slot = MakeActiveBuffer(kW, kH);
  // MakeActiveBuffer leaves the new buffer active. Making the screen active instead means each
  // paste has to switch to `slot` and back, which the check after the pixels looks for.
  rl_setactivebuffer(screen_);
  for (const Variant& v : variants) {
    for (const Spot& s : spots) {
      SCOPED_TRACE(testing::Message() << v.name << " at " << s.x << "," << s.y << " " << s.w << "x" << s.h);
      FillSlot(slot, kBackground);
      std::vector<uint16_t> image = TopNumbered(s.w, s.h, true);
      if (v.storedTopFirst) rl_fliprows(image.data(), s.w, s.h);
      // Taken after the row flip, so it is the layout the call really receives. A paste that turns
      // rows round in place must turn them back.
      const std::vector<uint16_t> before = image;
      v.paste(slot, image, s.x, s.y, s.w, s.h);
      EXPECT_EQ(image, before) << "the caller's image is given back as it was";
      for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
          const int col = x - s.x, top = y - s.y;
          uint16_t expected = kBackground;
          if (col >= 0 && col < s.w && top >= 0 && top < s.h) {
            // A hole is a 0 in the image: the opaque paste writes it, the transparent ones leave
            // the background. For the image at (10, 20), buffer pixel (12, 22) is column 2 of row
            // 2 and a hole, while (11, 22) is column 1 of row 2 and must be 0x302.
            const bool hole = (col + top) % 4 == 0;
            if (!hole) expected = TopNumber(col, top);
            if (hole && !v.transparent) expected = 0;
          }
          ASSERT_EQ(Pixel16(slot, x, y), expected) << "at " << x << "," << y;
        }
      }
      EXPECT_EQ(rl_getactivebuffer(), screen_);
    }
  }
}

TEST_F(ImageTest, FullScreenImageCoversTheScreen) {
  std::vector<uint16_t> image = TopNumbered(640, 480);
  // At this size the numbers pass 16 bits, and column 255 of row 254 gives 0x10000, which is cut
  // to 0. Setting the lowest bit keeps every pixel nonzero, so the count of painted pixels below
  // can reach the full screen.
  for (uint16_t& p : image) p = static_cast<uint16_t>(p | 1);
  // The call takes no size, so the image has to have exactly the 640 x 480 pixels of the screen
  // buffer.
  PasteFullScreenImage(screen_, image.data());
  EXPECT_EQ(Pixel16(screen_, 0, 0), TopNumber(0, 0) | 1);
  // The sum for the last pixel is 0x1E280, so both sides compare the low 16 bits, 0xE281 with the
  // lowest bit set.
  EXPECT_EQ(Pixel16(screen_, 639, 479), static_cast<uint16_t>(TopNumber(639, 479) | 1));
  EXPECT_EQ(Painted(screen_).size(), 640u * 480u);
}

TEST_F(ImageTest, PartOfAnImageThroughAWindow) {
  // The image's pixel (sourceX, sourceY) from its top lands at (x, y), and
  // only the window at (x, y) shows, cut to the buffer.
  constexpr int kW = 50, kH = 30;
  struct Case {
    int x, y, sourceX, sourceY, imageW, imageH, windowW, windowH;
  };
  const Case cases[] = {
      {5, 6, 0, 0, 10, 8, 10, 8},   {5, 6, 3, 2, 10, 8, 4, 5},    {5, 6, 3, 2, 10, 8, 40, 40},
      {-2, -3, 0, 0, 10, 8, 6, 6},  {45, 25, 1, 1, 10, 8, 20, 20}, {5, 6, -2, -1, 10, 8, 6, 6},
      {60, 6, 0, 0, 10, 8, 5, 5},   {5, 6, 0, 0, 10, 8, 0, 5},
  };
  const int slot = MakeActiveBuffer(kW, kH);
  // Set while `slot` is still the active buffer, so it becomes that buffer's clip. It covers only
  // x 1 to 2 and y 3 to 4, yet the draws are expected all over the buffer: the call must set its
  // own clip and then put this one back.
  rl_setcliprect(1, 2, 3, 4);
  rl_setactivebuffer(screen_);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "at " << c.x << "," << c.y << " from " << c.sourceX << "," << c.sourceY
                                    << " window " << c.windowW << "x" << c.windowH);
    FillSlot(slot, kBackground);
    const std::vector<uint16_t> image = TopNumbered(c.imageW, c.imageH, true);
    DrawImagePartTransparent(slot, image.data(), c.x, c.y, c.sourceX, c.sourceY, c.imageW, c.imageH, c.windowW,
                             c.windowH);
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) {
        // The image column and row that fall on this buffer pixel. With source (3, 2) drawn at (5,
        // 6), buffer pixel (5, 6) shows column 3 of row 2, 0x304. With source (-2, -1) the image
        // only begins at (7, 7), and the window's first two columns and first row keep the
        // background.
        const int col = x - c.x + c.sourceX, top = y - c.y + c.sourceY;
        const bool inWindow = x >= c.x && x < c.x + c.windowW && y >= c.y && y < c.y + c.windowH;
        uint16_t expected = kBackground;
        if (inWindow && col >= 0 && col < c.imageW && top >= 0 && top < c.imageH && (col + top) % 4 != 0) {
          expected = TopNumber(col, top);
        }
        ASSERT_EQ(Pixel16(slot, x, y), expected) << "at " << x << "," << y;
      }
    }
    // rl_getcliprect reads the clip of the active buffer, so `slot` is made active for the
    // question and the screen again for the next case.
    rl_setactivebuffer(slot);
    int minX, maxX, minY, maxY;
    rl_getcliprect(minX, maxX, minY, maxY);
    EXPECT_EQ(std::vector<int>({minX, maxX, minY, maxY}), std::vector<int>({1, 2, 3, 4})) << "clip restored";
    rl_setactivebuffer(screen_);
  }
}

TEST_F(ImageTest, EveryCallGivesBackTheActiveBufferAndItsClip) {
  const int other = MakeActiveBuffer(64, 64);
  rl_setactivebuffer(screen_);
  // An unusual clip on the active buffer, so that a call which resets the clip to the full size is
  // caught. When the loop draws on the screen itself, target and active buffer are the same one.
  rl_setcliprect(10, 20, 30, 40);
  std::vector<uint16_t> image(16 * 16, 0x1234);
  std::vector<uint16_t> grabbed(16 * 16);
  const std::pair<const char*, std::function<void(int vb)>> calls[] = {
      {"PasteImage", [&](int vb) { PasteImage(vb, image.data(), 1, 1, 16, 0, 0, 16); }},
      {"PasteImageTransparent", [&](int vb) { PasteImageTransparent(vb, image.data(), 1, 1, 16, 0, 0, 16); }},
      {"PasteImageTransparentFlipped",
       [&](int vb) { PasteImageTransparentFlipped(vb, image.data(), 1, 1, 16, 0, 0, 16); }},
      {"DrawImagePartTransparent",
       [&](int vb) { DrawImagePartTransparent(vb, image.data(), 1, 1, 0, 0, 16, 16, 5, 5); }},
      {"GrabVirtualBufferRect", [&](int vb) { GrabVirtualBufferRect(vb, grabbed.data(), 0, 0, 1, 1, 0, 16, 16, 16); }},
      {"GrabVirtualBufferRectOpaque",
       [&](int vb) { GrabVirtualBufferRectOpaque(vb, grabbed.data(), 0, 0, 1, 1, 16, 16); }},
      {"DrawRectangle", [&](int vb) { DrawRectangle(vb, 1, 1, 9, 9, 255, 0, 0, 1); }},
      {"DrawRoundRect", [&](int vb) { DrawRoundRect(vb, 1, 1, 9, 9, 255, 0, 0, 1); }},
      {"DrawDashedRectangle", [&](int vb) { DrawDashedRectangle(vb, 1, 1, 9, 9, 255, 0, 0, 0, 0xF0F0); }},
      {"DrawLine", [&](int vb) { DrawLine(vb, 1, 1, 9, 9, 255, 0, 0); }},
      {"FillRectangleCoords", [&](int vb) { FillRectangleCoords(vb, 1, 1, 9, 9, 255, 0, 0); }},
      {"ClearVirtualBuffer", [&](int vb) { ClearVirtualBuffer(vb, 0x1234); }},
  };
  for (const auto& [name, call] : calls) {
    // Two real buffers, then numbers the test holds no buffer under. A call on those must still
    // leave the active buffer and its clip alone.
    for (int vb : {other, screen_, -1, 31, 40}) {
      SCOPED_TRACE(testing::Message() << name << " on vb " << vb);
      // Cleared before each call, so whatever is found painted on it afterwards came from this
      // call.
      FillSlot(other, 0);
      call(vb);
      EXPECT_EQ(rl_getactivebuffer(), screen_);
      int minX, maxX, minY, maxY;
      rl_getcliprect(minX, maxX, minY, maxY);
      EXPECT_EQ(std::vector<int>({minX, maxX, minY, maxY}), std::vector<int>({10, 20, 30, 40}));
      if (vb != other) {
        EXPECT_TRUE(Painted(other).empty()) << "only the named buffer is drawn on";
      }
    }
  }
  // With no buffer active before, none is active after.
  rl_deactivatebuffers();
  // Here there is no earlier buffer to go back to, so the call has to switch off the one it used.
  ClearVirtualBuffer(other, 0x1234);
  EXPECT_EQ(rl_getactivebuffer(), -1);
}

TEST_F(ImageTest, GrabsReadTheBlockAndLeaveWhatIsOutsideZero) {
  constexpr int kW = 20, kH = 12;
  const int slot = MakeActiveBuffer(kW, kH);
  // Numbers each buffer pixel by its place, from 0x101 to 0xC14. None is 0 or the marker 0xEEEE,
  // so the three possible contents of a block cell cannot be confused.
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) SetPixel16(rastertest::SlotSurface(slot), x, y, static_cast<uint16_t>(0x100 * (y + 1) + x + 1));
  rl_setactivebuffer(screen_);
  struct Case {
    int x, y, height, blockW, blockH;
  };
  // The second case has a height of 6 but a block of 4 rows: the block gets buffer rows 8, 7, 6
  // and 5, and rows 3 and 4 are left out. The fifth lies wholly to the right of the buffer, so its
  // block must be all 0.
  const Case cases[] = {{2, 3, 4, 5, 4}, {2, 3, 6, 5, 4}, {-2, -1, 4, 6, 4}, {17, 9, 5, 6, 5}, {30, 3, 2, 3, 2},
                        {0, 0, 12, 20, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "at " << c.x << "," << c.y << " height " << c.height << " block "
                                    << c.blockW << "x" << c.blockH);
    // Exactly the block's memory on the heap, filled with a marker.
    const size_t count = static_cast<size_t>(c.blockW) * c.blockH;
    std::unique_ptr<uint16_t[]> block(new uint16_t[count]);
    // Cells outside the buffer must be written as 0. The marker shows a cell that the grab merely
    // skipped.
    std::fill_n(block.get(), count, 0xEEEE);
    GrabVirtualBufferRect(slot, block.get(), 0, 0, c.x, c.y, 0, c.height, c.blockW, c.blockH);
    // Block row 0 (the first in memory) is buffer row y + height - 1.
    for (int r = 0; r < c.blockH; ++r) {
      for (int col = 0; col < c.blockW; ++col) {
        // In the case at (17, 9) with height 5, block row 0 is buffer row 13 and row 1 is 12. Both
        // are below a 12-row buffer, so they are 0, and row 2 is the first with picture.
        const int bx = c.x + col, by = c.y + c.height - 1 - r;
        const uint16_t expected =
            (bx >= 0 && bx < kW && by >= 0 && by < kH) ? static_cast<uint16_t>(0x100 * (by + 1) + bx + 1) : 0;
        ASSERT_EQ(block[r * c.blockW + col], expected) << "block row " << r << " column " << col;
      }
    }
  }
}

TEST_F(ImageTest, OpaqueGrabTurnsNearBlackIntoDarkGrey) {
  const int slot = MakeActiveBuffer(8, 2);
  const uint16_t grey = Pack(16, 16, 16);
  struct Case {
    int r, g, b;
    bool darkened;
  };
  // The darkened colours are those whose parts add up to less than 16: 12 is changed, while 8 + 8
  // and a single 16 are kept. CopyImageRectTransparent draws its line elsewhere, as it also skips
  // a sum of exactly 16.
  const Case cases[] = {{0, 0, 0, true},   {8, 0, 0, true},    {0, 4, 8, true},    {8, 8, 0, false},
                        {16, 0, 0, false}, {255, 255, 255, false}, {16, 16, 16, false}, {0, 12, 0, true}};
  for (int i = 0; i < 8; ++i) SetPixel16(rastertest::SlotSurface(slot), i, 0, Pack(cases[i].r, cases[i].g, cases[i].b));
  std::vector<uint16_t> block(8 * 2);
  GrabVirtualBufferRectOpaque(slot, block.data(), 0, 0, 0, 0, 8, 1);
  for (int i = 0; i < 8; ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(testing::Message() << c.r << "," << c.g << "," << c.b);
    EXPECT_EQ(block[i], c.darkened ? grey : Pack(c.r, c.g, c.b));
  }
  // The replacement must not itself be 0, the value the transparent pastes leave out.
  EXPECT_NE(grey, 0);
}

// CopyImageRectTransparent as stated, pixel by pixel, with every position
// checked against both images.
void ReferenceCopy(std::vector<uint16_t>& dest, const std::vector<uint16_t>& source, int dx, int dy, int dw, int dh,
                   bool da, int sx, int sy, int cw, int ch, int sw, int sh, bool sa) {
  // The width is cut to the source's before the offset is applied, which matters for a negative
  // sx. With sx = -3, cw = 20 and sw = 10 the copy ends at source column 6, not 9.
  cw = std::min(cw, sw);
  // An aligned image has rows padded to a multiple of 4 pixels: 21 becomes 24, 9 becomes 12, and
  // 20 stays. The padding counts only for finding a row; the range checks below use the real
  // width.
  const int dLen = da ? (dw + 3) & ~3 : dw, sLen = sa ? (sw + 3) & ~3 : sw;
  for (int r = 0; r < ch; ++r) {
    for (int c = 0; c < cw; ++c) {
      const int fromX = sx + c, fromY = sy + r, toX = dx + c, toY = dy + r;
      if (fromX < 0 || fromX >= sw || fromY < 0 || fromY >= sh) continue;
      if (toX < 0 || toX >= dw || toY < 0 || toY >= dh) continue;
      // Positions count from the top while memory starts with the bottom row, so both images are
      // turned round in the index, each with its own row length.
      const uint16_t p = source[(sh - fromY - 1) * sLen + fromX];
      int red, green, blue;
      rl_unpackrgb(p, red, green, blue);
      // A sum of 16 or less leaves the destination pixel as it was.
      if (red + green + blue > 16) dest[(dh - toY - 1) * dLen + toX] = p;
    }
  }
}

TEST_F(ImageTest, CopyBetweenImagesSkipsDarkPixelsAndStaysInsideBoth) {
  struct Case {
    const char* name;
    int dx, dy, dw, dh;
    bool da;
    int sx, sy, cw, ch, sw, sh;
    bool sa;
  };
  const Case cases[] = {
      {"inside both", 3, 2, 20, 15, false, 1, 1, 6, 5, 10, 8, false},
      {"aligned rows", 3, 2, 21, 15, true, 1, 1, 6, 5, 10, 8, true},
      {"aligned source only", 0, 0, 20, 15, false, 0, 0, 9, 7, 9, 7, true},
      {"copy wider than the source", 0, 0, 40, 15, false, 0, 0, 30, 5, 10, 8, false},
      {"past the destination's right and bottom", 17, 12, 20, 15, false, 0, 0, 10, 8, 10, 8, false},
      {"before the destination's left and top", -4, -3, 20, 15, false, 0, 0, 10, 8, 10, 8, false},
      {"past the source's bottom", 0, 0, 20, 15, false, 2, 5, 8, 8, 10, 8, false},
      {"before the source's top-left", 5, 5, 20, 15, false, -3, -2, 8, 8, 10, 8, false},
      {"wholly outside", 30, 30, 20, 15, false, 0, 0, 5, 5, 10, 8, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same row lengths as in ReferenceCopy. They size the arrays here, so the two must agree
    // or the reference would index past them.
    const int dLen = c.da ? (c.dw + 3) & ~3 : c.dw, sLen = c.sa ? (c.sw + 3) & ~3 : c.sw;
    std::vector<uint16_t> source(static_cast<size_t>(sLen) * c.sh);
    for (size_t i = 0; i < source.size(); ++i) {
      // Every fifth pixel near black (sums 0..16), the rest bright.
      source[i] = i % 5 == 0 ? Pack(static_cast<int>(i % 3) * 8, 0, 0) : static_cast<uint16_t>(0x8000 | (i * 37));
    }
    // One value everywhere, padding included. As the final comparison runs over the full arrays, a
    // write into the padding at the end of a row fails too.
    std::vector<uint16_t> expected(static_cast<size_t>(dLen) * c.dh, 0x0021);
    std::vector<uint16_t> dest = expected;
    ReferenceCopy(expected, source, c.dx, c.dy, c.dw, c.dh, c.da, c.sx, c.sy, c.cw, c.ch, c.sw, c.sh, c.sa);
    // Exact-size heap copies, so any step outside is caught.
    std::unique_ptr<uint16_t[]> to(new uint16_t[dest.size()]), from(new uint16_t[source.size()]);
    std::copy(dest.begin(), dest.end(), to.get());
    std::copy(source.begin(), source.end(), from.get());
    CopyImageRectTransparent(to.get(), from.get(), c.dx, c.dy, c.dw, c.dh, c.da, c.sx, c.sy, c.cw, c.ch, c.sw, c.sh,
                             c.sa);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), to.get()));
  }
}

TEST_F(ImageTest, PixelAccessorsStayInsideTheImage) {
  const std::vector<uint16_t> image = {1, 2, 3, 4, 5, 6};  // 3 wide, 2 high
  struct Case {
    int x, y, width, height;
    uint16_t expected;
  };
  // Rows count from the top here, with no turning round. Height 0 sets no lower limit, so (1, 1)
  // still gives 5. Column 3 must give 0 and not the 4 that follows in memory, which begins the
  // next row.
  const Case cases[] = {{0, 0, 3, 2, 1}, {2, 1, 3, 2, 6}, {1, 1, 3, 0, 5}, {3, 0, 3, 2, 0},
                        {-1, 0, 3, 2, 0}, {0, 2, 3, 2, 0}, {0, -1, 3, 2, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(GetBufferPixel16(image.data(), c.x, c.y, c.width, c.height), c.expected) << c.x << "," << c.y;
  }
  std::vector<uint8_t> copy(12, 0);
  // 3 x 2 pixels of 2 bytes are the 12 bytes of `copy`. It starts as zeros and no image pixel is
  // 0, so a pixel left out would show.
  CopyImageBits(copy.data(), image.data(), 3, 2, 2);
  EXPECT_EQ(0, std::memcmp(copy.data(), image.data(), 12));
}

}  // namespace
}  // namespace vbtest
