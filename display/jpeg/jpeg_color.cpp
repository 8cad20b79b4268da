#include "display/jpeg/jpeg_color.h"

#include <type_traits>

#include "display/jpeg/jpeg_cpu.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define WIMBEL_JPEG_COLOR_X86 1
#endif

namespace jpeg {
namespace {

// Sums of a sample and a chroma term lie in -226..480; this table clamps
// them to 0..255 from an index offset by kClampBias.
constexpr int kClampBias = 256;
constexpr std::array<uint8_t, 1024> MakeClampTable() {
  std::array<uint8_t, 1024> table{};
  for (int i = 0; i < 1024; ++i) {
    const int v = i - kClampBias;
    table[i] = static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
  }
  return table;
}
constexpr std::array<uint8_t, 1024> kClamp = MakeClampTable();

// The 16-bit layouts pack through tables indexed like kClamp, each entry
// the clamped channel already shifted into place.
struct PackTables16 {
  std::array<uint16_t, 1024> red{};
  std::array<uint16_t, 1024> green{};
  std::array<uint16_t, 1024> blue{};
};

constexpr PackTables16 MakePackTables(int redShift, int greenShift) {
  PackTables16 t;
  for (int i = 0; i < 1024; ++i) {
    const unsigned v = kClamp[i];
    t.red[i] = static_cast<uint16_t>((v & 0xF8) << redShift);
    t.green[i] = static_cast<uint16_t>((v >> greenShift) << 5);
    t.blue[i] = static_cast<uint16_t>(v >> 3);
  }
  return t;
}

// 5-6-5: (red & 0xF8) << 8 | (green >> 2) << 5 | blue >> 3.
constexpr PackTables16 kPack565 = MakePackTables(8, 2);
// 5-5-5: (red & 0xF8) << 7 | (green >> 3) << 5 | blue >> 3.
constexpr PackTables16 kPack555 = MakePackTables(7, 3);

// Each packer takes the unclamped sums (sample plus chroma term) offset by
// kClampBias.
template <const PackTables16& kTables>
struct Pack16 {
  static constexpr int kBytes = 2;
  static void Put(uint8_t* out, int r, int g, int b) {
    const unsigned pixel = kTables.red[r] | kTables.green[g] | kTables.blue[b];
    out[0] = static_cast<uint8_t>(pixel);
    out[1] = static_cast<uint8_t>(pixel >> 8);
  }
};
using Pack565 = Pack16<kPack565>;
using Pack555 = Pack16<kPack555>;

struct PackBgr24 {
  static constexpr int kBytes = 3;
  static void Put(uint8_t* out, int r, int g, int b) {
    out[0] = kClamp[b];
    out[1] = kClamp[g];
    out[2] = kClamp[r];
  }
};
struct PackBgr32 {
  static constexpr int kBytes = 4;
  static void Put(uint8_t* out, int r, int g, int b) {
    out[0] = kClamp[b];
    out[1] = kClamp[g];
    out[2] = kClamp[r];
    out[3] = 0;
  }
};

// The chroma terms are looked up once per chroma sample and serve the
// `kStep` pixels it covers (kStep 0: the step given at run time).
template <typename Pack, int kStep>
void ConvertColour(const uint8_t* y, const uint8_t* cb, const uint8_t* cr, int step, uint8_t* out, int width) {
  if constexpr (kStep != 0) step = kStep;
  int x = 0;
  for (int c = 0; x < width; ++c) {
    const int red = kCrToRed[cr[c]] + kClampBias;
    const int green = kClampBias - kCbToGreen[cb[c]] - kCrToGreen[cr[c]];
    const int blue = kCbToBlue[cb[c]] + kClampBias;
    const int end = x + step < width ? x + step : width;
    for (; x < end; ++x, out += Pack::kBytes) Pack::Put(out, y[x] + red, y[x] + green, y[x] + blue);
  }
}

template <typename Pack>
void ConvertGrey(const uint8_t* y, uint8_t* out, int width) {
  for (int x = 0; x < width; ++x, out += Pack::kBytes) {
    const int v = y[x] + kClampBias;
    Pack::Put(out, v, v, v);
  }
}

#if WIMBEL_JPEG_COLOR_X86

// The 16-bit layouts sixteen pixels at a time, with the same sums, clamps
// and shifts as the packing tables: the chroma terms of the pixels are
// looked up per chroma sample into small arrays, then added to the samples
// in 16-bit lanes, clamped to 0..255 and packed. `kRedShift` and
// `kGreenShift` are the layout's, as in MakePackTables.
constexpr int kVectorPixels = 16;

// Sample plus term, clamped to 0..255, in 16-bit lanes.
__attribute__((target("avx2"), always_inline)) inline __m256i ClampedSum(__m256i luma, const int16_t* term) {
  const __m256i sum = _mm256_add_epi16(luma, _mm256_load_si256(reinterpret_cast<const __m256i*>(term)));
  return _mm256_min_epi16(_mm256_max_epi16(sum, _mm256_setzero_si256()), _mm256_set1_epi16(255));
}

template <int kRedShift, int kGreenShift, int kStep>
__attribute__((target("avx2"))) int ConvertColour16Avx2(const uint8_t* y, const uint8_t* cb, const uint8_t* cr,
                                                         uint8_t* out, int width) {
  constexpr int kChroma = kVectorPixels / kStep;
  const __m256i redMask = _mm256_set1_epi16(0xF8);
  int x = 0;
  for (; x + kVectorPixels <= width; x += kVectorPixels, out += 2 * kVectorPixels) {
    alignas(32) int16_t terms[3][kVectorPixels];
    const int c0 = x / kStep;
    for (int i = 0; i < kChroma; ++i) {
      const uint8_t b = cb[c0 + i];
      const uint8_t r = cr[c0 + i];
      for (int k = 0; k < kStep; ++k) {
        terms[0][i * kStep + k] = static_cast<int16_t>(kCrToRed[r]);
        terms[1][i * kStep + k] = static_cast<int16_t>(-kCbToGreen[b] - kCrToGreen[r]);
        terms[2][i * kStep + k] = static_cast<int16_t>(kCbToBlue[b]);
      }
    }
    const __m256i luma = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(y + x)));
    const __m256i red = _mm256_slli_epi16(_mm256_and_si256(ClampedSum(luma, terms[0]), redMask), kRedShift);
    const __m256i green = _mm256_slli_epi16(_mm256_srli_epi16(ClampedSum(luma, terms[1]), kGreenShift), 5);
    const __m256i blue = _mm256_srli_epi16(ClampedSum(luma, terms[2]), 3);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), _mm256_or_si256(_mm256_or_si256(red, green), blue));
  }
  return x;
}

// The pixels from the start of the row that the vector code converted (a
// multiple of 16; 0 where it does not apply).
template <typename Pack>
int ConvertColourVector(const uint8_t* y, const uint8_t* cb, const uint8_t* cr, int step, uint8_t* out, int width) {
  if (!ProcessorHasAvx2()) return 0;
  if constexpr (std::is_same_v<Pack, Pack565>) {
    if (step == 1) return ConvertColour16Avx2<8, 2, 1>(y, cb, cr, out, width);
    if (step == 2) return ConvertColour16Avx2<8, 2, 2>(y, cb, cr, out, width);
  } else if constexpr (std::is_same_v<Pack, Pack555>) {
    if (step == 1) return ConvertColour16Avx2<7, 3, 1>(y, cb, cr, out, width);
    if (step == 2) return ConvertColour16Avx2<7, 3, 2>(y, cb, cr, out, width);
  }
  return 0;
}

#else

template <typename Pack>
int ConvertColourVector(const uint8_t*, const uint8_t*, const uint8_t*, int, uint8_t*, int) {
  return 0;
}

#endif

template <typename Pack>
void Convert(const uint8_t* y, const uint8_t* cb, const uint8_t* cr, int step, uint8_t* out, int width) {
  if (cb != nullptr && cr != nullptr) {
    // The vector code takes whole groups of pixels; the rest goes on below.
    const int done = ConvertColourVector<Pack>(y, cb, cr, step, out, width);
    if (done > 0) {
      y += done;
      cb += done / step;
      cr += done / step;
      out += done * Pack::kBytes;
      width -= done;
    }
  }
  if (cb == nullptr || cr == nullptr) {
    ConvertGrey<Pack>(y, out, width);
  } else if (step == 1) {
    ConvertColour<Pack, 1>(y, cb, cr, step, out, width);
  } else if (step == 2) {
    ConvertColour<Pack, 2>(y, cb, cr, step, out, width);
  } else {
    ConvertColour<Pack, 0>(y, cb, cr, step, out, width);
  }
}

}  // namespace

int BytesPerPixel(OutputFormat format) {
  switch (format) {
    case OutputFormat::kRgb565:
    case OutputFormat::kRgb555:
      return 2;
    case OutputFormat::kBgr24:
      return 3;
    case OutputFormat::kBgr32:
      return 4;
  }
  return 2;
}

bool OutputFormatFor(int bitsPerPixel, uint32_t layoutWord, OutputFormat* format) {
  switch (bitsPerPixel) {
    case 16:
      *format = layoutWord == kLayoutWord555 ? OutputFormat::kRgb555 : OutputFormat::kRgb565;
      return true;
    case 24:
      *format = OutputFormat::kBgr24;
      return true;
    case 32:
      *format = OutputFormat::kBgr32;
      return true;
    default:
      return false;
  }
}

void ConvertRow(OutputFormat format, const uint8_t* y, const uint8_t* cb, const uint8_t* cr, int chromaStep,
                uint8_t* out, int width) {
  if (chromaStep < 1) chromaStep = 1;
  switch (format) {
    case OutputFormat::kRgb565:
      Convert<Pack565>(y, cb, cr, chromaStep, out, width);
      break;
    case OutputFormat::kRgb555:
      Convert<Pack555>(y, cb, cr, chromaStep, out, width);
      break;
    case OutputFormat::kBgr24:
      Convert<PackBgr24>(y, cb, cr, chromaStep, out, width);
      break;
    case OutputFormat::kBgr32:
      Convert<PackBgr32>(y, cb, cr, chromaStep, out, width);
      break;
  }
}

}  // namespace jpeg
