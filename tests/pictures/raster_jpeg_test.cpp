// The raster library's JPEG functions: the header record, the two memory
// areas, and the decode into the active buffer with its placement, its
// clipping and its results.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "display/raster/raster.h"
#include "display/raster/raster_state.h"
#include "tests/pictures/picture_fixture.h"

namespace picturetest {
namespace {

using rastertest::Pixel16;
using rastertest::SlotSurface;

// Buffers are filled with this value before a decode, so a pixel that still holds it counts as
// untouched.
constexpr uint16_t kSentinel = 0x1234;

// Truth decodes through the same rl_loadjpeg that the tests exercise, so comparing with it proves
// placement and depth conversion but cannot show a colour error common to both decodes.
class RasterJpegTest : public PictureTest {
 protected:
  // The picture decoded into a buffer of exactly its size: the reference
  // for placement (its colours are checked against libjpeg-turbo in the
  // picture class's tests).
  std::vector<uint16_t> Truth(const std::string& path, int width, int height) {
    // The checks here are EXPECT because gtest's ASSERT macros need a function returning void. The
    // result is row by row, so pixel (x, y) is at y * width + x.
    const int slot = rl_createbuffer(width, height);
    EXPECT_EQ(rl_setactivebuffer(slot), 0);
    EXPECT_EQ(rl_loadjpeg(path.c_str(), 0), 0);
    std::vector<uint16_t> pixels;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) pixels.push_back(Pixel16(slot, x, y));
    // The pixels are copied out before the slot is released. No buffer is active on return, so a
    // test calls this first and activates its own slot afterwards.
    rl_deactivatebuffers();
    rl_releasebuffer(slot);
    return pixels;
  }
};

TEST_F(RasterJpegTest, HeaderRecordGivesSizeSamplingAndStripBytes) {
  struct Case {
    const char* label;
    JpegSpec spec;
    // Horizontal factor in the high four bits, vertical in the low four: 2 x 1 gives 0x21.
    int samplingByte1;
    int stripBytes;  // (width up to 8 x H1) x 3 x 8 x V1
  };
  // Most widths are no multiple of 8 x H1, so the rounding shows: 100 at H1 = 2 goes up to 112,
  // and 112 x 3 x 16 is 5376 bytes. Grey is also counted at three bytes a pixel: 9 goes up to 16,
  // giving 384.
  const Case cases[] = {
      {"4:2:0", {.width = 100, .height = 20}, 0x22, 112 * 3 * 16},
      {"4:4:4", {.width = 33, .height = 9, .h1 = 1, .v1 = 1}, 0x11, 40 * 3 * 8},
      {"4:2:2", {.width = 17, .height = 5, .h1 = 2, .v1 = 1}, 0x21, 32 * 3 * 8},
      {"grey", {.width = 9, .height = 3, .components = 1, .h1 = 1, .v1 = 1}, 0x11, 16 * 3 * 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const std::string path = Put("p.jpg", EncodeJpeg(c.spec));
    uint8_t record[kJpegHeaderRecordBytes] = {};
    ASSERT_EQ(rl_jpegreadheader(path.c_str(), record), 0);
    uint16_t tag = 0;
    // The tag is read in the machine's own byte order, so the record holds it as a native 16-bit
    // number, not as the file's byte sequence FF D8.
    std::memcpy(&tag, record, 2);
    EXPECT_EQ(tag, 0xFFD8);
    int width = 0, height = 0;
    rl_jpeggetsize(record, width, height);
    EXPECT_EQ(width, c.spec.width);
    EXPECT_EQ(height, c.spec.height);
    EXPECT_EQ(record[6], c.spec.components);
    EXPECT_EQ(record[7], c.samplingByte1);
    // A grey picture has no second or third component, and their sampling bytes must stay 0.
    EXPECT_EQ(record[8], c.spec.components == 3 ? 0x11 : 0);
    EXPECT_EQ(record[9], c.spec.components == 3 ? 0x11 : 0);
    EXPECT_EQ(rl_jpegrowbytes(record), c.stripBytes);
  }
}

TEST_F(RasterJpegTest, HeaderScanRefusesWhatIsNoBaselineJpeg) {
  const Bytes good = EncodeJpeg({});
  struct Case {
    const char* label;
    Bytes bytes;
    bool write;
    int result;
  };
  // A file that cannot be opened gives -1; one that opens but holds no usable baseline header
  // gives -2, even when it is empty.
  const Case cases[] = {
      {"missing file", {}, false, -1},
      {"empty file", {}, true, -2},
      {"text", {'h', 'e', 'l', 'l', 'o'}, true, -2},
      {"progressive", EncodeJpeg({.progressive = true}), true, -2},
      {"cut before the frame header", Bytes(good.begin(), good.begin() + 30), true, -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const std::string path = c.write ? Put("h.jpg", c.bytes) : Full("absent.jpg");
    uint8_t record[kJpegHeaderRecordBytes] = {0xAA, 0xAA};
    EXPECT_EQ(rl_jpegreadheader(path.c_str(), record), c.result);
  }
  // A record that was never filled gives no size and no strip.
  uint8_t blank[kJpegHeaderRecordBytes] = {};
  // Starting from 0 shows that the call itself stores the -1.
  int width = 0, height = 0;
  rl_jpeggetsize(blank, width, height);
  EXPECT_EQ(width, -1);
  EXPECT_EQ(height, -1);
  EXPECT_EQ(rl_jpegrowbytes(blank), 0);
}

// Every buffer pixel is either the picture's pixel that the placement puts
// there, or untouched: nothing is written outside the buffer or the clip.
TEST_F(RasterJpegTest, RowsArePlacedFromTheOriginAndCutToBufferAndClip) {
  // With the default 2 x 2 sampling a coded block covers 16 x 16 pixels, so neither 40 nor 24 is a
  // whole number of blocks, and the padding at the right and bottom must not reach the buffer.
  constexpr int kW = 40, kH = 24;
  const std::string path = Put("p.jpg", EncodeJpeg({.width = kW, .height = kH}));
  const std::vector<uint16_t> truth = Truth(path, kW, kH);

  struct Case {
    const char* label;
    int bufferWidth, bufferHeight;
    int flags;
    int cursorX, cursorY;  // the top-left pixel with kLoadJpegAtCursor
    bool clip;
    // Both ends of the clip are inclusive, in the order rl_setcliprect takes them.
    int minX, maxX, minY, maxY;
  };
  // With the cursor at (-8, -5), buffer pixel (0, 0) shows picture pixel (8, 5). At (50, 40) only
  // 14 x 8 pixels fit. In the clip case the first pixel written is (5, 3), which holds picture
  // pixel (3, 2). A picture wholly outside still gives result 0.
  const Case cases[] = {
      {"at (0, 0) of a larger buffer", 64, 48, 0, 30, 30, false, 0, 0, 0, 0},
      {"flags 0 ignore the cursor", 64, 48, 0, 9, 9, false, 0, 0, 0, 0},
      {"at the cursor", 64, 48, kLoadJpegAtCursor, 10, 7, false, 0, 0, 0, 0},
      {"off the top-left", 64, 48, kLoadJpegAtCursor, -8, -5, false, 0, 0, 0, 0},
      {"off the bottom-right", 64, 48, kLoadJpegAtCursor, 50, 40, false, 0, 0, 0, 0},
      {"buffer smaller than the picture", 16, 12, 0, 0, 0, false, 0, 0, 0, 0},
      {"inside a clip rectangle", 64, 48, kLoadJpegAtCursor, 2, 1, true, 5, 20, 3, 10},
      {"far outside", 64, 48, kLoadJpegAtCursor, 100000, -100000, false, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const int slot = rl_createbuffer(c.bufferWidth, c.bufferHeight);
    ASSERT_EQ(rl_setactivebuffer(slot), 0);
    rastertest::FillSlot(slot, kSentinel);
    if (c.clip) rl_setcliprect(c.minX, c.maxX, c.minY, c.maxY);
    rl_setposition(c.cursorX, c.cursorY);
    EXPECT_EQ(rl_loadjpeg(path.c_str(), c.flags), 0);

    const int ox = (c.flags & kLoadJpegAtCursor) ? c.cursorX : 0;
    const int oy = (c.flags & kLoadJpegAtCursor) ? c.cursorY : 0;
    const platform::Surface& s = SlotSurface(slot);
    // Mismatches are counted so that a misplaced picture gives one failure per case instead of
    // thousands.
    int wrong = 0;
    for (int y = 0; y < s.Height(); ++y) {
      for (int x = 0; x < s.Width(); ++x) {
        const int px = x - ox, py = y - oy;
        const bool inClip = !c.clip || (x >= c.minX && x <= c.maxX && y >= c.minY && y <= c.maxY);
        const bool inPicture = px >= 0 && px < kW && py >= 0 && py < kH;
        const uint16_t expected = inClip && inPicture ? truth[static_cast<size_t>(py) * kW + px] : kSentinel;
        if (Pixel16(slot, x, y) != expected) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0);
    rl_deactivatebuffers();
    rl_releasebuffer(slot);
  }
}

TEST_F(RasterJpegTest, DeeperBuffersGetTheSameColours) {
  constexpr int kW = 24, kH = 16;
  const std::string path = Put("p.jpg", EncodeJpeg({.width = kW, .height = kH}));
  const std::vector<uint16_t> truth = Truth(path, kW, kH);
  for (int depth : {24, 32}) {
    SCOPED_TRACE(depth);
    // The depth applies to buffers created from here on. It is changed only after Truth has run,
    // because Truth reads its buffer as 16-bit pixels.
    rl_setdibformat(depth);
    const int slot = rl_createbuffer(kW, kH);
    ASSERT_EQ(rl_setactivebuffer(slot), 0);
    ASSERT_EQ(rl_loadjpeg(path.c_str(), 0), 0);
    const platform::Surface& s = SlotSurface(slot);
    const int bytes = depth / 8;
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) {
        // Rows are stepped by the pitch, which may exceed width x bytes.
        const uint8_t* p = s.Pixels() + static_cast<size_t>(y) * s.Pitch() + static_cast<size_t>(x) * bytes;
        // Bytes lie blue, green, red. Packing them to 565 drops the low bits that the 16-bit
        // reference does not have.
        ASSERT_EQ(Pack565(p[2], p[1], p[0]), truth[static_cast<size_t>(y) * kW + x]) << x << "," << y;
        if (depth == 32) {
          ASSERT_EQ(p[3], 0);
        }
      }
    }
    rl_deactivatebuffers();
    rl_releasebuffer(slot);
  }
}

TEST_F(RasterJpegTest, NothingIsDecodedWithoutAnActiveBufferOrIntoPaletteBuffers) {
  const std::string path = Put("p.jpg", EncodeJpeg({}));
  rl_deactivatebuffers();
  // Result 0 does not prove that something was drawn: having no target, or a palette target,
  // counts as success too.
  EXPECT_EQ(rl_loadjpeg(path.c_str(), 0), 0);

  rl_setdibformat(8);
  const int slot = rl_createbuffer(64, 32);
  ASSERT_EQ(rl_setactivebuffer(slot), 0);
  platform::Surface& s = SlotSurface(slot);
  // The fill and the check below cover the full pitch, so a write into row padding would show as
  // well.
  std::memset(s.Pixels(), 0x5A, static_cast<size_t>(s.Pitch()) * s.Height());
  EXPECT_EQ(rl_loadjpeg(path.c_str(), 0), 0);
  for (int i = 0; i < s.Pitch() * s.Height(); ++i) ASSERT_EQ(s.Pixels()[i], 0x5A) << i;
}

TEST_F(RasterJpegTest, ResultsNameWhatWentWrong) {
  const Bytes good = EncodeJpeg({.width = 40, .height = 32});
  // A scan header before any frame header.
  const Bytes scanFirst = {0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x00, 0x3F, 0x00};
  struct Case {
    const char* label;
    Bytes bytes;
    bool write;
    int result;
  };
  // The codes rise with how far the load gets. Code 4 comes from the strip size, not the buffer:
  // 640 x 3 x 16 is 30720 bytes, more than the library's own work area holds, while the 640 x 32
  // buffer has room for the picture.
  const Case cases[] = {
      {"a whole picture", good, true, 0},
      {"missing file", {}, false, 1},
      {"no FF D8", {'G', 'I', 'F', '8'}, true, 2},
      {"no marker after SOI", {0xFF, 0xD8, 0x00, 0x11}, true, 3},
      {"640-wide 4:2:0 in the library's own work area", EncodeJpeg({.width = 640, .height = 16}), true, 4},
      {"a scan before the frame", scanFirst, true, 5},
      {"cut in the scan", Bytes(good.begin(), good.begin() + static_cast<long>(good.size()) - 40), true, 6},
  };
  const int slot = rl_createbuffer(640, 32);
  ASSERT_EQ(rl_setactivebuffer(slot), 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const std::string path = c.write ? Put("r.jpg", c.bytes) : Full("absent.jpg");
    EXPECT_EQ(rl_loadjpeg(path.c_str(), 0), c.result);
  }
}

TEST_F(RasterJpegTest, WorkAreaIsTheCallersUntilReset) {
  const std::string path = Put("p.jpg", EncodeJpeg({.width = 40, .height = 24}));
  const int slot = rl_createbuffer(40, 24);
  ASSERT_EQ(rl_setactivebuffer(slot), 0);
  // A 40-wide 4:2:0 strip needs 48 x 3 x 16 = 2304 bytes, so 100 must be refused with 4 before
  // decoding.
  std::vector<uint8_t> small(100);
  rl_setimagebuffer(small.data(), static_cast<int>(small.size()));
  EXPECT_EQ(rl_loadjpeg(path.c_str(), 0), 4);
  rl_setimagebuffer(nullptr, 0);
  EXPECT_EQ(raster::State().jpeg.work, raster::State().jpeg.ownWork.data());
  EXPECT_EQ(rl_loadjpeg(path.c_str(), 0), 0);
  // A size of 0 with a pointer is a reset too.
  rl_setimagebuffer(small.data(), 0);
  EXPECT_EQ(raster::State().jpeg.work, raster::State().jpeg.ownWork.data());
}

TEST_F(RasterJpegTest, InputBufferHoldsTheWholeJpegWithFlag4) {
  constexpr int kW = 40, kH = 24;
  const Bytes good = EncodeJpeg({.width = kW, .height = kH});
  // Truth has to come before the slot below is activated, since it leaves no buffer active.
  const std::vector<uint16_t> truth = Truth(Put("p.jpg", good), kW, kH);
  const int slot = rl_createbuffer(kW, kH);
  ASSERT_EQ(rl_setactivebuffer(slot), 0);

  std::vector<uint8_t> input(good);
  // The library keeps this pointer, so the vector must outlive the load. The path may be null
  // because the flag makes the buffer the source.
  rl_setworkbuffer(input.data(), static_cast<int>(input.size()));
  EXPECT_EQ(rl_loadjpeg(nullptr, kLoadJpegFromInputBuffer), 0);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) ASSERT_EQ(Pixel16(slot, x, y), truth[static_cast<size_t>(y) * kW + x]);

  // The buffer's end is the data's end: a cut JPEG in it stops there.
  std::vector<uint8_t> cut(good.begin(), good.begin() + static_cast<long>(good.size()) / 2);
  rl_setworkbuffer(cut.data(), static_cast<int>(cut.size()));
  EXPECT_EQ(rl_loadjpeg(nullptr, kLoadJpegFromInputBuffer), 6);
  // Resetting returns the library to its own input area, so its state does not keep pointing into
  // vectors that end with the test.
  rl_setworkbuffer(nullptr, 0);
  EXPECT_EQ(raster::State().jpeg.input, raster::State().jpeg.ownInput.data());
}

}  // namespace
}  // namespace picturetest
