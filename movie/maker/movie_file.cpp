/*
 * Turns a movie into the bytes of its file and back. Writing is a plain run of header and sprite
 * records. Reading goes in stages, header first, then the record count against the bytes there
 * are, then each record as soon as it is loaded, and it stops at the first bad value with a
 * message for the log. The caller's contents are filled only after the last record has passed.
 */
#include "movie/maker/movie_file.h"

#include <cmath>
#include <sstream>

#include "movie/maker/movie_sprite_array.h"
#include "objects/anim/archive.h"

namespace {

bool IsMoviePosition(int64_t value) { return value >= kMoviePositionMin && value <= kMoviePositionMax; }

// Both bounds are included, and the finite test keeps out NaN and infinities.
bool IsMovieSizeFactor(float factor) {
  return std::isfinite(factor) && factor >= kMovieSizeFactorMin && factor <= kMovieSizeFactorMax;
}

template <typename... Parts>
std::string MovieFileError(int record, const Parts&... parts) {
  std::ostringstream text;
  text << "record " << record << ": ";
  (text << ... << parts);
  return text.str();
}

// "" when one record's values can be used; its path is cut to the points
// that are played.
std::string CheckMovieRecord(int record, CMovieSprite& sprite) {
  if (sprite.m_nID < 0 || sprite.m_nID >= kMovieCatalogueIds) {
    return MovieFileError(record, "catalogue id ", sprite.m_nID, " outside 0 to ", kMovieCatalogueIds - 1);
  }
  if (sprite.m_nScaledHeightOrig < 1 || sprite.m_nScaledHeightOrig > kMaxMovieSpriteSide) {
    return MovieFileError(record, "height ", sprite.m_nScaledHeightOrig, " outside 1 to ", kMaxMovieSpriteSide);
  }
  if (!IsMovieSizeFactor(sprite.m_fSizeFactorOrig)) {
    return MovieFileError(record, "size factor ", sprite.m_fSizeFactorOrig, " out of bounds");
  }
  const CMovieActInfo& act = sprite.m_ActInfo;
  if (!IsMoviePosition(sprite.m_nPlacedX) || !IsMoviePosition(sprite.m_nPlacedY) || !IsMoviePosition(act.m_nX) ||
      !IsMoviePosition(act.m_nY)) {
    return MovieFileError(record, "position off the page");
  }
  if (!act.m_bAnim) return "";
  // An empty path fails here even with end index 0, since 0 >= 0, so the loop below can use
  // PathPoint without a null test.
  if (act.m_nEndIndex < 0 || act.m_nEndIndex >= sprite.PathSize()) {
    return MovieFileError(record, "end index ", act.m_nEndIndex, " outside a path of ", sprite.PathSize(),
                          " points");
  }
  // The sums hold the steps alone, without the act's start, and are 64-bit so that a large step
  // cannot overflow before it is tested. Two steps of dx 20000 make 40000, above 32767, so point 1
  // is refused.
  int64_t x = 0, y = 0;
  for (int i = 0; i <= act.m_nEndIndex; ++i) {
    const MoviePathPoint& point = *sprite.PathPoint(i);
    if (point.dt < 0) return MovieFileError(record, "point ", i, " goes back in time");
    if (!IsMovieSizeFactor(point.sizeFactor)) return MovieFileError(record, "point ", i, " size factor out of bounds");
    x += point.dx;
    y += point.dy;
    if (!IsMoviePosition(x) || !IsMoviePosition(y)) return MovieFileError(record, "point ", i, " off the page");
  }
  // Points after the end index were not checked above and are dropped here: end index 4 keeps
  // points 0 to 4, five in all.
  sprite.m_PtArrayPath.resize(static_cast<size_t>(act.m_nEndIndex) + 1);
  return "";
}

}  // namespace

std::vector<uint8_t> MovieFileBytes(int visualFX, int musicBG, const CMovieSpriteArray& sprites) {
  std::vector<uint8_t> bytes;
  CArchive ar(bytes);
  ar << static_cast<int32_t>(visualFX) << static_cast<int32_t>(musicBG) << static_cast<int32_t>(sprites.GetSize());
  for (int i = 0; i < sprites.GetSize(); ++i) sprites.GetAt(i)->Serialize(ar);
  return bytes;
}

std::string ReadMovieFileBytes(std::span<const uint8_t> bytes, MovieFileContents* contents) {
  *contents = MovieFileContents{};
  CArchive ar(bytes);
  int32_t visualFX = 0, musicBG = 0, count = 0;
  ar >> visualFX >> musicBG >> count;
  if (ar.Failed()) return "shorter than its header";
  if (visualFX < 0 || visualFX >= kMovieVisualEffects) {
    return "visual effect " + std::to_string(visualFX) + " outside 0 to " + std::to_string(kMovieVisualEffects - 1);
  }
  if (musicBG < 0 || musicBG > kMovieMusicLast) {
    return "music " + std::to_string(musicBG) + " outside 0 to " + std::to_string(kMovieMusicLast);
  }
  // The writer never writes a count below 0: such a file is damaged, not
  // an empty movie.
  if (count < 0) return "record count " + std::to_string(count) + " below 0";
  // Filled apart from the caller's contents, which stay at their defaults if a later record fails.
  MovieFileContents read;
  read.visualFX = visualFX;
  read.musicBG = musicBG;
  if (count > 0) {
    // Tested before the reserve, so a damaged count cannot ask for a huge allocation. It is only a
    // lower bound, as paths come on top: 3 records need at least 192 bytes.
    if (!ar.HoldsAtLeast(static_cast<size_t>(count) * kMovieRecordBytes)) {
      return std::to_string(count) + " records do not fit in " + std::to_string(bytes.size()) + " bytes";
    }
    read.records.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
      auto sprite = std::make_unique<CMovieSprite>();
      sprite->Serialize(ar);
      // Must come before the value check, which would otherwise judge fields that were never read.
      if (ar.Failed()) return MovieFileError(i, "cut short");
      const std::string error = CheckMovieRecord(i, *sprite);
      if (!error.empty()) return error;
      read.records.push_back(std::move(sprite));
    }
  }
  *contents = std::move(read);
  return "";
}
