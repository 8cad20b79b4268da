// Colour conversion of decoded samples to output pixels: the four chroma
// tables, and the packing into the buffer's pixel layout. No multiplication
// per pixel: table look-ups, additions, a clamp and shifts.
#pragma once

#include <array>
#include <cstdint>

namespace jpeg {

// Output pixel layouts. The 16-bit ones follow the raster library's layout
// word (green right-shift, red left-shift before the shift by 5, green
// mask); 24 bits are the bytes blue, green, red; 32 bits the same in a
// dword whose high byte is 0.
enum class OutputFormat { kRgb565, kRgb555, kBgr24, kBgr32 };

inline constexpr uint32_t kLayoutWord565 = 0x3F0602;
inline constexpr uint32_t kLayoutWord555 = 0x1F0503;

int BytesPerPixel(OutputFormat format);

// The output format of a buffer of `bitsPerPixel`, at 16 bits chosen by the
// layout word. False for 8 bits (and any other depth): nothing is decoded
// into palette buffers.
bool OutputFormatFor(int bitsPerPixel, uint32_t layoutWord, OutputFormat* format);

namespace detail {
// factor x (v - 128) + 0.5, truncated toward zero; the factor is given in
// units of 1/100000 so the tables are exact integers.
constexpr std::array<int32_t, 256> ChromaTable(int64_t factor) {
  std::array<int32_t, 256> table{};
  for (int v = 0; v < 256; ++v) table[v] = static_cast<int32_t>((factor * (v - 128) + 50000) / 100000);
  return table;
}
}  // namespace detail

// Indexed by a chroma byte: Cr to red (1.402), Cb to green (0.34414),
// Cr to green (0.71414), Cb to blue (1.772), each times (v - 128).
inline constexpr std::array<int32_t, 256> kCrToRed = detail::ChromaTable(140200);
inline constexpr std::array<int32_t, 256> kCbToGreen = detail::ChromaTable(34414);
inline constexpr std::array<int32_t, 256> kCrToGreen = detail::ChromaTable(71414);
inline constexpr std::array<int32_t, 256> kCbToBlue = detail::ChromaTable(177200);

// Converts `width` pixels of one row. `cb` and `cr` hold one sample for
// every `chromaStep` pixels (the chroma's horizontal replication); null
// means greyscale: red = green = blue = the sample.
void ConvertRow(OutputFormat format, const uint8_t* y, const uint8_t* cb, const uint8_t* cr, int chromaStep,
                uint8_t* out, int width);
// The same for `rows` (1 or 2) rows that share one row of chroma samples:
// their chroma terms are worked out once for both.
void ConvertRows(OutputFormat format, const uint8_t* const y[2], int rows, const uint8_t* cb, const uint8_t* cr,
                 int chromaStep, uint8_t* const out[2], int width);
// ConvertRow without the processor's vector code, for tests that hold the
// two against each other: the bytes are the same.
void ConvertRowPlain(OutputFormat format, const uint8_t* y, const uint8_t* cb, const uint8_t* cr, int chromaStep,
                     uint8_t* out, int width);

}  // namespace jpeg
