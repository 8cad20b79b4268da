// The two inverse DCTs give the same samples on the coefficients real
// pictures produce: every block of every fixture decodes through the
// chosen one, so the portable one is held against it here on blocks made
// the way an encoder makes them.
#include "display/jpeg/jpeg_idct.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>

namespace {

struct BlockKind {
  const char* name;
  int sampleSpread;  // how far samples stray from a flat block
  int quantMax;      // quantisation values 1..quantMax
};

// Samples -> forward DCT (in doubles) -> quantised and dequantised, as an
// encoder and our decoder's dequantisation leave them.
void MakeBlock(std::mt19937& random, const BlockKind& kind, int32_t* coef) {
  std::uniform_int_distribution<int> base(0, 255);
  std::uniform_int_distribution<int> spread(-kind.sampleSpread, kind.sampleSpread);
  std::uniform_int_distribution<int> quant(1, kind.quantMax);
  double samples[64];
  const int centre = base(random);
  for (double& s : samples) s = std::clamp(centre + spread(random), 0, 255) - 128.0;
  for (int v = 0; v < 8; ++v) {
    for (int u = 0; u < 8; ++u) {
      double sum = 0;
      for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
          sum += samples[y * 8 + x] * std::cos((2 * x + 1) * u * M_PI / 16) * std::cos((2 * y + 1) * v * M_PI / 16);
        }
      }
      const double cu = u == 0 ? M_SQRT1_2 : 1.0;
      const double cv = v == 0 ? M_SQRT1_2 : 1.0;
      const double value = sum * cu * cv / 4;
      const int q = quant(random);
      coef[v * 8 + u] = static_cast<int32_t>(std::lround(value / q)) * q;
    }
  }
}

TEST(JpegInverseDct, VectorAndPortableAgree) {
  if (!jpeg::HasVectorInverseDct()) GTEST_SKIP() << "no vector inverse DCT on this processor";
  const BlockKind kinds[] = {{"smooth", 8, 16}, {"textured", 60, 40}, {"noise", 128, 1}, {"coarse", 128, 255}};
  std::mt19937 random(7);
  for (const BlockKind& kind : kinds) {
    for (int block = 0; block < 2000; ++block) {
      int32_t coef[64];
      MakeBlock(random, kind, coef);
      uint8_t portable[64];
      uint8_t vector[64];
      jpeg::InverseDctPortable(coef, portable, 8);
      jpeg::InverseDctVector(coef, vector, 8);
      for (int i = 0; i < 64; ++i) ASSERT_EQ(portable[i], vector[i]) << kind.name << " block " << block << " at " << i;
      // The same block cut to its top-left 4x4 corner, through the
      // vector code's shorter path for such blocks.
      for (int i = 0; i < 64; ++i) {
        if (i / 8 >= 4 || i % 8 >= 4) coef[i] = 0;
      }
      jpeg::InverseDctPortable(coef, portable, 8);
      jpeg::InverseDctVector(coef, vector, 8, true);
      for (int i = 0; i < 64; ++i) ASSERT_EQ(portable[i], vector[i]) << kind.name << " corner " << block << " at " << i;
    }
  }
}

// A coefficient far beyond what an encoder makes (a damaged file) gives
// first-pass values beyond 16 bits, which the vector code's second pass
// takes with 32-bit multiplications: still the portable transform's
// samples, as long as no 32-bit sum wraps.
TEST(JpegInverseDct, LargeCoefficientsAgree) {
  if (!jpeg::HasVectorInverseDct()) GTEST_SKIP() << "no vector inverse DCT on this processor";
  std::mt19937 random(11);
  std::uniform_int_distribution<int> magnitude(9000, 10000);
  std::uniform_int_distribution<int> position(0, 63);
  std::uniform_int_distribution<int> small(-300, 300);
  for (int block = 0; block < 4000; ++block) {
    int32_t coef[64] = {};
    coef[0] = small(random);
    coef[1] = small(random);
    coef[8] = small(random);
    coef[position(random)] = (block & 1) != 0 ? -magnitude(random) : magnitude(random);
    uint8_t portable[64];
    uint8_t vector[64];
    jpeg::InverseDctPortable(coef, portable, 8);
    jpeg::InverseDctVector(coef, vector, 8);
    for (int i = 0; i < 64; ++i) ASSERT_EQ(portable[i], vector[i]) << "block " << block << " at " << i;
  }
}

// A block of only DC is flat at the value the full transform gives.
TEST(JpegInverseDct, DcOnlyBlocksAreFlat) {
  for (int32_t dc = -2048; dc <= 2048; dc += 3) {
    int32_t coef[64] = {};
    coef[0] = dc;
    uint8_t out[64];
    jpeg::InverseDctPortable(coef, out, 8);
    for (int i = 0; i < 64; ++i) ASSERT_EQ(out[i], jpeg::DcOnlySample(dc)) << "dc " << dc;
  }
}

}  // namespace
