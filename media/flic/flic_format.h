// The FLC animation file as the player reads it and the project's writer
// makes it. Every number is stored least significant byte first.
//
//   header (128 bytes)      size, magic 0xAF12, frame count, width, height,
//                           depth 8, flags 3, speed, ..., offsets of frames
//                           1 and 2
//   frame (16-byte header)  size (header included), type 0xF1FA, chunk
//                           count, 8 reserved bytes; then its chunks
//   chunk (6-byte header)   size (header included), type; then its data
//
// After the last frame an animation holds one more, the ring frame, which
// leads from the last picture back to the first for looping players.
#pragma once

#include <cstddef>
#include <cstdint>

namespace flic {

inline constexpr size_t kHeaderSize = 128;
inline constexpr size_t kFrameHeaderSize = 16;
inline constexpr size_t kChunkHeaderSize = 6;

// Offsets of the header fields used here.
inline constexpr size_t kHeaderFileSizeAt = 0;
inline constexpr size_t kHeaderMagicAt = 4;
inline constexpr size_t kHeaderFramesAt = 6;
inline constexpr size_t kHeaderWidthAt = 8;
inline constexpr size_t kHeaderHeightAt = 10;
inline constexpr size_t kHeaderDepthAt = 12;
inline constexpr size_t kHeaderFlagsAt = 14;
inline constexpr size_t kHeaderSpeedAt = 16;
inline constexpr size_t kHeaderAspectXAt = 38;
inline constexpr size_t kHeaderAspectYAt = 40;
inline constexpr size_t kHeaderFrame1At = 80;
inline constexpr size_t kHeaderFrame2At = 84;

inline constexpr uint16_t kFlcMagic = 0xAF12;
inline constexpr uint16_t kFlcDepth = 8;
// Set by the animation program once the file was written to its end.
inline constexpr uint16_t kFlcFlags = 3;
inline constexpr uint16_t kFrameType = 0xF1FA;

// Chunk types.
inline constexpr uint16_t kChunkColor256 = 4;   // palette, 8-bit components
inline constexpr uint16_t kChunkDeltaFlc = 7;   // word-oriented line delta
inline constexpr uint16_t kChunkColor64 = 11;   // palette, 6-bit components
inline constexpr uint16_t kChunkDeltaFli = 12;  // byte-oriented delta (skipped)
inline constexpr uint16_t kChunkBlack = 13;     // an empty picture
inline constexpr uint16_t kChunkByteRun = 15;   // run-length coded picture
inline constexpr uint16_t kChunkCopy = 16;      // the picture uncompressed
inline constexpr uint16_t kChunkStamp = 18;     // postage stamp (skipped)

// Opcode words of a delta line: the top two bits tell them apart.
inline constexpr uint16_t kDeltaOpcodeMask = 0xC000;
inline constexpr uint16_t kDeltaSkipLines = 0xC000;  // minus the lines to skip
inline constexpr uint16_t kDeltaLastPixel = 0x8000;  // low byte: the line's last pixel

inline uint16_t ReadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
inline uint32_t ReadU32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}

}  // namespace flic
