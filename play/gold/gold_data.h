// gold.dat, the gold-cart game's catalogue: the carts' pictures, the kinds
// of falling pieces with their alternate pictures and drop effects, and the
// level table. It is read whole when the game loads and checked there: a
// value the game cannot play with stops the game with a message naming it.
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <vector>

inline constexpr const char* kGoldDataFile = "data\\gold\\english\\gold.dat";

// The carts, in the order the train pulls them; a piece of kind k belongs
// to cart k.
inline constexpr int kGoldCartCount = 3;
inline constexpr const char* kGoldCartNames[kGoldCartCount] = {"GOLD", "RUBY", "DIAMOND"};

// Bounds of the catalogue's counts. There are 20 pieces of each kind, so a
// cart can never hold more; more spiders than 10 are never made.
inline constexpr int kGoldPiecesPerKind = 20;
inline constexpr int kGoldMaxCartCapacity = kGoldPiecesPerKind;
inline constexpr int kGoldMaxSpiders = 10;
inline constexpr int kGoldMaxAlternates = 20;
inline constexpr int kGoldMaxFrames = 100;
// A kind's name is kept to this many characters.
inline constexpr int kGoldKindNameLength = 9;

// The messages of a catalogue the game cannot read.
inline constexpr const char* kGoldCartCannotOpen = "CGoldCartPiece::can't open data file";
inline constexpr const char* kGoldCartMissing = "CGoldCartPiece::can't find cart data";
inline constexpr const char* kGoldPieceCannotOpen = "CGoldPiece::can't open data file";
inline constexpr const char* kGoldPiecesTagMissing = "CGoldPiece::can't find piece data #PIECES tag";
inline constexpr const char* kGoldDefsTagMissing = "CGoldPiece::can't find piece data #DEFS tag";
inline constexpr const char* kGoldTagMissing = "Can't find the following tag";

struct GoldCartFiles {
  std::string cart;   // two frames side by side: empty, full
  std::string front;  // drawn over the pieces in the cart
  std::string third;
  std::string load;   // two frames: the load that drives away
};

struct GoldKind {
  std::string name;
  std::vector<std::string> alternates;  // each cut into the catalogue's frames
  std::string drop;                     // three frames
};

// One row of the level table.
struct GoldLevel {
  int minSpeed = 1;
  int maxSpeed = 1;
  int delay = 0;            // frames between launches
  int allowedOnScreen = 1;  // pieces falling at once
  int upAfter = 1;          // catches that raise the level
  int downAfter = 1;        // losses that lower it
  int maxSpiders = 0;
  int spiderNotMissPercent = 0;
};

struct GoldData {
  std::array<GoldCartFiles, kGoldCartCount> carts;
  int numTypes = 0;
  int numAlternates = 0;
  int numFrames = 0;
  // The kinds the game uses, one per cart.
  std::array<GoldKind, kGoldCartCount> kinds;
  int piecesToFillCart = 0;
  int numLevels = 0;
  std::vector<GoldLevel> levels;  // level n at n - 1
};

// Reads the catalogue from `file`. "" when the game can play on it;
// otherwise the message to show, naming what is missing or out of bounds.
std::string ReadGoldData(FILE* file, GoldData* data);

// The speed of a launched piece: a value from `random` in
// minSpeed..maxSpeed - 1, or minSpeed when maxSpeed is not above it.
int GoldFallSpeed(const GoldLevel& level, int random);
