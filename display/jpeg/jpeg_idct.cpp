#include "display/jpeg/jpeg_idct.h"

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

void InverseDct(const int32_t* coef, uint8_t* out, ptrdiff_t stride) {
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

}  // namespace jpeg
