#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/shot.h"
#include "tests/platform/runtime_fixture.h"
#include "tests/support/png_image.h"
#include "tests/support/temp_dir.h"

namespace {

using testsupport::Rgb;

struct PixelCase {
  uint16_t pixel;
  Rgb rgb;
};

// Known 16-bit values and the 8-bit colours they must come out as: the
// extremes exact, the channels in their own places, the low bits repeated.
const PixelCase k565[] = {
    {0x0000, {0, 0, 0}},       {0xFFFF, {255, 255, 255}}, {0xF800, {255, 0, 0}},    {0x07E0, {0, 255, 0}},
    {0x001F, {0, 0, 255}},     {0x8410, {132, 130, 132}}, {0x0821, {8, 4, 8}},      {0x1082, {16, 16, 16}},
};
const PixelCase k555[] = {
    {0x0000, {0, 0, 0}},       {0x7FFF, {255, 255, 255}}, {0x7C00, {255, 0, 0}},    {0x03E0, {0, 255, 0}},
    {0x001F, {0, 0, 255}},     {0x4210, {132, 132, 132}}, {0x0421, {8, 8, 8}},      {0x8000, {0, 0, 0}},
};

class ShotTest : public testsupport::RuntimeTest {
 protected:
  // A 640x480 frame with a padded pitch: row y, column x holds case (x + y)
  // modulo the table's size; the padding is filled with junk.
  template <size_t N>
  void RoundTrip(const PixelCase (&cases)[N], const platform::PixelFormat& format, bool withWindow) {
    auto options = testsupport::HeadlessOptions(true);
    options.headless = !withWindow;
    testsupport::ResetRuntime(options);
    ASSERT_TRUE(platform::OpenWindow());
    ASSERT_EQ(platform::IsWindowOpen(), withWindow);

    constexpr int kPitch = 640 * 2 + 64;
    std::vector<uint8_t> pixels(static_cast<size_t>(kPitch) * 480, 0xAB);
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 640; ++x) {
        uint16_t v = cases[(x + y) % N].pixel;
        std::memcpy(&pixels[static_cast<size_t>(y) * kPitch + x * 2], &v, 2);
      }
    }
    platform::PresentPixels({pixels.data(), 640, 480, kPitch, format});
    // The program draws the next frame at once: the shot keeps the presented one.
    std::fill(pixels.begin(), pixels.end(), 0);

    testsupport::TempDir dir("shot");
    const std::string path = (dir.Path() / "frame.png").string();
    ASSERT_TRUE(platform::WriteLastFrameShot(path));
    auto png = testsupport::ReadPng(path);
    ASSERT_TRUE(png);
    ASSERT_EQ(png->width, 640);
    ASSERT_EQ(png->height, 480);
    for (int y = 0; y < 480; y += 7) {
      for (int x = 0; x < 640; x += 3) {
        const PixelCase& c = cases[(x + y) % N];
        ASSERT_EQ(png->At(x, y), c.rgb) << "pixel " << std::hex << c.pixel << " at " << std::dec << x << "," << y;
      }
    }
    platform::CloseWindow();
  }
};

TEST_F(ShotTest, Frame565RoundTrip) { RoundTrip(k565, platform::PixelFormat::Rgb565(), false); }
TEST_F(ShotTest, Frame555RoundTrip) { RoundTrip(k555, platform::PixelFormat::Rgb555(), false); }
// With a real window (SDL's dummy driver under CTest) the frame goes through
// the texture too, and the shot is the same.
TEST_F(ShotTest, Frame565RoundTripWithWindow) { RoundTrip(k565, platform::PixelFormat::Rgb565(), true); }
TEST_F(ShotTest, Frame555RoundTripWithWindow) { RoundTrip(k555, platform::PixelFormat::Rgb555(), true); }

TEST_F(ShotTest, ShotBeforeAnyFrameIsBlackAndSaysSo) {
  testsupport::TempDir dir("shot");
  const std::string path = (dir.Path() / "sub" / "early.png").string();
  ::testing::internal::CaptureStderr();
  EXPECT_TRUE(platform::WriteLastFrameShot(path));
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("nothing presented"), std::string::npos);
  auto png = testsupport::ReadPng(path);
  ASSERT_TRUE(png);
  EXPECT_EQ(png->width, 640);
  EXPECT_EQ(png->At(320, 240), (Rgb{0, 0, 0}));
}

TEST_F(ShotTest, UnwritableOrMalformedShotsFailCleanly) {
  std::vector<uint16_t> frame(4 * 4, 0xFFFF);
  const platform::FrameView good{reinterpret_cast<uint8_t*>(frame.data()), 4, 4, 8, platform::PixelFormat::Rgb565()};
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(platform::WritePngShot("/proc/no/such/place.png", good));
  platform::FrameView shortPitch = good;
  shortPitch.pitch = 6;
  EXPECT_FALSE(platform::WritePngShot("/tmp/never.png", shortPitch));
  platform::FrameView noPixels = good;
  noPixels.pixels = nullptr;
  EXPECT_FALSE(platform::WritePngShot("/tmp/never.png", noPixels));
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("/proc/no/such/place.png"), std::string::npos) << err;
}

}  // namespace
