#include "players/chart/chart_file.h"

#include <algorithm>
#include <cstring>

#include "common/debug_log.h"
#include "common/tagged_text.h"
#include "players/record/game_catalogue.h"

namespace {

constexpr const char* kSectionPrefix = "#GAME";

// The number after `tag`, sought from the start of the file; 0 without one.
int ReadNumber(std::FILE* file, const char* tag) {
  int value = 0;
  if (SeekStringOnFile(file, tag, kSeekFromStart) < 0 || !ReadNextInt(file, &value)) return 0;
  return value;
}

// A place or a size: kept within kChartCoordinateLimit either way, so the
// places worked out from it cannot overflow.
int ReadCoordinate(std::FILE* file, const char* tag) {
  return std::clamp(ReadNumber(file, tag), -kChartCoordinateLimit, kChartCoordinateLimit);
}

// A count, then at most that many numbers: the list ends early at the first
// word that is not a number.
std::vector<int> ReadList(std::FILE* file) {
  std::vector<int> list;
  int count = 0;
  if (!ReadNextInt(file, &count)) return list;
  for (int i = 0; i < count; ++i) {
    int value = 0;
    if (!ReadNextInt(file, &value)) break;
    list.push_back(value);
  }
  return list;
}

std::vector<int> ReadListAfter(std::FILE* file, const char* tag) {
  if (SeekStringOnFile(file, tag, kSeekFromStart) < 0) return {};
  return ReadList(file);
}

// "#GAME" followed by digits: the tag of a section.
bool IsSectionTag(const char* word) {
  const size_t prefix = std::strlen(kSectionPrefix);
  if (std::strncmp(word, kSectionPrefix, prefix) != 0 || word[prefix] == 0) return false;
  for (const char* c = word + prefix; *c != 0; ++c) {
    if (*c < '0' || *c > '9') return false;
  }
  return true;
}

// The values of the section whose tag was just read, up to the next
// section's tag; the first of each value counts.
ChartSection ReadSectionValues(std::FILE* file) {
  ChartSection section;
  bool named = false, placed = false, listed = false;
  char word[kTaggedWordBufferSize];
  while (ReadNextWord(file, word, sizeof word) > 0) {
    if (IsSectionTag(word)) break;
    if (std::strcmp(word, "#NAME") == 0) {
      char key[kTaggedWordBufferSize];
      if (ReadNextWord(file, key, sizeof key) > 0 && !named) section.key = key;
      named = true;
    } else if (std::strcmp(word, "#COL") == 0) {
      int column = 0;
      if (ReadNextInt(file, &column) && !placed) section.column = column;
      placed = true;
    } else if (std::strcmp(word, "#ROWS") == 0) {
      std::vector<int> rows = ReadList(file);
      if (!listed) section.rows = std::move(rows);
      listed = true;
    }
  }
  return section;
}

// Keeps the section when its key is an activity of the catalogue and its
// column lies in the grid, with only the rows that lie in the grid.
bool CheckSection(ChartSection& section, int number) {
  const int index = FindStatGameIndex(section.key.c_str());
  if (!IsStatGameIndex(index)) {
    LogLine("chart.dat: section ", number, " names no activity of the catalogue (\"", section.key, "\"); left out");
    return false;
  }
  section.statIndex = index;
  if (section.column < 1 || section.column > kChartColumns) {
    LogLine("chart.dat: section ", number, " has column ", section.column, " outside 1..", kChartColumns,
            "; left out");
    return false;
  }
  std::vector<int> rows;
  for (const int row : section.rows) {
    if (row < 1 || row > kChartRows) {
      LogLine("chart.dat: section ", number, " has row ", row, " outside 1..", kChartRows, "; left out");
      continue;
    }
    rows.push_back(row);
  }
  section.rows = std::move(rows);
  return true;
}

}  // namespace

std::string ChartFileName(int brainNumber, const char* languageFolder) {
  const char* file = brainNumber == 1 || brainNumber == 2 ? "chart.dat" : "chart2.dat";
  return std::string("data\\chart\\") + (languageFolder != nullptr ? languageFolder : "") + "\\" + file;
}

ChartLayout ReadChartLayout(std::FILE* file) {
  ChartLayout layout;
  if (file == nullptr) return layout;
  layout.nameLeftX = ReadCoordinate(file, "#NAMELEFTX");
  layout.nameTopY = ReadCoordinate(file, "#NAMETOPY");
  layout.width = ReadCoordinate(file, "#WIDTH");
  layout.height = ReadCoordinate(file, "#HEIGHT");
  layout.leftX = ReadCoordinate(file, "#LEFTX");
  layout.topY = ReadCoordinate(file, "#TOPY");
  layout.sumLeftX = ReadCoordinate(file, "#SUMLEFTX");
  layout.sumWidth = ReadCoordinate(file, "#SUMWIDTH");
  layout.percentLeftX = ReadCoordinate(file, "#PERCENTLEFTX");
  layout.percentWidth = ReadCoordinate(file, "#PERCENTWIDTH");
  layout.bottomSumTopY = ReadCoordinate(file, "#BOTTOMSUMTOPY");
  layout.buttonTopY = ReadCoordinate(file, "#BUTTONTOPY");
  const int games = ReadNumber(file, "#NUMGAMES");
  layout.naRows = ReadListAfter(file, "#NAROWS");
  layout.naSumColumns = ReadListAfter(file, "#NASUMCOLS");
  layout.naPercentColumns = ReadListAfter(file, "#NAPERCENTCOLS");

  for (int number = 1; number <= games; ++number) {
    const std::string tag = kSectionPrefix + std::to_string(number);
    if (SeekStringOnFile(file, tag.c_str(), kSeekFromStart) < 0) {
      LogLine("chart.dat: ", games, " sections announced, ", number - 1, " found");
      break;
    }
    ChartSection section = ReadSectionValues(file);
    if (CheckSection(section, number)) layout.sections.push_back(std::move(section));
  }
  return layout;
}
