// PICMATCHGAME: the picture puzzle (game 9034, stats index 3). A picture
// is cut into a board of ROWS x COLS cells; each cell shows one tile of it,
// and a click shows the next tile there. The puzzle is solved when every
// cell shows its own tile; a scaled preview of the picture stands beside
// the board. A solved picture's rows are read aloud with a pointer beside
// the row, a completion animation plays over the board, and the next puzzle
// follows. The puzzle number lives in the player record ("#PICMATCHGAME").
//
// It is reached from the curriculum screen and from Zaduvud Izev (9026),
// directly or through the brain screen; it goes back the way it came, by
// the exit soldier or, with puzzles solved, through the brain screen.
//
// Screens are steps of `m_Steps`: title, instructions, scramble, play,
// piece fixed, rows read and completion. `m_pClickHandler` and
// `m_pMoveHandler` take the clicks and the moves (nothing while held back).
#pragma once

#include <cstdint>

#include "display/pictures/dib.h"
#include "media/sound/sound_table.h"
#include "objects/guides/flying_guide.h"
#include "objects/guides/soldier_guide.h"
#include "objects/sprite/game_object.h"
#include "platform/input.h"
#include "play/picmatch/picmatch_board.h"
#include "shell/game/ruzud_game.h"
#include "shell/game/shared_game_steps.h"
#include "shell/game/step_machine.h"

class PICMATCHGAME : public RuzudGame {
 public:
  using Step = void (PICMATCHGAME::*)();
  using PointHandler = void (PICMATCHGAME::*)(const platform::Point&);

  // The sound slots.
  enum Sound : int {
    kClickSound = 0,
    kSilence05 = 1,
    kSilence10 = 2,
    kHoverSound = 3,
    kEnterDotSound = 5,
    kJrengSound = 6,
    kFirstPraise = 20,  // 20..27: a praise said when a piece is fixed
    kLastPraise = 27,
  };
  static const SoundTableEntry kSounds[];

  static constexpr int kStatsIndex = 3;
  // From this puzzle on a click moves every piece, correct or not.
  static constexpr int kFirstUnlockedPuzzle = 9;
  // Zaduvud Izev's child leaves after this many puzzles.
  static constexpr int kPuzzlesForZaduvudIzev = 4;

  static constexpr const char* kEntryPicture = "bitmap\\picmatch\\entry.jpg";
  static constexpr const char* kBoardPicture = "bitmap\\picmatch\\bgr.jpg";
  static constexpr const char* kHandPicture = "bitmap\\picmatch\\handown.jpg";
  static constexpr const char* kTitleClip = "audio\\l36043.wav";
  static constexpr const char* kInstructionsClipA = "audio\\l36007A.wav";
  static constexpr const char* kInstructionsClipB = "audio\\l36007B.wav";
  static constexpr const char* kInstructionsClipC = "audio\\l36007C.wav";
  static constexpr const char* kChimesClip = "audio\\chimes.wav";
  static constexpr const char* kBeeClip = "audio\\l36007.wav";
  static constexpr const char* kScrambleClip = "audio\\click.wav";
  static constexpr const char* kCompletionClip = "audio\\wi.wav";
  static constexpr const char* kNextPuzzleClip = "audio\\l36005.wav";
  static constexpr const char* kGoBackClip = "audio\\l36006.wav";

  static constexpr uint32_t kFrameInterval = 50;
  // The title takes clicks after this long, and says its line again this often.
  static constexpr uint32_t kTitleInputDelay = 2000;
  static constexpr uint32_t kTitleRepeat = 20000;
  // A click here on the title opens the board.
  static constexpr int kStartLeft = 170, kStartTop = 100, kStartRight = 500, kStartBottom = 300;
  static constexpr int kBeeX = 440, kBeeY = 305;
  static constexpr int kSoldierX = 0;
  // Where the hand goes when input first comes on.
  static constexpr int kCentreX = 320, kCentreY = 240;

  PICMATCHGAME();
  ~PICMATCHGAME() override;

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

  // The frame gate's answer for this frame (PICMATCHGAME::IsNextFrameDue).
  int IsNextFrameDue() { return m_Gate.IsNextFrameDue(); }

 private:
  // ---- Steps (picmatch_steps.cpp) ----
  void EmptyStep() {}
  void ZeroSecondClock() { m_Gate.m_nGameClock = 0; }
  void TitleStep();
  // The board opens: the puzzle loads; the instructions or the scramble.
  void OpenBoard();
  void StartInstructions();
  // The instructions' parts, one after the other's voice, then the play.
  void InstructionsStep();
  void StartScramble();
  void ScrambleStep();
  void StartPlay();
  void PlayStep();
  void StartPieceFixed();
  void AfterPieceFixed();
  void StartSolved();
  void ReadRowsStep();
  void CompletionStep();
  void AfterCompletion();
  void LeftStep();

  // ---- Drawing ----
  void DrawTitle();
  void DrawBoardScreen();
  void DrawBlinkingBoardScreen();
  void DrawGridScreen();
  void DrawFixedPieceScreen();
  void DrawRowsScreen();
  void DrawCompletionScreen();
  void DrawGuides();
  void DrawDebugOverlay();
  // Shows `picture` as the background from now on (none when it does not load).
  void SetBackground(const char* picture);

  // ---- The puzzle (picmatch_game.cpp) ----
  // Reads the record's current puzzle from the catalogue into the board;
  // a catalogue that cannot give it shows why and leaves the board as it was.
  int LoadCurrentPuzzle();
  // The record's current puzzle, 1 after the last.
  void AdvancePuzzle();
  int CurrentPuzzle() const;
  int GameLeft() const;

  // ---- Input (picmatch_input.cpp) ----
  void ClickTitle(const platform::Point& point);
  void ClickPlay(const platform::Point& point);
  void HoverPlay(const platform::Point& point);
  void NoPoint(const platform::Point&) {}
  // Esc and the soldier with nothing solved: the soldier's own message.
  void PlainExit();
  // With puzzles solved: one brain item each, and on through the brain screen.
  void ExitFlow();
  void HandlersOff();

  CGameObject m_Hand;
  int m_nHandHalfWidth = 0, m_nHandHeight = 0;
  platform::Point m_Cursor{};
  int m_bInputEnabled = 0;
  int m_bClicksEnabled = 0;
  bool m_bCursorPlaced = false;
  CDib m_Background;
  CSoldierGuide m_Soldier;
  CFlyingGuide m_Bee;
  CFrameGate m_Gate;
  int m_bDebugOverlay = 0;

  CPicMatchBoard m_Board;
  int m_nNumPuzzles = 0;
  int m_nScramblePosition = 0;
  int m_nInstruction = 0;  // the next part of the instructions
  int m_nFinished = 0;     // puzzles finished in this run
  int m_nSolved = 0;       // the correct items
  int m_nIncorrect = 0;    // nothing counts these

  CStepMachine<PICMATCHGAME> m_Steps{this};
  PointHandler m_pClickHandler = &PICMATCHGAME::NoPoint;
  PointHandler m_pMoveHandler = &PICMATCHGAME::NoPoint;
};
