/*
 * Moves a walker along its stored points and draws it at the place it has reached. SetPath
 * supplies the points, StartMoveForward arms the walk, and each MoveNoFlip then shifts the index
 * by one, copies that point into the position and derives the facing from the change in x.
 * DrawWalker only reads that position and facing.
 */
#include "movie/maker/demo_walker.h"

#include <algorithm>

#include "common/debug_log.h"
#include "common/message_box.h"
#include "display/raster/raster.h"
#include "movie/maker/select_outline.h"

CChildObjSTM::CChildObjSTM()
    : m_nNumPoints(0), m_nCurrentIndex(0), m_nPtX{}, m_nPtY{}, m_bInitialFacing(0), m_nLastX(0) {
  Initialize();
}

CChildObjSTM::~CChildObjSTM() { Release(); }

void CChildObjSTM::Initialize() {
  m_bFacing = kFacingLeft;
  m_nDirection = kStanding;
  m_bSelected = 0;
}

void CChildObjSTM::Reset() {
  m_nDirection = kStanding;
  m_bSelected = 0;
}

void CChildObjSTM::Release() {}

void CChildObjSTM::SetPath(const DemoWalkerPath& path) {
  // The count bounds the index into fixed arrays, so it is held to their size; a count of 0 makes
  // the first forward step end the walk.
  m_nNumPoints = std::clamp(path.count, 0, kDemoWalkerMaxPoints);
  m_nPtX = path.x;
  m_nPtY = path.y;
  m_bInitialFacing = path.orientation != 0 ? kFacingLeft : kFacingRight;
}

void CChildObjSTM::StartMoveForward() {
  m_nDirection = kForward;
  // MoveNoFlip increments before it reads, so -1 makes the first step land on point 0.
  m_nCurrentIndex = -1;
  m_nLastX = m_nX;
}

void CChildObjSTM::MoveNoFlip() {
  if (m_nDirection == kForward) {
    // With 3 points, three steps visit 0, 1 and 2; the fourth leaves the index at 3 and the walker
    // on point 2. A backward walk from there decrements to 2 first.
    if (++m_nCurrentIndex >= m_nNumPoints) {
      m_nDirection = kStanding;
      return;
    }
  } else if (m_nDirection == kBackward) {
    if (--m_nCurrentIndex < 0) {
      m_nDirection = kStanding;
      m_bFacing = m_bInitialFacing;
      return;
    }
  } else {
    return;
  }
  // The index is read only inside the points the walker holds.
  if (m_nCurrentIndex >= std::min(m_nNumPoints, kDemoWalkerMaxPoints)) {
    m_nDirection = kStanding;
    return;
  }
  m_nX = m_nPtX[static_cast<size_t>(m_nCurrentIndex)];
  m_nY = m_nPtY[static_cast<size_t>(m_nCurrentIndex)];
  const int dx = m_nX - m_nLastX;
  // A step straight up or down has dx 0 and keeps the previous facing.
  if (dx >= 1) {
    m_bFacing = kFacingRight;
  } else if (dx < 0) {
    m_bFacing = kFacingLeft;
  }
  m_nLastX = m_nX;
}

void CChildObjSTM::StopAnim() {
  m_bAnimating = 0;
  ResetOrigFrameRange();
}

void CChildObjSTM::DrawWalker() {
  if (!m_bVisible || !TakeBlinkTurn(false)) return;
  if (CMySpriteMT* frame = GetCurrentFrameSprite()) frame->DrawFull(m_nX, m_nY, m_bFacing == kFacingRight);
  if (m_bSelected) DrawSelectRect();
}

void CChildObjSTM::DrawSelectRect() {
  HDC dc = rl_getbufferdc();
  if (dc == nullptr) {
    LogLine("DrawSelectRect(): Error failed to get device context.");
    ShowMessageBox("Error: CChildObjSTM::DrawSelectRect()");
    return;
  }
  int width = 0, height = 0;
  if (!m_pFrames.empty()) {
    width = m_pFrames[0].m_Sprite.mWidth;
    height = m_pFrames[0].m_Sprite.mHeight;
  }
  DrawMovieSelectOutline(*dc, m_nX, m_nY, m_nX + width, m_nY + height);
  rl_releasebufferdc(dc);
}
