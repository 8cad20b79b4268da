// SEASONGAME: the four seasons. A guide bird leads the child through one
// season at a time: find the children of the seasons, watch the bird colour
// a meadow, colour it, a far view and a row of close-ups with the season's
// colours, and hear the season's poem.
//
// The game's files: season_game.cpp (the object, its life phases, the
// player record's "#SEASONGAME" section and the ways out), season_load.cpp
// (pictures, buttons, the bird), season_frame.cpp (the frame and the
// drawing), season_input.cpp (clicks and keys), season_opening.cpp (the
// opening, its video and finding the kids), season_meadow.cpp (the demo
// meadow and the guided meadow), season_pictures.cpp (the far view, the
// close-ups and the poem), season_paint.cpp (the pictures' loaders, the
// colouring rules and saving the colours), season_colours.cpp (the colour
// files' text), season_tables.cpp (the constant tables).
#pragma once

#include <array>
#include <cstdint>

#include "media/flic/flic_play.h"
#include "objects/anim/bee_mt.h"
#include "objects/anim/button_mt.h"
#include "objects/anim/my_sprite_mt.h"
#include "objects/guides/soldier_guide.h"
#include "objects/paint/draw_buffer16.h"
#include "objects/paint/paint_colours.h"
#include "objects/paint/paintbrush.h"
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

  // ---- Pictures and colouring (season_paint.cpp) ----
  // The meadow or its pop-up, a far-view picture (0 far view, 1 its
  // pop-up, 2 its animation) or a close-up (picture index 3 up): the mask
  // player opened on its script, two frames read, the areas and line
  // colour set, its picture copied onto the pad (laid over it for pop-ups
  // and the close-ups after the first) with its palette. An animation
  // plays instead. False when the script could not be opened (the player
  // has said why).
  bool LoadFlicMeadow(season::MeadowKind kind);
  bool LoadFlicFarView(int index);
  bool LoadFlicCloseup(int index);
  // The season's reward animal plays.
  void LoadFlicAndPlay();
  bool OpenMaskPicture(const std::string& script, const std::string& palette, bool laid);
  void StartAnimation(const std::string& script);
  bool AnimationPlaying() const { return m_bAnimationPlaying != 0; }
  void GetPaletteColor(const platform::Point& point);
  void ForcedPaintObjects(const platform::Point& point);
  void ForcedPaintObjectsWarning(const platform::Point& point);
  void FreePaintObjects(const platform::Point& point);
  // The colour of the mask under a point; false outside it.
  bool ReadMask(const platform::Point& point, PaintColour& colour);
  // One more area filled: at the picture's last the pad closes and the
  // screen goes on at its resume step.
  void CountFilledArea();
  // Every area of the picture on screen is filled.
  bool AllAreasFilled() const { return m_nMaxColorFillAreas > 0 && m_nCounterColorFillAreas >= m_nMaxColorFillAreas; }
  // The pad's colour at each free-painting area of the season, written to
  // the season's colour file ("spring.col") beside the record. An
  // unwritable file keeps the one before and says so.
  void SaveUserColors();
  std::string ColourFilePath() const;
  void UseBrushCursor();
  void UseHandCursor();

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
  // ---- The painting screens (season_meadow.cpp, season_pictures.cpp) ----
  void TimerDemoMeadowScreen();
  void TimerPaintMeadowScreen();
  void TimerPaintFarViewScreen();
  void TimerPaintCloseupScreen();
  void TimerPoemVideoScreen();
  // The painting screens' reminder loop at the waiting step: 30 s after
  // the bird fell silent it says `remind` and the wait starts again.
  void RunReminderLoop(void (SEASONGAME::*remind)());
  void SayMeadowReminder();
  void SayPopUpReminder();
  void SayFarViewReminder();
  void SayCloseupReminder();
  // Waits for the clicks at `waiting` (the pad on) and goes on at `resume`
  // once the picture's areas are filled.
  void WaitForPainting(int waiting, int resume);
  void EndPaintFrame();
  void DrawPaintScreen();
  void SetMyTimer(Step timer);
  // A new step; a reminder loop starts its wait again.
  void SetMyTimerGameStep(int step) {
    m_bReminderPausing = 0;
    m_Screen.SetMyTimerGameStep(step);
  }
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
  // The open video's next frame shown: true while it plays; at its end (or
  // without one) it is closed and false.
  bool ShowVideoFrame();
  void CloseVideo();

  // ---- The frame (season_frame.cpp) ----
  void RunCharacters();
  void DrawOpeningScreen();
  void DrawCharactersAndCursor();
  void DrawCursor();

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
  int m_nDemoNumber = 0;
  int m_bReminderPausing = 0;
  int m_nFoundX = 0, m_nFoundY = 0;

  // ---- The pad, its tools and the pictures' animations ----
  CDrawBuffer16 m_DrawBuffer;
  CPaintbrush m_Brush;
  int m_bBrushCursor = 0;
  int m_nLineColor = 0;
  CFlcPlayExtra m_Mask;
  CFlcPlay m_Animation;
  int m_bAnimationPlaying = 0;
  CMySpriteMT m_Palette;
  int m_bShowPalette = 0;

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
