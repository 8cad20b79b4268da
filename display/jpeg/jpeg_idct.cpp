#include "display/jpeg/jpeg_idct.h"

#include "display/jpeg/jpeg_cpu.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define WIMBEL_JPEG_X86 1
#endif

namespace jpeg {
namespace {

// cos-derived constants scaled by 2^13.
constexpr int kConstBits = 13;
// The first pass keeps 2 bits more than the samples need.
constexpr int kPass1Bits = 2;
constexpr int64_t kFix0_298631336 = 2446;
constexpr int64_t kFix0_390180644 = 3196;
constexpr int64_t kFix0_541196100 = 4433;
constexpr int64_t kFix0_765366865 = 6270;
constexpr int64_t kFix0_899976223 = 7373;
constexpr int64_t kFix1_175875602 = 9633;
constexpr int64_t kFix1_501321110 = 12299;
constexpr int64_t kFix1_847759065 = 15137;
constexpr int64_t kFix1_961570560 = 16069;
constexpr int64_t kFix2_053119869 = 16819;
constexpr int64_t kFix2_562915447 = 20995;
constexpr int64_t kFix3_072711026 = 25172;

// Shift right by n with rounding. The arithmetic is 64-bit so that no
// coefficient a file can hold overflows it.
constexpr int64_t Descale(int64_t x, int n) { return (x + (int64_t{1} << (n - 1))) >> n; }

inline uint8_t ClampSample(int64_t value) {
  value += 128;
  return static_cast<uint8_t>(value < 0 ? 0 : (value > 255 ? 255 : value));
}

// The butterfly shared by both passes: in0..in7 are the eight inputs of
// one column or row, `even0`/`even4` already scaled by 2^13; out0..out7 the
// results before descaling.
struct Butterfly {
  int64_t out[8];
  Butterfly(int64_t in0, int64_t in1, int64_t in2, int64_t in3, int64_t in4, int64_t in5, int64_t in6, int64_t in7) {
    // Even part.
    int64_t z1 = (in2 + in6) * kFix0_541196100;
    const int64_t tmp2 = z1 + in6 * -kFix1_847759065;
    const int64_t tmp3 = z1 + in2 * kFix0_765366865;
    const int64_t tmp0e = (in0 + in4) * (int64_t{1} << kConstBits);
    const int64_t tmp1e = (in0 - in4) * (int64_t{1} << kConstBits);
    const int64_t tmp10 = tmp0e + tmp3;
    const int64_t tmp13 = tmp0e - tmp3;
    const int64_t tmp11 = tmp1e + tmp2;
    const int64_t tmp12 = tmp1e - tmp2;

    // Odd part.
    int64_t tmp0 = in7;
    int64_t tmp1 = in5;
    int64_t t2 = in3;
    int64_t t3 = in1;
    z1 = tmp0 + t3;
    int64_t z2 = tmp1 + t2;
    int64_t z3 = tmp0 + t2;
    int64_t z4 = tmp1 + t3;
    const int64_t z5 = (z3 + z4) * kFix1_175875602;
    tmp0 *= kFix0_298631336;
    tmp1 *= kFix2_053119869;
    t2 *= kFix3_072711026;
    t3 *= kFix1_501321110;
    z1 *= -kFix0_899976223;
    z2 *= -kFix2_562915447;
    z3 *= -kFix1_961570560;
    z4 *= -kFix0_390180644;
    z3 += z5;
    z4 += z5;
    tmp0 += z1 + z3;
    tmp1 += z2 + z4;
    t2 += z2 + z3;
    t3 += z1 + z4;

    out[0] = tmp10 + t3;
    out[7] = tmp10 - t3;
    out[1] = tmp11 + t2;
    out[6] = tmp11 - t2;
    out[2] = tmp12 + tmp1;
    out[5] = tmp12 - tmp1;
    out[3] = tmp13 + tmp0;
    out[4] = tmp13 - tmp0;
  }
};

}  // namespace

uint8_t DcOnlySample(int32_t dc) {
  // Pass 1 gives dc << 2 everywhere, pass 2 descales that by 5.
  return ClampSample(Descale(int64_t{dc} * 4, kPass1Bits + 3));
}

void InverseDctPortable(const int32_t* coef, uint8_t* out, ptrdiff_t stride) {
  int64_t work[64];

  // Pass 1: columns. A column with no AC coefficients gives its DC value
  // (scaled) everywhere, which is what the full computation gives too.
  for (int col = 0; col < 8; ++col) {
    const int32_t* in = coef + col;
    int64_t* ws = work + col;
    if (in[8] == 0 && in[16] == 0 && in[24] == 0 && in[32] == 0 && in[40] == 0 && in[48] == 0 && in[56] == 0) {
      const int64_t dc = int64_t{in[0]} * (1 << kPass1Bits);
      for (int row = 0; row < 8; ++row) ws[row * 8] = dc;
      continue;
    }
    const Butterfly b(in[0], in[8], in[16], in[24], in[32], in[40], in[48], in[56]);
    for (int row = 0; row < 8; ++row) ws[row * 8] = Descale(b.out[row], kConstBits - kPass1Bits);
  }

  // Pass 2: rows, descaled by the 2 extra bits and the factor 8 of the
  // two-dimensional transform.
  for (int row = 0; row < 8; ++row) {
    const int64_t* ws = work + row * 8;
    uint8_t* o = out + row * stride;
    if (ws[1] == 0 && ws[2] == 0 && ws[3] == 0 && ws[4] == 0 && ws[5] == 0 && ws[6] == 0 && ws[7] == 0) {
      const uint8_t value = ClampSample(Descale(ws[0], kPass1Bits + 3));
      for (int i = 0; i < 8; ++i) o[i] = value;
      continue;
    }
    const Butterfly b(ws[0], ws[1], ws[2], ws[3], ws[4], ws[5], ws[6], ws[7]);
    for (int i = 0; i < 8; ++i) o[i] = ClampSample(Descale(b.out[i], kConstBits + kPass1Bits + 3));
  }
}

#if WIMBEL_JPEG_X86

namespace {

// The butterfly of both passes on eight columns (or rows) at once: lane i
// of in[k] is input k of column i. Results before descaling.
#define WIMBEL_AVX2 __attribute__((target("avx2"), always_inline)) inline

WIMBEL_AVX2 __m256i mul(__m256i v, int64_t c) {
  return _mm256_mullo_epi32(v, _mm256_set1_epi32(static_cast<int32_t>(c)));
}
WIMBEL_AVX2 __m256i add(__m256i a, __m256i b) { return _mm256_add_epi32(a, b); }
WIMBEL_AVX2 __m256i sub(__m256i a, __m256i b) { return _mm256_sub_epi32(a, b); }

// The rest of the butterfly, shared by both forms: the even part from
// inputs 0 and 4 and its rotation (tmp2, tmp3), then the outputs from the
// even part and the odd part's four sums.
WIMBEL_AVX2 void FinishButterfly(__m256i in0, __m256i in4, __m256i tmp2, __m256i tmp3, __m256i o0, __m256i o1,
                                 __m256i o2, __m256i o3, __m256i* out) {
  const __m256i tmp0e = _mm256_slli_epi32(add(in0, in4), kConstBits);
  const __m256i tmp1e = _mm256_slli_epi32(sub(in0, in4), kConstBits);
  const __m256i tmp10 = add(tmp0e, tmp3);
  const __m256i tmp13 = sub(tmp0e, tmp3);
  const __m256i tmp11 = add(tmp1e, tmp2);
  const __m256i tmp12 = sub(tmp1e, tmp2);
  out[0] = add(tmp10, o3);
  out[7] = sub(tmp10, o3);
  out[1] = add(tmp11, o2);
  out[6] = sub(tmp11, o2);
  out[2] = add(tmp12, o1);
  out[5] = sub(tmp12, o1);
  out[3] = add(tmp13, o0);
  out[4] = sub(tmp13, o0);
}

WIMBEL_AVX2 void ButterflyLanes(const __m256i* in, __m256i* out) {
  // Even part.
  const __m256i z1e = mul(add(in[2], in[6]), kFix0_541196100);
  const __m256i tmp2 = add(z1e, mul(in[6], -kFix1_847759065));
  const __m256i tmp3 = add(z1e, mul(in[2], kFix0_765366865));

  // Odd part.
  const __m256i z1 = add(in[7], in[1]);
  const __m256i z2 = add(in[5], in[3]);
  __m256i z3 = add(in[7], in[3]);
  __m256i z4 = add(in[5], in[1]);
  const __m256i z5 = mul(add(z3, z4), kFix1_175875602);
  const __m256i z1m = mul(z1, -kFix0_899976223);
  const __m256i z2m = mul(z2, -kFix2_562915447);
  z3 = add(mul(z3, -kFix1_961570560), z5);
  z4 = add(mul(z4, -kFix0_390180644), z5);
  const __m256i o0 = add(mul(in[7], kFix0_298631336), add(z1m, z3));
  const __m256i o1 = add(mul(in[5], kFix2_053119869), add(z2m, z4));
  const __m256i o2 = add(mul(in[3], kFix3_072711026), add(z2m, z3));
  const __m256i o3 = add(mul(in[1], kFix1_501321110), add(z1m, z4));

  FinishButterfly(in[0], in[4], tmp2, tmp3, o0, o1, o2, o3, out);
}

// The same butterfly for inputs that fit in 16 bits, with each output's
// products gathered per input (the same integer sums, so the same
// results): pairs of inputs share a 32-bit lane and one multiply-add
// multiplies both. For 16-bit inputs no sum leaves the 32-bit range.
WIMBEL_AVX2 __m256i Pair(__m256i low, __m256i high) {
  return _mm256_blend_epi16(low, _mm256_slli_epi32(high, 16), 0xAA);
}
WIMBEL_AVX2 __m256i MulAdd(__m256i pair, int64_t lowFactor, int64_t highFactor) {
  const uint32_t factors = (static_cast<uint32_t>(lowFactor) & 0xFFFF) | static_cast<uint32_t>(highFactor) << 16;
  return _mm256_madd_epi16(pair, _mm256_set1_epi32(static_cast<int32_t>(factors)));
}

// kHalf: inputs 4 to 7 are zero.
template <bool kHalf>
WIMBEL_AVX2 void ButterflyPairs(const __m256i* in, __m256i* out) {
  // Even part.
  const __m256i p26 = Pair(in[2], kHalf ? _mm256_setzero_si256() : in[6]);
  const __m256i tmp2 = MulAdd(p26, kFix0_541196100, kFix0_541196100 - kFix1_847759065);
  const __m256i tmp3 = MulAdd(p26, kFix0_541196100 + kFix0_765366865, kFix0_541196100);

  // Odd part: each output over (in1, in3) and (in5, in7).
  const __m256i p13 = Pair(in[1], in[3]);
  const __m256i p57 = kHalf ? _mm256_setzero_si256() : Pair(in[5], in[7]);
  constexpr int64_t k = kFix1_175875602;
  __m256i o0 = MulAdd(p13, k - kFix0_899976223, k - kFix1_961570560);
  __m256i o1 = MulAdd(p13, k - kFix0_390180644, k - kFix2_562915447);
  __m256i o2 = MulAdd(p13, k, kFix3_072711026 - kFix2_562915447 - kFix1_961570560 + k);
  __m256i o3 = MulAdd(p13, kFix1_501321110 - kFix0_899976223 - kFix0_390180644 + k, k);
  if constexpr (!kHalf) {
    o0 = add(o0, MulAdd(p57, k, kFix0_298631336 - kFix0_899976223 - kFix1_961570560 + k));
    o1 = add(o1, MulAdd(p57, kFix2_053119869 - kFix2_562915447 - kFix0_390180644 + k, k));
    o2 = add(o2, MulAdd(p57, k - kFix2_562915447, k - kFix1_961570560));
    o3 = add(o3, MulAdd(p57, k - kFix0_390180644, k - kFix0_899976223));
  }

  FinishButterfly(in[0], in[4], tmp2, tmp3, o0, o1, o2, o3, out);
}

// Whether the first `count` vectors hold only values that fit in 16 bits.
WIMBEL_AVX2 bool FitIn16Bits(const __m256i* v, int count) {
  const __m256i bias = _mm256_set1_epi32(0x8000);
  __m256i any = _mm256_add_epi32(v[0], bias);
  for (int i = 1; i < count; ++i) any = _mm256_or_si256(any, _mm256_add_epi32(v[i], bias));
  return _mm256_testz_si256(any, _mm256_set1_epi32(static_cast<int32_t>(0xFFFF0000u))) != 0;
}

// Either butterfly: the multiply-adds where the inputs allow them.
template <bool kHalf>
WIMBEL_AVX2 void Butterfly8(const __m256i* in, __m256i* out) {
  if (FitIn16Bits(in, kHalf ? 4 : 8)) {
    ButterflyPairs<kHalf>(in, out);
  } else {
    ButterflyLanes(in, out);
  }
}

WIMBEL_AVX2 void Transpose8x8(__m256i* r) {
  const __m256i t0 = _mm256_unpacklo_epi32(r[0], r[1]);
  const __m256i t1 = _mm256_unpackhi_epi32(r[0], r[1]);
  const __m256i t2 = _mm256_unpacklo_epi32(r[2], r[3]);
  const __m256i t3 = _mm256_unpackhi_epi32(r[2], r[3]);
  const __m256i t4 = _mm256_unpacklo_epi32(r[4], r[5]);
  const __m256i t5 = _mm256_unpackhi_epi32(r[4], r[5]);
  const __m256i t6 = _mm256_unpacklo_epi32(r[6], r[7]);
  const __m256i t7 = _mm256_unpackhi_epi32(r[6], r[7]);
  const __m256i u0 = _mm256_unpacklo_epi64(t0, t2);
  const __m256i u1 = _mm256_unpackhi_epi64(t0, t2);
  const __m256i u2 = _mm256_unpacklo_epi64(t1, t3);
  const __m256i u3 = _mm256_unpackhi_epi64(t1, t3);
  const __m256i u4 = _mm256_unpacklo_epi64(t4, t6);
  const __m256i u5 = _mm256_unpackhi_epi64(t4, t6);
  const __m256i u6 = _mm256_unpacklo_epi64(t5, t7);
  const __m256i u7 = _mm256_unpackhi_epi64(t5, t7);
  r[0] = _mm256_permute2x128_si256(u0, u4, 0x20);
  r[1] = _mm256_permute2x128_si256(u1, u5, 0x20);
  r[2] = _mm256_permute2x128_si256(u2, u6, 0x20);
  r[3] = _mm256_permute2x128_si256(u3, u7, 0x20);
  r[4] = _mm256_permute2x128_si256(u0, u4, 0x31);
  r[5] = _mm256_permute2x128_si256(u1, u5, 0x31);
  r[6] = _mm256_permute2x128_si256(u2, u6, 0x31);
  r[7] = _mm256_permute2x128_si256(u3, u7, 0x31);
}

// kCorner: only the top-left 4x4 coefficients may be non-zero. The other
// inputs are then zero in both passes (a column without coefficients gives
// zeros), and the compiler drops the work they would cost; the arithmetic
// on the rest is unchanged, so the samples are the same.
template <bool kCorner>
__attribute__((target("avx2"))) void InverseDctAvx2(const int32_t* coef, uint8_t* out, ptrdiff_t stride) {
  __m256i rows[8];
  for (int i = 0; i < 8; ++i) {
    rows[i] =
        kCorner && i >= 4 ? _mm256_setzero_si256() : _mm256_loadu_si256(reinterpret_cast<const __m256i*>(coef + 8 * i));
  }

  // Pass 1: lane i is column i.
  __m256i work[8];
  Butterfly8<kCorner>(rows, work);
  const __m256i round1 = _mm256_set1_epi32(1 << (kConstBits - kPass1Bits - 1));
  for (__m256i& w : work) w = _mm256_srai_epi32(_mm256_add_epi32(w, round1), kConstBits - kPass1Bits);

  // Pass 2: lane i is row i.
  Transpose8x8(work);
  if constexpr (kCorner) {
    for (int i = 4; i < 8; ++i) work[i] = _mm256_setzero_si256();
  }
  __m256i result[8];
  Butterfly8<kCorner>(work, result);
  constexpr int kPass2Shift = kConstBits + kPass1Bits + 3;
  // Rounding and the level shift by 128 in one addition.
  const __m256i round2 = _mm256_set1_epi32((1 << (kPass2Shift - 1)) + (128 << kPass2Shift));
  for (__m256i& r : result) r = _mm256_srai_epi32(_mm256_add_epi32(r, round2), kPass2Shift);
  Transpose8x8(result);

  // Saturating packs clamp to 0..255: rows 0-3 and 4-7 become bytes.
  const __m256i p01 = _mm256_permute4x64_epi64(_mm256_packs_epi32(result[0], result[1]), 0xD8);
  const __m256i p23 = _mm256_permute4x64_epi64(_mm256_packs_epi32(result[2], result[3]), 0xD8);
  const __m256i p45 = _mm256_permute4x64_epi64(_mm256_packs_epi32(result[4], result[5]), 0xD8);
  const __m256i p67 = _mm256_permute4x64_epi64(_mm256_packs_epi32(result[6], result[7]), 0xD8);
  // Each 128-bit lane: the first row of a pair, then the first of the next.
  const __m256i b0 = _mm256_packus_epi16(p01, p23);  // rows 0, 2 | 1, 3
  const __m256i b1 = _mm256_packus_epi16(p45, p67);  // rows 4, 6 | 5, 7
  const __m128i r02 = _mm256_castsi256_si128(b0);
  const __m128i r13 = _mm256_extracti128_si256(b0, 1);
  const __m128i r46 = _mm256_castsi256_si128(b1);
  const __m128i r57 = _mm256_extracti128_si256(b1, 1);
  _mm_storel_epi64(reinterpret_cast<__m128i*>(out), r02);
  _mm_storel_epi64(reinterpret_cast<__m128i*>(out + stride), r13);
  _mm_storeh_pd(reinterpret_cast<double*>(out + 2 * stride), _mm_castsi128_pd(r02));
  _mm_storeh_pd(reinterpret_cast<double*>(out + 3 * stride), _mm_castsi128_pd(r13));
  _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 4 * stride), r46);
  _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 5 * stride), r57);
  _mm_storeh_pd(reinterpret_cast<double*>(out + 6 * stride), _mm_castsi128_pd(r46));
  _mm_storeh_pd(reinterpret_cast<double*>(out + 7 * stride), _mm_castsi128_pd(r57));
}

#undef WIMBEL_AVX2

}  // namespace

bool HasVectorInverseDct() { return ProcessorHasAvx2(); }

void InverseDctVector(const int32_t* coef, uint8_t* out, ptrdiff_t stride, bool corner) {
  if (!HasVectorInverseDct()) {
    InverseDctPortable(coef, out, stride);
  } else if (corner) {
    InverseDctAvx2<true>(coef, out, stride);
  } else {
    InverseDctAvx2<false>(coef, out, stride);
  }
}

#else

bool HasVectorInverseDct() { return false; }
void InverseDctVector(const int32_t* coef, uint8_t* out, ptrdiff_t stride, bool) {
  InverseDctPortable(coef, out, stride);
}

#endif

void InverseDct(const int32_t* coef, uint8_t* out, ptrdiff_t stride, bool corner) {
  InverseDctVector(coef, out, stride, corner);
}

}  // namespace jpeg
