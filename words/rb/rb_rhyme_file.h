// rhyme.dat, the rhyming road's data file: where the 40 squares' words and
// tiles lie, where the cars stand on each square, and the word pools (one
// family of rhyming words per pool, with the ending they share).
//
//   #WORDS SIZE w h COORDINATES   then 40 lines "square x y" (the word)
//   #TILES COORDINATES            then 40 lines of ten numbers: square, the
//                                 tile's x y, six car-place numbers, one more
//   #WORDPOOL #NUMPOOLS P #NUMITEMS I   then I rows of P words
//   #SUFFIXES                     then P endings
//
// The reader checks what the game relies on and names the first fault.
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <vector>

inline constexpr int kRBSquares = 40;
inline constexpr int kRBMinPools = 4, kRBMaxPools = 25;
inline constexpr int kRBMinItems = 11, kRBMaxItems = 25;
inline constexpr int kRBMaxWordLength = 40;
inline constexpr int kRBCarPlaceNumbers = 6;

struct RBSquarePlace {
  int wordX = 0, wordY = 0;
  int tileX = 0, tileY = 0;
  // The first car's x y, the second car's x y, then a third pair kept as
  // read (the screen places the cars by the first two).
  std::array<int, kRBCarPlaceNumbers> carPlaces{};
  // The tenth number of the tile line, kept as read.
  int extra = 0;
};

struct RBRhymeData {
  int cellWidth = 0, cellHeight = 0;
  std::array<RBSquarePlace, kRBSquares> squares{};
  // pools[p][i]: item i of pool p.
  std::vector<std::vector<std::string>> pools;
  std::vector<std::string> suffixes;
};

struct RBRhymeResult {
  RBRhymeData data;
  // Empty when the file can be played; else what is wrong, for the message.
  std::string fault;
  bool Ok() const { return fault.empty(); }
};

RBRhymeResult ReadRhymeFile(FILE* file);
