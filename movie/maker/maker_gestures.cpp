// The edit screen's hands-on work: an icon dragged out of the column
// becomes a sprite, a placed sprite is selected, a prop is moved, a critter
// records its path against the running clock, Enlarge and Shrink resize the
// selected sprite, and the movie plays back. Each gesture is a chain of
// handlers, each installing the next.
#include <algorithm>

#include "common/debug_log.h"
#include "media/sound/sound_wrappers.h"
#include "movie/maker/maker_game.h"

namespace {

// A scaled offset in pixels: rounded half up.
int MakerRound(float value) { return static_cast<int>(value + 0.5f); }

}  // namespace

// Callers test the result for null before they use it, because m_nSelectedIndex is -1 while
// nothing is selected.
CMovieSprite* MTSCENARIO5GAME::SelectedSprite() const { return m_MovieSpObjArray.GetAt(m_nSelectedIndex); }

// Every finished gesture comes back to these three handlers. They are set together, because a move
// or release handler left over from a gesture would go on acting on the selected sprite.
void MTSCENARIO5GAME::InstallIdleHandlers() {
  m_pButtonDown = &MTSCENARIO5GAME::MBCMS5;
  m_pButtonUp = &MTSCENARIO5GAME::MouseButtonIsInactive;
  m_pMouseMove = &MTSCENARIO5GAME::MouseMoveButtonHelpS5MovieEdit;
}

// Clears the flag on every sprite instead of only the one at m_nSelectedIndex, so index and flags
// agree afterwards whatever they held before.
void MTSCENARIO5GAME::SelectRectOff() {
  m_nSelectedIndex = -1;
  for (int i = 0; i < m_MovieSpObjArray.GetSize(); ++i) m_MovieSpObjArray.GetAt(i)->m_bSelected = 0;
}

// Once the array has changed, an old index may name another sprite or none, so the selection goes
// too. The size test must follow the removal to notice that the last sprite has gone.
void MTSCENARIO5GAME::RemoveSprite(int index) {
  m_MovieSpObjArray.RemoveFromArray(index);
  SelectRectOff();
  m_bButtonEnabled[kErase] = 0;
  if (m_MovieSpObjArray.GetSize() == 0) m_bButtonEnabled[kTrash] = 0;
}

void MTSCENARIO5GAME::PressInMovieArea(const platform::Point& point) {
  if (PressOnIcon(point)) return;
  PressOnSprite(point);
}

bool MTSCENARIO5GAME::PressOnIcon(const platform::Point& point) {
  int hit = kNoIcon;
  // The loop stops at the first hit, so the icon with the lowest index wins.
  for (int i = 0; i < m_nNumObjects[static_cast<size_t>(m_nCategory)] && hit == kNoIcon; ++i) {
    const CMySpriteMT& icon = Entry(m_nCategory, i).m_Icon;
    const bool critters = m_nCategory < kMovieFirstPropCategory;
    // Icons in categories below kMovieFirstPropCategory must be hit on an opaque pixel; for the
    // others the plain IsHitBy test is enough.
    if (critters ? icon.IsOpaqueAreaHitBy(point) : icon.IsHitBy(point)) hit = i;
  }
  if (hit == kNoIcon) return false;
  // True here means the press is used up, though nothing was picked. PressInMovieArea then does
  // not go on to select a sprite at the same point.
  if (MemoryWarning()) return true;
  UnClickButtons(5);
  SelectRectOff();
  PlaySoundOn(sDirectSound, kPickSound);
  const CMySpriteMT& icon = Entry(m_nCategory, hit).m_Icon;
  m_nSelectedIcon = hit;
  // The grab offset is in icon pixels for now. MouseMoveStateDrag2Add converts it to the sprite's
  // unscaled size.
  m_nGrabDX = point.x - icon.m_nX;
  m_nGrabDY = point.y - icon.m_nY;
  // Only the move handler changes. The sprite is made at the first move with the button held, so a
  // mere click on an icon adds nothing to the movie.
  m_pMouseMove = &MTSCENARIO5GAME::MouseMoveStateDrag2Add;
  LogLine("MTS5 icon ", Entry(m_nCategory, hit).ID, " picked");
  return true;
}

void MTSCENARIO5GAME::MouseMoveStateDrag2Add(const platform::Point& point) {
  // The button went up before the cursor moved, so the pick is dropped and no sprite is made.
  if (m_nButtonFlags == 0) {
    m_nSelectedIcon = kNoIcon;
    m_pMouseMove = &MTSCENARIO5GAME::MouseMoveButtonHelpS5MovieEdit;
    return;
  }
  float rf1 = 1.0f, sf = 1.0f;
  CMovieSprite* sprite = MakeSpriteFromIcon(m_nSelectedIcon, &rf1, &sf);
  if (sprite == nullptr) {
    // Its pictures did not load (that was told when they loaded).
    m_nSelectedIcon = kNoIcon;
    m_pMouseMove = &MTSCENARIO5GAME::MouseMoveButtonHelpS5MovieEdit;
    Refuse();
    return;
  }
  m_nStatus = kStatusDragging;
  platform::ClipCursor(&m_rcFullClip);
  platform::SetCapture();
  // The last place is only the starting guess. The loop looks for the sprite by its pointer, so
  // the index is right even if the new sprite was not put at the end.
  m_nSelectedIndex = m_MovieSpObjArray.GetSize() - 1;
  for (int i = 0; i < m_MovieSpObjArray.GetSize(); ++i) {
    if (m_MovieSpObjArray.GetAt(i) == sprite) m_nSelectedIndex = i;
  }
  sprite->ScaleMovieSprite();
  // rf1 * sf equals icon height over frame height. With a 50-pixel icon and a 200-pixel frame that
  // is 0.25, so a grab 10 pixels into the icon becomes 40 pixels into the full-size frame, and the
  // cursor keeps hold of the same spot.
  m_nGrabDX = MakerRound(static_cast<float>(m_nGrabDX) / (rf1 * sf));
  m_nGrabDY = MakerRound(static_cast<float>(m_nGrabDY) / (rf1 * sf));
  m_pMouseMove = &MTSCENARIO5GAME::MouseMoveDrag2Add;
  m_pButtonUp = &MTSCENARIO5GAME::MouseButtonUpFinishDrag2Add;
  PlaceSelectedUnderCursor(point);
}

// Puts the sprite where the grabbed spot lies under the cursor, then narrows the cursor's range to
// suit. The grab offset is kept at unscaled size and multiplied by the current factor: 60 becomes
// 30 at 0.5 and 45 at 0.75.
void MTSCENARIO5GAME::PlaceSelectedUnderCursor(const platform::Point& point) {
  CMovieSprite* sprite = SelectedSprite();
  if (sprite == nullptr) return;
  sprite->ScaleMovieSprite();
  const float rf = sprite->m_fReductionFactor;
  const int offX = MakerRound(static_cast<float>(m_nGrabDX) * rf);
  const int offY = MakerRound(static_cast<float>(m_nGrabDY) * rf);
  sprite->m_nX = point.x - offX;
  sprite->m_nY = point.y - offY;
  // Scaled again because the position has changed; the clip below needs the scaled width and
  // height that belong to the new place.
  sprite->ScaleMovieSprite();
  // Limits the cursor so that the whole sprite stays in view. For a screen 640 wide, a sprite 100
  // wide and offX 30, x runs from 30 (left edge at 0) to 569 (right edge at 639). At the lowest y
  // the sprite's bottom meets the bottom of kDropAreaRect.
  const platform::Rect clip{offX, offY, sScreenWidth - sprite->m_nScaledWidth + offX - 1,
                            kDropAreaRect.bottom - sprite->m_nScaledHeight + offY};
  platform::ClipCursor(&clip);
}

void MTSCENARIO5GAME::MouseMoveDrag2Add(const platform::Point& point) { PlaceSelectedUnderCursor(point); }

// Ends the drag of a new sprite and that of a placed prop alike, since both work through the
// selected index. The sprite is placed once more at the release point, which may differ from the
// last move.
void MTSCENARIO5GAME::MouseButtonUpFinishDrag2Add(const platform::Point& point) {
  platform::ReleaseCapture();
  InstallIdleHandlers();
  m_nSelectedIcon = kNoIcon;
  PlaceSelectedUnderCursor(point);
  CMovieSprite* sprite = SelectedSprite();
  if (sprite != nullptr) {
    sprite->m_nPlacedX = sprite->m_nX;
    sprite->m_nPlacedY = sprite->m_nY;
    // The cursor's position decides between keeping and removing, not the sprite's edges.
    if (MakerInRect(kDropAreaRect, point)) {
      sprite->SetNewStartingPoint(sprite->m_ActInfo.m_nGroup);
      m_bButtonEnabled[kRecord1] = m_bButtonEnabled[kRecord2] = 1;
      m_bButtonEnabled[kTrash] = 1;
      m_Buttons[kTrash].ButtonUp();
      LogLine("MTS5 sprite ", sprite->m_nID, " placed at ", sprite->m_nX, ",", sprite->m_nY);
    } else {
      // The sprite carried back over the column leaves the movie: the new
      // one, or a placed prop that was moved.
      LogLine("MTS5 sprite ", sprite->m_nID, " dropped outside: removed");
      RemoveSprite(m_nSelectedIndex);
      MaxDatapathPoints();
      CheckMovieAnimation();
    }
  }
  // PlaceSelectedUnderCursor left the cursor clipped to this sprite's range, so the full range is
  // given back last.
  platform::ClipCursor(&m_rcFullClip);
  m_nStatus = kStatusIdle;
}

// Rises evenly from 0.5 at the top of kStageRect to 1.0 at its bottom: with top 100 and bottom
// 300, y 200 gives 0.75. A y above the top counts as the top; there is no such limit below the
// bottom.
float MTSCENARIO5GAME::IconDepthFactor(int iconY) {
  return 0.5f + 0.5f * static_cast<float>(std::max(iconY, kStageRect.top) - kStageRect.top) /
                    static_cast<float>(kStageRect.bottom - kStageRect.top);
}

// Picks sf so that frame height * rf1 * sf gives the icon's height. A 200-pixel frame, a 50-pixel
// icon and rf1 0.5 give sf 0.5, and 200 * 0.5 * 0.5 is 50 again. When the pictures are missing,
// rf1 and sf are left unwritten.
CMovieSprite* MTSCENARIO5GAME::MakeSpriteFromIcon(int index, float* rf1, float* sf) {
  CCategoryObjectST& entry = Entry(m_nCategory, index);
  const int iconHeight = entry.m_Icon.m_Sprite.mHeight;
  const int frameHeight = entry.m_Frames[0].m_Sprite.mHeight;
  // An icon or strip that did not load makes no sprite.
  if (frameHeight <= 0 || iconHeight <= 0) return nullptr;
  *rf1 = IconDepthFactor(entry.m_Icon.m_nY);
  *sf = static_cast<float>(iconHeight) / (static_cast<float>(frameHeight) * *rf1);
  return SetupMovieObject(index, entry.m_Icon.m_nX, entry.m_Icon.m_nY, iconHeight, *sf, 0);
}

bool MTSCENARIO5GAME::PressOnSprite(const platform::Point& point) {
  // Runs from the end, so where sprites overlap the one later in the array is selected.
  for (int i = m_MovieSpObjArray.GetSize() - 1; i >= 0; --i) {
    CMovieSprite* sprite = m_MovieSpObjArray.GetAt(i);
    // The hit test is on the scaled area, so the scale is brought up to date first.
    sprite->ScaleMovieSprite();
    if (!sprite->m_bVisible || !sprite->IsOpaqueScaledAreaHitBy(point)) continue;
    PlaySoundOn(sDirectSound, kSelectSound);
    SelectRectOff();
    sprite->m_bSelected = 1;
    m_bButtonEnabled[kErase] = 1;
    m_nSelectedIndex = i;
    // A factor of zero or less would spoil the division below, so 1 stands in for it.
    const float rf = sprite->m_fReductionFactor > 0 ? sprite->m_fReductionFactor : 1.0f;
    m_nGrabDX = MakerRound(static_cast<float>(point.x - sprite->m_nX) / rf);
    m_nGrabDY = MakerRound(static_cast<float>(point.y - sprite->m_nY) / rf);
    LogLine("MTS5 sprite ", sprite->m_nID, " selected");
    // A sprite with a nonzero last frame may go on to record a path; one without is simply moved.
    if (sprite->m_nOrigLastFrame != 0) {
      // The click-or-drag step decides; its handlers take this press's
      // moves and release from now on.
      m_bCritterButtonDown = 1;
      m_pMouseMove = &MTSCENARIO5GAME::MouseMoveSetupDragPath;
      m_pButtonUp = &MTSCENARIO5GAME::MouseButtonUpFinishSelecting;
      m_dwPressStart = m_nGameClock;
      m_Screen.SetMyTimer(&MTSCENARIO5GAME::TimerClickToSelectOrDragSprite);
    } else {
      m_pMouseMove = &MTSCENARIO5GAME::MouseMoveDrag2AddPositionStatObj;
    }
    return true;
  }
  return false;
}

// Starts moving a placed prop. The grab offset was already taken at unscaled size by
// PressOnSprite, so it needs no conversion here.
void MTSCENARIO5GAME::MouseMoveDrag2AddPositionStatObj(const platform::Point& point) {
  if (m_nButtonFlags == 0) {
    m_nSelectedIcon = kNoIcon;
    m_pMouseMove = &MTSCENARIO5GAME::MouseMoveButtonHelpS5MovieEdit;
    return;
  }
  m_nStatus = kStatusDragging;
  platform::ClipCursor(&m_rcFullClip);
  platform::SetCapture();
  m_pMouseMove = &MTSCENARIO5GAME::MouseMoveDrag2Add;
  m_pButtonUp = &MTSCENARIO5GAME::MouseButtonUpFinishDrag2Add;
  PlaceSelectedUnderCursor(point);
}

void MTSCENARIO5GAME::MouseButtonUpFinishSelecting(const platform::Point&) {
  InstallIdleHandlers();
  m_bCritterButtonDown = 0;
}

void MTSCENARIO5GAME::MouseMoveSetupDragPath(const platform::Point& point) {
  CMovieSprite* sprite = SelectedSprite();
  if (sprite == nullptr) return;
  // A move after the button went up (its release was missed) only selects.
  if (m_nButtonFlags == 0 && !m_bCritterButtonDown) return MouseButtonUpFinishSelecting(point);
  // At the path's start (after a load or a playback) a drag records a new
  // path; after a recording it stands at the path's end and goes on.
  if (sprite->m_nPtArrayPathIndex < 1) {
    // A new path starts from the movie's beginning: StartAnimatingObjects zeroes the movie timer
    // and starts every sprite, so the others play while this one is recorded. The branch below
    // skips that reset.
    StartCreateMoviePath();
    UnClickButtons(2);
    StartAnimatingObjects();
  } else {
    ResumeCreatingMoviePath();
    m_dwTimerMovie = 0;
  }
  // Replaces the click-or-drag timer set by PressOnSprite, as the choice is now made.
  m_Screen.SetMyTimer(&MTSCENARIO5GAME::TimerForShowingMovieEditScreen);
}

void MTSCENARIO5GAME::StartCreateMoviePath() {
  ResumeCreatingMoviePath();
  m_bMovieHasAnimation = 1;
}

void MTSCENARIO5GAME::ResumeCreatingMoviePath() {
  CMovieSprite* sprite = SelectedSprite();
  if (sprite == nullptr) return;
  m_nStatus = kStatusRecording;
  platform::ClipCursor(&kMovieAreaRect);
  platform::SetCapture();
  LogLine("MTS5 path of sprite ", sprite->m_nID, sprite->m_nPtArrayPathIndex >= 1 ? " continues" : " starts");
  // A hidden sprite gets no points, yet the handlers below are still installed, so the release
  // ends the gesture in the usual way.
  if (sprite->m_bVisible) {
    if (sprite->m_nPtArrayPathIndex >= 1) {
      sprite->ResumeAdd2DataPathFile(m_nGameClock, sprite->m_nX, sprite->m_nY);
    } else {
      sprite->PrepareDataPathFile(m_nGameClock, sprite->m_bShowMirrorImage);
    }
    // The sprite's present position goes in first, so the recorded stretch begins where it stands,
    // before any move.
    sprite->AddPointsInPath(sprite->m_nX, sprite->m_nY, sprite->m_bShowMirrorImage);
  }
  m_pMouseMove = &MTSCENARIO5GAME::MouseMoveDragMovieSpObjAlongNewPath;
  m_pButtonUp = &MTSCENARIO5GAME::MouseButtonUpFinishDragNewPath;
  // While this is set, the mouse-over help leaves the clock's picture alone.
  m_PathClock.m_bAnimating = 1;
}

// Moves the sprite to the cursor less the scaled grab offset and records the point. With the
// sprite at x 200, grab 40, factor 0.5 and the cursor at 230, the step is 230 - 20 - 200 = 10. The
// horizontal step is returned even for a hidden sprite, for the caller to settle its facing.
int MTSCENARIO5GAME::StepAlongPath(CMovieSprite& sprite, const platform::Point& point) {
  sprite.ScaleMovieSprite();
  const float rf = sprite.m_fReductionFactor;
  const int stepX = point.x - MakerRound(static_cast<float>(m_nGrabDX) * rf) - sprite.m_nX;
  const int stepY = point.y - MakerRound(static_cast<float>(m_nGrabDY) * rf) - sprite.m_nY;
  if (sprite.m_bVisible) {
    sprite.m_nX += stepX;
    sprite.m_nY += stepY;
    sprite.AddPointsInPath(sprite.m_nX, sprite.m_nY, sprite.m_bShowMirrorImage);
  }
  return stepX;
}

void MTSCENARIO5GAME::MouseMoveDragMovieSpObjAlongNewPath(const platform::Point& point) {
  CMovieSprite* sprite = SelectedSprite();
  if (sprite == nullptr) return;
  // The step runs first, so its point is stored with the facing the sprite had before this move.
  sprite->DetermineLROrientation(StepAlongPath(*sprite, point));
  PlaceSelectedUnderCursor(point);
}

void MTSCENARIO5GAME::MouseButtonUpFinishDragNewPath(const platform::Point& point) {
  platform::ReleaseCapture();
  InstallIdleHandlers();
  m_bCritterButtonDown = 0;
  platform::ClipCursor(&m_rcFullClip);
  m_bButtonEnabled[kPlay] = 1;
  CMovieSprite* sprite = SelectedSprite();
  if (sprite != nullptr) {
    // The release point is recorded before the path is closed, so the path ends where the button
    // went up.
    const int stepX = StepAlongPath(*sprite, point);
    if (sprite->m_bVisible) sprite->FinishedAddPointsInPath();
    m_nMaxPtsDatapath = std::max(m_nMaxPtsDatapath, sprite->m_ActInfo.m_nEndIndex);
    sprite->DetermineLROrientation(stepX);
    LogLine("MTS5 path of sprite ", sprite->m_nID, " ends at point ", sprite->m_ActInfo.m_nEndIndex);
  }
  m_PathClock.m_bAnimating = 0;
  m_PathClock.SetCurrentFrame(0);
  m_Screen.SetMyTimerGameStep(kEditStepIdle);
  m_nStatus = kStatusPathDone;
}

void MTSCENARIO5GAME::MouseButtonUpFinishResizing(const platform::Point&) {
  m_Buttons[kEnlarge].ButtonUp();
  m_Buttons[kShrink].ButtonUp();
  StopSoundOn(sDirectSound, kEnlargeSound);
  StopSoundOn(sDirectSound, kShrinkSound);
  m_nStatus = kStatusIdle;
  InstallIdleHandlers();
}

namespace {

// The resized sprite keeps its new size: as a point at its path's end
// when it has a path, else as part of its start.
void MakerKeepNewSize(CMovieSprite& sprite, uint32_t now, int oldX, int oldY) {
  LogLine("MTS5 sprite ", sprite.m_nID, " size ", sprite.m_fSizeFactor, sprite.m_ActInfo.m_bAnim ? " on its path" : " at its start");
  if (sprite.m_ActInfo.m_bAnim) {
    // The path is taken up at the position before the resize, then gets the new position as a
    // point and is closed again.
    sprite.ResumeAdd2DataPathFile(now, oldX, oldY);
    sprite.AddPointsInPath(sprite.m_nX, sprite.m_nY, sprite.m_bShowMirrorImage);
    sprite.FinishedAddPointsInPath();
  } else {
    sprite.SetNewStartingPoint(sprite.m_ActInfo.m_nGroup);
  }
}

// The new size from the bottom edge (the feet stay where they stand),
// the placed y following, and kept.
void MakerResizeFromBottom(CMovieSprite& sprite, float size, uint32_t now) {
  // Saved first, because resizing from the bottom edge shifts m_nY and the path must resume from
  // the old spot.
  const int oldX = sprite.m_nX, oldY = sprite.m_nY;
  sprite.m_fSizeFactor = size;
  sprite.SetMovieSpriteSizeBot();
  sprite.m_nPlacedY = sprite.m_nY;
  MakerKeepNewSize(sprite, now, oldX, oldY);
}

}  // namespace

void MTSCENARIO5GAME::StopResizing(int sound, const char* why) {
  // The steps go on while the button is held: the limit is told once.
  if (m_bResizeStopped) return;
  // Later steps of the same hold return at the test above, so the sound is stopped and the refusal
  // given only once.
  m_bResizeStopped = 1;
  StopSoundOn(sDirectSound, sound);
  LogLine(why);
  Refuse();
}

void MTSCENARIO5GAME::MouseButtonClicksEnlarge() {
  CMovieSprite* sprite = SelectedSprite();
  if (sprite == nullptr) return;
  // The feet stay put, so growth goes upward and sideways; the top and right edges are therefore
  // tested before the step is taken.
  if (sprite->m_nY <= 1 || sprite->m_nX + sprite->m_nScaledWidth >= kDropAreaRect.right - 1) {
    StopResizing(kEnlargeSound, "MTS5 enlarging stops at the screen's edge");
    return;
  }
  const float size = sprite->m_fSizeFactor + kSizeStep;
  // Tested before it is applied, so a step past the limit leaves the sprite as it was. A size
  // equal to kSizeMax is still accepted.
  if (size > kSizeMax) {
    StopResizing(kEnlargeSound, "MAXIMUM SIZE FACTOR EXCEEDED");
    return;
  }
  MakerResizeFromBottom(*sprite, size, m_nGameClock);
}

void MTSCENARIO5GAME::MouseButtonClicksShrink() {
  CMovieSprite* sprite = SelectedSprite();
  if (sprite == nullptr) return;
  const float size = sprite->m_fSizeFactor - kSizeStep;
  // The lower limit belongs to the sprite itself, while the upper one is shared by all.
  if (size < sprite->m_fSizeFactorMin) {
    StopResizing(kShrinkSound, "MINIMUM SIZE FACTOR EXCEEDED");
    return;
  }
  MakerResizeFromBottom(*sprite, size, m_nGameClock);
}

void MTSCENARIO5GAME::StartAnimatingObjects() {
  m_dwTimerMovie = 0;
  ResetMovieToStart();
  for (int i = 0; i < m_MovieSpObjArray.GetSize(); ++i) m_MovieSpObjArray.GetAt(i)->StartMovieSpriteAnimation(0);
}

void MTSCENARIO5GAME::StopAnimatingObjects() {
  m_nStatus = kStatusIdle;
  for (int i = 0; i < m_MovieSpObjArray.GetSize(); ++i) {
    CMovieSprite* sprite = m_MovieSpObjArray.GetAt(i);
    // Sprites already at rest are passed over and keep the frame they show.
    if (!sprite->m_bAnimating) continue;
    sprite->StopAnimation();
    sprite->SetCurrentFrame(0);
  }
}
