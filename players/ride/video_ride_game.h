// VIDEORIDEGAME: the ship ride (9031) and the train ride (9033). It plays
// the one full-screen video the factory wrote into the player record and
// then goes where its exit soldier says: back (10026), which is the hub, or
// the curriculum screen while the record's curriculum flag is set.
//
// The video's frames go straight to the screen, paced by the video's own
// rate. The ride ends when the video has shown its last frame, on Esc, or
// on a click anywhere but on the soldier (a click on him sends him off, or
// brings him back).
#pragma once

#include <cstdint>

#include "objects/guides/soldier_guide.h"
#include "objects/sprite/game_button.h"
#include "objects/sprite/game_object.h"
#include "platform/input.h"
#include "shell/game/ruzud_game.h"
#include "shell/game/shared_game_steps.h"
#include "shell/game/step_machine.h"

class VIDEORIDEGAME : public RuzudGame {
 public:
  using ClickHandler = void (VIDEORIDEGAME::*)(const platform::Point&);

  static constexpr const char* kHandPicture = "bitmap\\common\\handdown.jpg";
  static constexpr int kSoldierX = 0;
  static constexpr uint32_t kFrameInterval = 50;
  static constexpr uint32_t kVideoOpenFlags = 0x80000;
  // What the pacing sleeps while the next video frame is not due.
  static constexpr uint32_t kVideoWaitMicroseconds = 500;

  VIDEORIDEGAME();
  ~VIDEORIDEGAME() override;

  int Initialize() override;
  void Start() override;
  void ProcessGame() override;
  int MillisecondsToNextFrame() const override;
  void HandleButtonDown(uint32_t flags, int x, int y) override;
  void HandleKeyDown(unsigned int character) override;
  void Release() override;

 private:
  void EmptyStep() {}
  // Each frame: the next video frame on the screen; the end of the video
  // ends the ride.
  void PlayStep();
  // The click handler while the ride may be skipped.
  void SkipRide(const platform::Point& point);
  // Clears the screen to dark grey and posts the soldier's exit message;
  // once only.
  void EndRide();
  // The dark grey screen with the bottom rows black, presented, and the
  // buffer cleared again for the next screen.
  void ShowClearedFrame();

  CGameObject m_Hand;
  CSoldierGuide m_Soldier;
  CStepMachine<VIDEORIDEGAME> m_Steps{this};
  ClickHandler m_pClickHandler = nullptr;
  int m_bSkippable = 1;
  CFrameGate m_Gate;
};
