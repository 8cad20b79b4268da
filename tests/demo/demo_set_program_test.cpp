// The set read by the program's own classes: every picture of the table
// loads through CDib or CDib8 with its size, and every sound through the
// wave reader, so a file the reference decoders accept but the program's
// do not cannot slip into the set.
#include <gtest/gtest.h>

#include <algorithm>

#include "demo/set/demo_media_table.h"
#include "demo/set/drawn_picture_check.h"
#include "demo/set/media_text.h"
#include "demo/set/picture_read.h"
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
    const int width = demoset::ExpectedPictureWidth(file);
    const auto path = demoset::FindInSet(demotest::BuildFolder(), file.name);
    switch (demoset::KindInfo(file.kind).form) {
      case demoset::PictureForm::kJpgBaseline: {
        ASSERT_TRUE(path) << file.name;
        CDib dib;
        ASSERT_EQ(dib.LoadJPGFile(path->c_str()), 1) << file.name;
        EXPECT_EQ(dib.GetWidth(), width) << file.name;
        EXPECT_EQ(dib.GetHeight(), file.height) << file.name;
        break;
      }
      case demoset::PictureForm::kBmp8: {
        ASSERT_TRUE(path) << file.name;
        CDib dib;
        ASSERT_EQ(dib.LoadBitmapFile(path->c_str()), 1) << file.name;
        EXPECT_EQ(dib.GetWidth(), width) << file.name;
        EXPECT_EQ(dib.GetColorCount(), 256) << file.name;
        break;
      }
      case demoset::PictureForm::kPngPalette8: {
        ASSERT_TRUE(path) << file.name;
        CDib8 dib;
        ASSERT_EQ(dib.LoadPNGFile(path->c_str()), 1) << file.name;
        EXPECT_EQ(dib.GetWidth(), width) << file.name;
        EXPECT_EQ(dib.GetHeight(), file.height) << file.name;
        break;
      }
      case demoset::PictureForm::kNone: break;
    }
  }
}

TEST_F(DemoSetInProgram, ClockFramesAreTransparentOutsideTheErasedOval) {
  // The loading clock puts its frames with colour 0 transparent and, before
  // each frame, erases only an oval of half-axes (width / 2 - 2, height / 2
  // - 2) around the centre. Every pixel of a frame outside that oval must
  // be exactly 0 once packed into 16 bits, or the clock leaves specks on
  // the screen that no later frame removes.
  for (const MediaFile& file : demoset::DemoMediaFiles()) {
    if (file.kind != MediaKind::kClockStrip) continue;
    const auto path = demoset::FindInSet(demotest::BuildFolder(), file.name);
    ASSERT_TRUE(path) << file.name;
    CDib dib;
    ASSERT_EQ(dib.LoadJPGFile(path->c_str()), 1) << file.name;
    const int frameWidth = dib.GetWidth() / file.frames, height = dib.GetHeight();
    const double rx = frameWidth / 2 - 2, ry = height / 2 - 2;
    const auto* pixels = reinterpret_cast<const uint16_t*>(dib.GetBits());
    int specks = 0;
    for (int f = 0; f < file.frames; ++f) {
      for (int y = 0; y < height; ++y) {
        for (int x = 0; x < frameWidth; ++x) {
          const double dx = (x - frameWidth / 2) / rx, dy = (y - height / 2) / ry;
          if (dx * dx + dy * dy <= 1.0) continue;
          specks += pixels[static_cast<size_t>(y) * dib.GetAlignedWidth() + f * frameWidth + x] != 0;
        }
      }
    }
    EXPECT_EQ(specks, 0) << file.name;
  }
}

TEST_F(DemoSetInProgram, IconsStandOnTransparentBlackWithoutSpecks) {
  // Icons are put with colour 0 transparent. Decoded by the program's own
  // JPEG decoder, their corners must pack to 0, and no pixel may be a
  // near-black that is not 0: it would show as a dark speck around the
  // pencil, the arrows, the brush or the cursor.
  constexpr int kSpeckLevel = 24;
  for (const MediaFile& file : demoset::DemoMediaFiles()) {
    if (file.kind != MediaKind::kIcon) continue;
    const auto icon = demoset::ParseIconText(file.text);
    ASSERT_TRUE(icon) << file.name;
    const auto path = demoset::FindInSet(demotest::BuildFolder(), file.name);
    ASSERT_TRUE(path) << file.name;
    CDib dib;
    ASSERT_EQ(dib.LoadJPGFile(path->c_str()), 1) << file.name;
    const auto* pixels = reinterpret_cast<const uint16_t*>(dib.GetBits());
    auto at = [&](int x, int y) { return pixels[static_cast<size_t>(y) * dib.GetAlignedWidth() + x]; };
    const int right = dib.GetWidth() - 1, top = dib.GetHeight() - 1;
    if (icon->shape->opaque) {
      for (int y = 0; y <= top; ++y) {
        for (int x = 0; x <= right; ++x) ASSERT_NE(at(x, y), 0) << file.name << " at " << x << "," << y;
      }
      continue;
    }
    EXPECT_EQ(at(0, 0) | at(right, 0) | at(0, top) | at(right, top), 0) << file.name;
    int specks = 0, drawn = 0;
    for (int y = 0; y <= top; ++y) {
      for (int x = 0; x <= right; ++x) {
        const uint16_t p = at(x, y);
        if (p == 0) continue;
        ++drawn;
        const int r = (p >> 11) << 3, g = ((p >> 5) & 0x3F) << 2, b = (p & 0x1F) << 3;
        specks += std::max({r, g, b}) < kSpeckLevel;
      }
    }
    EXPECT_EQ(specks, 0) << file.name;
    EXPECT_GT(drawn, dib.GetWidth() * dib.GetHeight() / 10) << file.name;
  }
}

TEST(DemoSetSounds, EverySoundIsPcmTheMixerPlays) {
  for (const MediaFile& file : demoset::DemoMediaFiles()) {
    if (file.kind != MediaKind::kVoice && file.kind != MediaKind::kEffect && file.kind != MediaKind::kMusic) continue;
    const auto path = demoset::FindInSet(demotest::BuildFolder(), file.name);
    ASSERT_TRUE(path) << file.name;
    const std::vector<uint8_t> bytes = demoset::ReadFileBytes(*path);
    platform::WaveInfo info;
    ASSERT_EQ(platform::ParseWave(bytes.data(), bytes.size(), &info), platform::WaveError::kNone) << file.name;
    EXPECT_EQ(info.format.formatTag, platform::WAVE_FORMAT_PCM) << file.name;
    EXPECT_EQ(info.format.channels, 1) << file.name;
    EXPECT_EQ(info.format.bitsPerSample, 16) << file.name;
    EXPECT_EQ(info.format.samplesPerSec, 22050u) << file.name;
  }
}

}  // namespace
