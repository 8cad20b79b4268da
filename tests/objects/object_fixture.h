// The objects are tested on a started raster library with a 640 x 480
// screen buffer as the sprites' default buffer, sprites made from pixels
// drawn in the test, an owner whose game clock the test sets, and, for the
// objects that sound, the sound layer on a mixer the test moves.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/screen_size.h"
#include "display/pictures/picture_paths.h"
#include "display/sprites/sprite.h"
#include "tests/display/raster_fixture.h"
#include "tests/media/sound_fixture.h"
#include "tests/objects/clock_owner.h"
#include "tests/objects/object_pictures.h"

namespace objecttest {

using platform::kScreenHeight;
using platform::kScreenWidth;

inline uint16_t Pack(int r, int g, int b) { return static_cast<uint16_t>(rl_packrgb(r, g, b)); }
inline int Red(uint16_t pixel) {
  int r = 0, g = 0, b = 0;
  rl_unpackrgb(pixel, r, g, b);
  return r;
}
inline int Green(uint16_t pixel) {
  int r = 0, g = 0, b = 0;
  rl_unpackrgb(pixel, r, g, b);
  return g;
}
inline int Blue(uint16_t pixel) {
  int r = 0, g = 0, b = 0;
  rl_unpackrgb(pixel, r, g, b);
  return b;
}

// Pixels of a w x h sprite from a function of (column, row from the top),
// stored bottom row first as sprites hold them.
inline std::vector<uint16_t> Pixels(int width, int height, const std::function<uint16_t(int, int)>& pixel) {
  std::vector<uint16_t> pixels(static_cast<size_t>(width) * height);
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < width; ++column)
      pixels[static_cast<size_t>(height - 1 - row) * width + column] = pixel(column, row);
  return pixels;
}

// Fills a sprite with one colour (or with a shape).
inline void MakeSprite(CSprite& sprite, int width, int height, const std::function<uint16_t(int, int)>& pixel,
                       int transColor = kNoTransColor) {
  const auto pixels = Pixels(width, height, pixel);
  sprite.FSetSprite(width, height, pixels.data(), 0, 0, width, height, transColor, 2);
}
inline void MakeSolidSprite(CSprite& sprite, int width, int height, uint16_t colour) {
  MakeSprite(sprite, width, height, [colour](int, int) { return colour; });
}

// An owner with a clock the test sets.
using TestOwner = ClockOwner;

// The screen buffer, active and the sprites' default buffer, cleared to 0,
// and a picture folder of the test's own.
class ObjectTest : public rastertest::RasterTest {
 protected:
  void SetUp() override {
    RasterTest::SetUp();
    screen_ = MakeActiveBuffer(kScreenWidth, kScreenHeight);
    CSprite::SetupStatics(screen_);
    SetPictureFolderPrefix(pictures_.Path().string() + "/");
  }
  void TearDown() override {
    ResetSpriteArray();
    SetPictureFolderPrefix("");
    RasterTest::TearDown();
  }

  uint16_t At(int x, int y) const { return rastertest::Pixel16(screen_, x, y); }
  void Clear() { rastertest::FillSlot(screen_, 0); }
  // Writes a JPEG picture under the picture folder ("bitmap\\rb\\x.jpg").
  void PutPicture(const std::string& name, int width, int height, const PictureFunction& rgb) const {
    WriteJpeg(pictures_, name, width, height, rgb);
  }

  int screen_ = -1;
  testsupport::TempDir pictures_{"object-pictures"};
};

// The same with the sound layer (its audio root a folder of the test's own)
// and an owner that plays through it.
class ObjectSoundTest : public soundtest::SoundLayerTest {
 protected:
  void SetUp() override {
    SoundLayerTest::SetUp();
    rastertest::StartDisplay({});
    screen_ = rl_createbuffer(kScreenWidth, kScreenHeight);
    rl_setactivebuffer(screen_);
    rastertest::FillSlot(screen_, 0);
    CSprite::SetupStatics(screen_);
    SetPictureFolderPrefix(pictures_.Path().string() + "/");
    owner_.sound = &sound_;
  }
  void TearDown() override {
    ResetSpriteArray();
    SetPictureFolderPrefix("");
    rastertest::StopDisplay();
    SoundLayerTest::TearDown();
  }

  // Time passes for the owner's clock and the mixer together.
  void Pass(uint32_t ms) {
    owner_.clock += ms;
    Advance(ms);
  }
  uint16_t At(int x, int y) const { return rastertest::Pixel16(screen_, x, y); }
  void Clear() { rastertest::FillSlot(screen_, 0); }
  void PutPicture(const std::string& name, int width, int height, const PictureFunction& rgb) const {
    WriteJpeg(pictures_, name, width, height, rgb);
  }

  int screen_ = -1;
  TestOwner owner_;
  testsupport::TempDir pictures_{"object-pictures"};
};

}  // namespace objecttest
