// A movie sprite's set-up, its record in the movie file and its selection
// outline. Recording and playback are in movie_sprite_path.cpp, scaling and
// drawing in movie_sprite_scale.cpp.
#include "movie/maker/movie_sprite.h"

#include <cstdint>

#include "common/message_box.h"
#include "display/vb/vb.h"
#include "movie/maker/movie_sprite_owner.h"
#include "objects/anim/archive.h"
#include "movie/maker/select_outline.h"

namespace {

std::unique_ptr<CAnimationMT> MakeMovieSprite() { return std::make_unique<CMovieSprite>(); }

}  // namespace

const CRuntimeClass CMovieSprite::classCMovieSprite = {"CMovieSprite", 1, &MakeMovieSprite};

const CRuntimeClass* CMovieSprite::GetRuntimeClass() const { return &classCMovieSprite; }

// The original height starts at 0, below the 1 that the movie file's reader accepts, so a sprite
// needs a real height from Set before it is saved.
CMovieSprite::CMovieSprite()
    : m_nID(kUnsetId),
      m_bSelected(0),
      m_nPathState(kPathNone),
      m_nGroup(-1),
      m_nGroup2(-1),
      m_nPlacedX(0),
      m_nPlacedY(0),
      m_fReductionFactor(1.0f),
      m_fSizeFactor(1.0f),
      m_fSizeFactorOrig(1.0f),
      m_fSizeFactorMin(0.4f),
      m_nScaledWidth(0),
      m_nScaledHeight(0),
      m_nScaledHeightOrig(0),
      m_nPtArrayPathIndex(0),
      m_bShowMirrorImage(1),
      m_nLastX(0),
      m_nLastY(0),
      m_dwTimerAnim(0),
      m_nSpare1(0),
      m_dwTimeLastPoint(0),
      m_nTimeRecorded(0),
      m_nMovieActStartIndex(0),
      m_nMovieActEndIndex(0),
      m_nLastIndexToApply(0),
      m_nSpare2(0),
      m_nAdvFrame(0) {}

CMovieSprite::~CMovieSprite() {
  RemovePtArrayPath();
  m_ActInfo.Reset();
}

void CMovieSprite::Set(int x, int y, int dx, int dy, int first, int last, int scaledHeight, float sizeFactor,
                       float minSizeFactor, std::span<CMySpriteMT> frames, const platform::Rect& area,
                       CMovieSpriteOwner* game, int screenWidth, int screenHeight, int advanceFlag, int group) {
  // The base class is set up first, because the current frame and the m_nX and m_nY read further
  // down belong to it.
  CAnimationST::Set(x, y, dx, dy, first, last, frames, game != nullptr ? game->GetObjectOwner() : nullptr,
                    screenWidth, screenHeight);
  m_pGame = game;
  m_fSizeFactorMin = minSizeFactor;
  m_nPlacedX = x;
  m_nPlacedY = y;
  m_nScaledHeight = scaledHeight;
  m_fSizeFactor = sizeFactor;
  m_nAdvFrame = advanceFlag;
  m_rcMoveArea = area;
  // Without a current frame the rectangle stays empty at the start position. With one it takes the
  // frame's own width and height, not the scaled height.
  m_rcSprite = {x, y, x, y};
  if (const CMySpriteMT* frame = GetCurrentFrameSprite()) {
    m_rcSprite.right = x + frame->m_Sprite.mWidth;
    m_rcSprite.bottom = y + frame->m_Sprite.mHeight;
  }
  m_nPtArrayPathIndex = 0;
  m_nTimeRecorded = 0;
  m_nMovieActStartIndex = 0;
  m_nMovieActEndIndex = 0;
  // Has to come last: it copies the position, size factor and scaled height set above into the act
  // and the original values.
  SetNewStartingPoint(group);
}

// Makes the sprite's present place and size its new start and marks the act as having no recorded
// path. The recorded points themselves stay in m_PtArrayPath; with m_bAnim at 0 they are not
// written to the file.
void CMovieSprite::SetNewStartingPoint(int group) {
  m_ActInfo.m_nX = m_nX;
  m_ActInfo.m_nY = m_nY;
  m_ActInfo.m_bEnable = 0;
  m_ActInfo.m_bAnim = 0;
  m_ActInfo.m_nStartIndex = 0;
  m_ActInfo.m_nEndIndex = 0;
  m_ActInfo.m_nTotalTime = 0;
  m_nPtArrayPathIndex = m_nMovieActStartIndex;
  m_fSizeFactorOrig = m_fSizeFactor;
  m_ActInfo.m_bVisible = 1;
  m_ActInfo.m_nGroup = group;
  m_nGroup = group;
  m_nScaledHeightOrig = m_nScaledHeight;
}

void CMovieSprite::RemovePtArrayPath() {
  m_PtArrayPath.clear();
  // Clearing alone keeps the array's capacity; this asks for the memory back as well.
  m_PtArrayPath.shrink_to_fit();
}

// Null for an index outside the path. The pointer goes stale once the path is resized or removed.
const MoviePathPoint* CMovieSprite::PathPoint(int index) const {
  if (index < 0 || index >= PathSize()) return nullptr;
  return &m_PtArrayPath[static_cast<size_t>(index)];
}

// The act goes before the sprite's own values because its m_bAnim tells, on loading, whether a
// path follows them. Only the original height and size factor are kept in the file; the current
// m_nScaledHeight and m_fSizeFactor are left untouched by a load.
void CMovieSprite::Serialize(CArchive& ar) {
  CAnimationST::Serialize(ar);
  m_ActInfo.Serialize(ar);
  if (ar.IsStoring()) {
    ar << static_cast<int32_t>(m_nID) << static_cast<int32_t>(m_nPlacedX) << static_cast<int32_t>(m_nPlacedY)
       << static_cast<int32_t>(m_nScaledHeightOrig) << m_fSizeFactorOrig << static_cast<int32_t>(m_nAdvFrame);
    if (m_ActInfo.m_bAnim) {
      // The whole path is written, points after the act's end index included, with its count in
      // front so that loading knows how many to read.
      ar.WriteCount(static_cast<uint32_t>(m_PtArrayPath.size()));
      for (MoviePathPoint& point : m_PtArrayPath) point.Serialize(ar);
    }
    return;
  }
  int32_t id = 0, placedX = 0, placedY = 0, heightOrig = 0, advance = 0;
  ar >> id >> placedX >> placedY >> heightOrig >> m_fSizeFactorOrig >> advance;
  m_nID = id;
  m_nPlacedX = placedX;
  m_nPlacedY = placedY;
  m_nScaledHeightOrig = heightOrig;
  m_nAdvFrame = advance;
  // Done before the test below, so that a record without a path does not leave the sprite with an
  // earlier one.
  RemovePtArrayPath();
  if (!m_ActInfo.m_bAnim) return;
  const uint32_t count = ar.ReadCount();
  // Keeps a damaged count from sizing the array: 1000 points need 24000 bytes. The path then stays
  // empty, which CheckMovieRecord refuses because no end index fits it.
  if (ar.Failed() || !ar.HoldsAtLeast(size_t{count} * kMoviePathPointBytes)) return;
  m_PtArrayPath.resize(count);
  for (MoviePathPoint& point : m_PtArrayPath) point.Serialize(ar);
}

void CMovieSprite::DrawSelectedRectangle() {
  const platform::Rect& r = m_rcSprite;
  if (g_bBlitMode) {
    // A negative g_screenVB falls back to buffer 0.
    const int vb = g_screenVB >= 0 ? g_screenVB : 0;
    DrawRectangle(vb, r.left, r.top, r.right, r.bottom, kMovieSelectRed, kMovieSelectGreen, kMovieSelectBlue, 1);
    return;
  }
  HDC dc = nullptr;
  platform::Surface* surface = nullptr;
  if (GetBackSurfaceHDC(&dc, &surface) == nullptr || dc == nullptr || surface == nullptr) {
    ShowMessageBox("CMovieSprite::DrawSelectedRectangle():                      \nFailed to get hDC");
    return;
  }
  DrawMovieSelectOutline(*dc, r.left, r.top, r.right, r.bottom);
  // The device context is borrowed from the surface, so it goes back as soon as the outline is
  // drawn.
  surface->ReleaseDc(dc);
}
