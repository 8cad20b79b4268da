// Display start-up and shutdown, pixel layouts, colours and palettes.
#include "display/raster/raster_palette.h"
#include "platform/gdi.h"
#include "tests/display/raster_fixture.h"

namespace rastertest {
namespace {

// Starts the emulated display in various set-ups and checks what the library derives from them:
// pixel layout, slots, display objects, palette tables and stored colours. These are plain tests
// without a fixture, so they start and stop the display themselves, once per case where cases
// differ in set-up. The library's state is global, and StopDisplay() has to run before the next
// case to free the slots and put the default emulated display back. Where a depth matters the
// order is fixed: rl_setdibformat(), then rl_createbuffer(), which takes that depth, then
// rl_setactivebuffer(), on which packing and the palette table depend.
TEST(RasterDisplay, LayoutComesFromTheRedMask) {
  struct Case {
    platform::PixelFormat format;
    uint32_t layout;
    int white, sample;  // packed 255,255,255 and 8,4,8
    int unpackedOne;    // a red field of 1 unpacked
  };
  // The sample 8, 4, 8 tells the layouts apart by green. With 6 green bits 4 >> 2 = 1, so the
  // value is 1 << 11 | 1 << 5 | 1 = 0x0821; with 5 bits 4 >> 3 = 0, which leaves 1 << 10 | 1 =
  // 0x0401.
  for (const Case& c : {Case{platform::PixelFormat::Rgb565(), 0x3F0602, 0xFFFF, 0x0821, 8},
                        Case{platform::PixelFormat::Rgb555(), 0x1F0503, 0x7FFF, 0x0401, 8}}) {
    SCOPED_TRACE(c.layout);
    DisplaySetup setup;
    setup.format16 = c.format;
    StartDisplay(setup);
    ASSERT_EQ(rl_getddresult(), 0);
    EXPECT_EQ(raster::State().layout, c.layout);
    EXPECT_EQ(raster::State().redMask, c.format.redMask);
    int slot = rl_createbuffer(8, 8);
    rl_setactivebuffer(slot);
    EXPECT_EQ(rl_packrgb(255, 255, 255), c.white);
    EXPECT_EQ(rl_packrgb(8, 4, 8), c.sample);
    int r = -1, g = -1, b = -1;
    rl_unpackrgb(c.white, r, g, b);
    EXPECT_EQ(std::tuple(r, g, b), std::tuple(255, 255, 255));
    // The red field starts at bit 11 in 5-6-5 and at bit 10 in 5-5-5, so the shift yields a red of
    // 1 with green and blue 0.
    const int redShift = c.layout == 0x3F0602 ? 11 : 10;
    rl_unpackrgb(1 << redShift, r, g, b);
    EXPECT_EQ(std::tuple(r, g, b), std::tuple(c.unpackedOne, 0, 0));
    // Buffers take the display's channel masks.
    EXPECT_EQ(raster::State().slots[slot].surface->Format().redMask, c.format.redMask);
    StopDisplay();
  }
}

TEST(RasterDisplay, PackingAndUnpackingAtEveryDepth) {
  struct Case {
    int depth;
    int r, g, b;
    int packed;
    int ur, ug, ub;  // unpacked again
  };
  // Unpacking scales a field to 0..255 and rounds down. 200, 100, 50 packs to the fields 25, 25, 6
  // and comes back as 25 * 255 / 31 = 205, 25 * 255 / 63 = 101 and 6 * 255 / 31 = 49. At 8 bits
  // packing gives 0 and unpacking leaves its outputs alone, hence the -1 values.
  for (const Case& c : {Case{16, 255, 0, 0, 0xF800, 255, 0, 0}, Case{16, 0, 255, 0, 0x07E0, 0, 255, 0},
                        Case{16, 200, 100, 50, (25 << 11) | (25 << 5) | 6, 205, 101, 49},
                        Case{24, 0x12, 0x34, 0x56, 0x123456, 0x12, 0x34, 0x56},
                        Case{32, 0xAB, 0xCD, 0xEF, 0xABCDEF, 0xAB, 0xCD, 0xEF}, Case{8, 10, 20, 30, 0, -1, -1, -1}}) {
    SCOPED_TRACE(c.depth);
    StartDisplay({});
    // Changes the depth of buffers made from now on; the display itself stays at 16 bits.
    rl_setdibformat(c.depth);
    rl_setactivebuffer(rl_createbuffer(4, 4));
    EXPECT_EQ(rl_packrgb(c.r, c.g, c.b), c.packed);
    int r = -1, g = -1, b = -1;
    rl_unpackrgb(c.packed, r, g, b);
    EXPECT_EQ(std::tuple(r, g, b), std::tuple(c.ur, c.ug, c.ub));
    StopDisplay();
  }
}

TEST(RasterDisplay, ScreenDepthReportsFifteenAsSixteen) {
  struct Case {
    int desktop, requested, expected;
  };
  // A request of 0 takes the desktop's depth, any other request wins over it: a 32-bit desktop
  // asked for 16 reports 16.
  for (const Case& c : {Case{15, 0, 16}, Case{16, 0, 16}, Case{32, 0, 32}, Case{32, 16, 16}, Case{15, 16, 16},
                        Case{8, 0, 8}}) {
    SCOPED_TRACE(testing::Message() << c.desktop << " " << c.requested);
    DisplaySetup setup;
    setup.desktopBitsPerPixel = c.desktop;
    setup.bitsPerPixel = c.requested;
    StartDisplay(setup);
    EXPECT_EQ(rl_getscreendepth(), c.expected);
    StopDisplay();
  }
}

TEST(RasterDisplay, WindowedOnAFifteenBitScreenUsesTheFiveFiveFiveLayout) {
  DisplaySetup setup;
  setup.desktopBitsPerPixel = 15;
  // 0 asks for a window on the desktop. format16 keeps its 5-6-5 default here, so the layout
  // checked below can only come from the 15-bit desktop.
  setup.bitsPerPixel = 0;
  StartDisplay(setup);
  EXPECT_EQ(rl_getddresult(), 0);
  EXPECT_EQ(raster::State().layout, 0x1F0503u);
  EXPECT_NE(rl_getddobject(2), nullptr);  // the clipper
  // A window has no back buffer in the table, so slot 0 stays free.
  EXPECT_EQ(raster::State().slots[0].surface, nullptr);
  StopDisplay();
}

TEST(RasterDisplay, StartUpFailuresAreKeptAsTheResult) {
  struct Case {
    const char* name;
    raster::EmulatedDisplay display;
    int bitsPerPixel;
  };
  raster::EmulatedDisplay noDirectDraw;
  noDirectDraw.available = false;
  raster::EmulatedDisplay no16;
  no16.modeDepths = {8, 32};
  // The first two cases fail because of the display, the third because of the requested depth of
  // 12, with a display that is otherwise in order.
  for (const Case& c : {Case{"no display object", noDirectDraw, 16}, Case{"no 16-bit mode", no16, 16},
                        Case{"odd depth", raster::EmulatedDisplay{}, 12}}) {
    SCOPED_TRACE(c.name);
    // The steps are spelled out here because StartDisplay() would install an emulated display of
    // its own in place of the case's.
    raster::SetEmulatedDisplay(c.display);
    rl_setdisplaymode(640, 480, c.bitsPerPixel, 1);
    rl_initdirectdraw();
    EXPECT_NE(rl_getddresult(), 0);
    EXPECT_EQ(raster::PrimarySurface(), nullptr);
    // One back buffer was requested, which would fill slot 0 on success. After a failed start the
    // slot is empty, hence -2.
    EXPECT_EQ(rl_setactivebuffer(0), -2);
    EXPECT_EQ(rl_flippage(), kResultInvalidObject);
    StopDisplay();
  }
}

TEST(RasterDisplay, FlipModeMakesTheBackBufferSlotZero) {
  DisplaySetup setup;
  setup.backBuffers = 1;
  StartDisplay(setup);
  const raster::BufferSlot& slot = raster::State().slots[0];
  ASSERT_NE(slot.surface, nullptr);
  // The slot refers to the primary surface's own back buffer and not to a separate surface.
  EXPECT_EQ(slot.surface, raster::PrimarySurface()->AttachedBackBuffer());
  EXPECT_EQ(slot.bitsPerPixel, 16);
  EXPECT_EQ(slot.pitch, raster::PrimarySurface()->Pitch());
  EXPECT_EQ(std::tuple(slot.clip.minX, slot.clip.maxX, slot.clip.minY, slot.clip.maxY), std::tuple(0, 639, 0, 479));
  // Slot 0 is taken by the back buffer, so the first buffer created gets number 1.
  EXPECT_EQ(rl_createbuffer(8, 8), 1);
  StopDisplay();

  StartDisplay({});  // blit mode: no slot is taken
  EXPECT_EQ(raster::State().slots[0].surface, nullptr);
  EXPECT_EQ(rl_createbuffer(640, 480), 0);
  StopDisplay();
}

TEST(RasterDisplay, DisplayObjectsByNumber) {
  StartDisplay({});
  EXPECT_NE(rl_getddobject(0), nullptr);
  EXPECT_EQ(rl_getddobject(1), raster::PrimarySurface());
  EXPECT_EQ(rl_getddobject(2), nullptr);  // no clipper in full screen
  EXPECT_EQ(rl_getddobject(3), nullptr);  // no palette above 8 bits
  // Numbers past the last object, and negative ones, give null.
  EXPECT_EQ(rl_getddobject(4), nullptr);
  EXPECT_EQ(rl_getddobject(-1), nullptr);
  StopDisplay();
  // After shutdown even the primary surface is no longer handed out.
  EXPECT_EQ(rl_getddobject(1), nullptr);

  DisplaySetup eight;
  eight.bitsPerPixel = 8;
  StartDisplay(eight);
  EXPECT_NE(rl_getddobject(3), nullptr);
  StopDisplay();
}

TEST(RasterDisplay, StartUpResetsTheLibraryState) {
  StartDisplay({});
  rl_setactivebuffer(rl_createbuffer(8, 8));
  rl_setposition(5, 6);
  rl_setdibformat(24);
  // A second start without a shutdown in between: the active buffer, the filled slot, the cursor
  // and the depth of 24 set above must all be gone afterwards.
  rl_initdirectdraw();
  const raster::RasterState& s = raster::State();
  EXPECT_EQ(rl_getactivebuffer(), -1);
  EXPECT_EQ(s.slots[0].surface, nullptr);
  EXPECT_EQ(std::tuple(s.cursorX, s.cursorY), std::tuple(0, 0));
  EXPECT_EQ(s.bufferBitsPerPixel, 16);  // a full-screen start sets the mode's depth
  EXPECT_EQ(s.lockCount, 0);
  // The index map starts as the identity; one entry is taken as a sample.
  EXPECT_EQ(s.indexMap[200], 200);
  EXPECT_EQ(s.jpeg.inputSize, raster::kJpegInputBytes);
  StopDisplay();
}

TEST(RasterDisplay, ShutdownHappensEvenWithEverySlotFull) {
  DisplaySetup setup;
  setup.backBuffers = 1;
  StartDisplay(setup);
  // Runs until creation is refused. The back buffer holds slot 0, so this fills the slots from 1
  // up.
  while (rl_createbuffer(4, 4) >= 0) {
  }
  rl_shutdowndirectdraw();
  EXPECT_EQ(raster::PrimarySurface(), nullptr);
  EXPECT_EQ(rl_getactivebuffer(), -1);
  // Slot 0 named the back buffer, which went with the chain.
  EXPECT_EQ(raster::State().slots[0].surface, nullptr);
  EXPECT_EQ(rl_setactivebuffer(0), -2);
  // Shutdown drops the back buffer's slot but keeps buffers the caller created; StopDisplay()
  // releases those.
  EXPECT_NE(raster::State().slots[1].surface, nullptr);
  StopDisplay();
}

TEST(RasterDisplay, SecondStartUpAfterShutdownWorks) {
  // The main window falls back from flip to blit mode this way.
  DisplaySetup flip;
  flip.backBuffers = 1;
  StartDisplay(flip);
  // In flip mode slot 0 is the back buffer. It is deactivated before the shutdown takes it away.
  rl_setactivebuffer(0);
  rl_deactivatebuffers();
  rl_shutdowndirectdraw();
  StartDisplay({});
  EXPECT_EQ(rl_getddresult(), 0);
  int slot = rl_createbuffer(640, 480);
  // Slot 0 must be free again, since blit mode has no back buffer to put there.
  EXPECT_EQ(slot, 0);
  rl_setactivebuffer(slot);
  EXPECT_EQ(rl_blittoscreen(0, 639, 0, 479, 0, 479), 0);
  StopDisplay();
}

TEST(RasterDisplay, BuiltInPaletteHoldsTheStaticAndEgaColours) {
  HPALETTE palette = rl_getsystempalette();
  ASSERT_NE(palette, nullptr);
  struct Case {
    int index;
    int r, g, b;
  };
  // Entries 0 to 9 and 246 to 255 are the Windows static colours. The sixteen EGA colours start at
  // entry 10, so entry 16 is EGA 6, brown (170, 85, 0), and entry 25 is EGA 15, white.
  for (const Case& c : {Case{0, 0, 0, 0}, Case{1, 128, 0, 0}, Case{7, 192, 192, 192}, Case{8, 192, 220, 192},
                        Case{9, 164, 200, 240}, Case{10, 0, 0, 0}, Case{16, 170, 85, 0}, Case{18, 85, 85, 85},
                        Case{25, 255, 255, 255}, Case{246, 255, 251, 240}, Case{247, 160, 160, 164},
                        Case{249, 255, 0, 0}, Case{255, 255, 255, 255}}) {
    SCOPED_TRACE(c.index);
    const PaletteEntry& e = palette->entries[c.index];
    EXPECT_EQ(std::tuple(int{e.red}, int{e.green}, int{e.blue}), std::tuple(c.r, c.g, c.b));
  }
  for (const PaletteEntry& e : palette->entries) EXPECT_EQ(e.flags, kPaletteReserved);
}

TEST(RasterDisplay, PaletteToPixelTableFollowsTheActiveDepth) {
  struct Case {
    platform::PixelFormat format;
    int depth;
    uint32_t red, white, skyBlue;  // entries 249, 255 and 9
  };
  // Entry 9 is 164, 200, 240. In 5-6-5 that gives 164 >> 3 = 20, 200 >> 2 = 50 and 240 >> 3 = 30;
  // in 5-5-5 green becomes 200 >> 3 = 25.
  for (const Case& c : {Case{platform::PixelFormat::Rgb565(), 16, 0xF800, 0xFFFF, (20u << 11) | (50u << 5) | 30},
                        Case{platform::PixelFormat::Rgb555(), 16, 0x7C00, 0x7FFF, (20u << 10) | (25u << 5) | 30},
                        // bytes in memory 0, red, green, blue
                        Case{platform::PixelFormat::Rgb565(), 32, 0x0000FF00, 0xFFFFFF00, 0xF0C8A400}}) {
    SCOPED_TRACE(c.depth);
    DisplaySetup setup;
    setup.format16 = c.format;
    StartDisplay(setup);
    rl_getsystempalette();
    rl_setdibformat(c.depth);
    rl_setactivebuffer(rl_createbuffer(4, 4));
    const auto& table = raster::State().paletteToPixel;
    EXPECT_EQ(table[249], c.red);
    EXPECT_EQ(table[255], c.white);
    EXPECT_EQ(table[9], c.skyBlue);
    StopDisplay();
  }
}

// The table is built when a buffer is made active, but only again when
// what it is built from changed: a palette entry, or the buffer's depth.
TEST(RasterDisplay, PaletteToPixelTableFollowsAChangedPalette) {
  StartDisplay({});
  rl_getsystempalette();
  rl_setdibformat(16);
  // A buffer keeps the depth that was set when it was created, so this one has 16 bits and the
  // next one 32.
  const int first = rl_createbuffer(4, 4);
  rl_setdibformat(32);
  const int deep = rl_createbuffer(4, 4);
  rl_setactivebuffer(first);
  // A reference, so each check below reads the table as it stands at that moment.
  const auto& table = raster::State().paletteToPixel;
  EXPECT_EQ(table[255], 0xFFFFu);
  // Writes straight into the library's palette. The table does not follow until a buffer is
  // activated, even if it is the one already active.
  raster::State().palette.entries[255] = {255, 0, 0, 0};
  rl_setactivebuffer(first);
  EXPECT_EQ(table[255], 0xF800u) << "the entry changed";
  rl_setactivebuffer(deep);
  EXPECT_EQ(table[255], 0x0000FF00u) << "another depth";
  rl_setactivebuffer(first);
  EXPECT_EQ(table[255], 0xF800u);
  // The palette is global, so the edited entry would otherwise be seen by tests that run later.
  raster::State().palette = raster::BuiltInPalette();
  StopDisplay();
}

TEST(RasterDisplay, CurrentColourPerDepth) {
  struct Case {
    int depth;
    int value;
    uint32_t stored;
  };
  // Shallow colours are repeated to fill 32 bits: 0x1234 twice at 16 bits, 0x17 four times at 8.
  // At 24 and 32 bits the value is stored as given.
  for (const Case& c : {Case{16, 0x1234, 0x12341234}, Case{24, 0x00ABCDEF, 0x00ABCDEF}, Case{32, 0x00123456, 0x00123456},
                        Case{8, 0x17, 0x17171717}}) {
    SCOPED_TRACE(c.depth);
    StartDisplay({});
    rl_setdibformat(c.depth);
    rl_setactivebuffer(rl_createbuffer(4, 4));
    rl_setcurrentcolor(c.value);
    EXPECT_EQ(raster::State().currentColor, c.stored);
    StopDisplay();
  }
}

TEST(RasterDisplay, GdiPaletteSelectedBeforeTheFirstOneIsRestoredAtShutdown) {
  StartDisplay({});
  platform::Surface windowPicture(8, 8, platform::PixelFormat::Rgb565());
  platform::Dc windowDc(windowPicture);
  rl_setdc(&windowDc);
  HPALETTE first = rl_getsystempalette();
  HPALETTE second = rl_getsystempalette();
  // The first selection has to remember the palette the context had before. The second must not
  // overwrite that memory, or shutdown would put `first` back instead of the context's own.
  rl_setgdipalette(first);
  rl_setgdipalette(second);
  EXPECT_EQ(raster::State().dcSelectedPalette, second);
  // The context must still be set at this point, since shutdown puts the palette back into it.
  rl_shutdowndirectdraw();
  EXPECT_EQ(raster::State().dcSelectedPalette, nullptr);  // the context's own palette again
  // windowDc is a local object, so the library has to let go of it before the test returns.
  rl_setdc(nullptr);
  StopDisplay();
}

}  // namespace
}  // namespace rastertest
