// The display's surfaces through the layer: pitches, the flip that keeps the
// back buffer's picture (and its blit-mode counterpart), and copies from a
// surface into a memory image.
#include <cstring>

#include "tests/vb/vb_fixture.h"

namespace vbtest {
namespace {

using rastertest::FillSlot;
using rastertest::Pixel16;
using rastertest::Presented;
using rastertest::SetPixel16;
using rastertest::SlotSurface;

// Every row of a slot in its own colour, never 0.
void StripeRows(int slot, uint16_t salt) {
  platform::Surface& s = SlotSurface(slot);
  // For 480 rows, y * 7 + salt stays far below bit 15, so that bit is always set and the colours
  // do not wrap. With salt 1, row 1 alternates 0x8008 and 0x8009; where the row value is odd, as
  // in row 0, the column bit changes nothing.
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) SetPixel16(s, x, y, static_cast<uint16_t>(0x8000 | (y * 7 + salt) | (x & 1)));
}

uint16_t FramePixel(const std::vector<uint8_t>& frame, int x, int y) {
  uint16_t v;
  // A frame row is 640 pixels of 2 bytes, or 1280 bytes. Copying the bytes avoids reading a 16-bit
  // value through a byte pointer.
  std::memcpy(&v, frame.data() + static_cast<size_t>(y) * 1280 + x * 2, 2);
  return v;
}

using FlipSurfaceTest = FlipModeVbTest;
using BlitSurfaceTest = BlitModeTest;

TEST_F(FlipSurfaceTest, FlipKeepsThePictureInTheBackBuffer) {
  const int spare = MakeActiveBuffer(640, 480);
  rl_setactivebuffer(0);
  StripeRows(0, 1);
  // The picture is saved before the flip, since the back buffer read afterwards is itself under
  // test.
  std::vector<uint16_t> drawn(640 * 480);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) drawn[y * 640 + x] = Pixel16(0, x, y);

  FlipKeepingBackSurface(0, spare);

  ASSERT_EQ(Presented().pixels.size(), 1u);
  const std::vector<uint8_t>& shown = Presented().pixels.back();
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; x += 13) {
      // The flip blanks rows 478 and 479 in the shown frame. The back buffer is compared through
      // row 478, so its first blank row is covered too.
      const uint16_t expected = y >= 478 ? 0 : drawn[y * 640 + x];
      ASSERT_EQ(FramePixel(shown, x, y), expected) << "shown at " << x << "," << y;
      if (y <= 478) {
        ASSERT_EQ(Pixel16(0, x, y), expected) << "kept at " << x << "," << y;
      }
    }
  }
  EXPECT_EQ(rl_getactivebuffer(), 0);
}

TEST_F(BlitSurfaceTest, FlipInBlitModeShowsTheBufferAndKeepsIt) {
  const int spare = MakeActiveBuffer(640, 480);
  rl_setactivebuffer(spare);
  StripeRows(screen_, 3);
  // The spare is active and holds a value of its own, so both its use as scratch space and a
  // change of active buffer would show.
  FillSlot(spare, 0x0001);
  FlipKeepingBackSurface(screen_, spare);
  ASSERT_EQ(Presented().pixels.size(), 1u);
  const std::vector<uint8_t>& shown = Presented().pixels.back();
  for (int y = 0; y < 480; y += 7)
    for (int x = 0; x < 640; x += 11) ASSERT_EQ(FramePixel(shown, x, y), Pixel16(screen_, x, y)) << x << "," << y;
  // The sampled rows end at 476 and the columns at 638, so the last pixel is checked separately.
  EXPECT_EQ(FramePixel(shown, 639, 479), Pixel16(screen_, 639, 479));
  EXPECT_EQ(Pixel16(spare, 5, 5), 0x0001) << "the spare buffer is not needed";
  EXPECT_EQ(rl_getactivebuffer(), spare);
}

TEST_F(FlipSurfaceTest, PitchesComeFromALockAndSurviveALoss) {
  platform::Surface* primary = raster::PrimarySurface();
  struct Case {
    const char* name;
    int failRestores;  // -1: not lost
    int pitch;
  };
  // failRestores counts the restores that fail after the loss: 0 lets the first succeed, 1 makes
  // the call give up with -1. The good pitch is 640 pixels of 2 bytes.
  const Case cases[] = {{"ready", -1, 1280}, {"lost, restored", 0, 1280}, {"lost for good", 1, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int front = 0; front < 2; ++front) {
      // The chain is lost anew for each of the two functions, so the second cannot profit from a
      // restore done by the first.
      if (c.failRestores >= 0) primary->SimulateLost(c.failRestores);
      EXPECT_EQ(front ? GetCurrentFrontSurfacePitch() : GetCurrentBackSurfacePitch(), c.pitch);
      // Reading the pitch takes a lock, which must be gone whether the call succeeded or not.
      EXPECT_FALSE(primary->IsLocked());
      if (primary->IsLost()) primary->Restore();
    }
  }
  EXPECT_EQ(GetPrimarySurface(), primary);
  EXPECT_EQ(g_primarySurface, primary);
  EXPECT_EQ(GetBackSurface(), primary->AttachedBackBuffer());
  primary->SimulateLost();
  EXPECT_EQ(GetBackSurface(), primary->AttachedBackBuffer());
  EXPECT_FALSE(primary->IsLost()) << "restored on the way";
}

TEST_F(BlitSurfaceTest, BlitModeHasNoSurfacesToGive) {
  EXPECT_EQ(GetCurrentBackSurfacePitch(), -1);
  EXPECT_EQ(GetCurrentFrontSurfacePitch(), -1);
  EXPECT_EQ(GetBackSurface(), nullptr);
  EXPECT_EQ(GetPrimarySurface(), raster::PrimarySurface()) << "the primary surface exists in both modes";
}

TEST_F(BlitSurfaceTest, SurfaceCopiedIntoABottomUpImage) {
  platform::Surface surface(8, 6, platform::PixelFormat::Rgb565());
  // Each value names its place: (2, 1) holds 0x203. The largest is 0x608, so none can be mistaken
  // for the 0xEEEE that fills the image.
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 8; ++x) SetPixel16(surface, x, y, static_cast<uint16_t>(0x100 * (y + 1) + x + 1));
  struct Case {
    const char* name;
    platform::Rect source;
    int imageX, imageY, imageW, imageH;
  };
  // Clipping happens on both sides. Of the source 5, 4 to 12, 9 only columns 5 to 7 and rows 4 to
  // 5 exist; placed at -2, -3, the image's top left pixel shows source pixel (2, 3).
  const Case cases[] = {
      {"the whole surface", {0, 0, 8, 6}, 0, 0, 8, 6},
      {"a part, placed", {2, 1, 5, 4}, 1, 2, 6, 6},
      {"past the surface", {5, 4, 12, 9}, 0, 0, 7, 5},
      {"past the image", {0, 0, 8, 6}, 3, 2, 5, 5},
      {"before the image", {0, 0, 8, 6}, -2, -3, 5, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint16_t> image(static_cast<size_t>(c.imageW) * c.imageH, 0xEEEE);
    ASSERT_EQ(CopySurfaceToBitmap(&surface, image.data(), c.source, c.imageX, c.imageY, c.imageW, c.imageH, 2), 1);
    for (int ty = 0; ty < c.imageH; ++ty) {
      for (int tx = 0; tx < c.imageW; ++tx) {
        // Maps an image pixel, counted from the top, back to its source. In the placed case image
        // (1, 2) comes from surface (2, 1), so 0x203 is expected at index (6 - 1 - 2) * 6 + 1 =
        // 19.
        const int sx = c.source.left + tx - c.imageX, sy = c.source.top + ty - c.imageY;
        const bool copied = sx >= std::max(c.source.left, 0) && sx < std::min(c.source.right, 8) &&
                            sy >= std::max(c.source.top, 0) && sy < std::min(c.source.bottom, 6);
        const uint16_t expected = copied ? static_cast<uint16_t>(0x100 * (sy + 1) + sx + 1) : 0xEEEE;
        ASSERT_EQ(image[(c.imageH - 1 - ty) * c.imageW + tx], expected) << "image " << tx << "," << ty;
      }
    }
  }
  std::vector<uint16_t> image(48);
  testing::internal::CaptureStderr();
  // Three bytes per pixel do not fit the 16-bit surface, so the copy is refused. The next call has
  // a valid size but a surface whose restore fails; both return 0 with the same message.
  EXPECT_EQ(CopySurfaceToBitmap(&surface, image.data(), {0, 0, 8, 6}, 0, 0, 8, 6, 3), 0);
  surface.SimulateLost(1);
  EXPECT_EQ(CopySurfaceToBitmap(&surface, image.data(), {0, 0, 8, 6}, 0, 0, 8, 6, 2), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "message box: Failed to copy surface to bitmap\nmessage box: Failed to copy surface to bitmap\n");
}

}  // namespace
}  // namespace vbtest
