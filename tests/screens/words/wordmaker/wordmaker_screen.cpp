#include "tests/screens/words/wordmaker/wordmaker_screen.h"

#include <cstdlib>

namespace wordmakertest {

std::vector<int> ItemColumns(const std::vector<std::string>& lines, size_t first) {
  std::vector<int> columns;
  size_t seen = 0;
  for (const std::string& line : lines) {
    const size_t at = line.find("FWGAME::NextItem");
    if (at == std::string::npos) continue;
    if (seen++ < first) continue;
    const size_t column = line.rfind(" column ");
    // The 8 skips " column " itself, and atoi stops at the first non-digit, so a line ending in "
    // column 4" gives 4.
    if (column != std::string::npos) columns.push_back(std::atoi(line.c_str() + column + 8));
  }
  return columns;
}

std::vector<std::string> WordMakerRun::GameLines() const {
  std::vector<std::string> lines;
  for (const std::string& line : DebugLogLines()) {
    if (line.find("FWGAME") != std::string::npos || line.find("TestGame") != std::string::npos ||
        line.find("now 90") != std::string::npos) {
      lines.push_back(line);
    }
  }
  return lines;
}

std::string WordMakerRun::GameLog() const {
  std::string text;
  for (const std::string& line : GameLines()) text += line + "\n";
  return text;
}

}  // namespace wordmakertest
