// The flood fill: rings, spirals, regions at the image's edge, pixels that
// already have the fill colour, and fills that need more seeds than the
// stack holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/vb/vb.h"
#include "tests/support/scanline_fill.h"

namespace {

// The four values differ from each other so that ToRows can turn a filled picture back into the
// characters it was written with. The fill is told only kFill and kBorder, so kOther is to it one
// more open colour: the "o" in the ring case is expected to become "f".
constexpr uint16_t kBorder = 0x1111;
constexpr uint16_t kFill = 0x2222;
constexpr uint16_t kOpen = 0x3333;
constexpr uint16_t kOther = 0x4444;

// Pictures as rows of characters: '#' border, '.' open, 'f' fill colour,
// 'o' another colour. Rows top first, as the fill stores them.
struct Picture {
  // Pixel (x, y) is pixels[y * width + x] with row 0 at the top and no padding between rows.
  int width = 0, height = 0;
  std::vector<uint16_t> pixels;
};

// The first row sets the width for the whole picture, so `rows` must not be empty and all its
// strings must be equally long. A character other than '#', 'f' and 'o' becomes open.
Picture FromRows(const std::vector<std::string>& rows) {
  Picture p;
  p.height = static_cast<int>(rows.size());
  p.width = static_cast<int>(rows[0].size());
  for (const std::string& row : rows) {
    for (char c : row) p.pixels.push_back(c == '#' ? kBorder : c == 'f' ? kFill : c == 'o' ? kOther : kOpen);
  }
  return p;
}

// The inverse of FromRows, so a failed comparison shows both pictures as readable rows. A value
// that is none of kBorder, kFill and kOther is printed as '.'.
std::vector<std::string> ToRows(const Picture& p) {
  std::vector<std::string> rows;
  for (int y = 0; y < p.height; ++y) {
    std::string row;
    for (int x = 0; x < p.width; ++x) {
      const uint16_t v = p.pixels[y * p.width + x];
      row += v == kBorder ? '#' : v == kFill ? 'f' : v == kOther ? 'o' : '.';
    }
    rows.push_back(row);
  }
  return rows;
}

// Each case pins the whole picture after the fill, so pixels that must stay are checked as well as
// those that must change. The last cases fix how the fill colour is treated: a span runs through
// it, but it starts no new span. Below the seed row, "#fff#" therefore ends the spread, while
// "#ff.#" lets it on through its one open pixel.
TEST(FloodFill, FillsTheAreaAroundTheSeed) {
  struct Case {
    const char* name;
    int x, y;
    std::vector<std::string> before, after;
  };
  const Case cases[] = {
      {"ring: the inside only",
       3, 3,
       {"........", ".######.", ".#....#.", ".#.o..#.", ".#....#.", ".######.", "........"},
       {"........", ".######.", ".#ffff#.", ".#ffff#.", ".#ffff#.", ".######.", "........"}},
      {"ring: the outside, around it",
       0, 0,
       {"........", ".######.", ".#....#.", ".######.", "........"},
       {"ffffffff", "f######f", "f#....#f", "f######f", "ffffffff"}},
      {"spiral: from its middle out along the corridor",
       4, 6,
       {"...........", "##########.", ".........#.", ".#######.#.", ".#.....#.#.", ".#.###.#.#.", ".#.#...#.#.",
        ".#.#####.#.", ".#.......#.", ".#########.", "..........."},
       {"fffffffffff", "##########f", "fffffffff#f", "f#######f#f", "f#fffff#f#f", "f#f###f#f#f", "f#f#fff#f#f",
        "f#f#####f#f", "f#fffffff#f", "f#########f", "fffffffffff"}},
      {"spiral: from outside in, past a pocket it cannot reach",
       0, 0,
       {"...........", "##########.", ".........#.", ".#######.#.", ".#.....#.#.", ".#.###.#.#.", ".#.#.#.#.#.",
        ".#.###.#.#.", ".#.......#.", ".#########.", "..........."},
       {"fffffffffff", "##########f", "fffffffff#f", "f#######f#f", "f#fffff#f#f", "f#f###f#f#f", "f#f#.#f#f#f",
        "f#f###f#f#f", "f#fffffff#f", "f#########f", "fffffffffff"}},
      {"region touching every edge of the image",
       2, 2,
       {"..#..", "..#..", ".....", "##.##", "....."},
       {"ff#ff", "ff#ff", "fffff", "##f##", "fffff"}},
      {"seed on the border: nothing",
       1, 1,
       {"...", ".#.", "..."},
       {"...", ".#.", "..."}},
      {"pixels already in the fill colour inside a span are filled through",
       1, 1,
       {"#####", "#.f.#", "#####"},
       {"#####", "#fff#", "#####"}},
      {"a closed outline with fill-coloured pixels inside fills around them",
       2, 2,
       {"#######", "#..f..#", "#.f.f.#", "#..f..#", "#######"},
       {"#######", "#fffff#", "#fffff#", "#fffff#", "#######"}},
      {"a row already in the fill colour stops the spread downward",
       1, 0,
       {"#...#", "#fff#", "#...#"},
       {"#fff#", "#fff#", "#...#"}},
      {"the spread goes round a fill-coloured row through an open pixel",
       1, 0,
       {"#...#", "#ff.#", "#...#"},
       {"#fff#", "#fff#", "#fff#"}},
      {"a one-pixel image",
       0, 0,
       {"."},
       {"f"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Picture p = FromRows(c.before);
    FloodFillBuffer16(p.pixels.data(), c.x, c.y, p.width, p.height, kFill, kBorder);
    EXPECT_EQ(ToRows(p), c.after);
  }
}

TEST(FloodFill, SeedsOutsideTheImageChangeNothing) {
  const std::vector<std::string> rows = {"...", "...", "..."};
  struct Spot {
    int x, y;
  };
  // The nearest positions outside each edge of the 3 x 3 image, then far ones. For y = -(1 << 30),
  // y * 3 does not fit in an int, so the range check has to come before any index is computed.
  for (Spot s : {Spot{-1, 0}, Spot{0, -1}, Spot{3, 0}, Spot{0, 3}, Spot{1 << 30, 1}, Spot{1, -(1 << 30)}}) {
    SCOPED_TRACE(testing::Message() << s.x << "," << s.y);
    Picture p = FromRows(rows);
    FloodFillBuffer16(p.pixels.data(), s.x, s.y, p.width, p.height, kFill, kBorder);
    EXPECT_EQ(ToRows(p), rows);
  }
  // The seed is inside the stated 3 x 3 size here, so only the null pointer can make the call
  // return. Coming back without a crash is the whole check.
  FloodFillBuffer16(nullptr, 0, 0, 3, 3, kFill, kBorder);
}

TEST(FloodFill, AFillBeyondTheSeedStackEndsAsTheUnboundedFillWould) {
  // Combs: every other row is cut into one-pixel cells by border pixels, so
  // each open row leaves a seed in every cell of the combs above and below
  // it. Some cells hold the fill colour or another colour, and a band of
  // combs is closed off, so the sweep has real decisions to make.
  struct Case {
    const char* name;
    int width, height, x, y;
  };
  const Case cases[] = {
      {"combs, seed at the top", 1024, 1024, 5, 0},
      {"combs, seed at the bottom", 1024, 1023, 1000, 1022},
      {"combs, seed under the closed band", 900, 1200, 451, 1198},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Picture p;
    p.width = c.width;
    p.height = c.height;
    p.pixels.assign(static_cast<size_t>(c.width) * c.height, kOpen);
    // The fixed start value, set again for each case, gives the same picture on every run, so a
    // failure can be repeated.
    unsigned state = 12345;
    for (int y = 1; y < c.height; y += 2) {
      // Odd columns of the odd rows are border, which leaves the even columns as cells. At width
      // 1024 that is 512 cells in a comb.
      for (int x = 1; x < c.width; x += 2) p.pixels[y * c.width + x] = kBorder;
      for (int x = 0; x < c.width; x += 2) {
        state = state * 1103515245u + 12345u;
        // Takes the upper bits because the low bits of such a generator repeat after short
        // periods. Of 100 values, 0 to 2 give the fill colour, 3 and 4 the other colour, 5 a
        // border, and the remaining 94 leave the cell open.
        const unsigned r = (state >> 16) % 100;
        if (r < 3) p.pixels[y * c.width + x] = kFill;
        if (r >= 3 && r < 5) p.pixels[y * c.width + x] = kOther;
        if (r == 5) p.pixels[y * c.width + x] = kBorder;
      }
    }
    // Close off a band of combs completely.
    for (int y : {c.height / 3, c.height / 3 + 41}) {
      // Two full border rows split the picture in three. At height 1024 they are rows 341 and 382,
      // so a seed in row 0 can reach rows 0 to 340 and nothing below.
      for (int x = 0; x < c.width; ++x) p.pixels[y * c.width + x] = kBorder;
    }
    Picture expected = p;
    // Fills `expected` in place and returns the largest number of seeds it held at once, which
    // shows whether the case really goes past the stack.
    const size_t most =
        testsupport::ScanlineFill(expected.pixels.data(), expected.width, expected.height, c.x, c.y, kFill, kBorder);
    ASSERT_GT(most, static_cast<size_t>(kFillStackSeeds)) << "the case must need more seeds than the stack holds";
    FloodFillBuffer16(p.pixels.data(), c.x, c.y, p.width, p.height, kFill, kBorder);
    EXPECT_TRUE(p.pixels == expected.pixels);
    size_t differing = 0;
    // Each unequal pixel adds 1, so a failure also tells how many pixels are wrong, which the
    // comparison above does not.
    for (size_t i = 0; i < p.pixels.size(); ++i) differing += p.pixels[i] != expected.pixels[i];
    EXPECT_EQ(differing, 0u);
  }
}

TEST(FloodFill, FillsAsAPlainScanlineFillOnTheBenchmarkPictures) {
  // The pictures the benchmark times, and seeds in several of their areas:
  // the same pixels as the plain fill, within the stack and beyond it.
  struct Case {
    const char* name;
    std::vector<uint16_t> pixels;
    int width, height, x, y;
    // Whether the plain fill holds more than kFillStackSeeds seeds at once. It is checked in both
    // directions, so a changed picture or stack size cannot quietly move a case to the other side.
    bool beyondTheStack;
  };
  const Case cases[] = {
      {"line drawing, the field", testsupport::LineDrawingPicture(640, 480, kOpen, kBorder), 640, 480, 3, 3, false},
      {"line drawing, inside a box", testsupport::LineDrawingPicture(640, 480, kOpen, kBorder), 640, 480, 30, 50,
       false},
      {"one-pixel cells", testsupport::OnePixelCellsPicture(640, 480, kOpen, kBorder), 640, 480, 0, 0, true},
      {"one-pixel cells from the last row", testsupport::OnePixelCellsPicture(640, 480, kOpen, kBorder), 640, 480,
       638, 479, false},
      {"one-pixel cells, a strip within the stack", testsupport::OnePixelCellsPicture(640, 120, kOpen, kBorder), 640,
       120, 5, 0, false},
      {"one-pixel cells, 1024 square", testsupport::OnePixelCellsPicture(1024, 1024, kOpen, kBorder), 1024, 1024, 0,
       0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint16_t> expected = c.pixels;
    const size_t most = testsupport::ScanlineFill(expected.data(), c.width, c.height, c.x, c.y, kFill, kBorder);
    EXPECT_EQ(most > static_cast<size_t>(kFillStackSeeds), c.beyondTheStack) << most << " seeds at once";
    std::vector<uint16_t> filled = c.pixels;
    FloodFillBuffer16(filled.data(), c.x, c.y, c.width, c.height, kFill, kBorder);
    EXPECT_TRUE(filled == expected);
    // Without this, a seed placed on a border would pass: both fills would do nothing and agree.
    EXPECT_TRUE(filled != c.pixels) << "the fill must change the picture";
  }
}

// The stack functions take no stack argument and share their seeds between calls, so the test
// empties it before and after its own use.
TEST(FloodFill, SeedStackHoldsItsSizeAndRefusesMore) {
  ResetFillStack();
  // The second value is the negative of the first, so a pop that swapped x and y would be noticed.
  for (int i = 0; i < kFillStackSeeds; ++i) ASSERT_EQ(PushFillSeed(i, -i), 1);
  EXPECT_EQ(PushFillSeed(7, 7), 0);
  int x = 0, y = 0;
  // The last accepted seed comes back first, which also shows that the refused (7, 7) overwrote
  // nothing. The pop frees one place, so the next push succeeds.
  ASSERT_EQ(PopFillSeed(x, y), 1);
  EXPECT_EQ(x, kFillStackSeeds - 1);
  EXPECT_EQ(y, -(kFillStackSeeds - 1));
  EXPECT_EQ(PushFillSeed(7, 8), 1);
  ASSERT_EQ(PopFillSeed(x, y), 1);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(7, 8));
  ResetFillStack();
  // All but one of the first seeds were still stored before the reset, so an empty result here
  // comes from the reset and not from the pops.
  EXPECT_EQ(PopFillSeed(x, y), 0);
}

}  // namespace
