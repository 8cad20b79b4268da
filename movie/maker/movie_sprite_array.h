// CMovieSpriteArray: the movie's sprites in drawing order (the last drawn
// on top), owned by the array: a removed sprite is destroyed with its slot.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "movie/maker/movie_sprite.h"

class CMovieSpriteArray {
 public:
  CMovieSpriteArray() { Reset(); }
  CMovieSpriteArray(const CMovieSpriteArray&) = delete;
  CMovieSpriteArray& operator=(const CMovieSpriteArray&) = delete;

  // A new sprite of catalogue id `id` at (x, y) with frames 0 to
  // frameCount - 1, standing still on a 640 x 480 screen, visible and shown
  // when the movie starts, inserted at the next add index. It is
  // m_pMovieObj afterwards.
  CMovieSprite* AddToArray(CMovieSpriteOwner* game, int id, int x, int y, const platform::Rect& area, int frameCount,
                           int scaledHeight, float sizeFactor, float minSizeFactor, int group, int advanceFlag,
                           std::span<CMySpriteMT> frames);
  // Destroys the sprite at `index` and closes its slot; an index outside
  // the array changes nothing.
  void RemoveFromArray(int index);
  // Every sprite destroyed and the array's own fields cleared.
  void Reset();
  void ReleaseArray();

  int GetSize() const { return static_cast<int>(m_Sprites.size()); }
  // The sprite at `index`, null outside the array.
  CMovieSprite* GetAt(int index) const;

  int m_nAddIndex;
  int m_nNumElements;
  // The sprite made last (null once it has been removed).
  CMovieSprite* m_pMovieObj;
  int m_nSpare;
  int m_nSelectedIndex;

 private:
  std::vector<std::unique_ptr<CMovieSprite>> m_Sprites;
};
