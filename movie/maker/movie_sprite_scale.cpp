// A movie sprite's size by its depth in the movement area and its size
// factor, and its drawing.
#include <algorithm>
#include <cmath>

#include "common/debug_log.h"
#include "movie/maker/movie_sprite.h"

namespace {

// A side of `side` pixels at factor r, rounded, within 0 to the largest
// side a movie sprite is drawn at.
int MovieScaledSide(int side, float r) {
  const double value = static_cast<double>(static_cast<float>(side) * r) + 0.5;
  if (!(value >= 1.0)) return 0;
  return value >= kMaxMovieSpriteSide ? kMaxMovieSpriteSide : static_cast<int>(value);
}

}  // namespace

float CMovieSprite::DepthFactor(int y) const {
  const int top = m_rcMoveArea.top;
  const int height = m_rcMoveArea.bottom - top;
  // An area without height has no depth.
  if (height <= 0) return 1.0f;
  const double below = static_cast<double>(std::max(y, top)) - top;
  const float r = static_cast<float>(0.5 + below * 0.5 / height);
  if (r < 0.0f || r > 1.0f) LogLine("CMovieSprite: reduction factor out of range = ", r);
  return r;
}

void CMovieSprite::ScaledSizeAt(float r, int& width, int& height) const {
  const CMySpriteMT* frame = GetCurrentFrameSprite();
  width = frame != nullptr ? MovieScaledSide(frame->m_Sprite.mWidth, r) : 0;
  height = frame != nullptr ? MovieScaledSide(frame->m_Sprite.mHeight, r) : 0;
}

void CMovieSprite::SetMovieSpriteSizeTop() {
  if (GetCurrentFrameSprite() == nullptr) return;
  m_fReductionFactor = DepthFactor(m_nY) * m_fSizeFactor;
  ScaledSizeAt(m_fReductionFactor, m_nScaledWidth, m_nScaledHeight);
  ScaleMovieSprite();
}

void CMovieSprite::SetMovieSpriteSizeBot() {
  const CMySpriteMT* frame = GetCurrentFrameSprite();
  if (frame == nullptr) return;
  const int bottom = m_nY + m_nScaledHeight;
  ScaledSizeAt(DepthFactor(m_nY) * m_fSizeFactor, m_nScaledWidth, m_nScaledHeight);
  m_nY = bottom - m_nScaledHeight;
  ScaleMovieSprite();
  // The size factor that gives this height where the sprite now stands.
  const float depth = DepthFactor(m_nY);
  const double full = static_cast<double>(frame->m_Sprite.mHeight) * depth;
  if (full > 0) m_fSizeFactor = static_cast<float>(m_nScaledHeight / full);
  m_fReductionFactor = depth * m_fSizeFactor;
}

void CMovieSprite::ScaleMovieSprite() {
  CMySpriteMT* frame = GetCurrentFrameSprite();
  if (frame == nullptr) return;
  frame->m_bMirrored = m_bShowMirrorImage;
  frame->ScaleBmp(m_nScaledWidth, m_nScaledHeight);
}

void CMovieSprite::DrawForAnimation(const platform::Rect& clip) {
  if (!m_bVisible) return;
  SetMovieSpriteSizeTop();
  m_rcSprite = {m_nX, m_nY, m_nX + m_nScaledWidth, m_nY + m_nScaledHeight};
  CMySpriteMT* frame = GetCurrentFrameSprite();
  // A sprite scaled to nothing shows nothing (the frame has no scaled
  // copy then, and would be drawn full size).
  if (frame == nullptr || m_nScaledWidth < 1 || m_nScaledHeight < 1) return;
  frame->DrawInClippedRect(clip, m_nX, m_nY, m_bShowMirrorImage);
}
