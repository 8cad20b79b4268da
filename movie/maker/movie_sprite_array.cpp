/*
 * Creates, finds and destroys the movie's sprites, which the vector owns, and keeps the public
 * index fields in step with it. AddToArray inserts at m_nAddIndex and moves that index past the
 * new sprite. RemoveFromArray also mends the selection and the last-made pointer, which could
 * otherwise refer to another sprite or a destroyed one. The pointers handed out are plain ones
 * that die with their slot.
 */
#include "movie/maker/movie_sprite_array.h"

#include <algorithm>

#include "platform/screen_size.h"

CMovieSprite* CMovieSpriteArray::AddToArray(CMovieSpriteOwner* game, int id, int x, int y,
                                            const platform::Rect& area, int frameCount, int scaledHeight,
                                            float sizeFactor, float minSizeFactor, int group, int advanceFlag,
                                            std::span<CMySpriteMT> frames) {
  auto sprite = std::make_unique<CMovieSprite>();
  sprite->Set(x, y, 0, 0, 0, frameCount - 1, scaledHeight, sizeFactor, minSizeFactor, frames, area, game,
              platform::kScreenWidth, platform::kScreenHeight, advanceFlag, group);
  sprite->m_nID = id;
  sprite->m_bVisible = 1;
  sprite->m_ActInfo.m_bVisible = 1;
  m_pMovieObj = sprite.get();
  // The add index is a public field, so it is clamped: with 3 sprites an index of 7 becomes 3 and
  // appends.
  const int at = std::clamp(m_nAddIndex, 0, GetSize());
  m_Sprites.insert(m_Sprites.begin() + at, std::move(sprite));
  m_nAddIndex = m_nNumElements = at + 1;
  return m_pMovieObj;
}

void CMovieSpriteArray::RemoveFromArray(int index) {
  if (index < 0 || index >= GetSize()) return;
  if (m_pMovieObj == m_Sprites[static_cast<size_t>(index)].get()) m_pMovieObj = nullptr;
  m_Sprites.erase(m_Sprites.begin() + index);
  if (m_nSelectedIndex == index) {
    m_nSelectedIndex = -1;
  } else if (m_nSelectedIndex > index) {
    // The slots above moved down: with 4 selected, removing 2 leaves the same sprite selected at
    // 3.
    --m_nSelectedIndex;
  }
  m_nNumElements = std::max(m_nNumElements - 1, 0);
  m_nAddIndex = m_nNumElements;
}

void CMovieSpriteArray::Reset() {
  m_nAddIndex = 0;
  m_nNumElements = 0;
  m_pMovieObj = nullptr;
  m_nSpare = 0;
  m_nSelectedIndex = -1;
  ReleaseArray();
}

void CMovieSpriteArray::ReleaseArray() {
  m_Sprites.clear();
  m_Sprites.shrink_to_fit();
  m_pMovieObj = nullptr;
}

CMovieSprite* CMovieSpriteArray::GetAt(int index) const {
  if (index < 0 || index >= GetSize()) return nullptr;
  return m_Sprites[static_cast<size_t>(index)].get();
}
