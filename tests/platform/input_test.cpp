#include <gtest/gtest.h>

#include <utility>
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

// The picture fills the output as far as its 4:3 shape allows, centred:
// bars only at the sides of a wider output, above and below a taller one.
TEST(LetterboxTest, PictureFillsTheOutputInItsShape) {
  const BoxCase cases[] = {
      {640, 480, {0, 0, 640, 480}},
      {1366, 768, {171, 0, 1024, 768}},     // the common laptop screen: bars at the sides only
      {1024, 768, {0, 0, 1024, 768}},       // 4:3: no bars at all
      {1920, 1080, {240, 0, 1440, 1080}},
      {1280, 1024, {0, 32, 1280, 960}},     // taller than 4:3: bars above and below
      {2560, 1440, {320, 0, 1920, 1440}},
      {800, 600, {0, 0, 800, 600}},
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
      {1280, 1024, 0, 32, {0, 0}},          // top-left pixel of the 2x picture
      {1280, 1024, 1, 33, {0, 0}},          // same picture pixel
      {1280, 1024, 2, 34, {1, 1}},
      {1280, 1024, 1279, 991, {639, 479}},  // bottom-right
      {1366, 768, 171, 0, {0, 0}},          // 1.6x: a picture pixel is 1 or 2 output pixels
      {1366, 768, 172, 1, {0, 0}},
      {1366, 768, 173, 2, {1, 1}},
      {1366, 768, 683, 384, {320, 240}},    // centre
      {1366, 768, 1194, 767, {639, 479}},
      {1366, 768, 10, 384, {0, 240}},       // left bar
      {1366, 768, 1360, 384, {639, 240}},   // right bar
      {1366, 768, -50, -50, {0, 0}},        // outside the window
      {320, 240, 160, 120, {320, 240}},     // shrunk picture
      {320, 240, 319, 239, {638, 478}},
  };
  for (const PointCase& c : cases) {
    Point p = OutputToPicture(ComputeLetterbox(c.windowW, c.windowH), c.x, c.y);
    EXPECT_EQ(p.x, c.expected.x) << c.windowW << "x" << c.windowH << " at " << c.x << "," << c.y;
    EXPECT_EQ(p.y, c.expected.y) << c.windowW << "x" << c.windowH << " at " << c.x << "," << c.y;
  }
}

// Every picture pixel's output point maps back to it, at any fit.
TEST(LetterboxTest, PicturePointsRoundTrip) {
  for (const auto& [w, h] : {std::pair{1366, 768}, {1024, 768}, {1920, 1080}, {640, 480}, {1280, 1024}, {2560, 1440}}) {
    const Letterbox box = ComputeLetterbox(w, h);
    for (int x = 0; x < 640; x += 7) {
      for (int y : {0, 1, 239, 478, 479}) {
        const Point out = platform::PictureToOutput(box, x, y);
        EXPECT_GE(out.x, box.x);
        EXPECT_LT(out.x, box.x + box.w);
        const Point back = OutputToPicture(box, out.x, out.y);
        EXPECT_EQ(back.x, x) << w << "x" << h;
        EXPECT_EQ(back.y, y) << w << "x" << h;
      }
    }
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
