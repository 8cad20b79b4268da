// A FLIC player test: the sound layer on a manual mixer (its sound log in a
// private folder), the raster library started at 640x480 with 16 bits and
// one screen buffer, the FLIC roots pointing into the test's folder, and
// helpers that write animations and scripts there with the project's writer.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "demo/tools/flic_writer.h"
#include "media/flic/flic_play.h"
#include "common/paths/data_paths.h"
#include "tests/display/raster_fixture.h"
#include "tests/media/sound_fixture.h"

namespace flictest {

using demotools::FlicChunk;
using demotools::FlicColor;
using demotools::FlicPalette;
using demotools::FlicPaletteChunk;
using demotools::FlicPicture;
using demotools::FlicPictureChunk;
using demotools::FlicScript;
using demotools::FlicWriter;

// A palette whose entry i is (i, 255 - i, i / 2), except where set.
inline FlicPalette RampPalette() {
  FlicPalette palette;
  for (int i = 0; i < 256; ++i) {
    palette[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i / 2)};
  }
  return palette;
}

// A picture made row by row from a list of rows of equal length.
inline FlicPicture Rows(const std::vector<std::vector<uint8_t>>& rows) {
  FlicPicture picture;
  for (const auto& row : rows) picture.insert(picture.end(), row.begin(), row.end());
  return picture;
}

inline std::vector<uint8_t> FrameOf(const CFlcPlay& player) {
  const uint8_t* frame = player.GetFrameBuffer();
  if (frame == nullptr) return {};
  return std::vector<uint8_t>(frame, frame + static_cast<size_t>(player.GetWidth()) * player.GetHeight());
}

class FlicTest : public soundtest::SoundLayerTest {
 protected:
  void SetUp() override {
    soundtest::SoundLayerTest::SetUp();
    rastertest::StartDisplay({});
    screen_ = rl_createbuffer(640, 480);
    ASSERT_GE(screen_, 0);
    rastertest::FillSlot(screen_, kBackground);
    flicRoot_ = (dir_.Path() / "flic").string() + "/";
    navRoot_ = (dir_.Path() / "flicnav").string() + "/";
    SetFlicPath(flicRoot_.c_str());
    SetNavFlicPath(navRoot_.c_str());
  }
  void TearDown() override {
    SetFlicPath("");
    SetNavFlicPath("");
    rastertest::StopDisplay();
    soundtest::SoundLayerTest::TearDown();
  }

  // Writes the animation as "flic/<name>.flc" and a script "flic/<name>.fls"
  // naming it; returns the script name to open.
  std::string WriteAnimation(const std::string& name, const FlicWriter& writer, FlicScript script = {},
                             bool ringFrame = true) {
    WriteBytes("flic/" + name + ".flc", writer.Finish(ringFrame));
    if (script.flicName.empty()) script.flicName = name + ".flc";
    dir_.Write("flic/" + name + ".fls", demotools::MakeFlicScript(script));
    return name + ".fls";
  }
  void WriteBytes(const std::string& relative, const std::vector<uint8_t>& bytes) {
    dir_.Write(relative, std::string(bytes.begin(), bytes.end()));
  }

  static constexpr uint16_t kBackground = 0x1234;
  int screen_ = -1;
  std::string flicRoot_;
  std::string navRoot_;
};

}  // namespace flictest
