/*
 * Turns a run's output into facts the tests can use: debug log lines become the cards and order of
 * a deal, and screenshot pixels tell whether a frame cell is masked.
 */
#include "tests/screens/words/curtain/curtain_screen.h"

#include <sstream>

namespace curtaintest {

Deal LastDeal(const std::vector<std::string>& log) {
  Deal deal;
  for (const std::string& line : log) {
    const std::string placed = "SetupPictures - ";
    const std::string ordered = "SelectLetters4Game - order ";
    if (const size_t at = line.find(placed); at != std::string::npos) {
      std::istringstream in(line.substr(at + placed.size()));
      char letter = 0;
      std::string word;
      int x = 0, y = 0;
      // The word is read only to reach the coordinates after it; a line that fails to parse adds
      // no card.
      if (in >> letter >> word >> x >> y) deal.cards[letter] = {x, y};
    } else if (const size_t at2 = line.find(ordered); at2 != std::string::npos) {
      deal.order = line.substr(at2 + ordered.size());
    }
  }
  return deal;
}

}  // namespace curtaintest

#include <cstdlib>

#include "tests/support/png_image.h"

namespace curtaintest {

bool CellCovered(const testsupport::PngImage& shot, int column, int row) {
  const int left = 12 + 11 * column, top = 44 + 22 * row;
  int white = 0, all = 0;
  for (int y = top + 2; y < top + 16; ++y) {
    for (int x = left + 2; x < left + 9; ++x) {
      const testsupport::Rgb p = shot.At(x, y);
      ++all;
      if (p.r > 220 && p.g > 220 && p.b > 220) ++white;
    }
  }
  // Of the 7 x 14 = 98 pixels sampled, at least 79 must be near white: 790 > 784, but 78 gives
  // 780.
  return white * 10 > all * 8;
}

}  // namespace curtaintest
