// The bytes of a movie file, "movieNN.dat" in the player's folder: the
// visual effect, the background music and the sprites' records (each
// sprite's own record, see movie_sprite.h), all integers 32-bit
// little-endian, floats 32-bit, nothing padded, no tags:
//
//   visual effect | music | N | N sprite records
//
// The writer makes the bytes the game saves; the reader checks every value
// that names a file or indexes, sizes or places something before the game
// uses it, and never reads past the bytes.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "movie/maker/movie_sprite.h"

class CMovieSpriteArray;

// What a movie file's values may be. Visual effects and music numbers name
// files, catalogue ids index the catalogue.
inline constexpr int kMovieVisualEffects = 8;
inline constexpr int kMovieMusicLast = 10;
inline constexpr int kMovieCatalogueIds = 59;
// A place on the screen: a start, a placed position, the sum of a path's
// steps so far.
inline constexpr int kMoviePositionMin = -32768;
inline constexpr int kMoviePositionMax = 32767;
inline constexpr float kMovieSizeFactorMin = 0.01f;
inline constexpr float kMovieSizeFactorMax = 10.0f;
// The fixed part of a sprite record.
inline constexpr size_t kMovieRecordBytes = 64;

struct MovieFileContents {
  int visualFX = 0;
  int musicBG = 0;
  // One sprite per record, in file order, each read into a sprite of its
  // own; a recorded path holds its points 0 to the act's end index (those
  // after it are never played). None for a file whose count is 0.
  std::vector<std::unique_ptr<CMovieSprite>> records;
};

// The file of a movie: its effect, its music, then every sprite's record in
// array order.
std::vector<uint8_t> MovieFileBytes(int visualFX, int musicBG, const CMovieSpriteArray& sprites);

// Reads a movie file's bytes. "" when they hold a movie (bytes after the
// last record are ignored); otherwise what makes the file damaged, for the
// log: too few bytes for its counts, or a value out of its bounds (a
// negative record count among them).
std::string ReadMovieFileBytes(std::span<const uint8_t> bytes, MovieFileContents* contents);
