// The scrolling page's rule: which bands of the screen move it, and the
// limits it stays within.
#include <gtest/gtest.h>

#include "shell/game/page_screen.h"

namespace {

TEST(PageScroll, TheBandsMoveThePageWithinItsLimits) {
  // A head of 100 over a body of 800: the body's last row reaches the
  // screen's at offset 420.
  struct Case {
    const char* name;
    int offset, x, y;
    int expected;
  };
  const Case cases[] = {
      {"lower band scrolls down", 0, 320, 450, 8},
      {"lower band edges are outside it", 0, 100, 450, 0},
      {"right edge too", 0, 540, 450, 0},
      {"line 400 is not below it", 0, 320, 400, 0},
      {"stops at the bottom", 416, 320, 450, 420},
      {"upper band scrolls up", 100, 320, 50, 92},
      {"upper band reaches across the screen", 100, 5, 50, 92},
      {"stops at the top", 4, 320, 50, 0},
      {"the middle stays", 100, 320, 240, 100},
      {"a low corner outside the band stays", 100, 50, 450, 100},
      {"an offset past the end comes back", 900, 320, 240, 420},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ScrollPageByCursor(c.offset, platform::Point{c.x, c.y}, 800, 100), c.expected);
  }
}

TEST(PageScroll, AShortBodyDoesNotScroll) {
  EXPECT_EQ(PageScrollLimit(800, 100), 420);
  EXPECT_EQ(PageScrollLimit(100, 100), 0);
  EXPECT_EQ(PageScrollLimit(0, 0), 0);
  EXPECT_EQ(ScrollPageByCursor(0, platform::Point{320, 450}, 100, 100), 0);
  EXPECT_EQ(ScrollPageByCursor(40, platform::Point{320, 50}, 100, 100), 0);
}

}  // namespace
