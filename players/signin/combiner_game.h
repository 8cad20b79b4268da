// COMBINERGAME: the sign-in screen, the first screen of every run. It plays
// the opening video, then shows the player list over its own background.
// Choosing or creating a name loads that player's record and hands over to
// the hub, or from the parents' list to the curriculum screen. The exit
// soldier stands here too: sending him off, like Esc, ends the program.
//
// The screen is a small machine: the current step of `m_Steps` runs once
// per frame (the video, the list, or nothing once the hand-over is posted),
// `m_pClickHandler` takes the clicks (none while input is held back), and
// `m_pPendingStep` is what follows the opening video.
#pragma once

#include <cstdint>
#include <memory>

#include "objects/guides/soldier_guide.h"
#include "objects/sprite/game_button.h"
#include "objects/sprite/game_object.h"
#include "players/list/signin_sounds.h"
#include "platform/input.h"
#include "shell/game/ruzud_game.h"
#include "shell/game/shared_game_steps.h"
#include "shell/game/step_machine.h"
#include "shell/game/still_frame.h"

class CSelector;

class COMBINERGAME : public RuzudGame {
 public:
  using Step = void (COMBINERGAME::*)();
  using ClickHandler = void (COMBINERGAME::*)(const platform::Point&);

  // The screen's sound slots (its table is kSignInSounds).
  using enum SignInSound;
  static constexpr const char* kCurriculumClip = "audio\\p38037.wav";
  static constexpr const char* kOpeningVideo = "video\\signin.bis";
  static constexpr uint32_t kVideoOpenFlags = 0x80000;

  static constexpr const char* kHandPicture = "bitmap\\signin\\hand.jpg";
  static constexpr const char* kCurriculumButtonPicture = "bitmap\\signin\\curibtn.jpg";
  static constexpr const char* kChildrenButtonPicture = "bitmap\\signin\\kbtn.jpg";
  static constexpr const char* kParentsTitlePicture = "bitmap\\signin\\ctitle.jpg";
  static constexpr int kCurriculumButtonX = 199, kCurriculumButtonY = 62;
  static constexpr int kChildrenButtonX = 198, kChildrenButtonY = 63;
  static constexpr int kParentsTitleX = 212, kParentsTitleY = 103;
  static constexpr int kSoldierX = 5;

  static constexpr uint32_t kFrameInterval = 55;
  // Clicks are ignored for this long after Start.
  static constexpr int kClickBlock = 2000;
  // The list step holds the mouse this long before input is let in.
  static constexpr uint32_t kMouseHoldTime = 1000;
  static constexpr int kMouseHoldX = 580, kMouseHoldY = 430;
  // Once input is let in, the step's clock jumps here, so Esc acts at once.
  static constexpr uint32_t kStepTimeAfterHold = 100000;
  // Esc ends the program only after this long in a step.
  static constexpr uint32_t kEscapeQuitTime = 3000;
  // The curriculum button blinks this long after its first click.
  static constexpr uint32_t kCurriculumBlinkTime = 15000;

  COMBINERGAME();
  ~COMBINERGAME() override;

  void SetupDirectSound(CDirectSoundInterface* sound) override;
  int Initialize() override;
  void Start() override;
  void ProcessGame() override;
  int MillisecondsToNextFrame() const override { return static_cast<int>(m_Gate.MillisecondsUntilDue()); }
  void HandleButtonDown(uint32_t flags, int x, int y) override;
  void HandleKeyDown(unsigned int character) override;
  void Release() override;

  // The click handler of the list screen.
  void MouseButtonClicksSelector(const platform::Point& point);

  // What the debug overlay and the tests read.
  uint32_t GetTimeInStep() const { return m_Gate.m_nStepClock; }
  int IsIntroSkippable() const { return m_bIntroSkippable; }
  int IsInputEnabled() const { return m_bInputEnabled; }

 private:
  // The steps.
  void EmptyStep() {}
  void VideoStep();
  void EnterListScreen();
  void ListStep();
  // The click handler while the opening video plays.
  void SkipIntro(const platform::Point& point);

  // The list screen's picture, described first: a list that stands still
  // is not drawn again.
  void DescribeListScreen();
  // After a list frame: how many of the coming frames would show and do
  // nothing new while no input comes (the main loop sleeps through them).
  uint32_t ListFramesStillAhead() const;
  void DrawListScreen();
  void DrawDebugOverlay();
  // A player was chosen or made: load the record and hand over.
  void GoOn();
  // Ends typing and a delete mark and silences the screen (before a button acts).
  void CancelEverything();
  void CloseVideo();

  CGameObject m_Hand;
  int m_nHotSpotX = 0;
  int m_nHotSpotY = 0;
  CGameButton m_CurriculumButton;
  CGameButton m_ChildrenButton;
  CGameObject m_ParentsTitle;
  CSoldierGuide m_Soldier;
  std::unique_ptr<CSelector> m_pSelector;

  CStepMachine<COMBINERGAME> m_Steps{this};
  Step m_pPendingStep = nullptr;
  ClickHandler m_pClickHandler = nullptr;

  int m_bIntroSkippable = 1;
  int m_bInputEnabled = 0;
  int m_bDebugOverlay = 0;

  CFrameGate m_Gate;
  int m_nClickBlock = kClickBlock;
  uint32_t m_nCurriculumBlinkTime = 0;
  platform::Point m_Mouse{};
  CStillFrame m_ListFrame;
};
