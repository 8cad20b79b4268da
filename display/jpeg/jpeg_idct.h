// Inverse DCT of one 8x8 block: the accurate integer algorithm of Loeffler,
// Ligtenberg and Moschytz in 13-bit fixed point, two passes (columns, then
// rows), each rounding, then the level shift by 128 and a clamp to 0..255.
#pragma once

#include <cstddef>
#include <cstdint>

namespace jpeg {

// The last zig-zag position inside the block's top-left 4x4 corner: a
// block whose coded coefficients end there has no others.
inline constexpr int kLastZigzagInCorner = 9;

// `coef` holds 64 dequantised coefficients in natural order; the 8x8
// samples go to `out`, rows `stride` bytes apart. Uses the vector version
// where the processor has AVX2. `corner` says that only the top-left 4x4
// coefficients may be non-zero, which the vector version computes with
// fewer operations (the samples are the same).
void InverseDct(const int32_t* coef, uint8_t* out, ptrdiff_t stride, bool corner = false);

// The two versions, for tests that hold them against each other. The
// portable one computes in 64 bits; the vector one in 32-bit lanes, with
// 16-bit multiply-adds where a pass's inputs fit in 16 bits, so it wraps
// (rather than overflows) only on coefficients no encoder produces.
void InverseDctPortable(const int32_t* coef, uint8_t* out, ptrdiff_t stride);
bool HasVectorInverseDct();
void InverseDctVector(const int32_t* coef, uint8_t* out, ptrdiff_t stride, bool corner = false);

// The same result for a block whose only coefficient is DC: every sample
// is the same value.
uint8_t DcOnlySample(int32_t dc);

}  // namespace jpeg
