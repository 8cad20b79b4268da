// CStepMachine: the step machine an activity runs its screens with. The
// current step is a member function of the game, run once per frame (the
// game's ProcessGame calls Run). A step sets the next one, or waits: for the
// voice queue to fall silent, for a flying guide to reach its target, for
// its pointing to end, or for a condition of the game's own; and then goes
// on.
//
// Going on after a wait: with a next step, that step is set; without one
// the machine returns to the game's main step (the play step) and runs the
// given routine once (the original's "callOnce"). While a wait lasts, the
// current screen's drawing runs every frame, so the screen stays whole.
// PlayThenStep is the voice wait that comes back to the step that was
// current before it, whatever that was, and runs its routine there.
//
// A game holds one, names its main step, its drawing and what a change of
// step resets, and uses it from its steps:
//
//   CStepMachine<PICMATCHGAME> m_Steps{this};
//   m_Steps.SetMainStep(&PICMATCHGAME::PlayStep);
//   m_Steps.SetDraw(&PICMATCHGAME::DrawBoard);
//   m_Steps.SetOnStepChange(&PICMATCHGAME::ZeroStepClocks);
//   m_Steps.Run();                                              // ProcessGame
//   m_Steps.AfterVoice(&PICMATCHGAME::OpenBoard);               // main step, then OpenBoard once
//   m_Steps.AfterFlight(m_Guide, nullptr, &PICMATCHGAME::Say);  // Say once the guide is there
//   m_Steps.SetReturnStep(&PICMATCHGAME::PlayStep);             // PlayThenStep's step when none was current
//   m_Steps.PlayThenStep(&PICMATCHGAME::Praise);                // the step before, then Praise once
#pragma once

#include <functional>
#include <utility>

#include "media/sound/sound_queue.h"
#include "objects/guides/flying_guide.h"

template <class Game>
class CStepMachine {
 public:
  using Step = void (Game::*)();

  explicit CStepMachine(Game* game) : m_pGame(game) {}
  CStepMachine(const CStepMachine&) = delete;
  CStepMachine& operator=(const CStepMachine&) = delete;

  // Where a wait without a next step goes on: the game's main step.
  void SetMainStep(Step step) { m_pMainStep = step; }
  // The current screen's drawing, run every frame while a wait lasts.
  void SetDraw(Step draw) { m_pDraw = draw; }
  // Runs at every change of step (a wait's start and end too): where a
  // game zeroes the clocks it keeps per step.
  void SetOnStepChange(Step onChange) { m_pOnStepChange = onChange; }
  // The step PlayThenStep comes back to when no step was current before it.
  void SetReturnStep(Step step) { m_pReturnStep = step; }

  // `step` becomes the current step; the one it replaces becomes the
  // previous step. A wait that was running ends without going on.
  void SetStep(Step step) {
    // A wait is not a step of its own: the step before it stays the previous one.
    if (!IsWaiting()) m_pPreviousStep = m_pStep;
    m_pStep = step;
    m_Done = nullptr;
    StepChanged();
  }

  // One frame: a running wait draws the screen and goes on once its
  // condition holds; otherwise the current step runs.
  void Run() {
    if (IsWaiting()) {
      Draw();
      if (!m_Done()) return;
      const Step callOnce = m_pCallOnce;
      const Step next = m_pNextStep;
      if (next != nullptr) {
        SetStep(next);
        return;
      }
      SetStep(m_pMainStep);
      if (callOnce != nullptr) (m_pGame->*callOnce)();
      return;
    }
    if (m_pStep != nullptr) (m_pGame->*m_pStep)();
  }

  // The waits. Each goes on as the header says once its condition holds:
  // the voice queue idle (gSoundQueueActive 0); the guide exactly at its
  // target; the guide no longer pointing (a counted point ends in the
  // hover; PointForever and PointThenHold never end by themselves); `done`.
  void AfterVoice(Step callOnce, Step next = nullptr) {
    Wait([] { return gSoundQueueActive == 0; }, callOnce, next);
  }
  void AfterFlight(const CFlyingGuide& guide, Step callOnce, Step next = nullptr) {
    Wait([&guide] { return guide.IsAtTarget() != 0; }, callOnce, next);
  }
  void AfterPointing(const CFlyingGuide& guide, Step callOnce, Step next = nullptr) {
    Wait([&guide] { return !guide.IsPointing(); }, callOnce, next);
  }
  void AfterCondition(std::function<bool()> done, Step callOnce, Step next = nullptr) {
    Wait(std::move(done), callOnce, next);
  }

  // The wait that comes back: the step that is current now (while a wait
  // runs, the one before the first wait of the row; the return step when
  // there is none) becomes the main step, so that a following wait
  // without a next step goes on there.
  void ReturnToStepBeforeWait() {
    const Step before = IsWaiting() ? m_pPreviousStep : m_pStep;
    m_pMainStep = before != nullptr ? before : m_pReturnStep;
  }
  // Waits for the voice queue, then the step before the wait is current
  // again and `callOnce` runs once; with `next`, `next` is made current
  // instead.
  void PlayThenStep(Step callOnce, Step next = nullptr) {
    ReturnToStepBeforeWait();
    AfterVoice(callOnce, next);
  }

  // The current screen's drawing once (also for the game's restore step).
  void Draw() {
    if (m_pDraw != nullptr) (m_pGame->*m_pDraw)();
  }

  // The current step; none while a wait runs.
  Step GetStep() const { return IsWaiting() ? nullptr : m_pStep; }
  Step GetPreviousStep() const { return m_pPreviousStep; }
  Step GetMainStep() const { return m_pMainStep; }
  bool IsStep(Step step) const { return !IsWaiting() && m_pStep == step; }
  bool IsWaiting() const { return static_cast<bool>(m_Done); }

 private:
  void Wait(std::function<bool()> done, Step callOnce, Step next) {
    if (!IsWaiting()) m_pPreviousStep = m_pStep;
    m_pStep = nullptr;
    m_Done = std::move(done);
    m_pCallOnce = callOnce;
    m_pNextStep = next;
    StepChanged();
  }
  void StepChanged() {
    if (m_pOnStepChange != nullptr) (m_pGame->*m_pOnStepChange)();
  }

  Game* m_pGame;
  Step m_pStep = nullptr;
  Step m_pPreviousStep = nullptr;
  Step m_pMainStep = nullptr;
  Step m_pDraw = nullptr;
  Step m_pOnStepChange = nullptr;
  Step m_pReturnStep = nullptr;
  // The running wait: its condition (empty while none runs) and how it goes on.
  std::function<bool()> m_Done;
  Step m_pCallOnce = nullptr;
  Step m_pNextStep = nullptr;
};
