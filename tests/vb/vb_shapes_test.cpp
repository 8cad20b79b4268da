// Outlines, lines and fills: the raster library's in blit mode, GDI's on
// the back surface in flip mode, and the back surface's device context.
#include "tests/vb/vb_fixture.h"

namespace vbtest {
namespace {

using rastertest::FillSlot;
using rastertest::Painted;
using rastertest::Pixel16;
using rastertest::Block;
using rastertest::Pixels;

// Draws outlines, lines and fills in both modes and compares the painted pixels with sets built
// from inclusive bounds. In blit mode a shape lands in the buffer it is given; in flip mode it
// lands in slot 0, the back surface, and the given buffer stays blank, except for the dashed
// rectangle. The remaining tests follow GetBackSurfaceHDC, checking its handle, surface and
// message on success and on failure. Outline takes both x bounds before both y bounds, unlike the
// corner pairs the draw functions take.
Pixels Outline(int x1, int x2, int y1, int y2) {
  Pixels p = Block(x1, x2, y1, y2);
  for (const auto& inside : Block(x1 + 1, x2 - 1, y1 + 1, y2 - 1)) p.erase(inside);
  return p;
}

using BlitShapeTest = BlitModeTest;

TEST_F(BlitShapeTest, ShapesGoThroughTheLibrary) {
  struct Case {
    const char* name;
    std::function<void(int vb)> draw;
    Pixels expected;
  };
  // Fills leave out the second corner, so 5, 6 to 9, 8 covers columns 5 to 8 and rows 6 to 7. With
  // the corners swapped, the second one still loses one before ordering: 9 to 5 becomes 9 to 4,
  // giving columns 4 to 9, and likewise rows 5 to 8.
  const Case cases[] = {
      {"rectangle, corners in any order, both included",
       [](int vb) { DrawRectangle(vb, 10, 20, 4, 8, 255, 0, 0, 5); }, Outline(4, 10, 8, 20)},
      {"round rectangle is square in blit mode", [](int vb) { DrawRoundRect(vb, 4, 8, 10, 20, 255, 0, 0, 3); },
       Outline(4, 10, 8, 20)},
      {"fill: right and bottom excluded", [](int vb) { FillRectangleCoords(vb, 5, 6, 9, 8, 255, 0, 0); },
       Block(5, 8, 6, 7)},
      {"fill of the bottom two rows", [](int vb) { FillRectangleCoords(vb, 0, 478, 640, 480, 255, 0, 0); },
       Block(0, 639, 478, 479)},
      {"fill with the ends swapped", [](int vb) { FillRectangleCoords(vb, 9, 8, 5, 6, 255, 0, 0); },
       Block(4, 9, 5, 8)},
      {"fill from a rectangle", [](int vb) { FillRectangle(vb, platform::Rect{630, 470, 700, 500}, 255, 0, 0); },
       Block(630, 639, 470, 479)},
      {"line, both ends drawn", [](int vb) { DrawLine(vb, 3, 4, 9, 4, 255, 0, 0); }, Block(3, 9, 4, 4)},
      // Checked below: on the outline, with gaps (the phase is the library's).
      {"dashed rectangle", [](int vb) { DrawDashedRectangle(vb, 9, 7, 2, 3, 255, 0, 0, 99, 0x1F0F0); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FillSlot(screen_, 0);
    c.draw(screen_);
    // The dashed case is picked out by its name, so the text here must match the table. Its empty
    // expected set is never compared.
    if (std::string(c.name) == "dashed rectangle") {
      const Pixels painted = Painted(screen_);
      for (const auto& p : painted) EXPECT_TRUE(Outline(2, 9, 3, 7).count(p)) << p.first << "," << p.second;
      // The full outline has 22 pixels (two rows of 8 and two sides of 3), so a count from 9 to 21
      // means that dashes were drawn and gaps left.
      EXPECT_GT(painted.size(), 8u);
      EXPECT_LT(painted.size(), Outline(2, 9, 3, 7).size());
      continue;
    }
    EXPECT_EQ(Painted(screen_), c.expected);
    for (auto [x, y] : c.expected) ASSERT_EQ(Pixel16(screen_, x, y), Pack(255, 0, 0));
  }
}

TEST_F(BlitShapeTest, ClearFillsTheWholeRoundedUpWidth) {
  // A width of 638 is rounded up to 640. Column 639 is past the requested width yet must be
  // cleared, while the active screen must stay untouched.
  const int slot = MakeActiveBuffer(638, 10);
  rl_setactivebuffer(screen_);
  ClearVirtualBuffer(slot, 0x1234);
  EXPECT_EQ(Painted(slot).size(), 640u * 10u);
  EXPECT_EQ(Pixel16(slot, 639, 9), 0x1234);
  EXPECT_TRUE(Painted(screen_).empty());
}

using FlipShapeTest = FlipModeVbTest;

TEST_F(FlipShapeTest, ShapesAreDrawnWithGdiOnTheBackSurface) {
  const int other = MakeActiveBuffer(640, 480);
  // Slot 0 stands for the back surface in flip mode. Making it active lets each case check that
  // drawing leaves the active buffer alone.
  rl_setactivebuffer(0);
  struct Case {
    const char* name;
    std::function<void(int vb)> draw;
    Pixels expected;
  };
  // GDI leaves out the right and bottom edges and a line's last point: the rectangle 2, 3 to 10, 8
  // ends at column 9 and row 7, and the line to x = 9 stops at 8. The blit-mode versions include
  // them.
  const Case cases[] = {
      {"rectangle without its right and bottom edges", [](int vb) { DrawRectangle(vb, 2, 3, 10, 8, 255, 0, 0, 1); },
       Outline(2, 9, 3, 7)},
      {"fill of the bottom two rows", [](int vb) { FillRectangleCoords(vb, 0, 478, 640, 480, 255, 0, 0); },
       Block(0, 639, 478, 479)},
      {"fill from a rectangle", [](int vb) { FillRectangle(vb, platform::Rect{5, 6, 9, 8}, 255, 0, 0); },
       Block(5, 8, 6, 7)},
      {"line without its end point", [](int vb) { DrawLine(vb, 3, 4, 9, 4, 255, 0, 0); }, Block(3, 8, 4, 4)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FillSlot(0, 0);
    c.draw(other);
    EXPECT_EQ(Painted(0), c.expected);
    for (auto [x, y] : c.expected) ASSERT_EQ(Pixel16(0, x, y), Pack(255, 0, 0));
    EXPECT_TRUE(Painted(other).empty()) << "the vb is not used in flip mode";
    EXPECT_EQ(rl_getactivebuffer(), 0);
  }

  // The round rectangle leaves its corners out, and the pen width counts.
  FillSlot(0, 0);
  DrawRoundRect(other, 20, 20, 60, 50, 0, 255, 0, 1);
  // The middle of the top edge is painted, while the exact corner (20, 20) is cut away by the
  // rounding.
  EXPECT_EQ(Pixel16(0, 40, 20), Pack(0, 255, 0));
  EXPECT_EQ(Pixel16(0, 20, 20), 0);
  EXPECT_EQ(Pixel16(0, 40, 35), 0) << "an outline: the inside stays";
  FillSlot(0, 0);
  DrawRectangle(other, 20, 20, 60, 50, 0, 255, 0, 1);
  const size_t thin = Painted(0).size();
  FillSlot(0, 0);
  DrawRectangle(other, 20, 20, 60, 50, 0, 255, 0, 4);
  // By the same edge rule the thin outline is 40 by 30, or 136 pixels, so the pen of width 4 must
  // paint more than 408.
  EXPECT_GT(Painted(0).size(), 3 * thin);
  EXPECT_EQ(Pixel16(0, 40, 35), 0);

  // The dashed rectangle goes through the library on the vb it is given.
  FillSlot(0, 0);
  // With all 16 low pattern bits set there are no gaps, so the whole outline can be compared; here
  // both corners are included.
  DrawDashedRectangle(other, 2, 3, 9, 7, 255, 0, 0, 0, 0xFFFF);
  EXPECT_EQ(Painted(other), Outline(2, 9, 3, 7));
  EXPECT_TRUE(Painted(0).empty());
}

TEST_F(FlipShapeTest, BackSurfaceContextOrItsMessage) {
  platform::Surface* primary = raster::PrimarySurface();
  platform::Surface* back = primary->AttachedBackBuffer();
  struct Case {
    const char* name;
    std::function<void()> before;
    bool gotDc;
    std::string message;
  };
  // Captured by reference so that the last case can take the context first and the loop can
  // release it afterwards.
  HDC held = nullptr;
  // The argument of SimulateLost is the number of restores that will fail. Without one the first
  // restore succeeds and the context is still delivered; with 1 the call gives up and reports the
  // loss.
  const Case cases[] = {
      {"the back surface", [] {}, true, ""},
      {"a lost chain is restored", [&] { primary->SimulateLost(); }, true, ""},
      {"a chain that stays lost", [&] { primary->SimulateLost(1); }, false, "GetBackSurfaceHDC - Surface lost"},
      {"a context already out", [&] { held = back->GetDc(); }, false, "GetBackSurfaceHDC - Can't get DC"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.before();
    HDC dc = nullptr;
    platform::Surface* surface = nullptr;
    testing::internal::CaptureStderr();
    HDC result = GetBackSurfaceHDC(&dc, &surface);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(result != nullptr, c.gotDc);
    // The out parameter must match the return value on failure too, so both are null then.
    EXPECT_EQ(dc, result);
    EXPECT_EQ(surface, c.gotDc ? back : nullptr);
    EXPECT_EQ(err, c.message.empty() ? "" : "message box: " + c.message + "\n");
    if (result) {
      EXPECT_EQ(surface->ReleaseDc(dc), platform::kSurfaceOk);
    }
    // Each case must start with a free context and a chain that is not lost. Clearing held
    // prevents a second release in a later pass.
    if (held) back->ReleaseDc(held);
    held = nullptr;
    if (primary->IsLost()) primary->Restore();
  }

  testing::internal::CaptureStderr();
  EXPECT_EQ(GetBackSurfaceHDC(nullptr, nullptr), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "message box: GetBackSurfaceHDC - Invalid Params\n");
  g_bBlitMode = 1;
  // Both outputs start out non-null, so finding null afterwards proves that the call cleared them.
  HDC dc = reinterpret_cast<HDC>(1);
  platform::Surface* surface = back;
  testing::internal::CaptureStderr();
  EXPECT_EQ(GetBackSurfaceHDC(&dc, &surface), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "blit mode has no back surface to give, and says nothing";
  EXPECT_EQ(dc, nullptr);
  EXPECT_EQ(surface, nullptr);
}

TEST_F(BlitShapeTest, NoBackSurfaceWhenTheDisplayHasNone) {
  // The display was set up for blit mode, so switching the flag alone leaves a primary surface
  // with no back buffer attached.
  g_bBlitMode = 0;
  HDC dc = nullptr;
  platform::Surface* surface = nullptr;
  // One capture spans two calls, so the message is expected twice: once from the direct request
  // and once from the rectangle, which asks for the same context.
  testing::internal::CaptureStderr();
  EXPECT_EQ(GetBackSurfaceHDC(&dc, &surface), nullptr);
  // A shape in flip mode without a back surface draws nothing.
  DrawRectangle(screen_, 1, 1, 5, 5, 255, 255, 255, 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "message box: GetBackSurfaceHDC - Not found\nmessage box: GetBackSurfaceHDC - Not found\n");
  EXPECT_TRUE(Painted(screen_).empty());

  // The buffers are deactivated and released before the shutdown. With the display gone, the
  // message changes from a missing back surface to an invalid object.
  rl_deactivatebuffers();
  rl_releasebuffer(screen_);
  rl_shutdowndirectdraw();
  testing::internal::CaptureStderr();
  EXPECT_EQ(GetBackSurfaceHDC(&dc, &surface), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "message box: GetBackSurfaceHDC - Invalid Object\n");
}

}  // namespace
}  // namespace vbtest
