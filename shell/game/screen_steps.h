// CScreenSteps: the screens of the activities that run each screen as one
// step function with numbered steps inside it. The current screen (a member
// function of the game) runs once per frame and switches on `m_nGameStep`;
// `SetMyTimer` enters a screen at step 0 and keeps the one it leaves as the
// previous screen (the flip and video screens hand control back to it);
// `SetMyTimerGameStep` moves on inside the screen.
//
// A screen's two waits: "when quiet" (IsQuiet: the host bird has stopped
// talking and the voice queue is idle) and "wait n" (StartPause, then
// IsPauseOver on the game clock).
//
//   void LLOTTOGAME::TimerOpeningScreen() {
//     switch (m_Screen.m_nGameStep) {
//       case 0: ...; m_Screen.StartPause(1500, m_nGameClock); m_Screen.SetMyTimerGameStep(1); break;
//       case 1: if (m_Screen.IsPauseOver(m_nGameClock)) ...; break;
//     }
//   }
#pragma once

#include <cstdint>

#include "common/debug_log.h"
#include "media/sound/sound_queue.h"
#include "objects/anim/bee_mt.h"
#include "objects/sprite/pause_timer.h"
#include "shell/game/step_machine.h"

template <class Game>
class CScreenSteps {
 public:
  using Step = void (Game::*)();

  explicit CScreenSteps(Game* game) : m_Machine(game) {}
  CScreenSteps(const CScreenSteps&) = delete;
  CScreenSteps& operator=(const CScreenSteps&) = delete;

  // Enters `screen` at step 0; the screen it replaces becomes the previous one.
  void SetMyTimer(Step screen) {
    m_Machine.SetStep(screen);
    m_nGameStep = 0;
  }
  // The next step of the current screen.
  void SetMyTimerGameStep(int step) {
    m_nGameStep = step;
    LogLine("   >>> NEW m_nGameStep = ", step);
  }
  // One frame of the current screen.
  void Run() { m_Machine.Run(); }

  Step GetCurrent() const { return m_Machine.GetStep(); }
  Step GetPrevious() const { return m_Machine.GetPreviousStep(); }
  bool IsScreen(Step screen) const { return m_Machine.IsStep(screen); }

  // "Wait n": a pause of `ms` from `now` on the game clock.
  void StartPause(uint32_t ms, uint32_t now) { m_Pause.Start(ms, now); }
  bool IsPauseOver(uint32_t now) const { return m_Pause.Check(now) != 0; }
  void ResetPause() { m_Pause.Reset(); }

  int m_nGameStep = 0;

 private:
  CStepMachine<Game> m_Machine;
  CPauseTimer m_Pause;
};

// "When quiet": the bird says nothing and no voice clip is queued.
inline bool IsQuiet(const CBeeMT& bird) { return bird.m_bTalking == 0 && gSoundQueueActive == 0; }
