// The guides scene run as a program under the virtual clock: the bee on its
// way, then at its spot with its mouth moving over its own clip while the
// bird keeps its beak shut; then the bird talking over its clip while the
// bee is quiet; the soldier, clicked, walking off the right edge, with the
// exit message pumped exactly once and his line and footsteps in the sound
// log.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/wave_file.h"
#include "tests/objects/object_pictures.h"
#include "tests/support/media_files.h"
#include "tests/support/png_image.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace {

using objecttest::Rgb8;
using testsupport::Rgb;

constexpr Rgb8 kBeeBody{255, 210, 0};
constexpr Rgb8 kBirdBody{160, 40, 200};
constexpr Rgb8 kSoldierBody{0, 120, 0};
constexpr Rgb8 kMouth{230, 0, 0};

// A strip of `frames` slices, each a body with a mouth on the talk strips
// but for their first slice, the mouth shut (the bird rests on it).
void PutStrip(const testsupport::TempDir& dir, const std::string& name, int frames, int width, int height,
              Rgb8 body, bool mouth) {
  objecttest::WriteJpeg(dir, name, frames * width, height, [=](int column, int row) {
    const int x = column % width;
    if (x < 4 || x >= width - 4 || row < 4 || row >= height - 4) return Rgb8{};
    if (mouth && column >= width && x >= width / 3 && x < 2 * width / 3 && row >= height - 14 && row < height - 6) return kMouth;
    return body;
  });
}

void PutPictures(const testsupport::TempDir& dir) {
  const struct {
    const char* name;
    int frames;
    bool mouth;
  } bee[] = {{"d_hvrc", 4, false}, {"d_tlkc", 38, true},  {"d_hvrd", 4, false},  {"d_tlkd", 38, true},
             {"d_pntc", 4, false}, {"d_pntd", 4, false}, {"d_pnthc", 4, false}, {"d_pnthd", 4, false}};
  for (const auto& strip : bee)
    PutStrip(dir, std::string("bitmap\\bee\\") + strip.name + ".jpg", strip.frames, 60, 40, kBeeBody, strip.mouth);
  const struct {
    const char* name;
    int frames;
    bool mouth;
  } bird[] = {{"pdremot", 11, false}, {"pdtalk2", 40, true}, {"pdtalke2", 40, true}, {"pdtalkb", 40, true},
              {"pdwaveb", 12, false}};
  for (const auto& strip : bird)
    PutStrip(dir, std::string("bitmap\\bird\\") + strip.name + ".jpg", strip.frames, 50, 60, kBirdBody, strip.mouth);
  PutStrip(dir, "bitmap\\common\\soldier.jpg", 1, 30, 80, kSoldierBody, false);
  PutStrip(dir, "bitmap\\common\\sodwr.jpg", 9, 30, 80, kSoldierBody, false);
  PutStrip(dir, "bitmap\\common\\sodwl.jpg", 9, 30, 80, kSoldierBody, false);
  PutStrip(dir, "bitmap\\common\\sodblnk.jpg", 2, 30, 80, kSoldierBody, false);
}

void WriteSilence(const testsupport::TempDir& dir, const std::string& name, int ms) {
  const int rate = 11025;
  std::vector<uint8_t> samples(static_cast<size_t>(rate) * ms / 1000, 0x80);
  const auto file = platform::EncodeWave(platform::WaveFormat::Pcm(rate, 1, 8), samples.data(), samples.size());
  dir.Write(name, std::string(file.begin(), file.end()));
}

int CountOf(const std::string& text, const std::string& part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// Where a colour shows in a shot, and the mouth pixels inside that box.
struct Seen {
  int left = 640, right = -1, top = 480, bottom = -1;
  int mouth = 0;
  bool Found() const { return right >= 0; }
  int CentreX() const { return (left + right) / 2; }
  int CentreY() const { return (top + bottom) / 2; }
};

bool Near(const Rgb& c, Rgb8 want) {
  return std::abs(c.r - want.r) < 30 && std::abs(c.g - want.g) < 30 && std::abs(c.b - want.b) < 30;
}

Seen Look(const testsupport::PngImage& shot, Rgb8 body) {
  Seen seen;
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      if (!Near(shot.At(x, y), body)) continue;
      seen.left = std::min(seen.left, x);
      seen.right = std::max(seen.right, x);
      seen.top = std::min(seen.top, y);
      seen.bottom = std::max(seen.bottom, y);
    }
  }
  for (int y = std::max(seen.top, 0); y <= seen.bottom; ++y)
    for (int x = std::max(seen.left, 0); x <= seen.right; ++x)
      if (Near(shot.At(x, y), kMouth)) ++seen.mouth;
  return seen;
}

TEST(GuidesScene, BeeAndBirdTalkOverTheirClipsAndTheSoldierLeavesOnce) {
  testsupport::TempDir dir("guides");
  PutPictures(dir);
  WriteSilence(dir, "audio/Lhello.wav", 1500);
  WriteSilence(dir, "audio/Pbird.wav", 1500);
  for (const char* clip : {"TS10034", "TS10035", "TS10036", "TS10037", "TS10038", "TS10039", "SODFOOT1"})
    WriteSilence(dir, std::string("audio/") + clip + ".wav", 300);
  const std::string log = (dir.Path() / "sounds.log").string();
  const auto run = testsupport::RunProgram("scene-guides", dir.Path().string(),
                                           "wait 900\nshot flying.png\n"
                                           "wait 1500\nshot beetalk.png\n"
                                           "wait 1600\nshot birdtalk.png\n"
                                           "click 575 440\n"
                                           "wait 800\nshot leaving.png\n"
                                           "wait 2500\nshot gone.png\n",
                                           {{"WIMBEL2_SOUND_LOG", log}, {"WIMBEL2_SEED", "7"}});
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_EQ(run.standardError.find("missing"), std::string::npos) << run.standardError;
  EXPECT_EQ(CountOf(run.standardError, "exit message: 10026"), 1) << run.standardError;

  const std::string sounds = testsupport::ReadText(log);
  EXPECT_EQ(CountOf(sounds, "LHELLO.WAV"), 1) << sounds;
  EXPECT_EQ(CountOf(sounds, "PBIRD.WAV"), 1) << sounds;
  int lines = 0;
  for (const char* clip : {"TS10034", "TS10035", "TS10036", "TS10037", "TS10038"}) lines += CountOf(sounds, clip);
  EXPECT_EQ(lines, 1) << sounds;
  EXPECT_GE(CountOf(sounds, "SODFOOT1.WAV"), 2) << sounds;

  const auto flying = testsupport::ReadPng((dir.Path() / "flying.png").string());
  const auto beeTalk = testsupport::ReadPng((dir.Path() / "beetalk.png").string());
  const auto birdTalk = testsupport::ReadPng((dir.Path() / "birdtalk.png").string());
  const auto leaving = testsupport::ReadPng((dir.Path() / "leaving.png").string());
  const auto gone = testsupport::ReadPng((dir.Path() / "gone.png").string());
  ASSERT_TRUE(flying && beeTalk && birdTalk && leaving && gone);

  // On the way, between its start and its spot, quiet.
  const Seen onTheWay = Look(*flying, kBeeBody);
  ASSERT_TRUE(onTheWay.Found());
  EXPECT_GT(onTheWay.CentreX(), 150 + 40);
  EXPECT_LT(onTheWay.CentreX(), 500 + 20);
  EXPECT_EQ(onTheWay.mouth, 0);

  // At its spot (bobbing a few pixels) over its clip; the bird quiet.
  const Seen beeAtSpot = Look(*beeTalk, kBeeBody);
  ASSERT_TRUE(beeAtSpot.Found());
  EXPECT_NEAR(beeAtSpot.CentreX(), 150 + 30, 6);
  EXPECT_NEAR(beeAtSpot.CentreY(), 120 + 20, 6);
  EXPECT_GT(beeAtSpot.mouth, 20);
  EXPECT_EQ(Look(*beeTalk, kBirdBody).mouth, 0);

  // The bird's clip: the bird talks at home, the bee is quiet.
  const Seen birdAtHome = Look(*birdTalk, kBirdBody);
  ASSERT_TRUE(birdAtHome.Found());
  EXPECT_NEAR(birdAtHome.CentreX(), 400 + 25, 3);
  EXPECT_GT(birdAtHome.mouth, 20);
  EXPECT_EQ(Look(*birdTalk, kBeeBody).mouth, 0);

  // The soldier on his way right, then gone.
  const Seen standing = Look(*birdTalk, kSoldierBody);
  const Seen walking = Look(*leaving, kSoldierBody);
  ASSERT_TRUE(standing.Found() && walking.Found());
  EXPECT_EQ(standing.left, 560 + 4);
  EXPECT_GT(walking.left, standing.left);
  EXPECT_FALSE(Look(*gone, kSoldierBody).Found());
}

}  // namespace
