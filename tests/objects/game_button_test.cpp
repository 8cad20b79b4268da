// CGameButton: four images cut from one picture, the image each state
// shows, the press and hover countdowns and the button's own blink.
#include "objects/sprite/game_button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/objects/object_fixture.h"

namespace {

using objecttest::Rgb8;

// Images 0-3 of a 201-pixel picture: red, green, blue, white, 50 pixels
// each (the last column is left over).
Rgb8 ButtonPicture(int x, int) {
  if (x < 50) return {255, 0, 0};
  if (x < 100) return {0, 255, 0};
  if (x < 150) return {0, 0, 255};
  if (x < 200) return {255, 255, 255};
  return {0, 0, 0};
}

class GameButtonTest : public objecttest::ObjectTest {
 protected:
  void SetUp() override {
    ObjectTest::SetUp();
    PutPicture("bitmap\\button.jpg", 201, 30, ButtonPicture);
    ASSERT_EQ(button_.LoadFromFile(100, 200, "bitmap\\button.jpg", 0), 1);
  }
  // The image the last draw showed, -1 for none.
  int Shown() const {
    const uint16_t p = At(125, 215);
    const int r = objecttest::Red(p), g = objecttest::Green(p), b = objecttest::Blue(p);
    if (r > 200 && g > 200 && b > 200) return 3;
    if (r > 200 && g < 60 && b < 60) return 0;
    if (g > 200 && r < 60 && b < 60) return 1;
    if (b > 200 && r < 60 && g < 60) return 2;
    return -1;
  }
  std::vector<int> DrawToShows(int draws) {
    std::vector<int> shown;
    for (int i = 0; i < draws; ++i) {
      Clear();
      button_.DrawTo(screen_);
      shown.push_back(Shown());
    }
    return shown;
  }
  CGameButton button_;
};

TEST_F(GameButtonTest, ImagesAreAQuarterOfThePicture) {
  EXPECT_EQ(button_.m_Images[0].GetWidth(), 50);
  EXPECT_EQ(button_.m_Images[3].GetWidth(), 50);
  EXPECT_EQ(button_.m_Images[2].GetHeight(), 30);
  EXPECT_EQ(button_.m_Rect.left, 100);
  EXPECT_EQ(button_.m_Rect.top, 200);
  EXPECT_EQ(button_.m_Rect.right, 150);
  EXPECT_EQ(button_.m_Rect.bottom, 230);
  EXPECT_EQ(button_.m_bEnabled, 1);
  EXPECT_EQ(button_.m_nState, CGameButton::kStateNormal);
  EXPECT_EQ(button_.GetWidth(), 50);
  // Each image is its own quarter.
  for (int image = 0; image < 4; ++image) {
    button_.SetCurrentFrame(image);
    Clear();
    button_.Draw();
    EXPECT_EQ(Shown(), image);
  }
}

TEST_F(GameButtonTest, StatesChooseTheImage) {
  struct Case {
    const char* what;
    std::function<void(CGameButton&)> act;
    std::vector<int> shown;
  };
  const std::vector<Case> cases = {
      {"normal", [](CGameButton&) {}, {0, 0}},
      {"on", [](CGameButton& b) { b.SetOn(true); }, {1, 1, 1}},
      {"on then off", [](CGameButton& b) { b.SetOn(true); b.SetOn(false); }, {0}},
      {"toggled on", [](CGameButton& b) { b.Toggle(); }, {1}},
      {"toggled twice", [](CGameButton& b) { b.Toggle(); b.Toggle(); }, {0}},
      // A press shows image 1 for six draws, then the button is normal.
      {"pressed", [](CGameButton& b) { b.Press(); }, {1, 1, 1, 1, 1, 1, 0, 0}},
      // Hover counts the same countdown down.
      {"hover", [](CGameButton& b) { b.m_nState = CGameButton::kStateHover; b.m_nCountdown = 2; }, {2, 2, 2, 0}},
      {"disabled", [](CGameButton& b) { b.Disable(); }, {-1, -1}},
      {"enabled again", [](CGameButton& b) { b.Disable(); b.Enable(); }, {0}},
      // Blinking shows the hover image in the first three of every six draws.
      {"blinking", [](CGameButton& b) { b.StartBlinking(); }, {2, 2, 0, 0, 0, 2, 2, 2, 0}},
      {"blinking while on", [](CGameButton& b) { b.SetOn(true); b.StartBlinking(); }, {2, 2, 1, 1, 1, 2}},
  };
  for (const Case& c : cases) {
    CGameButton button;
    ASSERT_EQ(button.LoadFromFile(100, 200, "bitmap\\button.jpg", 0), 1);
    c.act(button);
    std::vector<int> shown;
    for (size_t i = 0; i < c.shown.size(); ++i) {
      Clear();
      button.DrawTo(screen_);
      shown.push_back(Shown());
    }
    EXPECT_EQ(shown, c.shown) << c.what;
  }
}

TEST_F(GameButtonTest, APressedOrDisabledButtonIsNotHit) {
  const platform::Point inside{125, 215};
  EXPECT_EQ(button_.IsHitBy(inside), 1);
  EXPECT_EQ(button_.IsHitBy({100, 215}), 0);
  button_.Press();
  EXPECT_EQ(button_.IsHitBy(inside), 0);
  DrawToShows(7);
  EXPECT_EQ(button_.m_nState, CGameButton::kStateNormal);
  EXPECT_EQ(button_.IsHitBy(inside), 1);
  button_.Disable();
  EXPECT_EQ(button_.IsHitBy(inside), 0);
  EXPECT_EQ(button_.IsOn(), 0);
  button_.Enable();
  button_.SetOn(true);
  EXPECT_EQ(button_.IsOn(), 1);
}

TEST_F(GameButtonTest, DisabledAndHoverDraws) {
  button_.Disable();
  Clear();
  button_.DrawShowingDisabled();
  EXPECT_EQ(Shown(), 3);
  button_.Enable();
  Clear();
  button_.DrawShowingDisabled();
  EXPECT_EQ(Shown(), 0);
  Clear();
  button_.DrawWithHover({125, 215});
  EXPECT_EQ(Shown(), 2);
  Clear();
  button_.DrawWithHover({10, 10});
  EXPECT_EQ(Shown(), 0);
  button_.ReleaseSprites();
  Clear();
  button_.DrawTo(screen_);
  EXPECT_TRUE(rastertest::Painted(screen_).empty());
}

// Without its picture the button is a labelled box of the placeholder size
// that still works: enabled, drawn, and hit by its rectangle.
TEST_F(GameButtonTest, AMissingPictureLeavesAWorkingPlaceholder) {
  CGameButton button;
  button.SetPlaceholderSize(40, 20);
  EXPECT_EQ(button.LoadFromFile(5, 6, "bitmap\\nothing.jpg", 0), 0);
  EXPECT_EQ(button.m_bEnabled, 1);
  EXPECT_EQ(button.m_Rect.right - button.m_Rect.left, 40);
  EXPECT_EQ(button.m_Rect.bottom - button.m_Rect.top, 20);
  EXPECT_EQ(button.IsHitBy({20, 15}), 1);
  EXPECT_EQ(button.IsHitBy({50, 15}), 0);
  Clear();
  button.DrawTo(screen_);
  EXPECT_GT(objecttest::Red(At(7, 8)), 180);
}

}  // namespace
