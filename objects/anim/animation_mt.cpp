/*
 * Runs an animated object: its place, its frames, its blinking and its sound. Set gives it frames
 * and an owner but turns no flag on; the flags decide what the per-frame calls do. AdvanceFrame
 * moves the frame index and Draw shows that frame, while blinking is paced by the Draw calls
 * themselves. Drawing and hit tests fetch the frame through GetCurrentFrameSprite, which catches
 * an index out of range.
 */
#include "objects/anim/animation_mt.h"

#include <cstring>

#include "media/sound/sound_wrappers.h"
#include "objects/anim/archive.h"

namespace {

std::unique_ptr<CAnimationMT> MakeAnimation() { return std::make_unique<CAnimationMT>(); }

}  // namespace

const CRuntimeClass CAnimationMT::classCAnimationMT = {"CAnimationMT", 1, &MakeAnimation};

// One name is known here, that of CAnimationMT itself; a null or any other name gives null.
const CRuntimeClass* CRuntimeClass::FromName(const char* name) {
  if (name != nullptr && std::strcmp(name, CAnimationMT::classCAnimationMT.m_lpszClassName) == 0) {
    return &CAnimationMT::classCAnimationMT;
  }
  return nullptr;
}

std::unique_ptr<CAnimationMT> CAnimationMT::CreateObject() { return MakeAnimation(); }

const CRuntimeClass* CAnimationMT::GetRuntimeClass() const { return &classCAnimationMT; }

// Sound index -1 means no sound. The action starts as EmptyFunction so that DoAction has something
// to call before SetAction.
CAnimationMT::CAnimationMT()
    : m_pParent(nullptr),
      m_bEnabled(0),
      m_bHit(0),
      m_bVisible(0),
      m_bAnimating(0),
      m_bClickable(0),
      m_bSpareFlag(0),
      m_nSoundIndex(-1),
      m_nPrevSoundIndex(-1),
      m_nScreenWidth(0),
      m_nScreenHeight(0),
      m_nMaxX(0),
      m_nMaxY(0),
      m_nOrigX(0),
      m_nOrigY(0),
      m_nX(0),
      m_nY(0),
      m_nOrigFirstFrame(0),
      m_nOrigLastFrame(0),
      m_nFirstFrame(0),
      m_nLastFrame(0),
      m_nCurrentFrame(0),
      m_nTick(0),
      m_nFrameTimeLimit(0),
      m_nDX(0),
      m_nDY(0),
      m_bBlinking(0),
      m_nBlinkTick(0),
      m_nBlinkCount(0),
      m_nCounter(0),
      m_pAction(&CAnimationMT::EmptyFunction) {}

CAnimationMT::~CAnimationMT() = default;

void CAnimationMT::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << static_cast<int32_t>(m_nLastFrame);
  } else {
    int32_t last = 0;
    ar >> last;
    m_nLastFrame = last;
  }
}

// The frames are held as a span, not copied, so the caller's array must outlive their use here.
// Flags, tick, blinking and sound are left as they were.
void CAnimationMT::Set(int x, int y, int dx, int dy, int first, int last, std::span<CMySpriteMT> frames,
                       CObjectOwner* parent, int screenWidth, int screenHeight) {
  m_nX = m_nOrigX = x;
  m_nY = m_nOrigY = y;
  m_nDX = dx;
  m_nDY = dy;
  m_nFirstFrame = m_nOrigFirstFrame = first;
  m_nLastFrame = m_nOrigLastFrame = last;
  m_nCurrentFrame = first;
  m_pFrames = frames;
  m_pParent = parent;
  m_nScreenWidth = screenWidth;
  m_nScreenHeight = screenHeight;
  m_nMaxX = screenWidth - 1;
  m_nMaxY = screenHeight - 1;
}

// For example, 4 and then 7 leaves 7 as the sound and 4 as the previous one, and Reset goes back
// to 4.
void CAnimationMT::SetSoundIndex(int index) {
  if (!m_bSoundIndexGiven) {
    m_nPrevSoundIndex = index;
    m_bSoundIndexGiven = true;
  } else {
    m_nPrevSoundIndex = m_nSoundIndex;
  }
  m_nSoundIndex = index;
}

// m_nTick is not restarted, so the first frame may stay for fewer ticks than the limit.
void CAnimationMT::SetFrameRange(int first, int last) {
  m_nFirstFrame = first;
  m_nLastFrame = last;
  SetCurrentFrame(first);
}

void CAnimationMT::StartBlinking() {
  m_bBlinking = 1;
  m_bVisible = 1;
  m_nBlinkTick = 0;
  m_nBlinkCount = 0;
}

CMySpriteMT* CAnimationMT::GetCurrentFrameSprite() const {
  if (m_nCurrentFrame < 0 || static_cast<size_t>(m_nCurrentFrame) >= m_pFrames.size()) return nullptr;
  return &m_pFrames[static_cast<size_t>(m_nCurrentFrame)];
}

// The tick is raised before it is tested, so after StartBlinking draws 1 and 2 are hidden, 3 to 5
// show, the fifth with the sound and the count, and 6 to 8 are hidden.
bool CAnimationMT::TakeBlinkTurn(bool withSound) {
  if (!m_bBlinking) return true;
  // The wrap value 9000 is a multiple of the cycle of 6, so going back to 0 does not disturb the
  // rhythm.
  if (++m_nBlinkTick >= kBlinkTickWrap) m_nBlinkTick = 0;
  const int phase = m_nBlinkTick % kBlinkCycle;
  if (phase < kHiddenBlinkDraws) return false;
  if (phase == kBlinkSoundPhase) {
    if (withSound && m_nSoundIndex >= 0) PlaySoundOn(GetDirectSound(), m_nSoundIndex);
    ++m_nBlinkCount;
  }
  return true;
}

// The blink moves on once per call while the object is visible, so a second Draw in the same frame
// would speed it up.
void CAnimationMT::Draw(int opaque) {
  if (!m_bVisible || !TakeBlinkTurn(true)) return;
  if (CMySpriteMT* frame = GetCurrentFrameSprite()) frame->DrawXY(m_nX, m_nY, opaque);
}

void CAnimationMT::AdvanceFrame() {
  if (!m_bAnimating || !m_bVisible) return;
  // A limit of 3 changes the frame on every third call; a limit of 0 or 1 changes it on every
  // call.
  if (++m_nTick < m_nFrameTimeLimit) return;
  m_nTick = 0;
  if (++m_nCurrentFrame > m_nLastFrame) m_nCurrentFrame = m_nFirstFrame;
}

void CAnimationMT::PlaySound() {
  CDirectSoundInterface* sound = GetDirectSound();
  if (m_nSoundIndex < 0 || IsAnySoundPlayingOn(sound)) return;
  PlaySoundOn(sound, m_nSoundIndex);
}

// Position, frame range, current frame and action are kept. The object is invisible afterwards,
// until m_bVisible is set again.
void CAnimationMT::Reset() {
  m_bEnabled = m_bHit = m_bVisible = m_bAnimating = m_bClickable = m_bSpareFlag = 0;
  m_bBlinking = 0;
  m_nBlinkTick = 0;
  m_nBlinkCount = 0;
  m_nTick = 0;
  m_nCounter = 0;
  m_nSoundIndex = m_nPrevSoundIndex;
}

// The edges do not count: at m_nX 100 with a frame 20 wide, x from 101 to 119 hits, while 100 and
// 120 miss.
int CAnimationMT::IsHitBy(const platform::Point& point) const {
  const CMySpriteMT* frame = GetCurrentFrameSprite();
  if (frame == nullptr) return 0;
  return m_nX < point.x && point.x < m_nX + frame->m_Sprite.mWidth && m_nY < point.y &&
         point.y < m_nY + frame->m_Sprite.mHeight;
}

int CAnimationMT::IsOpaqueAreaHitBy(const platform::Point& point) const {
  if (!IsHitBy(point)) return 0;
  // IsHitBy has already returned 0 for a missing frame, so the pointer is not null here.
  const CSprite& sprite = GetCurrentFrameSprite()->m_Sprite;
  return sprite.GetBit(point.x - m_nX, point.y - m_nY) != sprite.GetTransColor();
}
