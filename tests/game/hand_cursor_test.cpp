// The shared hand-cursor steps: where the hand goes for a cursor position,
// and when it is drawn.
#include <gtest/gtest.h>

#include <vector>

#include "display/raster/raster.h"
#include "display/sprites/sprite.h"
#include "media/sound/direct_sound_interface.h"
#include "objects/sprite/game_object.h"
#include "platform/input.h"
#include "shell/game/hand_cursor.h"
#include "shell/game/ruzud_game.h"
#include "tests/display/raster_fixture.h"

namespace {

// The cursor point is limited first and the hot spot taken off afterwards. With a hand 40 wide, x
// stops at 640 - 40 = 600, and y never goes below 10. A mouse at (639, 0) is therefore kept as
// (600, 10), and the hand lands 20 higher, at (600, -10). The hot spot shifts y alone.
TEST(HandCursor, UpdateKeepsTheHandOnScreenOnTheRightAndBelowLineTen) {
  platform::ResetInputForTests();
  constexpr int kHandWidth = 40, kHotSpot = 20;
  struct Case {
    int x, y;
    platform::Point point;  // the cursor point the game keeps
    int handX, handY;
  };
  const Case cases[] = {
      {100, 100, {100, 100}, 100, 80},
      {599, 479, {599, 479}, 599, 459},
      {600, 200, {600, 200}, 600, 180},  // exactly a hand's width from the edge
      {639, 200, {600, 200}, 600, 180},
      {320, 10, {320, 10}, 320, -10},
      {320, 9, {320, 10}, 320, -10},
      {0, 0, {0, 10}, 0, -10},
      {639, 0, {600, 10}, 600, -10},
  };
  for (const Case& c : cases) {
    platform::SetCursorPos(c.x, c.y);
    CGameObject hand;
    platform::Point cursor;
    UpdateHandCursor(hand, kHandWidth, kHotSpot, cursor);
    EXPECT_EQ(cursor.x, c.point.x) << c.x << "," << c.y;
    EXPECT_EQ(cursor.y, c.point.y) << c.x << "," << c.y;
    EXPECT_EQ(hand.m_nX, c.handX) << c.x << "," << c.y;
    EXPECT_EQ(hand.m_nY, c.handY) << c.x << "," << c.y;

    // The hand that follows the mouse is placed exactly, unclamped.
    MoveHandCursorToMouse(hand, cursor);
    EXPECT_EQ(cursor.x, c.x);
    EXPECT_EQ(cursor.y, c.y);
    EXPECT_EQ(hand.m_nX, c.x);
    EXPECT_EQ(hand.m_nY, c.y);
  }
  platform::ResetInputForTests();
}

// A blit display whose screen buffer is the sprites' default buffer, and a
// hand of one 4 x 4 frame.
class HandDrawTest : public testing::Test {
 protected:
  // The buffer must exist before it can be made active or handed to the sprite statics, and the
  // frame is filled before the hand is set up with it.
  void SetUp() override {
    rastertest::StartDisplay({});
    screen_ = rl_createbuffer(640, 480);
    rl_setactivebuffer(screen_);
    CSprite::SetupStatics(screen_);
    const std::vector<uint16_t> pixels(16, kHand);
    frame_[0].FSetSprite(4, 4, pixels.data(), 0, 0, 4, 4, 0, 2);
    hand_.Setup(0, 0, 0, 0, 0, 0, frame_);
    platform::ResetInputForTests();
  }
  // The hand goes before the frame it draws from, and the display last, since the buffer and
  // sprites were set up on it.
  void TearDown() override {
    hand_.Release();
    frame_[0].Release();
    platform::ResetInputForTests();
    rastertest::StopDisplay();
  }
  bool HandAt(int x, int y) { return rastertest::Pixel16(screen_, x, y) == kHand; }

  static constexpr uint16_t kHand = 0xF81F;
  int screen_ = -1;
  CSprite frame_[1];
  CGameObject hand_;
};

// The hidden draw has to come first: nothing clears the screen between the two, so pixels left by
// a visible hand would spoil the check. A 4 x 4 hand at (50, 60) covers 50 to 53 across, which
// makes (53, 63) its last pixel and (54, 60) the first one outside.
TEST_F(HandDrawTest, TheHandIsDrawnOnlyWhenVisible) {
  hand_.SetPosition(50, 60);
  hand_.Hide();
  DrawHandCursor(hand_);
  EXPECT_FALSE(HandAt(50, 60));
  hand_.Show();
  DrawHandCursor(hand_);
  EXPECT_TRUE(HandAt(50, 60));
  EXPECT_TRUE(HandAt(53, 63));
  EXPECT_FALSE(HandAt(54, 60));
}

TEST_F(HandDrawTest, TheFollowingHandMovesToTheMouseFirst) {
  platform::SetCursorPos(200, 300);
  platform::Point cursor;
  hand_.Hide();
  DrawHandCursor(hand_, cursor);
  EXPECT_EQ(hand_.m_nX, 200);  // moved even when hidden
  EXPECT_FALSE(HandAt(200, 300));
  hand_.Show();
  DrawHandCursor(hand_, cursor);
  EXPECT_TRUE(HandAt(200, 300));
  EXPECT_EQ(cursor.x, 200);
  EXPECT_EQ(cursor.y, 300);
}

// Here the hand's corner is limited, not the point: the point less 2 on both axes, held within 0
// to 636 across and 0 to 476 down. For (639, 479) that is (637, 477), pulled back to (636, 476).
TEST_F(HandDrawTest, TheSignInHandCentresOnThePointAndStaysWholeOnScreen) {
  // The 4 x 4 hand with its hot spot at its centre.
  struct Case {
    platform::Point point;
    int handX, handY;
  };
  const Case cases[] = {
      {{320, 240}, 318, 238}, {{2, 2}, 0, 0},       {{1, 0}, 0, 0},          {{-50, -50}, 0, 0},
      {{638, 478}, 636, 476}, {{639, 479}, 636, 476}, {{700, 900}, 636, 476}, {{0, 479}, 0, 476},
  };
  for (const Case& c : cases) {
    PlaceHandCursorOnScreen(hand_, c.point, 2, 2);
    EXPECT_EQ(hand_.m_nX, c.handX) << c.point.x << "," << c.point.y;
    EXPECT_EQ(hand_.m_nY, c.handY) << c.point.x << "," << c.point.y;
  }
}

// The clock is read through the CObjectOwner base, as an object would see it, after two steps of
// 55.
TEST(RuzudGameOwner, ObjectsHearTheGameClockAndSoundOfTheirGame) {
  class ClockedGame : public RuzudGame {
   public:
    void ProcessGame() override { m_nGameClock += 55; }
  };
  ClockedGame game;
  game.ProcessGame();
  game.ProcessGame();
  const CObjectOwner& owner = game;
  EXPECT_EQ(owner.GetGameClock(), 110u);
  CDirectSoundInterface sound;
  RuzudGame::sDirectSound = &sound;
  EXPECT_EQ(owner.GetDirectSound(), &sound);
  // The pointer is static and would outlive the local sound object, so it is cleared before that
  // goes out of scope.
  RuzudGame::sDirectSound = nullptr;
}

}  // namespace
