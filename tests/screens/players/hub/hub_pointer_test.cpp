// Steering the hub's avatar in a real window system: an X server of the
// test's own, the program full screen in it, and the pointer moved only
// through XTest, to absolute places (as a tablet, a touch screen or a
// virtual machine's pointer moves it) or by relative movements (as a mouse
// does). Either way, holding the pointer left of the middle walks the
// avatar left until the hall turns its page. (Read as relative motion, an
// absolute place is a move right and down, wherever the pointer is held.)
#include <gtest/gtest.h>

#include "platform/screen_size.h"
#include "tests/screens/players/hub/hub_screen.h"
#include "tests/support/xvfb_server.h"

namespace hubtest {
namespace {

using testsupport::PointerMover;
using testsupport::Script;

// How far left of the middle the pointer is held (the screen is the
// picture's size: one picture pixel a screen pixel), and how often it is
// moved there.
constexpr int kPointerOffset = -40;
constexpr int kPointerEveryMs = 20;

class HubPointer : public HubRun, public testing::WithParamInterface<PointerMover::Kind> {};

TEST_P(HubPointer, SteersTheAvatarThroughTheWindowSystem) {
  testsupport::XvfbServer server(platform::kScreenWidth, platform::kScreenHeight);
  if (!server.Ok()) GTEST_SKIP() << "no X server could be started: " << server.Error();
  // In the window system, on the real clock: the pointer's moves come as
  // the server sends them.
  SetEnv("WIMBEL2_HEADLESS", "");
  SetEnv("WIMBEL2_CLOCK", "");
  SetEnv("SDL_VIDEODRIVER", "x11");
  SetEnv("DISPLAY", server.Display());
  PointerMover mover(server.Display(), GetParam(), kPointerOffset, 0, kPointerEveryMs);
  ASSERT_TRUE(mover.Ok()) << "XTest is missing on " << server.Display();

  const auto run = Run(IntoHub() + Script().Wait(6000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_GT(mover.Sent(), 0);
  EXPECT_TRUE(testsupport::InOrder(HubLines(), {"NAVGAME::LoadScene - #HALL at 940 320 scroll 640",
                                                "page scroll left from 640 to 0"}))
      << HubLog();
  EXPECT_EQ(testsupport::CountLinesHolding(HubLines(), "page scroll right"), 0) << HubLog();
}

INSTANTIATE_TEST_SUITE_P(Pointers, HubPointer,
                         testing::Values(PointerMover::Kind::kAbsolute, PointerMover::Kind::kRelative),
                         [](const testing::TestParamInfo<PointerMover::Kind>& info) {
                           return info.param == PointerMover::Kind::kAbsolute ? "Absolute" : "Relative";
                         });

}  // namespace
}  // namespace hubtest
