/*
 * Reads the board layout, the card words, the jar capacity and the pop-up pairs from an open
 * tagged text file. Each reader searches from the start of the file, so they can be called in any
 * order. Numbers that size a list are capped before its loop runs, and a null file gives an empty
 * or failing result. ReadFourRowBoard may return a partial board, so IsPlayableBoard has to be
 * asked before one is used.
 */
#include "play/fourrow/fourrow_data.h"

#include <algorithm>
#include <cstdio>

#include "common/tagged_text.h"
#include "common/utilities.h"

namespace {

constexpr const char* kBoardSection = "#BOARD";
constexpr const char* kCardsSection = "#CARDS";
constexpr const char* kCandySection = "#CANDY";

// Only the lower bound varies: 1 for tile sizes, -640 for offsets, which may be negative.
int ClampExtent(int value, int low) { return std::clamp(value, low, kFourRowMaxExtent); }

// One word after the current position, cut to the buffer; false at the end.
bool ReadWord(FILE* file, char* buffer, std::size_t size) { return ReadNextWord(file, buffer, size) > 0; }

}  // namespace

FourRowBoardData ReadFourRowBoard(FILE* file) {
  FourRowBoardData board;
  if (file == nullptr) return board;
  board.tileWidth = ReadIntOnFile(file, "#TILEWIDTH", kSeekFromStart);
  board.tileHeight = ReadIntOnFile(file, "#TILEHEIGHT", kSeekFromStart);
  board.rows = ReadIntOnFileInParent(file, "#NUMROWS", kBoardSection, kSeekFromStart);
  board.columns = ReadIntOnFileInParent(file, "#NUMCOLS", kBoardSection, kSeekFromStart);
  board.left = ReadIntOnFileInParent(file, "#LEFT", kBoardSection, kSeekFromStart);
  board.top = ReadIntOnFileInParent(file, "#TOP", kBoardSection, kSeekFromStart);
  board.spacing = ReadIntOnFileInParent(file, "#SPACING", kBoardSection, kSeekFromStart);
  // A missing size reads -1 and stays so, for the playable test; the others
  // are only kept within the screen's reach, so positions cannot overflow.
  if (board.tileWidth > 0) board.tileWidth = ClampExtent(board.tileWidth, 1);
  if (board.tileHeight > 0) board.tileHeight = ClampExtent(board.tileHeight, 1);
  board.left = ClampExtent(board.left, -kFourRowMaxExtent);
  board.top = ClampExtent(board.top, -kFourRowMaxExtent);
  board.spacing = ClampExtent(board.spacing, -kFourRowMaxExtent);

  // A count of 50 is cut to 36, while a missing one ends the reading below with the sizes kept and
  // no tiles.
  const int lines = std::min(ReadIntOnFileInParent(file, "#NUMTILES", kBoardSection, kSeekFromStart),
                             kFourRowMaxTileLines);
  if (lines <= 0 || SeekStringOnFileInParent(file, "#TILES", kBoardSection, kSeekFromStart) < 0) return board;
  // "%d %s %s %s %s": a tile number (not used), three attribute words and
  // the picture's file name.
  for (int i = 0; i < lines; ++i) {
    int number = 0;
    // A line that breaks off ends the table; the complete lines before it are kept.
    if (!ReadNextInt(file, &number)) break;
    FourRowTileLine line;
    char word[kFourRowWordSize];
    bool complete = true;
    for (std::string& attribute : line.attributes) {
      if (!ReadWord(file, word, sizeof word)) {
        // The break leaves only the attribute loop, so this flag carries the failure to the test
        // that ends the line loop.
        complete = false;
        break;
      }
      MakeUpperCase(word);
      attribute = word;
    }
    // The path has its own buffer: "bitmap\fourrow\t01.jpg" is 22 characters and would be cut in
    // the 20-byte word buffer.
    char picture[kTaggedWordBufferSize];
    if (!complete || !ReadWord(file, picture, sizeof picture)) break;
    line.picture = picture;
    board.tiles.push_back(std::move(line));
  }
  return board;
}

bool IsPlayableBoard(const FourRowBoardData& board) {
  if (board.rows < kFourRowMinSide || board.columns < kFourRowMinSide) return false;
  if (board.rows > kFourRowMaxRows || board.columns > kFourRowMaxColumns) return false;
  if (board.tileWidth <= 0 || board.tileHeight <= 0) return false;
  // 6 by 6 needs 36 lines and can pass; 4 by 10 is within both side limits but needs 40, more than
  // the table ever holds. The side tests come first, so the product stays small.
  return board.rows * board.columns <= static_cast<int>(board.tiles.size());
}

std::vector<std::string> ReadFourRowCards(FILE* file) {
  std::vector<std::string> words;
  if (file == nullptr) return words;
  const int count = std::min(ReadIntOnFileInParent(file, "#NUMATTRIBS", kCardsSection, kSeekFromStart),
                             kFourRowMaxCardWords);
  if (count <= 0 || SeekStringOnFileInParent(file, "#ATTRIBS", kCardsSection, kSeekFromStart) < 0) return words;
  char word[kFourRowWordSize];
  // A word that is dropped still uses up one of the count, so the list can be shorter than
  // "#NUMATTRIBS".
  for (int i = 0; i < count && ReadWord(file, word, sizeof word); ++i) {
    // A word of NUL bytes reads as nothing: no tile could ever take it.
    if (word[0] != '\0') words.emplace_back(word);
  }
  return words;
}

int ReadFourRowMaxCandies(FILE* file) {
  if (file == nullptr) return 0;
  return std::clamp(ReadIntOnFileInParent(file, "#MAXCANDIES", kCandySection, kSeekFromStart), 0,
                    kFourRowMaxCandies);
}

int ReadFourRowPopupCount(FILE* file) {
  if (file == nullptr) return -1;
  return ReadIntOnFile(file, "#NUMPOPUPS", kSeekFromStart);
}

// Both numbers go into locals first, so a missing second one cannot leave the caller with half a
// pair.
bool ReadFourRowPopup(FILE* file, int number, int* first, int* second) {
  if (file == nullptr) return false;
  // Large enough for any int: the tag's 6 characters, at most 11 for the number and the closing
  // NUL.
  char tag[32];
  std::snprintf(tag, sizeof tag, "#POPUP%d", number);
  if (SeekStringOnFile(file, tag, kSeekFromStart) < 0) return false;
  int a = 0;
  int b = 0;
  if (!ReadNextInt(file, &a) || !ReadNextInt(file, &b)) return false;
  *first = a;
  *second = b;
  return true;
}
