// The four-in-a-row catalogue "data\fourrow\english\fourrow.dat": the
// board's sizes and its tile table, the card words, the jar capacity and the
// pop-up pairs. Each reader takes the open file and bounds what it keeps,
// so a damaged catalogue gives a board that the game refuses, never an
// overrun:
//
//   #TILEWIDTH 52  #TILEHEIGHT 52
//   #BOARD  #NUMROWS 6 #NUMCOLS 6 #LEFT 76 #TOP 96 #SPACING 6
//           #NUMTILES 36
//           #TILES  1 RED CIRCLE BUTTON bitmap\fourrow\t01.jpg   (36 lines)
//   #CARDS  #NUMATTRIBS 10  #ATTRIBS RED BLUE ...
//   #CANDY  #MAXCANDIES 8
//   #NUMPOPUPS 2  #POPUP1 1 2  #POPUP2 2 1
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <vector>

inline constexpr const char* kFourRowDataFile = "data\\fourrow\\english\\fourrow.dat";

// The board holds at most 10 rows of 15 slots; the tile table at most 36
// lines, one tile picture each.
inline constexpr int kFourRowMaxRows = 10;
inline constexpr int kFourRowMaxColumns = 15;
inline constexpr int kFourRowMaxTileLines = 36;
// A board smaller than this cannot show a line of four in every direction
// (and the pop-up's spot draw needs two rows and two columns at least).
inline constexpr int kFourRowMinSide = 4;
// Attribute words hold at most 19 characters.
inline constexpr int kFourRowWordSize = 20;
inline constexpr int kFourRowAttributesPerTile = 3;
// No more card words than this are kept.
inline constexpr int kFourRowMaxCardWords = 1000;
// Jars hold no more than this.
inline constexpr int kFourRowMaxCandies = 1000;
// Sizes and offsets of the layout are kept within a screen's reach.
inline constexpr int kFourRowMaxExtent = 640;

// One line of the tile table: three attribute words, upper-cased, and the
// tile's picture.
struct FourRowTileLine {
  std::array<std::string, kFourRowAttributesPerTile> attributes;
  std::string picture;
};

// The board's sizes, as read (-1 where a tag is missing), and its tile table.
struct FourRowBoardData {
  int tileWidth = -1;
  int tileHeight = -1;
  int rows = -1;
  int columns = -1;
  int left = -1;
  int top = -1;
  int spacing = -1;
  std::vector<FourRowTileLine> tiles;
};

// Reads the sizes and at most 36 tile lines ("#NUMTILES" of them, fewer
// when the file ends). Sizes and offsets are clamped to the screen's reach.
FourRowBoardData ReadFourRowBoard(FILE* file);
// A board the game can play on: at least 4 rows and 4 columns, and a line of
// the tile table for every tile (so at most 36 tiles).
bool IsPlayableBoard(const FourRowBoardData& board);

// The card words of "#CARDS", as written (not upper-cased), each cut to 19
// characters; at most "#NUMATTRIBS" of them.
std::vector<std::string> ReadFourRowCards(FILE* file);

// "#MAXCANDIES" of "#CANDY", 0 to kFourRowMaxCandies (0 when missing).
int ReadFourRowMaxCandies(FILE* file);

// "#NUMPOPUPS" (-1 when missing), and the two character numbers of the
// section "#POPUP<n>": false, with both left as they were, when the section
// or its numbers are missing.
int ReadFourRowPopupCount(FILE* file);
bool ReadFourRowPopup(FILE* file, int number, int* first, int* second);
