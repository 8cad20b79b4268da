#include "players/chart/chart_file.h"

#include <algorithm>
#include <cstring>

#include "common/bad_file.h"
#include "common/debug_log.h"
#include "common/tagged_text.h"
#include "players/record/game_catalogue.h"

namespace {

constexpr const char* kSectionPrefix = "#GAME";

// The number after `tag`, sought from the start of the file; 0 without one,
// which `notice` hears of.
int ReadNumber(std::FILE* file, const char* tag, CBadFileNotice* notice) {
  int value = 0;
  if (SeekStringOnFile(file, tag, kSeekFromStart) < 0 || !ReadNextInt(file, &value)) {
    notice->MissingTag(tag);
    return 0;
  }
  return value;
}

// A place or a size: kept within kChartCoordinateLimit either way, so the
// places worked out from it cannot overflow.
int ReadCoordinate(std::FILE* file, const char* tag, CBadFileNotice* notice) {
  const int value = ReadNumber(file, tag, notice);
  if (value < -kChartCoordinateLimit || value > kChartCoordinateLimit) {
    notice->OutOfRange(tag, value, -kChartCoordinateLimit, kChartCoordinateLimit);
  }
  return std::clamp(value, -kChartCoordinateLimit, kChartCoordinateLimit);
}

// A count, then at most that many numbers: the list ends early at the first
// word that is not a number, which `notice` hears of under `tag`.
std::vector<int> ReadList(std::FILE* file, const char* tag, CBadFileNotice* notice) {
  std::vector<int> list;
  int count = 0;
  if (!ReadNextInt(file, &count)) {
    notice->MissingTag(tag);
    return list;
  }
  for (int i = 0; i < count; ++i) {
    int value = 0;
    if (!ReadNextInt(file, &value)) {
      notice->CountNotHeld(tag, count, i);
      break;
    }
    list.push_back(value);
  }
  return list;
}

// The optional lists: a file without the tag has no such cells.
std::vector<int> ReadListAfter(std::FILE* file, const char* tag, CBadFileNotice* notice) {
  if (SeekStringOnFile(file, tag, kSeekFromStart) < 0) return {};
  return ReadList(file, tag, notice);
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
ChartSection ReadSectionValues(std::FILE* file, CBadFileNotice* notice) {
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
      std::vector<int> rows = ReadList(file, "#ROWS", notice);
      if (!listed) section.rows = std::move(rows);
      listed = true;
    }
  }
  if (!listed) notice->MissingTag("#ROWS");
  return section;
}

// Keeps the section when its key is an activity of the catalogue and its
// column lies in the grid, with only the rows that lie in the grid.
bool CheckSection(ChartSection& section, int number, CBadFileNotice* notice) {
  const std::string tag = kSectionPrefix + std::to_string(number);
  const int index = FindStatGameIndex(section.key.c_str());
  if (!IsStatGameIndex(index)) {
    notice->Fault(tag + " names no activity the program knows (\"" + section.key + "\"); it is left out");
    return false;
  }
  section.statIndex = index;
  if (section.column < 1 || section.column > kChartColumns) {
    notice->OutOfRange((tag + " #COL").c_str(), section.column, 1, kChartColumns);
    return false;
  }
  std::vector<int> rows;
  for (const int row : section.rows) {
    if (row < 1 || row > kChartRows) {
      notice->OutOfRange((tag + " #ROWS").c_str(), row, 1, kChartRows);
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

ChartLayout ReadChartLayout(std::FILE* file, const char* fileName) {
  ChartLayout layout;
  if (file == nullptr) return layout;
  CBadFileNotice noticeOfFile(fileName != nullptr ? fileName : "chart.dat");
  CBadFileNotice* notice = &noticeOfFile;
  layout.nameLeftX = ReadCoordinate(file, "#NAMELEFTX", notice);
  layout.nameTopY = ReadCoordinate(file, "#NAMETOPY", notice);
  layout.width = ReadCoordinate(file, "#WIDTH", notice);
  layout.height = ReadCoordinate(file, "#HEIGHT", notice);
  layout.leftX = ReadCoordinate(file, "#LEFTX", notice);
  layout.topY = ReadCoordinate(file, "#TOPY", notice);
  layout.sumLeftX = ReadCoordinate(file, "#SUMLEFTX", notice);
  layout.sumWidth = ReadCoordinate(file, "#SUMWIDTH", notice);
  layout.percentLeftX = ReadCoordinate(file, "#PERCENTLEFTX", notice);
  layout.percentWidth = ReadCoordinate(file, "#PERCENTWIDTH", notice);
  layout.bottomSumTopY = ReadCoordinate(file, "#BOTTOMSUMTOPY", notice);
  layout.buttonTopY = ReadCoordinate(file, "#BUTTONTOPY", notice);
  int games = ReadNumber(file, "#NUMGAMES", notice);
  if (games < 0 || games > kChartColumns) {
    notice->OutOfRange("#NUMGAMES", games, 0, kChartColumns);
    games = std::clamp(games, 0, kChartColumns);
  }
  layout.naRows = ReadListAfter(file, "#NAROWS", notice);
  layout.naSumColumns = ReadListAfter(file, "#NASUMCOLS", notice);
  layout.naPercentColumns = ReadListAfter(file, "#NAPERCENTCOLS", notice);

  for (int number = 1; number <= games; ++number) {
    const std::string tag = kSectionPrefix + std::to_string(number);
    if (SeekStringOnFile(file, tag.c_str(), kSeekFromStart) < 0) {
      notice->CountNotHeld("#NUMGAMES", games, number - 1);
      break;
    }
    ChartSection section = ReadSectionValues(file, notice);
    if (CheckSection(section, number, notice)) layout.sections.push_back(std::move(section));
  }
  return layout;
}
