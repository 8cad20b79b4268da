// Runs the movie file reader over any bytes. Beyond reading nothing past
// them: a refused file gives no sprites; an accepted one holds only values
// the movie maker can use (effect, music, catalogue id, height, size
// factors, positions, a path as long as its end index, points that never
// go back in time). Its sprites, rebuilt as a load rebuilds them, write a
// file that reads back and writes the same bytes again, and play their
// paths to the end without leaving them.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "movie/maker/movie_file.h"
#include "movie/maker/movie_sprite_array.h"
#include "tests/fuzz/fuzz_bytes.h"
#include "tests/maker/movie_owner.h"

namespace {

using fuzzbytes::Check;

bool OnPage(int64_t value) { return value >= kMoviePositionMin && value <= kMoviePositionMax; }

void CheckRecord(const CMovieSprite& sprite) {
  Check(sprite.m_nID >= 0 && sprite.m_nID < kMovieCatalogueIds);
  Check(sprite.m_nScaledHeightOrig >= 1 && sprite.m_nScaledHeightOrig <= kMaxMovieSpriteSide);
  Check(std::isfinite(sprite.m_fSizeFactorOrig) && sprite.m_fSizeFactorOrig >= kMovieSizeFactorMin &&
        sprite.m_fSizeFactorOrig <= kMovieSizeFactorMax);
  Check(OnPage(sprite.m_nPlacedX) && OnPage(sprite.m_nPlacedY));
  Check(OnPage(sprite.m_ActInfo.m_nX) && OnPage(sprite.m_ActInfo.m_nY));
  if (!sprite.m_ActInfo.m_bAnim) {
    Check(sprite.PathSize() == 0);
    return;
  }
  Check(sprite.PathSize() == sprite.m_ActInfo.m_nEndIndex + 1);
  int64_t x = 0, y = 0;
  for (const MoviePathPoint& point : sprite.m_PtArrayPath) {
    Check(point.dt >= 0);
    Check(std::isfinite(point.sizeFactor) && point.sizeFactor >= kMovieSizeFactorMin);
    x += point.dx;
    y += point.dy;
    Check(OnPage(x) && OnPage(y));
  }
}

// Plays a sprite's path on a movie clock moving by `step` a frame.
void Play(CMovieSprite& sprite, makertest::MovieOwner& owner, uint32_t step) {
  owner.movieClock = 0;
  sprite.Reset2StartPoint();
  sprite.StartMovieSpriteAnimation(0);
  for (int frame = 0; frame < 400 && sprite.m_bAnimating; ++frame) {
    owner.movieClock += step;
    sprite.Animate();
    Check(sprite.m_nPtArrayPathIndex >= 0 && sprite.m_nPtArrayPathIndex <= sprite.PathSize());
    Check(sprite.m_nLastIndexToApply < sprite.PathSize());
    Check(std::abs(sprite.m_nX) <= 2 * 32768 && std::abs(sprite.m_nY) <= 2 * 32768);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  MovieFileContents contents;
  const std::string error = ReadMovieFileBytes(std::span<const uint8_t>(data, size), &contents);
  if (!error.empty()) {
    Check(contents.records.empty());
    return 0;
  }
  Check(contents.visualFX >= 0 && contents.visualFX < kMovieVisualEffects);
  Check(contents.musicBG >= 0 && contents.musicBG <= kMovieMusicLast);

  makertest::MovieOwner owner;
  CMovieSpriteArray movie;
  for (const auto& record : contents.records) {
    CheckRecord(*record);
    CMovieSprite* sprite =
        movie.AddToArray(&owner, record->m_nID, record->m_nPlacedX, record->m_nPlacedY, makertest::kStage,
                         1, record->m_nScaledHeightOrig, record->m_fSizeFactorOrig, 0.4f,
                         record->m_ActInfo.m_nGroup, record->m_nAdvFrame, {});
    sprite->m_nOrigLastFrame = record->m_nOrigLastFrame;
    sprite->m_ActInfo = record->m_ActInfo;
    sprite->m_PtArrayPath = record->m_PtArrayPath;
  }
  const std::vector<uint8_t> written = MovieFileBytes(contents.visualFX, contents.musicBG, movie);
  MovieFileContents again;
  Check(ReadMovieFileBytes(written, &again).empty());
  Check(again.records.size() == contents.records.size());
  CMovieSpriteArray rebuilt;
  for (const auto& record : again.records) {
    CMovieSprite* sprite = rebuilt.AddToArray(&owner, record->m_nID, record->m_nPlacedX, record->m_nPlacedY,
                                              makertest::kStage, 1, record->m_nScaledHeightOrig,
                                              record->m_fSizeFactorOrig, 0.4f, 0, record->m_nAdvFrame, {});
    sprite->m_nOrigLastFrame = record->m_nOrigLastFrame;
    sprite->m_ActInfo = record->m_ActInfo;
    sprite->m_PtArrayPath = record->m_PtArrayPath;
  }
  Check(MovieFileBytes(again.visualFX, again.musicBG, rebuilt) == written);

  for (int i = 0; i < movie.GetSize() && i < 8; ++i) {
    Play(*movie.GetAt(i), owner, 55);
    Play(*movie.GetAt(i), owner, 5000);
  }
  return 0;
}
