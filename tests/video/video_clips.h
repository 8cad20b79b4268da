// Small generated clips for the video tests: every frame one solid colour
// of its own (exact in 5-6-5, so a copied pixel names its frame), or a
// picture of blocks whose colours name their place, with an optional sound
// track whose level names the frame it belongs to.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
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

// Where the header fields of an AVI file's chunks start: the main header
// ("avih"), and the stream header ("strh") and format ("strf") of its
// pictures and of its sound. 0 for a chunk the file lacks.
struct AviHeaders {
  size_t main = 0;
  size_t pictureHeader = 0;
  size_t pictureFormat = 0;
  size_t soundHeader = 0;
  size_t soundFormat = 0;
};

inline uint32_t Le32(const std::vector<char>& bytes, size_t at) {
  uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<uint8_t>(bytes[at + static_cast<size_t>(i)]);
  return value;
}

inline void PutLe32(std::vector<char>& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + static_cast<size_t>(i)] = static_cast<char>(value >> (8 * i));
}

inline AviHeaders FindAviHeaders(const std::vector<char>& bytes) {
  AviHeaders found;
  size_t* format = nullptr;  // the "strf" of the stream whose "strh" came last
  // The chunks of a RIFF file: an id, a size, the data; a "LIST" holds chunks.
  auto walk = [&](auto&& self, size_t at, size_t end) -> void {
    while (at + 8 <= end) {
      const std::string id(bytes.data() + at, 4);
      const size_t size = Le32(bytes, at + 4);
      const size_t data = at + 8;
      if (id == "RIFF" || id == "LIST") {
        self(self, data + 4, std::min(end, data + size));
      } else if (id == "avih") {
        found.main = data;
      } else if (id == "strh") {
        const std::string type(bytes.data() + data, 4);
        if (type == "vids") {
          found.pictureHeader = data;
          format = &found.pictureFormat;
        } else if (type == "auds") {
          found.soundHeader = data;
          format = &found.soundFormat;
        }
      } else if (id == "strf" && format != nullptr) {
        *format = data;
        format = nullptr;
      }
      at = data + size + (size & 1);
    }
  };
  walk(walk, 0, bytes.size());
  return found;
}

// The picture size as an AVI file states it (main header, stream header,
// picture format), not as its frames hold it.
inline void SetAviPictureSize(std::vector<char>& bytes, uint32_t width, uint32_t height) {
  const AviHeaders at = FindAviHeaders(bytes);
  ASSERT_NE(at.main, 0u);
  ASSERT_NE(at.pictureFormat, 0u);
  PutLe32(bytes, at.main + 32, width);
  PutLe32(bytes, at.main + 36, height);
  PutLe32(bytes, at.pictureFormat + 4, width);
  PutLe32(bytes, at.pictureFormat + 8, height);
}

// The frame count as an AVI file states it (main header and stream header).
inline void SetAviFrameCount(std::vector<char>& bytes, uint32_t frames) {
  const AviHeaders at = FindAviHeaders(bytes);
  ASSERT_NE(at.pictureHeader, 0u);
  PutLe32(bytes, at.main + 16, frames);
  PutLe32(bytes, at.pictureHeader + 32, frames);
}

// The sound track's rate as an AVI file states it (stream header's rate
// over scale, and the format's samples and bytes per second).
inline void SetAviSoundRate(std::vector<char>& bytes, uint32_t rate) {
  const AviHeaders at = FindAviHeaders(bytes);
  ASSERT_NE(at.soundFormat, 0u);
  PutLe32(bytes, at.soundHeader + 20, 1);
  PutLe32(bytes, at.soundHeader + 24, rate);
  PutLe32(bytes, at.soundFormat + 4, rate);
  PutLe32(bytes, at.soundFormat + 8, rate * 2);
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
