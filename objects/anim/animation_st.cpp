/*
 * Adds to CAnimationMT hit tests that use the sprite's scaled size, and its own choice of stored
 * value. The opaque test runs the rectangle test first and relies on it for a valid frame and a
 * point inside.
 */
#include "objects/anim/animation_st.h"

#include <cstdint>

#include "objects/anim/archive.h"

namespace {

std::unique_ptr<CAnimationMT> MakeAnimationST() { return std::make_unique<CAnimationST>(); }

}  // namespace

const CRuntimeClass CAnimationST::classCAnimationST = {"CAnimationST", 1, &MakeAnimationST};

const CRuntimeClass* CAnimationST::GetRuntimeClass() const { return &classCAnimationST; }

// Stores the initial range's last frame where the base class stores the running one. After
// loading, the running range changes only once ResetOrigFrameRange is called.
void CAnimationST::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << static_cast<int32_t>(m_nOrigLastFrame);
  } else {
    int32_t last = 0;
    ar >> last;
    m_nOrigLastFrame = last;
  }
}

int CAnimationST::IsScaledSpriteHitBy(const platform::Point& point) const {
  const CMySpriteMT* frame = GetCurrentFrameSprite();
  if (frame == nullptr) return 0;
  // Wide sums: a position read from a file may lie far off the screen.
  const int64_t right = int64_t{m_nX} + frame->m_Sprite.mScaledWidth;
  const int64_t bottom = int64_t{m_nY} + frame->m_Sprite.mScaledHeight;
  return m_nX < point.x && point.x < right && m_nY < point.y && point.y < bottom;
}

int CAnimationST::IsOpaqueScaledAreaHitBy(const platform::Point& point) const {
  if (!IsScaledSpriteHitBy(point)) return 0;
  const CMySpriteMT* frame = GetCurrentFrameSprite();
  const CSprite& sprite = frame->m_Sprite;
  // GetBitScaled is given its row counted from the bottom: with a scaled height of 40, a point 5
  // below m_nY is row 34.
  const int rowFromBottom = sprite.mScaledHeight - 1 - (point.y - m_nY);
  return frame->GetBitScaled(point.x - m_nX, rowFromBottom) != sprite.GetTransColor();
}
