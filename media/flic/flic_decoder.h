// Decoding the chunks of one FLC frame into an 8-bit picture. Plain code on
// bytes in memory: the player reads a whole frame from its file and hands
// it here. Nothing in the bytes is trusted: every count, skip, index and
// run is checked against the chunk, the frame and the picture, and the
// first thing that does not fit makes the frame bad (false) without a
// byte written outside the picture.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace flic {

inline constexpr int kPaletteSize = 256;
// The substitute index of a player that has seen no palette yet.
inline constexpr int kDefaultSubstituteIndex = 2;
// The colour that marks the transparent palette entry: it packs to the
// 16-bit pixel 0, which transparent puts leave out.
inline constexpr uint8_t kTransparentComponent = 2;

struct PaletteColor {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  bool operator==(const PaletteColor&) const = default;
};

// What the chunks change besides the pixels.
struct FrameState {
  std::array<PaletteColor, kPaletteSize> palette{};
  // Stands for pixel value 0 of the animation, so that value 0 becomes the
  // transparent 16-bit 0 when the frame is converted.
  int substituteIndex = kDefaultSubstituteIndex;
  // -1: frames are drawn opaque. Otherwise the palette index of colour
  // (2, 2, 2), found again at each palette.
  int transparentIndex = -1;
};

// The picture the chunks draw into: width x height bytes, top row first.
struct FramePicture {
  uint8_t* pixels = nullptr;
  int width = 0;
  int height = 0;
};

// Decodes `chunkCount` chunks from `data` (the frame after its 16-byte
// header, `size` bytes). False at the first chunk that does not fit; the
// picture and state may then hold part of the frame.
bool DecodeFrameChunks(const uint8_t* data, size_t size, int chunkCount, const FramePicture& picture,
                       FrameState& state);

// The palette index closest to the grey whose three components equal the
// blue of entry 0, over indexes 1 to 255 except the transparent index; the
// lowest index wins a tie.
int ChooseSubstituteIndex(const FrameState& state);

}  // namespace flic
