/*
 * Copies 16-bit pixels from source rows onto buffer rows, keeping the buffer's pixel wherever the
 * source holds 0. TransparentRows16 settles on one block function at its first call, and that
 * function walks the rows by byte steps. Within a row the work passes from wide blocks to narrow
 * ones: sixteen pixels under AVX2, then eight, then single pixels, so no access goes beyond count
 * pixels. Nothing is clipped here; the caller must pass rows that lie inside both images.
 */
#include "display/raster/raster_rows.h"

#include <cstring>

#include "display/jpeg/jpeg_cpu.h"
#include "display/raster/raster_state.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define WIMBEL_ROWS_X86 1
#endif

namespace raster {
namespace {

// Eight pixels at a time: a lane mask from the comparison with 0 selects
// the source pixel or keeps the buffer's.
using RowLanes16 = uint16_t __attribute__((vector_size(16)));

#ifdef WIMBEL_ROWS_X86
// Sixteen pixels at a time. A block with no transparent pixel is stored
// without reading the buffer, and a block of transparent pixels only is
// left alone: sprites are mostly runs of one or the other.
__attribute__((target("avx2"))) void Lanes16Row(const uint8_t* from, uint8_t* to, int count) {
  const __m256i zero = _mm256_setzero_si256();
  int i = 0;
  for (; i + 16 <= count; i += 16) {
    const __m256i src = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i * 2));
    const __m256i clear = _mm256_cmpeq_epi16(src, zero);
    // Each pixel gives two mask bits, one per byte: pixel 3 alone transparent gives 0xC0, all
    // sixteen give 0xFFFFFFFF.
    const unsigned mask = static_cast<unsigned>(_mm256_movemask_epi8(clear));
    if (mask == 0xFFFFFFFFu) continue;
    __m256i* at = reinterpret_cast<__m256i*>(to + i * 2);
    if (mask == 0) {
      _mm256_storeu_si256(at, src);
    } else {
      _mm256_storeu_si256(at, _mm256_blendv_epi8(src, _mm256_loadu_si256(at), clear));
    }
  }
  // At most 15 pixels remain. A count of 29 leaves 13 here: eight go as one block, five singly.
  if (i < count) TransparentRow16Lanes8(from + i * 2, to + i * 2, count - i);
}

__attribute__((target("avx2"))) void Lanes16Rows(const uint8_t* from, ptrdiff_t fromStep, uint8_t* to,
                                                 ptrdiff_t toStep, int rows, int count) {
  // Steps are signed byte distances, so a negative one walks the rows backwards through memory.
  for (int r = 0; r < rows; ++r) Lanes16Row(from + r * fromStep, to + r * toStep, count);
}
#endif

void Lanes8Rows(const uint8_t* from, ptrdiff_t fromStep, uint8_t* to, ptrdiff_t toStep, int rows, int count) {
  for (int r = 0; r < rows; ++r) TransparentRow16Lanes8(from + r * fromStep, to + r * toStep, count);
}

using RowsFunction = void (*)(const uint8_t*, ptrdiff_t, uint8_t*, ptrdiff_t, int, int);

RowsFunction ChosenRows() {
#ifdef WIMBEL_ROWS_X86
  // This test must guard the AVX2 version, whose instructions fault on a processor without them.
  if (jpeg::ProcessorHasAvx2()) return &Lanes16Rows;
#endif
  return &Lanes8Rows;
}

}  // namespace

void TransparentRow16Plain(const uint8_t* from, uint8_t* to, int count) {
  const AliasU16* src = reinterpret_cast<const AliasU16*>(from);
  AliasU16* dst = reinterpret_cast<AliasU16*>(to);
  for (int i = 0; i < count; ++i) {
    if (src[i]) dst[i] = src[i];
  }
}

void TransparentRow16Lanes8(const uint8_t* from, uint8_t* to, int count) {
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    RowLanes16 src, dst;
    std::memcpy(&src, from + i * 2, sizeof src);
    std::memcpy(&dst, to + i * 2, sizeof dst);
    const RowLanes16 opaque = static_cast<RowLanes16>(src != 0);
    dst = (src & opaque) | (dst & ~opaque);
    std::memcpy(to + i * 2, &dst, sizeof dst);
  }
  TransparentRow16Plain(from + i * 2, to + i * 2, count - i);
}

bool TransparentRow16Lanes16(const uint8_t* from, uint8_t* to, int count) {
#ifdef WIMBEL_ROWS_X86
  if (!jpeg::ProcessorHasAvx2()) return false;
  Lanes16Row(from, to, count);
  return true;
#else
  (void)from, (void)to, (void)count;
  return false;
#endif
}

void TransparentRows16(const uint8_t* from, ptrdiff_t fromStep, uint8_t* to, ptrdiff_t toStep, int rows,
                       int count) {
  // Initialised once, even when threads race to the first call; later calls skip the processor
  // test.
  static const RowsFunction put = ChosenRows();
  put(from, fromStep, to, toStep, rows, count);
}

}  // namespace raster
