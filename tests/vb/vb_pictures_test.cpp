// Loaded pictures through the layer: where they land, what is cut, and
// pictures without pixels.
#include <functional>

#include "display/pictures/picture_paths.h"
#include "tests/support/jpeg_files.h"
#include "tests/support/temp_dir.h"
#include "tests/vb/vb_fixture.h"

namespace vbtest {
namespace {

using rastertest::FillSlot;
using rastertest::Painted;
using rastertest::Pixel16;

// Puts loaded pictures into 16-bit buffers in blit mode and compares the result, mostly pixel by
// pixel, with values computed from the picture's own coordinates. The fixture writes image files
// into a temporary folder that is also the picture prefix, so a CDib can be built from a bare
// name. Picture pixels carry their column and row, directly or as palette indices, so a shifted or
// mirrored picture gives a wrong value. Buffers are filled beforehand with this background value,
// which no picture pixel here equals, so untouched pixels can be told from drawn ones.
constexpr uint16_t kPictureBackground = 0x0841;

// Bit 15 keeps every number apart from 0 (a hole) and from the background: (99, 49) gives 0xB163.
// The column wraps at 256 and rows from 128 up run into bit 15, so numbers repeat in large
// pictures: (639, 479) and (127, 95) both give 0xDF7F.
uint16_t PictureTopNumber(int x, int top) { return static_cast<uint16_t>(0x8000 | (top << 8) | (x & 0xFF)); }

class PictureVbTest : public BlitModeTest {
 protected:
  void SetUp() override {
    BlitModeTest::SetUp();
    SetPictureFolderPrefix(dir_.Path().string() + "/");
  }
  // The prefix is not held by the fixture, so it is reset here; otherwise a later test would look
  // in this test's folder.
  void TearDown() override {
    SetPictureFolderPrefix("");
    BlitModeTest::TearDown();
  }
  // A loaded w x h picture whose pixels are then set to tell their column
  // and row from the top; with `holes`, some are 0 (transparent).
  CDib Numbered(int w, int h, bool holes = false) {
    // The name depends on the size alone, so a second picture of the same size overwrites the
    // first file. That does no harm, as the file's pixels are replaced after loading.
    const std::string name = "p" + std::to_string(w) + "x" + std::to_string(h) + ".jpg";
    EXPECT_TRUE(testsupport::WriteFlatJpeg((dir_.Path() / name).string(), w, h, {90, 90, 90}));
    CDib picture(name.c_str());
    EXPECT_EQ(picture.GetWidth(), w);
    // The loaded picture is taken to hold 16 bits per pixel with rows exactly w pixels apart,
    // without padding.
    auto* pixels = reinterpret_cast<uint16_t*>(picture.GetBits());
    // Rows are stored bottom first: in a 100x50 picture the top row goes to stored row 49,
    // starting at index 4900. Holes lie on diagonals, every fourth pixel along a row.
    for (int top = 0; top < h; ++top)
      for (int x = 0; x < w; ++x)
        pixels[(h - 1 - top) * w + x] = holes && (x + top) % 4 == 0 ? 0 : PictureTopNumber(x, top);
    return picture;
  }
  testsupport::TempDir dir_{"vbpictures"};
};

TEST_F(PictureVbTest, PastedPictureCoversItsRectangle) {
  CDib picture = Numbered(100, 50);
  FillSlot(screen_, kPictureBackground);
  PasteDib(screen_, &picture, 10, 20);
  // 100 columns from 10 end at 109 and 50 rows from 20 end at 69, both included.
  std::set<std::pair<int, int>> expected;
  for (int y = 20; y <= 69; ++y)
    for (int x = 10; x <= 109; ++x) expected.insert({x, y});
  EXPECT_EQ(Painted(screen_, kPictureBackground), expected);
  // Opposite corners catch a mirrored picture: upside down, (10, 20) would hold the number of row
  // 49 instead of row 0.
  EXPECT_EQ(Pixel16(screen_, 10, 20), PictureTopNumber(0, 0));
  EXPECT_EQ(Pixel16(screen_, 109, 69), PictureTopNumber(99, 49));
}

TEST_F(PictureVbTest, PicturePutsStayInTheirArea) {
  constexpr int kW = 60, kH = 40;
  const int slot = MakeActiveBuffer(kW, kH);
  // The clip bounds are min x, max x, min y, max y, all inclusive, and belong to the buffer active
  // at the time. Making the screen active afterwards forces the puts to reach the slot by its
  // number.
  rl_setcliprect(5, 50, 3, 30);
  rl_setactivebuffer(screen_);
  struct Variant {
    const char* name;
    int (*put)(int, CDib*, int, int);
    bool transparent, clipped;
  };
  // The flags say what each put must respect: PasteDib writes holes as 0, and only
  // DrawDibTransparent keeps to the clip rectangle. The other two are bounded by the buffer alone.
  const Variant variants[] = {{"PasteDib", PasteDib, false, false},
                              {"PasteDibTransparent", PasteDibTransparent, true, false},
                              {"DrawDibTransparent", DrawDibTransparent, true, true}};
  struct Spot {
    int x, y, w, h;
  };
  // In turn: inside, over the top left corner, over the bottom right corner, larger than the
  // buffer on all sides, and wholly below it. The two corner spots lie outside the clip columns 5
  // to 50, so the clipped put must leave them blank.
  const Spot spots[] = {{10, 8, 7, 5}, {-4, -2, 9, 6}, {55, 37, 8, 4}, {-3, -2, 70, 50}, {3, 100, 6, 3}};
  for (const Spot& s : spots) {
    CDib picture = Numbered(s.w, s.h, true);
    for (const Variant& v : variants) {
      SCOPED_TRACE(testing::Message() << v.name << " at " << s.x << "," << s.y << " " << s.w << "x" << s.h);
      FillSlot(slot, kPictureBackground);
      v.put(slot, &picture, s.x, s.y);
      for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
          const int col = x - s.x, top = y - s.y;
          uint16_t expected = kPictureBackground;
          const bool inArea = !v.clipped || (x >= 5 && x <= 50 && y >= 3 && y <= 30);
          // For the picture at (10, 8), buffer pixel (13, 9) is column 3, row 1; the sum 4 makes
          // it a hole, so PasteDib leaves 0 there and the transparent puts leave the background.
          if (inArea && col >= 0 && col < s.w && top >= 0 && top < s.h) {
            const bool hole = (col + top) % 4 == 0;
            expected = hole ? (v.transparent ? kPictureBackground : 0) : PictureTopNumber(col, top);
          }
          ASSERT_EQ(Pixel16(slot, x, y), expected) << "at " << x << "," << y;
        }
      }
      EXPECT_EQ(rl_getactivebuffer(), screen_);
    }
  }
}

TEST_F(PictureVbTest, PictureThroughAWindow) {
  constexpr int kW = 60, kH = 40;
  const int slot = MakeActiveBuffer(kW, kH);
  rl_setcliprect(0, 44, 0, kH - 1);
  rl_setactivebuffer(screen_);
  CDib picture = Numbered(20, 12, true);
  struct Case {
    // pictureTop is the buffer row where the picture's row 0 falls, which may lie above the
    // window. With y = 5 and skip = 3 it is 2, while the window still starts at row 5, so the
    // first three picture rows are hidden.
    const char* name;
    int x, y, skip, windowW, windowH;
    int left, top, right, bottom;  // the window, inclusive
    int pictureTop;
  };
  const Case cases[] = {
      {"window inside the picture", 10, 5, 0, 8, 6, 10, 5, 17, 10, 5},
      {"moved up by skip rows", 10, 5, 3, 30, 30, 10, 5, 39, 34, 2},
      {"a negative skip moves nothing", 10, 5, -4, 30, 30, 10, 5, 39, 34, 5},
      {"window starting at 0 for a picture above and left", -5, -3, 0, 10, 10, 0, 0, 9, 9, -3},
      {"window cut at the clip's right edge", 30, 2, 0, 40, 8, 30, 2, 44, 9, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FillSlot(slot, kPictureBackground);
    DrawDibTransparentInRect(slot, &picture, c.x, c.y, 0, c.skip, c.windowW, c.windowH);
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) {
        const int col = x - c.x, top = y - c.pictureTop;
        uint16_t expected = kPictureBackground;
        // A pixel is drawn only where window, picture and non-hole all agree. In the last case the
        // window would reach column 69, but the clip ends it at 44, inside the picture's columns
        // 30 to 49.
        if (x >= c.left && x <= c.right && y >= c.top && y <= c.bottom && col >= 0 && col < 20 && top >= 0 &&
            top < 12 && (col + top) % 4 != 0) {
          expected = PictureTopNumber(col, top);
        }
        ASSERT_EQ(Pixel16(slot, x, y), expected) << "at " << x << "," << y;
      }
    }
    // The clip can only be read from the active buffer, so the slot is activated briefly. Finding
    // the old bounds shows that the window did not replace them; the screen is then made active
    // again for the next case.
    rl_setactivebuffer(slot);
    int minX, maxX, minY, maxY;
    rl_getcliprect(minX, maxX, minY, maxY);
    EXPECT_EQ(std::vector<int>({minX, maxX, minY, maxY}), std::vector<int>({0, 44, 0, kH - 1}));
    rl_setactivebuffer(screen_);
  }
  // Part of a picture: its pixel (3, 2) lands at (x, y).
  FillSlot(slot, kPictureBackground);
  DrawDibPartTransparent(slot, &picture, 7, 9, 3, 2, 5, 4);
  EXPECT_EQ(Pixel16(slot, 7, 9), PictureTopNumber(3, 2));
  EXPECT_EQ(Pixel16(slot, 10, 12), PictureTopNumber(6, 5));
  // The part covers columns 3 to 7 and rows 2 to 5; its holes are (6, 2), (5, 3), (4, 4), (3, 5)
  // and (7, 5).
  EXPECT_EQ(Painted(slot, kPictureBackground).size(), 5u * 4u - 5u);  // five holes in the window
}

TEST_F(PictureVbTest, FullScreenPicturesAndPixels) {
  CDib screen = Numbered(640, 480);
  FillSlot(screen_, kPictureBackground);
  PasteFullScreenDib(screen_, &screen);
  EXPECT_EQ(Painted(screen_, kPictureBackground).size(), 640u * 480u);
  EXPECT_EQ(Pixel16(screen_, 639, 479), PictureTopNumber(639, 479));
  // A smaller picture is put at its own size: nothing is read past it.
  CDib small = Numbered(100, 50);
  FillSlot(screen_, kPictureBackground);
  PasteFullScreenDib(screen_, &small);
  EXPECT_EQ(Painted(screen_, kPictureBackground).size(), 100u * 50u);
  EXPECT_EQ(Pixel16(screen_, 0, 0), PictureTopNumber(0, 0));
  // A null picture must simply be accepted; the pixel checks that follow read the picture, not the
  // screen.
  PasteFullScreenDib(screen_, nullptr);

  struct Case {
    int x, y;
    uint16_t expected;
  };
  // Coordinates count from the top left. The last valid pixel is (99, 49); one step past the width
  // or height, or a negative column, reads as 0.
  for (Case c : {Case{0, 0, PictureTopNumber(0, 0)}, Case{99, 49, PictureTopNumber(99, 49)}, Case{5, 7, PictureTopNumber(5, 7)},
                 Case{100, 0, 0}, Case{0, 50, 0}, Case{-1, 3, 0}}) {
    EXPECT_EQ(GetDibPixel(&small, c.x, c.y), c.expected) << c.x << "," << c.y;
  }
  EXPECT_EQ(GetDibPixel(nullptr, 0, 0), 0);
}

// A 256-colour BMP of w x h whose pixel (x, top) holds index (x + 3 top) %
// 256; colour i is (i, 255 - i, i / 2) except colour 7, which is black.
std::string PaletteBmp(int w, int h) {
  // BMP rows are padded to a multiple of four bytes: a width of 5 takes 8, and 640 stays 640.
  const int row = (w + 3) & ~3;
  const uint32_t offset = 14 + 40 + 1024, size = offset + static_cast<uint32_t>(row * h);
  std::string bytes;
  auto put = [&bytes](uint32_t value, int count) {
    // BMP fields are little-endian, so the lowest byte goes first.
    for (int i = 0; i < count; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
  };
  bytes += "BM";
  put(size, 4), put(0, 4), put(offset, 4);
  // A positive height marks the rows as stored bottom first, which the pixel loop below must
  // match.
  put(40, 4), put(static_cast<uint32_t>(w), 4), put(static_cast<uint32_t>(h), 4), put(1, 2), put(8, 2);
  put(0, 4), put(0, 4), put(0, 4), put(0, 4), put(0, 4), put(0, 4);
  // Palette entries are blue, green, red and a zero byte, so red sits in bits 16 to 23. Entry 8
  // becomes blue 4, green 247, red 8.
  for (uint32_t i = 0; i < 256; ++i) put(i == 7 ? 0 : (i / 2) | (255 - i) << 8 | i << 16, 4);
  for (int y = h - 1; y >= 0; --y) {
    // The padding holds index 0xEE, not 0, so drawing it by mistake would leave visible pixels.
    for (int x = 0; x < row; ++x) bytes += static_cast<char>(x < w ? (x + 3 * y) % 256 : 0xEE);
  }
  return bytes;
}

TEST_F(PictureVbTest, PaletteBitmapsArePutInTheirColours) {
  constexpr int kW = 5, kH = 4;
  dir_.Write("page.bmp", PaletteBmp(kW, kH));
  CDib picture("page.bmp");
  // The later checks only test palette handling if the loader keeps one byte per pixel.
  ASSERT_EQ(picture.GetBytesPerPixel(), 1);
  auto colour = [](int x, int top) -> uint16_t {
    const int i = (x + 3 * top) % 256;
    return i == 7 ? 0 : Pack(i, 255 - i, i / 2);
  };
  struct Variant {
    const char* name;
    int (*put)(int, CDib*, int, int);
    bool transparent;
  };
  for (const Variant& v : {Variant{"PasteDib", PasteDib, false}, Variant{"PasteDibTransparent", PasteDibTransparent, true},
                           Variant{"DrawDibTransparent", DrawDibTransparent, true}}) {
    SCOPED_TRACE(v.name);
    FillSlot(screen_, kPictureBackground);
    v.put(screen_, &picture, 10, 20);
    for (int top = 0; top < kH; ++top) {
      for (int x = 0; x < kW; ++x) {
        const uint16_t expected = colour(x, top) == 0 && v.transparent ? kPictureBackground : colour(x, top);
        ASSERT_EQ(Pixel16(screen_, 10 + x, 20 + top), expected) << x << "," << top;
      }
    }
    // The rows' padding is not drawn; the two black pixels (colour 7) are
    // transparent to the transparent puts.
    EXPECT_EQ(Painted(screen_, kPictureBackground).size(), static_cast<size_t>(kW * kH - (v.transparent ? 2 : 0)));
  }
  // A full-screen page covers the screen.
  dir_.Write("full.bmp", PaletteBmp(640, 480));
  CDib page("full.bmp");
  FillSlot(screen_, kPictureBackground);
  PasteFullScreenDib(screen_, &page);
  // The index here is (639 + 3 * 479) % 256 = 28.
  EXPECT_EQ(Pixel16(screen_, 639, 479), colour(639, 479));
  EXPECT_EQ(Pixel16(screen_, 100, 0), colour(100, 0));
}

TEST_F(PictureVbTest, PictureWithoutPixelsDrawsNothing) {
  // Only the loading message is captured; the puts below are judged by the untouched screen.
  testing::internal::CaptureStderr();
  CDib missing("missing.jpg");
  const std::string message = testing::internal::GetCapturedStderr();
  EXPECT_NE(message.find("missing.jpg"), std::string::npos) << "the picture says why";
  FillSlot(screen_, kPictureBackground);
  PasteDib(screen_, &missing, 0, 0);
  PasteDibTransparent(screen_, &missing, 0, 0);
  DrawDibTransparent(screen_, &missing, 0, 0);
  DrawDibTransparentInRect(screen_, &missing, 0, 0, 0, 0, 10, 10);
  DrawDibPartTransparent(screen_, &missing, 0, 0, 0, 0, 10, 10);
  PasteFullScreenDib(screen_, &missing);
  EXPECT_TRUE(Painted(screen_, kPictureBackground).empty());
}

}  // namespace
}  // namespace vbtest
