// cross.dat, the crossword's catalogue: how many layouts there are, the
// size of a cell, each layout's rows of letters, and where the gallery's
// grid lies. A tagged text file:
//
//   #LAYOUT #NUMLAYOUTS 3
//   #TILEWIDTH 36 #TILEHEIGHT 36
//   #LAYOUT #LAYOUT1 4 4  FAN* I**F G**O ***X
//   #REWARD #LEFTX 20 #TOPY 32
//   #GRIDS #WIDTH 60 #HEIGHT 40 #ROWS 10 #COLS 10
//
// A layout gives its columns and rows, then one word per row: a capital
// letter for a letter cell, '*' for a black cell. The readers work on an
// open stream and check everything before it is used: the game refuses a
// file in which any layout could not be played.
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <vector>

inline constexpr const char* kCrossDataFile = "data\\cross\\english\\cross.dat";
inline constexpr int kCrossMaxColumns = 15;
inline constexpr int kCrossMaxRows = 10;
inline constexpr int kCrossMaxCells = kCrossMaxColumns * kCrossMaxRows;
inline constexpr int kCrossMaxWords = 10;
// A word is held in 20 bytes with its terminating zero.
inline constexpr int kCrossWordSize = 20;
// Sizes of a cell the screen can show (a larger one cannot come from a real layout).
inline constexpr int kCrossMaxTileSide = 200;

struct CrossHeader {
  int numLayouts = 0;
  int tileWidth = 0;
  int tileHeight = 0;
};

struct CrossLayout {
  int columns = 0;
  int rows = 0;
  // One text per row, `columns` cells each.
  std::vector<std::string> lines;
};

// The gallery's grid: its top-left corner and the size of a cell. Rows
// and columns are read but the gallery always shows ten by ten.
struct CrossGalleryGrid {
  int leftX = 0;
  int topY = 0;
  int width = 0;
  int height = 0;
  int rows = 0;
  int cols = 0;
};

// One word of a layout: its cells from the first, across or down.
struct CrossLayoutWord {
  std::string text;
  int row = 0;
  int column = 0;
  bool across = true;
};

// The number of layouts and the cell size; false, with the reason in
// `error`, when a number is missing or out of range.
bool ReadCrossHeader(FILE* file, CrossHeader& header, std::string* error);
// Layout `number` (1-based); false, with the reason, when it is missing or
// not a playable layout (CheckCrossLayout).
bool ReadCrossLayout(FILE* file, int number, CrossLayout& layout, std::string* error);
// The gallery's grid; a value that is missing keeps what `grid` held.
void ReadCrossGalleryGrid(FILE* file, CrossGalleryGrid& grid);

// The words of a layout: every run of two or more letter cells, across row
// by row, then down column by column. A single letter cell is no word.
std::vector<CrossLayoutWord> FindLayoutWords(const CrossLayout& layout);
// Whether the layout can be played: 1..15 columns and 1..10 rows, each row
// exactly its columns of 'A'..'Z' and '*', and 1 to 10 words.
bool CheckCrossLayout(const CrossLayout& layout, std::string* error);

// Every layout of the file with its header, or false with the file's
// problem: the whole catalogue, read and checked as the game starts.
struct CrossCatalogue {
  CrossHeader header;
  std::vector<CrossLayout> layouts;
  CrossGalleryGrid gallery;
};
bool ReadCrossCatalogue(FILE* file, CrossCatalogue& catalogue, std::string* error);
