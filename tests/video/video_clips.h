// Small generated clips for the video tests: every frame one solid colour
// of its own (exact in 5-6-5, so a copied pixel names its frame), or a
// picture of blocks whose colours name their place, with an optional sound
// track whose level names the frame it belongs to.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "demo/tools/video_writer.h"

namespace videotest {

struct Colour {
  uint8_t r, g, b;
};

// Distinct for frames 0..31; red and blue multiples of 8, green of 4.
inline Colour FrameColour(int frame) {
  return {static_cast<uint8_t>((frame * 8 + 16) & 0xF8), static_cast<uint8_t>((252 - frame * 4) & 0xFC),
          static_cast<uint8_t>((frame * 56 + 40) & 0xF8)};
}

inline uint16_t Pack565(Colour c) { return static_cast<uint16_t>(((c.r >> 3) << 11) | ((c.g >> 2) << 5) | (c.b >> 3)); }
inline uint16_t Pack555(Colour c) { return static_cast<uint16_t>(((c.r >> 3) << 10) | ((c.g >> 3) << 5) | (c.b >> 3)); }

// The frame whose colour a 5-6-5 pixel is, -1 for none.
inline int FrameOfPixel(uint16_t pixel, int frames) {
  for (int f = 0; f < frames; ++f) {
    if (Pack565(FrameColour(f)) == pixel) return f;
  }
  return -1;
}

// The sound level of frame `frame`'s stretch of the track.
inline int16_t FrameLevel(int frame) { return static_cast<int16_t>(1000 * (frame + 1)); }

struct ClipSpec {
  int frames = 6;
  int width = 32;
  int height = 24;
  int rate = 10;
  int rateDiv = 1;
  bool sound = false;
  int soundRate = 22050;
  // Noise in the bottom half, so that frames take room in the file and a
  // cut or a patch of junk lands inside them.
  bool noisy = false;
  demotools::VideoContainer container = demotools::VideoContainer::kMatroska;
};

// Writes a clip of solid frame colours; with sound, a mono track whose
// samples during frame f are FrameLevel(f).
inline void WriteSolidClip(const std::filesystem::path& path, const ClipSpec& clip) {
  std::filesystem::create_directories(path.parent_path());
  demotools::VideoSpec spec;
  spec.width = clip.width;
  spec.height = clip.height;
  spec.frameRate = clip.rate;
  spec.frameRateDiv = clip.rateDiv;
  spec.frameCount = clip.frames;
  spec.container = clip.container;
  spec.drawFrame = [noisy = clip.noisy](int index, demotools::RgbPicture& picture) {
    const Colour c = FrameColour(index);
    picture.Fill(c.r, c.g, c.b);
    if (!noisy) return;
    uint32_t seed = 12345u + static_cast<uint32_t>(index);
    for (size_t i = picture.rgb.size() / 2; i < picture.rgb.size(); ++i) {
      seed = seed * 1103515245u + 12345u;
      picture.rgb[i] = static_cast<uint8_t>(seed >> 24);
    }
  };
  if (clip.sound) {
    spec.soundRate = clip.soundRate;
    const int64_t perFrame = static_cast<int64_t>(clip.soundRate) * clip.rateDiv / clip.rate;
    for (int f = 0; f < clip.frames; ++f) spec.sound.insert(spec.sound.end(), perFrame, FrameLevel(f));
  }
  const std::string error = demotools::WriteVideo(path.string(), spec);
  ASSERT_EQ(error, "") << path;
}

// The colour of the block at (x, y) of a block picture: 4x4-pixel blocks
// whose red and green count the block column and row.
inline Colour BlockColour(int x, int y) {
  return {static_cast<uint8_t>(((x / 4) * 16 + 8) & 0xF8), static_cast<uint8_t>(((y / 4) * 16 + 4) & 0xFC), 128};
}

// One frame of blocks, width x height.
inline void WriteBlockClip(const std::filesystem::path& path, int width, int height) {
  std::filesystem::create_directories(path.parent_path());
  demotools::VideoSpec spec;
  spec.width = width;
  spec.height = height;
  spec.frameCount = 1;
  spec.drawFrame = [](int, demotools::RgbPicture& picture) {
    for (int y = 0; y < picture.height; y += 4) {
      for (int x = 0; x < picture.width; x += 4) {
        const Colour c = BlockColour(x, y);
        picture.FillRect(x, y, 4, 4, c.r, c.g, c.b);
      }
    }
  };
  ASSERT_EQ(demotools::WriteVideo(path.string(), spec), "");
}

inline std::vector<char> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::vector<char>& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace videotest
