/*
 * Makes two independent checks on each call, one on the step clock and one on the game clock; only
 * the second resets its clock.
 */
#include "shell/game/title_timing.h"

#include "media/sound/sound_queue.h"

void RunTitleTiming(CFrameGate& gate, const TitleTiming& timing, int& handShown, bool& cursorPlaced) {
  if (!handShown && gate.m_nStepClock >= timing.inputDelay) {
    handShown = 1;
    if (!cursorPlaced) {
      cursorPlaced = true;
      platform::SetCursorPos(timing.centre.x, timing.centre.y);
    }
  }
  if (gate.m_nGameClock >= timing.repeat) {
    gate.m_nGameClock = 0;
    if (timing.clip != nullptr) PlaySoundQueue(1, timing.clip);
  }
}
