#include "shell/game/shared_game_steps.h"

#include <algorithm>

#include "display/raster/raster.h"
#include "display/vb/active_buffer.h"
#include "display/vb/vb.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "shell/game/ruzud_game.h"
#include "shell/game/screen_present.h"
#include "common/debug_log.h"

void CFrameGate::StartClock() {
  m_nLastFrameTime = platform::timeGetTime();
  m_bFirstFrameDue = true;
  m_nFramesAhead = 0;
  m_nFramesLeftOut = 0;
}

int CFrameGate::IsNextFrameDue() {
  if (m_bFirstFrameDue) {
    m_bFirstFrameDue = false;
    m_nElapsed = 0;
    m_nFramesAhead = 0;
    m_nFramesLeftOut = 0;
    return 1;
  }
  const uint32_t now = platform::timeGetTime();
  // Unsigned: a clock that wraps still gives the right difference.
  m_nElapsed = now - m_nLastFrameTime;
  if (m_nElapsed < m_nFrameInterval) return 0;
  // The frames whose times passed before this one, as far as they were
  // left out ahead: a frame that only came late stands for none.
  const uint32_t passedBefore = m_nFrameInterval > 0 ? m_nElapsed / m_nFrameInterval - 1 : 0;
  m_nFramesLeftOut = std::min(FramesAheadNow(), passedBefore);
  m_nFramesAhead = 0;
  m_nLastFrameTime = now;
  m_nStepClock += m_nElapsed;
  m_nGameClock += m_nElapsed;
  return 1;
}

uint32_t CFrameGate::MillisecondsUntilDue() const {
  if (m_bFirstFrameDue) return 0;
  const uint32_t elapsed = platform::timeGetTime() - m_nLastFrameTime;
  const uint32_t due = m_nFrameInterval * (1 + FramesAheadNow());
  return elapsed >= due ? 0 : due - elapsed;
}

uint32_t CFrameGate::MostFramesAhead() const {
  // The frames that, with the one after them, fit into the stretch.
  const uint32_t frames = m_nFrameInterval > 0 ? kLongestStillStretchMs / m_nFrameInterval : 0;
  return frames > 0 ? frames - 1 : 0;
}

void CFrameGate::LeaveOutFramesAhead(uint32_t frames) {
  m_nFramesAhead = std::min(frames, MostFramesAhead());
  m_nMessagesWhenPlanned = platform::MessagesTaken();
}

uint32_t CFrameGate::FramesAheadNow() const {
  // A message (input above all) may change what the next frame shows.
  return platform::MessagesTaken() == m_nMessagesWhenPlanned ? m_nFramesAhead : 0;
}

int CreateSharedBackgroundBuffer() {
  if (sBackgroundVB >= 0) return 1;
  const int previous = rl_getactivebuffer();
  const int slot = rl_createbuffer(RuzudGame::sScreenWidth, RuzudGame::sScreenHeight);
  if (slot >= 0 && rl_setactivebuffer(slot) == 0) {
    rl_setcliprect(0, RuzudGame::sScreenWidth - 1, 0, RuzudGame::sScreenHeight - 1);
    sBackgroundVB = slot;
  } else {
    LogLine("CreateSharedBackgroundBuffer - no buffer: ", slot);
    if (slot >= 0) rl_releasebuffer(slot);
  }
  if (previous >= 0) rl_setactivebuffer(previous);
  return sBackgroundVB >= 0 ? 1 : 0;
}

void ReleaseSharedBackgroundBuffer() {
  if (sBackgroundVB < 0) return;
  if (rl_getactivebuffer() == sBackgroundVB && RuzudGame::sVBHandle >= 0) rl_setactivebuffer(RuzudGame::sVBHandle);
  rl_releasebuffer(sBackgroundVB);
  sBackgroundVB = -1;
}

void CopyBackgroundToMainBuffer() {
  if (sBackgroundVB < 0 || RuzudGame::sVBHandle < 0) return;
  const int width = RuzudGame::sScreenWidth;
  const int height = RuzudGame::sScreenHeight;
  rl_copybufferrect(0, width - 1, 0, height - 2, 0, height - 2, sBackgroundVB, RuzudGame::sVBHandle);
}

void ClearScreenPages() {
  const int vb = RuzudGame::sVBHandle;
  if (vb < 0) return;
  // The near-black of the cleared screens, kept apart from the transparent 0.
  constexpr int kClearLevel = 8;
  {
    vb::ActiveBuffer active(vb);
    if (!active) return;
    ClearVirtualBuffer(vb, rl_packrgb(kClearLevel, kClearLevel, kClearLevel));
  }
  PresentScreenBuffer(vb);
  vb::ActiveBuffer active(vb);
  if (active) ClearVirtualBuffer(vb, rl_packrgb(kClearLevel, kClearLevel, kClearLevel));
}
