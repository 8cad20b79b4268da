/*
 * Reads the tagged text of an open stream into a header, the layouts and the gallery's grid, and
 * refuses what could not be played. ReadCrossCatalogue drives the rest: the header's count sets
 * how many layouts are read, and the grid comes last. Each layout read goes through
 * CheckCrossLayout, which tests the size and the cells before it looks for words, because the word
 * search indexes every cell. A failure travels up as false, with its reason in a string that may
 * be null. The stream stays the caller's: nothing here closes it.
 */
#include "words/crossword/cross_layout_file.h"

#include "common/tagged_text.h"

namespace {

constexpr const char* kLayoutTag = "#LAYOUT";

bool Fail(std::string* error, const std::string& why) {
  if (error != nullptr) *error = why;
  return false;
}

bool IsCellCharacter(char c) { return (c >= 'A' && c <= 'Z') || c == '*'; }

// Anything but '*' counts as a letter and the indexes are not tested, so the rows must already
// have their full number and length.
bool IsLetterCell(const CrossLayout& layout, int row, int column) {
  return layout.lines[static_cast<size_t>(row)][static_cast<size_t>(column)] != '*';
}

// The runs of two or more letter cells along one direction.
void AddRuns(const CrossLayout& layout, bool across, std::vector<CrossLayoutWord>& words) {
  // `line` walks the coordinate that stays fixed, a row for across and a column for down; `length`
  // is the extent of the other one.
  const int lines = across ? layout.rows : layout.columns;
  const int length = across ? layout.columns : layout.rows;
  for (int line = 0; line < lines; ++line) {
    int start = 0;
    while (start < length) {
      auto cell = [&](int i) { return across ? IsLetterCell(layout, line, i) : IsLetterCell(layout, i, line); };
      if (!cell(start)) {
        ++start;
        continue;
      }
      // `end` stops one past the last letter, so end - start is the run's length. In "FAN*" it
      // goes from 0 to 3 and gives FAN; in "I**F" both runs have length 1 and give no word.
      int end = start;
      while (end < length && cell(end)) ++end;
      if (end - start >= 2) {
        CrossLayoutWord word;
        word.across = across;
        word.row = across ? line : start;
        word.column = across ? start : line;
        for (int i = start; i < end; ++i) {
          word.text += across ? layout.lines[static_cast<size_t>(line)][static_cast<size_t>(i)]
                              : layout.lines[static_cast<size_t>(i)][static_cast<size_t>(line)];
        }
        words.push_back(std::move(word));
      }
      // Going on from the end of the run keeps the tail of a word, such as AN in FAN, from being
      // found as a word of its own.
      start = end;
    }
  }
}

}  // namespace

bool ReadCrossHeader(FILE* file, CrossHeader& header, std::string* error) {
  if (file == nullptr) return Fail(error, "the file cannot be opened");
  header.numLayouts = ReadIntOnFileInParent(file, "#NUMLAYOUTS", kLayoutTag, kSeekFromStart);
  header.tileWidth = ReadIntOnFile(file, "#TILEWIDTH", kSeekFromStart);
  header.tileHeight = ReadIntOnFile(file, "#TILEHEIGHT", kSeekFromStart);
  // A catalogue that loads therefore holds at least layout 1.
  if (header.numLayouts < 1) return Fail(error, "no layout (#NUMLAYOUTS)");
  if (header.tileWidth < 1 || header.tileWidth > kCrossMaxTileSide || header.tileHeight < 1 ||
      header.tileHeight > kCrossMaxTileSide) {
    return Fail(error, "no tile size (#TILEWIDTH, #TILEHEIGHT)");
  }
  return true;
}

bool ReadCrossLayout(FILE* file, int number, CrossLayout& layout, std::string* error) {
  const std::string name = "layout " + std::to_string(number);
  // The rows are appended below, so those of an earlier read must go first.
  layout = CrossLayout{};
  if (file == nullptr) return Fail(error, name + ": the file cannot be opened");
  // Number 1 gives "#LAYOUT1", which is looked up under #LAYOUT.
  const std::string tag = std::string(kLayoutTag) + std::to_string(number);
  if (SeekStringOnFileInParent(file, tag.c_str(), kLayoutTag, kSeekFromStart) < 0) {
    return Fail(error, name + ": missing (" + tag + ")");
  }
  if (!ReadNextInt(file, &layout.columns) || !ReadNextInt(file, &layout.rows)) {
    return Fail(error, name + ": no columns and rows");
  }
  // Tested before the rows are read, since this count drives the loop and the row buffer is sized
  // for the widest layout.
  if (layout.columns < 1 || layout.columns > kCrossMaxColumns || layout.rows < 1 || layout.rows > kCrossMaxRows) {
    return Fail(error, name + ": " + std::to_string(layout.columns) + " x " + std::to_string(layout.rows) +
                           " is outside 1..15 x 1..10");
  }
  for (int row = 0; row < layout.rows; ++row) {
    // 17 bytes: the 15 letters of the widest row, one more that shows a row to be too long, and
    // the terminating zero.
    char word[kCrossMaxColumns + 2] = {};
    const size_t length = ReadNextWord(file, word, sizeof word);
    // A word cut by the buffer is longer than any row may be; it stays
    // cut and fails the check below.
    layout.lines.emplace_back(word, length < sizeof word ? length : sizeof word - 1);
  }
  std::string why;
  if (!CheckCrossLayout(layout, &why)) return Fail(error, name + ": " + why);
  return true;
}

void ReadCrossGalleryGrid(FILE* file, CrossGalleryGrid& grid) {
  if (file == nullptr) return;
  // A negative result leaves the field alone, while 0 is taken as a value.
  const auto read = [file](const char* tag, const char* parent, int& value) {
    const int found = ReadIntOnFileInParent(file, tag, parent, kSeekFromStart);
    if (found >= 0) value = found;
  };
  read("#LEFTX", "#REWARD", grid.leftX);
  read("#TOPY", "#REWARD", grid.topY);
  read("#WIDTH", "#GRIDS", grid.width);
  read("#HEIGHT", "#GRIDS", grid.height);
  read("#ROWS", "#GRIDS", grid.rows);
  read("#COLS", "#GRIDS", grid.cols);
}

std::vector<CrossLayoutWord> FindLayoutWords(const CrossLayout& layout) {
  std::vector<CrossLayoutWord> words;
  // For the rows FAN*, I**F, G**O and ***X this order gives FAN, then FIG and FOX.
  AddRuns(layout, true, words);
  AddRuns(layout, false, words);
  return words;
}

bool CheckCrossLayout(const CrossLayout& layout, std::string* error) {
  // The number of lines is compared as well, because the loops below index the lines by
  // layout.rows.
  if (layout.columns < 1 || layout.columns > kCrossMaxColumns || layout.rows < 1 || layout.rows > kCrossMaxRows ||
      static_cast<int>(layout.lines.size()) != layout.rows) {
    return Fail(error, "its size is outside 1..15 x 1..10");
  }
  for (int row = 0; row < layout.rows; ++row) {
    const std::string& line = layout.lines[static_cast<size_t>(row)];
    bool cells = static_cast<int>(line.size()) == layout.columns;
    for (const char c : line) cells = cells && IsCellCharacter(c);
    if (!cells) {
      return Fail(error, "row " + std::to_string(row + 1) + " \"" + line + "\" is not " +
                             std::to_string(layout.columns) + " cells of 'A'..'Z' and '*'");
    }
  }
  const size_t words = FindLayoutWords(layout).size();
  if (words == 0) return Fail(error, "it has no word");
  if (words > static_cast<size_t>(kCrossMaxWords)) {
    return Fail(error, "it has " + std::to_string(words) + " words, more than 10");
  }
  return true;
}

bool ReadCrossCatalogue(FILE* file, CrossCatalogue& catalogue, std::string* error) {
  catalogue = CrossCatalogue{};
  if (!ReadCrossHeader(file, catalogue.header, error)) return false;
  for (int number = 1; number <= catalogue.header.numLayouts; ++number) {
    CrossLayout layout;
    // One bad layout fails the whole catalogue, which then still holds the layouts read before it;
    // after false it must not be used.
    if (!ReadCrossLayout(file, number, layout, error)) return false;
    catalogue.layouts.push_back(std::move(layout));
  }
  // The grid cannot fail the catalogue: a missing value stays 0 from the reset above.
  ReadCrossGalleryGrid(file, catalogue.gallery);
  return true;
}
