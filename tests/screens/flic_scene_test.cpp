// The FLIC scene run as a program under the virtual clock: the shots show
// the animation's frames at its script position, transparent around its
// bar, and the sound log holds the frame sound, started when the frame
// after its own is first drawn.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "demo/tools/flic_writer.h"
#include "platform/wave_file.h"
#include "tests/support/png_image.h"
#include "tests/support/media_files.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace {

using testsupport::ReadPng;
using testsupport::Rgb;

constexpr int kX = 220, kY = 180, kWidth = 200, kHeight = 120;
constexpr int kFrames = 6;
constexpr int kBarTop = 40, kBarBottom = 79, kBarStep = 30;
const Rgb kBackground{40, 90, 160};
const Rgb kBarColors[kFrames] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}, {255, 0, 255}, {0, 255, 255}};

bool NearColour(Rgb a, Rgb b) {
  auto close = [](int x, int y) { return std::abs(x - y) <= 8; };
  return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

// Frame i: a bar of colour 200 + i, 30 (i + 1) pixels long, on value 0.
void WriteData(const testsupport::TempDir& dir) {
  demotools::FlicPalette palette;
  for (int i = 0; i < kFrames; ++i) palette[200 + i] = {kBarColors[i].r, kBarColors[i].g, kBarColors[i].b};
  demotools::FlicWriter writer(kWidth, kHeight);
  for (int i = 0; i < kFrames; ++i) {
    demotools::FlicPicture picture(kWidth * kHeight, 0);
    for (int y = kBarTop; y <= kBarBottom; ++y)
      for (int x = 0; x < kBarStep * (i + 1); ++x) picture[y * kWidth + x] = static_cast<uint8_t>(200 + i);
    writer.AddFrame(picture, palette);
  }
  const auto flc = writer.Finish();
  dir.Write("flic/wave.flc", std::string(flc.begin(), flc.end()));
  demotools::FlicScript script;
  script.flicName = "wave.flc";
  script.transparentIndex = 0;
  script.sounds = {{"audio\\ding.wav", 2}, {"none", 4}, {"audio\\late.wav", 5}};
  script.position = {{kX, kY}};
  dir.Write("flic/wave.fls", demotools::MakeFlicScript(script));
  for (const char* name : {"audio/ding.wav", "audio/late.wav"}) {
    std::vector<uint8_t> samples(11025 / 10, 0x80);
    const auto wave = platform::EncodeWave(platform::WaveFormat::Pcm(11025, 1, 8), samples.data(), samples.size());
    dir.Write(name, std::string(wave.begin(), wave.end()));
  }
}

// Checks that the shot shows frame `frame` over the background.
void ExpectFrame(const testsupport::PngImage& shot, int frame) {
  struct Probe {
    int x, y;
    Rgb color;
    const char* what;
  };
  const int barEnd = kX + kBarStep * (frame + 1) - 1;
  const Probe probes[] = {
      {kX, kY + kBarTop, kBarColors[frame], "bar's first pixel"},
      {barEnd, kY + kBarBottom, kBarColors[frame], "bar's last pixel"},
      {barEnd + 1, kY + kBarTop, kBackground, "after the bar: value 0 is transparent"},
      {kX + 5, kY + kBarTop - 1, kBackground, "above the bar"},
      {kX - 1, kY + kBarTop, kBackground, "left of the animation"},
      {10, 10, kBackground, "far from it"},
  };
  for (const Probe& p : probes) {
    const Rgb c = shot.At(p.x, p.y);
    EXPECT_TRUE(NearColour(c, p.color)) << "frame " << frame << ", " << p.what << " at " << p.x << "," << p.y << " is "
                                  << int(c.r) << "," << int(c.g) << "," << int(c.b);
  }
}

TEST(FlicScene, FramesOnScreenAndTheFrameSoundOneFrameLate) {
  testsupport::TempDir dir("flic-scene");
  WriteData(dir);
  const std::string log = (dir.Path() / "sounds.log").string();
  const auto run = testsupport::RunProgram("scene-flic", dir.Path().string(),
                                           "wait 250\nshot early.png\nwait 550\nshot late.png\n",
                                           {{"WIMBEL2_SOUND_LOG", log}});
  ASSERT_EQ(run.exitCode, 0) << run.standardError;

  // Frames are read 100 ms apart, each once, and no more than there are.
  std::vector<unsigned> frameTimes;
  for (const std::string& line : testsupport::SplitLines(run.standardError)) {
    int frame = -1;
    unsigned time = 0;
    if (std::sscanf(line.c_str(), "frame %d at %u", &frame, &time) != 2) continue;
    ASSERT_EQ(frame, static_cast<int>(frameTimes.size()));
    frameTimes.push_back(time);
  }
  ASSERT_EQ(frameTimes.size(), static_cast<size_t>(kFrames)) << run.standardError;
  for (size_t i = 1; i < frameTimes.size(); ++i) EXPECT_EQ(frameTimes[i] - frameTimes[i - 1], 100u);

  const auto early = ReadPng((dir.Path() / "early.png").string());
  const auto late = ReadPng((dir.Path() / "late.png").string());
  ASSERT_TRUE(early && late);
  ExpectFrame(*early, 2);
  ExpectFrame(*late, kFrames - 1);

  // Frame 2's sound starts with frame 3's first draw; "none" never plays,
  // nor the last frame's sound, as no frame follows it.
  std::ifstream in(log);
  std::vector<std::string> sounds;
  for (std::string line; std::getline(in, line);) sounds.push_back(line);
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0], std::to_string(frameTimes[3]) + " -1 AUDIO\\DING.WAV");
}

}  // namespace
