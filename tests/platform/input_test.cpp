#include <gtest/gtest.h>

#include <vector>

#include "tests/platform/runtime_fixture.h"

namespace {

using platform::ComputeLetterbox;
using platform::Letterbox;
using platform::Msg;
using platform::OutputToPicture;
using platform::Point;

struct BoxCase {
  int windowW, windowH;
  Letterbox expected;
};

TEST(LetterboxTest, WholeStepsCentredOrShrunkToFit) {
  const BoxCase cases[] = {
      {640, 480, {0, 0, 640, 480}},
      {1920, 1080, {320, 60, 1280, 960}},   // 2x, bars on all sides
      {1280, 1024, {0, 32, 1280, 960}},     // 2x, bars above and below
      {2560, 1440, {320, 0, 1920, 1440}},   // 3x
      {800, 600, {80, 60, 640, 480}},       // 1x: no fractional upscaling
      {1279, 959, {319, 239, 640, 480}},    // just short of 2x
      {320, 240, {0, 0, 320, 240}},         // smaller: shrunk, same shape
      {400, 240, {40, 0, 320, 240}},
      {0, 0, {0, 0, 0, 0}},
  };
  for (const BoxCase& c : cases) {
    Letterbox b = ComputeLetterbox(c.windowW, c.windowH);
    EXPECT_EQ(b.x, c.expected.x) << c.windowW << "x" << c.windowH;
    EXPECT_EQ(b.y, c.expected.y) << c.windowW << "x" << c.windowH;
    EXPECT_EQ(b.w, c.expected.w) << c.windowW << "x" << c.windowH;
    EXPECT_EQ(b.h, c.expected.h) << c.windowW << "x" << c.windowH;
  }
}

struct PointCase {
  int windowW, windowH;
  int x, y;
  Point expected;
};

TEST(LetterboxTest, WindowPointsMapToThePictureAndBarsClamp) {
  const PointCase cases[] = {
      {640, 480, 0, 0, {0, 0}},
      {640, 480, 639, 479, {639, 479}},
      {1920, 1080, 320, 60, {0, 0}},         // top-left pixel of the 2x picture
      {1920, 1080, 321, 61, {0, 0}},         // same picture pixel
      {1920, 1080, 322, 62, {1, 1}},
      {1920, 1080, 1599, 1019, {639, 479}},  // bottom-right
      {1920, 1080, 960, 540, {320, 240}},    // centre
      {1920, 1080, 10, 540, {0, 240}},       // left bar
      {1920, 1080, 319, 59, {0, 0}},         // just outside the corner
      {1920, 1080, 1900, 1070, {639, 479}},  // right and bottom bars
      {1920, 1080, 960, 5, {320, 0}},        // top bar
      {1920, 1080, -50, -50, {0, 0}},        // outside the window (grabbed pointer)
      {320, 240, 160, 120, {320, 240}},      // shrunk picture
      {320, 240, 319, 239, {638, 478}},
  };
  for (const PointCase& c : cases) {
    Point p = OutputToPicture(ComputeLetterbox(c.windowW, c.windowH), c.x, c.y);
    EXPECT_EQ(p.x, c.expected.x) << c.windowW << "x" << c.windowH << " at " << c.x << "," << c.y;
    EXPECT_EQ(p.y, c.expected.y) << c.windowW << "x" << c.windowH << " at " << c.x << "," << c.y;
  }
}

class CursorTest : public testsupport::RuntimeTest {
 protected:
  static std::vector<Msg> Queued() { return testsupport::TakeQueuedMessages(); }
  static Point Pos() {
    Point p;
    platform::GetCursorPos(&p);
    return p;
  }
};

TEST_F(CursorTest, SetPositionIsHeldInsideTheClipRectangle) {
  EXPECT_EQ(Pos().x, 320);
  EXPECT_EQ(Pos().y, 240);
  platform::SetCursorPos(-5, 900);
  EXPECT_EQ(Pos().x, 0);
  EXPECT_EQ(Pos().y, 479);
  const platform::Rect clip{100, 50, 200, 150};
  platform::ClipCursor(&clip);
  // Moved inside at once; right and bottom are outside the rectangle.
  EXPECT_EQ(Pos().x, 100);
  EXPECT_EQ(Pos().y, 149);
  platform::SetCursorPos(500, 10);
  EXPECT_EQ(Pos().x, 199);
  EXPECT_EQ(Pos().y, 50);
  platform::InjectMouseRelative(-30, 20);
  EXPECT_EQ(Pos().x, 169);
  EXPECT_EQ(Pos().y, 70);
  platform::ClipCursor(nullptr);
  platform::SetCursorPos(639, 479);
  EXPECT_EQ(Pos().x, 639);
  EXPECT_EQ(Pos().y, 479);
  // Setting the position posts nothing: screens that re-centre every frame
  // would otherwise read their own moves back.
  std::vector<Msg> msgs = Queued();
  ASSERT_EQ(msgs.size(), 1u);
  EXPECT_EQ(msgs[0].message, platform::WM_MOUSEMOVE);  // from the relative move
}

TEST_F(CursorTest, ShowCursorCountsAsTheProgramExpects) {
  EXPECT_EQ(platform::ShowCursor(false), -1);
  EXPECT_EQ(platform::ShowCursor(false), -2);
  EXPECT_EQ(platform::ShowCursor(true), -1);
  EXPECT_EQ(platform::ShowCursor(true), 0);
  EXPECT_EQ(platform::CursorDisplayCount(), 0);
}

TEST_F(CursorTest, ButtonsCarryTheirFlagsAndMoveTheCursorFirst) {
  platform::InjectButton(platform::MouseButton::kLeft, true, 10, 20);
  platform::InjectMouseMove(15, 25);
  platform::InjectButton(platform::MouseButton::kRight, true, 15, 25);
  platform::InjectButton(platform::MouseButton::kLeft, false, 15, 25);
  platform::InjectButton(platform::MouseButton::kRight, false, 15, 25);
  struct Expected {
    uint32_t message;
    uintptr_t flags;
    int x, y;
  };
  const Expected expected[] = {
      {platform::WM_MOUSEMOVE, 0, 10, 20},
      {platform::WM_LBUTTONDOWN, platform::MK_LBUTTON, 10, 20},
      {platform::WM_MOUSEMOVE, platform::MK_LBUTTON, 15, 25},
      {platform::WM_RBUTTONDOWN, platform::MK_LBUTTON | platform::MK_RBUTTON, 15, 25},
      {platform::WM_LBUTTONUP, platform::MK_RBUTTON, 15, 25},
      {platform::WM_RBUTTONUP, 0, 15, 25},
  };
  std::vector<Msg> msgs = Queued();
  ASSERT_EQ(msgs.size(), std::size(expected));
  for (size_t i = 0; i < msgs.size(); ++i) {
    EXPECT_EQ(msgs[i].message, expected[i].message) << i;
    EXPECT_EQ(msgs[i].wParam, expected[i].flags) << i;
    EXPECT_EQ(platform::GetXLParam(msgs[i].lParam), expected[i].x) << i;
    EXPECT_EQ(platform::GetYLParam(msgs[i].lParam), expected[i].y) << i;
  }
}

}  // namespace
