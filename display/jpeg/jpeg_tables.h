// Constants and small records shared by the decoder's parts: marker codes,
// the zig-zag order, quantisation tables and the status every step returns.
#pragma once

#include <array>
#include <cstdint>

namespace jpeg {

inline constexpr int kBlockSide = 8;
inline constexpr int kBlockArea = 64;
// Pictures above this size in either direction are refused: no picture of
// the program comes near it, and it bounds every buffer a header can ask for.
inline constexpr int kMaxDimension = 8192;
inline constexpr int kMaxComponents = 3;
inline constexpr int kQuantTableCount = 4;
// Huffman tables live at class x 2 + id: DC 0 and 1, then AC 0 and 1.
inline constexpr int kHuffmanTableCount = 4;
inline constexpr int kMaxSamplingFactor = 4;

// Marker codes (the byte after FF).
inline constexpr uint8_t kMarkerSof0 = 0xC0;
inline constexpr uint8_t kMarkerDht = 0xC4;
inline constexpr uint8_t kMarkerRst0 = 0xD0;
inline constexpr uint8_t kMarkerRst7 = 0xD7;
inline constexpr uint8_t kMarkerSoi = 0xD8;
inline constexpr uint8_t kMarkerEoi = 0xD9;
inline constexpr uint8_t kMarkerSos = 0xDA;
inline constexpr uint8_t kMarkerDqt = 0xDB;
inline constexpr uint8_t kMarkerDri = 0xDD;

inline constexpr bool IsRestartMarker(int code) { return code >= kMarkerRst0 && code <= kMarkerRst7; }

// Natural (row-major) position of the k-th coefficient in zig-zag order.
inline constexpr std::array<uint8_t, kBlockArea> kZigzagToNatural = {
    0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
    41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
    30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

// One quantisation table, kept in natural order (as the file's zig-zag
// order is undone) and in zig-zag order for the coefficient decoder.
struct QuantTable {
  bool defined = false;
  std::array<uint16_t, kBlockArea> natural{};
  std::array<uint16_t, kBlockArea> zigzag{};
};

// What a step of the decoder found. kEnded: the data stopped before the
// step was complete; kInvalid: the data breaks a rule, with a short reason.
struct Status {
  enum Code { kOk, kEnded, kInvalid };
  Code code = kOk;
  const char* reason = "";

  static Status Ok() { return {}; }
  static Status Ended() { return {kEnded, "the data ends early"}; }
  static Status Invalid(const char* why) { return {kInvalid, why}; }
  bool ok() const { return code == kOk; }
};

}  // namespace jpeg
