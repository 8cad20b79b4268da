#include "platform/scene_runner.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/platform/runtime_fixture.h"
#include "tests/support/png_image.h"
#include "tests/support/temp_dir.h"

namespace {

using testsupport::Rgb;

constexpr uint16_t kGrey = 0x8410;
constexpr uint16_t kRed = 0xF800;
constexpr uint16_t kBlue = 0x001F;

// A small scene: a grey picture on which every left click paints a 10x10
// red square and every right click a blue one, presented every 50 ms of
// program clock as the screens gate their frames.
struct PaintScene {
  std::vector<uint16_t> pixels = std::vector<uint16_t>(640 * 480, kGrey);
  uint32_t lastFrame = 0;
  int frames = 0;
  int presents = 0;
  std::vector<uint32_t> clickTimes;
  std::vector<uint8_t> typed;

  void Paint(int cx, int cy, uint16_t colour) {
    for (int y = cy; y < cy + 10 && y < 480; ++y) {
      for (int x = cx; x < cx + 10 && x < 640; ++x) pixels[y * 640 + x] = colour;
    }
  }
  bool Frame() {
    ++frames;
    const uint32_t now = platform::timeGetTime();
    if (frames > 1 && now - lastFrame < 50) return true;
    lastFrame = now;
    platform::PresentPixels({reinterpret_cast<uint8_t*>(pixels.data()), 640, 480, 1280, platform::PixelFormat::Rgb565()});
    ++presents;
    return true;
  }
  platform::SceneHandlers Handlers() {
    platform::SceneHandlers h;
    h.mouse = [this](uint32_t message, uint32_t, int x, int y) {
      if (message == platform::WM_LBUTTONDOWN || message == platform::WM_RBUTTONDOWN) {
        clickTimes.push_back(platform::timeGetTime());
        Paint(x, y, message == platform::WM_LBUTTONDOWN ? kRed : kBlue);
      }
    };
    h.character = [this](uint8_t c) { typed.push_back(c); };
    return h;
  }
};

class SceneRunnerTest : public testsupport::RuntimeTest {};

// The whole road of a scripted run: a script file from the options, waits,
// clicks and typing reach the scene at their times, the shots show the
// frames presented by then, and the script's end ends the run with 0.
TEST_F(SceneRunnerTest, ScriptedSceneEndToEnd) {
  testsupport::TempDir dir("scene");
  auto options = testsupport::HeadlessOptions(true);
  options.startFolder = dir.Path().string();
  options.scriptPath = dir.Write("scene.txt",
                                 "wait 100\n"
                                 "click 100 200\n"
                                 "wait 60\n"
                                 "shot one.png\n"
                                 "rdown 630 470\n"
                                 "rup 630 470\n"
                                 "text ok\n"
                                 "wait 60\n"
                                 "shot two.png\n")
                           .string();
  testsupport::ResetRuntime(options);
  PaintScene scene;
  EXPECT_EQ(platform::RunScene([&] { return scene.Frame(); }, scene.Handlers()), 0);

  EXPECT_EQ(scene.clickTimes, (std::vector<uint32_t>{100, 160}));
  EXPECT_EQ(scene.typed, (std::vector<uint8_t>{'o', 'k'}));
  EXPECT_EQ(platform::timeGetTime(), 220u);

  auto one = testsupport::ReadPng((dir.Path() / "one.png").string());
  auto two = testsupport::ReadPng((dir.Path() / "two.png").string());
  ASSERT_TRUE(one);
  ASSERT_TRUE(two);
  const Rgb grey{132, 130, 132}, red{255, 0, 0}, blue{0, 0, 255};
  // One frame was presented after the click and before the first shot.
  EXPECT_EQ(one->At(105, 205), red);
  EXPECT_EQ(one->At(99, 205), grey);
  EXPECT_EQ(one->At(635, 475), grey);
  EXPECT_EQ(two->At(105, 205), red);
  EXPECT_EQ(two->At(635, 475), blue);
}

TEST_F(SceneRunnerTest, FrameReturningFalseEndsWithZero) {
  int frames = 0;
  EXPECT_EQ(platform::RunScene([&] { return ++frames < 25; }), 0);
  EXPECT_EQ(frames, 25);
  EXPECT_EQ(platform::timeGetTime(), 24u);  // one millisecond per pass without a message
}

TEST_F(SceneRunnerTest, QuitMessageGivesItsExitCode) {
  int frames = 0;
  EXPECT_EQ(platform::RunScene([&] {
              if (++frames == 3) platform::PostQuitMessage(5);
              return true;
            }),
            5);
  EXPECT_EQ(frames, 3);
}

// While the program is not the active application the loop only waits:
// no frames run until it is activated again.
TEST_F(SceneRunnerTest, InactiveSceneOnlyWaits) {
  platform::StartScript(platform::ParseScript("wait 10\ndeactivate\nwait 500\nactivate\nwait 10\n"), "activation");
  std::vector<uint32_t> frameTimes;
  std::vector<bool> activations;
  platform::SceneHandlers h;
  h.activate = [&](bool active) { activations.push_back(active); };
  EXPECT_EQ(platform::RunScene(
                [&] {
                  frameTimes.push_back(platform::timeGetTime());
                  return true;
                },
                h),
            0);
  EXPECT_EQ(activations, (std::vector<bool>{false, true}));
  for (uint32_t t : frameTimes) EXPECT_TRUE(t <= 10 || t >= 510) << t;
  EXPECT_EQ(frameTimes.back(), 520u);
}

}  // namespace
