// The viewer's list of pictures, "data\dibview\<language>\dibview.dat":
//
//   #NUMDIBS 3
//   bitmap\dibview\page1.jpg
//   bitmap\dibview\page2.bmp
//   bitmap\dibview\page3.jpg
//
// the tag, the count, then that many picture names (640 x 480 JPG or BMP).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

inline constexpr const char* kDibViewDataFolder = "data\\dibview\\";
inline constexpr const char* kDibViewDataName = "\\dibview.dat";
// No more names than this are kept; a longer list is read up to it.
inline constexpr int kDibViewMaxPictures = 200;
// A name holds at most this many characters less one; a longer one is cut.
inline constexpr int kDibViewNameSize = 520;

struct DibViewList {
  enum class Status {
    kRead,     // at least one name
    kNoTag,    // "#NUMDIBS" is not in the file
    kNoNames,  // a count below 1 (or none), or no name after it
  };
  Status status = Status::kNoTag;
  // The count as the file gives it (0 when no number follows the tag).
  int count = 0;
  // The names read: the first `count` (at most 200), fewer when the file
  // ends before them.
  std::vector<std::string> names;
};

// The list's file name for the language folder in the settings.
std::string DibViewListPath();
// Reads the list from an open file (searched from its start). Names fewer
// than the count (a cut file) are said once, naming `fileName`, and the
// names read are kept.
DibViewList ReadDibViewList(FILE* file, const std::string& fileName = "dibview.dat");
