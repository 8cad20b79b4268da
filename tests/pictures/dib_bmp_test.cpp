// CDib from BMP files: the 256-colour pictures the program reads load as
// they lie on disk; anything else is refused with the program's message.
#include <gtest/gtest.h>

#include <string>

#include "display/pictures/dib.h"
#include "tests/pictures/picture_fixture.h"

namespace picturetest {
namespace {

// Loads BMP files built from a spec and checks both the accepted form and the refusals. Each case
// changes a few fields of a default spec, writes the file with Put and loads it into a fresh CDib
// while the messages are collected. An accepted file gives 256 colours and one byte a pixel, with
// table and pixels in one block and no message. A refused file shows one exact message with the
// full path and leaves the picture without bits. Files that are missing or too short for their
// headers are tested last.
TEST_F(PictureTest, PaletteBitmapLoadsWithTableAndPixelsInOneBlock) {
  struct Case {
    const char* label;
    BmpSpec spec;
    int headerBytes;  // from the colour table back to the block's start
  };
  const Case cases[] = {
      {"pal.bmp, 5 wide", {}, 40},
      {"width a multiple of 4", {.width = 8, .height = 2}, 40},
      {"256 colours said outright", {.colorsUsed = 256}, 40},
      {"a larger information header", {.infoSize = 108}, 108},
      {"a gap before the pixels", {.gap = 16}, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Put("bitmap/common/pal.bmp", MakeBmp(c.spec));
    CDib dib;
    const std::string messages = MessagesOf([&] { EXPECT_EQ(dib.LoadFile("bitmap\\common\\pal.bmp"), 1); });
    EXPECT_EQ(messages, "");
    ASSERT_NE(dib.GetBits(), nullptr);
    ASSERT_NE(dib.GetPalette(), nullptr);
    EXPECT_EQ(dib.GetBytesPerPixel(), 1);
    EXPECT_EQ(dib.GetColorCount(), 256);
    EXPECT_EQ(dib.GetWidth(), c.spec.width);
    EXPECT_EQ(dib.GetHeight(), c.spec.height);
    // Rows are padded to a multiple of 4 bytes, so the default width of 5 gives 8.
    EXPECT_EQ(dib.GetAlignedWidth(), (c.spec.width + 3) & ~3);
    const auto* palette = reinterpret_cast<const uint8_t*>(dib.GetPalette());
    // The table takes 256 * 4 = 1024 bytes. A gap in the file stays in the block, so with 16 bytes
    // of gap the pixels start 1040 bytes after the table.
    EXPECT_EQ(dib.GetBits() - palette, 1024 + c.spec.gap);
    for (int i = 0; i < 256; ++i) {
      const RgbQuad& e = dib.GetPalette()[i];
      // Each channel follows its own rule, which shows a wrong channel order: entry 100 is red
      // 100, green 155, blue 50.
      ASSERT_EQ(e.rgbRed, i);
      ASSERT_EQ(e.rgbGreen, 255 - i);
      ASSERT_EQ(e.rgbBlue, i / 2);
    }
    for (int y = 0; y < c.spec.height; ++y) {
      for (int x = 0; x < c.spec.width; ++x) {
        // The file's bottom-first row order is kept. In the 8 x 2 picture the top row starts at
        // byte (2 - 1 - 0) * 8 = 8.
        const size_t row = static_cast<size_t>(c.spec.height - 1 - y) * dib.GetAlignedWidth();
        ASSERT_EQ(dib.GetBits()[row + x], BmpIndex(x, y)) << x << "," << y;
      }
    }
  }
}

TEST_F(PictureTest, BitmapsTheProgramCannotReadAreRefused) {
  struct Case {
    const char* label;
    BmpSpec spec;
  };
  // Several of these are valid BMP files in general, such as 24-bit, run-length coded or top-first
  // ones, but the loader takes only uncompressed 8-bit pictures with 256 colours and a positive
  // height. Being one byte short is enough for a refusal. The pixels may not start before the
  // table ends at 14 + 40 + 1024 = 1078, so an offset 4 lower is refused.
  const Case cases[] = {
      {"no BM", {.magic = 0x5A4D}},
      {"24 bits", {.bitCount = 24, .paletteEntries = 0}},
      {"16 colours of 4 bits", {.bitCount = 4, .paletteEntries = 16}},
      {"8 bits with 16 colours used", {.colorsUsed = 16, .paletteEntries = 16}},
      {"more than 256 colours said", {.colorsUsed = 300}},
      {"run-length coded", {.compression = 1}},
      {"two planes", {.planes = 2}},
      {"a 12-byte core header", {.infoSize = 12}},
      {"an information header of no known size", {.infoSize = 64}},
      {"a header longer than the file", {.infoSize = 124, .truncateBy = 1100}},
      {"width 0", {.width = 0}},
      {"rows top first (negative height)", {.height = -3}},
      {"height 0", {.height = 0}},
      {"absurdly wide", {.width = 100000, .height = 1}},
      {"last pixel byte missing", {.truncateBy = 1}},
      {"cut inside the colour table", {.truncateBy = 200}},
      {"cut inside the header", {.truncateBy = 1055}},
      {"pixels said to start past the end", {.pixelOffsetDelta = 1000}},
      {"pixels said to start inside the colour table", {.pixelOffsetDelta = -4}},
      {"pixel offset below the file header", {.pixelOffsetDelta = -1060}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Put("bad.bmp", MakeBmp(c.spec));
    CDib dib;
    const std::string messages = MessagesOf([&] { EXPECT_EQ(dib.LoadFile("bad.bmp"), 0); });
    // The message is the same for each refusal, so only the case label tells which rule was at
    // work.
    EXPECT_EQ(messages, "message box: LoadBitmapFile - Not a bitmap file: " + Full("bad.bmp") + "\n");
    EXPECT_EQ(dib.GetBits(), nullptr);
    EXPECT_EQ(dib.GetPalette(), nullptr);
    // The colour count must drop to 0 along with the pointers, so that nobody walks a table that
    // is not there.
    EXPECT_EQ(dib.GetColorCount(), 0);
    EXPECT_EQ(dib.GetWidth(), 0);
  }
}

TEST_F(PictureTest, ShortOrMissingBitmapFiles) {
  struct Case {
    const char* label;
    Bytes bytes;
    // Tells a file that does not exist from one of zero bytes, since both cases have empty
    // contents. They must give different messages.
    bool write;
    std::string message;
  };
  const Case cases[] = {
      {"missing", {}, false, "LoadBitmapFile - File not found: "},
      {"empty", {}, true, "LoadBitmapFile - Not a bitmap file: "},
      {"BM and little else", {'B', 'M', 1, 2, 3, 4, 5, 6, 7, 8}, true, "LoadBitmapFile - Not a bitmap file: "},
      {"file header only", MakeBmp({.truncateBy = 1024 + 40 + 12}), true, "LoadBitmapFile - Not a bitmap file: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    if (c.write) Put("short.bmp", c.bytes);
    // The missing file has a name that is not written in this test, so a file left by another pass
    // cannot be found in its place.
    const std::string name = c.write ? "short.bmp" : "gone.bmp";
    CDib dib;
    const std::string messages = MessagesOf([&] { EXPECT_EQ(dib.LoadFile(name.c_str()), 0); });
    EXPECT_EQ(messages, "message box: " + c.message + Full(name) + "\n");
    EXPECT_EQ(dib.GetBits(), nullptr);
  }
}

}  // namespace
}  // namespace picturetest
