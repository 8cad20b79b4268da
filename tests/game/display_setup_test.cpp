// The main window's display set-up: blit or flip as PARAM.DAT says, and the
// fall-back to blitting when the pages' pitches differ.
#include <gtest/gtest.h>

#include "display/raster/raster.h"
#include "display/vb/vb.h"
#include "game_fixture.h"
#include "tests/display/raster_fixture.h"

namespace gametest {
namespace {

class DisplaySetupTest : public ShellTest {
 protected:
  void TearDown() override {
    CGameWindow::SetPitchCheckForTests(nullptr);
    ShellTest::TearDown();
  }
};

TEST_F(DisplaySetupTest, BlitOrFlipAsTheSettingsSayAndBlitWhenThePagesDiffer) {
  struct Case {
    const char* param;  // nullptr: no PARAM.DAT
    bool pitchesDiffer;
    int blit;
  };
  const Case cases[] = {
      {nullptr, false, 0},
      {"#PAUSEKEYS 1\n", false, 0},
      {"#BLIT 1\n", false, 1},
      {"#BLIT 0\n", false, 0},
      {"#BLITTER 1\n", false, 0},  // a tag is a whole word
      {"#BLIT 0\n", true, 1},
      {nullptr, true, 1},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(folder_.Path() / "data");
    if (c.param != nullptr) folder_.Write("data/combine/PARAM.DAT", c.param);
    static bool differ;
    differ = c.pitchesDiffer;
    CGameWindow::SetPitchCheckForTests([] { return differ; });
    ASSERT_EQ(window().SetupVB(), 1);
    const std::string what = std::string(c.param ? c.param : "(none)") + (c.pitchesDiffer ? " unequal pages" : "");
    EXPECT_EQ(g_bBlitMode, c.blit) << what;
    EXPECT_EQ(rl_getddresult(), 0) << what;
    // Flip mode draws on the back page, slot 0; blit mode on a buffer of
    // its own, with no back page at all.
    platform::Surface* primary = raster::PrimarySurface();
    ASSERT_NE(primary, nullptr) << what;
    ASSERT_GE(window().GetScreenBuffer(), 0) << what;
    if (c.blit) {
      EXPECT_EQ(primary->AttachedBackBuffer(), nullptr) << what;
    } else {
      EXPECT_EQ(window().GetScreenBuffer(), 0) << what;
      EXPECT_EQ(&rastertest::SlotSurface(0), primary->AttachedBackBuffer()) << what;
    }
    EXPECT_EQ(g_screenVB, window().GetScreenBuffer()) << what;
    EXPECT_EQ(rl_getactivebuffer(), window().GetScreenBuffer()) << what;
  }
}

TEST_F(DisplaySetupTest, NoSixteenBitDisplayEndsTheProgramWithMinusOne) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const bool blit : {false, true}) {
    std::filesystem::remove_all(folder_.Path() / "data");
    if (blit) folder_.Write("data/combine/PARAM.DAT", "#BLIT 1\n");
    raster::EmulatedDisplay display;
    display.modeDepths = {8, 24, 32};
    raster::SetEmulatedDisplay(display);
    EXPECT_EXIT(window().SetupVB(), testing::ExitedWithCode(255),
                "message box: Could not establish 16-bit video mode.\nYour video card and monitor must support "
                "16-bit mode\nin order for this software to run.")
        << (blit ? "blit" : "flip");
    raster::SetEmulatedDisplay({});
  }
}

}  // namespace
}  // namespace gametest
