// The babies' walks and cards, the mothers, and the path files' reader.
#include "words/lettermatch/match_family.h"

#include <cstdio>

// Tick and count restart at 0, so the blinks counted belong to this call. Without a sprite nothing
// happens.
void MatchCard::StartBlinking() {
  if (sprite == nullptr) return;
  sprite->m_bBlinking = 1;
  sprite->m_nBlinkTick = 0;
  sprite->m_nBlinkCount = 0;
}

void MatchCard::StopBlinking() {
  if (sprite != nullptr) sprite->m_bBlinking = 0;
}

void MatchCard::Draw() {
  if (sprite == nullptr || !visible) return;
  sprite->DrawXY(x, y, 0);
  // This method does not advance the tick itself; it looks at the phase once the sprite is drawn
  // and counts one blink when it matches.
  if (sprite->m_bBlinking && sprite->m_nBlinkTick % CMySpriteMT::kBlinkCycle == CAnimationMT::kBlinkSoundPhase) {
    ++sprite->m_nBlinkCount;
  }
}

namespace {

// The current frame at (x, y), mirrored when the object faces 0, under the
// blinking rule of the animated objects.
void DrawFacing(CAnimationMT& object, int facing) {
  if (!object.m_bVisible) return;
  if (object.m_bBlinking) {
    if (++object.m_nBlinkTick >= CAnimationMT::kBlinkTickWrap) object.m_nBlinkTick = 0;
    const int phase = object.m_nBlinkTick % CAnimationMT::kBlinkCycle;
    // Leaving out the first kHiddenBlinkDraws phases of each cycle is what makes the figure blink.
    // The tick has already advanced by then, so the hidden phase passes.
    if (phase < CAnimationMT::kHiddenBlinkDraws) return;
    if (phase == CAnimationMT::kBlinkSoundPhase) ++object.m_nBlinkCount;
  }
  if (CMySpriteMT* frame = object.GetCurrentFrameSprite()) {
    if (facing) {
      frame->m_Sprite.DrawDefault(object.m_nX, object.m_nY);
    } else {
      frame->DrawFull(object.m_nX, object.m_nY, 1);
    }
  }
}

int FrameWidth(const CAnimationMT& object) {
  const CMySpriteMT* frame = object.GetCurrentFrameSprite();
  return frame != nullptr ? frame->m_Sprite.GetWidth() : 0;
}

}  // namespace

// ---- The baby ----

void CChildObject::Initialize() {
  m_Card.visible = 1;
  m_bFacing = 1;
  m_nEndX = m_nEndY = 0;
  m_nDirection = 0;
  m_nCardSlot = 0;
  m_nCardDX = m_nCardDY = 0;
  m_nWalkSound = -1;
}

// Unlike Initialize, this keeps m_nCardDX and m_nCardDY, so the card's offset from the figure
// outlasts a reset.
void CChildObject::Reset() {
  CAnimationMT::Reset();
  m_Card.visible = 1;
  m_bFacing = 1;
  m_nEndX = m_nEndY = 0;
  m_nCardSlot = 0;
  m_nDirection = 0;
  m_nWalkSound = -1;
}

// The baby's strip is shared out by range: frames 0 to 3 walk, 4 and 5 talk, and StopAnim goes
// back to frame 0.
void CChildObject::StartWalkAnim() {
  m_bAnimating = 1;
  SetFrameRange(0, 3);
  SetFrameTimeLimit(2);
}

void CChildObject::StartTalkAnim() {
  m_bAnimating = 1;
  SetFrameRange(4, 5);
  SetFrameTimeLimit(2);
}

void CChildObject::StopAnim() {
  m_bAnimating = 0;
  SetFrameRange(0, 0);
  SetCurrentFrame(0);
}

void CChildObject::StartMoveForward() {
  m_nDirection = 1;
  // Move increments before it reads, so starting at -1 makes the first step land on point 0.
  m_nPathIndex = -1;
  m_nLastX = m_nX;
}

void CChildObject::StartMoveBackward() {
  // Taking the present x as the last one lets the first step of the walk find its facing from
  // where the baby really stands.
  m_nLastX = m_nX;
  m_nDirection = -1;
  // One past the end, because Move decrements first: the first step back lands on the last point.
  m_nPathIndex = m_nPointCount;
}

void CChildObject::Move() {
  if (m_nDirection == 0) return;
  if (m_nDirection > 0) {
    // With 3 points, three calls visit points 0, 1 and 2, and the fourth finds index 3 and ends
    // the walk. A walk back visits 2, 1 and 0 and likewise ends on its fourth call.
    if (++m_nPathIndex >= m_nPointCount) {
      m_nDirection = 0;
      // At the end of the walk out the baby turns back towards its mother:
      // one that stopped left of its first point is drawn mirrored (0).
      m_bFacing = m_nX < m_nPathX[0] ? 0 : 1;
      // The turn changes the side the card hangs on, so the card has to be placed again even
      // though the baby did not move.
      UpdateLetterPosition();
      return;
    }
  } else if (--m_nPathIndex < 0) {
    m_nDirection = 0;
    m_bFacing = m_bFileFacing;
    return;
  }
  const size_t at = static_cast<size_t>(m_nPathIndex);
  m_nX = m_nPathX[at];
  m_nY = m_nPathY[at];
  // A step to the right faces 0 and a step to the left faces 1. A step with no change in x keeps
  // the facing, so a vertical stretch of path does not turn the baby.
  const int d = m_nX - m_nLastX;
  if (d >= 1) {
    m_bFacing = 0;
  } else if (d < 0) {
    m_bFacing = 1;
  }
  m_nLastX = m_nX;
  UpdateLetterPosition();
}

void CChildObject::UpdateLetterPosition() {
  if (m_bFacing == 0) {
    // A mirrored figure needs its card offset measured from the right edge. Example: figure at x
    // 100 and 80 wide, card 20 wide, offset 10: facing 1 puts the card at 110, facing 0 at 100 +
    // 80 - 20 - 10 = 150, which leaves 10 pixels on the right.
    m_Card.x = m_nX + FrameWidth(*this) - m_Card.Width() - m_nCardDX;
  } else {
    m_Card.x = m_nX + m_nCardDX;
  }
  m_Card.y = m_nY + m_nCardDY;
}

void CChildObject::Draw(int /*opaque*/) {
  if (!m_bVisible) return;
  DrawFacing(*this, m_bFacing);
  // Drawn even when DrawFacing skips the figure in a hidden phase, since the card blinks by its
  // own sprite's state.
  m_Card.Draw();
}

bool CChildObject::IsFigureOrCardHit(const platform::Point& point) const {
  if (!m_bVisible) return false;
  return IsHitBy(point) != 0 || (m_Card.visible && m_Card.IsHitBy(point.x, point.y));
}

// ---- The mother ----

void CParentObject::Reset() {
  CAnimationMT::Reset();
  m_nCardSlot = 0;
  m_Card.visible = 1;
  m_bFacing = 1;
}

void CParentObject::StartTalkAnim() {
  m_bAnimating = 1;
  SetFrameRange(0, 5);
  SetFrameTimeLimit(2);
}

void CParentObject::StopAnim() {
  m_bAnimating = 0;
  SetFrameRange(0, 0);
  SetCurrentFrame(0);
}

void CParentObject::Draw(int /*opaque*/) {
  if (!m_bVisible) return;
  DrawFacing(*this, m_bFacing);
  m_Card.Draw();
}

bool CParentObject::IsFigureOrCardHit(const platform::Point& point) const {
  if (!m_bVisible) return false;
  // The card counts as part of the mother only while it is visible; a hidden card takes no hits of
  // its own.
  return IsOpaqueAreaHitBy(point) != 0 || (m_Card.visible && m_Card.IsHitBy(point.x, point.y));
}

// ---- The path files ----

namespace {

// fscanf skips line breaks as well as spaces before a number, so line layout does not matter. The
// end of the file and text that is no number both give false.
bool ReadInt(FILE* file, int* value) { return std::fscanf(file, "%d", value) == 1; }

}  // namespace

// Returns an empty string on success, otherwise a phrase saying what the file lacks. On failure
// paths keeps whatever was read up to then, so the result has to be checked before the paths are
// used.
std::string ReadBabyPaths(FILE* file, MatchPaths* paths) {
  if (!ReadInt(file, &paths->babyDX) || !ReadInt(file, &paths->babyDY)) return "has no card offset";
  for (int b = 0; b < kMatchPairs; ++b) {
    MatchPaths::Baby& baby = paths->babies[static_cast<size_t>(b)];
    char name[kMaxBabyName + 1] = {};
    // The name is read bounded; a longer one goes on as the next word and
    // fails the number that should follow.
    if (std::fscanf(file, "%31s", name) != 1) return "has fewer than seven babies";
    baby.name = name;
    int facing = 0;
    if (!ReadInt(file, &facing) || !ReadInt(file, &baby.count)) {
      return "has a baby without its facing or point count";
    }
    baby.facing = facing != 0 ? 1 : 0;
    // Checked before the loop uses the count as its limit for indexing x and y. Requiring at least
    // one point also provides the first point that Move reads when a walk out ends.
    if (baby.count < 1 || baby.count > kMaxPathPoints) return "has a path of a point count outside 1..100";
    for (int p = 0; p < baby.count; ++p) {
      if (!ReadInt(file, &baby.x[static_cast<size_t>(p)]) || !ReadInt(file, &baby.y[static_cast<size_t>(p)])) {
        return "has a path with a point missing";
      }
    }
  }
  return {};
}

// Reports errors as ReadBabyPaths does. The order is fixed: the card offset, then facing, x and y
// for each mother; swapped numbers would be read without an error.
std::string ReadMotherPaths(FILE* file, MatchPaths* paths) {
  if (!ReadInt(file, &paths->motherDX) || !ReadInt(file, &paths->motherDY)) return "has no card offset";
  for (int m = 0; m < kMatchPairs; ++m) {
    MatchPaths::Mother& mother = paths->mothers[static_cast<size_t>(m)];
    int facing = 0;
    if (!ReadInt(file, &facing) || !ReadInt(file, &mother.x) || !ReadInt(file, &mother.y)) {
      return "has fewer than seven mothers";
    }
    mother.facing = facing != 0 ? 1 : 0;
  }
  return {};
}
