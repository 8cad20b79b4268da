// A window of its own size (the launcher's dialog), on SDL's dummy driver:
// its title, size and place, the pointer mapped pixel for pixel, and shots
// at its size.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/shot.h"
#include "tests/platform/open_sdl_window.h"
#include "tests/platform/runtime_fixture.h"
#include "tests/support/png_image.h"
#include "tests/support/temp_dir.h"

namespace {

// The last pixel of a window this size is (503, 449), the corner the pointer cases expect for a
// click beyond the edge.
constexpr int kWidth = 504, kHeight = 450;

class SizedWindowTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    auto options = testsupport::HeadlessOptions(true);
    // Find() looks for a real SDL window, so headless has to be off before the runtime is reset
    // with these options.
    options.headless = false;  // SDL's dummy driver under CTest
    testsupport::ResetRuntime(options);
  }
  void TearDown() override {
    platform::CloseWindow();
    testsupport::RuntimeTest::TearDown();
  }
  static SDL_Window* Find() { return testsupport::TheOpenSdlWindow(); }
};

TEST_F(SizedWindowTest, OpensCentredAtItsSizeWithItsTitle) {
  ASSERT_TRUE(platform::OpenSizedWindow("Wimbel Setup", kWidth, kHeight));
  SDL_Window* window = Find();
  ASSERT_NE(window, nullptr);
  int w = 0, h = 0, x = 0, y = 0;
  SDL_GetWindowSize(window, &w, &h);
  SDL_GetWindowPosition(window, &x, &y);
  EXPECT_EQ(w, kWidth);
  EXPECT_EQ(h, kHeight);
  EXPECT_STREQ(SDL_GetWindowTitle(window), "Wimbel Setup");
  // Masking with both flags and comparing with zero demands that neither is set; other flags may
  // be.
  EXPECT_EQ(SDL_GetWindowFlags(window) & (SDL_WINDOW_RESIZABLE | SDL_WINDOW_FULLSCREEN), 0u);
  SDL_DisplayMode desktop;
  ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0);
  // Half of the space left over goes on each side: a 1024x768 desktop would give x = 260 and y =
  // 159.
  EXPECT_EQ(x, (desktop.w - kWidth) / 2);
  EXPECT_EQ(y, (desktop.h - kHeight) / 2);
}

TEST_F(SizedWindowTest, ThePointerLandsOnThePicturePixelUnderIt) {
  ASSERT_TRUE(platform::OpenSizedWindow("Wimbel Setup", kWidth, kHeight));
  SDL_PumpEvents();
  // Events already waiting from the opening of the window are pumped in and dropped, so that they
  // can't be mistaken for the clicks pushed below.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  struct Case {
    int x, y;
    platform::Point expected;
  };
  // Points inside the window map one to one. The last one, (900, 700), lies outside and is clamped
  // to (503, 449).
  const Case cases[] = {{0, 0, {0, 0}}, {45, 78, {45, 78}}, {503, 449, {503, 449}}, {900, 700, {503, 449}}};
  for (const Case& c : cases) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = c.x;
    e.button.y = c.y;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    std::vector<platform::Msg> taken = testsupport::TakeQueuedMessages();
    ASSERT_FALSE(taken.empty());
    // The click was pushed last, so its message is the last one; others queued ahead of it don't
    // matter.
    const platform::Msg& down = taken.back();
    EXPECT_EQ(down.message, platform::WM_LBUTTONDOWN);
    EXPECT_EQ(platform::GetXLParam(down.lParam), c.expected.x) << c.x;
    EXPECT_EQ(platform::GetYLParam(down.lParam), c.expected.y) << c.y;
  }
}

TEST_F(SizedWindowTest, AShotIsTakenAtTheWindowsSize) {
  // Undoes SetUp's change to headless: the shot has to get its size from OpenSizedWindow and the
  // presented frame in this mode too.
  testsupport::ResetRuntime(testsupport::HeadlessOptions(true));
  ASSERT_TRUE(platform::OpenSizedWindow("Wimbel Setup", kWidth, kHeight));
  auto frame = platform::Surface::Create(kWidth, kHeight, platform::PixelFormat::Rgb565());
  ASSERT_TRUE(frame);
  auto* pixels = reinterpret_cast<uint16_t*>(frame->Pixels());
  pixels[0] = 0xF800;  // red at the top left
  platform::PresentFrame(*frame);
  testsupport::TempDir dir("sized-shot");
  const std::string path = (dir.Path() / "shot.png").string();
  ASSERT_TRUE(platform::WriteLastFrameShot(path));
  const auto shot = testsupport::ReadPng(path);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width, kWidth);
  EXPECT_EQ(shot->height, kHeight);
  // 0xF800 sets all five red bits and no others, which widens to exactly 255, 0, 0.
  EXPECT_EQ(shot->At(0, 0), (testsupport::Rgb{255, 0, 0}));
}

}  // namespace
