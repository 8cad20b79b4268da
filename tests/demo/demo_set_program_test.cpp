// The set read by the program's own classes: every picture of the table
// loads through CDib or CDib8 with its size, and every sound through the
// wave reader, so a file the reference decoders accept but the program's
// do not cannot slip into the set.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "demo/set/demo_media_table.h"
#include "display/pictures/dib.h"
#include "display/pictures/dib8.h"
#include "platform/wave_file.h"
#include "tests/demo/demo_set_fixture.h"
#include "tests/display/raster_fixture.h"

namespace {

using demoset::MediaFile;
using demoset::MediaKind;

class DemoSetInProgram : public ::testing::Test {
 protected:
  void SetUp() override { rastertest::StartDisplay({}); }
  void TearDown() override { rastertest::StopDisplay(); }
};

TEST_F(DemoSetInProgram, PicturesLoadThroughThePictureClasses) {
  for (const MediaFile& file : demoset::DemoMediaFiles()) {
    const bool strip = file.kind == MediaKind::kStrip || file.kind == MediaKind::kClockStrip;
    const int width = strip ? file.width * file.frames : file.width;
    const auto path = demoset::FindInSet(demotest::BuildFolder(), file.name);
    switch (file.kind) {
      case MediaKind::kPicture:
      case MediaKind::kStrip:
      case MediaKind::kClockStrip: {
        ASSERT_TRUE(path) << file.name;
        CDib dib;
        ASSERT_EQ(dib.LoadJPGFile(path->c_str()), 1) << file.name;
        EXPECT_EQ(dib.GetWidth(), width) << file.name;
        EXPECT_EQ(dib.GetHeight(), file.height) << file.name;
        break;
      }
      case MediaKind::kPaletteBmp: {
        ASSERT_TRUE(path) << file.name;
        CDib dib;
        ASSERT_EQ(dib.LoadBitmapFile(path->c_str()), 1) << file.name;
        EXPECT_EQ(dib.GetWidth(), width) << file.name;
        EXPECT_EQ(dib.GetColorCount(), 256) << file.name;
        break;
      }
      case MediaKind::kPalettePng: {
        ASSERT_TRUE(path) << file.name;
        CDib8 dib;
        ASSERT_EQ(dib.LoadPNGFile(path->c_str()), 1) << file.name;
        EXPECT_EQ(dib.GetWidth(), width) << file.name;
        EXPECT_EQ(dib.GetHeight(), file.height) << file.name;
        break;
      }
      default: break;
    }
  }
}

TEST_F(DemoSetInProgram, ClockFramesKeepTheirBackgroundTransparent) {
  // The loading clock puts its frames with colour 0 transparent: the
  // corners of every frame, outside the face, must be exactly 0 once
  // packed into 16 bits, or the clock leaves specks on the screen.
  const auto path = demoset::FindInSet(demotest::BuildFolder(), "bitmap\\common\\clk_ba.jpg");
  ASSERT_TRUE(path);
  CDib dib;
  ASSERT_EQ(dib.LoadJPGFile(path->c_str()), 1);
  const int frames = 10;
  const int frameWidth = dib.GetWidth() / frames;
  const auto* pixels = reinterpret_cast<const uint16_t*>(dib.GetBits());
  for (int f = 0; f < frames; ++f) {
    for (const auto& [cx, cy] : {std::pair{1, 1}, std::pair{frameWidth - 2, 1}, std::pair{1, dib.GetHeight() - 2},
                                std::pair{frameWidth - 2, dib.GetHeight() - 2}}) {
      const int x = f * frameWidth + cx;
      EXPECT_EQ(pixels[static_cast<size_t>(cy) * dib.GetAlignedWidth() + x], 0) << "frame " << f << " at " << x;
    }
  }
}

TEST(DemoSetSounds, EverySoundIsPcmTheMixerPlays) {
  for (const MediaFile& file : demoset::DemoMediaFiles()) {
    if (file.kind != MediaKind::kVoice && file.kind != MediaKind::kEffect && file.kind != MediaKind::kMusic) continue;
    const auto path = demoset::FindInSet(demotest::BuildFolder(), file.name);
    ASSERT_TRUE(path) << file.name;
    std::ifstream in(*path, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    platform::WaveInfo info;
    ASSERT_EQ(platform::ParseWave(bytes.data(), bytes.size(), &info), platform::WaveError::kNone) << file.name;
    EXPECT_EQ(info.format.formatTag, platform::WAVE_FORMAT_PCM) << file.name;
    EXPECT_EQ(info.format.channels, 1) << file.name;
    EXPECT_EQ(info.format.bitsPerSample, 16) << file.name;
    EXPECT_EQ(info.format.samplesPerSec, 22050u) << file.name;
  }
}

}  // namespace
