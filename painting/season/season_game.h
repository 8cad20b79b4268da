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
// close-ups and the poem), season_free.cpp (free painting, its buttons and
// panels, the mop and printing), season_palace.cpp (the palace),
// season_paint.cpp (the pictures' loaders, the colouring rules and the
// saved colours), season_colours.cpp (the colour files' text),
// season_tables.cpp (the constant tables).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "media/flic/flic_play.h"
#include "objects/anim/bee_mt.h"
#include "objects/anim/button_mt.h"
#include "objects/anim/my_sprite_mt.h"
#include "objects/guides/soldier_guide.h"
#include "objects/paint/draw_buffer16.h"
#include "objects/paint/kslider.h"
#include "objects/paint/mop_eraser.h"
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
    kPrintingScreen = 115,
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
  void SaveBeforeExit() override;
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
  // The colours saved where leaving keeps them (the soldier saves them as
  // he is sent off: the visit ends once he has walked away).
  void SaveColoursOnLeaving();
  // The season is finished (its last close-up with areas is filled): the
  // brain item, its palace mark counted once and its colours saved, all at
  // once, so no way out after it loses them.
  void FinishSeason();
  // The last area of the last close-up was filled and the step that
  // finishes the season has not run yet.
  bool SeasonFinishPending() const;
  void ReadRecord();
  void WriteRecord();

  // ---- Pictures (season_load.cpp) ----
  void LoadBitmapsOnce();
  void LoadBirdBitmaps();
  void LoadBitmapsFindKids();
  // Free painting's buttons, panels and mop (once a visit), and the
  // season's free-painting picture and palettes.
  void LoadFreePaintingButtons();
  void LoadFreePaintingGraphics();
  // The palace's buttons (once a visit) and its picture: the one of the
  // seasons finished before this one when a season was just finished (its
  // marks light after the sparkle), else the one of `m_nComboMP`.
  void LoadBitmapsPalace();
  void LoadPalacePicture(int combo);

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
  // The mask's colour under a point for the brush to fill with: none (a
  // miss, a dark area or a brush without a colour) plays the dud.
  bool ReadMaskForBrush(const platform::Point& point, PaintColour& mask);
  // One more area filled: at the picture's last the pad closes and the
  // screen goes on at its resume step.
  void CountFilledArea();
  // Every area of the picture on screen is filled.
  bool AllAreasFilled() const { return m_nMaxColorFillAreas > 0 && m_nCounterColorFillAreas >= m_nMaxColorFillAreas; }
  // The pad's colour at each free-painting area of the season, written to
  // the season's colour file ("spring.col") beside the record. An
  // unwritable file keeps the one before and says so.
  void SaveUserColors();
  // The season's colour file read into the free-painting areas' colours
  // (kNoSavedColour where it has none; a missing file leaves them all so),
  // and those colours painted onto the pad from each area's seed. The
  // painting flags the mop when a player colour was painted. A file that
  // does not read whole is kept aside as "spring.col.bad" and told once;
  // the colours it did hold are painted.
  void LoadUserColors();
  void KeepDamagedColourFile(const std::string& path, const std::string& fault);
  void PaintUserColors();
  std::string ColourFilePath() const;
  // Free painting's pad clicks: the brush fills an area, the eraser
  // whitens a painted one.
  void FreePainting(const platform::Point& point);
  void EraseColoredArea(const platform::Point& point);
  void UseBrushCursor();
  void UseHandCursor();

  // ---- Input (season_input.cpp) ----
  void MainKeyDownFunc(unsigned int character);
  void KeyDownPlayGameFunc(unsigned int character);
  void MouseButtonClicksPlayGameScreen(const platform::Point& point);
  void HandleDFClickEvent();
  bool ClickColourButton(const platform::Point& point);
  bool ClickSeasonButton(const platform::Point& point);
  // Free painting's buttons and the palace's (true when the click was theirs).
  bool ClickFreePaintingButton(const platform::Point& point);
  bool ClickPalaceButton(const platform::Point& point);
  // Print, mop and read wait for the left panel to be closed.
  bool LeftPanelBlocks(CButtonMT& button);
  void ClickSliderButton(int panel);
  void StartClosingOtherMPSlider(int panel);
  void NoClick(const platform::Point&) {}
  void NoKey(unsigned int) {}

  // ---- The screens (season_opening.cpp) ----
  void TimerEmpty() {}
  void TimerOpeningScreen();
  void TimerOpeningVideoScreen();
  void TimerFindKidsScreen();
  // ---- The painting screens (season_meadow.cpp, season_pictures.cpp) ----
  void TimerDemoMeadowScreen();
  void TimerPaintMeadowScreen();
  void TimerPaintFarViewScreen();
  void TimerPaintCloseupScreen();
  void TimerPoemVideoScreen();
  // ---- Free painting and the palace (season_free.cpp, season_palace.cpp) ----
  void TimerFreePaintingScreen();
  void TimerEraserMopScreen();
  void TimerPrintingScreen();
  void TimerPalaceScreen();
  // The pad, the free-painting buttons on and the saved colours painted.
  void SetupFreeDrawingPad();
  // Printing and the mop: the screen, its timer and step kept, the input
  // off; and everything handed back.
  void InterruptScreen(Step screen);
  void ResumeInterruptedScreen();
  int PrintDrawing();
  void SayFreePaintingReminder();
  void EndFreePaintingFrame();
  void DrawFreePaintingScreen();
  void EndPalaceFrame();
  void DrawPalaceScreen();
  // The seasons with LEVELFINI 3 (the one just finished among them).
  int FinishedSeasons() const;
  void EnableAvailablePalaceButtons();
  void SetPalaceButtonsBlinking(bool blinking);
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
  // The playing animation's next frame, closed at its end.
  void DrawAnimationFrame();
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
  // Free painting: entered from the palace, the poem replayed from the
  // read button, something painted since the last wipe, the eraser chosen.
  int m_bFromPalace = 0;
  int m_bPoemReplay = 0;
  int m_bMopAllowed = 0;
  int m_bEraseMode = 0;
  int m_nBlinkCount = 0;
  // The palace: finished seasons, all four now and at the start.
  int m_nSeasonsDone = 0;
  int m_bAllDone = 0;
  int m_bSparkling = 0;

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
  // Free painting's palette mask (the pots' colours) and saved colours.
  CMySpriteMT m_FreePaletteMask;
  std::vector<int> m_UserColors;
  // A season whose damaged colour file could not be kept aside: nothing is
  // written over it this visit.
  std::array<bool, season::kSeasons> m_bColourFileLocked{};
  // Free painting's buttons: print, mop, read, eraser, return and the two
  // panels' buttons; the panels and the mop.
  CButtonMT m_PrintButton, m_MopButton, m_ReadButton, m_EraseButton, m_ReturnButton;
  std::array<CMySpriteMT, 2> m_PrintFrames;
  std::array<CMySpriteMT, 1> m_MopButtonFrame, m_ReadFrame, m_EraseFrame, m_ReturnFrame;
  std::array<CButtonMT, 2> m_SliderButtons;
  std::array<CMySpriteMT, 2> m_SliderButtonFrames;
  std::array<CKSlider, 2> m_Panels;
  std::array<std::array<CMySpriteMT, 1>, 2> m_PanelFrames;
  CMopEraser m_Mop;
  std::array<CMySpriteMT, 1> m_MopFrame;
  int m_bFreeButtonsLoaded = 0;
  int m_nFreeGraphicsSeason = -1;
  // The palace: its picture, the paint buttons, the sparkle.
  CMySpriteMT m_PalacePicture;
  std::array<CButtonMT, season::kSeasons> m_PaintButtons;
  std::array<CMySpriteMT, season::kSeasons> m_PaintButtonFrames;
  int m_bPalaceLoaded = 0;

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
