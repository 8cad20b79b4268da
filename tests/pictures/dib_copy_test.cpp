// Copies between pictures, pasting one into another, reloading, and the
// picture folder prefix with the packed-bitmap flag.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "display/pictures/dib.h"
#include "display/pictures/dib8.h"
#include "platform/files.h"
#include "tests/pictures/picture_fixture.h"

namespace picturetest {
namespace {

// Rows count at their aligned width, so padding is part of the total. The cast comes first so that
// the whole product is worked out in size_t.
size_t PixelBytes(const CDib& dib) {
  return static_cast<size_t>(dib.GetAlignedWidth()) * dib.GetHeight() * dib.GetBytesPerPixel();
}

// Comparing the totals first keeps memcmp inside both blocks. Equal totals don't prove equal
// shapes (30 x 20 and 20 x 30 give the same number), so the tests check dimensions separately.
bool SamePixels(const CDib& a, const CDib& b) {
  return PixelBytes(a) == PixelBytes(b) && std::memcmp(a.GetBits(), b.GetBits(), PixelBytes(a)) == 0;
}

TEST_F(PictureTest, CreateSameSizedBitmapCopiesIntoABlockOfItsOwn) {
  Put("a.jpg", EncodeJpeg({.width = 30, .height = 20}));
  Put("p.bmp", MakeBmp({.width = 6, .height = 4}));
  for (const char* name : {"a.jpg", "p.bmp"}) {
    SCOPED_TRACE(name);
    CDib source(name);
    ASSERT_NE(source.GetBits(), nullptr);
    CDib copy("p.bmp");  // holds a BMP block before: it is replaced
    EXPECT_EQ(copy.CreateSameSizedBitmap(source), 1);
    EXPECT_EQ(copy.GetWidth(), source.GetWidth());
    EXPECT_EQ(copy.GetHeight(), source.GetHeight());
    EXPECT_EQ(copy.GetAlignedWidth(), source.GetAlignedWidth());
    EXPECT_EQ(copy.GetBytesPerPixel(), source.GetBytesPerPixel());
    EXPECT_NE(copy.GetBits(), source.GetBits());
    // Holds for the BMP source too: the copy takes over pixels and sizes but no palette.
    EXPECT_EQ(copy.GetPalette(), nullptr);
    EXPECT_TRUE(SamePixels(copy, source));
  }
  CDib empty;
  // Starts with pixels so that the null check below means something: copying from an empty picture
  // returns 0 and also drops what the target held.
  CDib copy("a.jpg");
  EXPECT_EQ(copy.CreateSameSizedBitmap(empty), 0);
  EXPECT_EQ(copy.GetBits(), nullptr);
}

TEST_F(PictureTest, CopySameSizedBitmapNeedsEqualSizes) {
  JpegSpec grey{.width = 30, .height = 20, .flat = true};
  grey.flatRgb[0] = grey.flatRgb[1] = grey.flatRgb[2] = 100;
  Put("grey.jpg", EncodeJpeg(grey));
  Put("a.jpg", EncodeJpeg({.width = 30, .height = 20}));
  Put("wide.jpg", EncodeJpeg({.width = 31, .height = 20}));
  Put("tall.jpg", EncodeJpeg({.width = 30, .height = 21}));
  Put("p.bmp", MakeBmp({.width = 30, .height = 20}));

  for (const char* other : {"wide.jpg", "tall.jpg"}) {
    SCOPED_TRACE(other);
    CDib target("grey.jpg");
    CDib source(other);
    const uint8_t* before = target.GetBits();
    // Kept by value, since `before` would show changed pixels if the refused call wrote into the
    // block. The pointer check then rules out a new block, the memcmp a rewritten one.
    const std::vector<uint8_t> pixels(before, before + PixelBytes(target));
    const std::string messages = MessagesOf([&] { EXPECT_EQ(target.CopySameSizedBitmap(source), 0); });
    EXPECT_EQ(messages, "message box: Attempt to copy non identical sized Dibs\n");
    EXPECT_EQ(target.GetBits(), before);
    EXPECT_EQ(std::memcmp(target.GetBits(), pixels.data(), pixels.size()), 0);
    EXPECT_STREQ(target.GetName(), "grey.jpg");
  }

  // Same width and height: pixels and name follow, into a block of the
  // right size even when the target held a BMP of other pixel sizes.
  for (const char* targetName : {"grey.jpg", "p.bmp"}) {
    SCOPED_TRACE(targetName);
    CDib target(targetName);
    CDib source("a.jpg");
    EXPECT_EQ(target.CopySameSizedBitmap(source), 1);
    EXPECT_STREQ(target.GetName(), "a.jpg");
    // The BMP target goes from 1 to 2 bytes per pixel here, so it needs a larger block: 30 * 20 *
    // 2 = 1200 bytes.
    EXPECT_EQ(target.GetBytesPerPixel(), 2);
    EXPECT_EQ(target.GetAlignedWidth(), 30);
    EXPECT_EQ(target.GetPalette(), nullptr);
    EXPECT_NE(target.GetBits(), source.GetBits());
    EXPECT_TRUE(SamePixels(target, source));
  }
}

// Lets the paste tests count rows from the top while the pixels lie bottom row first. Both helpers
// assume 1 byte per pixel and coordinates inside the picture; they check neither.
class PasteTest : public PictureTest {
 protected:
  // Sets pixel (x, y) from the top of a 1-byte picture.
  static void Set(CDib& dib, int x, int y, uint8_t v) {
    // With a height of 6, y = 0 picks stored row 5 and y = 5 stored row 0. Rows are an aligned
    // width apart, which can exceed the width.
    dib.GetBits()[static_cast<size_t>(dib.GetHeight() - 1 - y) * dib.GetAlignedWidth() + x] = v;
  }
  static int Get(const CDib& dib, int x, int y) {
    return dib.GetBits()[static_cast<size_t>(dib.GetHeight() - 1 - y) * dib.GetAlignedWidth() + x];
  }
};

TEST_F(PasteTest, PasteCountsRowsFromTheTopStartingAtOneAndCutsToThePicture) {
  constexpr int kW = 10, kH = 6, kSW = 4, kSH = 3;
  Put("target.bmp", MakeBmp({.width = kW, .height = kH}));
  Put("source.bmp", MakeBmp({.width = kSW, .height = kSH}));
  struct Case {
    const char* label;
    int x, y;
    int transparent;
  };
  // y is 1 for the top row, so (6, 4) covers columns 6 to 9 and rows 3 to 5 and just fits 10 x 6.
  // At x = 8 two columns remain, at y = 5 two rows, and y = 0 loses the source's first row. With x
  // = -2, source columns 2 and 3 land in target columns 0 and 1.
  const Case cases[] = {
      {"top-left", 0, 1, 0},       {"inside", 3, 2, 0},          {"bottom-right corner", 6, 4, 0},
      {"transparent", 3, 2, 1},    {"past the right edge", 8, 2, 0}, {"past the bottom", 2, 5, 0},
      {"above the top", 2, 0, 0},  {"left of the picture", -2, 2, 1}, {"wholly outside", 40, 40, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    CDib target("target.bmp");
    CDib source("source.bmp");
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) Set(target, x, y, 200);
    // Values are 0 or 11 to 21, so none can be mistaken for the background of 200. The zeros lie
    // at (0, 0), (3, 0), (2, 1) and (1, 2).
    for (int y = 0; y < kSH; ++y)
      for (int x = 0; x < kSW; ++x) Set(source, x, y, static_cast<uint8_t>((x + y) % 3 == 0 ? 0 : 10 + y * kSW + x));
    // The result is 1 even when nothing overlaps: cutting is not a failure.
    EXPECT_EQ(target.PasteBitmap(source, c.x, c.y, c.transparent), 1);
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) {
        // Maps the target pixel back into the source. For a paste at (3, 2), target pixel (4, 2)
        // gives sx = 1 and sy = 2 - 1 = 1, whose value is 15.
        const int sx = x - c.x, sy = y - (c.y - 1);
        int expected = 200;
        if (sx >= 0 && sx < kSW && sy >= 0 && sy < kSH) {
          const int v = Get(source, sx, sy);
          if (!(c.transparent && v == 0)) expected = v;
        }
        ASSERT_EQ(Get(target, x, y), expected) << x << "," << y;
      }
    }
  }
}

TEST_F(PasteTest, PasteRefusesPicturesOfOtherPixelSizes) {
  Put("target.bmp", MakeBmp({.width = 10, .height = 6}));
  Put("source.jpg", EncodeJpeg({.width = 4, .height = 3}));
  CDib target("target.bmp");
  CDib source("source.jpg");
  CDib empty;
  const std::vector<uint8_t> before(target.GetBits(), target.GetBits() + PixelBytes(target));
  // Position (1, 1) lies inside the target, so the refusal comes from the pixel sizes, 2 bytes
  // against 1, and not from the place.
  EXPECT_EQ(target.PasteBitmap(source, 1, 1, 0), 0);
  EXPECT_EQ(target.PasteBitmap(empty, 1, 1, 0), 0);
  EXPECT_EQ(empty.PasteBitmap(target, 1, 1, 0), 0);
  EXPECT_EQ(std::memcmp(target.GetBits(), before.data(), before.size()), 0);
}

TEST_F(PictureTest, ReloadReplacesThePicture) {
  Put("a.jpg", EncodeJpeg({.width = 30, .height = 20}));
  Put("p.bmp", MakeBmp({.width = 6, .height = 4}));
  CDib dib("a.jpg");
  EXPECT_EQ(dib.Reload("p.bmp"), 1);
  EXPECT_EQ(dib.GetWidth(), 6);
  EXPECT_EQ(dib.GetBytesPerPixel(), 1);
  EXPECT_STREQ(dib.GetName(), "p.bmp");
  // A failed reload does not bring the old picture back: the pixels are gone and the name is
  // already that of the missing file. The object stays usable, as the next load shows.
  MessagesOf([&] { EXPECT_EQ(dib.Reload("gone.jpg"), 0); });
  EXPECT_EQ(dib.GetBits(), nullptr);
  EXPECT_EQ(dib.GetBytesPerPixel(), 1);
  EXPECT_STREQ(dib.GetName(), "gone.jpg");
  EXPECT_EQ(dib.Reload("a.jpg"), 1);
  EXPECT_EQ(dib.GetWidth(), 30);

  // Names are kept up to 519 characters.
  const std::string longName(600, 'n');
  // 604 characters go in and 519 are kept, so the ending is cut off too.
  dib.Reload((longName + ".png").c_str());
  EXPECT_EQ(std::string(dib.GetName()), longName.substr(0, 519));
  EXPECT_STREQ(CDib().GetName(), "unknown");
}

TEST_F(PictureTest, MovedPictureKeepsItsPixels) {
  Put("a.jpg", EncodeJpeg({.width = 30, .height = 20}));
  CDib first("a.jpg");
  // Remembered to show that both kinds of move hand over the block itself instead of copying it.
  const uint8_t* bits = first.GetBits();
  CDib second(std::move(first));
  EXPECT_EQ(second.GetBits(), bits);
  EXPECT_EQ(first.GetBits(), nullptr);  // NOLINT: checking the moved-from state
  CDib third;
  third = std::move(second);
  EXPECT_EQ(third.GetBits(), bits);
  EXPECT_EQ(third.GetWidth(), 30);
}

// The packed-bitmap flag makes picture names paths of their own; the
// prefix stays in front of them otherwise.
class PackedBitmapTest : public PictureTest {
 protected:
  // The current directory belongs to the whole process, so the old one is saved before the switch;
  // otherwise later tests would run in this folder.
  void SetUp() override {
    PictureTest::SetUp();
    previous_ = platform::GetCurrentDirectory();
    ASSERT_TRUE(platform::SetCurrentDirectory(here_.Path().string()));
  }
  // Runs before here_ is destroyed, so the process has already left that folder when the member
  // goes away.
  void TearDown() override {
    platform::SetCurrentDirectory(previous_);
    PictureTest::TearDown();
  }
  std::string previous_;
  testsupport::TempDir here_{"current"};
};

TEST_F(PackedBitmapTest, FlagDropsThePrefixAndOpensThePackedFiles) {
  const std::string prefix = GetPictureFolderPrefix();
  // The same names below the prefix and in the current folder, told apart by their widths.
  Put("pic/a.jpg", EncodeJpeg({.width = 8, .height = 8}));
  WriteBytes(here_.Path() / "pic/a.jpg", EncodeJpeg({.width = 16, .height = 8}));
  Put("pic/m.png", MakePng({.width = 3}));
  WriteBytes(here_.Path() / "pic/m.png", MakePng({.width = 5}));
  WriteBytes(here_.Path() / "bit.pk", {1, 2, 3});
  WriteBytes(here_.Path() / "bit.pkl", {'a', '\n'});

  // Flag 0 opens both files too, but leaves the prefix in use.
  OpenPackedBitmapFiles(0);
  EXPECT_EQ(GetPictureFolderPrefix(), prefix);
  EXPECT_NE(gPackedBitmapFile, nullptr);
  EXPECT_NE(gPackedBitmapListFile, nullptr);
  EXPECT_EQ(CDib("pic\\a.jpg").GetWidth(), 8);
  EXPECT_EQ(CDib8("pic\\m.png").GetWidth(), 3);

  OpenPackedBitmapFiles(1);
  EXPECT_EQ(GUseCompressedBitmapFile, 1);
  EXPECT_EQ(GetPictureFolderPrefix(), "");
  EXPECT_EQ(CDib("pic\\a.jpg").GetWidth(), 16);
  EXPECT_EQ(CDib8("pic\\m.png").GetWidth(), 5);
  // The prefix stays out while the flag is set, even when set again.
  SetPictureFolderPrefix(prefix);
  EXPECT_EQ(CDib("pic\\a.jpg").GetWidth(), 16);
  EXPECT_EQ(CDib8("pic\\m.png").GetWidth(), 5);

  ClosePackedBitmapFiles();
  EXPECT_EQ(gPackedBitmapFile, nullptr);
  EXPECT_EQ(gPackedBitmapListFile, nullptr);
  ClosePackedBitmapFiles();  // closing twice is harmless
}

TEST_F(PackedBitmapTest, MissingPackedFilesLeaveTheHandlesEmpty) {
  OpenPackedBitmapFiles(1);
  EXPECT_EQ(gPackedBitmapFile, nullptr);
  EXPECT_EQ(gPackedBitmapListFile, nullptr);
  // The flag is set although neither file was opened, so it says nothing about the handles; code
  // that uses them has to test the pointers.
  EXPECT_EQ(GUseCompressedBitmapFile, 1);
}

}  // namespace
}  // namespace picturetest
