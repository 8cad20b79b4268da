// FACEGAME: the talking faces (game 9050, stats index 10). Two columns of
// three faces: each face of the start column says a word's beginning, each
// of the end column a word's ending; the child finds in each column the
// face whose part builds the word the picture shows. Play adapts over five
// levels (face_level.h); the words built fill a gallery, a full page of it
// earns a brain item, and the visit's score may enter the champions board
// shared by every player (face_champions.h). The level and the word
// section live in the player record ("#FACEGAME").
//
// A first visit runs the introduction with the bee; a later one says
// welcome back and plays on from the saved level after 10 s (a click on the
// bee meanwhile runs the introduction). Leaving passes the champions entry
// when the score ranks, and the reward picture (which can be printed) when
// brain items wait.
//
// Screens are steps of `m_Steps`; `m_pClickHandler` takes the clicks.
#pragma once

#include <cstdint>
#include <string>

#include "display/pictures/dib.h"
#include "display/sprites/letter.h"
#include "media/flic/flic_play.h"
#include "media/sound/sound_table.h"
#include "objects/guides/flying_guide.h"
#include "objects/guides/soldier_guide.h"
#include "objects/sprite/game_button.h"
#include "objects/sprite/game_object.h"
#include "platform/input.h"
#include "play/face/face_champions.h"
#include "play/face/face_data.h"
#include "play/face/face_face.h"
#include "play/face/face_gallery.h"
#include "play/face/face_level.h"
#include "play/face/face_puzzle.h"
#include "play/face/face_word_list.h"
#include "players/record/damaged_file.h"
#include "shell/game/ruzud_game.h"
#include "shell/game/shared_game_steps.h"
#include "shell/game/step_machine.h"
#include "shell/print/print_icon.h"

class FACEGAME : public RuzudGame {
 public:
  using Step = void (FACEGAME::*)();
  using PointHandler = void (FACEGAME::*)(const platform::Point&);

  enum Sound : int {
    kClickSound = 0,
    kDotIconSound = 2,
    kTryAgainSound = 3,
    kWrongSound = 4,
    kPauseSound = 5,
    kSilence20 = 6,
    kSilence10 = 7,
    kSilence05 = 8,
    kSilence01 = 9,
  };
  static const SoundTableEntry kSounds[];

  static constexpr int kStatsIndex = 10;
  static constexpr const char* kDataFile = "data\\face\\english\\face.dat";
  static constexpr const char* kPrintTitle = "Dorozov Ivura";

  static constexpr uint32_t kFrameInterval = 50;
  static constexpr uint32_t kWelcomeBackWait = 10000;
  static constexpr uint32_t kChampionsMinShow = 2000;
  static constexpr uint32_t kChampionsMaxShow = 10000;
  static constexpr int kBeeX = 27, kBeeY = 350;
  static constexpr int kSoldierX = 580;
  static constexpr int kChampionsButtonX = 481, kChampionsButtonY = 435;
  static constexpr int kBoardX = 62, kBoardY = 17;
  static constexpr int kBoardLineHeight = 35, kBoardFirstLine = 78;
  static constexpr int kPrintIconMargin = 5;
  static constexpr DamagedFileWords kDamagedBoardWords{"The face game could not read its champions board",
                                                       "the board starts empty", "this visit's board is not saved"};

  FACEGAME();
  ~FACEGAME() override;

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

 private:
  // ---- Puzzles (face_puzzles.cpp) ----
  // Steps 1 to 8 of a new puzzle: the level rule, the word, the faces; the
  // level's voice when it changed. False when no puzzle could be made.
  bool PreparePuzzle();
  // A new puzzle said and played: its word, then input on.
  void NewPuzzle();
  void SayWordThenPlay();
  void StartPlay();
  void PlayStep();
  void FaceClicked(CFaceFace& face);
  void StartWordBuilt();
  void WordToGallery();
  void AfterWordBuilt();
  void AfterReward();
  // The level and section saved in the record, a new puzzle with "l41010".
  void GoOnFromSaved();

  // ---- The introduction and the welcome back (face_intro.cpp) ----
  void StartWelcomeBack();
  void WelcomeBackStep();
  void StartIntroduction();
  void IntroStep();
  void IntroNext();
  void IntroPointThenNext();
  // The bee beside a face, towards the middle of the screen.
  void FlyBeeTo(const CFaceFace& face);
  void FlyBeeToRightFace(int column);

  // The champions board of "PLAYDATA\facehs.dat" (Start). A damaged one is
  // kept aside as "facehs.dat.bad" and told once; the board starts empty.
  // One that cannot be put aside is not written over this visit.
  void LoadBoard();

  // ---- Leaving, the champions board, the reward picture (face_leave.cpp) ----
  void Leave(bool bySoldier);
  void ShowChampions();
  void ChampionsStep();
  void CloseChampions();
  void StartChampionsEntry();
  void AfterChampionsEntry();
  void ShowReward();
  void RewardStep();
  void RewardClick(const platform::Point& point);
  void PrintScreen();
  void FinishLeaving();
  void LeftStep() { m_Steps.Draw(); }

  // ---- Drawing (face_draw.cpp) ----
  void DrawPlayScreen();
  void DrawChampionsScreen();
  void DrawRewardScreen();
  void DrawScore();
  void DrawAnswers();
  void DrawBoard();
  void DrawDebugOverlay();

  // ---- Input (face_input.cpp) ----
  void ClickPlay(const platform::Point& point);
  void ClickWelcomeBack(const platform::Point& point);
  void ClickChampions(const platform::Point& point);
  void NoPoint(const platform::Point&) {}
  void HoverPlay(const platform::Point& point);
  void DebugKey(unsigned int character);

  void EmptyStep() {}
  void ZeroStepClock() { m_Gate.m_nStepClock = 0; }
  CFaceFace& Face(int column, int row) { return m_Faces[column][row]; }
  CFaceFace* FaceAt(const platform::Point& point);
  bool BothColumnsLocked() const;
  bool RowLocked(int column) const;
  void SayWord();
  std::string WordClip(const char* suffix) const;

  CGameObject m_Hand;
  int m_nHandHalfWidth = 0, m_nHandHalfHeight = 0;
  platform::Point m_Cursor{};
  CSoldierGuide m_Soldier;
  CFlyingGuide m_Bee;
  CDib m_Background;
  CFrameGate m_Gate;
  bool m_bInputEnabled = false;
  bool m_bPlaying = false;
  bool m_bDebugOverlay = false;
  bool m_bStarted = false;  // Start ran: Release keeps the level and the board

  FaceLayout m_Layout;
  CFaceWordList m_Words;
  CFaceFace m_Faces[2][kFaceRows];
  CDib m_Bubbles[2];
  CLetter m_RedFont, m_BlackFont;
  FacePuzzle m_Puzzle;
  CDib m_WordPicture;
  bool m_bFirstPuzzle = false;  // the next puzzle is the first after Start
  bool m_bPuzzleIsFirst = false;

  CFaceLevel m_Level;
  FaceLevelCounts m_Counts;
  int m_nVisitCorrect = 0, m_nVisitWrong = 0;
  int m_nScore = 0;
  int m_nRewardMark = 0;  // the gallery's size at the last brain item
  bool m_bBrainAwarded = false;

  CFaceGallery m_Gallery;
  CGameButton m_ChampionsButton;
  CDib m_BoardTop, m_BoardBottom;
  CFlcPlay m_BoardSparkle;
  bool m_bBoardSparkling = false;
  FaceChampionBoard m_Board;
  // The damaged board could not be put aside: nothing is written over it.
  bool m_bBoardLocked = false;
  int m_nChampionPlace = -1;
  bool m_bChampionsEntryDone = false;
  bool m_bLeaving = false;
  bool m_bLeavingBySoldier = false;
  Step m_pAfterChampions = nullptr;

  CDib m_Reward;
  CPrintIcon m_PrintIcon;

  int m_nIntroStage = 0;
  std::string m_PointedWord;  // the gallery's word under the pointer
  CStepMachine<FACEGAME> m_Steps{this};
  PointHandler m_pClickHandler = &FACEGAME::NoPoint;
  PointHandler m_pMoveHandler = &FACEGAME::NoPoint;
};
