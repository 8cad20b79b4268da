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
    if (text.find("bitmap\\fourrow\\t") != std::string::npos && ++line == missingLine) {
      text = text.substr(0, text.find("bitmap\\")) + kMissingPicture;
    }
    if (!cards.empty() && text.find("#NUMATTRIBS") != std::string::npos) {
      std::istringstream words(cards);
      int count = 0;
      for (std::string word; words >> word;) ++count;
      text = "  #NUMATTRIBS " + std::to_string(count);
    }
    if (!cards.empty() && text.find("#ATTRIBS") != std::string::npos) text = "  #ATTRIBS " + cards;
    out << text << "\n";
  }
  return out.str();
}

}  // namespace fourrowtest
