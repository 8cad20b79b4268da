// Presenting a surface marks it as shown instead of copying it: whatever
// changes the surface afterwards, the picture last presented (what a shot
// writes) stays the one presented.
#include "platform/present.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "platform/surface.h"
#include "tests/platform/runtime_fixture.h"

namespace platform {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

uint16_t Pattern(int x, int y) { return static_cast<uint16_t>(x * 31 + y * 7 + 1); }

void Fill(Surface& s, uint16_t (*value)(int, int)) {
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) {
      const uint16_t v = value(x, y);
      std::memcpy(s.Pixels() + y * s.Pitch() + x * 2, &v, 2);
    }
}

// Whether the last presented picture shows the pattern everywhere.
::testing::AssertionResult ShowsPattern() {
  const FrameView frame = LastPresentedFrame();
  if (frame.pixels == nullptr) return ::testing::AssertionFailure() << "nothing presented";
  for (int y = 0; y < frame.height; ++y)
    for (int x = 0; x < frame.width; ++x) {
      uint16_t v;
      std::memcpy(&v, frame.pixels + y * frame.pitch + x * 2, 2);
      if (v != Pattern(x, y)) return ::testing::AssertionFailure() << "changed at " << x << "," << y;
    }
  return ::testing::AssertionSuccess();
}

using PresentTest = testsupport::RuntimeTest;

TEST_F(PresentTest, ChangesAfterAPresentLeaveThePresentedPicture) {
  auto other = Surface::Create(kWidth, kHeight, PixelFormat::Rgb565());
  ASSERT_TRUE(other);
  Fill(*other, [](int, int) -> uint16_t { return 0x1234; });
  struct Case {
    const char* what;
    std::function<void(Surface&)> change;
  };
  const Case cases[] = {
      {"a lock and a write", [](Surface& s) {
         uint8_t* bits = nullptr;
         int pitch = 0;
         ASSERT_EQ(s.Lock(&bits, &pitch), kSurfaceOk);
         std::memset(bits, 0, static_cast<size_t>(pitch) * 10);
         s.Unlock();
       }},
      {"a write through the pixels", [](Surface& s) { std::memset(s.Pixels(), 0xFF, 64); }},
      // Most of the surface overwritten: the picture takes over the memory.
      {"a blit over the whole surface", [&other](Surface& s) {
         ASSERT_EQ(s.BltFast(0, 0, *other, {0, 0, kWidth, kHeight}), kSurfaceOk);
       }},
      {"a blit over a corner", [&other](Surface& s) {
         ASSERT_EQ(s.BltFast(600, 400, *other, {0, 0, 40, 80}), kSurfaceOk);
       }},
      {"an overwrite said before a lock", [](Surface& s) {
         s.PrepareOverwrite({0, 0, kWidth, 400});
         uint8_t* bits = nullptr;
         int pitch = 0;
         ASSERT_EQ(s.Lock(&bits, &pitch), kSurfaceOk);
         std::memset(bits, 0, static_cast<size_t>(pitch) * 400);
         s.Unlock();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto screen = Surface::Create(kWidth, kHeight, PixelFormat::Rgb565());
    ASSERT_TRUE(screen);
    Fill(*screen, Pattern);
    PresentFrame(*screen);
    EXPECT_TRUE(ShowsPattern());
    c.change(*screen);
    EXPECT_TRUE(ShowsPattern());
    // A second change after the first keeps it too.
    c.change(*screen);
    EXPECT_TRUE(ShowsPattern());
    // What lies outside an overwritten area is still the surface's own.
    uint16_t kept;
    std::memcpy(&kept, screen->Pixels() + 450 * screen->Pitch() + 10 * 2, 2);
    if (std::strcmp(c.what, "a blit over the whole surface") != 0) {
      EXPECT_EQ(kept, Pattern(10, 450));
    }
    // The surface going away while shown hands its picture over.
    screen.reset();
    EXPECT_TRUE(ShowsPattern());
    ForgetPresentedFrameForTests();
  }
}

TEST_F(PresentTest, TheNextPresentShowsTheNewPicture) {
  auto screen = Surface::Create(kWidth, kHeight, PixelFormat::Rgb565());
  ASSERT_TRUE(screen);
  Fill(*screen, [](int, int) -> uint16_t { return 0x0001; });
  PresentFrame(*screen);
  Fill(*screen, Pattern);
  PresentFrame(*screen);
  EXPECT_TRUE(ShowsPattern());
  // Pixels of no surface are copied, and the surface shown before is let go.
  std::vector<uint16_t> pixels(static_cast<size_t>(kWidth) * kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) pixels[static_cast<size_t>(y) * kWidth + x] = Pattern(x, y);
  Fill(*screen, [](int, int) -> uint16_t { return 0x0002; });
  PresentPixels({reinterpret_cast<const uint8_t*>(pixels.data()), kWidth, kHeight, kWidth * 2, PixelFormat::Rgb565()});
  std::fill(pixels.begin(), pixels.end(), 0);
  Fill(*screen, [](int, int) -> uint16_t { return 0x0003; });
  EXPECT_FALSE(screen->IsShown());
  EXPECT_TRUE(ShowsPattern());
  ForgetPresentedFrameForTests();
}

}  // namespace
}  // namespace platform
