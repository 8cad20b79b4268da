// SORTGAME: the sorting machine (game 9035, stats index 5). A picture is cut
// into vertical strips that stand shuffled side by side on a stage; the
// child grabs a strip, which hangs from a crane, and drags it left or
// right: each time it passes a neighbour's edge the two change places. The
// done button checks the picture; a whole one is applauded and the next
// item follows. The items come from sort.dat; the item to play and whether
// the demonstration has run live in the player record ("#SORTGAME").
//
// On the first visit the bee shows how: it carries each strip to its
// column and presses the done button.
//
// Screens are steps of `m_Steps`; the mouse goes to the down, up and move
// handlers (nothing while held back).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "display/pictures/dib.h"
#include "media/sound/sound_table.h"
#include "objects/guides/flying_guide.h"
#include "objects/guides/soldier_guide.h"
#include "objects/sprite/game_button.h"
#include "objects/sprite/game_object.h"
#include "platform/input.h"
#include "play/sort/sort_piece.h"
#include "play/sort/sort_rules.h"
#include "shell/game/ruzud_game.h"
#include "shell/game/shared_game_steps.h"
#include "shell/game/step_machine.h"

class SORTGAME : public RuzudGame {
 public:
  using Step = void (SORTGAME::*)();
  using PointHandler = void (SORTGAME::*)(const platform::Point&);

  // The sound slots.
  enum Sound : int {
    kGrabSound = 0,
    kSilence10 = 1,
    kSwapSound = 2,
    kDropSound = 3,
    kCheckSound = 4,
    kWrongSound = 5,
    kRightSound = 6,
    kPraiseSound = 7,
    kSilence01 = 8,
  };
  static const SoundTableEntry kSounds[];

  static constexpr int kStatsIndex = 5;
  static constexpr uint32_t kFrameInterval = 50;
  // The reminder comes after this long without an action.
  static constexpr uint32_t kReminderIdle = 10000;
  static constexpr int kReminderBlinks = 5;

  static constexpr const char* kEntryPicture = "bitmap\\sort\\entry.jpg";
  static constexpr const char* kPlayPicture = "bitmap\\sort\\bgr.jpg";
  static constexpr const char* kHandPicture = "bitmap\\sort\\handown.jpg";
  static constexpr const char* kCranePicture = "bitmap\\sort\\crane.jpg";
  static constexpr const char* kDonePicture = "bitmap\\sort\\donebtn.jpg";
  static constexpr const char* kMusic = "mus\\st1.wav";
  static constexpr const char* kIntroClip = "audio\\l36039.wav";
  static constexpr const char* kDemoClipA = "audio\\l36039a.wav";
  static constexpr const char* kDemoClipB = "audio\\l36039b.wav";
  static constexpr const char* kDemoClipC = "audio\\l36039c.wav";
  static constexpr const char* kDemoClipD = "audio\\l36039d.wav";
  static constexpr const char* kDemoClipE = "audio\\l36039e.wav";
  static constexpr const char* kReminderClip = "audio\\l36039Z.wav";

  static constexpr int kBeeX = 550, kBeeY = 5;
  static constexpr int kDoneX = 566, kDoneY = 230;
  static constexpr int kSoldierX = 0;
  static constexpr int kCentreX = 320, kCentreY = 240;
  // The bee carries a strip from this far below its top.
  static constexpr int kBeeBelowStrip = 100;
  static constexpr int kBeeHoldPoints = 5;
  // The crane hangs this far left of the held strip.
  static constexpr int kCraneLeft = 3;

  SORTGAME();
  ~SORTGAME() override;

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
  // ---- The item (sort_game.cpp) ----
  // Reads the record's current item into the pieces and shuffles them; a
  // catalogue that cannot give it shows why and answers 0.
  int LoadAndSet();
  // Loads the current item and begins its play; an item that cannot be
  // loaded is never played: the game leaves as Esc would.
  void LoadAndPlay();
  int CurrentItem() const;
  void SetCurrentItem(int item);
  SortPositions Positions() const;
  void SetPositions(const SortPositions& positions);

  // ---- Steps (sort_steps.cpp) ----
  void EmptyStep() {}
  void BeginPlay();
  void PlayStep();
  // One step of the drag rule for the held strip after `x`.
  void DragRule(int x);
  void Check();
  void SolvedStep();
  void LeftStep();
  // The waits: after the bee's flight, with the held strip dragged after it.
  void AfterFlightDragging(Step next);

  // ---- The demonstration (sort_demo.cpp) ----
  void StartDemonstration();
  void DemoPick();
  void DemoTake();
  void DemoCarry();
  void DemoPut();
  void DemoToDone();
  void DemoPressDone();

  // ---- Drawing (sort_stage.cpp) ----
  void DrawStage();
  void DrawFinished();
  void DrawCurrent();
  void DrawGuides();
  void DrawClock();

  // ---- Input (sort_input.cpp) ----
  void Grab(const platform::Point& point);
  void Drop(const platform::Point& point);
  void Drag(const platform::Point& point);
  void NoPoint(const platform::Point&) {}
  void HandlersOff();
  // Esc, and the soldier's click: his message with nothing solved in this
  // visit, else through the brain screen.
  void Leave();
  void PlainExit();
  void ExitFlow();

  CFrameGate m_Gate;
  CGameObject m_Hand;
  int m_nHandHalfWidth = 0, m_nHandHeight = 0;
  platform::Point m_Cursor{};
  platform::Point m_PreviousCursor{};
  int m_bInputEnabled = 0;
  int m_bMouseEnabled = 0;
  int m_bMoveAccepted = 0;
  CGameObject m_Crane;
  CDib m_Background;
  CSoldierGuide m_Soldier;
  uint32_t m_nIdle = 0;
  int m_bShowClock = 0;

  std::array<CSortPiece, kMaxSortStrips> m_Pieces;
  int m_nHeld = -1;  // the held piece, -1 for none
  CFlyingGuide m_Bee;
  int m_nCols = 0;
  int m_nNumItems = 0;
  int m_nPicturesThisVisit = 0;
  CGameButton m_DoneButton;
  int m_nSolved = 0;
  int m_nFailed = 0;
  int m_bFirstPass = 0;
  bool m_bLeft = false;

  CStepMachine<SORTGAME> m_Steps{this};
  PointHandler m_pDownHandler = &SORTGAME::NoPoint;
  PointHandler m_pUpHandler = &SORTGAME::NoPoint;
  PointHandler m_pMoveHandler = &SORTGAME::NoPoint;
};
