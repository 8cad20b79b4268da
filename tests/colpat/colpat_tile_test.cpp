// The pattern show's tile on small pictures drawn here: cut from the
// picture's bottom rows, one area coloured every third pass until at most
// ten unpainted pixels are left, a tile with nothing to colour, more areas
// than the seed list holds, the drift when seeds outnumber the colours, and
// the four-way mirrored tiling on the screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "painting/colpat/colpat_tile.h"
#include "tests/paint/paint_fixture.h"

namespace {

using painttest::Pack;
using painttest::Picture;

class PatternTile : public painttest::PaintTest {
 protected:
  void SetUp() override {
    PaintTest::SetUp();
    line_ = Pack(16, 16, 16);
    std::srand(3);
  }
  // A picture of `cells` x `rows` unpainted cells of `side` pixels inside
  // one-pixel lines.
  std::vector<uint16_t> Cells(int cells, int rows, int side) const {
    const int step = side + 1;
    return Picture(cells * step + 1, rows * step + 1,
                   [&](int x, int y) -> uint16_t { return x % step == 0 || y % step == 0 ? line_ : 0; });
  }
  // Passes until the tile is full; false when that takes more than `limit`.
  static bool PassUntilFull(CPatternTile& tile, uint16_t line, int limit) {
    for (int i = 0; i < limit && !tile.IsFull(); ++i) tile.ColouringPass(line);
    return tile.IsFull();
  }

  uint16_t line_ = 0;
};

TEST_F(PatternTile, IsCutFromTheBottomRowsLeavingOutNearBlack) {
  // 4 x 3, rows from the top: the tile of 3 x 2 is the two bottom rows.
  const uint16_t red = Pack(200, 0, 0), nearBlack = Pack(8, 0, 8), dim = Pack(8, 4, 8);
  const std::vector<uint16_t> picture = Picture(4, 3, [&](int x, int y) -> uint16_t {
    if (y == 0) return red;
    if (x == 0) return nearBlack;
    if (x == 1) return dim;
    return line_;
  });
  CPatternTile tile;
  ASSERT_TRUE(tile.Cut(picture.data(), 4, 3, 3, 2));
  // Stored bottom row first: both tile rows are picture rows 2 and 1.
  const std::vector<uint16_t> expected = {0, dim, line_, 0, dim, line_};
  EXPECT_EQ(std::vector<uint16_t>(tile.Pixels(), tile.Pixels() + 6), expected);
  EXPECT_EQ(CPatternTile::sPassCounter, CPatternTile::kCounterAfterCut);

  for (const auto& [w, h] : {std::pair{0, 1}, std::pair{1, 0}, std::pair{5, 1}, std::pair{1, 4}}) {
    EXPECT_FALSE(tile.Cut(picture.data(), 4, 3, w, h)) << w << " x " << h;
    EXPECT_FALSE(tile.HasTile());
  }
}

TEST_F(PatternTile, ColoursOneAreaEveryThirdPassUntilTenOrFewerPixelsAreLeft) {
  // Four cells of 4 x 4: 16 unpainted pixels each.
  const std::vector<uint16_t> picture = Cells(2, 2, 4);
  CPatternTile tile;
  ASSERT_TRUE(tile.Cut(picture.data(), 11, 11, 11, 11));
  std::vector<int> coloured;
  for (int pass = 1; pass <= 10 && !tile.IsFull(); ++pass) {
    const int before = tile.CountUnpainted();
    tile.ColouringPass(line_);
    if (tile.CountUnpainted() < before) {
      coloured.push_back(pass);
      EXPECT_EQ(before - tile.CountUnpainted(), 16) << "one whole cell at pass " << pass;
    }
  }
  // The first pass after the cut colours at once, then every third.
  EXPECT_EQ(coloured, (std::vector<int>{1, 4, 7, 10}));
  EXPECT_TRUE(tile.IsFull());
  EXPECT_EQ(tile.SeedCount(), 4);
  // Each seed's cell holds a new colour, 50 or more in every component
  // (not the red the pick marks its pixel with).
  for (int s = 0; s < tile.SeedCount(); ++s) {
    const CPatternTile::Seed& seed = tile.SeedAt(s);
    const PaintColour c = UnpackPixel16(tile.Pixels()[seed.y * 11 + seed.x]);
    for (const int component : {c.red, c.green, c.blue}) EXPECT_GE(component, 48) << "seed " << s;
  }
  // Full with the drift set up: the next frame drifts, it colours no more.
  EXPECT_EQ(tile.StepCounter(), 0);
  EXPECT_GE(tile.ColourCount(), tile.SeedCount());

  // Eleven unpainted pixels keep it going; ten or fewer make it full.
  for (const auto& [side, full] : {std::pair{3, true}, std::pair{11, false}}) {
    // One cell of 4 x 4 and one of side x 1 (its pixels left at the end).
    const int width = 4 + side + 3;
    const int smallEnd = 6 + side;
    const std::vector<uint16_t> two = Picture(width, 6, [&](int x, int y) -> uint16_t {
      const bool big = x >= 1 && x <= 4 && y >= 1 && y <= 4;
      const bool small = x >= 6 && x < smallEnd && y == 1;
      return big || small ? 0 : line_;
    });
    CPatternTile t;
    ASSERT_TRUE(t.Cut(two.data(), width, 6, width, 6));
    // Colour the big cell: seeded until the random pick lands in it.
    for (int tries = 0; tries < 200 && t.CountUnpainted() != side; ++tries) {
      ASSERT_TRUE(t.Cut(two.data(), width, 6, width, 6));
      t.ColouringPass(line_);
    }
    ASSERT_EQ(t.CountUnpainted(), side);
    EXPECT_EQ(t.IsFull(), full) << side << " pixels left";
  }
}

TEST_F(PatternTile, ATileWithNothingToColourIsFullAtOnce) {
  // All lines and paint: no pixel is 0, so a search for one would not end.
  const uint16_t blue = Pack(40, 40, 200);
  const std::vector<uint16_t> picture =
      Picture(6, 6, [&](int x, int y) -> uint16_t { return (x + y) % 3 == 0 ? line_ : blue; });
  CPatternTile tile;
  ASSERT_TRUE(tile.Cut(picture.data(), 6, 6, 6, 6));
  tile.ColouringPass(line_);
  EXPECT_TRUE(tile.IsFull());
  EXPECT_EQ(tile.SeedCount(), 0);
  // The drift has nothing to move and changes nothing.
  const std::vector<uint16_t> before(tile.Pixels(), tile.Pixels() + 36);
  for (int i = 0; i < 60; ++i) tile.Step(line_);
  EXPECT_EQ(std::vector<uint16_t>(tile.Pixels(), tile.Pixels() + 36), before);
}

TEST_F(PatternTile, AreasPastTheSeedListAreColouredButNotSeeded) {
  // 16 x 10 cells of 2 x 2: 160 areas.
  const std::vector<uint16_t> picture = Cells(16, 10, 2);
  CPatternTile tile;
  ASSERT_TRUE(tile.Cut(picture.data(), 49, 31, 49, 31));
  ASSERT_TRUE(PassUntilFull(tile, line_, 3 * 200));
  EXPECT_LE(tile.CountUnpainted(), CPatternTile::kFullAtMost);
  EXPECT_EQ(tile.SeedCount(), CPatternTile::kMaxSeeds);
  EXPECT_EQ(tile.ColourCount(), CPatternTile::kMaxSeeds);
  for (int i = 0; i < 120; ++i) tile.Step(line_);
}

TEST_F(PatternTile, EverySeedDriftsToItsTargetWhenSeedsOutnumberTheColours) {
  // Three cells coloured, then all three given one colour: three seeds,
  // two colours (the paint and the lines).
  const std::vector<uint16_t> picture = Cells(3, 1, 4);
  CPatternTile tile;
  ASSERT_TRUE(tile.Cut(picture.data(), 16, 6, 16, 6));
  ASSERT_TRUE(PassUntilFull(tile, line_, 20));
  ASSERT_EQ(tile.SeedCount(), 3);
  const uint16_t same = Pack(96, 96, 96);
  for (int i = 0; i < 96; ++i) {
    if (tile.Pixels()[i] != line_) tile.Pixels()[i] = same;
  }
  tile.SetUpDrift();
  ASSERT_GE(tile.ColourCount(), tile.SeedCount());
  const PaintColour start = UnpackPixel16(same);
  const float starts[3] = {static_cast<float>(start.red), static_cast<float>(start.green),
                           static_cast<float>(start.blue)};
  for (int s = 0; s < tile.SeedCount(); ++s) {
    const CPatternTile::DriftColour& entry = tile.ColourAt(s);
    for (int c = 0; c < 3; ++c) {
      EXPECT_FLOAT_EQ(entry.start[c], starts[c]) << "seed " << s;
      EXPECT_GE(entry.target[c], 50.0F) << "seed " << s;
      EXPECT_LE(entry.target[c], 249.0F) << "seed " << s;
      EXPECT_FLOAT_EQ(entry.step[c], (entry.target[c] - starts[c]) / 50.0F) << "seed " << s;
    }
  }
  // Fifty steps later each cell holds its own target (within the float
  // steps' rounding); the next step starts a new drift from there.
  for (int i = 0; i < CPatternTile::kDriftSteps; ++i) tile.DriftStep(line_);
  EXPECT_EQ(tile.StepCounter(), CPatternTile::kDriftSteps);
  for (int s = 0; s < tile.SeedCount(); ++s) {
    const CPatternTile::Seed& seed = tile.SeedAt(s);
    const PaintColour got = UnpackPixel16(tile.Pixels()[seed.y * 16 + seed.x]);
    const CPatternTile::DriftColour& entry = tile.ColourAt(s);
    EXPECT_NEAR(got.red, entry.target[0], 9) << "seed " << s;
    EXPECT_NEAR(got.green, entry.target[1], 5) << "seed " << s;
    EXPECT_NEAR(got.blue, entry.target[2], 9) << "seed " << s;
  }
  tile.DriftStep(line_);
  EXPECT_EQ(tile.StepCounter(), 1);
}

TEST_F(PatternTile, IsMirroredFourWaysOverTheScreen) {
  // A 2 x 2 tile, top row A B, bottom row C D, and one transparent pixel.
  const uint16_t a = Pack(200, 0, 0), b = Pack(0, 200, 0), c = Pack(0, 0, 200);
  const std::vector<uint16_t> picture = Picture(2, 2, [&](int x, int y) -> uint16_t {
    if (y == 0) return x == 0 ? a : b;
    return x == 0 ? c : 0;
  });
  CPatternTile tile;
  ASSERT_TRUE(tile.Cut(picture.data(), 2, 2, 2, 2));
  const uint16_t ground = Pack(250, 248, 240);
  rastertest::FillSlot(screen_, ground);
  tile.DrawTiled(screen_, 640, 480);
  const uint16_t o = ground;
  // Rows 0 to 3 of the first 4 x 4 cell, then the same again.
  const uint16_t expected[4][4] = {{a, b, b, a}, {c, o, o, c}, {c, o, o, c}, {a, b, b, a}};
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      EXPECT_EQ(ScreenAt(x, y), expected[y % 4][x % 4]) << x << "," << y;
    }
  }
  EXPECT_EQ(ScreenAt(639, 479), expected[3][3]);
  // The tile itself is as it was.
  EXPECT_EQ(std::vector<uint16_t>(tile.Pixels(), tile.Pixels() + 4), picture);
}

}  // namespace
