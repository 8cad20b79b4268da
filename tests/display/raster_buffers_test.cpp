// Buffer slots, activation, the clip rectangle and the locking frame.
#include "tests/display/raster_fixture.h"

namespace rastertest {
namespace {

using BufferTest = RasterTest;

// Drives the raster library's table of buffer slots through the rl_ calls and checks the outcome
// in raster::State() and in the pixels themselves. The fixture starts a 640x480, 16-bit display in
// blit mode, where no back buffer takes a slot, so the first buffer made gets slot 0. Drawing
// calls work on the active buffer, hence a test creates, activates and fills one before it draws.
// Painted() lists the pixels that differ from the zero fill, so an empty set means that nothing
// was drawn. The lock count is shared by drawing and device contexts and must be back at 0 once
// both are done.
TEST_F(BufferTest, CreatedWidthIsRoundedUpToFourAndClipCoversTheBuffer) {
  struct Case {
    int width, height, expectedWidth;
  };
  // Only the width is rounded: 638 becomes 160 x 4 = 640 and 1 becomes 4, while a height of 3
  // stays 3. The maxima are inclusive, so 640 columns give a maximum x of 639.
  for (const Case& c : {Case{638, 10, 640}, Case{640, 480, 640}, Case{1, 1, 4}, Case{5, 3, 8}, Case{7, 2, 8}}) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    int slot = rl_createbuffer(c.width, c.height);
    ASSERT_GE(slot, 0);
    ASSERT_EQ(rl_setactivebuffer(slot), 0);
    EXPECT_EQ(rl_getmaxx(), c.expectedWidth - 1);
    EXPECT_EQ(rl_getmaxy(), c.height - 1);
    EXPECT_EQ(SlotSurface(slot).Width(), c.expectedWidth);
    int minX, maxX, minY, maxY;
    rl_getcliprect(minX, maxX, minY, maxY);
    EXPECT_EQ(minX, 0);
    EXPECT_EQ(maxX, c.expectedWidth - 1);
    EXPECT_EQ(minY, 0);
    EXPECT_EQ(maxY, c.height - 1);
    // An active buffer is not released, so it has to be deactivated first or the slot would stay
    // taken.
    rl_deactivatebuffers();
    rl_releasebuffer(slot);
  }
}

TEST_F(BufferTest, ThirtyThirdBufferIsRefusedAndAFreedSlotIsReused) {
  // Slots are given out lowest first, so the loop index is the expected number.
  for (int i = 0; i < kBufferSlots; ++i) ASSERT_EQ(rl_createbuffer(8, 8), i);
  // -1 means that the table is full; a buffer that cannot be made gives -2 instead.
  EXPECT_EQ(rl_createbuffer(8, 8), -1);
  rl_releasebuffer(7);
  // The size differs from the other buffers' 8 x 8, so the width check shows that slot 7 holds the
  // new surface and not the old one.
  EXPECT_EQ(rl_createbuffer(16, 16), 7);
  EXPECT_EQ(SlotSurface(7).Width(), 16);
  EXPECT_EQ(rl_createbuffer(8, 8), -1);
}

TEST_F(BufferTest, ActiveBufferCannotBeReleased) {
  int slot = MakeActiveBuffer(8, 8, 0x1234);
  rl_releasebuffer(slot);
  EXPECT_EQ(rl_getactivebuffer(), slot);
  // An ASSERT, because the pixel read below dereferences this surface.
  ASSERT_NE(raster::State().slots[slot].surface, nullptr);
  EXPECT_EQ(Pixel16(slot, 3, 3), 0x1234);
}

TEST_F(BufferTest, SlotNumbersOutsideTheTableAndEmptySlotsAreRefused) {
  int active = MakeActiveBuffer(8, 8);
  struct Case {
    int slot, expected;
  };
  // The table has slots 0 to 31, so 32 is the first number past its end. Slot 5 lies inside the
  // table but is empty, which gives -2 rather than -1.
  for (const Case& c : {Case{32, -1}, Case{-1, -1}, Case{-32, -1}, Case{1000, -1}, Case{5, -2}}) {
    SCOPED_TRACE(c.slot);
    EXPECT_EQ(rl_setactivebuffer(c.slot), c.expected);
    EXPECT_EQ(rl_getactivebuffer(), active);
    // The return value is 0 for a release that does nothing too, so whether a buffer survived has
    // to be read from the slot table.
    EXPECT_EQ(rl_releasebuffer(c.slot), 0);
  }
  EXPECT_NE(raster::State().slots[active].surface, nullptr);
}

TEST_F(BufferTest, BufferThatCannotBeMadeGivesMinusTwoAndAResult) {
  // The last pair asks for 2^50 pixels, a product that does not fit in 32 bits, where it would
  // wrap to 0.
  for (auto [w, h] : {std::pair{0, 10}, std::pair{10, 0}, std::pair{-4, 4}, std::pair{1 << 30, 1 << 20}}) {
    SCOPED_TRACE(testing::Message() << w << "x" << h);
    EXPECT_EQ(rl_createbuffer(w, h), -2);
    EXPECT_NE(rl_getddresult(), 0);
  }
  // The failed attempts took no slot, so the first good buffer still gets number 0.
  EXPECT_EQ(rl_createbuffer(4, 4), 0);
}

TEST_F(BufferTest, ClipRectangleIsClampedToTheBufferAndKeptInItsSlot) {
  struct Case {
    int minX, maxX, minY, maxY;
    int eMinX, eMaxX, eMinY, eMaxY;
  };
  // 638 is rounded up to 640 columns, which is why the clip is cut at x = 639 and not at 637.
  int a = MakeActiveBuffer(638, 100);
  int b = rl_createbuffer(8, 8);
  for (const Case& c : {Case{-10, 700, -5, 500, 0, 639, 0, 99}, Case{10, 20, 30, 40, 10, 20, 30, 40},
                        Case{600, 900, 90, 95, 600, 639, 90, 95}}) {
    rl_setactivebuffer(a);
    rl_setcliprect(c.minX, c.maxX, c.minY, c.maxY);
    // Switching to the other buffer and back shows that the rectangle belongs to slot a and is not
    // lost or replaced by b's.
    rl_setactivebuffer(b);
    rl_setactivebuffer(a);
    int minX, maxX, minY, maxY;
    rl_getcliprect(minX, maxX, minY, maxY);
    EXPECT_EQ(minX, c.eMinX);
    EXPECT_EQ(maxX, c.eMaxX);
    EXPECT_EQ(minY, c.eMinY);
    EXPECT_EQ(maxY, c.eMaxY);
  }
}

TEST_F(BufferTest, ClipWhollyOutsideTheBufferDrawsNothing) {
  int slot = MakeActiveBuffer(16, 16);
  const uint16_t image[4] = {1, 2, 3, 4};
  // The buffer covers 0 to 15 both ways: the first clip lies to the right of it, the second above
  // it. Clamping must leave such a clip empty and not pull it onto an edge row or column.
  for (auto [minX, maxX, minY, maxY] : {std::tuple{20, 30, 0, 15}, std::tuple{0, 15, -9, -1}}) {
    rl_setcliprect(minX, maxX, minY, maxY);
    // A colour and image values other than 0, so that one stray pixel would show against the zero
    // fill.
    rl_setcurrentcolor(0x7777);
    rl_setposition(0, 15);
    rl_putimageclipped(image, 2, 2);
    rl_fillrectclipped(0, 15, 0, 15);
    rl_fillellipse(4, 4);
    rl_lineto(15, 0);
    rl_plotpixel(3, 3);
    EXPECT_TRUE(Painted(slot).empty());
  }
}

TEST_F(BufferTest, NestedRoutinesLockOnceAndLeaveTheBufferUnlocked) {
  int slot = MakeActiveBuffer(32, 32);
  rl_setcurrentcolor(0xFFFF);
  rl_drawrect(2, 10, 2, 10);  // four nested filled bands
  // The bands are locked from inside the rectangle's own lock; a count left above 0 would mean
  // that a frame was not closed.
  EXPECT_EQ(raster::State().lockCount, 0);
  EXPECT_FALSE(SlotSurface(slot).IsLocked());
  EXPECT_EQ(Pixel16(slot, 2, 2), 0xFFFF);

  // A frame held open by an outer routine is reused by the inner ones.
  {
    // The frame holds the lock for its scope and tests true when the lock was obtained. The
    // closing brace gives it back, so the checks for an unlocked buffer have to stand outside the
    // block.
    raster::LockFrame outer;
    ASSERT_TRUE(outer);
    EXPECT_EQ(raster::State().lockCount, 1);
    rl_plotpixel(20, 20);
    EXPECT_EQ(raster::State().lockCount, 1);
    EXPECT_TRUE(SlotSurface(slot).IsLocked());
  }
  EXPECT_EQ(Pixel16(slot, 20, 20), 0xFFFF);
  EXPECT_EQ(raster::State().lockCount, 0);
  EXPECT_FALSE(SlotSurface(slot).IsLocked());
}

TEST_F(BufferTest, DeviceContextRaisesTheLockCountAndBlocksDrawing) {
  int slot = MakeActiveBuffer(16, 16);
  rl_setcurrentcolor(0x00FF);
  HDC dc = rl_getbufferdc();
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(raster::State().lockCount, 1);
  // The refused request must not raise the count, or the single release below could not bring it
  // back to 0.
  EXPECT_EQ(rl_getbufferdc(), nullptr);  // one context at a time
  EXPECT_EQ(raster::State().lockCount, 1);

  // The surface is GDI's while the context is out: nothing is drawn.
  rl_fillrect(0, 15, 0, 15);
  EXPECT_TRUE(Painted(slot).empty());
  EXPECT_EQ(raster::State().lockCount, 1);
  // The 0 does not mean that the buffer went: its context is still out, so it stays, and the pixel
  // read at the end of the test relies on that.
  EXPECT_EQ(rl_releasebuffer(slot), 0);

  rl_releasebufferdc(dc);
  EXPECT_EQ(raster::State().lockCount, 0);
  rl_releasebufferdc(dc);  // a second release changes nothing
  EXPECT_EQ(raster::State().lockCount, 0);
  // Rectangle ends are included, so 0, 0, 0, 0 paints exactly one pixel.
  rl_fillrect(0, 0, 0, 0);
  EXPECT_EQ(Pixel16(slot, 0, 0), 0x00FF);
}

TEST_F(BufferTest, ContextOfAnotherBufferGoesBackToItsOwnSurface) {
  int a = MakeActiveBuffer(16, 16);
  HDC dc = rl_getbufferdc();
  ASSERT_NE(dc, nullptr);
  int b = MakeActiveBuffer(16, 16);
  rl_setcurrentcolor(0x0F0F);
  rl_plotpixel(1, 1);  // b can be locked while a's context is out
  EXPECT_EQ(Pixel16(b, 1, 1), 0x0F0F);
  // Buffer b is active now, so the release has to find the surface through the context and not
  // through the active slot.
  rl_releasebufferdc(dc);
  EXPECT_FALSE(SlotSurface(a).HasDcOut());
  EXPECT_EQ(raster::State().lockCount, 0);
}

TEST_F(BufferTest, BufferWithAContextOutIsNotReleased) {
  int a = MakeActiveBuffer(16, 16);
  HDC dc = rl_getbufferdc();
  // Makes another buffer active, which leaves the context as the only thing that keeps a from
  // being released.
  MakeActiveBuffer(8, 8);
  rl_releasebuffer(a);
  ASSERT_NE(raster::State().slots[a].surface, nullptr);
  rl_releasebufferdc(dc);
  rl_releasebuffer(a);
  EXPECT_EQ(raster::State().slots[a].surface, nullptr);
}

TEST_F(BufferTest, FailedLockDrawsNothing) {
  int slot = MakeActiveBuffer(16, 16);
  // Locking fails from here until Restore(), and each routine below has to give up without
  // touching a pixel.
  SlotSurface(slot).SimulateLost();
  const uint16_t image[4] = {1, 2, 3, 4};
  // Filled with 9 so that a read which fails can be told from one that stores something.
  uint16_t block[4] = {9, 9, 9, 9};
  rl_setcurrentcolor(0x1111);
  rl_setposition(2, 5);
  rl_putimageopaque(image, 2, 2);
  rl_putimagemirrored(image, 2, 2);
  rl_fillrect(0, 15, 0, 15);
  rl_drawrect(0, 15, 0, 15);
  rl_lineto(0, 0);
  rl_dashedlineto(15, 15, 0xFFFF);
  rl_fillellipse(3, 3);
  const uint8_t mask[1] = {0xFF};
  rl_drawglyphmask(mask, 1, 1);
  rl_readblock(block, 2, 2);
  EXPECT_EQ(block[0], 9);
  // A failed lock must not be counted, or the buffer would look locked from then on.
  EXPECT_EQ(raster::State().lockCount, 0);
  SlotSurface(slot).Restore();
  EXPECT_TRUE(Painted(slot).empty());
}

TEST_F(BufferTest, RoutinesDoNothingWithoutAnActiveBuffer) {
  int slot = MakeActiveBuffer(16, 16);
  rl_deactivatebuffers();
  EXPECT_EQ(rl_getactivebuffer(), -1);
  EXPECT_EQ(rl_getbufferdc(), nullptr);
  const uint16_t image[4] = {1, 2, 3, 4};
  rl_setposition(0, 1);
  rl_putimageopaque(image, 2, 2);
  rl_fillrect(0, 3, 0, 3);
  // Returns 0 although nothing is shown, so the recorded frames are checked as well; SetUp empties
  // that record.
  EXPECT_EQ(rl_blittoscreen(0, 3, 0, 3, 0, 3), 0);
  EXPECT_TRUE(Presented().pixels.empty());
  EXPECT_TRUE(Painted(slot).empty());
}

TEST_F(BufferTest, CursorMovesAbsoluteAndRelative) {
  rl_setposition(10, 20);
  // 10 - 15 = -5 and 20 + 5 = 25: the cursor may leave the screen and is not clamped.
  rl_moverel(-15, 5);
  EXPECT_EQ(raster::State().cursorX, -5);
  EXPECT_EQ(raster::State().cursorY, 25);
}

}  // namespace
}  // namespace rastertest
