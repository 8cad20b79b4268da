// Rows of 16-bit pixels put onto a buffer row where 0 is transparent: the
// version the processor runs best, chosen once, and the plain loop every
// version must match pixel for pixel.
#pragma once

#include <cstddef>
#include <cstdint>

namespace raster {

// `rows` rows of `count` pixels, row r from `from + r * fromStep` onto
// `to + r * toStep`; a 0 pixel leaves the buffer's.
void TransparentRows16(const uint8_t* from, ptrdiff_t fromStep, uint8_t* to, ptrdiff_t toStep, int rows,
                       int count);

// The versions, for the tests that compare them: one pixel at a time;
// eight at a time (every x86-64 processor); sixteen at a time, false when
// the processor lacks AVX2.
void TransparentRow16Plain(const uint8_t* from, uint8_t* to, int count);
void TransparentRow16Lanes8(const uint8_t* from, uint8_t* to, int count);
bool TransparentRow16Lanes16(const uint8_t* from, uint8_t* to, int count);

}  // namespace raster
