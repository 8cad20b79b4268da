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

// The chroma terms in fixed point: trunc((mul x (v - 128) + add) / 2^shift)
// gives a table's value for every chroma byte v, and the same with mul and
// add negated gives the value negated (the tables truncate toward zero, so
// they are odd around the half added). Checked for all 256 bytes below.
struct ChromaFixed {
  int shift;
  int16_t mul;
  int16_t add;
};
inline constexpr ChromaFixed kCrToRedFixed{14, 22970, 8178};
inline constexpr ChromaFixed kCbToGreenFixed{16, 22551, 32492};
inline constexpr ChromaFixed kCrToGreenFixed{15, 23398, 16084};
inline constexpr ChromaFixed kCbToBlueFixed{14, 29033, 8165};

constexpr int32_t TruncatingShift(int32_t n, int shift) { return n >= 0 ? n >> shift : -((-n) >> shift); }

constexpr bool FixedMatchesTable(const ChromaFixed& f, const std::array<int32_t, 256>& table) {
  for (int v = 0; v < 256; ++v) {
    const int32_t n = f.mul * (v - 128) + f.add;
    if (TruncatingShift(n, f.shift) != table[v] || TruncatingShift(-n, f.shift) != -table[v]) return false;
  }
  return true;
}
static_assert(FixedMatchesTable(kCrToRedFixed, kCrToRed));
static_assert(FixedMatchesTable(kCbToGreenFixed, kCbToGreen));
static_assert(FixedMatchesTable(kCrToGreenFixed, kCrToGreen));
static_assert(FixedMatchesTable(kCbToBlueFixed, kCbToBlue));

#if WIMBEL_JPEG_COLOR_X86

// The 16-bit layouts sixteen pixels at a time, with the same sums, clamps
// and shifts as the packing tables: the chroma terms are computed in
// fixed point (equal to the tables, see above) eight chroma samples at a
// time in 32-bit lanes, spread to the pixels they cover in 16-bit lanes,
// added to the samples, clamped to 0..255 and packed. `kRedShift` and
// `kGreenShift` are the layout's, as in MakePackTables.
constexpr int kVectorPixels = 16;
#define WIMBEL_COLOR_AVX2 __attribute__((target("avx2"), always_inline)) inline

// Eight chroma bytes as 16-bit pairs (v - 128, 1), one pair a 32-bit lane.
WIMBEL_COLOR_AVX2 __m256i ChromaPairs(const uint8_t* c) {
  const __m256i v = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(c)));
  return _mm256_blend_epi16(_mm256_sub_epi32(v, _mm256_set1_epi32(128)), _mm256_set1_epi32(1 << 16), 0xAA);
}

// One term of eight chroma samples (negated when kNegate), 32-bit lanes.
template <const ChromaFixed& kFixed, bool kNegate>
WIMBEL_COLOR_AVX2 __m256i ChromaTerm(__m256i pairs) {
  constexpr int32_t mul = kNegate ? -kFixed.mul : kFixed.mul;
  constexpr int32_t add = kNegate ? -kFixed.add : kFixed.add;
  const __m256i n = _mm256_madd_epi16(pairs, _mm256_set1_epi32(static_cast<int32_t>((mul & 0xFFFF) | (add << 16))));
  return _mm256_sign_epi32(_mm256_srli_epi32(_mm256_abs_epi32(n), kFixed.shift), n);
}

// Red, green and blue terms of eight chroma samples, 32-bit lanes.
struct Terms8 {
  __m256i red;
  __m256i green;
  __m256i blue;
};
WIMBEL_COLOR_AVX2 Terms8 ChromaTerms8(const uint8_t* cb, const uint8_t* cr) {
  const __m256i b = ChromaPairs(cb);
  const __m256i r = ChromaPairs(cr);
  return Terms8{ChromaTerm<kCrToRedFixed, false>(r),
                _mm256_add_epi32(ChromaTerm<kCbToGreenFixed, true>(b), ChromaTerm<kCrToGreenFixed, true>(r)),
                ChromaTerm<kCbToBlueFixed, false>(b)};
}

// Each 32-bit term twice, as 16-bit lanes: the terms of 16 pixels at two
// pixels a chroma sample.
WIMBEL_COLOR_AVX2 __m256i Doubled(__m256i t) { return _mm256_blend_epi16(t, _mm256_slli_epi32(t, 16), 0xAA); }
// Two sets of eight 32-bit terms as sixteen 16-bit lanes in order.
WIMBEL_COLOR_AVX2 __m256i Packed(__m256i low, __m256i high) {
  return _mm256_permute4x64_epi64(_mm256_packs_epi32(low, high), 0xD8);
}

// Sample plus term, clamped to 0..255, in 16-bit lanes.
WIMBEL_COLOR_AVX2 __m256i ClampedSum(__m256i luma, __m256i term) {
  const __m256i sum = _mm256_add_epi16(luma, term);
  return _mm256_min_epi16(_mm256_max_epi16(sum, _mm256_setzero_si256()), _mm256_set1_epi16(255));
}

// Converts `rows` (1 or 2) rows of samples that share the chroma row.
template <int kRedShift, int kGreenShift, int kStep>
__attribute__((target("avx2"))) int ConvertColour16Avx2(const uint8_t* const* y, int rows, const uint8_t* cb,
                                                        const uint8_t* cr, uint8_t* const* out, int width) {
  const __m256i redMask = _mm256_set1_epi16(0xF8);
  int x = 0;
  for (; x + kVectorPixels <= width; x += kVectorPixels) {
    __m256i red;
    __m256i green;
    __m256i blue;
    if constexpr (kStep == 2) {
      const Terms8 t = ChromaTerms8(cb + x / 2, cr + x / 2);
      red = Doubled(t.red);
      green = Doubled(t.green);
      blue = Doubled(t.blue);
    } else {
      const Terms8 low = ChromaTerms8(cb + x, cr + x);
      const Terms8 high = ChromaTerms8(cb + x + 8, cr + x + 8);
      red = Packed(low.red, high.red);
      green = Packed(low.green, high.green);
      blue = Packed(low.blue, high.blue);
    }
    for (int r = 0; r < rows; ++r) {
      const __m256i luma = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(y[r] + x)));
      const __m256i rr = _mm256_slli_epi16(_mm256_and_si256(ClampedSum(luma, red), redMask), kRedShift);
      const __m256i gg = _mm256_slli_epi16(_mm256_srli_epi16(ClampedSum(luma, green), kGreenShift), 5);
      const __m256i bb = _mm256_srli_epi16(ClampedSum(luma, blue), 3);
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(out[r] + 2 * x), _mm256_or_si256(_mm256_or_si256(rr, gg), bb));
    }
  }
  return x;
}

#undef WIMBEL_COLOR_AVX2

// The pixels from the start of the rows that the vector code converted (a
// multiple of 16; 0 where it does not apply).
template <typename Pack>
int ConvertColourVector(const uint8_t* const* y, int rows, const uint8_t* cb, const uint8_t* cr, int step,
                        uint8_t* const* out, int width) {
  if (!ProcessorHasAvx2()) return 0;
  if constexpr (std::is_same_v<Pack, Pack565>) {
    if (step == 1) return ConvertColour16Avx2<8, 2, 1>(y, rows, cb, cr, out, width);
    if (step == 2) return ConvertColour16Avx2<8, 2, 2>(y, rows, cb, cr, out, width);
  } else if constexpr (std::is_same_v<Pack, Pack555>) {
    if (step == 1) return ConvertColour16Avx2<7, 3, 1>(y, rows, cb, cr, out, width);
    if (step == 2) return ConvertColour16Avx2<7, 3, 2>(y, rows, cb, cr, out, width);
  }
  return 0;
}

#else

template <typename Pack>
int ConvertColourVector(const uint8_t* const*, int, const uint8_t*, const uint8_t*, int, uint8_t* const*, int) {
  return 0;
}

#endif

// The plain conversion of one row, from `first` pixels on.
template <typename Pack>
void ConvertPlain(const uint8_t* y, const uint8_t* cb, const uint8_t* cr, int step, uint8_t* out, int width,
                  int first) {
  y += first;
  out += first * Pack::kBytes;
  width -= first;
  if (cb == nullptr || cr == nullptr) {
    ConvertGrey<Pack>(y, out, width);
    return;
  }
  // `first` is a whole number of chroma steps.
  cb += first / step;
  cr += first / step;
  if (step == 1) {
    ConvertColour<Pack, 1>(y, cb, cr, step, out, width);
  } else if (step == 2) {
    ConvertColour<Pack, 2>(y, cb, cr, step, out, width);
  } else {
    ConvertColour<Pack, 0>(y, cb, cr, step, out, width);
  }
}

template <typename Pack>
void Convert(const uint8_t* const* y, int rows, const uint8_t* cb, const uint8_t* cr, int step, uint8_t* const* out,
             int width, bool vector) {
  // The vector code takes whole groups of pixels; the rest goes on below.
  const int done =
      vector && cb != nullptr && cr != nullptr ? ConvertColourVector<Pack>(y, rows, cb, cr, step, out, width) : 0;
  for (int r = 0; r < rows; ++r) ConvertPlain<Pack>(y[r], cb, cr, step, out[r], width, done);
}

void ConvertAny(OutputFormat format, const uint8_t* const* y, int rows, const uint8_t* cb, const uint8_t* cr,
                int chromaStep, uint8_t* const* out, int width, bool vector) {
  if (chromaStep < 1) chromaStep = 1;
  switch (format) {
    case OutputFormat::kRgb565:
      Convert<Pack565>(y, rows, cb, cr, chromaStep, out, width, vector);
      break;
    case OutputFormat::kRgb555:
      Convert<Pack555>(y, rows, cb, cr, chromaStep, out, width, vector);
      break;
    case OutputFormat::kBgr24:
      Convert<PackBgr24>(y, rows, cb, cr, chromaStep, out, width, vector);
      break;
    case OutputFormat::kBgr32:
      Convert<PackBgr32>(y, rows, cb, cr, chromaStep, out, width, vector);
      break;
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

void ConvertRows(OutputFormat format, const uint8_t* const y[2], int rows, const uint8_t* cb, const uint8_t* cr,
                 int chromaStep, uint8_t* const out[2], int width) {
  ConvertAny(format, y, rows < 2 ? 1 : 2, cb, cr, chromaStep, out, width, true);
}

void ConvertRow(OutputFormat format, const uint8_t* y, const uint8_t* cb, const uint8_t* cr, int chromaStep,
                uint8_t* out, int width) {
  ConvertAny(format, &y, 1, cb, cr, chromaStep, &out, width, true);
}

void ConvertRowPlain(OutputFormat format, const uint8_t* y, const uint8_t* cb, const uint8_t* cr, int chromaStep,
                     uint8_t* out, int width) {
  ConvertAny(format, &y, 1, cb, cr, chromaStep, &out, width, false);
}

}  // namespace jpeg
