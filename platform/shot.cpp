#include "platform/shot.h"

#include <png.h>

#include <bit>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

namespace platform {
namespace {

struct Channel {
  int shift = 0;
  int bits = 0;
};

Channel ChannelOf(uint32_t mask) {
  if (mask == 0) return {};
  return {std::countr_zero(mask), std::popcount(mask)};
}

uint8_t Widen(uint32_t pixel, Channel c) {
  if (c.bits == 0) return 0;
  uint32_t v = (pixel >> c.shift) & ((1u << c.bits) - 1);
  if (c.bits >= 8) return static_cast<uint8_t>(v >> (c.bits - 8));
  // Repeat the value's bits downwards: 5 bits 0x1F become 0xFF, 0 stays 0.
  uint32_t out = 0;
  for (int filled = 0; filled < 8; filled += c.bits) out = (out << c.bits) | v;
  int total = ((8 + c.bits - 1) / c.bits) * c.bits;
  return static_cast<uint8_t>(out >> (total - 8));
}

// A channel's 8-bit values, looked up by the channel's bits: a shot widens
// every pixel of the frame, and the scripted runs take hundreds of shots.
class ChannelTable {
 public:
  explicit ChannelTable(Channel c) : channel_(c) {
    if (c.bits > 8) return;
    const uint32_t values = 1u << c.bits;
    for (uint32_t v = 0; v < values; ++v) table_[v] = Widen(v << c.shift, c);
  }
  uint8_t Of(uint32_t pixel) const {
    if (channel_.bits > 8) return Widen(pixel, channel_);
    return table_[(pixel >> channel_.shift) & ((1u << channel_.bits) - 1)];
  }

 private:
  Channel channel_;
  uint8_t table_[256] = {};
};

}  // namespace

bool WritePngShot(const std::string& path, const FrameView& frame) {
  const int bytesPerPixel = frame.format.bitsPerPixel / 8;
  if (frame.pixels == nullptr || frame.width <= 0 || frame.height <= 0 ||
      (bytesPerPixel != 2 && bytesPerPixel != 3 && bytesPerPixel != 4) ||
      frame.pitch < frame.width * bytesPerPixel) {
    std::fprintf(stderr, "shot %s: no picture in a format that can be written\n", path.c_str());
    return false;
  }
  const ChannelTable red(ChannelOf(frame.format.redMask));
  const ChannelTable green(ChannelOf(frame.format.greenMask));
  const ChannelTable blue(ChannelOf(frame.format.blueMask));

  // Kept from shot to shot (one per thread that takes shots): a fresh buffer
  // of a whole frame each time costs more to map and clear than the
  // conversion into it.
  thread_local std::vector<uint8_t> rgb;
  rgb.resize(static_cast<size_t>(frame.width) * frame.height * 3);
  for (int y = 0; y < frame.height; ++y) {
    const uint8_t* row = frame.pixels + static_cast<size_t>(y) * frame.pitch;
    uint8_t* out = rgb.data() + static_cast<size_t>(y) * frame.width * 3;
    for (int x = 0; x < frame.width; ++x) {
      uint32_t pixel = 0;
      // Little-endian pixels, as the surfaces hold them.
      for (int b = 0; b < bytesPerPixel; ++b) pixel |= static_cast<uint32_t>(row[x * bytesPerPixel + b]) << (8 * b);
      out[x * 3 + 0] = red.Of(pixel);
      out[x * 3 + 1] = green.Of(pixel);
      out[x * 3 + 2] = blue.Of(pixel);
    }
  }

  std::error_code ec;
  std::filesystem::path target(path);
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);

  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(frame.width);
  image.height = static_cast<png_uint_32>(frame.height);
  image.format = PNG_FORMAT_RGB;
  // The scripted runs take hundreds of shots that are read back at once:
  // speed matters more than size here (the files come out some 25% larger).
  image.flags = PNG_IMAGE_FLAG_FAST;
  if (!png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), frame.width * 3, nullptr)) {
    std::fprintf(stderr, "shot %s: cannot write: %s\n", path.c_str(), image.message);
    png_image_free(&image);
    return false;
  }
  return true;
}

}  // namespace platform
