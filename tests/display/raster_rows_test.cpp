// The transparent row's vector versions against the plain loop: every
// block shape a sprite row has (all opaque, all transparent, mixed, the
// short tail), at every length around the vector widths, pixel for pixel.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "display/raster/raster_rows.h"

namespace {

using PixelRow = std::vector<uint16_t>;

// A source row of `count` pixels in the given pattern.
PixelRow PatternRow(int pattern, int count, std::mt19937& random) {
  PixelRow row(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    uint16_t p = static_cast<uint16_t>(0x8000 | (i * 37 + pattern));
    switch (pattern) {
      case 0: break;                                      // all opaque
      case 1: p = 0; break;                               // all transparent
      case 2: if (i % 2) p = 0; break;                    // every other pixel
      case 3: if (i < 5 || i >= count - 5) p = 0; break;  // a disc's row: clear ends
      case 4: if ((i / 16) % 2) p = 0; break;             // whole blocks of each
      default: if (random() % 3 == 0) p = 0; break;       // scattered
    }
    row[static_cast<size_t>(i)] = p;
  }
  return row;
}

PixelRow BufferRow(int count) {
  PixelRow row(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) row[static_cast<size_t>(i)] = static_cast<uint16_t>(0x1234 + i);
  return row;
}

const uint8_t* Bytes(const PixelRow& row) { return reinterpret_cast<const uint8_t*>(row.data()); }
uint8_t* Bytes(PixelRow& row) { return reinterpret_cast<uint8_t*>(row.data()); }

TEST(TransparentRows, EveryVersionMatchesThePlainLoop) {
  std::mt19937 random(7);
  for (int pattern = 0; pattern <= 5; ++pattern) {
    for (int count : {0, 1, 7, 8, 9, 15, 16, 17, 24, 31, 32, 33, 47, 64, 70, 640}) {
      SCOPED_TRACE(testing::Message() << "pattern " << pattern << ", " << count << " pixels");
      const PixelRow source = PatternRow(pattern, count, random);
      PixelRow expected = BufferRow(count);
      raster::TransparentRow16Plain(Bytes(source), Bytes(expected), count);

      PixelRow lanes8 = BufferRow(count);
      raster::TransparentRow16Lanes8(Bytes(source), Bytes(lanes8), count);
      EXPECT_EQ(lanes8, expected);

      PixelRow lanes16 = BufferRow(count);
      if (raster::TransparentRow16Lanes16(Bytes(source), Bytes(lanes16), count)) {
        EXPECT_EQ(lanes16, expected);
      }

      PixelRow chosen = BufferRow(count);
      raster::TransparentRows16(Bytes(source), 0, Bytes(chosen), 0, 1, count);
      EXPECT_EQ(chosen, expected);
    }
  }
}

// Several rows at once, the buffer's rows going up as an image's do, from
// an odd pixel of the image: each row lands on its own row and nothing
// around the rectangle changes.
TEST(TransparentRows, RowsGoUpTheBufferAndStayInsideTheRectangle) {
  constexpr int kImageWidth = 40, kRows = 5, kCount = 35, kPitchPixels = 50, kLeft = 3;
  std::mt19937 random(11);
  PixelRow image;
  for (int r = 0; r < kRows; ++r) {
    const PixelRow row = PatternRow(r, kImageWidth, random);
    image.insert(image.end(), row.begin(), row.end());
  }
  PixelRow buffer = BufferRow(kPitchPixels * (kRows + 2));
  PixelRow expected = buffer;
  const ptrdiff_t pitch = kPitchPixels * 2;
  // Image row 0 lands on buffer row kRows, row 1 on kRows - 1, ...
  for (int r = 0; r < kRows; ++r) {
    raster::TransparentRow16Plain(Bytes(image) + (r * kImageWidth + 1) * 2,
                                  Bytes(expected) + (kRows - r) * pitch + kLeft * 2, kCount);
  }
  raster::TransparentRows16(Bytes(image) + 2, kImageWidth * 2, Bytes(buffer) + kRows * pitch + kLeft * 2, -pitch,
                            kRows, kCount);
  EXPECT_EQ(buffer, expected);
}

}  // namespace
