// CDib from JPG files: size, orientation (bottom row first in memory) and
// colours against libjpeg-turbo's decode, the display's 16-bit layout, the
// ending test, failures and the raster state a load leaves behind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "display/pictures/dib.h"
#include "display/raster/raster.h"
#include "display/raster/raster_state.h"
#include "tests/pictures/picture_fixture.h"

namespace picturetest {
namespace {

using Packer = uint16_t (*)(int, int, int);

// The channels of a 16-bit pixel in their own units.
struct Channels {
  int r, g, b;
};
Channels Split565(uint16_t p) { return {p >> 11, (p >> 5) & 0x3F, p & 0x1F}; }
Channels Split555(uint16_t p) { return {(p >> 10) & 0x1F, (p >> 5) & 0x1F, p & 0x1F}; }

// Pixel (x, y), y from the top, of a 16-bit CDib: rows lie bottom first.
uint16_t DibPixel(const CDib& dib, int x, int y) {
  const uint8_t* p = dib.GetBits() + (static_cast<size_t>(dib.GetHeight() - 1 - y) * dib.GetAlignedWidth() + x) * 2;
  return static_cast<uint16_t>(p[0] | p[1] << 8);
}

// Counts pixels whose channels differ from libjpeg-turbo's RGB, packed the
// same way, by more than `tolerance` steps of the channel.
int CountColourMismatches(const CDib& dib, const RgbPicture& ref, Packer pack, Channels (*split)(uint16_t),
                          int tolerance) {
  int wrong = 0;
  for (int y = 0; y < ref.height; ++y) {
    for (int x = 0; x < ref.width; ++x) {
      const uint8_t* rgb = &ref.rgb[(static_cast<size_t>(y) * ref.width + x) * 3];
      const Channels want = split(pack(rgb[0], rgb[1], rgb[2]));
      const Channels got = split(DibPixel(dib, x, y));
      if (std::abs(want.r - got.r) > tolerance || std::abs(want.g - got.g) > tolerance ||
          std::abs(want.b - got.b) > tolerance) {
        ++wrong;
      }
    }
  }
  return wrong;
}

struct JpegCase {
  const char* label;
  JpegSpec spec;
};
const JpegCase kJpegCases[] = {
    {"4:2:0", {.width = 40, .height = 24}},
    {"4:4:4 of odd size", {.width = 33, .height = 17, .h1 = 1, .v1 = 1}},
    {"4:2:2", {.width = 100, .height = 50, .h1 = 2, .v1 = 1}},
    {"4:4:0", {.width = 30, .height = 45, .h1 = 1, .v1 = 2}},
    {"grey", {.width = 23, .height = 31, .components = 1, .h1 = 1, .v1 = 1}},
    {"one pixel", {.width = 1, .height = 1, .h1 = 1, .v1 = 1}},
    // 640-wide 4:2:0 needs more than the library's own work area.
    {"638 wide, in a 640-wide buffer", {.width = 638, .height = 20}},
};

TEST_F(PictureTest, JpgLoadsBottomRowFirstInTheDisplayLayout) {
  for (const JpegCase& c : kJpegCases) {
    SCOPED_TRACE(c.label);
    const Bytes file = EncodeJpeg(c.spec);
    Put("bitmap/test/pic.jpg", file);
    CDib dib("bitmap\\test\\pic.jpg");
    ASSERT_NE(dib.GetBits(), nullptr);
    EXPECT_EQ(dib.GetWidth(), c.spec.width);
    EXPECT_EQ(dib.GetHeight(), c.spec.height);
    EXPECT_EQ(dib.GetAlignedWidth(), c.spec.width);
    EXPECT_EQ(dib.GetBytesPerPixel(), 2);
    EXPECT_EQ(dib.GetPalette(), nullptr);
    EXPECT_STREQ(dib.GetName(), "bitmap\\test\\pic.jpg");
    const RgbPicture ref = DecodeJpegRgb(file);
    ASSERT_EQ(ref.width, c.spec.width);
    // Our colour tables and libjpeg-turbo's round a few values differently
    // by one, which packing can carry into one step of a channel.
    EXPECT_EQ(CountColourMismatches(dib, ref, Pack565, Split565, 1), 0);
  }
}

TEST_F(PictureTest, FlatColoursComeOutExactly) {
  const uint8_t colours[][3] = {{0, 0, 0}, {255, 255, 255}, {128, 128, 128}, {255, 0, 0},
                                {0, 255, 0}, {0, 0, 255},     {200, 40, 90},   {16, 16, 16}};
  for (const auto& rgb : colours) {
    for (int h1 : {1, 2}) {
      SCOPED_TRACE(testing::Message() << int(rgb[0]) << "," << int(rgb[1]) << "," << int(rgb[2]) << " h1 " << h1);
      JpegSpec spec{.width = 24, .height = 16, .h1 = h1, .v1 = h1, .quality = 100, .flat = true};
      std::copy(rgb, rgb + 3, spec.flatRgb);
      const Bytes file = EncodeJpeg(spec);
      Put("flat.jpg", file);
      CDib dib("flat.jpg");
      ASSERT_NE(dib.GetBits(), nullptr);
      const RgbPicture ref = DecodeJpegRgb(file);
      EXPECT_EQ(CountColourMismatches(dib, ref, Pack565, Split565, 0), 0);
    }
  }
}

class PictureTest555 : public PictureTest {
 protected:
  rastertest::DisplaySetup Display() const override {
    rastertest::DisplaySetup setup;
    setup.format16 = platform::PixelFormat::Rgb555();
    return setup;
  }
};

TEST_F(PictureTest555, JpgLoadsInTheFiveFiveFiveLayout) {
  for (const JpegCase& c : kJpegCases) {
    SCOPED_TRACE(c.label);
    const Bytes file = EncodeJpeg(c.spec);
    Put("pic.jpg", file);
    CDib dib("pic.jpg");
    ASSERT_NE(dib.GetBits(), nullptr);
    const RgbPicture ref = DecodeJpegRgb(file);
    EXPECT_EQ(CountColourMismatches(dib, ref, Pack555, Split555, 1), 0);
    // No pixel uses the top bit, which 5-5-5 leaves clear.
    int topBit = 0;
    for (int y = 0; y < dib.GetHeight(); ++y)
      for (int x = 0; x < dib.GetWidth(); ++x) topBit += DibPixel(dib, x, y) >> 15;
    EXPECT_EQ(topBit, 0);
  }
}

TEST_F(PictureTest, EndingIsTestedWhateverItsCase) {
  const Bytes jpg = EncodeJpeg({.width = 16, .height = 8});
  const Bytes bmp = MakeBmp({});
  Put("Pics/Sun.JPG", jpg);
  Put("Pics/moon.Jpg", jpg);
  Put("Pics/pal.BMP", bmp);
  Put("Pics/star.png", jpg);
  Put("Pics/cloud.jpeg", jpg);
  struct Case {
    const char* name;
    int result;
    int bytesPerPixel;
  };
  const Case cases[] = {
      {"pics\\sun.jpg", 1, 2}, {"PICS\\SUN.JPG", 1, 2},  {"pics\\moon.jpG", 1, 2}, {"pics\\pal.bmp", 1, 1},
      {"pics\\PAL.Bmp", 1, 1}, {"pics\\star.png", 0, 1}, {"pics\\cloud.jpeg", 0, 1}, {"pg", 0, 1},
      {"", 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CDib dib;
    std::string messages = MessagesOf([&] { EXPECT_EQ(dib.LoadFile(c.name), c.result); });
    EXPECT_EQ(messages, "");
    EXPECT_EQ(dib.GetBits() != nullptr, c.result == 1);
    EXPECT_EQ(dib.GetBytesPerPixel(), c.bytesPerPixel);
    EXPECT_STREQ(dib.GetName(), c.name);
  }
}

TEST_F(PictureTest, JpgFailuresShowTheMessageAndLeaveThePictureEmpty) {
  const Bytes good = EncodeJpeg({.width = 40, .height = 32});
  struct Case {
    const char* label;
    Bytes bytes;
    bool write;
    std::string message;  // before the path
  };
  const Case cases[] = {
      {"missing", {}, false, "CDib:LoadJPGFile - Oh no!!!  File not found:"},
      {"not a JPEG", {'B', 'M', 0, 0, 0}, true, "CDib:LoadJPGFile - The specified file is not a JPG file: "},
      {"progressive", EncodeJpeg({.progressive = true}), true,
       "CDib:LoadJPGFile - The specified file is not a JPG file: "},
      {"cut in the scan", Bytes(good.begin(), good.begin() + static_cast<long>(good.size()) - 60), true,
       "CDib:LoadJPGFile - The picture cannot be decoded (error 6): "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    if (c.write) Put("bad.jpg", c.bytes);
    CDib dib;
    const std::string messages = MessagesOf([&] { EXPECT_EQ(dib.LoadFile(c.write ? "bad.jpg" : "gone.jpg"), 0); });
    EXPECT_EQ(messages, "message box: " + c.message + Full(c.write ? "bad.jpg" : "gone.jpg") + "\n");
    EXPECT_EQ(dib.GetBits(), nullptr);
    EXPECT_EQ(dib.GetWidth(), 0);
    EXPECT_EQ(dib.GetHeight(), 0);
  }
}

// Whatever happens, the library is left as the load found it: the same
// active buffer, no extra slot, the decoder on its own work area.
TEST_F(PictureTest, JpgLoadGivesBackTheRasterState) {
  const Bytes good = EncodeJpeg({.width = 40, .height = 32});
  Put("good.jpg", good);
  Put("cut.jpg", Bytes(good.begin(), good.begin() + static_cast<long>(good.size()) / 2));
  Put("text.jpg", {'x', 'y', 'z'});
  for (bool withActive : {true, false}) {
    for (const char* name : {"good.jpg", "cut.jpg", "text.jpg", "gone.jpg"}) {
      SCOPED_TRACE(testing::Message() << name << (withActive ? " with" : " without") << " an active buffer");
      const int screen = rl_createbuffer(64, 48);
      if (withActive) {
        ASSERT_EQ(rl_setactivebuffer(screen), 0);
      }
      CDib dib;
      MessagesOf([&] { dib.LoadFile(name); });
      EXPECT_EQ(rl_getactivebuffer(), withActive ? screen : -1);
      EXPECT_EQ(raster::State().jpeg.work, raster::State().jpeg.ownWork.data());
      int used = 0;
      for (const raster::BufferSlot& slot : raster::State().slots) used += slot.surface != nullptr;
      EXPECT_EQ(used, 1);
      rl_deactivatebuffers();
      rl_releasebuffer(screen);
    }
  }
}

// The decode needs no buffer of the library's: a picture loads while every
// slot is taken, and the active buffer stays as it was.
TEST_F(PictureTest, JpgLoadsWhenEveryBufferSlotIsTaken) {
  Put("good.jpg", EncodeJpeg({.width = 40, .height = 32}));
  for (int i = 0; i < kBufferSlots; ++i) ASSERT_GE(rl_createbuffer(8, 8), 0);
  ASSERT_EQ(rl_setactivebuffer(5), 0);
  CDib dib;
  const std::string messages = MessagesOf([&] { EXPECT_EQ(dib.LoadFile("good.jpg"), 1); });
  EXPECT_EQ(messages, "");
  EXPECT_NE(dib.GetBits(), nullptr);
  EXPECT_EQ(dib.GetWidth(), 40);
  EXPECT_EQ(dib.GetHeight(), 32);
  EXPECT_EQ(rl_getactivebuffer(), 5);
}

TEST_F(PictureTest, JpgNeedsSixteenBitBuffers) {
  Put("good.jpg", EncodeJpeg({.width = 40, .height = 32}));
  for (int depth : {8, 32}) {
    SCOPED_TRACE(depth);
    rl_setdibformat(depth);
    CDib dib;
    const std::string messages = MessagesOf([&] { EXPECT_EQ(dib.LoadFile("good.jpg"), 0); });
    EXPECT_EQ(messages,
              "message box: CDib:LoadJPGFile - The display is not in 16-bit colour: " + Full("good.jpg") + "\n");
    EXPECT_EQ(dib.GetBits(), nullptr);
  }
}

// A file that fails is reported once per screen, whichever picture object
// loads it, and named with "/" separators; another file, or the next
// screen, is reported again.
TEST_F(PictureTest, AFailingFileIsReportedOncePerScreen) {
  Put("signin/bad.jpg", {'x'});
  const std::string gone = "CDib:LoadJPGFile - Oh no!!!  File not found:" + Full("signin/gone.jpg");
  const std::string bad = "CDib:LoadJPGFile - The specified file is not a JPG file: " + Full("signin/bad.jpg");
  const std::string messages = MessagesOf([] {
    for (int i = 0; i < 9; ++i) CDib dib("signin\\gone.jpg");
    CDib("SIGNIN\\GONE.JPG");  // the same file by another spelling
    CDib("signin\\bad.jpg");
    CDib("signin\\bad.jpg");
  });
  EXPECT_EQ(messages, "message box: " + gone + "\nmessage box: " + bad + "\n");
  EXPECT_EQ(MessagesOf([] { CDib dib("signin\\gone.jpg"); }), "message box: " + gone + "\n");
}

// A placeholder is a light box with a dark border in the display's layout,
// bottom row first like a JPG, one box per frame.
TEST_F(PictureTest, APlaceholderIsALabelledBoxPerFrame) {
  // Pictures are made while the game's 16-bit buffers are in use.
  ASSERT_EQ(rl_setactivebuffer(rl_createbuffer(8, 8)), 0);
  CDib dib;
  ASSERT_EQ(dib.MakePlaceholder(30, 20, 2, "bitmap\\signin\\pencil.jpg"), 1);
  EXPECT_EQ(dib.GetWidth(), 60);
  EXPECT_EQ(dib.GetHeight(), 20);
  EXPECT_EQ(dib.GetBytesPerPixel(), 2);
  EXPECT_STREQ(dib.GetName(), "bitmap\\signin\\pencil.jpg");
  const auto* pixels = reinterpret_cast<const uint16_t*>(dib.GetBits());
  const auto at = [&](int x, int yFromTop) { return pixels[(19 - yFromTop) * 60 + x]; };
  for (const int left : {0, 30}) {
    EXPECT_EQ(at(left, 10), Pack565(48, 48, 56)) << left;  // border
    EXPECT_EQ(at(left + 1, 1), Pack565(214, 214, 206)) << left;  // fill
  }
  EXPECT_EQ(dib.MakePlaceholder(0, 20, 1, "x.jpg"), 0);
  EXPECT_EQ(dib.GetBits(), nullptr);
  rl_setdibformat(8);
  ASSERT_EQ(rl_setactivebuffer(rl_createbuffer(8, 8)), 0);
  EXPECT_EQ(dib.MakePlaceholder(10, 10, 1, "x.jpg"), 0);
}

}  // namespace
}  // namespace picturetest
