// System-memory surfaces: locking, device contexts, blits, flips, loss.
#include "platform/surface.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/gdi.h"

namespace platform {
namespace {

// Works for 16-bit formats only and checks no bounds. The pitch counts bytes: with a pitch of 16,
// pixel (3, 2) starts at byte 2 * 16 + 3 * 2 = 38. The memcpy avoids reading a uint16_t through a
// byte pointer.
uint16_t Get(const Surface& s, int x, int y) {
  uint16_t v;
  std::memcpy(&v, s.Pixels() + y * s.Pitch() + x * 2, 2);
  return v;
}
void Set(Surface& s, int x, int y, uint16_t v) { std::memcpy(s.Pixels() + y * s.Pitch() + x * 2, &v, 2); }

// Every pixel tells its position.
void Number(Surface& s) {
  // The row plus one goes in the high byte and the column plus one in the low byte, so (0, 0)
  // holds 0x0101 and (2, 1) holds 0x0203. At the sizes used here no pixel is 0, which leaves 0 to
  // mean "never written".
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) Set(s, x, y, static_cast<uint16_t>(0x100 * (y + 1) + x + 1));
}
// Has to stay the same formula as in Number, since the tests compare against it.
uint16_t Numbered(int x, int y) { return static_cast<uint16_t>(0x100 * (y + 1) + x + 1); }

TEST(Surface, CreateRefusesUnusableSizes) {
  struct Case {
    int w, h;
    PixelFormat format;
    bool made;
  };
  // The 65536x32768 case would need 2^33 bytes at four bytes a pixel, and its pixel count of 2^31
  // already overflows a signed 32-bit int. The 3x2 case at 24 bits expects a pitch of 9: rows are
  // not padded to a multiple of four.
  for (const Case& c : {Case{4, 4, PixelFormat::Rgb565(), true}, Case{0, 4, PixelFormat::Rgb565(), false},
                        Case{4, -1, PixelFormat::Rgb565(), false}, Case{1 << 16, 1 << 15, PixelFormat::Rgb888(32), false},
                        Case{3, 2, PixelFormat::Rgb888(24), true}}) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    auto s = Surface::Create(c.w, c.h, c.format);
    EXPECT_EQ(s != nullptr, c.made);
    if (s) {
      EXPECT_EQ(s->Pitch(), c.w * c.format.BytesPerPixel());
    }
  }
}

TEST(Surface, LocksNestAndExcludeDeviceContexts) {
  Surface s(8, 8, PixelFormat::Rgb565());
  uint8_t* bits = nullptr;
  int pitch = 0;
  EXPECT_EQ(s.Unlock(), kSurfaceNotLocked);
  ASSERT_EQ(s.Lock(&bits, &pitch), kSurfaceOk);
  EXPECT_EQ(bits, s.Pixels());
  EXPECT_EQ(pitch, 16);
  // A second Lock succeeds and is counted, so it takes two Unlocks to free the surface; after the
  // first one it is still locked.
  ASSERT_EQ(s.Lock(&bits, &pitch), kSurfaceOk);
  EXPECT_EQ(s.GetDc(), nullptr);  // locked
  EXPECT_EQ(s.Unlock(), kSurfaceOk);
  EXPECT_TRUE(s.IsLocked());
  EXPECT_EQ(s.Unlock(), kSurfaceOk);
  EXPECT_FALSE(s.IsLocked());

  Dc* dc = s.GetDc();
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(&dc->GetSurface(), &s);
  EXPECT_EQ(s.GetDc(), nullptr);  // one at a time
  EXPECT_EQ(s.Lock(&bits, &pitch), kSurfaceBusy);
  Surface other(8, 8, PixelFormat::Rgb565());
  // A device context that is out blocks blits into its surface as well as locks.
  EXPECT_EQ(s.Blt({0, 0, 8, 8}, other, {0, 0, 8, 8}), kSurfaceBusy);
  Dc* otherDc = other.GetDc();
  EXPECT_EQ(s.ReleaseDc(otherDc), kSurfaceInvalidParams);  // not this surface's
  EXPECT_EQ(s.ReleaseDc(nullptr), kSurfaceInvalidParams);
  EXPECT_EQ(s.ReleaseDc(dc), kSurfaceOk);
  // A context can be given back once; after that the surface has none out, and the same pointer is
  // refused.
  EXPECT_EQ(s.ReleaseDc(dc), kSurfaceInvalidParams);
  EXPECT_EQ(s.Lock(&bits, &pitch), kSurfaceOk);
  s.Unlock();
  other.ReleaseDc(otherDc);
}

// Equal-size blits keep the offset between the rectangles when either
// reaches past its surface; only the overlapping part is copied.
TEST(Surface, BlitsAreClippedToBothSurfaces) {
  struct Case {
    const char* name;
    Rect dst, src;
  };
  // In the second case the target's corner (-2, -1) stands for source (0, 0), so target (0, 0)
  // receives source (2, 1), which is 0x0203. In the fourth case only target columns 2 and 3 of row
  // 3 are written, because the rest maps to negative source positions.
  const Case cases[] = {
      {"inside", {2, 3, 6, 5}, {1, 1, 5, 3}},
      {"target past the left and top", {-2, -1, 3, 3}, {0, 0, 5, 4}},
      {"target past the right and bottom", {6, 6, 12, 12}, {0, 0, 6, 6}},
      {"source past the left and top", {0, 0, 4, 4}, {-2, -3, 2, 1}},
      {"source past the right and bottom", {1, 1, 7, 7}, {6, 6, 12, 12}},
      {"nothing overlaps", {20, 20, 24, 24}, {0, 0, 4, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Surface source(8, 8, PixelFormat::Rgb565());
    Number(source);
    Surface target(8, 8, PixelFormat::Rgb565());
    // Clipping everything away still counts as success, as the last case shows.
    EXPECT_EQ(target.Blt(c.dst, source, c.src), kSurfaceOk);
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        // The expected source position is worked out pixel by pixel from the unclipped rectangles,
        // independently of how Blt clips.
        const int sx = c.src.left + x - c.dst.left, sy = c.src.top + y - c.dst.top;
        const bool copied = x >= c.dst.left && x < c.dst.right && y >= c.dst.top && y < c.dst.bottom && sx >= 0 &&
                            sx < 8 && sy >= 0 && sy < 8;
        ASSERT_EQ(Get(target, x, y), copied ? Numbered(sx, sy) : 0) << x << "," << y;
      }
    }
  }
}

TEST(Surface, OverlappingBlitWithinOneSurfaceCopiesTheOriginal) {
  struct Case {
    int dx, dy;
  };
  // The shifts point in different directions because no single copying order suits them all. Going
  // from the top left, a shift of (1, 1) would overwrite (3, 3) before it had been read; going
  // from the bottom right, (-1, -1) fails in the same way. The shift (2, 0) overlaps within each
  // row.
  for (const Case& c : {Case{1, 1}, Case{-1, -1}, Case{2, 0}, Case{0, -2}, Case{-1, 2}}) {
    SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
    Surface s(8, 8, PixelFormat::Rgb565());
    Number(s);
    ASSERT_EQ(s.BltFast(2 + c.dx, 2 + c.dy, s, {2, 2, 6, 6}), kSurfaceOk);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) ASSERT_EQ(Get(s, 2 + c.dx + x, 2 + c.dy + y), Numbered(2 + x, 2 + y));
  }
}

TEST(Surface, DifferentSizesStretchByNearestPixel) {
  Surface source(2, 2, PixelFormat::Rgb565());
  Number(source);
  Surface target(4, 4, PixelFormat::Rgb565());
  ASSERT_EQ(target.Blt({0, 0, 4, 4}, source, {0, 0, 2, 2}), kSurfaceOk);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(Get(target, x, y), Numbered(x / 2, y / 2));
  // Shrinking, with the target reaching past the surface.
  Surface small(2, 2, PixelFormat::Rgb565());
  // The target rectangle starts at -1, so the surface's column 0 is the rectangle's second column
  // and maps to source column 1 * 4 / 2 = 2. That pixel holds Numbered(1, 0) from the first
  // stretch. Column 1 lies outside the rectangle and stays 0.
  ASSERT_EQ(small.Blt({-1, 0, 1, 2}, target, {0, 0, 4, 4}), kSurfaceOk);
  EXPECT_EQ(Get(small, 0, 0), Numbered(1, 0));
  EXPECT_EQ(Get(small, 0, 1), Numbered(1, 1));
  EXPECT_EQ(Get(small, 1, 0), 0);
  // A source rectangle reaching past the source: target pixels that map
  // outside it are left alone.
  Surface wide(4, 2, PixelFormat::Rgb565());
  // Two source columns spread over four target columns: targets 0 and 1 map to column -1 and are
  // skipped, while 2 and 3 map to column 0. The single source row 1 fills both target rows.
  ASSERT_EQ(wide.Blt({0, 0, 4, 2}, source, {-1, 1, 1, 2}), kSurfaceOk);
  EXPECT_EQ(std::vector<uint16_t>({Get(wide, 0, 0), Get(wide, 1, 0), Get(wide, 2, 0), Get(wide, 3, 1)}),
            std::vector<uint16_t>({0, 0, Numbered(0, 1), Numbered(0, 1)}));
}

TEST(Surface, BlitsRefuseMismatchedFormatsAndEmptyRectangles) {
  Surface s16(4, 4, PixelFormat::Rgb565());
  Surface s32(4, 4, PixelFormat::Rgb888(32));
  EXPECT_EQ(s16.Blt({0, 0, 4, 4}, s32, {0, 0, 4, 4}), kSurfaceInvalidParams);
  Surface s555(4, 4, PixelFormat::Rgb555());  // same size of pixel: copied as it is
  EXPECT_EQ(s16.Blt({0, 0, 4, 4}, s555, {0, 0, 4, 4}), kSurfaceOk);
  // The first rectangle here has no width; the source in the next call is inverted, with its right
  // edge left of its left edge. Both are errors, unlike a rectangle that is merely clipped away.
  EXPECT_EQ(s16.Blt({2, 0, 2, 4}, s555, {0, 0, 4, 4}), kSurfaceInvalidParams);
  EXPECT_EQ(s16.Blt({0, 0, 4, 4}, s555, {3, 3, 1, 1}), kSurfaceInvalidParams);
}

TEST(Surface, FlipExchangesThePagesOfAChain) {
  Surface primary(4, 4, PixelFormat::Rgb565());
  EXPECT_EQ(primary.Flip(), kSurfaceNotFlippable);
  primary.AttachBackBuffer(std::make_unique<Surface>(4, 4, PixelFormat::Rgb565()));
  // The primary owns the back buffer through the unique_ptr, so this plain pointer is good only as
  // long as the primary keeps it.
  Surface* back = primary.AttachedBackBuffer();
  Set(primary, 0, 0, 1);
  Set(*back, 0, 0, 2);
  EXPECT_EQ(primary.Flip(), kSurfaceOk);
  // The contents change places, not the objects: the pointer to the back buffer taken before the
  // flip now reads what the primary held.
  EXPECT_EQ(Get(primary, 0, 0), 2);
  EXPECT_EQ(Get(*back, 0, 0), 1);
  uint8_t* bits;
  int pitch;
  back->Lock(&bits, &pitch);
  EXPECT_EQ(primary.Flip(), kSurfaceBusy);
  back->Unlock();

  Surface mismatched(4, 4, PixelFormat::Rgb565());
  // Attaching a page of another height is accepted; the mismatch shows only when Flip is called.
  mismatched.AttachBackBuffer(std::make_unique<Surface>(4, 5, PixelFormat::Rgb565()));
  EXPECT_EQ(mismatched.Flip(), kSurfaceNotFlippable);
}

TEST(Surface, LostChainsFailUntilRestored) {
  Surface primary(4, 4, PixelFormat::Rgb565());
  primary.AttachBackBuffer(std::make_unique<Surface>(4, 4, PixelFormat::Rgb565()));
  Surface* back = primary.AttachedBackBuffer();
  Set(primary, 1, 1, 0x55);
  // Loses the whole chain, the back buffer included, and makes the next two calls of Restore fail;
  // the third brings both pages back.
  primary.SimulateLost(/*failRestores=*/2);
  EXPECT_TRUE(back->IsLost());
  uint8_t* bits;
  int pitch;
  Surface other(4, 4, PixelFormat::Rgb565());
  EXPECT_EQ(primary.Lock(&bits, &pitch), kSurfaceLost);
  EXPECT_EQ(primary.GetDc(), nullptr);
  EXPECT_EQ(primary.Flip(), kSurfaceLost);
  EXPECT_EQ(primary.BltFast(0, 0, other, {0, 0, 4, 4}), kSurfaceLost);
  // A lost surface fails as the source too, even though the target is intact.
  EXPECT_EQ(other.BltFast(0, 0, *back, {0, 0, 4, 4}), kSurfaceLost);
  EXPECT_EQ(primary.Restore(), kSurfaceLost);
  EXPECT_EQ(primary.Restore(), kSurfaceLost);
  EXPECT_EQ(primary.Restore(), kSurfaceOk);
  EXPECT_FALSE(primary.IsLost());
  EXPECT_FALSE(back->IsLost());
  // The pixels outlast this simulated loss, so the value set before it is still there.
  EXPECT_EQ(Get(primary, 1, 1), 0x55);
  EXPECT_EQ(primary.Flip(), kSurfaceOk);
}

}  // namespace
}  // namespace platform
