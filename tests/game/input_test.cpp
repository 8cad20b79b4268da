// The main window's input rules: what reaches the current game, and what
// the shell keeps for itself (space, M, Esc), and activation.
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "media/video/bink_video.h"
#include "tests/video/video_clips.h"

namespace gametest {
namespace {

constexpr unsigned kSpace = ' ';
constexpr unsigned kEsc = 27;

// Adds nothing to ShellTest; it only gives these tests a suite name of their own.
class InputTest : public ShellTest {};

// All four combinations of the two flags are tried. Only pause keys on with hot keys enabled
// pauses; in the other three the space goes to the game as an ordinary character, 32.
TEST_F(InputTest, SpacePausesOnlyWhilePauseAndHotKeysAct) {
  struct Case {
    int pauseKeys;
    int hotKeysDisabled;
    bool pauses;
  };
  const Case cases[] = {{1, 0, true}, {0, 0, false}, {1, 1, false}, {0, 1, false}};
  for (const Case& c : cases) {
    calls_.clear();
    StartProbe(kGameIdHub);
    RuzudGame::sPaused = 0;
    RuzudGame::sPauseKeys = c.pauseKeys;
    RuzudGame::sHotKeysDisabled = c.hotKeysDisabled;
    window().OnChar(kSpace);
    EXPECT_EQ(RuzudGame::IsPaused(), c.pauses ? 1 : 0) << c.pauseKeys << c.hotKeysDisabled;
    // The game sees the space only when it is not the pause key.
    EXPECT_EQ(Called("9045 key 32"), !c.pauses) << c.pauseKeys << c.hotKeysDisabled;
    if (c.pauses) {
      window().OnChar(kSpace);
      EXPECT_EQ(RuzudGame::IsPaused(), 0) << "a second space goes on";
    }
  }
  // These flags are static, so they are put back for the tests that run later.
  RuzudGame::sPauseKeys = 1;
  RuzudGame::sHotKeysDisabled = 0;
}

// During the video the space is swallowed: it neither pauses nor reaches the game. Once the video
// is closed the same key pauses, and the log stays empty because the pause key is not passed on.
TEST_F(InputTest, SpaceDoesNothingWhileAVideoPlays) {
  videotest::WriteSolidClip(folder_.Path() / "video" / "clip.mkv", {});
  // The script names its clip relative to this folder, so the path ends in a slash and stops above
  // "video".
  BinkSetVideoPath((folder_.Path().string() + "/").c_str());
  ASSERT_EQ(BinkOpenScript("video\\clip.mkv", nullptr, 0, 0), 1);
  StartProbe(kGameIdHub);
  RuzudGame::sPaused = 0;
  window().OnChar(kSpace);
  EXPECT_EQ(RuzudGame::IsPaused(), 0);
  EXPECT_TRUE(calls_.empty());
  BinkCloseVideo();
  window().OnChar(kSpace);
  EXPECT_EQ(RuzudGame::IsPaused(), 1);
  EXPECT_TRUE(calls_.empty());
  RuzudGame::sPaused = 0;
  BinkSetVideoPath(nullptr);
}

TEST_F(InputTest, HoldingMTogglesMusicOncePerCharacterAndTheCharacterStillArrives) {
  StartProbe(kGameIdHub);
  ASSERT_EQ(window().IsMusicOn(), 1);
  window().OnChar('a');
  EXPECT_EQ(window().IsMusicOn(), 1) << "M not held";

  // The held state comes from the key message, not from the character. That is why 'x' toggles the
  // music too while M is down, and 'z' does not after the key-up.
  platform::ApplyRetrievedMessage({platform::WM_KEYDOWN, 'M', 0});
  window().OnChar('m');
  EXPECT_EQ(window().IsMusicOn(), 0);
  window().OnChar('x');
  EXPECT_EQ(window().IsMusicOn(), 1);
  RuzudGame::sHotKeysDisabled = 1;
  window().OnChar('y');
  EXPECT_EQ(window().IsMusicOn(), 1) << "hot keys off";
  RuzudGame::sHotKeysDisabled = 0;
  platform::ApplyRetrievedMessage({platform::WM_KEYUP, 'M', 0});
  window().OnChar('z');
  EXPECT_EQ(window().IsMusicOn(), 1);

  const CallLog expected = {"9045 key 97", "9045 key 109", "9045 key 120", "9045 key 121", "9045 key 122"};
  EXPECT_EQ(calls_, expected);
}

TEST_F(InputTest, EscReachesTheGameOncePerEscapeDelay) {
  StartProbe(kGameIdHub);
  // Starting from zero makes the first Esc acceptable whatever an earlier test left in the static
  // delay.
  RuzudGame::sEscapeDelay = 0;
  window().OnChar(kEsc);  // accepted: the delay starts again
  EXPECT_EQ(RuzudGame::GetEscapeDelay(), 5000);
  // Each idle pass takes 15 off the delay, so 333 passes take 4995 and leave 5 of the 5000.
  for (int pass = 0; pass < 333; ++pass) window().OnIdle();
  window().OnChar(kEsc);  // 15 left: dropped, and the delay is not renewed
  EXPECT_EQ(RuzudGame::GetEscapeDelay(), 5);
  // One more pass would take 15 from the remaining 5; the delay stops at zero, which lets the next
  // Esc through.
  window().OnIdle();
  window().OnChar(kEsc);  // expired: accepted
  EXPECT_EQ(std::count(calls_.begin(), calls_.end(), "9045 key 27"), 2);
  EXPECT_EQ(RuzudGame::GetEscapeDelay(), 5000);
  // A loop that slept stands for the passes it left out, one a millisecond.
  RuzudGame::LowerEscapeDelay(300);
  EXPECT_EQ(RuzudGame::GetEscapeDelay(), 500);
  RuzudGame::LowerEscapeDelay(0);
  EXPECT_EQ(RuzudGame::GetEscapeDelay(), 500);
  RuzudGame::LowerEscapeDelay(1000);
  EXPECT_EQ(RuzudGame::GetEscapeDelay(), 0);
}

TEST_F(InputTest, MouseMessagesReachTheGameWhicheverButton) {
  StartProbe(kGameIdHub);
  const struct {
    uint32_t message;
    const char* call;
  } cases[] = {
      {platform::WM_LBUTTONDOWN, "9045 down 10,20"}, {platform::WM_RBUTTONDOWN, "9045 down 10,20"},
      {platform::WM_LBUTTONUP, "9045 up 10,20"},     {platform::WM_RBUTTONUP, "9045 up 10,20"},
      {platform::WM_MOUSEMOVE, "9045 move 10,20"},
  };
  for (const auto& c : cases) {
    calls_.clear();
    // The left-button flag is sent with every message, including the right-button ones, so the
    // call the game gets follows from the message number and the packed position.
    EXPECT_TRUE(app_.DispatchLoopMessage({c.message, platform::MK_LBUTTON, platform::MakeLParam(10, 20)}));
    EXPECT_EQ(calls_, CallLog{c.call}) << c.message;
  }
  // Between games there is no game: nothing breaks.
  window().SetGame(nullptr);
  // The message still counts as handled with no game to pass it to.
  EXPECT_TRUE(app_.DispatchLoopMessage({platform::WM_LBUTTONDOWN, 0, platform::MakeLParam(1, 1)}));
  window().OnChar('a');
  window().OnIdle();
}

TEST_F(InputTest, ActivationSwitchesTheLoopAndHidesTheCursor) {
  // Raises the display count first, so that a count below zero at the end, which means a hidden
  // cursor, must come from the activation messages.
  platform::ShowCursor(true);
  app_.DispatchLoopMessage({platform::WM_ACTIVATEAPP, 0, 0});
  EXPECT_EQ(app_.IsActive(), 0);
  app_.DispatchLoopMessage({platform::WM_ACTIVATEAPP, 1, 0});
  EXPECT_EQ(app_.IsActive(), 1);
  EXPECT_LT(platform::CursorDisplayCount(), 0);
}

}  // namespace
}  // namespace gametest
