// CMessage: text on the back surface in flip mode, in the face, height and
// colour asked; a back surface that gives no device context is reported.
#include "objects/sprite/message.h"

#include <gtest/gtest.h>

#include <string>

#include "display/vb/vb.h"
#include "tests/display/raster_fixture.h"

namespace {

class MessageFlipTest : public rastertest::FlipModeTest {
 protected:
  void SetUp() override {
    FlipModeTest::SetUp();
    g_bBlitMode = 0;
    back_ = GetBackSurface();
    ASSERT_NE(back_, nullptr);
  }
  // The bounds of the pixels that are not black.
  platform::Rect Ink() const {
    platform::Rect ink{back_->Width(), back_->Height(), -1, -1};
    for (int y = 0; y < back_->Height(); ++y)
      for (int x = 0; x < back_->Width(); ++x)
        if (rastertest::Pixel16(*back_, x, y) != 0) {
          ink.left = std::min(ink.left, x);
          ink.top = std::min(ink.top, y);
          ink.right = std::max(ink.right, x + 1);
          ink.bottom = std::max(ink.bottom, y + 1);
        }
    return ink;
  }
  platform::Surface* back_ = nullptr;
};

TEST_F(MessageFlipTest, WritesOnTheBackSurface) {
  CMessage message;
  EXPECT_EQ(message.DisplayMessage("Hello", 100, 200, "Arial", 40, platform::Rgb(255, 255, 0), platform::FW_BOLD,
                                   platform::TA_LEFT | platform::TA_TOP),
            1);
  const platform::Rect ink = Ink();
  EXPECT_GE(ink.left, 100);
  EXPECT_LT(ink.left, 110);
  EXPECT_GE(ink.top, 200);
  EXPECT_LE(ink.bottom, 240);
  EXPECT_GT(ink.right - ink.left, 60);
  // Yellow ink on a transparent background.
  bool yellow = false;
  for (int x = ink.left; x < ink.right && !yellow; ++x)
    for (int y = ink.top; y < ink.bottom; ++y)
      if (rastertest::Pixel16(*back_, x, y) == static_cast<uint16_t>(rl_packrgb(255, 255, 0))) yellow = true;
  EXPECT_TRUE(yellow);

  // Centred on x by the alignment flag; a taller font writes taller text.
  rastertest::FillSlot(0, 0);
  message.DisplayMessage("Hello", 320, 10, "Arial", 80, platform::Rgb(255, 255, 255), platform::FW_NORMAL,
                         platform::TA_CENTER | platform::TA_TOP);
  const platform::Rect centred = Ink();
  EXPECT_NEAR((centred.left + centred.right) / 2, 320, 4);
  EXPECT_GT(centred.bottom - centred.top, ink.bottom - ink.top);
}

TEST_F(MessageFlipTest, NoDeviceContextIsReported) {
  platform::Dc* held = back_->GetDc();
  ASSERT_NE(held, nullptr);
  testing::internal::CaptureStderr();
  CMessage message;
  const int result = message.DisplayMessage("Hello", 10, 10, "Arial", 20, 0, platform::FW_NORMAL, 0);
  const std::string shown = testing::internal::GetCapturedStderr();
  back_->ReleaseDc(held);
  EXPECT_NE(shown.find("CMessage::DisplayMessage():"), std::string::npos) << shown;
  EXPECT_NE(shown.find("Failed to get hDC"), std::string::npos) << shown;
  EXPECT_EQ(result, 1);  // the box's answer: OK
  EXPECT_EQ(Ink().right, -1);
  EXPECT_EQ(message.DisplayMessage(nullptr, 0, 0, "Arial", 20, 0, 0, 0), 0);
}

// Blit mode writes in the large bitmap font into the screen buffer,
// whatever face and height were asked.
class MessageBlitTest : public rastertest::RasterTest {
 protected:
  void SetUp() override {
    RasterTest::SetUp();
    g_bBlitMode = 1;
    screen_ = MakeActiveBuffer(640, 480);
    other_ = MakeActiveBuffer(640, 480);
  }
  void TearDown() override {
    g_bBlitMode = 0;
    SetScreenVB(-1);
    RasterTest::TearDown();
  }
  int screen_ = -1, other_ = -1;
};

TEST_F(MessageBlitTest, WritesInTheBitmapFontIntoTheScreenBuffer) {
  CMessage message;
  const int width = message.DisplayMessage("Hello", 100, 50, "Courier New", 90, platform::Rgb(255, 255, 255),
                                           platform::FW_BOLD, platform::TA_LEFT);
  ASSERT_GT(width, 0) << "the demo bitmap fonts of the build folder";
  const auto painted = rastertest::Painted(screen_);
  ASSERT_FALSE(painted.empty());
  for (const auto& [x, y] : painted) {
    EXPECT_GE(x, 100);
    EXPECT_LT(x, 100 + width);
    EXPECT_GE(y, 50);
    EXPECT_LT(y, 50 + 40);
  }
  EXPECT_TRUE(rastertest::Painted(other_).empty());
  // The text goes to the screen buffer the layer knows.
  SetScreenVB(other_);
  message.DisplayMessage("Hello", 100, 50, "Arial", 20, platform::Rgb(255, 255, 255), platform::FW_NORMAL, 0);
  EXPECT_EQ(rastertest::Painted(other_), painted);
}

}  // namespace
