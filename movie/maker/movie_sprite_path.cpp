// Recording a movie sprite's path while the child drags it, and replaying
// it against the owner's movie clock.
#include <algorithm>
#include <cstdint>

#include "movie/maker/movie_sprite.h"
#include "movie/maker/movie_sprite_owner.h"

// Opens a fresh recording with the write index at 0. The last position takes the present one, so
// the first point's step is measured from here. AddPointsInPath then fills the array, and
// FinishedAddPointsInPath closes the act.
void CMovieSprite::PrepareDataPathFile(uint32_t now, int group) {
  m_nPathState = kPathRecording;
  m_dwTimeLastPoint = now;
  ResetPtArrayPathIndex();
  m_nPlacedX = m_nLastX = m_nX;
  m_nPlacedY = m_nLastY = m_nY;
  m_dwTimerAnim = 0;
  m_nTimeRecorded = 0;
  SetNewStartingPoint(group);
  m_PtArrayPath.resize(kPathArrayStart);
}

void CMovieSprite::ResumeAdd2DataPathFile(uint32_t now, int x, int y) {
  m_dwTimeLastPoint = now;
  m_nLastX = x;
  m_nLastY = y;
  m_nPathState = kPathRecording;
  // Right after the last point used. A recorded or loaded array always
  // holds it; the bounds keep an end index from a damaged record from
  // pointing the next point off the array.
  const int64_t next = int64_t{m_ActInfo.m_nEndIndex} + 1;
  // An end index of 4 gives 5. The sum is made in 64 bits because the largest int plus 1 would
  // overflow before the clamp.
  m_nPtArrayPathIndex = static_cast<int>(std::clamp<int64_t>(next, 0, PathSize()));
  m_dwTimerAnim = 0;
  // Time goes on from the total already recorded, so the finished act's total covers both parts.
  m_nTimeRecorded = m_ActInfo.m_nTotalTime;
  m_ActInfo.m_bEnable = 0;
  m_ActInfo.m_bAnim = 0;
}

void CMovieSprite::AddPointsInPath(int x, int y, int group) {
  const uint32_t now = GetGameClock();
  MoviePathPoint point;
  // The unsigned subtraction stays right when the 32-bit clock wraps between two points.
  point.dt = static_cast<int32_t>(now - m_dwTimeLastPoint);
  point.dx = x - m_nLastX;
  point.dy = y - m_nLastY;
  point.group = group;
  point.sizeFactor = m_fSizeFactor;
  if (point.dx >= kTurnStep) {
    point.bMirror = 1;
  } else if (point.dx <= -kTurnStep) {
    point.bMirror = 0;
  } else if (const MoviePathPoint* previous = PathPoint(m_nPtArrayPathIndex - 1)) {
    // A step of -2 to 2 copies the facing of the point before, so a slow drag does not flip the
    // sprite. At index 0 there is none, and the point keeps its default.
    point.bMirror = previous->bMirror;
  }
  m_dwTimeLastPoint = now;
  m_nLastX = x;
  m_nLastY = y;
  m_nTimeRecorded += point.dt;
  if (m_nPtArrayPathIndex < 0) return;
  if (m_nPtArrayPathIndex >= PathSize()) m_PtArrayPath.resize(static_cast<size_t>(m_nPtArrayPathIndex) + 1);
  m_PtArrayPath[static_cast<size_t>(m_nPtArrayPathIndex)] = point;
  ++m_nPtArrayPathIndex;
}

void CMovieSprite::FinishedAddPointsInPath() {
  // The end index, not the array size, marks the path's end: a new path of 4 points ends at 3
  // though the array still holds 10. With no points it is -1.
  m_ActInfo.m_nEndIndex = m_nPtArrayPathIndex - 1;
  m_nPathState = kPathRecorded;
  m_ActInfo.m_bEnable = 1;
  m_ActInfo.m_bAnim = 1;
  m_ActInfo.m_nTotalTime = m_nTimeRecorded;
}

void CMovieSprite::DetermineLROrientation(int dx) {
  if (dx >= kTurnStep) {
    m_bShowMirrorImage = 1;
  } else if (dx <= -kTurnStep) {
    m_bShowMirrorImage = 0;
  }
  if (CMySpriteMT* frame = GetCurrentFrameSprite()) frame->m_bMirrored = m_bShowMirrorImage;
}

void CMovieSprite::ResetPtArrayPathIndex() {
  m_nMovieActEndIndex = m_ActInfo.m_nEndIndex;
  m_nMovieActStartIndex = 0;
  m_nPtArrayPathIndex = 0;
  m_nGroup = m_ActInfo.m_nGroup;
}

void CMovieSprite::Reset2StartPoint() {
  ResetPtArrayPathIndex();
  m_bVisible = m_nPathState == kPathRecording || m_ActInfo.m_bVisible >= 1 ? 1 : 0;
  m_nX = m_ActInfo.m_nX;
  m_nY = m_ActInfo.m_nY;
  m_nScaledHeight = m_nScaledHeightOrig;
  m_fSizeFactor = m_fSizeFactorOrig;
  if (!m_ActInfo.m_bAnim) return;
  SetCurrentFrame(0);
  if (const MoviePathPoint* start = PathPoint(m_nMovieActStartIndex)) {
    m_bShowMirrorImage = start->bMirror;
    m_fSizeFactor = start->sizeFactor;
  }
}

// Moves m_dwTimerAnim on as a side effect, so each point may be passed through here once only.
// Example: timer 40, from 1, now 100, and dt 40, 40, 0, 40 for points 1 to 4. Point 1 makes 80,
// point 2 makes 120 and stops the loop, point 3 takes no time and joins it. The result is 3, due
// at 120.
int CMovieSprite::FindLastIndexToApply(int from, uint32_t now) {
  // Points past the array are never played, whatever the act says.
  const int end = std::min(m_nMovieActEndIndex, PathSize() - 1);
  int due = from;
  for (; due <= end; ++due) {
    m_dwTimerAnim += static_cast<uint32_t>(m_PtArrayPath[static_cast<size_t>(due)].dt);
    if (m_dwTimerAnim > now) break;
  }
  if (due > end) return end;
  // The points right after it that take no time go with it.
  for (int next = due + 1; next <= end; ++next) {
    if (m_PtArrayPath[static_cast<size_t>(next)].dt != 0) return next - 1;
  }
  return end;
}

void CMovieSprite::StartMovieSpriteAnimation(uint32_t start) {
  m_bVisible = m_ActInfo.m_bVisible;
  if (!m_ActInfo.m_bAnim) return;
  ResetPtArrayPathIndex();
  m_nLastIndexToApply = 0;
  StartAnimation();
  m_nX = m_ActInfo.m_nX;
  m_nY = m_ActInfo.m_nY;
  const MoviePathPoint* first = PathPoint(0);
  m_dwTimerAnim = first != nullptr ? static_cast<uint32_t>(first->dt) : 0;
  // Needs the end index that ResetPtArrayPathIndex has just copied from the act. Point 0 is
  // already in the timer, so the search begins at 1.
  m_nLastIndexToApply = m_nMovieActEndIndex >= 1 ? FindLastIndexToApply(1, start) : m_nMovieActEndIndex;
}

void CMovieSprite::Animate() {
  if (!m_bAnimating) return;
  const uint32_t now = m_pGame != nullptr ? m_pGame->GetMovieClock() : 0;
  if (now < m_dwTimerAnim) {
    // The base version is named outright: this class's own AdvanceFrame calls Animate and would
    // recurse without end.
    if (m_nAdvFrame) CAnimationMT::AdvanceFrame();
    return;
  }
  const int end = std::min(m_nMovieActEndIndex, PathSize() - 1);
  // At least one turn: a path played to its end stops at the first step
  // after its last point.
  do {
    if (m_nPtArrayPathIndex < 0 || m_nPtArrayPathIndex > end) {
      StopAnimation();
      return;
    }
    const MoviePathPoint& point = m_PtArrayPath[static_cast<size_t>(m_nPtArrayPathIndex)];
    m_nGroup = point.group;
    m_nX += point.dx;
    m_nY += point.dy;
    m_bShowMirrorImage = point.bMirror;
    if (CMySpriteMT* frame = GetCurrentFrameSprite()) frame->m_bMirrored = m_bShowMirrorImage;
    m_bVisible = point.bVisible;
    m_fSizeFactor = point.sizeFactor;
    ++m_nPtArrayPathIndex;
  } while (m_nPtArrayPathIndex <= m_nLastIndexToApply);
  CAnimationMT::AdvanceFrame();
  // The timer grows by the recorded dt values and not from `now`, so a late frame does not shift
  // the rest of the path.
  m_nLastIndexToApply = FindLastIndexToApply(m_nLastIndexToApply + 1, now);
}
