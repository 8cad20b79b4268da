// COLPAT: the colouring book (game 9027, stats index 9). One of five line
// pictures fills the screen above a bar of paint pots; the child picks a
// pot and clicks an area of the picture to fill it. The eraser wipes the
// picture clean with a squeegee after a second click; the pattern button
// shows a tile of the picture mirrored across the screen and coloured by
// the program, its colours drifting; the print icon prints the picture or
// the pattern after a second click. Two panels show the picture coloured
// in as an example.
//
// The word maker starts it as a break, with the picture number in the
// record (m_nWordMakerGameNumber, 1 to 5), and gets the child back, through
// the brain screen when the word maker has new brain items. Every visit
// counts one right answer and earns one brain item.
//
// Screens are steps of `m_Steps`: colouring, the wipe (out and back), the
// pattern show and the print wait. `m_pButtonDownHandler` takes the clicks
// the common click handler leaves, `m_pMoveHandler` the moves.
#pragma once

#include <cstdint>

#include "display/pictures/dib.h"
#include "display/sprites/sprite.h"
#include "media/sound/sound_table.h"
#include "objects/guides/soldier_guide.h"
#include "objects/sprite/game_button.h"
#include "objects/sprite/game_object.h"
#include "painting/colpat/colpat_panel.h"
#include "painting/colpat/colpat_tile.h"
#include "platform/input.h"
#include "shell/game/ruzud_game.h"
#include "shell/game/shared_game_steps.h"
#include "shell/game/step_machine.h"
#include "shell/game/still_frame.h"
#include "shell/print/print_icon.h"

class COLPAT : public RuzudGame {
 public:
  using Step = void (COLPAT::*)();
  using PointHandler = void (COLPAT::*)(const platform::Point&);

  enum Sound : int {
    kPaintPotSound = 0,
    kFillSound = 1,
    kSilence05 = 2,
    kSilence10 = 3,
    kSliderSound = 4,
    kNotNowSound = 5,
    kSqueegeeSound = 6,
  };
  static const SoundTableEntry kSounds[];

  static constexpr int kStatsIndex = 9;
  // The word maker's stats index: its new brain items send the child
  // through the brain screen.
  static constexpr int kWordMakerIndex = 1;
  static constexpr int kPictureCount = 5;

  static constexpr const char* kBackgroundPicture = "bitmap\\colpat\\bgr.jpg";
  static constexpr const char* kBarMaskPicture = "bitmap\\colpat\\bmask.jpg";
  static constexpr const char* kSqueegeePicture = "bitmap\\colpat\\scrap.jpg";
  static constexpr const char* kHandPicture = "bitmap\\colpat\\hand.jpg";
  static constexpr const char* kHandMaskPicture = "bitmap\\colpat\\handmask.jpg";
  static constexpr const char* kPointingHandPicture = "bitmap\\colpat\\handown.jpg";
  static constexpr const char* kPanelButtonPicture = "bitmap\\colpat\\btn_panl.jpg";
  static constexpr const char* kPatternButtonPicture = "bitmap\\colpat\\btn_pat.jpg";
  static constexpr const char* kEraseButtonPicture = "bitmap\\colpat\\btnerase.jpg";
  static constexpr const char* kPictureFormat = "bitmap\\colpat\\pat%d.jpg";

  static constexpr const char* kWelcomeClip = "audio\\l31025.wav";
  static constexpr const char* kHowToClip = "audio\\l31018.wav";
  static constexpr const char* kEraseAgainClip = "audio\\l31022.wav";
  static constexpr const char* kNoPrinterClip = "audio\\l31023a.wav";
  static constexpr const char* kTooFarClip = "audio\\l33023.wav";
  static constexpr const char* kPanelSound = "audio\\net.wav";
  static constexpr const char* kColouringMusic = "mus\\fs1.wav";
  static constexpr const char* kPatternMusic = "mus\\fs2.wav";
  static constexpr const char* kPictureTitle = "Wimbel";
  static constexpr const char* kPatternTitle = "Pattern";

  static constexpr uint32_t kFrameInterval = 55;
  // The second click of the eraser or the print icon counts within this.
  static constexpr int kConfirmMs = 10000;
  // After a print the screen takes no click for this long.
  static constexpr int kPrintWaitMs = 20000;
  // RGB(255, 255, 182): no colour (the eraser spot).
  static constexpr int kNoColourRed = 255, kNoColourGreen = 255, kNoColourBlue = 182;
  // The bar's height when its mask cannot say.
  static constexpr int kDefaultBarHeight = 150;
  // The cursor's point stays at or below this line and left of this many
  // pixels from the right edge.
  static constexpr int kCursorTop = 2;
  static constexpr int kCursorRightMargin = 2;
  // The hand moves by this on each axis (the object's step).
  static constexpr int kHandStep = 5;
  // The wipe's squeegee moves this many pixels a frame, out to the right
  // edge and back until this far past the left one.
  static constexpr int kWipeStep = 32;
  static constexpr int kWipeBackEnd = -440;
  // The buttons' places: x from the left (or the right edge), y above the
  // bottom.
  static constexpr int kTopToggleX = 10, kRightToggleInset = 45, kToggleRise = 135;
  static constexpr int kEraseX = 12, kPatternInset = 45, kLowButtonRise = 88;
  static constexpr int kSoldierX = 70;
  static constexpr int kPrintIconRise = 2;

  COLPAT();
  ~COLPAT() override;

  void SetupDirectSound(CDirectSoundInterface* sound) override;
  int Initialize() override;
  void Start() override;
  void ProcessGame() override;
  int MillisecondsToNextFrame() const override { return static_cast<int>(m_Gate.MillisecondsUntilDue()); }
  void HandleButtonDown(uint32_t flags, int x, int y) override;
  void HandleButtonUp(uint32_t flags, int x, int y) override;
  void HandleMouseMove(uint32_t flags, int x, int y) override;
  void HandleKeyDown(unsigned int character) override;
  void Release() override;
  void RestoreGameScreen() override;

 private:
  // ---- Steps (colpat_steps.cpp) ----
  void EmptyStep() {}
  void EnterColouring();
  void ColouringStep();
  void StartWipe();
  void WipeStep();
  void PrintWaitStep();
  // Left: the screen stays until the switch.
  void LeftStep();
  // The countdowns of the colouring screen, one frame of `elapsed` ms.
  void RunCountdowns(int elapsed);

  // ---- The pattern show (colpat_pattern_show.cpp) ----
  void EnterPatternShow();
  void PatternStep();
  void DrawPatternScreen();

  // ---- Drawing (colpat_steps.cpp) ----
  // What the colouring screen's frame shows (see CStillFrame): a frame
  // that shows the picture already shown is left out, one where only the
  // objects changed is drawn in part.
  void DescribeColouringScreen();
  // After a frame: how many coming frames would show the colouring screen
  // as it is and do nothing else (none while a voice, a countdown, a held
  // button or a moving object asks for every frame).
  uint32_t ColouringFramesStillAhead() const;
  void DrawColouringScreen();
  void DrawWipeScreen();
  // The print icon, the panels, the four buttons, the exit guide, the hand.
  void DrawObjects();
  void PlaceHand();

  // ---- The picture, the tile and the hand (colpat_picture.cpp) ----
  // The record's picture (1 to 5, anything else made 1), its lines made
  // one colour, the panels' example, the clean copy and the tile.
  void LoadPicture();
  int PictureNumber() const;
  // colors.dat: the tile of the present picture, or none with a message.
  void ReadColorsData();
  // Tints the hand's brush with the colour, which becomes the current one.
  void TintHand(int red, int green, int blue);
  // Shows the tinted hand (false) or the pointing hand (true).
  void ShowPointingHand(bool pointing);
  // The hand object on the picture it shows now.
  void SetUpHand();
  // The painting handler: a fill above the bar, a pot on it.
  void PaintAt(const platform::Point& point);
  void PickPotAt(const platform::Point& point);
  int BarTop() const { return sScreenHeight - m_nBarHeight; }

  // ---- Input (colpat_input.cpp) ----
  // The clicks every screen takes first; true when the click was taken.
  bool CommonClick(const platform::Point& point);
  bool ColouringButtonClick(const platform::Point& point);
  bool PatternShowClick(const platform::Point& point);
  bool PatternButtonClick(const platform::Point& point);
  void ToggleTopPanel();
  void ToggleRightPanel();
  void UpdateHand(const platform::Point& point);
  void NoPoint(const platform::Point&) {}
  // Both confirmations off: the eraser and the print icon back at rest
  // (after a fill, a pot, or the pattern show's start).
  void DisarmConfirmations();
  void StopPrompts();
  void HandlersOff();
  // Esc and the exit guide: through the brain screen when the word maker
  // has new brain items, else by the exit guide's message.
  void Leave(bool byEscape);
  bool WordMakerHasNewItems() const;

  // ---- Printing (colpat_print.cpp) ----
  void Print();

  CGameObject m_Hand;
  CKSprite m_TintedHand;
  CKSprite m_PointingHand;
  CDib m_HandPicture;
  CDib m_HandMask;
  bool m_bPointing = false;
  platform::Point m_Cursor{};
  int m_nCursorMaxX = 0;
  int m_nCurrentColour = 0;

  CSlidePanel m_TopPanel;
  CSlidePanel m_RightPanel;
  CGameButton m_TopToggle;
  CGameButton m_RightToggle;
  CGameButton m_PatternButton;
  CGameButton m_EraseButton;
  CSoldierGuide m_Soldier;
  CPrintIcon m_PrintIcon;

  CDib m_Background;
  CDib m_BarMask;
  CDib m_Squeegee;
  CDib m_Picture;
  CDib m_CleanPicture;
  int m_nBarHeight = kDefaultBarHeight;
  int m_nLineColour = 0;
  CPatternTile m_Tile;

  int m_nEraseCountdown = 0;
  int m_bPainted = 0;
  int m_bFrameReady = 0;
  int m_bClickEnabled = 0;
  int m_bButtonHeld = 0;
  bool m_bLeft = false;
  int m_nWipeX = 0;
  int m_nWipeStep = kWipeStep;

  CFrameGate m_Gate;
  CStillFrame m_Frame;
  // Grows whenever the picture is loaded, painted or wiped.
  int m_nPictureChanges = 0;
  CStepMachine<COLPAT> m_Steps{this};
  PointHandler m_pButtonDownHandler = &COLPAT::NoPoint;
  PointHandler m_pMoveHandler = &COLPAT::NoPoint;
};
