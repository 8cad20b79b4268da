#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/platform/runtime_fixture.h"

namespace {

using platform::Msg;

class MessagesTest : public testsupport::RuntimeTest {};

TEST_F(MessagesTest, MessagesComeInOrderAndQuitEndsPumping) {
  platform::PostMessage(9024, 1, 2);
  platform::PostMessage(4025, 3, 4);
  platform::PostQuitMessage(7);
  Msg msg;
  ASSERT_TRUE(platform::PeekMessage(&msg));
  EXPECT_EQ(msg.message, 9024u);  // a look leaves it queued
  ASSERT_TRUE(platform::PumpMessage(&msg));
  EXPECT_EQ(msg.message, 9024u);
  EXPECT_EQ(msg.wParam, 1u);
  EXPECT_EQ(msg.lParam, 2);
  ASSERT_TRUE(platform::PumpMessage(&msg));
  EXPECT_EQ(msg.message, 4025u);
  EXPECT_FALSE(platform::PumpMessage(&msg));
  EXPECT_EQ(msg.message, platform::WM_QUIT);
  EXPECT_EQ(platform::QuitExitCode(), 7);
  EXPECT_FALSE(platform::PeekMessage());
}

// The recorder posts from its own thread while the main thread waits; the
// wait ends with the message, with no window and with one.
class WakeTest : public testsupport::RuntimeTest, public ::testing::WithParamInterface<bool> {};

TEST_P(WakeTest, PostFromAnotherThreadWakesTheWaitingMainThread) {
  auto options = testsupport::HeadlessOptions(false);
  options.headless = !GetParam();  // with a window: SDL's dummy driver under CTest
  testsupport::ResetRuntime(options);
  ASSERT_TRUE(platform::OpenWindow());
  ASSERT_EQ(platform::IsWindowOpen(), GetParam());
  const auto start = std::chrono::steady_clock::now();
  std::thread poster([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    platform::PostMessage(4025, 0, 1234);
  });
  Msg msg;
  ASSERT_TRUE(platform::PumpMessage(&msg));
  poster.join();
  EXPECT_EQ(msg.message, 4025u);
  EXPECT_EQ(msg.lParam, 1234);
  // It came from the post, not from a timeout of many seconds.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  platform::CloseWindow();
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutWindow, WakeTest, ::testing::Bool());

TEST_F(MessagesTest, VirtualWaitJumpsToTheScriptsNextCommand) {
  platform::StartScript(platform::ParseScript("wait 400\nclick 10 20\n"), "wait");
  platform::WaitMessage();
  EXPECT_EQ(platform::timeGetTime(), 400u);
  Msg msg;
  ASSERT_TRUE(platform::PumpMessage(&msg));
  EXPECT_EQ(msg.message, platform::WM_MOUSEMOVE);
  ASSERT_TRUE(platform::PumpMessage(&msg));
  EXPECT_EQ(msg.message, platform::WM_LBUTTONDOWN);
  EXPECT_EQ(platform::timeGetTime(), 400u);
}

// GetKeyState tells the state as of the message being handled: the M of a
// typed "m" is down while its WM_CHAR is handled, up afterwards.
TEST_F(MessagesTest, KeyStateFollowsTheMessagesTaken) {
  platform::InjectKey('M', true);
  platform::InjectChar('m');
  platform::InjectKey('M', false);
  EXPECT_GE(platform::GetKeyState('M'), 0);
  Msg msg;
  ASSERT_TRUE(platform::PumpMessage(&msg));
  EXPECT_EQ(msg.message, platform::WM_KEYDOWN);
  ASSERT_TRUE(platform::PumpMessage(&msg));
  EXPECT_EQ(msg.message, platform::WM_CHAR);
  EXPECT_LT(platform::GetKeyState('M'), 0);
  ASSERT_TRUE(platform::PumpMessage(&msg));
  EXPECT_EQ(msg.message, platform::WM_KEYUP);
  EXPECT_GE(platform::GetKeyState('M'), 0);
  // One press toggles the low bit.
  EXPECT_EQ(platform::GetKeyState('M') & 1, 1);
}

}  // namespace
