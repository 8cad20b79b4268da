// The bee scene run as a program under the virtual clock: the shots show
// the bee on its way with its flying frames, then at its spot with its mouth
// moving while the clip plays, then resting; the sound log has the flying
// sound at take-off and the clip once the bee has arrived.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "platform/wave_file.h"
#include "tests/support/png_image.h"
#include "tests/support/media_files.h"
#include "tests/support/run_program.h"
#include "tests/support/run_results.h"
#include "tests/support/temp_dir.h"

namespace {

using testsupport::Rgb;

// What a shot shows of the bee: where its yellow body is, and whether its
// red mouth and white speed lines are there.
struct BeeSeen {
  int left = 640, right = -1, top = 480, bottom = -1;
  int red = 0, white = 0;
  bool Found() const { return right >= 0; }
  int CentreX() const { return (left + right) / 2; }
  int CentreY() const { return (top + bottom) / 2; }
};

BeeSeen Look(const testsupport::PngImage& shot) {
  BeeSeen seen;
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      const Rgb c = shot.At(x, y);
      if (c.r > 240 && c.g > 200 && c.g < 230 && c.b < 20) {
        seen.left = std::min(seen.left, x);
        seen.right = std::max(seen.right, x);
        seen.top = std::min(seen.top, y);
        seen.bottom = std::max(seen.bottom, y);
      }
      if (c.r > 200 && c.g < 20 && c.b < 20) ++seen.red;
      if (c.r > 245 && c.g > 245 && c.b > 245) ++seen.white;
    }
  }
  return seen;
}

struct BeeSceneRun {
  int exitCode = -1;
  std::vector<std::string> log;
};

BeeSceneRun RunBee(const testsupport::TempDir& dir) {
  testsupport::WriteSilenceWave(dir, "audio/buzz.wav", 300);
  testsupport::WriteSilenceWave(dir, "audio/hello.wav", 1500);
  const std::string log = (dir.Path() / "sounds.log").string();
  const auto run = testsupport::RunProgram(
      "scene-bee", dir.Path().string(),
      "wait 800\nshot flying.png\nwait 1700\nshot talking.png\nwait 1100\nshot resting.png\nwait 3000\n",
      {{"WIMBEL2_SOUND_LOG", log}});
  EXPECT_EQ(run.exitCode, 0) << run.standardError;
  return {run.exitCode, testsupport::ReadLines(log)};
}

TEST(BeeScene, FliesToItsSpotAndTalksWhileTheClipPlays) {
  testsupport::TempDir dir("bee");
  const BeeSceneRun run = RunBee(dir);
  ASSERT_EQ(run.exitCode, 0);

  // The flying sound at take-off, the clip once the 350-pixel flight at 200
  // pixels a second is over (and the queue's next frame has come).
  ASSERT_EQ(run.log.size(), 2u);
  EXPECT_EQ(testsupport::WordOf(run.log[0], 1), "0");
  EXPECT_NE(run.log[0].find("BUZZ.WAV"), std::string::npos);
  EXPECT_EQ(testsupport::WordOf(run.log[1], 1), "1");
  EXPECT_NE(run.log[1].find("HELLO.WAV"), std::string::npos);
  const int takeOff = std::stoi(testsupport::WordOf(run.log[0], 0));
  const int hello = std::stoi(testsupport::WordOf(run.log[1], 0));
  EXPECT_GE(hello - takeOff, 1735);
  EXPECT_LE(hello - takeOff, 1735 + 3 * 55);

  const auto flying = testsupport::ReadPng((dir.Path() / "flying.png").string());
  const auto talking = testsupport::ReadPng((dir.Path() / "talking.png").string());
  const auto resting = testsupport::ReadPng((dir.Path() / "resting.png").string());
  ASSERT_TRUE(flying && talking && resting);

  // On the way: between its start and its spot, flying frames, no mouth.
  const BeeSeen onTheWay = Look(*flying);
  ASSERT_TRUE(onTheWay.Found());
  EXPECT_GT(onTheWay.CentreX(), 150 + 30);
  EXPECT_LT(onTheWay.CentreX(), 500 + 30);
  EXPECT_GT(onTheWay.CentreY(), 120 + 20);
  EXPECT_LT(onTheWay.CentreY(), 300 + 24);
  EXPECT_GT(onTheWay.white, 20);
  EXPECT_EQ(onTheWay.red, 0);

  // At its spot while the clip plays: the mouth shows.
  const BeeSeen atTheSpot = Look(*talking);
  ASSERT_TRUE(atTheSpot.Found());
  EXPECT_NEAR(atTheSpot.CentreX(), 150 + 30, 3);
  EXPECT_NEAR(atTheSpot.CentreY(), 120 + 24, 3);
  EXPECT_GT(atTheSpot.red, 20);
  EXPECT_EQ(atTheSpot.white, 0);

  // The clip is over: hovering at the spot, mouth shut.
  const BeeSeen after = Look(*resting);
  ASSERT_TRUE(after.Found());
  EXPECT_NEAR(after.CentreX(), 150 + 30, 3);
  EXPECT_EQ(after.red, 0);
}

TEST(BeeScene, SameScriptSameSounds) {
  testsupport::TempDir a("bee-a"), b("bee-b");
  const BeeSceneRun first = RunBee(a);
  const BeeSceneRun second = RunBee(b);
  EXPECT_EQ(first.log, second.log);
  EXPECT_EQ(first.log.size(), 2u);
}

}  // namespace
