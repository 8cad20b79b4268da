// Runs the picture puzzle's catalogue reader over any bytes, for a puzzle
// number below, inside and beyond the catalogue. Beyond not crashing,
// checks what must hold for every file: once the count is read, the number
// is brought to 1.."#NUMPUZZLES" (1 when that is below 1), a puzzle that reads without a
// message has a board that can be cut (2 to 36 pieces of at least a pixel,
// the layout within reach) and a picture, and every word stays within its
// buffer.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "play/picmatch/picmatch_catalogue.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

bool Bounded(const std::string& word) { return word.size() < static_cast<size_t>(kPicMatchWordSize); }

void ReadPuzzle(std::vector<char>& bytes, int requested) {
  FILE* file = bytes.empty() ? std::tmpfile() : fmemopen(bytes.data(), bytes.size(), "r");
  if (file == nullptr) return;
  int number = requested;
  PicMatchCatalogue catalogue;
  const std::string error = ReadPicMatchCatalogue(file, &number, &catalogue);
  std::fclose(file);
  // Without a count nothing is read, the number included.
  if (error == kPicMatchNoCountMessage) {
    Check(number == requested);
    return;
  }
  Check(number >= 1);
  Check(number == 1 || number <= catalogue.numPuzzles);
  if (requested >= 1 && requested <= catalogue.numPuzzles) Check(number == requested);
  if (!error.empty()) return;
  const PicMatchPuzzleRecord& puzzle = catalogue.puzzle;
  Check(puzzle.number == number);
  Check(CheckPicMatchBoard(number, puzzle.rows, puzzle.cols, catalogue.layout).empty());
  Check(puzzle.rows >= 1 && puzzle.cols >= 1);
  Check(puzzle.rows * puzzle.cols >= 2 && puzzle.rows * puzzle.cols <= kMaxPicMatchPieces);
  Check(catalogue.layout.puzzleWidth / puzzle.cols >= 1 && catalogue.layout.puzzleHeight / puzzle.rows >= 1);
  Check(!puzzle.picture.empty());
  for (const std::string& clip : puzzle.rowClips) Check(Bounded(clip));
  Check(Bounded(puzzle.picture) && Bounded(puzzle.animation));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<char> bytes(data, data + size);
  for (const int requested : {-1, 1, 2, 9, 1000}) ReadPuzzle(bytes, requested);
  return 0;
}
