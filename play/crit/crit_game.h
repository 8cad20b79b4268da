// CRITGAME: the critter collection (game 9028, stats index 2). Every
// critter picture is cut into three strips, head, body and tail; the play
// screen shows one of each, each column stepping through its own shuffled
// ordering of the critters, and the child steps them (or throws all three
// at random) until they make one critter. A whole critter says its name
// syllable by syllable, sparkles and joins the album; the album can be
// printed. The earned flags live in the player record ("#CRITGAME").
//
// It is reached from the curriculum screen and from Zaduvud Izev (9026),
// to which it returns; with critters earned it leaves through the brain
// screen.
//
// Screens are steps of `m_Steps`: title, play (with the demonstration on a
// first visit), award and album. `m_pClickHandler` takes the clicks.
#pragma once

#include <array>
#include <cstdint>

#include "display/pictures/dib.h"
#include "display/sprites/letter.h"
#include "media/flic/flic_play.h"
#include "media/sound/sound_table.h"
#include "objects/guides/flying_guide.h"
#include "objects/guides/soldier_guide.h"
#include "objects/sprite/game_button.h"
#include "objects/sprite/game_object.h"
#include "platform/input.h"
#include "play/crit/crit_object.h"
#include "shell/game/ruzud_game.h"
#include "shell/game/shared_game_steps.h"
#include "shell/game/step_machine.h"
#include "shell/print/print_icon.h"

class CRITGAME : public RuzudGame {
 public:
  using Step = void (CRITGAME::*)();
  using PointHandler = void (CRITGAME::*)(const platform::Point&);

  // The sound slots.
  enum Sound : int {
    kClickSound = 0,
    kBingSound = 1,
    kWiSound = 2,
    kBebeSound = 3,
    kFirstAha = 4,  // 4..13: said after a near match
    kLastAha = 13,
    kGiggleSound = 15,
    kGiggleSound2 = 16,
    kAlmostSound = 20,
    kBangSound = 21,
    kSilence10 = 25,
    kSilence05 = 26,
  };
  static const SoundTableEntry kSounds[];

  static constexpr int kStatsIndex = 2;
  // Zaduvud Izev's child goes back after this many critters.
  static constexpr int kCrittersForZaduvudIzev = 9;

  static constexpr const char* kEntryPicture = "bitmap\\crit\\entry.jpg";
  static constexpr const char* kPlayPicture = "bitmap\\crit\\bgr.jpg";
  static constexpr const char* kAlbumPicture = "bitmap\\crit\\reward.jpg";
  static constexpr const char* kHandPicture = "bitmap\\crit\\handown.jpg";
  static constexpr const char* kStepButtonPicture = "bitmap\\crit\\bhead.jpg";
  static constexpr const char* kCompanionPicture = "bitmap\\crit\\bheadp.jpg";
  static constexpr const char* kRandomPicture = "bitmap\\crit\\brandom.jpg";
  static constexpr const char* kBorderPicture = "bitmap\\crit\\border.jpg";
  static constexpr const char* kBlackFont = "bitmap\\crit\\ltrblack.jpg";
  static constexpr const char* kRedFont = "bitmap\\crit\\ltrred.jpg";
  static constexpr const char* kSparkleScript = "flic\\crit\\sparkle.fls";
  static constexpr const char* kMusic = "mus\\cc1.wav";
  static constexpr const char* kTitleClip = "audio\\l36042.wav";
  static constexpr const char* kOpeningClip = "audio\\l36044.wav";
  static constexpr const char* kSilenceClip = "audio\\silent10.wav";
  static constexpr const char* kHowToClip = "audio\\l36001.wav";
  static constexpr const char* kRandomHowToClip = "audio\\l36002.wav";
  static constexpr const char* kGoBackClip = "audio\\l36003.wav";
  static constexpr const char* kFullAlbumClip = "audio\\l36091z.wav";
  static constexpr const char* kPrintDoneClip = "audio\\l31023a.wav";
  static constexpr const char* kPlayPrintTitle = "Critter";
  static constexpr const char* kAlbumPrintTitle = "Critter Collection";

  static constexpr uint32_t kFrameInterval = 50;
  static constexpr uint32_t kTitleInputDelay = 2000;
  static constexpr uint32_t kTitleRepeat = 20000;
  // A click here on the title opens the play screen.
  static constexpr int kStartLeft = 200, kStartTop = 150, kStartRight = 450, kStartBottom = 350;
  static constexpr int kCentreX = 320, kCentreY = 240;
  // The step buttons beside the strips, their companions, the random button.
  static constexpr int kStepButtonX = 400;
  static constexpr int kStepButtonY[kCritStrips] = {87, 187, 287};
  static constexpr int kCompanionY[kCritStrips] = {94, 207, 312};
  static constexpr int kRandomX = 405, kRandomY = 365;
  static constexpr int kPrintIconX = 400, kPrintIconY = 436;
  static constexpr int kBeeX = 10, kBeeY = 10;
  static constexpr int kSoldierX = 0;
  // The part of the play screen printed, and the page colour of what is left out.
  static constexpr int kPlayPrintWidth = 395;

  CRITGAME();
  ~CRITGAME() override;

  void SetupDirectSound(CDirectSoundInterface* sound) override;
  int Initialize() override;
  void Start() override;
  void ProcessGame() override;
  int MillisecondsToNextFrame() const override { return static_cast<int>(m_Gate.MillisecondsUntilDue()); }
  void HandleButtonDown(uint32_t flags, int x, int y) override;
  void HandleMouseMove(uint32_t flags, int x, int y) override;
  void HandleKeyDown(unsigned int character) override;
  void Release() override;
  void RestoreGameScreen() override;

  int IsNextFrameDue() { return m_Gate.IsNextFrameDue(); }

 private:
  // ---- Life (crit_game.cpp) ----
  int ReadCatalogue();
  void Shuffle();
  void SetBackground(const char* picture);
  int GameLeft() const;
  bool AllEarned() const;
  int CountEarned() const;
  void ClearAlbum();

  // ---- The strips (crit_strips.cpp) ----
  CCritObject* Shown(CritStrip strip) const;
  CritColumns ShownColumns() const;
  bool StripsMatch() const;
  // Sets the three indices to where `critter` stands; 0 after the box
  // when it stands in none.
  int SetLargeCritterPictureToThisCritter(CCritObject* critter);
  void FreeHiddenPictures();
  void StepColumn(CritStrip strip);

  // ---- Steps (crit_steps.cpp) ----
  void EmptyStep() {}
  void ZeroSecondClock() { m_Gate.m_nGameClock = 0; }
  void TitleStep();
  void OpenPlayScreen();
  void PlayStep();
  void StartAward();
  void AfterSparkle();
  void AfterAward();
  void OpenAlbum();
  void AlbumStep();
  void LeftStep();
  void EnableClicks();

  // ---- The demonstration (crit_demo.cpp) ----
  void StartDemo();
  void DemoFlyToPicture();
  void DemoExplain();
  void DemoFlyToColumn();
  void DemoPoint();
  void DemoPress();
  void DemoFinish();
  void DemoAwardFirst();
  void DemoShowRandom();
  void DemoPressRandom();
  void DemoDone();

  // ---- Drawing (crit_draw.cpp) ----
  void DrawTitle();
  void DrawPlay();
  void DrawAlbum();
  void DrawSparkle();
  void DrawDebugOverlay();

  // ---- Input (crit_input.cpp) ----
  void ClickTitle(const platform::Point& point);
  void ClickPlay(const platform::Point& point);
  void ClickAlbum(const platform::Point& point);
  void NoPoint(const platform::Point&) {}
  bool HandlePrintIcon(const platform::Point& point);
  void AwardByKey();
  void PlainExit();
  void ExitFlow();

  // ---- Printing (crit_print.cpp) ----
  void PrintPlay();
  void PrintAlbum();

  CFlyingGuide m_Bee;
  CGameObject m_Hand;
  int m_nHandHalfWidth = 0, m_nHandHeight = 0;
  platform::Point m_Cursor{};
  int m_bHandShown = 0;
  int m_bClicksAccepted = 0;
  bool m_bCursorPlaced = false;
  std::array<CGameButton, kCritStrips> m_StepButtons;
  std::array<CGameButton, kCritStrips> m_Companions;
  CGameButton m_RandomButton;
  CLetter m_BlackFont;
  CLetter m_RedFont;
  CSoldierGuide m_Soldier;
  CDib m_Background;

  // Before the critters, which point at it until they are gone.
  CCritShared m_Shared;
  std::array<CCritObject, kMaxCritters> m_Critters;
  int m_nCount = 0;
  std::array<std::array<CCritObject*, kMaxCritters>, kCritStrips> m_Order{};
  std::array<int, kCritStrips> m_Index{};
  CCritObject* m_pSelected = nullptr;
  CGameObject m_Border;
  CFlcPlay m_Sparkle;
  bool m_bSparkling = false;
  CPrintIcon m_PrintIcon;

  int mNumCrittersEarnedOnThisSession = 0;
  int mNumOfCorrectItems = 0;
  int m_nIncorrect = 0;  // nothing counts these

  CStepMachine<CRITGAME> m_Steps{this};
  PointHandler m_pClickHandler = &CRITGAME::NoPoint;
  CFrameGate m_Gate;
  int m_bDebugOverlay = 0;
  int m_bFirstVisit = 0;
  bool m_bLeft = false;

  // The demonstration's place: the column the bee works on and the presses left.
  int m_nDemoColumn = 0;
  int m_nDemoPresses = 0;
};
