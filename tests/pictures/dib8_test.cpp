// CDib8 from palette PNG files through libpng, its pixel accessor, and the
// LODCDib blocks printing asks for.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <string>
#include <vector>

#include "display/pictures/dib8.h"
#include "common/utilities.h"
#include "tests/pictures/picture_fixture.h"

namespace picturetest {
namespace {

// Checks that palette PNGs load as one index a byte, that unusable files leave the picture empty,
// and that the LODCDib builders give padded rows and an 8-bit header. The picture tests build a
// PNG from a spec, put it in the fixture's folder, load it, and compare its pixels with PngIndex
// for the same spec. Messages shown during a load are collected: a good load shows none, a failed
// one a known beginning. A failed load and Free must end in the same state: no bits, sizes of 0,
// and a pixel read that answers 0. The LODCDib tests work on memory alone.
void ExpectEmpty(const CDib8& dib) {
  EXPECT_EQ(dib.GetBits(), nullptr);
  EXPECT_EQ(dib.GetWidth(), 0);
  EXPECT_EQ(dib.GetHeight(), 0);
  EXPECT_EQ(dib.GetPixel(0, 0), 0);
}

TEST_F(PictureTest, PalettePngLoadsOneIndexAByteTopRowFirst) {
  struct Case {
    const char* label;
    PngSpec spec;
  };
  // The packed widths leave part of the last byte in a row unused: 7 pixels of 4 bits take 28
  // bits, 9 of 2 bits take 18, and 17 of 1 bit take 17. Those spare bits must not turn into
  // pixels.
  const Case cases[] = {
      {"8 bits", {.width = 13, .height = 5}},
      {"4 bits", {.width = 7, .height = 6, .bitDepth = 4, .paletteEntries = 16}},
      {"2 bits", {.width = 9, .height = 3, .bitDepth = 2, .paletteEntries = 4}},
      {"1 bit", {.width = 17, .height = 4, .bitDepth = 1, .paletteEntries = 2}},
      {"1 bit, 3 wide", {.width = 3, .height = 2, .bitDepth = 1, .paletteEntries = 2}},
      {"a short palette", {.width = 8, .height = 8, .paletteEntries = 3}},
      {"4 bits, 5 colours", {.width = 6, .height = 6, .bitDepth = 4, .paletteEntries = 5}},
      {"interlaced", {.width = 21, .height = 11, .interlaced = true}},
      {"interlaced, 2 bits", {.width = 10, .height = 9, .bitDepth = 2, .paletteEntries = 4, .interlaced = true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Put("bitmap/masks/mask.png", MakePng(c.spec));
    CDib8 dib;
    const std::string messages = MessagesOf([&] { EXPECT_EQ(dib.LoadFromDataPath("bitmap\\masks\\mask.png"), 1); });
    EXPECT_EQ(messages, "");
    ASSERT_NE(dib.GetBits(), nullptr);
    EXPECT_EQ(dib.GetWidth(), c.spec.width);
    EXPECT_EQ(dib.GetHeight(), c.spec.height);
    // Rows are rounded up to a multiple of 4 bytes: a width of 13 gives 16, and 8 stays 8.
    EXPECT_EQ(dib.GetAlignedWidth(), (c.spec.width + 3) & ~3);

    const BitmapInfoHeader* info = dib.GetInfoHeader();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->biSize, 40u);
    EXPECT_EQ(info->biPlanes, 1);
    EXPECT_EQ(info->biBitCount, 8);  // indices were expanded to bytes
    EXPECT_EQ(info->biCompression, 0u);
    // The header's image size leaves out the row padding. For 13 x 5 it is 65, while the rows take
    // 16 * 5 = 80 bytes, so it must not be used as the size of the pixel block.
    EXPECT_EQ(info->biSizeImage, static_cast<uint32_t>(c.spec.width * c.spec.height));
    // The table has 256 entries even when the file's palette is shorter.
    EXPECT_EQ(info->biClrUsed, 256u);
    EXPECT_EQ(info->biClrImportant, 256u);
    // The colour table starts directly behind the 40-byte header, in the same block.
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(dib.GetColorTable()) - reinterpret_cast<const uint8_t*>(info), 40);

    for (int i = 0; i < 256; ++i) {
      const RgbQuad& e = dib.GetColorTable()[i];
      // Entries past the file's palette must be 0. With 3 colours, entry 2 is (253, 2, 14) and
      // entry 3 is black.
      const bool inPalette = i < c.spec.paletteEntries;
      ASSERT_EQ(e.rgbRed, inPalette ? 255 - i : 0) << i;
      ASSERT_EQ(e.rgbGreen, inPalette ? i : 0) << i;
      ASSERT_EQ(e.rgbBlue, inPalette ? (i * 7) & 0xFF : 0) << i;
      ASSERT_EQ(e.rgbReserved, 0) << i;
    }
    for (int y = 0; y < c.spec.height; ++y) {
      for (int x = 0; x < c.spec.width; ++x) ASSERT_EQ(dib.GetPixel(x, y), PngIndex(c.spec, x, y)) << x << "," << y;
      // Rows lie top first in the block, the padding 0.
      const uint8_t* row = dib.GetBits() + static_cast<size_t>(y) * dib.GetAlignedWidth();
      EXPECT_EQ(row[0], PngIndex(c.spec, 0, y));
      for (int x = c.spec.width; x < dib.GetAlignedWidth(); ++x) EXPECT_EQ(row[x], 0);
    }
  }
}

TEST_F(PictureTest, GetPixelChecksItsCoordinates) {
  const PngSpec spec{.width = 6, .height = 4, .paletteEntries = 200};
  Put("m.png", MakePng(spec));
  CDib8 dib("m.png");
  ASSERT_NE(dib.GetBits(), nullptr);
  struct Case {
    int x, y;
    bool inside;
  };
  // The rows of this 6-wide picture are 8 bytes long, so columns 6 and 7 fall in the padding and
  // column 8 would be the next row's first pixel; all must count as outside. For row 1 << 30, a
  // 32-bit offset of 8 * 2^30 would wrap to 0, so the range has to be checked on the coordinates
  // themselves.
  const Case cases[] = {
      {0, 0, true},    {5, 3, true},        {5, 0, true},         {6, 0, false},  {7, 0, false},
      {8, 0, false},   {0, 4, false},       {-1, 0, false},       {0, -1, false}, {-100000, 2, false},
      {2, 1 << 30, false}, {1 << 30, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    // The answer for a point outside is 0, which is also a valid index, so a caller cannot tell
    // the two apart.
    EXPECT_EQ(dib.GetPixel(c.x, c.y), c.inside ? PngIndex(spec, c.x, c.y) : 0);
  }
  CDib8 empty;
  EXPECT_EQ(empty.GetPixel(0, 0), 0);
}

TEST_F(PictureTest, PngsThatAreNoPalettePicturesOrAreBrokenFail) {
  const Bytes good = MakePng({.width = 40, .height = 30});
  Bytes badCrc = good;
  // The signature takes 8 bytes, the chunk's length and type 4 each, and the header data 13, which
  // puts the CRC at byte 29.
  badCrc[29] ^= 0xFF;  // inside the header chunk's CRC
  Bytes badData = good;
  // The signature and the header chunk end before byte 60 and stay whole, so loading gets past
  // them and fails on what follows.
  for (size_t i = 60; i < badData.size() - 20; ++i) badData[i] = static_cast<uint8_t>(i * 13);
  Bytes huge = MakePng({.width = 1, .height = 1});
  // PNG numbers are stored high byte first: 0x000186A0 is 100000.
  huge[16] = 0x00, huge[17] = 0x01, huge[18] = 0x86, huge[19] = 0xA0;  // width 100000
  // The CRC covers the 4 type bytes and 13 data bytes. It is worked out again so that the file is
  // not refused merely for a wrong checksum.
  const uLong crc = crc32(crc32(0, nullptr, 0), huge.data() + 12, 17);    // over type and data
  for (int i = 0; i < 4; ++i) huge[29 + static_cast<size_t>(i)] = static_cast<uint8_t>(crc >> (24 - 8 * i));

  const std::string readError = "Error READ-ing PNG file\n";
  struct Case {
    const char* label;
    Bytes bytes;
    std::string message;  // the start of what is shown
  };
  // The cases fail at successive stages: too few bytes for a signature, eight bytes that are not
  // one, an error while reading on, and a sound picture without a usable palette. An RGB picture
  // is refused even when it carries a suggested palette. Without the 12-byte end chunk the pixels
  // are complete, yet the load must still fail.
  const Case cases[] = {
      {"grey", MakePng({.kind = PngKind::kGrey}), "Failed to get PNG palette"},
      {"grey of 2 bits", MakePng({.kind = PngKind::kGrey, .bitDepth = 2}), "Failed to get PNG palette"},
      {"RGB", MakePng({.kind = PngKind::kRgb}), "Failed to get PNG palette"},
      {"RGB with a suggested palette", MakePng({.kind = PngKind::kRgbWithPalette}), "Failed to get PNG palette"},
      {"3 bytes", {0x89, 'P', 'N'}, "Error READ-ing PNG signature bytes\n"},
      {"no PNG signature", {'G', 'I', 'F', '8', '9', 'a', 0, 0}, "Error READ-ing PNG bytes to check\n"},
      {"signature only", Bytes(good.begin(), good.begin() + 8), readError},
      {"cut in the header", Bytes(good.begin(), good.begin() + 20), readError},
      {"cut in the image data", Bytes(good.begin(), good.begin() + static_cast<long>(good.size()) - 30), readError},
      {"no end chunk", Bytes(good.begin(), good.end() - 12), readError},
      {"bad header CRC", badCrc, readError},
      {"scrambled palette and image data", badData, readError},
      {"100000 wide", huge, readError},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Put("bad.png", c.bytes);
    CDib8 dib;
    const std::string messages = MessagesOf([&] { EXPECT_EQ(dib.LoadPNGFile(Full("bad.png").c_str()), 0); });
    // Searching backwards from position 0 can only match at the start, so this is a test for the
    // beginning of the text.
    EXPECT_EQ(messages.rfind("message box: " + c.message, 0), 0u) << messages;
    // Read errors must also name the file.
    if (c.message == readError) {
      EXPECT_NE(messages.find(Full("bad.png")), std::string::npos);
    }
    ExpectEmpty(dib);
  }

  CDib8 missing;
  const std::string messages = MessagesOf([&] { EXPECT_EQ(missing.LoadFromDataPath("gone.png"), 0); });
  EXPECT_EQ(messages, "message box: Error OPEN-ing PNG pFile\n" + Full("gone.png") + "\n");
  ExpectEmpty(missing);
}

// Goes from small to large and back, so a kept block would be too short at first: 3 x 2 needs 8
// bytes, 50 x 40 needs 52 * 40 = 2080.
TEST_F(PictureTest, LoadingAgainReplacesThePicture) {
  const PngSpec large{.width = 50, .height = 40};
  const PngSpec small{.width = 3, .height = 2, .bitDepth = 1, .paletteEntries = 2};
  Put("large.png", MakePng(large));
  Put("small.png", MakePng(small));
  CDib8 dib("small.png");
  EXPECT_EQ(dib.LoadFromDataPath("large.png"), 1);
  EXPECT_EQ(dib.GetPixel(49, 39), PngIndex(large, 49, 39));
  EXPECT_EQ(dib.LoadFromDataPath("small.png"), 1);
  EXPECT_EQ(dib.GetWidth(), 3);
  EXPECT_EQ(dib.GetPixel(2, 1), PngIndex(small, 2, 1));
  // This point was the large picture's last pixel; the limits must follow the new size.
  EXPECT_EQ(dib.GetPixel(49, 39), 0);
  dib.Free();
  ExpectEmpty(dib);
}

TEST(LODCDibTest, MakeAlignedBitmapPadsRowsAndFlipsOnRequest) {
  struct Case {
    const char* label;
    std::string source;
    int flip;
    int aligned;
    std::string expected;  // 2 rows of 4 bytes, '.' for 0
  };
  // The last flag describes the source. At 0 its rows are packed, 3 bytes each, and gain a zero
  // byte; at 1 they are already 4 bytes long and are copied with their padding, X and Y. Flipping
  // swaps whole rows, so abcdef becomes def.abc.
  const Case cases[] = {
      {"unaligned rows", "abcdef", 0, 0, "abc.def."},
      {"unaligned rows flipped", "abcdef", 1, 0, "def.abc."},
      {"aligned rows", "abcXdefY", 0, 1, "abcXdefY"},
      {"aligned rows flipped", "abcXdefY", 1, 1, "defYabcX"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The returned block belongs to the caller, and MemoryBlock holds it for the rest of the pass.
    MemoryBlock block(LODCDib::MakeAlignedBitmap(3, 2, reinterpret_cast<const uint8_t*>(c.source.data()), c.flip,
                                                 c.aligned));
    ASSERT_NE(block, nullptr);
    // The length is given because the padding zeros would otherwise end the string early.
    std::string got(static_cast<const char*>(block.get()), 8);
    for (char& ch : got) ch = ch == 0 ? '.' : ch;
    EXPECT_EQ(got, c.expected);
  }
  const uint8_t one = 1;
  // A zero width, a negative height or a null source gives no block. The source here is a single
  // byte, so the sizes must be refused before any pixel is read.
  EXPECT_EQ(LODCDib::MakeAlignedBitmap(0, 2, &one, 0, 0), nullptr);
  EXPECT_EQ(LODCDib::MakeAlignedBitmap(3, -1, &one, 0, 0), nullptr);
  EXPECT_EQ(LODCDib::MakeAlignedBitmap(3, 2, nullptr, 0, 0), nullptr);
}

TEST(LODCDibTest, CreateInfoeHeaderMakesAnEightBitHeaderAndColourTable) {
  std::vector<uint8_t> rgb(256 * 3);
  // Neighbouring bytes differ by 5, so swapped colour channels cannot go unnoticed.
  for (int i = 0; i < 256 * 3; ++i) rgb[static_cast<size_t>(i)] = static_cast<uint8_t>(i * 5 + 1);
  struct Case {
    const char* label;
    const uint8_t* palette;
    int count;
  };
  const Case cases[] = {
      {"256 colours", rgb.data(), 256},
      {"10 colours", rgb.data(), 10},
      {"no palette", nullptr, 256},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    MemoryBlock block(LODCDib::CreateInfoeHeader(33, 21, c.palette, c.count));
    ASSERT_NE(block, nullptr);
    BitmapInfoHeader info;
    std::memcpy(&info, block.get(), sizeof info);
    EXPECT_EQ(info.biSize, 40u);
    EXPECT_EQ(info.biWidth, 33);
    EXPECT_EQ(info.biHeight, 21);
    EXPECT_EQ(info.biPlanes, 1);
    EXPECT_EQ(info.biBitCount, 8);
    EXPECT_EQ(info.biCompression, 0u);
    // The size is again without padding: 693, although padded rows of 36 bytes would take 756.
    EXPECT_EQ(info.biSizeImage, 33u * 21u);
    EXPECT_EQ(info.biXPelsPerMeter, 0);
    EXPECT_EQ(info.biClrUsed, 256u);
    EXPECT_EQ(info.biClrImportant, 256u);
    const auto* table = static_cast<const uint8_t*>(block.get()) + 40;
    for (int i = 0; i < 256; ++i) {
      // A null palette gives an all-black table whatever the count says.
      const bool given = c.palette && i < c.count;
      // The palette comes as red, green, blue and is stored as blue, green, red, 0. Entry 1 is
      // read from bytes 3 to 5, which hold 16, 21 and 26, and is stored as 26, 21, 16, 0.
      ASSERT_EQ(table[i * 4 + 0], given ? rgb[static_cast<size_t>(i) * 3 + 2] : 0) << i;  // blue
      ASSERT_EQ(table[i * 4 + 1], given ? rgb[static_cast<size_t>(i) * 3 + 1] : 0) << i;  // green
      ASSERT_EQ(table[i * 4 + 2], given ? rgb[static_cast<size_t>(i) * 3] : 0) << i;      // red
      ASSERT_EQ(table[i * 4 + 3], 0) << i;
    }
  }
}

}  // namespace
}  // namespace picturetest
