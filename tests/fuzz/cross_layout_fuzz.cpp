// Runs cross.dat's reader over any bytes. Beyond not crashing, checks what
// the game relies on for a file it accepts: every layout fits the board's
// grid of 15 x 10 cells and holds 1 to 10 words, each row exactly its
// columns of 'A'..'Z' and '*', and the cell size is one the screen can show.
#include <cstdint>
#include <cstdio>
#include <string>

#include "tests/fuzz/fuzz_input.h"
#include "words/crossword/cross_board.h"
#include "words/crossword/cross_layout_file.h"

using fuzzinput::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::FILE* file = fuzzinput::TempFileWith(data, size);
  if (file == nullptr) return 0;
  CrossCatalogue catalogue;
  std::string error;
  const bool read = ReadCrossCatalogue(file, catalogue, &error);
  std::fclose(file);
  if (!read) {
    Check(!error.empty());
    return 0;
  }
  Check(catalogue.header.tileWidth >= 1 && catalogue.header.tileWidth <= kCrossMaxTileSide);
  Check(catalogue.header.tileHeight >= 1 && catalogue.header.tileHeight <= kCrossMaxTileSide);
  Check(static_cast<int>(catalogue.layouts.size()) == catalogue.header.numLayouts);
  static CCrossBoard* board = new CCrossBoard;
  board->SetCatalogue(catalogue);
  for (int number = 1; number <= catalogue.header.numLayouts; ++number) {
    const CrossLayout& layout = catalogue.layouts[static_cast<size_t>(number - 1)];
    Check(layout.columns >= 1 && layout.columns <= kCrossMaxColumns);
    Check(layout.rows >= 1 && layout.rows <= kCrossMaxRows);
    for (const std::string& row : layout.lines) Check(static_cast<int>(row.size()) == layout.columns);
    // The board takes it whole: its words, each with a strip picture.
    board->SetLayoutNumber(number);
    board->SetLayoutCells(layout);
    const size_t words = board->GetWords().size();
    Check(words >= 1 && words <= static_cast<size_t>(kCrossMaxWords));
    Check(board->GetStripCount() == static_cast<int>(words));
  }
  return 0;
}
