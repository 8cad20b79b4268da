/*
 * Makes the text of catalogues and difficulty files for the four in a row tests, either by editing
 * the demo's catalogue line by line or by writing a small one whole. The counts of cards are taken
 * from the card list itself, so the two agree.
 */
#include <cstdio>
#include <sstream>

#include "tests/screens/play/fourrow/fourrow_screen.h"

namespace fourrowtest {

std::string Catalogue(const std::string& demo, int rows, int columns, int missingLine, const std::string& cards) {
  // The demo's own catalogue, its board cut down, a tile's picture swapped.
  std::istringstream lines(demo);
  std::ostringstream out;
  int line = -1;
  for (std::string text; std::getline(lines, text);) {
    if (text.find("#NUMROWS") != std::string::npos) text = "  #NUMROWS " + std::to_string(rows);
    if (text.find("#NUMCOLS") != std::string::npos) text = "  #NUMCOLS " + std::to_string(columns);
    // The count moves only on lines holding a tile picture, the first being 0; a negative
    // missingLine swaps none.
    if (text.find("bitmap\\fourrow\\t") != std::string::npos && ++line == missingLine) {
      text = text.substr(0, text.find("bitmap\\")) + kMissingPicture;
    }
    if (!cards.empty() && text.find("#NUMATTRIBS") != std::string::npos) {
      std::istringstream words(cards);
      int count = 0;
      for (std::string word; words >> word;) ++count;
      text = "  #NUMATTRIBS " + std::to_string(count);
    }
    // The "#NUMATTRIBS" line doesn't match here, since its "#" is followed by "NUM". Empty cards
    // leave both lines as the demo has them.
    if (!cards.empty() && text.find("#ATTRIBS") != std::string::npos) text = "  #ATTRIBS " + cards;
    out << text << "\n";
  }
  return out.str();
}

std::string SmallCatalogue(const std::vector<std::string>& tileWords, const std::string& cards, int maxCandies) {
  std::ostringstream out;
  out << "#TILEWIDTH 52\n#TILEHEIGHT 52\n#BOARD\n  #NUMROWS 4\n  #NUMCOLS 4\n  #LEFT 76\n  #TOP 96\n"
         "  #SPACING 6\n  #NUMTILES 16\n  #TILES\n";
  // tileWords needs at least 16 entries, as at() throws on a shorter list. The first tile with
  // "RED" becomes "1 RED SHAPE0 THING bitmap\fourrow\t01.jpg".
  for (size_t i = 0; i < 16; ++i) {
    char picture[32];
    std::snprintf(picture, sizeof picture, "bitmap\\fourrow\\t%02zu.jpg", i + 1);
    out << "    " << i + 1 << " " << tileWords.at(i) << " SHAPE" << i << " THING " << picture << "\n";
  }
  std::istringstream words(cards);
  int count = 0;
  for (std::string word; words >> word;) ++count;
  out << "#CARDS\n  #NUMATTRIBS " << count << "\n  #ATTRIBS " << cards << "\n#CANDY\n  #MAXCANDIES " << maxCandies
      << "\n#NUMPOPUPS 2\n#POPUP1 1 2\n#POPUP2 2 1\n";
  return out.str();
}

std::string OneLevel(int win, int block, int longest, int randomPercent) {
  std::ostringstream out;
  // The random flag follows from the percentage: 100 writes 1, 0 writes 0. Block is written before
  // win, the reverse of the parameters.
  out << "#NUMDIFFICULTIES 1\n#UPAFTERWININGTHISMANYCONSECUTIVETIMES 2\n#DOWNAFTERLOSINGTHISMANYCONSECUTIVETIMES 2\n"
      << "#DIFF1\n  #COMPLETELY_RANDOM " << (randomPercent > 0 ? 1 : 0) << "\n  #ALWAYS_BLOCK_OPPONENT_IF_ONE_TILE_LEFT "
      << block << "\n  #IF_CAN_WIN_THEN_WIN " << win << "\n  #PICK_POSITION_THAT_PRODUCE_LONGEST_SEQUENCE " << longest
      << "\n  #RANDOM_PERCENT_CHANCE " << randomPercent << "\n";
  return out.str();
}

}  // namespace fourrowtest
