// CROSSGAME: the crossword. A layout from cross.dat is shown with the
// letters of its words on the board; each side holds a rack of three tiles
// dealt from the board and drops one per turn on a cell of the same letter.
// The side that puts the last letter of a word wins its picture; when the
// board is full the side with more pictures wins. The child plays against
// the bee (mode 1, the bee's moves from the move search) or against a
// second player, the butterfly (mode 2); a demonstration shows the rules,
// and the pictures a child has won are kept in a gallery.
//
// The screens (menu, demonstration, match, gallery) run on a step machine:
// one step per frame, with waits for the voice queue and the bee that go on
// to the next part of a chain. The click and mouse-move handlers are
// exchanged by the screens; clicks count only while input is on. The
// files are split by what they hold: the life phases here
// (cross_game.cpp), the scenes' drawing, the menu, the demonstration, the
// match and its turns, the child's move, the bee's move, the words won,
// the gallery and the input.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "display/pictures/dib.h"
#include "media/flic/flic_play.h"
#include "media/sound/sound_args.h"
#include "objects/guides/soldier_guide.h"
#include "objects/sprite/game_object.h"
#include "platform/input.h"
#include "shell/game/ruzud_game.h"
#include "shell/game/shared_game_steps.h"
#include "shell/game/step_machine.h"
#include "words/crossword/cross_board.h"
#include "words/crossword/cross_difficulty.h"
#include "words/crossword/cross_gallery_file.h"
#include "words/crossword/cross_player.h"
#include "words/crossword/cross_sounds.h"

struct CrossGameSection;

class CROSSGAME : public RuzudGame {
 public:
  using Step = void (CROSSGAME::*)();
  using PointHandler = void (CROSSGAME::*)(const platform::Point&);
  enum Mode : int { kModeNone = 0, kModeComputer = 1, kModeTwoPlayers = 2 };

  // The game's place in the catalogue and among the brains.
  static constexpr int kStatIndex = 11;
  static constexpr uint32_t kFrameInterval = 50;

  // Pictures.
  static constexpr const char* kHandPicture = "bitmap\\cross\\handdown.jpg";
  static constexpr const char* kPlayBackground = "bitmap\\cross\\bgr.jpg";
  static constexpr const char* kGalleryBackground = "bitmap\\cross\\bgrrew.jpg";
  static constexpr const char* kNewGamePicture = "bitmap\\cross\\newbtn.jpg";
  static constexpr const char* kArrowUpPicture = "bitmap\\cross\\arrup.jpg";
  static constexpr const char* kArrowDownPicture = "bitmap\\cross\\arrdown.jpg";
  static constexpr const char* kComputerBubblePicture = "bitmap\\cross\\bubble1.jpg";
  static constexpr const char* kTwoPlayerBubblePicture = "bitmap\\cross\\bubble2.jpg";
  static constexpr const char* kWavingButterflyPicture = "bitmap\\cross\\bflyw.jpg";
  static constexpr const char* kDemoButtonPicture = "bitmap\\cross\\demobtn.jpg";
  static constexpr const char* kSparkleScript = "flic\\cross\\sparkle.fls";
  static constexpr const char* kMusic = "mus\\cw1.wav";
  static constexpr int kWavingButterflyFrames = 4;

  // Places on the screen.
  static constexpr int kNewGameX = 2, kNewGameY = 150;
  static constexpr int kArrowUpX = 290, kArrowUpY = 0;
  static constexpr int kArrowDownX = 290, kArrowDownY = 440;
  static constexpr int kSoldierX = 68;
  static constexpr int kChildRackX = 128, kChildRackY = 355;
  static constexpr int kOtherRackX = 420, kOtherRackY = 355;
  static constexpr int kChildStackX = 23, kChildStackY = 410;
  static constexpr int kOtherStackX = 570, kOtherStackY = 410;
  static constexpr int kGuideBeeX = 288, kGuideBeeY = 355;
  static constexpr int kMenuBeeX = 195, kMenuBeeY = 168;
  static constexpr int kComputerBubbleX = 270, kComputerBubbleY = 84;
  static constexpr int kTwoPlayerBubbleX = 270, kTwoPlayerBubbleY = 214;
  static constexpr int kWavingButterflyX = 510, kWavingButterflyY = 250;
  static constexpr int kDemoButtonX = 40, kDemoButtonY = 300;
  // The current side's rack is framed in this colour, this far around it.
  static constexpr int kRackFrameRed = 77, kRackFrameGreen = 47, kRackFrameBlue = 10;
  static constexpr int kRackFrameSide = 10, kRackFrameTop = 5;

  // Times, in milliseconds of the game clock.
  static constexpr uint32_t kMenuInputDelay = 2000;
  static constexpr uint32_t kMenuPromptEvery = 60000;
  static constexpr uint32_t kHintEvery = 35000;
  static constexpr uint32_t kDemoHintEvery = 10000;
  static constexpr uint32_t kReminderEvery = 15000;
  static constexpr uint32_t kGalleryPromptEvery = 60000;

  CROSSGAME();
  ~CROSSGAME() override;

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

  // What the debug display and the tests read.
  int GetMode() const { return m_nMode; }
  int IsDemonstration() const { return m_bDemo; }
  int GetCorrect() const { return m_nCorrect; }
  int GetIncorrect() const { return m_nIncorrect; }
  int IsInputEnabled() const { return m_bInputEnabled; }

 private:
  // ---- Life (cross_game.cpp) ----
  void EmptyStep() {}
  void ZeroIdleTime() { m_nIdleTime = 0; }
  // Nothing has happened for `ms` and nothing sounds: the idle test of the
  // screens' reminders.
  bool IdleFor(uint32_t ms) const;
  CrossGameSection* Section() const;
  void PlayClip(const char* clip);
  // Every game sound, every sound played by name and the voice queue stop.
  void StopEverySound();
  void SaveRecord();
  void DrawDebugDisplay();

  // ---- Scenes (cross_scenes.cpp) ----
  void UseBackground(const char* picture);
  void DrawMenuScene();
  void DrawPlayScene();
  void DrawGalleryScene();
  void DrawHand();
  void DrawRackFrame(const CCrossPlayer& player);
  void StartSparkle(const CCrossPlayer& over);
  void DrawSparkle();
  bool IsSparkleDone() const { return !m_bSparkling; }
  // The point the scenes light what lies under: the cursor, or off the
  // screen while input is off.
  platform::Point HoverPoint() const;

  // ---- Menu (cross_menu.cpp) ----
  void EnterMenu();
  void MenuStep();
  void MenuClick(const platform::Point& point);
  void StartChosen();

  // ---- Demonstration (cross_demo.cpp) ----
  void StartDemonstration();
  void DemoShowBoard();
  void DemoShowColumn();
  void DemoShowPictures();
  void DemoShowYourRack();
  void DemoShowOtherRack();
  void DemoBeeMoves();
  void DemoAfterBeeMove();
  void DemoChildsTurn();
  void DemoAfterChildMove();
  void DemoClosing();
  void DemoFinish();

  // ---- The match (cross_match.cpp) ----
  void StartMatch(int mode);
  void SetUpBoard(int layout);
  // The board's screen with input closed: the play step, its drawing and
  // the child's click and hover handlers (a match, the demonstration).
  void EnterPlayScreen();
  void PlaceSides(bool twoSides);
  void AnnounceFirstTurn();
  void BeginFirstTurn();
  // The side's turn: a side with an empty rack passes, the bee moves, a
  // child's turn opens (after its voice when `announce`).
  void BeginTurn(CCrossPlayer* side, bool announce);
  void OpenHumanTurn();
  void TurnChange();
  void MatchEnd();
  CCrossPlayer* OtherSide(const CCrossPlayer* side);
  bool IsComputer(const CCrossPlayer* side) const;
  bool IsChild(const CCrossPlayer* side) const { return side == &m_Child; }

  // ---- The child's move (cross_child_move.cpp) ----
  void PlayIdleStep();
  void PlayClick(const platform::Point& point);
  void PlayHover(const platform::Point& point);
  void RightMove(CCrossTile& cell, CCrossTile& tile);
  void WrongMove(CCrossTile& cell, CCrossTile& tile);
  void ExplanationDone();
  void WrongMoveBeeFlies();
  void WrongMoveBeePoints();
  void WrongMoveTileBack();
  void WrongMoveDone();
  void StopHints();
  void LandingStep();

  // ---- The bee's move (cross_bee_move.cpp) ----
  // The bee flies to (x, y), points three times, then the clips play;
  // `next` runs once they have ended.
  void BeePointsThenSays(double x, double y, SoundArgs clips, Step next);
  void BeePointArrived();
  void BeePointDone();
  void BeeFliesBeside(const CCrossPlayer& player);
  void ComputerMove();
  void ComputerPointsAtTile();
  void ComputerTakesTile();
  void ComputerFliesToCell();
  void ComputerMovesUpLeft();
  void ComputerPointsAtCell();
  void ComputerDrops();
  void ComputerLanded();

  // ---- Words won (cross_words_won.cpp) ----
  void AfterMove();
  void BeeAnnounceWord();
  void BeeFliesToPicture();
  void BeePointsAtPicture();
  void BeeSaysWord();
  void BeeSparkle();
  void BeePictureTaken();
  void WordsDone();
  void AskForPicture();
  void PictureIdleStep();
  void PictureClick(const platform::Point& point);
  void PictureToStack();
  void PictureTaken();
  void WrongPictureBeeFlies();
  void WrongPictureBeePoints();
  void WrongPictureDone();

  // ---- Gallery (cross_gallery_screen.cpp) ----
  void EnterGallery();
  void LoadGalleryPage();
  void ReleaseGalleryPictures();
  void GalleryStep();
  void GalleryClick(const platform::Point& point);

  // ---- Input (cross_input.cpp) ----
  // The exit guide's part of a click: true when it took the click.
  bool ExitGuideClick(const platform::Point& point);
  void LeaveGame();
  void HandleDebugKey(unsigned int character);

  // ---- State ----
  CFrameGate m_Gate;
  uint32_t m_nPlayTime = 0;
  uint32_t m_nIdleTime = 0;
  int m_nCorrect = 0;
  int m_nIncorrect = 0;
  int m_nDownAfterErrors = 0;
  int m_nUpBelowErrors = 0;
  bool m_bFirstWrongMoveDone = false;
  bool m_bPictureMistakeDone = false;
  bool m_bAfterExplanation = false;
  bool m_bInExplanation = false;
  int m_bInputEnabled = 0;
  int m_bDebugDisplay = 0;

  CStepMachine<CROSSGAME> m_Steps{this};
  PointHandler m_pClickHandler = nullptr;
  PointHandler m_pMoveHandler = nullptr;
  Step m_pAfterLanding = nullptr;

  CCrossBoard m_Board;
  CCrossPlayer m_Bee;
  CCrossPlayer m_Butterfly;
  CCrossPlayer m_Child;
  CCrossPlayer* m_pTurn = nullptr;
  // The side whose tile is moving or whose words are being taken.
  CCrossPlayer* m_pMover = nullptr;
  int m_nMode = kModeNone;
  int m_bDemo = 0;
  CCrossLetterLevel m_LetterLevel;
  CCrossDifficulty m_Difficulty;
  bool m_bLetterLevelLoweredThisVisit = false;

  // The move in progress.
  CCrossTile* m_pTargetCell = nullptr;
  CCrossTile* m_pMoveTile = nullptr;
  CCrossTile* m_pHoverCell = nullptr;
  // The words of the last move: which one is being taken, and its slot.
  int m_nWordIndex = 0;
  int m_nTakingSlot = -1;
  int m_nWordsPending = 0;
  // What the bee says once it has pointed, and what follows.
  SoundArgs m_BeeClips;
  Step m_pAfterBeeSays = nullptr;
  // The words the child won in this match, in the order won.
  std::vector<std::string> m_WonWords;
  // The menu's choice: a mode, or the demonstration (kModeNone).
  int m_nChosen = kModeNone;
  bool m_bMenuPromptDue = false;

  CFlcPlay m_Sparkle;
  bool m_bSparkling = false;
  CSoldierGuide m_Soldier;
  CGameObject m_Hand;
  int m_nHotSpotX = 0;
  int m_nHotSpotY = 0;
  platform::Point m_Mouse{};
  CGameObject m_NewGameButton;
  CGameObject m_ComputerBubble;
  CGameObject m_TwoPlayerBubble;
  CGameObject m_WavingButterfly;
  CGameObject m_DemoButton;
  CDib m_Background;

  // The gallery.
  std::array<CGameObject, kCrossGalleryPage> m_GalleryPictures;
  std::vector<std::string> m_GalleryWords;
  CGameObject m_ArrowUp;
  CGameObject m_ArrowDown;
  int m_nGalleryOffset = 0;
  int m_nGalleryCount = 0;
  int m_nGalleryHover = -1;
  // Pictures won this match still to appear, and whether the prompt has
  // opened the gallery.
  int m_nGalleryToReveal = 0;
  bool m_bGalleryOpen = false;
};
