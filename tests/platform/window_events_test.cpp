// The window's events as the program sees them: SDL events pushed into the
// dummy driver's queue come out as the program's messages.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "tests/platform/runtime_fixture.h"

namespace {

using platform::Msg;

class WindowEventsTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    auto options = testsupport::HeadlessOptions(true);
    options.headless = false;  // SDL's dummy driver under CTest
    testsupport::ResetRuntime(options);
    ASSERT_TRUE(platform::OpenWindow());
    ASSERT_TRUE(platform::IsWindowOpen());
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  void TearDown() override { platform::CloseWindow(); }

  static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1); }
  static void Key(SDL_Keycode key, bool down, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    Push(e);
  }
  static void Text(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    Push(e);
  }
  static std::vector<Msg> Taken() { return testsupport::TakeQueuedMessages(); }
};

TEST_F(WindowEventsTest, TypingGivesOneLatin1CharacterPerKey) {
  Text("a");
  Text("\xC3\xA9\xE2\x82\xAC");  // é, then € which Latin-1 lacks
  Key(SDLK_ESCAPE, true);
  Key(SDLK_ESCAPE, false);
  Key(SDLK_BACKSPACE, true);
  Key(SDLK_RETURN, true);
  Key(SDLK_TAB, true);
  Key(SDLK_c, true, KMOD_LCTRL);
  std::vector<uintptr_t> chars;
  std::vector<std::pair<uint32_t, uintptr_t>> keys;
  for (const Msg& m : Taken()) {
    if (m.message == platform::WM_CHAR) chars.push_back(m.wParam);
    if (m.message == platform::WM_KEYDOWN || m.message == platform::WM_KEYUP) keys.push_back({m.message, m.wParam});
  }
  EXPECT_EQ(chars, (std::vector<uintptr_t>{'a', 0xE9, 27, 8, 13, 9, 3}));
  EXPECT_EQ(keys.front(), (std::pair<uint32_t, uintptr_t>{platform::WM_KEYDOWN, platform::VK_ESCAPE}));
  EXPECT_EQ(keys[1], (std::pair<uint32_t, uintptr_t>{platform::WM_KEYUP, platform::VK_ESCAPE}));
  EXPECT_EQ(keys.back(), (std::pair<uint32_t, uintptr_t>{platform::WM_KEYDOWN, 'C'}));
}

TEST_F(WindowEventsTest, HeldKeyIsSeenByGetKeyState) {
  Key(SDLK_m, true);
  Text("m");
  Key(SDLK_m, false);
  std::vector<bool> heldAtChar;
  Msg msg;
  while (platform::PeekMessage()) {
    platform::PumpMessage(&msg);
    if (msg.message == platform::WM_CHAR) heldAtChar.push_back(platform::GetKeyState('M') < 0);
  }
  EXPECT_EQ(heldAtChar, std::vector<bool>{true});
  EXPECT_GE(platform::GetKeyState('M'), 0);
}

TEST_F(WindowEventsTest, FocusChangesActivateAndCloseQuits) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  Push(e);
  e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  Push(e);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  std::vector<std::pair<uint32_t, uintptr_t>> got;
  for (const Msg& m : Taken()) got.push_back({m.message, m.wParam});
  EXPECT_EQ(got, (std::vector<std::pair<uint32_t, uintptr_t>>{
                     {platform::WM_ACTIVATEAPP, 0}, {platform::WM_ACTIVATEAPP, 1}, {platform::WM_QUIT, 0}}));
}

// Pointer motion moves the logical cursor (relative motion, scaled from
// window pixels to picture pixels, or the pointer's place mapped through the
// letterbox where relative motion is missing); clicks land on the cursor,
// and motion past the picture's edge stops at the edge.
TEST_F(WindowEventsTest, PointerMotionMovesTheCursorAndClicksLandOnIt) {
  SDL_Window* window = SDL_GetMouseFocus() ? SDL_GetMouseFocus() : SDL_GetWindowFromID(1);
  ASSERT_NE(window, nullptr);
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  const platform::Letterbox box = platform::ComputeLetterbox(w, h);
  const bool relative = SDL_GetRelativeMouseMode();
  const int scale = box.w / 640;
  struct Case {
    int dx, dy;  // picture pixels from where the cursor is
    platform::Point expected;
  };
  const Case cases[] = {
      {100, -50, {420, 190}},
      {-20, 10, {400, 200}},
      {5000, 5000, {639, 479}},     // past the corner: held at the edge
      {-9000, -9000, {0, 0}},
  };
  for (const Case& c : cases) {
    platform::Point before;
    platform::GetCursorPos(&before);
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.xrel = c.dx * scale;
    e.motion.yrel = c.dy * scale;
    e.motion.x = box.x + (before.x + c.dx) * scale;
    e.motion.y = box.y + (before.y + c.dy) * scale;
    Push(e);
    SDL_Event b{};
    b.type = SDL_MOUSEBUTTONDOWN;
    b.button.button = SDL_BUTTON_LEFT;
    b.button.x = e.motion.x;
    b.button.y = e.motion.y;
    Push(b);
    b.type = SDL_MOUSEBUTTONUP;
    Push(b);
    std::vector<Msg> msgs = Taken();
    const Msg* down = nullptr;
    for (const Msg& m : msgs) {
      if (m.message == platform::WM_LBUTTONDOWN) down = &m;
    }
    ASSERT_NE(down, nullptr);
    const char* mode = relative ? "relative" : "absolute";
    EXPECT_EQ(platform::GetXLParam(down->lParam), c.expected.x) << mode << " " << c.dx << "," << c.dy;
    EXPECT_EQ(platform::GetYLParam(down->lParam), c.expected.y) << mode << " " << c.dx << "," << c.dy;
    EXPECT_EQ(down->wParam, platform::MK_LBUTTON);
    EXPECT_EQ(msgs.front().message, platform::WM_MOUSEMOVE);
  }
}

}  // namespace
