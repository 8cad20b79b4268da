// Presenting frames (blit and flip), lost screens, copies between buffers.
#include "tests/display/raster_fixture.h"

namespace rastertest {
namespace {

// A pixel value that tells its position.
uint16_t Mark(int x, int y) { return static_cast<uint16_t>(((x * 7 + y * 13) & 0x7FFF) | 0x8000); }

// The marks always have the top bit set, so a marked pixel is never 0 and can't pass for a cleared
// one.
void MarkAll(platform::Surface& s) {
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) SetPixel16(s, x, y, Mark(x, y));
}

using BlitTest = RasterTest;

// A whole-screen buffer is presented itself, without a copy onto the
// primary surface; the primary still holds that picture whenever it is
// read, even after the buffer was drawn on again.
TEST_F(BlitTest, WholeScreenBufferGoesToTheScreenAndIsPresented) {
  int screen = MakeActiveBuffer(640, 480);
  platform::Surface& buffer = SlotSurface(screen);
  MarkAll(buffer);
  // Source bounds are inclusive and the last two arguments name where the lower-left pixel goes.
  // With y growing downwards, target (0, 479) makes a 480-row block cover the screen exactly.
  EXPECT_EQ(rl_blittoscreen(0, 639, 0, 479, 0, 479), 0);
  ASSERT_EQ(Presented().pixels.size(), 1u);
  EXPECT_EQ(Presented().last, &buffer);
  std::vector<uint8_t> marked(buffer.Pixels(), buffer.Pixels() + 640 * 480 * 2);
  EXPECT_EQ(Presented().pixels[0], marked);
  // Changing the buffer before asking for the primary is the point of the order here: the read
  // below must still find the presented Mark(320, 200). 0x1234 lacks the top bit of every mark, so
  // the two can't be confused.
  SetPixel16(buffer, 320, 200, 0x1234);
  platform::Surface* primary = raster::PrimarySurface();
  ASSERT_NE(primary, nullptr);
  for (auto [x, y] : {std::pair{0, 0}, std::pair{639, 0}, std::pair{0, 479}, std::pair{639, 479}, std::pair{320, 200}})
    EXPECT_EQ(Pixel16(*primary, x, y), Mark(x, y));
  // A part of the screen drawn next lands on the whole picture.
  EXPECT_EQ(rl_blittoscreen(0, 9, 0, 9, 100, 109), 0);
  EXPECT_EQ(Presented().last, primary);
  EXPECT_EQ(Pixel16(*primary, 320, 200), Mark(320, 200));
  // The 10-row block has its lower-left pixel at (100, 109), so its top row is 109 - 9 = 100 and
  // source pixel (0, 0) lands at (100, 100).
  EXPECT_EQ(Pixel16(*primary, 100, 100), Mark(0, 0));
}

TEST_F(BlitTest, RectangleLandsWithItsLowerLeftPixelAtTheTarget) {
  struct Case {
    int x1, x2, y1, y2, dx, dy;
  };
  int source = MakeActiveBuffer(64, 64);
  MarkAll(SlotSurface(source));
  for (const Case& c : {Case{10, 19, 5, 14, 100, 200}, Case{0, 63, 0, 63, 576, 479}, Case{3, 3, 7, 7, 0, 0},
                        // partly off the screen: the rest is cut
                        Case{0, 63, 0, 63, -10, 20}, Case{0, 63, 0, 63, 600, 470}}) {
    SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
    // The primary is not cleared between cases, so pixels outside the rectangle are compared with
    // what earlier cases left there.
    std::vector<uint8_t> before(raster::PrimarySurface()->Pixels(),
                                raster::PrimarySurface()->Pixels() + 640 * 480 * 2);
    EXPECT_EQ(rl_blittoscreen(c.x1, c.x2, c.y1, c.y2, c.dx, c.dy), 0);
    const platform::Surface& screen = *raster::PrimarySurface();
    // In the first case this is 200 - 9 = 191, so screen pixel (100, 191) must show source (10,
    // 5). With target (-10, 20) it is 20 - 63 = -43, and screen pixel (0, 0) shows source (10,
    // 43).
    const int top = c.dy - (c.y2 - c.y1);
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 640; ++x) {
        const bool inside = x >= c.dx && x <= c.dx + (c.x2 - c.x1) && y >= top && y <= c.dy;
        uint16_t old;
        std::memcpy(&old, before.data() + (y * 640 + x) * 2, 2);
        const uint16_t expected = inside ? Mark(c.x1 + x - c.dx, c.y1 + y - top) : old;
        ASSERT_EQ(Pixel16(screen, x, y), expected) << x << "," << y;
      }
    }
  }
}

TEST_F(BlitTest, LostScreenIsRestoredAndTheCopyRepeated) {
  int screen = MakeActiveBuffer(640, 480, 0x4321);
  raster::PrimarySurface()->SimulateLost(/*failRestores=*/2);
  EXPECT_EQ(rl_blittoscreen(0, 639, 0, 479, 0, 479), 0);
  EXPECT_FALSE(raster::PrimarySurface()->IsLost());
  EXPECT_EQ(Pixel16(*raster::PrimarySurface(), 5, 5), 0x4321);
  // Failed attempts must not count as frames; only the successful one is recorded.
  EXPECT_EQ(Presented().pixels.size(), 1u);
  (void)screen;
}

TEST_F(BlitTest, ScreenThatStaysLostGivesUpWithTheLostResult) {
  MakeActiveBuffer(640, 480, 0x4321);
  // Far more failures than the blit may retry, so it has to return the lost result instead of
  // looping on.
  raster::PrimarySurface()->SimulateLost(/*failRestores=*/1000);
  EXPECT_EQ(rl_blittoscreen(0, 639, 0, 479, 0, 479), platform::kSurfaceLost);
  EXPECT_TRUE(Presented().pixels.empty());
}

TEST_F(FlipModeTest, AfterAFlipTheBackBufferHoldsTheOlderFrame) {
  ASSERT_EQ(rl_setactivebuffer(0), 0);
  FillSlot(0, 0x1111);
  EXPECT_EQ(rl_flippage(), 0);
  // After the first flip, slot 0 holds the former front picture, so this fill leaves 0x1111 on the
  // screen until the second flip brings it back to slot 0.
  FillSlot(0, 0x2222);
  EXPECT_EQ(rl_flippage(), 0);
  platform::Surface* primary = raster::PrimarySurface();
  EXPECT_EQ(Pixel16(*primary, 10, 10), 0x2222);
  EXPECT_EQ(Pixel16(0, 10, 10), 0x1111);
  ASSERT_EQ(Presented().pixels.size(), 2u);
  EXPECT_EQ(Presented().last, primary);
  uint16_t first, second;
  // Each frame is filled with one colour, so its first two bytes stand for the whole picture.
  std::memcpy(&first, Presented().pixels[0].data(), 2);
  std::memcpy(&second, Presented().pixels[1].data(), 2);
  EXPECT_EQ(first, 0x1111);
  EXPECT_EQ(second, 0x2222);
}

TEST_F(FlipModeTest, FlipRestoresALostChainOrGivesUp) {
  struct Case {
    int failRestores;
    int32_t result;
  };
  for (const Case& c : {Case{0, platform::kSurfaceOk}, Case{2, platform::kSurfaceOk}, Case{50, platform::kSurfaceLost}}) {
    SCOPED_TRACE(c.failRestores);
    // Clears the record so that the frame count below belongs to this case alone.
    Presented() = {};
    raster::PrimarySurface()->SimulateLost(c.failRestores);
    EXPECT_TRUE(SlotSurface(0).IsLost());  // the back buffer goes with it
    EXPECT_EQ(rl_flippage(), c.result);
    EXPECT_EQ(Presented().pixels.size(), c.result == platform::kSurfaceOk ? 1u : 0u);
    // The case that gives up can leave failing restores pending; repeating until one succeeds uses
    // them up and ends each case with a usable chain.
    raster::PrimarySurface()->Restore();
    while (raster::PrimarySurface()->IsLost()) raster::PrimarySurface()->Restore();
  }
}

// Source and target are both lost here, because the back buffer is lost along with the primary.
TEST_F(FlipModeTest, BlitOfTheBackBufferWhileTheChainIsLostRestoresIt) {
  rl_setactivebuffer(0);
  FillSlot(0, 0x0BAD);
  raster::PrimarySurface()->SimulateLost();
  EXPECT_EQ(rl_blittoscreen(0, 639, 0, 479, 0, 479), 0);
  EXPECT_EQ(Pixel16(*raster::PrimarySurface(), 0, 0), 0x0BAD);
}

using CopyTest = RasterTest;

TEST_F(CopyTest, SlotsAreTakenModuloThirtyTwoAndNegativeOnesRefused) {
  int a = rl_createbuffer(16, 16);  // slot 0
  int b = rl_createbuffer(16, 16);  // slot 1
  int c = rl_createbuffer(16, 16);  // slot 2
  ASSERT_EQ(std::tuple(a, b, c), std::tuple(0, 1, 2));
  struct Case {
    int source, target;
    bool copies;
    int from, to;
  };
  // 33 and 65 wrap to slot 1 and 34 to slot 2, while 37 wraps to slot 5, which holds no buffer.
  // -31 is refused although adding 32 would give the valid slot 1.
  for (const Case& k : {Case{33, 2, true, 1, 2}, Case{1, 34, true, 1, 2}, Case{65, 0, true, 1, 0},
                        Case{-31, 2, false, 0, 0}, Case{1, -1, false, 0, 0}, Case{5, 1, false, 0, 0},
                        Case{1, 37, false, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << k.source << "->" << k.target);
    FillSlot(0, 0);
    FillSlot(1, 0x5555);
    FillSlot(2, 0);
    rl_copybufferrect(0, 3, 0, 3, 4, 7, k.source, k.target);
    std::set<std::pair<int, int>> expected;
    for (int y = 4; k.copies && y <= 7; ++y)
      for (int x = 4; x <= 7; ++x) expected.insert({x, y});
    EXPECT_EQ(Painted(k.to == 0 ? 0 : 2), expected);
    if (!k.copies) {
      EXPECT_TRUE(Painted(0).empty() && Painted(2).empty());
    }
  }
}

// Source rows 0..15 and target rows 4..19 overlap. A plain top-down copy would fail: by the time
// row 8 is written, source pixel (2, 4) already holds Mark(0, 0) instead of its own mark.
TEST_F(CopyTest, CopyWithinOneBufferMovesTheBlockIntact) {
  int slot = rl_createbuffer(32, 32);
  MarkAll(SlotSurface(slot));
  // Rows 0..15 moved down by 4 rows and right by 2: lower-left (2, 19).
  rl_copybufferrect(0, 15, 0, 15, 2, 19, slot, slot);
  for (int y = 4; y <= 19; ++y)
    for (int x = 2; x <= 17; ++x) ASSERT_EQ(Pixel16(slot, x, y), Mark(x - 2, y - 4)) << x << "," << y;
}

}  // namespace
}  // namespace rastertest
