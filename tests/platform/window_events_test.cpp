// The window's events as the program sees them: SDL events pushed into the
// dummy driver's queue come out as the program's messages.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "tests/platform/open_sdl_window.h"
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

// The pointer's place moves the logical cursor, mapped through the fit of
// the picture in the window; clicks land on the cursor; places in the bars
// or past the window stop at the picture's edge.
TEST_F(WindowEventsTest, PointerPlaceMovesTheCursorAndClicksLandOnIt) {
  SDL_Window* window = SDL_GetMouseFocus() ? SDL_GetMouseFocus() : testsupport::TheOpenSdlWindow();
  ASSERT_NE(window, nullptr);
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  const platform::Letterbox box = platform::ComputeLetterbox(w, h);
  ASSERT_FALSE(platform::IsRelativeSteering());
  struct Case {
    platform::Point place;  // in picture pixels, may lie outside
    platform::Point expected;
  };
  const Case cases[] = {
      {{420, 190}, {420, 190}},
      {{0, 479}, {0, 479}},
      {{639, 0}, {639, 0}},
      {{5000, 5000}, {639, 479}},  // past the corner: held at the edge
      {{-900, -900}, {0, 0}},
  };
  for (const Case& c : cases) {
    const platform::Point at = platform::PictureToOutput(box, c.place.x, c.place.y);
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = at.x;
    e.motion.y = at.y;
    e.motion.xrel = 3;  // how far it moved does not count
    Push(e);
    SDL_Event b{};
    b.type = SDL_MOUSEBUTTONDOWN;
    b.button.button = SDL_BUTTON_LEFT;
    b.button.x = at.x;
    b.button.y = at.y;
    Push(b);
    b.type = SDL_MOUSEBUTTONUP;
    Push(b);
    std::vector<Msg> msgs = Taken();
    const Msg* down = nullptr;
    for (const Msg& m : msgs) {
      if (m.message == platform::WM_LBUTTONDOWN) down = &m;
    }
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(platform::GetXLParam(down->lParam), c.expected.x) << c.place.x << "," << c.place.y;
    EXPECT_EQ(platform::GetYLParam(down->lParam), c.expected.y) << c.place.x << "," << c.place.y;
    EXPECT_EQ(down->wParam, platform::MK_LBUTTON);
    EXPECT_EQ(msgs.front().message, platform::WM_MOUSEMOVE);
  }
}

// A drag under the capture ends when the window loses the focus with the
// button still down (its release goes to another program): the button is
// let go at the cursor before the program hears of the focus. Without the
// capture a held button stays held, as before.
TEST_F(WindowEventsTest, LosingTheFocusUnderTheCaptureLetsTheHeldButtonGo) {
  for (const bool captured : {true, false}) {
    if (captured) platform::SetCapture();
    SDL_Event b{};
    b.type = SDL_MOUSEBUTTONDOWN;
    b.button.button = SDL_BUTTON_LEFT;
    Push(b);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Push(focus);
    std::vector<uint32_t> got;
    for (const Msg& m : Taken()) {
      if (m.message != platform::WM_MOUSEMOVE) got.push_back(m.message);
    }
    const std::vector<uint32_t> expected =
        captured ? std::vector<uint32_t>{platform::WM_LBUTTONDOWN, platform::WM_LBUTTONUP, platform::WM_ACTIVATEAPP}
                 : std::vector<uint32_t>{platform::WM_LBUTTONDOWN, platform::WM_ACTIVATEAPP};
    EXPECT_EQ(got, expected) << (captured ? "captured" : "not captured");
    EXPECT_EQ((platform::MouseFlags() & platform::MK_LBUTTON) != 0, !captured);
    platform::ReleaseCapture();
    EXPECT_FALSE(platform::HasCapture());
    focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    Push(focus);
    b.type = SDL_MOUSEBUTTONUP;
    Push(b);
    Taken();
  }
}

// A steering screen asks for relative motion, and the window takes it where
// the driver has it (the test driver has not: the pointer's place is mapped
// then, as without steering); losing the focus lets go, and the shell's
// reset ends it.
TEST_F(WindowEventsTest, SteeringTakesRelativeMotionWhileFocused) {
  platform::SetRelativeSteering(true);
  EXPECT_TRUE(platform::IsRelativeSteering());
  const bool relative = SDL_GetRelativeMouseMode() == SDL_TRUE;
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  Push(focus);
  Taken();
  EXPECT_EQ(SDL_GetRelativeMouseMode(), SDL_FALSE);
  focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  Push(focus);
  Taken();
  EXPECT_EQ(SDL_GetRelativeMouseMode() == SDL_TRUE, relative);
  platform::SetRelativeSteering(false);
  EXPECT_EQ(SDL_GetRelativeMouseMode(), SDL_FALSE);
}

}  // namespace
