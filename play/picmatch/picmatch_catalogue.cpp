// Reading picmatch.dat: the puzzle count, the layout, and one puzzle's
// record.
#include "play/picmatch/picmatch_catalogue.h"

#include <array>
#include <cstdint>
#include <cstdlib>

#include "common/bad_file.h"
#include "common/tagged_text.h"

namespace {

// Turns the catalogue's tagged text into one checked puzzle record. The reader takes the count and
// the layout first, settles which puzzle number to use, finds that puzzle's tag and reads on from
// there, so the order of its reads follows the file. The board check stands between the sizes and
// the words, because the sizes decide how many words are read and where they are stored. Faults
// that stop the puzzle come back as a message; milder ones go to the notice and reading continues.
constexpr const char* kNumPuzzlesTag = "#NUMPUZZLES";
constexpr const char* kPuzzleTag = "#PUZZLE";

// The next word, cut to the word buffer's size; "" at the end of the file.
std::string ReadWord(FILE* file) {
  std::array<char, kPicMatchWordSize> word{};
  if (ReadNextWord(file, word.data(), word.size()) == 0) return {};
  return word.data();
}

// Widened before std::abs because the lowest int has no positive counterpart in an int. The test
// takes both signs: -4096 and 4096 pass, 4097 does not.
bool WithinScreenReach(int value) { return std::abs(static_cast<int64_t>(value)) <= kMaxPicMatchCoordinate; }

}  // namespace

// Puts the folder in place of the two characters "%s", so the format must contain them. A null
// folder counts as an empty name.
std::string PicMatchCatalogueName(const char* languageFolder) {
  const std::string format = kPicMatchCatalogueFormat;
  const size_t at = format.find("%s");
  return format.substr(0, at) + (languageFolder ? languageFolder : "") + format.substr(at + 2);
}

std::string CheckPicMatchBoard(int number, int rows, int cols, const PicMatchLayout& layout) {
  const std::string name = "ERROR: PICMATCHGAME #PUZZLE" + std::to_string(number) + " ";
  // Multiplied in 64 bits so that huge sizes cannot wrap into the accepted range.
  const int64_t pieces = static_cast<int64_t>(rows) * cols;
  // Each side is tested as well as the product, since -2 x -3 would also give 6 pieces. 1 x 1 is
  // refused, 6 x 6 just fits.
  if (rows < 1 || cols < 1 || pieces < 2 || pieces > kMaxPicMatchPieces) {
    return name + "has ROWS " + std::to_string(rows) + " and COLS " + std::to_string(cols) + ": a puzzle has 2 to " +
           std::to_string(kMaxPicMatchPieces) + " pieces";
  }
  const int values[] = {layout.puzzleWidth,  layout.puzzleHeight, layout.puzzleLeftX,  layout.puzzleTopY,
                        layout.previewLeftX, layout.previewTopY,  layout.previewWidth, layout.previewHeight};
  for (const int value : values) {
    if (!WithinScreenReach(value)) {
      return name + "has a layout value of " + std::to_string(value) + ", beyond " +
             std::to_string(kMaxPicMatchCoordinate);
    }
  }
  // Both divisors are at least 1 by now. A width of 360 in 2 columns gives cells of 180; a missing
  // width, read as -1, gives less than 1 and is refused. The preview's size is not tested here, as
  // DrawPreview skips one it cannot use.
  if (layout.puzzleWidth / cols < 1 || layout.puzzleHeight / rows < 1) {
    return name + "cannot cut a board of " + std::to_string(layout.puzzleWidth) + " x " +
           std::to_string(layout.puzzleHeight) + " pixels into " + std::to_string(rows) + " x " + std::to_string(cols) +
           " cells";
  }
  return {};
}

std::string ReadPicMatchCatalogue(FILE* file, int* currentPuzzle, PicMatchCatalogue* catalogue,
                                  const std::string& fileName) {
  PicMatchCatalogue& c = *catalogue;
  if (SeekStringOnFile(file, kNumPuzzlesTag, kSeekFromStart) < 0) return kPicMatchNoCountMessage;
  CBadFileNotice notice(fileName);
  c.numPuzzles = ReadRequiredInt(file, kNumPuzzlesTag, &notice);
  // A count of -1 is passed over here, since that is how a missing number reads.
  if (c.numPuzzles == 0 || c.numPuzzles < -1) notice.OutOfRange(kNumPuzzlesTag, c.numPuzzles, 1, kMaxPicMatchPuzzles);

  PicMatchLayout& layout = c.layout;
  layout.puzzleWidth = ReadRequiredInt(file, "#PUZZLEWIDTH", &notice);
  layout.puzzleHeight = ReadRequiredInt(file, "#PUZZLEHEIGHT", &notice);
  layout.puzzleLeftX = ReadRequiredInt(file, "#PUZZLELEFTX", &notice);
  layout.puzzleTopY = ReadRequiredInt(file, "#PUZZLETOPY", &notice);
  layout.previewLeftX = ReadRequiredInt(file, "#PREVIEWLEFTX", &notice);
  layout.previewTopY = ReadRequiredInt(file, "#PREVIEWTOPY", &notice);
  layout.previewWidth = ReadRequiredInt(file, "#PREVIEWWIDTH", &notice);
  layout.previewHeight = ReadRequiredInt(file, "#PREVIEWHEIGHT", &notice);

  // A record made with a longer catalogue starts this one again from 1.
  if (*currentPuzzle < 1 || *currentPuzzle > c.numPuzzles) *currentPuzzle = 1;
  PicMatchPuzzleRecord& puzzle = c.puzzle;
  // Cleared first so that no clip or name of an earlier puzzle remains when this one has fewer
  // rows or ends early.
  puzzle = PicMatchPuzzleRecord{};
  puzzle.number = *currentPuzzle;
  const std::string tag = kPuzzleTag + std::to_string(puzzle.number);
  if (SeekStringOnFile(file, tag.c_str(), kSeekFromStart) < 0) return kPicMatchNoPuzzleMessage;

  // Sought from the puzzle's own tag onwards; from the start of the file the first puzzle's sizes
  // would be found.
  puzzle.rows = ReadIntOnFile(file, "ROWS", kSeekFromHere);
  puzzle.cols = ReadIntOnFile(file, "COLS", kSeekFromHere);
  // Must pass before the clips are read: with at least one column and at most 36 pieces, rows
  // cannot exceed the 36 places of rowClips.
  const std::string bad = CheckPicMatchBoard(puzzle.number, puzzle.rows, puzzle.cols, layout);
  if (!bad.empty()) return bad;

  // The words are told apart by position alone. One word is taken for every row, even after a name
  // that ends the reading aloud, so a catalogue must still fill all the rows before the picture.
  for (int row = 0; row < puzzle.rows; ++row) puzzle.rowClips[static_cast<size_t>(row)] = ReadWord(file);
  puzzle.picture = ReadWord(file);
  ReadWord(file);  // not used
  puzzle.animation = ReadWord(file);
  // A file cut short names no picture to cut.
  if (puzzle.picture.empty()) return "ERROR: PICMATCHGAME " + tag + " ends before its picture";
  // Unlike a missing picture, this is only reported, and the puzzle is still returned as playable.
  if (puzzle.animation.empty()) notice.Fault(tag + " ends before its animation");
  // The puzzle plays; a cut file lacks the last ones the count announces.
  CheckNumberedSections(file, kPuzzleTag, c.numPuzzles, kMaxPicMatchPuzzles, kNumPuzzlesTag, &notice);
  return {};
}
