// Scaling memory images and the step masks behind it.
#include "display/raster/raster_scaler.h"
#include "tests/display/raster_fixture.h"

namespace rastertest {
namespace {

// Checks the step masks of BuildStepMask, then rl_scaleimage, whose columns and rows follow the
// same steps. A mask has one bit for each position of the longer side. When enlarging, a set bit
// moves on to the next source pixel and a clear one repeats the last; when shrinking, a set bit
// keeps the source pixel and a clear one drops it. The scaling tests make a buffer active first,
// then scale from one plain array to another.
TEST(RasterStepMask, MasksPackTheFirstPositionInTheTopBit) {
  struct Case {
    int source, target;
    std::vector<uint8_t> mask;
  };
  // 2 to 5 sets positions 0 and 2, binary 10100000 or 0xA0, and 5 to 2 sets the same ones. Nine
  // positions need a second byte, and a side of 0 or below gives an empty mask.
  for (const Case& c : {Case{2, 5, {0xA0}}, Case{5, 2, {0xA0}}, Case{3, 3, {0xE0}}, Case{4, 8, {0xAA}},
                        Case{1, 9, {0x80, 0x00}}, Case{9, 9, {0xFF, 0x80}}, Case{0, 5, {}}, Case{5, -1, {}}}) {
    SCOPED_TRACE(testing::Message() << c.source << "->" << c.target);
    EXPECT_EQ(raster::BuildStepMask(c.source, c.target), c.mask);
  }
}

// Enlarging takes exactly `source` pixels and shrinking keeps exactly
// `target`, also for sides longer than any fixed mask would hold.
TEST(RasterStepMask, SetBitsMatchTheShorterSide) {
  for (auto [source, target] : {std::pair{7, 3}, std::pair{3, 7}, std::pair{8225, 3}, std::pair{3, 9000},
                                std::pair{10000, 9999}, std::pair{1, 100000}, std::pair{65536, 65535}}) {
    SCOPED_TRACE(testing::Message() << source << "->" << target);
    const auto mask = raster::BuildStepMask(source, target);
    const int positions = std::max(source, target);
    // Stops the test on a mask of the wrong size, since StepBit below reads up to the last
    // position.
    ASSERT_EQ(mask.size(), static_cast<size_t>((positions + 7) / 8));
    int set = 0;
    for (int k = 0; k < positions; ++k) set += raster::StepBit(mask, k);
    EXPECT_EQ(set, std::min(source, target));
  }
}

using ScaleTest = RasterTest;

TEST_F(ScaleTest, RowsAndColumnsAreRepeatedOrDropped) {
  MakeActiveBuffer(4, 4);
  struct Case {
    const char* name;
    int sw, sh, tw, th;
    std::vector<uint16_t> source, expected;
  };
  // In 2x2 to 5x3 the columns take mask 10100 and the rows 110, so the second source row comes
  // twice; 5x5 to 2x2 keeps columns and rows 0 and 2, which hold 1, 3, 11 and 13.
  const Case cases[] = {
      {"2 to 5", 2, 1, 5, 1, {10, 11}, {10, 10, 11, 11, 11}},
      {"5 to 2", 5, 1, 2, 1, {10, 11, 12, 13, 14}, {10, 12}},
      {"same size", 3, 1, 3, 1, {1, 2, 3}, {1, 2, 3}},
      {"2x2 to 5x3", 2, 2, 5, 3, {1, 2, 3, 4}, {1, 1, 2, 2, 2, 3, 3, 4, 4, 4, 3, 3, 4, 4, 4}},
      {"5x5 to 2x2", 5, 5, 2, 2,
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25},
       {1, 3, 11, 13}},
      {"wider, lower", 2, 3, 3, 1, {1, 2, 3, 4, 5, 6}, {1, 2, 2}},
      {"narrower, taller", 3, 1, 1, 2, {7, 8, 9}, {7, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint16_t> target(c.expected.size() + 1, 0xDEAD);  // one guard pixel
    rl_scaleimage(c.source.data(), target.data(), c.sw, c.sh, c.tw, c.th);
    EXPECT_EQ(std::vector<uint16_t>(target.begin(), target.end() - 1), c.expected);
    EXPECT_EQ(target.back(), 0xDEAD);
  }
}

TEST_F(ScaleTest, SidesLongerThanAFixedMaskScaleWithoutOverrun) {
  MakeActiveBuffer(4, 4);
  struct Case {
    int sw, sh, tw, th;
  };
  for (const Case& c : {Case{9000, 1, 10000, 1}, Case{10000, 1, 9000, 1}, Case{1, 9000, 1, 3}, Case{2, 3, 2, 12000},
                        Case{8300, 2, 8224, 2}}) {
    SCOPED_TRACE(testing::Message() << c.sw << "x" << c.sh << "->" << c.tw << "x" << c.th);
    std::vector<uint16_t> source(static_cast<size_t>(c.sw) * c.sh);
    // Values start at 1 and the largest source has 16600 pixels, so none wraps to 0 and a 0 left
    // in the target is a pixel never written.
    for (size_t i = 0; i < source.size(); ++i) source[i] = static_cast<uint16_t>(i + 1);
    std::vector<uint16_t> target(static_cast<size_t>(c.tw) * c.th, 0);
    rl_scaleimage(source.data(), target.data(), c.sw, c.sh, c.tw, c.th);
    EXPECT_EQ(target.front(), 1);
    EXPECT_TRUE(std::none_of(target.begin(), target.end(), [](uint16_t p) { return p == 0; }));
    // Every output pixel comes from the source, in order.
    EXPECT_TRUE(std::is_sorted(target.begin(), target.begin() + c.tw));
    // Enlarging uses every source pixel; shrinking keeps distinct ones.
    const std::set<uint16_t> distinct(target.begin(), target.end());
    if (c.tw >= c.sw && c.th >= c.sh) {
      EXPECT_EQ(distinct.size(), source.size());
    }
    if (c.tw <= c.sw && c.th <= c.sh) {
      EXPECT_EQ(distinct.size(), target.size());
    }
  }
}

TEST_F(ScaleTest, WidePixelsAreThreeBytes) {
  rl_setdibformat(24);
  rl_setactivebuffer(rl_createbuffer(4, 4));
  const uint8_t source[] = {1, 2, 3, 4, 5, 6};
  uint8_t target[3 * 3 + 1];
  std::fill(std::begin(target), std::end(target), 0xEE);
  // The mask for 2 to 3 is 110, so the second pixel's three bytes come twice; the tenth byte is a
  // guard that must stay 0xEE.
  rl_scaleimage(source, target, 2, 1, 3, 1);
  EXPECT_EQ(std::vector<uint8_t>(target, target + 10), std::vector<uint8_t>({1, 2, 3, 4, 5, 6, 4, 5, 6, 0xEE}));
}

}  // namespace
}  // namespace rastertest
