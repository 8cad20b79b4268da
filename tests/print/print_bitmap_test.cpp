/*
 * Checks how a 16-bit picture becomes an 8-bit block whose rows are padded to 4 bytes. Fixture
 * builds a picture and a palette in which every pixel has an index of its own, so a row of
 * expected numbers shows which pixels were read. RowsFromTop turns the bottom-first block over, so
 * the tables read like the picture. The last tests cover colour matching and a block that cannot
 * be allocated.
 */
#include "shell/print/print_bitmap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "display/raster/raster.h"
#include "tests/media/sound_fixture.h"

namespace {

using soundtest::MessageBoxes;

// A 6 x 4 picture whose pixel at (x, y from the top) is a colour that the
// palette below holds at index 10 * y + x + 1: the converted bytes name
// the pixel they came from.
constexpr int kWidth = 6;
constexpr int kHeight = 4;

// The low five bits are all set, so no pixel is 0: black would turn into 255 and pass for padding.
// Pixel (2, 1) has index 13.
uint16_t PixelAt(int x, int y) { return static_cast<uint16_t>(((10 * y + x + 1) << 5) | 0x1F); }

struct Fixture {
  std::vector<uint16_t> pixels;
  PrintPalette palette;
  Fixture(int rowLength = kWidth) {
    pixels.assign(static_cast<size_t>(rowLength) * kHeight, 0xF800);  // row padding: red
    for (int y = 0; y < kHeight; ++y) {
      // Rows are stored bottom first: with 6 pixels a row, the top-left pixel lands at element 18.
      for (int x = 0; x < kWidth; ++x) pixels[static_cast<size_t>(kHeight - 1 - y) * rowLength + x] = PixelAt(x, y);
    }
    // The fill comes first, as it would wipe the colours set below.
    FillPaletteWhite(palette);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        int r = 0, g = 0, b = 0;
        rl_unpackrgb(PixelAt(x, y), r, g, b);
        palette[10 * y + x + 1] = {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)};
      }
    }
  }
};

// The block's rows from the TOP of the rectangle down (the block stores
// them bottom row first).
std::vector<std::vector<int>> RowsFromTop(const PrintBitmapBlock& block, int w, int h) {
  std::vector<std::vector<int>> rows;
  const int stride = AlignedRowBytes(w);
  for (int k = 0; k < h; ++k) {
    const uint8_t* row = block.get() + static_cast<size_t>(h - 1 - k) * stride;
    rows.emplace_back(row, row + stride);
  }
  return rows;
}

TEST(PrintBitmapTest, ConvertsExactlyTheRectangleCutToThePicturePaddingWith255) {
  const struct {
    const char* what;
    int x, y, w, h;
    std::vector<std::vector<int>> rows;
  } cases[] = {
      {"inside; rows of 3 padded to 4", 1, 1, 3, 2, {{12, 13, 14, 255}, {22, 23, 24, 255}}},
      {"the whole picture; width 6 padded to 8", 0, 0, 6, 1, {{1, 2, 3, 4, 5, 6, 255, 255}}},
      {"past the right and bottom edges", 4, 2, 5, 3,
       {{25, 26, 255, 255, 255, 255, 255, 255}, {35, 36, 255, 255, 255, 255, 255, 255},
        {255, 255, 255, 255, 255, 255, 255, 255}}},
      {"before the left and top edges", -2, -1, 4, 2, {{255, 255, 255, 255}, {255, 255, 1, 2}}},
      {"wholly off the picture", 7, 0, 2, 1, {{255, 255, 255, 255}}},
  };
  Fixture f;
  for (const auto& c : cases) {
    // The rectangle may start outside the picture: from (-2, -1), pixel (0, 0) lands in the
    // block's second row, third column.
    const PrintBitmapBlock block =
        MakeAlignedBitmap16BitTo8Bit(kWidth, kHeight, f.pixels.data(), 0, 0, f.palette, c.x, c.y, c.w, c.h);
    ASSERT_TRUE(block) << c.what;
    EXPECT_EQ(RowsFromTop(block, c.w, c.h), c.rows) << c.what;
  }
}

TEST(PrintBitmapTest, AlignedSourceRowsSkipTheirPadding) {
  // Rows 8 pixels apart; the two padding pixels are red, which the
  // palette does not hold.
  Fixture f(8);
  // Row 1 from the top is memory row 2, at element 16 when rows are 8 apart; counting 6 would
  // start at 12.
  const PrintBitmapBlock block =
      MakeAlignedBitmap16BitTo8Bit(kWidth, kHeight, f.pixels.data(), 0, 1, f.palette, 3, 1, 5, 3);
  ASSERT_TRUE(block);
  EXPECT_EQ(RowsFromTop(block, 5, 3), (std::vector<std::vector<int>>{{14, 15, 16, 255, 255, 255, 255, 255},
                                                                     {24, 25, 26, 255, 255, 255, 255, 255},
                                                                     {34, 35, 36, 255, 255, 255, 255, 255}}));
}

TEST(PrintBitmapTest, BlackPixelsTakeEntry255AndOthersTheirNearestColour) {
  const std::vector<uint16_t> pixels = {0x0000, 0xF800, 0xF000, 0xFFFF};  // one row
  PrintPalette palette;
  FillPaletteWhite(palette);
  palette[0] = {0, 0, 0};
  palette[1] = {255, 0, 0};
  const PrintBitmapBlock block = MakeAlignedBitmap16BitTo8Bit(4, 1, pixels.data(), 0, 0, palette, 0, 0, 4, 1);
  ASSERT_TRUE(block);
  // Pixel 0 gives 255 although entry 0 is exactly black, and 0xF000, a slightly darker red, takes
  // the red of entry 1.
  EXPECT_EQ(std::vector<int>(block.get(), block.get() + 4), (std::vector<int>{255, 1, 1, 255}));
}

TEST(PrintBitmapTest, ABlockTooLargeShowsTheMessage) {
  Fixture f;
  MessageBoxes boxes;
  // 2^30 x 8 is 2^33 bytes; in 32-bit arithmetic that product would wrap to 0 and seem to fit.
  EXPECT_FALSE(MakeAlignedBitmap16BitTo8Bit(kWidth, kHeight, f.pixels.data(), 0, 0, f.palette, 0, 0, 1 << 30, 8));
  EXPECT_EQ(boxes.Text(), "message box: CDib:MakeAlignedBitmap() out of memory\n");
}

}  // namespace
