// Putting memory images on buffers, reading blocks back, turning images over.
#include "tests/display/raster_fixture.h"

namespace rastertest {
namespace {

// A width x height 16-bit image whose pixel tells its column and row (row 0
// is the bottom row, first in memory); never 0.
std::vector<uint16_t> NumberedImage(int width, int height) {
  std::vector<uint16_t> image(static_cast<size_t>(width) * height);
  for (int r = 0; r < height; ++r)
    for (int c = 0; c < width; ++c) image[r * width + c] = static_cast<uint16_t>(0x100 * (r + 1) + c + 1);
  return image;
}

uint16_t Numbered(int col, int row) { return static_cast<uint16_t>(0x100 * (row + 1) + col + 1); }

using ImageTest = RasterTest;

TEST_F(ImageTest, ClippedPutAtMinusThreeFiveDrawsTheVisibleCorner) {
  int slot = MakeActiveBuffer(640, 480);
  const auto image = NumberedImage(10, 10);
  rl_setposition(-3, 5);
  rl_putimageclipped(image.data(), 10, 10);
  std::set<std::pair<int, int>> expected;
  for (int y = 0; y <= 5; ++y)
    for (int x = 0; x <= 6; ++x) expected.insert({x, y});
  EXPECT_EQ(Painted(slot), expected);
  // Columns 0..6 from source columns 3..9; row 5 from source row 0 up to
  // row 0 from source row 5.
  EXPECT_EQ(Pixel16(slot, 0, 5), Numbered(3, 0));
  EXPECT_EQ(Pixel16(slot, 6, 5), Numbered(9, 0));
  EXPECT_EQ(Pixel16(slot, 0, 0), Numbered(3, 5));
  EXPECT_EQ(Pixel16(slot, 6, 0), Numbered(9, 5));
}

// Every put variant at places in, across and beyond the edges of a buffer
// with a clip rectangle: each image pixel lands at (x + column, y - row)
// when that lies in the variant's area (the buffer for opaque and
// transparent puts, the clip for the others), mirrored puts read columns
// from the right, and transparent pixels (0) leave the buffer alone.
TEST_F(ImageTest, PutsLandWhereExpectedAndStayInsideTheirArea) {
  constexpr int kW = 40, kH = 30;
  const raster::ClipRect clip{5, 30, 3, 25};
  struct Variant {
    const char* name;
    int (*put)(const void*, int, int);
    bool clipped, mirrored, transparent;
  };
  const Variant variants[] = {{"opaque", rl_putimageopaque, false, false, false},
                              {"transparent", rl_putimagetransparent, false, false, true},
                              {"clipped", rl_putimageclipped, true, false, true},
                              {"mirrored", rl_putimagemirrored, true, true, true}};
  struct Spot {
    int x, y, w, h;
  };
  const Spot spots[] = {{10, 20, 7, 5},  {-4, 2, 9, 6},   {36, 29, 8, 4},    {0, 39, 5, 12}, {3, 100, 6, 3},
                        {-20, 5, 6, 3},  {38, -1, 3, 3},  {4, 29, 1, 1},     {-3, 40, 50, 50},
                        {2, 20, 35, 4},  {-1, 28, 33, 2}};
  int slot = MakeActiveBuffer(kW, kH);
  rl_setcliprect(clip.minX, clip.maxX, clip.minY, clip.maxY);
  for (const Variant& v : variants) {
    for (const Spot& s : spots) {
      SCOPED_TRACE(testing::Message() << v.name << " at " << s.x << "," << s.y << " " << s.w << "x" << s.h);
      FillSlot(slot, 0x7777);
      auto image = NumberedImage(s.w, s.h);
      for (size_t i = 0; i < image.size(); i += 5) image[i] = 0;  // transparent pixels all over
      rl_setposition(s.x, s.y);
      v.put(image.data(), s.w, s.h);
      const raster::ClipRect area = v.clipped ? clip : raster::ClipRect{0, kW - 1, 0, kH - 1};
      for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
          const int col = x - s.x, row = s.y - y;
          uint16_t expected = 0x7777;
          if (col >= 0 && col < s.w && row >= 0 && row < s.h && x >= area.minX && x <= area.maxX &&
              y >= area.minY && y <= area.maxY) {
            const int sourceCol = v.mirrored ? s.w - 1 - col : col;
            const uint16_t p = image[row * s.w + sourceCol];
            if (p != 0 || !v.transparent) expected = p;
          }
          ASSERT_EQ(Pixel16(slot, x, y), expected) << x << "," << y;
        }
      }
    }
  }
}

TEST_F(ImageTest, MirroredPutReversesARow) {
  int slot = MakeActiveBuffer(8, 4);
  const uint16_t row[4] = {0xA, 0xB, 0xC, 0xD};
  rl_setposition(0, 0);
  rl_putimagemirrored(row, 4, 1);
  EXPECT_EQ(std::vector<uint16_t>({Pixel16(slot, 0, 0), Pixel16(slot, 1, 0), Pixel16(slot, 2, 0), Pixel16(slot, 3, 0)}),
            std::vector<uint16_t>({0xD, 0xC, 0xB, 0xA}));
  // One pixel hidden on the left: the first drawn column reads source
  // column width - 1 - 1.
  FillSlot(slot, 0);
  rl_setposition(-1, 0);
  rl_putimagemirrored(row, 4, 1);
  EXPECT_EQ(std::vector<uint16_t>({Pixel16(slot, 0, 0), Pixel16(slot, 1, 0), Pixel16(slot, 2, 0), Pixel16(slot, 3, 0)}),
            std::vector<uint16_t>({0xC, 0xB, 0xA, 0}));
}

TEST_F(ImageTest, ReadBlockIsTheReverseOfThePutAndLeavesOutsidePixelsAlone) {
  int slot = MakeActiveBuffer(16, 16);
  const auto image = NumberedImage(5, 4);
  rl_setposition(3, 10);
  rl_putimageopaque(image.data(), 5, 4);
  std::vector<uint16_t> back(20, 0);
  rl_readblock(back.data(), 5, 4);
  EXPECT_EQ(back, image);

  // A block reaching past the left and top edges: only the part inside is read.
  std::vector<uint16_t> partial(20, 0xEEEE);
  rl_setposition(-2, 2);
  rl_readblock(partial.data(), 5, 4);
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 5; ++c) {
      const int x = -2 + c, y = 2 - r;
      const uint16_t expected = (x < 0 || y < 0) ? 0xEEEE : Pixel16(slot, x, y);
      EXPECT_EQ(partial[r * 5 + c], expected) << c << "," << r;
    }
  }
}

TEST_F(ImageTest, FlipRowsTurnsTheImageUpsideDown) {
  MakeActiveBuffer(4, 4);
  for (int height : {1, 2, 3, 6}) {
    SCOPED_TRACE(height);
    auto image = NumberedImage(3, height);
    const auto original = image;
    rl_fliprows(image.data(), 3, height);
    for (int r = 0; r < height; ++r)
      for (int c = 0; c < 3; ++c) EXPECT_EQ(image[r * 3 + c], original[(height - 1 - r) * 3 + c]);
  }
}

// 24- and 32-bit buffers take 3-byte image pixels (blue, green, red); a
// 32-bit pixel gets a zero high byte and all-zero pixels are transparent.
TEST_F(ImageTest, WideBuffersTakeThreeBytePixels) {
  for (int depth : {24, 32}) {
    SCOPED_TRACE(depth);
    rl_deactivatebuffers();
    rl_setdibformat(depth);
    int slot = rl_createbuffer(8, 4);
    rl_setactivebuffer(slot);
    platform::Surface& s = SlotSurface(slot);
    std::fill(s.Pixels(), s.Pixels() + s.Pitch() * s.Height(), 0xEE);
    const uint8_t image[] = {1, 2, 3, 0, 0, 0, 4, 5, 6,   // bottom row
                             7, 8, 9, 0, 0, 1, 0, 0, 0};  // top row
    rl_setposition(2, 3);
    rl_putimagetransparent(image, 3, 2);
    const int bpp = depth / 8;
    auto at = [&](int x, int y) { return s.Pixels() + y * s.Pitch() + x * bpp; };
    EXPECT_EQ(std::vector<uint8_t>(at(2, 3), at(2, 3) + bpp),
              depth == 24 ? std::vector<uint8_t>({1, 2, 3}) : std::vector<uint8_t>({1, 2, 3, 0}));
    EXPECT_EQ(at(3, 3)[0], 0xEE);  // transparent
    EXPECT_EQ(at(3, 2)[2], 1);     // 0, 0, 1 is not transparent
    EXPECT_EQ(at(4, 2)[0], 0xEE);

    std::vector<uint8_t> back(18, 0xAA);
    rl_setposition(2, 3);
    rl_readblock(back.data(), 3, 2);
    EXPECT_EQ(std::vector<uint8_t>(back.begin(), back.begin() + 3), std::vector<uint8_t>({1, 2, 3}));
    EXPECT_EQ(std::vector<uint8_t>(back.begin() + 3, back.begin() + 6), std::vector<uint8_t>({0xEE, 0xEE, 0xEE}));

    uint8_t rows[] = {1, 1, 1, 2, 2, 2};
    rl_fliprows(rows, 1, 2);
    EXPECT_EQ(rows[0], 2);
    EXPECT_EQ(rows[3], 1);
    EXPECT_EQ(rl_imagesize(10, 3), 90);
    rl_deactivatebuffers();
    rl_releasebuffer(slot);
  }
}

TEST_F(ImageTest, EightBitBuffersTakeNoImages) {
  rl_setdibformat(8);
  int slot = rl_createbuffer(8, 8);
  rl_setactivebuffer(slot);
  const auto image = NumberedImage(2, 2);
  rl_setposition(0, 1);
  rl_putimageopaque(image.data(), 2, 2);
  const platform::Surface& s = SlotSurface(slot);
  EXPECT_TRUE(std::all_of(s.Pixels(), s.Pixels() + 64, [](uint8_t b) { return b == 0; }));
  EXPECT_EQ(rl_imagesize(10, 3), 30);
}

TEST_F(ImageTest, ImageSizeAtSixteenBits) {
  MakeActiveBuffer(4, 4);
  struct Case {
    int w, h, bytes;
  };
  for (const Case& c : {Case{10, 3, 60}, Case{0, 5, 0}, Case{-2, 5, 0}, Case{640, 480, 614400}})
    EXPECT_EQ(rl_imagesize(c.w, c.h), c.bytes);
}

}  // namespace
}  // namespace rastertest
