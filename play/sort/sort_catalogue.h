// sort.dat, the sorting machine's catalogue ("data\sort\<language
// folder>\sort.dat"), a tagged text file read again for every item:
//
//   #NUMITEMS 6
//   #STAGEWIDTH 480 #STAGEHEIGHT 300 #STAGELEFTX 60 #STAGETOPY 110
//   #ITEM1
//   COLS 3
//   bitmap\sort\item1.jpg        the whole picture, cut into COLS strips
//   bitmap\sort\stage1.jpg       drawn under the strips, or NONE
//   bitmap\sort\hint1.jpg 0      the hint in the bubble, or NONE; then 0 to
//                                keep it up, anything else for 120 frames
//   VOICE 2 audio\s01a.wav audio\s01b.wav
//   #ITEM2 ...
//
// The stage tags hold for every item; a missing one reads -1.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// A picture is cut into at most this many strips.
inline constexpr int kMaxSortStrips = 6;
// Items the count may announce that are looked for in the file.
inline constexpr int kMaxSortItems = 200;
// At most this many voice names are kept ("VOICE" may list more).
inline constexpr int kMaxSortVoices = 3;
// Names are read into buffers of this size.
inline constexpr int kSortWordSize = 520;
// Stage values lie within this distance of the screen's corner: larger
// ones can only come from a damaged catalogue.
inline constexpr int kMaxSortCoordinate = 4096;
// The word that names no stage image or no hint.
inline constexpr const char* kSortNoPicture = "NONE";

// "%s" is the language folder.
inline constexpr const char* kSortCatalogueFormat = "data\\sort\\%s\\sort.dat";

// The messages of a catalogue that cannot give the item. The last two
// name where they were raised, as the program has always told them.
inline constexpr const char* kSortCannotOpenMessage = "SORTGAME::Could not open data file";
inline constexpr const char* kSortNoCountMessage = "ERROR: SORTGAME NUMITEMS tag not found (sort\\SORT, line 160)";
inline constexpr const char* kSortNoItemMessage = "ERROR: SORTGAME::LoadAndSet could not find item";
inline constexpr const char* kSortNoItemSource = "(sort\\SORT, line 190)";

struct SortStage {
  int width = -1;
  int height = -1;
  int leftX = -1;
  int topY = -1;
};

// One item as the catalogue gives it.
struct SortItemRecord {
  int number = 0;  // the n of its "#ITEMn" tag
  int cols = 0;
  std::string picture;
  std::string stageImage;  // "" for NONE
  std::string hint;        // "" for NONE
  // The hint is shown for 120 frames only (a non-zero value after it).
  bool hintLimited = false;
  std::vector<std::string> voices;  // at most kMaxSortVoices
};

struct SortCatalogue {
  int numItems = 0;
  SortStage stage;
  SortItemRecord item;
};

// Reads item `*currentItem` of an open catalogue into `catalogue`. The
// number is first brought into the catalogue: below 1, or above
// "#NUMITEMS", it becomes 1. Returns "" when the item can be played, else
// the message that says why not (no count, no such item, COLS outside 1 to
// 6, a stage that cannot be cut, no picture named); `catalogue` then holds
// what was read. Faults the item can be played with (a missing stage
// number, a count below 1 or larger than the items the file holds, a
// missing or short voice list) are said once, naming `fileName`
// (CBadFileNotice).
std::string ReadSortCatalogue(FILE* file, int* currentItem, SortCatalogue* catalogue,
                              const std::string& fileName = "sort.dat");

// "" when a stage can be cut into `cols` strips of at least a pixel with
// every value within reach; else the message naming item `number`.
std::string CheckSortItem(int number, int cols, const SortStage& stage);

// The name the catalogue is opened by, under the language folder.
std::string SortCatalogueName(const char* languageFolder);
