// picmatch.dat, the picture puzzle's catalogue ("data\picmatch\<language
// folder>\picmatch.dat"), a tagged text file read again for every puzzle:
//
//   #NUMPUZZLES 9
//   #PUZZLEWIDTH 360 #PUZZLEHEIGHT 360 #PUZZLELEFTX 70 #PUZZLETOPY 60
//   #PREVIEWLEFTX 460 #PREVIEWTOPY 60 #PREVIEWWIDTH 150 #PREVIEWHEIGHT 150
//   #PUZZLE1
//   ROWS 2 COLS 2
//   audio\pm01r1.wav audio\pm01r2.wav      one clip a row; a name that
//                                          begins with "N" ends them early
//   bitmap\picmatch\pm01.jpg               the picture
//   -                                      a word the puzzle does not use
//   picmatch\pmdone01.fls                  the completion animation's script
//   #PUZZLE2 ...
//
// The layout tags hold for every puzzle; a missing one reads -1.
#pragma once

#include <array>
#include <cstdio>
#include <string>

// Puzzles the count may announce that are looked for in the file.
inline constexpr int kMaxPicMatchPuzzles = 200;
// A board holds at most 36 pieces.
inline constexpr int kMaxPicMatchPieces = 36;
// Row clips, the picture and the script are read into buffers of this size.
inline constexpr int kPicMatchWordSize = 520;
// Layout values lie within this distance of the screen's corner: larger
// ones can only come from a damaged catalogue.
inline constexpr int kMaxPicMatchCoordinate = 4096;

// "%s" is the language folder.
inline constexpr const char* kPicMatchCatalogueFormat = "data\\picmatch\\%s\\picmatch.dat";

// The messages of a catalogue that cannot give the puzzle.
inline constexpr const char* kPicMatchCannotOpenMessage = "PICMATCHGAME::Could not open data file";
inline constexpr const char* kPicMatchNoCountMessage = "ERROR: PICMATCHGAME NUMPUZZLES tag not found";
inline constexpr const char* kPicMatchNoPuzzleMessage = "ERROR: PICMATCHGAME::LoadAndSet could not find item";

struct PicMatchLayout {
  int puzzleWidth = -1;
  int puzzleHeight = -1;
  int puzzleLeftX = -1;
  int puzzleTopY = -1;
  int previewLeftX = -1;
  int previewTopY = -1;
  int previewWidth = -1;
  int previewHeight = -1;
};

// One puzzle as the catalogue gives it.
struct PicMatchPuzzleRecord {
  int number = 0;  // the n of its "#PUZZLEn" tag
  int rows = 0;
  int cols = 0;
  // `rows` clips; an empty one where the file ended early.
  std::array<std::string, kMaxPicMatchPieces> rowClips;
  std::string picture;
  std::string animation;
};

struct PicMatchCatalogue {
  int numPuzzles = 0;
  PicMatchLayout layout;
  PicMatchPuzzleRecord puzzle;
};

// Reads puzzle `*currentPuzzle` of an open catalogue into `catalogue`. The
// number is first brought into the catalogue: below 1, or above
// "#NUMPUZZLES" (a record kept from a longer catalogue), it becomes 1, and
// stays so whatever follows. Returns "" when the puzzle can be played, else
// the message that says why not (no count, no such puzzle, a board that
// cannot be cut, no picture named); `catalogue` then holds what was read.
// Faults the puzzle can be played with (a missing layout number, a count
// below 1 or larger than the puzzles the file holds, no animation) are said
// once, naming `fileName` (CBadFileNotice).
std::string ReadPicMatchCatalogue(FILE* file, int* currentPuzzle, PicMatchCatalogue* catalogue,
                                  const std::string& fileName = "picmatch.dat");

// "" when a board of `rows` x `cols` cells laid out by `layout` can be cut
// into pieces: ROWS and COLS at least 1, 2 to 36 pieces, cells of at least
// one pixel, and every layout value within kMaxPicMatchCoordinate. Else
// the message naming puzzle `number` and what is wrong.
std::string CheckPicMatchBoard(int number, int rows, int cols, const PicMatchLayout& layout);

// The name the catalogue is opened by, under the language folder.
std::string PicMatchCatalogueName(const char* languageFolder);
