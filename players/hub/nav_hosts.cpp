/*
 * Moves and animates the figures that accompany the avatar: hosts that hover, fly and talk, and a
 * companion that walks to and fro. Load prepares the frames, Step advances the position and picks
 * the strip, PlaceOnScreen turns the scene position into a screen position, and Draw shows the
 * current frame. Positions are kept as doubles in scene coordinates, so PlaceOnScreen has to run
 * again after a step or a scroll for Draw to use the new place.
 */
#include "players/hub/nav_hosts.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <span>

#include "objects/guides/lip_sync.h"

int CNavHost::sBobToggle = 0;

// Returns 1 if all went well and 0 if a strip failed, but carries on with the others either way.
// The letter picks the pictures: 'b' gives "b_hvrc.jpg" for the first strip.
int CNavHost::Load(char letter) {
  m_cLetter = letter;
  Init();
  struct Strip {
    int first;
    int count;
    const char* form;
  };
  static constexpr Strip kStrips[] = {
      {kHover, kHoverFrames, "bitmap\\nav\\%c_hvrc.jpg"},
      {kOtherFacing + kHover, kHoverFrames, "bitmap\\nav\\%c_hvrd.jpg"},
      {kTalk, kTalkFrames, "bitmap\\nav\\%c_tlkc.jpg"},
      {kOtherFacing + kTalk, kTalkFrames, "bitmap\\nav\\%c_tlkd.jpg"},
  };
  int all = 1;
  for (const Strip& strip : kStrips) {
    char name[64];
    std::snprintf(name, sizeof name, strip.form, letter);
    CSprite* sprites = &m_Frames[static_cast<size_t>(strip.first)];
    // Only the first hover strip is read at once, as the host starts on it. The others are put off
    // until Need asks for their frames.
    if (strip.first == kHover) {
      LoadSpriteStrip(strip.count, name, sprites);
      if (sprites->GetWidth() == 0) all = 0;
    } else if (!m_StripsLater.PutOff(strip.count, name, sprites, strip.first)) {
      all = 0;
    }
  }
  Setup(0, 0, 0, 0, kHover, kHover + kHoverFrames - 1, std::span<CSprite>(m_Frames));
  SetFrameTimeLimit(1);
  return all;
}

void CNavHost::Release() {
  // Strips still put off hold pointers into m_Frames, so they are dropped before the frames are
  // released.
  m_StripsLater.Clear();
  for (CSprite& frame : m_Frames) frame.Release();
  CGameObject::Release();
}

int CNavHost::Width() const { return m_Frames[0].GetWidth(); }
int CNavHost::Height() const { return m_Frames[0].GetHeight(); }

// The target moves along with the position; otherwise the next Step would carry the host back to
// its old target.
void CNavHost::PlaceAt(double x, double y) {
  m_dX = m_dTargetX = x;
  m_dY = m_dTargetY = y;
  m_dStepX = m_dStepY = 0;
}

// The longer axis moves by kFlightStep and the other in proportion, so both arrive together. For
// dx = 30 and dy = -60 the steps are half of kFlightStep and minus kFlightStep. A zero distance
// returns early and avoids dividing by zero.
void CNavHost::FlyTo(double x, double y) {
  m_dTargetX = x;
  m_dTargetY = y;
  const double dx = x - m_dX, dy = y - m_dY;
  const double longer = std::max(std::fabs(dx), std::fabs(dy));
  if (longer <= 0) {
    m_dStepX = m_dStepY = 0;
    return;
  }
  m_dStepX = dx * kFlightStep / longer;
  m_dStepY = dy * kFlightStep / longer;
}

void CNavHost::Step() {
  if (!IsAtTarget()) {
    const auto advance = [](double& at, double target, double step) {
      // The last stretch is cut to land exactly on the target, since overshooting would keep the
      // host from ever being at rest.
      if (std::fabs(target - at) <= std::fabs(step) || step == 0) {
        at = target;
      } else {
        at += step;
      }
    };
    advance(m_dX, m_dTargetX, m_dStepX);
    advance(m_dY, m_dTargetY, m_dStepY);
  } else if (sBobToggle) {
    // At rest the host bobs: x and y by a pixel each, y turning at step 2
    // and x at step 7.
    m_dX += m_nBobX;
    m_dY += m_nBobY;
    // The target follows the bob, so the host still counts as being at rest in the next step.
    m_dTargetX = m_dX;
    m_dTargetY = m_dY;
    ++m_nBobStep;
    if (m_nBobStep == 2) m_nBobY = -m_nBobY;
    if (m_nBobStep >= kBobSteps) {
      m_nBobX = -m_nBobX;
      // Counting resumes at 1, so x and y each turn once a round and two rounds bring the host
      // back to where it was.
      m_nBobStep = 1;
    }
  }
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(m_cLetter)));
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(m_cLetter)));
  const bool talking = GetLipSyncState(upper, lower) == LipSyncState::kOwnClip;
  // A negative first frame means no strip is chosen yet, so Face is called even if the talking
  // state is unchanged.
  if (talking != m_bTalking || m_nFirstFrame < 0) {
    m_bTalking = talking;
    Face(m_bOtherFacing);
  }
  Animate();
}

void CNavHost::Face(bool otherFacing) {
  const int base = otherFacing ? kOtherFacing : 0;
  const int first = base + (m_bTalking ? kTalk : kHover);
  const int last = base + (m_bTalking ? kTalkLast : kHover + kHoverFrames - 1);
  if (otherFacing != m_bOtherFacing || m_nFirstFrame != first) {
    // Taken before SetFrameRange changes the first frame. The host goes on at the same offset in
    // the new strip: the fifth frame stays the fifth, or becomes the last if the new strip is
    // shorter.
    const int offset = m_nCurrentFrame - m_nFirstFrame;
    m_bOtherFacing = otherFacing;
    SetFrameRange(first, last);
    m_nCurrentFrame = std::min(first + std::max(offset, 0), last);
  }
  m_StripsLater.Need(m_nFirstFrame, m_nLastFrame);
}

void CNavHost::PlaceOnScreen(int scrollX, int scrollY) {
  m_nX = static_cast<int>(m_dX) - scrollX;
  m_nY = static_cast<int>(m_dY) - scrollY;
}

void CNavHost::Draw() {
  m_StripsLater.Need(m_nFirstFrame, m_nLastFrame);
  const CSprite* sprite = GetFrameSprite(m_nCurrentFrame);
  if (sprite == nullptr || sprite->GetWidth() <= 0) return;
  CGameObject::Draw();
}

int CNavCompanion::Load() {
  Init();
  int all = 1;
  static constexpr const char* kPictures[] = {"bitmap\\nav\\cwl.jpg", "bitmap\\nav\\cwl.jpg", "bitmap\\nav\\cwr.jpg",
                                              "bitmap\\nav\\cwr.jpg"};
  // Each picture fills two strips, so the four strips come from two files.
  for (int strip = 0; strip < 4; ++strip) {
    LoadSpriteStrip(kStripFrames, kPictures[strip], &m_Frames[static_cast<size_t>(strip * kStripFrames)]);
    if (m_Frames[static_cast<size_t>(strip * kStripFrames)].GetWidth() == 0) all = 0;
  }
  Setup(0, 0, 0, 0, kWalkLeftFirst, kWalkLeftFirst + kStripFrames - 1, std::span<CSprite>(m_Frames));
  SetFrameTimeLimit(1);
  return all;
}

void CNavCompanion::Release() {
  for (CSprite& frame : m_Frames) frame.Release();
  CGameObject::Release();
}

void CNavCompanion::WalkBetween(double fromX, double toX, double y) {
  m_dFrom = fromX;
  m_dTo = toX;
  m_dX = fromX;
  m_dY = y;
  m_dTarget = toX;
}

// On reaching an end the companion swaps its target in the same step, so the direction test below
// already sees the new one and turns it at once.
void CNavCompanion::Step() {
  const double distance = m_dTarget - m_dX;
  if (std::fabs(distance) <= kStep) {
    m_dX = m_dTarget;
    m_dTarget = m_dTarget == m_dTo ? m_dFrom : m_dTo;
  } else {
    m_dX += distance > 0 ? kStep : -kStep;
  }
  const bool right = m_dTarget > m_dX;
  const char facing = right ? 'l' : 'L';
  // The letters only mark the direction, 'l' for right and 'L' for left, so that the frame range
  // is set on a change and not in each step.
  if (facing != m_cFacing) {
    m_cFacing = facing;
    const int first = right ? kWalkRightFirst : kWalkLeftFirst;
    SetFrameRange(first, first + kStripFrames - 1);
  }
  Animate();
}

// The companion's y is its feet, unlike a host's, which is its top: at y 400 with a frame 120 high
// and no scroll it is drawn from 280.
void CNavCompanion::PlaceOnScreen(int scrollX, int scrollY) {
  const CSprite* sprite = GetFrameSprite(m_nCurrentFrame);
  m_nX = static_cast<int>(m_dX) - scrollX;
  m_nY = static_cast<int>(m_dY) - (sprite != nullptr ? sprite->GetHeight() : 0) - scrollY;
}

void CNavCompanion::Draw() {
  const CSprite* sprite = GetFrameSprite(m_nCurrentFrame);
  // A frame whose picture did not load has no width and is left out.
  if (sprite == nullptr || sprite->GetWidth() <= 0) return;
  CGameObject::Draw();
}
