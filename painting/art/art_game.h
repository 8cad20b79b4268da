// ARTGAME: the art corner. A talking bird teaches a child to paint one of
// four pictures: the child finds the primitive shapes the picture is made
// of, watches its details draw themselves, colours it with the day palette
// (each area must get the colour of the teacher example), again with the
// night palette, compares the two, and then paints freely with any colours;
// a mop wipes the paint away and the drawing can be printed.
//
// The game's files: art_game.cpp (the object, its life phases, the player
// record's "#ARTGAME" section and the ways out), art_load.cpp (pictures,
// buttons, the bird and the animations), art_frame.cpp (the frame, the
// draw routines), art_input.cpp (clicks, keys, the two-click buttons),
// art_paint.cpp (the painting rules and printing), and the screens.
#pragma once

#include <array>
#include <cstdint>

#include "media/flic/flic_play.h"
#include "objects/anim/bee_mt.h"
#include "objects/anim/button_mt.h"
#include "objects/anim/my_sprite_mt.h"
#include "objects/guides/soldier_guide.h"
#include "objects/paint/draw_buffer16.h"
#include "objects/paint/mop_eraser.h"
#include "objects/paint/paint_colours.h"
#include "objects/paint/paintbrush.h"
#include "objects/sprite/game_object.h"
#include "painting/art/art_tables.h"
#include "platform/input.h"
#include "shell/game/ruzud_game.h"
#include "shell/game/screen_steps.h"
#include "shell/game/shared_game_steps.h"

// One of the game's animations with its two flags: shown (drawn every
// frame) and advancing (its next frame read before each draw).
template <class Player>
struct CArtAnimation {
  Player player;
  int m_bShow = 0;
  int m_bAdvance = 0;
  void Hide() { m_bShow = m_bAdvance = 0; }
};

class ARTGAME : public RuzudGame {
 public:
  using Step = void (ARTGAME::*)();
  using ClickHandler = void (ARTGAME::*)(const platform::Point&);
  using KeyHandler = void (ARTGAME::*)(unsigned int);

  // The catalogue and statistics index.
  static constexpr int kStatsIndex = 8;
  static constexpr uint32_t kFrameInterval = 55;
  // The screens.
  enum ScreenNumber {
    kOpeningScreen = 101,
    kClickShapesScreen = 102,
    kDetailsScreen = 103,
    kDemoScreen = 104,
    kForcedColouringScreen = 105,
    kCompareScreen = 106,
    kFreePaintingScreen = 107,
    kPrintingScreen = 108,
  };
  enum PaletteMode { kDayPalette = 0, kNightPalette = 1, kFreePalette = 2 };
  // No mask colour clicked yet.
  static constexpr int kNoColour = -99;
  // No picture left unfinished (free painting's U).
  static constexpr int kNoPicture = -99;

  ARTGAME();
  ~ARTGAME() override;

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

  // ---- The game object (art_game.cpp, art_load.cpp) ----
  void EnterShowPlayGameScreen();
  void LoadBitmapsOnce();
  void LoadBirdBitmaps();
  void StartShowPlayGameScreen();
  // The pictures' tables for a visit.
  void InitializeGameArrays();
  // The current picture anew from its opening screen (the next one: the
  // current picture + 1, at most the last).
  void SetupNewGame();
  // Voices and sounds stopped, the bird back home, then SetupNewGame.
  void ResetPlayGameScreen();
  // Plays the current picture's tune.
  void LoadPlayMusic();
  // The visit's progress and the "#ARTGAME" values into the player record.
  void ExitPlayGameScreen();
  // Esc or the exit guide: through the brain screen after a picture was
  // finished in this visit, else the guide's exit message (at once by Esc,
  // or once he has walked off).
  void LeaveGame(bool byEscape);

  // ---- Pictures and animations (art_load.cpp) ----
  // The current picture's palettes, teacher examples and free palette.
  void LoadDayPalette();
  void LoadNightPalette();
  void LoadFreePalette();
  void LoadDemoPictures();
  // Opens a script into an animation (hidden, not advancing). The colour
  // animations read their first frame, the colour mask, at once.
  void OpenFadeIn();
  void OpenShapeAnimation();
  void OpenDetailAnimation();
  void OpenNightFade();
  void OpenReward(int reward);
  // The shape animation's last frame laid into the drawing.
  void LayShapeIntoDrawing();
  // The drawing anew from the details' current frame, turned into the map
  // the fills run on.
  void TakeDetailDrawing();
  // The fade-in's current frame as the drawing.
  void TakeFadeInDrawing();
  // The click-shapes screen's pad: the fade-in gives way to the drawing
  // taken from its frame (screen 102 from then on).
  void ShowFadedInDrawing();

  // ---- The painting rules and printing (art_paint.cpp) ----
  void ClickRedShapes(const platform::Point& point);
  void GetPaletteColor(const platform::Point& point);
  void ForcedPaintObjects(const platform::Point& point);
  void FreePaintObjects(const platform::Point& point);
  void EraseColoredArea(const platform::Point& point);
  int PrintDrawing();
  // The colour of the current palette's mask under a point: the details'
  // mask by day, the night fade's by night; false outside it.
  bool ReadColourMask(const CFlcPlayExtra& mask, const platform::Point& point, PaintColour& colour) const;

  // ---- Input (art_input.cpp) ----
  void MainKeyDownFunc(unsigned int character);
  void KeyDownPlayGameFunc(unsigned int character);
  // The debug keys' moves: the current picture from its opening again (R);
  // the current shape drawing itself at once (S; after the shapes, those
  // of the current picture from the first again); the details at once
  // (D, from the click-shapes screen).
  void RestartCurrentPicture();
  void DrawCurrentShapeNow();
  void SkipRemainingShapes();
  // What the opening leaves to the click-shapes screen, when a key skips
  // it: the picture's icon shown and the fade-in at its last frame, taken
  // as the drawing.
  void FinishOpeningAtOnce();
  // No shape drawing itself or waiting for its click, the bird silent.
  void StopShapeClicking();
  void MouseButtonClicksPlayGameScreen(const platform::Point& point);
  // The dispatch's pieces: a picture icon, the bird and a teacher example
  // (true when the click was theirs).
  bool ClickPictureIcon(const platform::Point& point);
  void ClickBird();
  bool ClickTeacherExample(const platform::Point& point);
  void NoClick(const platform::Point&) {}
  void NoKey(unsigned int) {}
  // The two-click buttons.
  enum class Button { kIcon, kPaintbrush, kPrint, kMop, kErase, kShapes, kForced, kFree };
  // Resets the two-click buttons the click on `button` (or the painting
  // action) leaves behind; `icon` is the icon clicked.
  void ResetOtherButtons(Button button, int icon = -1);
  // A hit on a two-click button: the first click arms it (its prompt, its
  // blinking or animating) and answers false; the second answers true and
  // resets it (the caller acts).
  bool ArmOrConfirm(CButtonMT& button, Button kind, int icon = -1);
  // Some two-click button waits for its second click (the screen's own).
  bool IsHeld() const;
  // Stops a two-click prompt the bird is saying.
  void StopButtonPrompt();

  // ---- The screens (art_first_screens.cpp, art_colour_screens.cpp) ----
  void TimerForOpeningScreen();
  void TimerForClickShapeScreen();
  void TimerForDetailShapeScreen();
  void TimerForDemoScreen();
  void TimerForForcedDayColorScreen();
  void TimerForForcedNightColorScreen();
  void TimerForCompareDayNiteDrawingScreen();
  void TimerForFreePaintingScreen();
  void TimerForPrintingScreen();
  void TimerForEraserMopScreen();
  // The screens' waits and moves: silent, pause n, pause over, next step.
  bool Quiet() const;
  void Pause(uint32_t ms);
  bool PauseOver() const;
  void NextStep(int step);
  // The icons, the characters and the play screen: the end of a frame of
  // screens 101-103; the colouring screens also run the mop button.
  void EndPlayFrame();
  void EndColouringFrame();
  // The demonstration's flights: the bird (facing right) to `spot` less its
  // fly-right frame's size.
  void FlyBirdTo(const platform::Point& spot);
  // The forced colouring's reminder: the example while no colour is picked
  // or few areas are left, else "pick and click".
  void SayForcedReminder(int areas);
  // The steps forced colouring by day and by night share: the reminder's
  // wait and voice, the reward opened, then after it the praise, a pause
  // and the palette's last line.
  struct ForcedColouringSteps {
    int reminderWait, reminder, reward, rewardNumber, rewardOver;
    int lastLine;
  };
  // One of those steps when the screen is on one (true), else false.
  bool RunForcedColouringStep(const ForcedColouringSteps& steps, int areas);
  // Where a teacher example stands on the comparison screen.
  platform::Rect CompareExampleRect(bool night) const;
  // The first picture whose icon shows and which is not finished;
  // kNoPicture when there is none.
  int FirstUnfinishedShownPicture() const;
  // What free painting blinks for the child: the paintbrush button when it
  // is offered, else icon U (the first icon when U is below 1).
  CAnimationMT& FreePaintingBlinker();
  // Printing and the mop: the screen, its step and number kept, the clicks
  // off, `screen` entered; and everything handed back.
  void InterruptScreen(Step screen);
  void ResumeInterruptedScreen();

  // ---- The frame (art_frame.cpp) ----
  // What every screen function ends with: the icons' actions, the bird's
  // and the exit guide's steps.
  void RunIconActions();
  void RunCharacters();
  void DrawPlayGameScreen();
  void DrawCurrentPalette();
  void DrawDemoScreen();
  void DrawEraserMopScreen();
  void DrawCompareDayNiteScreen();
  // The bird, the exit guide and the cursor: what every draw ends with.
  void DrawCharactersAndCursor();
  void DrawAnimations();
  void DrawCursor();
  // The bird says `ids` one after another.
  template <typename... Ids>
  void BirdTalk(Ids... ids) {
    m_Bird.Talk(kBirdTalkFrameTime, static_cast<int>(sizeof...(Ids)), ids...);
  }
  bool BirdQuiet() const { return IsQuiet(m_Bird); }

  // ---- The visit ----
  CScreenSteps<ARTGAME> m_Screen{this};
  int m_nSavedGameStep = 0;
  int m_nScreenNumber = kOpeningScreen;
  int m_nSavedScreenNumber = kOpeningScreen;
  int m_nCurrentPicture = 0;
  int m_nCurrentShape = 0;
  int m_nPaletteMode = kDayPalette;
  int m_nCounterColorFillAreas = 0;
  int m_nWrongClicks = 0;
  int m_nCorrectTotal = 0;
  int m_nWrongTotal = 0;
  int m_nNextPicture = 0;
  int m_nPaintbrushButtonPosIndex = 0;
  std::array<int, art::kPictures> m_nPictureFini{};
  std::array<int, art::kPictures> m_nShowPicture{};
  std::array<art::PictureTable, art::kPictures> m_Pictures{};
  // From the player record.
  int m_bFirstTimePlaying = 1;
  int m_bOpeningVoice = 1;
  int m_bShapeVoice = 1;
  // A picture was finished in this visit: Esc and the guide lead through
  // the brain screen.
  int m_bBrainPower = 0;
  // The screen's flags.
  int m_bMouseClicksEnabled = 0;
  int m_bColoringEnabled = 0;
  int m_bShapeClickingEnabled = 0;
  int m_bShowDrawingPad = 0;
  int m_bButtonStillBlinking = 0;
  int m_bButtonBlinking = 0;
  int m_bDemoPlaying = 0;
  int m_bEraseMode = 0;
  int m_bMopEnabled = 0;
  int m_bPaintbrushOffered = 0;
  int m_bFirstSetup = 1;
  int m_nFlicFrameCounter = -1;
  // The sound a detail frame names (-1 when it is not registered).
  int m_nDetailSound = -1;
  // The demonstration's green, read from the colour mask.
  int m_nDemoColour = 0;
  // The comparison's choice: 0 day, 1 night, -1 none.
  int m_nChosenExample = -1;
  int m_nLastMaskRed = kNoColour, m_nLastMaskGreen = kNoColour, m_nLastMaskBlue = kNoColour;

  // ---- The drawing and its tools ----
  CDrawBuffer16 m_DrawBuffer;
  CPaintbrush m_Brush;
  int m_bBrushCursor = 0;
  CMopEraser m_Mop;
  std::array<CMySpriteMT, 1> m_MopFrame;
  int m_nLineColor = 0;

  // ---- Animations ----
  CArtAnimation<CFlcPlayExtra> m_FadeIn;
  CArtAnimation<CFlcPlayExtra> m_Shape;
  CArtAnimation<CFlcPlayExtra> m_Detail;
  CArtAnimation<CFlcPlayExtra> m_NightFade;
  CArtAnimation<CFlcPlay> m_Reward;

  // ---- Characters, buttons and pictures ----
  CBeeMT m_Bird;
  std::array<CMySpriteMT, CBeeMT::kFrameCount> m_BirdFrames;
  CSoldierGuide m_ExitGuide;
  CGameObject m_Hand;
  int m_nHandWidth = 0, m_nHandHeight = 0;
  platform::Point m_Mouse{};
  std::array<CButtonMT, art::kPictures> m_Icons;
  std::array<std::array<CMySpriteMT, 1>, art::kPictures> m_IconFrames;
  CButtonMT m_PaintbrushButton;
  std::array<CMySpriteMT, 1> m_PaintbrushFrame;
  CButtonMT m_EraseButton;
  std::array<CMySpriteMT, 1> m_EraseFrame;
  CButtonMT m_MopButton;
  std::array<CMySpriteMT, 1> m_MopButtonFrame;
  CButtonMT m_PrintButton;
  std::array<CMySpriteMT, art::kPrintFrames> m_PrintFrames;
  CMySpriteMT m_PlayBackground;
  CMySpriteMT m_CompareBackground;
  CMySpriteMT m_DayPalette, m_NightPalette, m_FreePaletteSprite, m_FreePaletteMask;
  CMySpriteMT m_DayTeacher, m_NightTeacher;
  int m_bDayTeacherClickable = 0, m_bNightTeacherClickable = 0;
  // The demonstration's palette, its teacher example and their two
  // blinking overlays (the green pot, the tree).
  CMySpriteMT m_DemoPalette;
  CAnimationMT m_DemoTeacher, m_DemoPaletteBlink, m_DemoTeacherBlink;
  std::array<CMySpriteMT, 1> m_DemoTeacherFrame, m_DemoPaletteBlinkFrame, m_DemoTeacherBlinkFrame;

  // ---- Input ----
  ClickHandler m_pButtonDown = &ARTGAME::NoClick;
  ClickHandler m_pButtonUp = &ARTGAME::NoClick;
  ClickHandler m_pMouseMove = &ARTGAME::NoClick;
  KeyHandler m_pKeyDown = &ARTGAME::NoKey;
  uint32_t m_nKeyState = 0;
  // Start has run: Release writes the visit back.
  int m_bStarted = 0;

  static constexpr int kBirdTalkFrameTime = 2;

  // The bird's lines said in turn, for the whole run of the program: the
  // opening, the shapes' introduction, the shape prompt and the praise.
  // Each moves on before it is used; the line is the counter modulo 3.
  static int sOpeningCounter, sShapeIntroCounter, sShapePromptCounter, sPraiseCounter;
  // Moves a counter on (back to 0 where it would pass the largest int) and
  // answers it.
  static int NextVoice(int& counter);

 private:
  // The teacher example of the current palette.
  CMySpriteMT& CurrentTeacher() { return m_nPaletteMode == kNightPalette ? m_NightTeacher : m_DayTeacher; }
  // The brush or the hand as the cursor.
  void UseBrushCursor();
  void UseHandCursor();
  // The mask colour last clicked, for the log.
  void RememberMaskColour(const PaintColour& colour);
  void ForgetMaskColour() { m_nLastMaskRed = m_nLastMaskGreen = m_nLastMaskBlue = kNoColour; }
  // A forced-colouring miss or wrong colour: the dud, the bird's 41 or
  // 42, a wrong click counted.
  void CountWrongClick();
  // The reminder of the forced-colouring screen starts again.
  void RestartForcedReminder();
  // The picture icons' places.
  void PlaceIcons();
  // The icon's left edge of picture `index` (0-3).
  int IconX(int index) const;
  int IconY() const;

  static CFrameGate sGate;
};
