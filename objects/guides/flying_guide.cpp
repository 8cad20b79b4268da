/*
 * Flies a guide between points while it hovers, points or talks. Each Animate runs the step
 * function, the base animation, the lip-sync and the move, in that order, and then draws if the
 * guide is visible. The position lives in doubles that SyncIntegerPosition copies into the integer
 * members used for drawing. The pose is a frame range with a left and a right version chosen by
 * m_nFacing, and m_pStep decides when a pointing pose gives way to hovering. Load must come first,
 * as it sets the frames, letters and position.
 */
#include "objects/guides/flying_guide.h"

#include <cmath>
#include <span>

#include "objects/guides/lip_sync.h"

// Counts the HoverBob calls of all guides together.
int CFlyingGuide::sBobCalls = 0;

namespace {

struct LookStrips {
  // Pictures of the eight strips, in frame order.
  std::array<const char*, 8> pictures;
  char upper, lower;
};

constexpr std::array<LookStrips, 3> kLooks = {{
    {{"bitmap\\bee\\d_hvrc.jpg", "bitmap\\bee\\d_tlkc.jpg", "bitmap\\bee\\d_hvrd.jpg", "bitmap\\bee\\d_tlkd.jpg",
      "bitmap\\bee\\d_pntc.jpg", "bitmap\\bee\\d_pntd.jpg", "bitmap\\bee\\d_pnthc.jpg", "bitmap\\bee\\d_pnthd.jpg"},
     'L', 'l'},
    {{"bitmap\\bfly\\b_hvr01L.jpg", "bitmap\\bfly\\b_tlk01L.jpg", "bitmap\\bfly\\b_hvr01R.jpg",
      "bitmap\\bfly\\b_tlk01R.jpg", "bitmap\\bfly\\b_flp01L.jpg", "bitmap\\bfly\\b_flp01R.jpg",
      "bitmap\\bfly\\b_flp01L.jpg", "bitmap\\bfly\\b_flp01R.jpg"},
     'X', 'x'},
    {{"bitmap\\bflym\\beehvL.jpg", "bitmap\\bflym\\beetlkL.jpg", "bitmap\\bflym\\beeHVR.jpg",
      "bitmap\\bflym\\beetlkR.jpg", "bitmap\\bflym\\beeptlf.jpg", "bitmap\\bflym\\beeptrt.jpg",
      "bitmap\\bflym\\beeptlf.jpg", "bitmap\\bflym\\beeptrt.jpg"},
     'A', 'a'},
}};

// First frame and frame count of each strip, in the same order.
constexpr std::array<int, 8> kStripFirst = {0, 4, 42, 46, 84, 88, 92, 96};
// Each first frame is the previous one plus its count: 0 + 4 = 4, 4 + 38 = 42, and so on; the last
// strip ends at frame 99.
constexpr std::array<int, 8> kStripFrames = {4, 38, 4, 38, 4, 4, 4, 4};

// The range holding `frame` and its mirror for the other facing.
struct PoseRange {
  int left, right, count;
};
constexpr std::array<PoseRange, 4> kPoses = {{
    {CFlyingGuide::kHoverLeft, CFlyingGuide::kHoverRight, CFlyingGuide::kPoseFrames},
    {CFlyingGuide::kTalkLeft, CFlyingGuide::kTalkRight, CFlyingGuide::kTalkFrames},
    {CFlyingGuide::kPointLeft, CFlyingGuide::kPointRight, CFlyingGuide::kPoseFrames},
    {CFlyingGuide::kHoldLeft, CFlyingGuide::kHoldRight, CFlyingGuide::kPoseFrames},
}};

bool InRange(int frame, int first, int count) { return frame >= first && frame < first + count; }

}  // namespace

CFlyingGuide::CFlyingGuide() = default;

CFlyingGuide::~CFlyingGuide() { ReleaseSprites(); }

void CFlyingGuide::ReleaseSprites() {
  m_StripsLater.Clear();
  for (CSprite& sprite : m_Frames) sprite.Release();
}

int CFlyingGuide::Load(CObjectOwner* owner, int x, int y, int look) {
  m_pOwner = owner;
  const LookStrips& strips = kLooks[look >= 0 && look < static_cast<int>(kLooks.size()) ? look : kBee];
  for (size_t i = 0; i < strips.pictures.size(); ++i) {
    CSprite* sprites = &m_Frames[static_cast<size_t>(kStripFirst[i])];
    // The talk strips wait until a range of theirs is shown; the others are cut now, so hovering
    // and pointing need no later load.
    if (kStripFirst[i] == kTalkLeft || kStripFirst[i] == kTalkRight)
      m_StripsLater.PutOff(kStripFrames[i], strips.pictures[i], sprites, kStripFirst[i]);
    else
      LoadSpriteStrip(kStripFrames[i], strips.pictures[i], sprites);
  }
  Setup(x, y, 0, 0, kHoverLeft, kHoverLeft + kPoseFrames - 1, std::span<CSprite>(m_Frames));
  m_dX = m_dHomeX = m_dTargetX = x;
  m_dY = m_dHomeY = m_dTargetY = y;
  m_dStepX = m_dStepY = kLoadStep;
  m_nBobDirX = m_nBobDirY = 1;
  m_nBobCount = 0;
  m_cLetterUpper = strips.upper;
  m_cLetterLower = strips.lower;
  // Set before StopPointing, whose ShowHover picks the range by the facing.
  m_nFacing = kFacingLeft;
  SyncIntegerPosition();
  StopPointing();
  return m_Frames[0].GetWidth() > 0 ? 1 : 0;
}

void CFlyingGuide::FlyTo(double x, double y) {
  m_dTargetX = x;
  m_dTargetY = y;
  const double dx = std::fabs(x - m_dX);
  const double dy = std::fabs(y - m_dY);
  // The longer axis moves at its limit; the other is slowed so both arrive
  // on the same frame.
  if (dx >= dy) {
    // From (0, 0) to (300, 100) with a limit of 10 on X, X takes 30 steps, so Y moves 100 / 30,
    // about 3.33, a step. With no distance on either axis both steps are 0, which avoids dividing
    // by zero.
    m_dStepX = dx > 0 ? m_dSpeedLimitX : 0.0;
    m_dStepY = dx > 0 ? dy / (dx / m_dSpeedLimitX) : 0.0;
  } else {
    m_dStepY = m_dSpeedLimitY;
    m_dStepX = dx / (dy / m_dSpeedLimitY);
  }
}

void CFlyingGuide::FlyHome() {
  FlyTo(m_dHomeX, m_dHomeY);
  SetArrivalFacing(kFacingRight);
}

// Neither moves the guide nor changes a flight under way; the next FlyHome uses it.
void CFlyingGuide::SetHomePosition(double x, double y) {
  m_dHomeX = x;
  m_dHomeY = y;
}

// The target stays as it was, so MoveStep may carry the guide on towards it.
void CFlyingGuide::SetPosition(double x, double y) {
  m_dX = x;
  m_dY = y;
  SyncIntegerPosition();
}

void CFlyingGuide::JumpToTarget() { SetPosition(m_dTargetX, m_dTargetY); }

void CFlyingGuide::SetFacing(int facing) {
  facing = facing ? kFacingRight : kFacingLeft;
  if (facing == m_nFacing) return;
  m_nFacing = facing;
  // Swaps a known pose for its mirror at the same offset, so the animation does not jump:
  // kTalkLeft + 5 becomes kTalkRight + 5. With a range outside the table only the stored facing
  // changes.
  for (const PoseRange& pose : kPoses) {
    const int from = facing == kFacingRight ? pose.left : pose.right;
    const int to = facing == kFacingRight ? pose.right : pose.left;
    if (!InRange(m_nFirstFrame, from, pose.count)) continue;
    const int offset = m_nCurrentFrame - from;
    m_nFirstFrame = to;
    m_nLastFrame = to + pose.count - 1;
    m_nCurrentFrame = InRange(offset, 0, pose.count) ? to + offset : to;
    CutShownStrips();
    return;
  }
}

void CFlyingGuide::ShowRange(int first, int count) {
  // A range already shown keeps running, so LipSync can ask for the same pose on each call without
  // restarting it.
  if (m_nFirstFrame == first && m_nLastFrame == first + count - 1) return;
  SetFrameRange(first, first + count - 1);
  m_nCurrentFrame = first;
  CutShownStrips();
}

void CFlyingGuide::ShowHover() {
  ShowRange(m_nFacing == kFacingRight ? kHoverRight : kHoverLeft, kPoseFrames);
  SetLoopCount(kEndlessLoops);
}

void CFlyingGuide::ShowTalk() {
  ShowRange(m_nFacing == kFacingRight ? kTalkRight : kTalkLeft, kTalkFrames);
  SetLoopCount(kEndlessLoops);
}

void CFlyingGuide::Point(int count) {
  ShowRange(m_nFacing == kFacingRight ? kPointRight : kPointLeft, kPoseFrames);
  // ShowRange returns early when this range is already shown, so the start frame is set here as
  // well.
  m_nCurrentFrame = m_nFirstFrame;
  SetLoopCount(count);
  m_pStep = &CFlyingGuide::PointCountStep;
}

void CFlyingGuide::PointForever() {
  ShowRange(m_nFacing == kFacingRight ? kPointRight : kPointLeft, kPoseFrames);
  SetLoopCount(kEndlessLoops);
  m_pStep = &CFlyingGuide::PointForeverStep;
}

void CFlyingGuide::PointAndHold(int count) {
  ShowRange(m_nFacing == kFacingRight ? kHoldRight : kHoldLeft, kPoseFrames);
  m_nCurrentFrame = m_nFirstFrame;
  SetLoopCount(count);
  m_pStep = &CFlyingGuide::PointCountStep;
}

void CFlyingGuide::PointThenHold(int count) {
  Point(count);
  // Replaces the step set by Point, so the end of the loops leads to the hold frames and not to
  // hovering.
  m_pStep = &CFlyingGuide::PointThenHoldStep;
}

void CFlyingGuide::PointAndHoldUntilArrived() {
  ShowRange(m_nFacing == kFacingRight ? kHoldRight : kHoldLeft, kPoseFrames);
  SetLoopCount(kEndlessLoops);
  m_pStep = &CFlyingGuide::HoldUntilArrivedStep;
}

void CFlyingGuide::StopPointing() {
  ShowHover();
  m_pStep = &CFlyingGuide::HoverBob;
}

void CFlyingGuide::HoverBob() {
  if (++sBobCalls % 2 != 0) return;
  if (!IsAtTarget()) return;
  // The target moves with the guide, so the bob never starts a flight.
  m_dX += m_nBobDirX;
  m_dY += m_nBobDirY;
  m_dTargetX += m_nBobDirX;
  m_dTargetY += m_nBobDirY;
  ++m_nBobCount;
  // Y turns when the count reaches kBobTurnY, X when it reaches kBobTurnX, which also restarts the
  // count.
  if (m_nBobCount == kBobTurnY) m_nBobDirY = -m_nBobDirY;
  if (m_nBobCount >= kBobTurnX) {
    m_nBobDirX = -m_nBobDirX;
    m_nBobCount = 0;
  }
  SyncIntegerPosition();
}

void CFlyingGuide::PointCountStep() {
  if (m_nLoopsLeft <= 0) StopPointing();
}

// Empty, but its address in m_pStep is what marks the guide as pointing for IsPointing.
void CFlyingGuide::PointForeverStep() {}

void CFlyingGuide::PointThenHoldStep() {
  if (m_nLoopsLeft > 0) return;
  ShowRange(m_nFacing == kFacingRight ? kHoldRight : kHoldLeft, kPoseFrames);
  SetLoopCount(kEndlessLoops);
  m_pStep = &CFlyingGuide::HoldEndStep;
}

void CFlyingGuide::HoldEndStep() {}

void CFlyingGuide::HoldUntilArrivedStep() {
  if (IsAtTarget()) StopPointing();
}

// Compares against each pointing step; a new one must be added here, or LipSync would replace its
// frames by hovering.
bool CFlyingGuide::IsPointing() const {
  return m_pStep == &CFlyingGuide::PointCountStep || m_pStep == &CFlyingGuide::PointForeverStep ||
         m_pStep == &CFlyingGuide::PointThenHoldStep || m_pStep == &CFlyingGuide::HoldEndStep ||
         m_pStep == &CFlyingGuide::HoldUntilArrivedStep;
}

bool CFlyingGuide::OnHoverOrHoldFrames() const {
  return InRange(m_nFirstFrame, kHoverLeft, kPoseFrames) || InRange(m_nFirstFrame, kHoverRight, kPoseFrames) ||
         InRange(m_nFirstFrame, kHoldLeft, kPoseFrames) || InRange(m_nFirstFrame, kHoldRight, kPoseFrames);
}

void CFlyingGuide::LipSync() {
  switch (GetLipSyncState(m_cLetterUpper, m_cLetterLower)) {
    case LipSyncState::kQueueIdle:
      // Brings the guide back from talk frames; hold frames set without a pointing step stay.
      if (!IsPointing() && !OnHoverOrHoldFrames()) ShowHover();
      break;
    case LipSyncState::kNotStarted:
      break;
    case LipSyncState::kOwnClip:
      // A guide holding its last pose stays in it and does not move its mouth.
      if (m_pStep == &CFlyingGuide::HoldEndStep) break;
      // Talking ends a running point: its loop count would never run out on
      // the endless talk frames, and the guide would keep talking after the
      // clip.
      if (IsPointing()) m_pStep = &CFlyingGuide::HoverBob;
      ShowTalk();
      break;
    case LipSyncState::kOtherClip:
      if (!IsPointing()) ShowHover();
      break;
  }
}

// Within one step of the target an axis snaps to it: at 95 with step 10 and target 100, neither
// test holds and the position becomes 100. Only the X movement turns the guide during the flight.
void CFlyingGuide::MoveStep() {
  const bool wasAtTarget = IsAtTarget();
  const double stepX = std::fabs(m_dStepX);
  const double stepY = std::fabs(m_dStepY);
  if (m_dX + stepX < m_dTargetX) {
    m_dX += stepX;
    SetFacing(kFacingRight);
  } else if (m_dX - stepX > m_dTargetX) {
    m_dX -= stepX;
    SetFacing(kFacingLeft);
  } else {
    m_dX = m_dTargetX;
  }
  if (m_dY + stepY < m_dTargetY)
    m_dY += stepY;
  else if (m_dY - stepY > m_dTargetY)
    m_dY -= stepY;
  else
    m_dY = m_dTargetY;
  // The arrival facing is taken when a flight lands, not every frame, so
  // a turn made while hovering stays.
  if (!wasAtTarget && IsAtTarget()) SetFacing(m_nArrivalFacing);
  SyncIntegerPosition();
}

void CFlyingGuide::SyncIntegerPosition() {
  // The casts cut the fraction (12.9 gives 12); the doubles keep it, so slow steps still add up.
  m_nX = static_cast<int>(m_dX);
  m_nY = static_cast<int>(m_dY);
  m_nTargetX = static_cast<int>(m_dTargetX);
  m_nTargetY = static_cast<int>(m_dTargetY);
}

void CFlyingGuide::Animate() {
  (this->*m_pStep)();
  CGameObject::Animate();
  LipSync();
  MoveStep();
  // An owner may have set the frames itself.
  CutShownStrips();
  if (!m_bVisible) return;
  CSprite* sprite = CurrentSprite();
  if (sprite == nullptr) return;
  if (BlinkStep())
    sprite->DrawBrightDefault(m_nX, m_nY);
  else
    sprite->DrawDefault(m_nX, m_nY);
}

// An owner may test between two Animate calls, so the integer position and the strips are brought
// up to date first.
int CFlyingGuide::IsHitBy(int x, int y) {
  SyncIntegerPosition();
  CutShownStrips();
  return CGameObject::IsHitBy(x, y);
}
