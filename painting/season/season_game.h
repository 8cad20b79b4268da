// SEASONGAME: the four seasons. A guide bird leads the child through one
// season at a time: find the children of the seasons, watch the bird colour
// a meadow, colour it, a far view and a row of close-ups with the season's
// colours, and hear the season's poem.
//
// The game's files: season_game.cpp (the object, its life phases, the
// player record's "#SEASONGAME" section and the ways out), season_load.cpp
// (pictures, buttons, the bird), season_frame.cpp (the frame and the
// drawing), season_input.cpp (clicks and keys), season_opening.cpp (the
// opening, its video and finding the kids), season_colours.cpp (the colour
// files), season_tables.cpp (the constant tables).
#pragma once

#include <array>
#include <cstdint>

#include "objects/anim/bee_mt.h"
#include "objects/anim/button_mt.h"
#include "objects/anim/my_sprite_mt.h"
#include "objects/guides/soldier_guide.h"
#include "objects/sprite/game_object.h"
#include "painting/season/season_sounds.h"
#include "painting/season/season_tables.h"
#include "platform/input.h"
#include "shell/game/ruzud_game.h"
#include "shell/game/screen_steps.h"
#include "shell/game/shared_game_steps.h"

class SEASONGAME : public RuzudGame {
 public:
  using Step = void (SEASONGAME::*)();
  using ClickHandler = void (SEASONGAME::*)(const platform::Point&);
  using KeyHandler = void (SEASONGAME::*)(unsigned int);

  // The catalogue and statistics index.
  static constexpr int kStatsIndex = 14;
  static constexpr uint32_t kFrameInterval = 55;
  enum ScreenNumber {
    kOpeningScreen = 101,
    kOpeningVideoScreen = 102,
    kFindKidsScreen = 103,
    kChooseSeasonScreen = 104,
    kDemoMeadowScreen = 105,
    kMeadowScreen = 106,
    kMeadowPopUpScreen = 107,
    kMeadowRewardScreen = 108,
    kFarViewScreen = 109,
    kCloseupScreen = 112,
    kPoemScreen = 113,
    kFreePaintingScreen = 114,
    kPalaceScreen = 116,
  };
  // No waiting step, no debug step.
  static constexpr int kNoStep = -99;
  static constexpr int kNoColour = -99;

  SEASONGAME();
  ~SEASONGAME() override;

  // ---- The ten slots ----
  void SetupDirectSound(CDirectSoundInterface* sound) override;
  void HandleButtonDown(uint32_t flags, int x, int y) override;
  void HandleButtonUp(uint32_t flags, int x, int y) override;
  void HandleKeyDown(unsigned int character) override;
  void HandleMouseMove(uint32_t flags, int x, int y) override;
  void Release() override;
  void ProcessGame() override;
  int Initialize() override;
  void Start() override;
  int MillisecondsToNextFrame() const override;

  // ---- The game object (season_game.cpp) ----
  void EnterShowPlayGameScreen();
  void StartShowPlayGameScreen();
  void SetupNewGame();
  void SetHandCursor();
  void ResetPlayGameScreen();
  void RestartGame();
  void ExitPlayGameScreen();
  // Esc or the soldier: through the brain screen after brain power was
  // earned in this visit, else the soldier's exit message (at once by Esc,
  // or once he has walked off).
  void LeaveGame(bool byEscape);
  void ReadRecord();
  void WriteRecord();

  // ---- Pictures (season_load.cpp) ----
  void LoadBitmapsOnce();
  void LoadBirdBitmaps();
  void LoadBitmapsFindKids();

  // ---- Input (season_input.cpp) ----
  void MainKeyDownFunc(unsigned int character);
  void KeyDownPlayGameFunc(unsigned int character);
  void MouseButtonClicksPlayGameScreen(const platform::Point& point);
  void HandleDFClickEvent();
  bool ClickColourButton(const platform::Point& point);
  bool ClickSeasonButton(const platform::Point& point);
  void NoClick(const platform::Point&) {}
  void NoKey(unsigned int) {}

  // ---- The screens (season_opening.cpp) ----
  void TimerEmpty() {}
  void TimerOpeningScreen();
  void TimerOpeningVideoScreen();
  void TimerFindKidsScreen();
  // Screens not built here yet: they keep the bird and the soldier going.
  void TimerNotYetScreen();
  void SetMyTimer(Step timer);
  void SetMyTimerGameStep(int step) { m_Screen.SetMyTimerGameStep(step); }
  // The screens' waits: the bird silent, a pause on the game clock.
  bool Quiet() const { return IsQuiet(m_Bird); }
  void Pause(uint32_t ms) { m_Screen.StartPause(ms, m_nGameClock); }
  bool PauseOver() const { return m_Screen.IsPauseOver(m_nGameClock); }
  // Every screen's frame after its step: the bird, the soldier, the drawing.
  void EndOpeningFrame();
  // Every LEVELFINI at `level`.
  void SetAllLevels(int level);
  // The season buttons shown and enabled (choose a season).
  void ShowSeasonButtons();
  bool VideoOpen() const;
  void CloseVideo();

  // ---- The frame (season_frame.cpp) ----
  void RunCharacters();
  void DrawOpeningScreen();
  void DrawCharactersAndCursor();

  template <typename... Ids>
  void BirdTalk(Ids... ids) {
    m_Bird.Talk(kBirdTalkFrameTime, static_cast<int>(sizeof...(Ids)), ids...);
  }

  // ---- The visit ----
  CScreenSteps<SEASONGAME> m_Screen{this};
  int m_nScreenNumber = kOpeningScreen;
  int m_nSavedScreenNumber = kOpeningScreen;
  int m_nSeason = 0;
  int m_nGameStepResume = 0;
  Step m_pResumeTimer = &SEASONGAME::TimerEmpty;
  int m_nNextStep = kNoStep;
  int m_nSkipStep = kNoStep;
  int m_nWaitingStep = kNoStep;
  int m_nSavedGameStep = 0;
  Step m_pSavedTimer = &SEASONGAME::TimerEmpty;
  std::array<int, season::kSeasons> m_LevelFini{-1, -1, -1, -1};
  int m_nComboMP = 0;
  int m_bFirstTimePlaying = 1;
  int m_bMouseClicksEnabled = 0;
  int m_bExitAllowed = 1;
  int m_bRestart = 0;
  int m_bSeasonFinishedBefore = 0;
  int m_bBrainPower = 0;
  int m_bDrawingPadActive = 0;
  int m_nCorrect = 0, m_nWrong = 0;
  int m_nCounterColorFillAreas = 0;
  int m_nMaxColorFillAreas = 0;
  int m_nPictureIndex = -1;
  int m_nKidJustFound = -1;
  int m_nLoopCounter = -1;
  int m_bKidsLoaded = 0;
  int m_nMaskRed = kNoColour, m_nMaskGreen = kNoColour, m_nMaskBlue = kNoColour;
  std::array<int, season::kSeasons> m_bColourDone{};

  // ---- Characters, buttons and pictures ----
  CBeeMT m_Bird;
  std::array<CMySpriteMT, CBeeMT::kFrameCount> m_BirdFrames;
  CSoldierGuide m_ExitGuide;
  CGameObject m_Hand;
  int m_nHandWidth = 0, m_nHandHeight = 0;
  platform::Point m_Mouse{};
  CMySpriteMT m_Background;
  CMySpriteMT m_PalaceBackground;
  std::array<CButtonMT, season::kSeasons> m_Kids;
  std::array<std::array<CMySpriteMT, 1>, season::kSeasons> m_KidFrames;
  std::array<CButtonMT, season::kSeasons> m_ColourButtons;
  std::array<CMySpriteMT, season::kSeasons> m_ColourFrames;
  std::array<CButtonMT, season::kSeasons> m_SeasonButtons;
  std::array<CMySpriteMT, season::kSeasons> m_SeasonFrames;

  // ---- Input ----
  ClickHandler m_pButtonDown = &SEASONGAME::NoClick;
  ClickHandler m_pButtonUp = &SEASONGAME::NoClick;
  ClickHandler m_pMouseMove = &SEASONGAME::NoClick;
  KeyHandler m_pKeyDown = &SEASONGAME::NoKey;
  uint32_t m_nKeyState = 0;
  int m_bStarted = 0;

  static constexpr int kBirdTalkFrameTime = 2;

  // The rotating voices, for the whole run of the program: the wrong
  // colour of screens 103, 106 and 107 and the reminders of 109 and 112.
  static int sFindKidsWrongCounter, sMeadowWrongCounter, sPopUpWrongCounter, sFarViewReminderCounter,
      sCloseupReminderCounter;
  // Moves a counter on (back to 0 where it would pass the largest int) and
  // answers it.
  static int NextVoice(int& counter);

 private:
  static CFrameGate sGate;
};
