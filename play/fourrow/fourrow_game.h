// FOURROWGAME: four in a row with candies (game id 9053, catalogue index 12,
// "CANDY_TIME"). A card names an attribute and a candy may go only on a free
// tile whose picture has it; four candies of one side in a line win, and
// the winner's jar fills with them. The child plays against the computer
// (the butterfly) or against a second child.
//
// The screens are a step machine (m_Steps): the current step runs once a
// frame; the waits go on after the voice queue, the butterfly's flight or an
// animation. The mouse handlers are members too, set by the steps.
// fourrow_game.cpp holds the life phases, fourrow_draw.cpp the frame and the
// drawing, fourrow_input.cpp the clicks and keys, fourrow_screens.cpp the
// start screen, the demonstration and the mode choice, fourrow_turns.cpp a
// game's turns, fourrow_end.cpp the end of a game, the jars, the clearing
// and the pop-ups; the board, the card, the players and the computer have
// files of their own.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "display/pictures/dib.h"
#include "display/sprites/letter.h"
#include "media/flic/flic_play.h"
#include "objects/guides/soldier_guide.h"
#include "objects/sprite/game_object.h"
#include "platform/input.h"
#include "play/fourrow/fourrow_board.h"
#include "play/fourrow/fourrow_candy_player.h"
#include "play/fourrow/fourrow_card.h"
#include "play/fourrow/fourrow_computer.h"
#include "play/fourrow/fourrow_sounds.h"
#include "shell/game/ruzud_game.h"
#include "shell/game/shared_game_steps.h"
#include "shell/game/step_machine.h"

struct FourRowGameSection;

class FOURROWGAME : public RuzudGame {
 public:
  using Step = void (FOURROWGAME::*)();
  using MouseHandler = void (FOURROWGAME::*)(const platform::Point&);

  // The game's row of the catalogue (progress and brain items).
  static constexpr int kCatalogueIndex = 12;
  static constexpr uint32_t kFrameInterval = 50;

  static constexpr const char* kBackgroundPicture = "bitmap\\fourrow\\bgr.jpg";
  static constexpr const char* kHandPicture = "bitmap\\fourrow\\handdown.jpg";
  static constexpr const char* kFontPicture = "bitmap\\fourrow\\letter.jpg";
  static constexpr const char* kBubblePicture = "bitmap\\fourrow\\bubble.jpg";
  static constexpr const char* kBirdPicture = "bitmap\\fourrow\\birdw.jpg";
  static constexpr const char* kMusic = "mus\\ct1.wav";
  static constexpr const char* kNoDataMessage = "Can't open param file";
  static constexpr const char* kBadBoardMessage =
      "The four-in-a-row board in data\\fourrow\\english\\fourrow.dat needs at least 4 rows and 4 columns, and a "
      "tile line for every tile.";
  static constexpr const char* kNoRedCardMessage = "Can't find red card";
  static constexpr const char* kNoDiagonalMessage = "Can't find diagolab for in a row";
  // The demonstration's card and tile.
  static constexpr const char* kDemoCardWord = "RED";
  static constexpr const char* kDemoTileWord = "BUTTON";
  // The hand's frames: plain, the first child's candy, the second child's.
  static constexpr int kHandFrames = 3;
  static constexpr int kHandPlain = 0, kHandFirstCandy = 1, kHandSecondCandy = 2;
  // The font's key colour.
  static constexpr int kFontKey = 255;
  static constexpr int kBirdFrames = 12;

  // Where things stand.
  static constexpr int kCardX = 174, kCardY = 10;
  static constexpr int kSoldierX = 440;
  static constexpr int kFirstChildX = 500, kFirstChildY = 0;
  static constexpr int kFirstJarX = 516, kFirstJarY = 420;
  static constexpr int kOtherPlayerX = 500, kOtherPlayerY = 239;
  static constexpr int kOtherJarX = 578, kOtherJarY = 420;
  // The butterfly's home on the start screen and in the two-children mode,
  // and against the child.
  static constexpr int kStartHomeX = 0, kStartHomeY = 350;
  static constexpr int kGameHomeX = 520, kGameHomeY = 260;
  // The mode-choice bubbles.
  static constexpr int kOneBubbleX = 155, kTwoBubbleX = 338, kBubbleY = 142;
  // The butterfly takes a tile from 65 pixels left of its right edge and 20
  // above it; it shows the card from 30 above.
  static constexpr int kTileApproachLeft = 65, kTileApproachUp = 20;
  static constexpr int kCardApproachUp = 30;
  // A pop-up character stands 16 left and 96 above its tile.
  static constexpr int kPopupLeft = 16, kPopupUp = 96;

  // Timings (milliseconds of the step clock).
  static constexpr uint32_t kStartInputDelay = 1000;
  static constexpr uint32_t kStartScreenTime = 13000;
  static constexpr uint32_t kModeInputDelay = 2000;
  static constexpr uint32_t kModeReminderStart = 600000;
  static constexpr uint32_t kModeReminderGap = 60001;
  static constexpr uint32_t kMoveReminderGap = 30000;

  // The players, by their place in m_Players.
  enum PlayerIndex { kFirstChildPlayer = 0, kSecondChildPlayer = 1, kComputerPlayer = 2 };

  FOURROWGAME();
  ~FOURROWGAME() override;

  // ---- The ten operations --------------------------------------------------
  void SetupDirectSound(CDirectSoundInterface* sound) override;
  void HandleButtonDown(uint32_t flags, int x, int y) override;
  void HandleKeyDown(unsigned int character) override;
  void HandleMouseMove(uint32_t flags, int x, int y) override;
  void Release() override;
  void ProcessGame() override;
  int Initialize() override;
  void Start() override;
  void RestoreGameScreen() override;
  int MillisecondsToNextFrame() const override { return static_cast<int>(m_Gate.MillisecondsUntilDue()); }

 private:
  // ---- The start screen, the demonstration and the mode choice
  // (fourrow_screens.cpp) ------------------------------------------------------
  void OpenStartScreen();
  void StartScreenStep();
  void StartScreenClick(const platform::Point& point);
  void StartDemonstration();
  void DemoFlyToCard();
  void DemoDrawRedCard();
  void DemoFlyAboveCard();
  void DemoPointAtCard();
  void DemoFlyToEdge();
  void DemoExplainTile();
  void DemoFlyToTile();
  void DemoPointAtTile();
  void DemoPlaceCandy();
  void DemoExplainLines();
  void DemoBlinkAcross();
  void DemoSayAcross();
  void DemoBlinkDown();
  void DemoSayDown();
  void DemoBlinkDiagonal();
  void DemoSayDiagonal();
  void DemoEnd();
  // Blinks the four tiles of a line through the demonstration's tile and
  // queues the line's sounds.
  void BlinkLine(const std::array<CFourRowTile*, kFourInARow>& line);
  // Says a line's voice once the blinking stops.
  void SayLine(const char* voice, Step next);
  void OpenModeChoice();
  void ModeChoiceStep();
  void ModeChoiceClick(const platform::Point& point);

  // ---- A game's turns (fourrow_turns.cpp) -------------------------------------
  void StartGame(int mode);
  void SayModeIntro();
  void SayComputerIntro();
  void SaySecondChildIntro();
  void TurnSwitch();
  // The game is over: four in a row, a full board, or no card word that
  // fits a free tile.
  bool HasGameEnded();
  void ChildMoveStep();
  void ChildClick(const platform::Point& point);
  void ChildMouseMove(const platform::Point& point);
  void ComputerMoveStep();
  void ComputerArrives();
  void ComputerTakesTile();
  void ComputerFliesHome();
  CCandyPlayer* NextPlayer();
  CCandyPlayer& FirstChild() { return m_Players[kFirstChildPlayer]; }
  CCandyPlayer& Computer() { return m_Players[kComputerPlayer]; }

  // ---- The end of a game (fourrow_end.cpp) ----------------------------------------
  void EndWithFourInARow();
  void EndWithDraw();
  // Passes the first child's counters to the record's progress.
  void PassProgress();
  void CollectNextCandy();
  void CandyLanded();
  void CandiesCollected();
  void EatCandies();
  void DropCandies();
  void WipeBoard();
  void WipeEnded();
  void StartPopup();
  void PopupOpen();
  void PopupTalk();
  void PopupClose();
  void PopupEnded();
  // Opens the pop-up animation of the character on ("flic\fourrow\<n>open.fls")
  // at the pop-up's place.
  void OpenPopupAnimation(const char* format);
  // The same, and waits for its end, then runs `next`.
  void PlayPopupAnimation(const char* format, Step next);
  // A tile for a pop-up character: even rows and columns.
  CFourRowTile* PopupTile();
  // The jar count the record keeps for a player.
  int& RecordJarCount(const CCandyPlayer& player);

  // ---- Drawing (fourrow_draw.cpp) ---------------------------------------------------
  // Every change of step starts the step clock again.
  void ZeroStepClock() { m_Gate.m_nStepClock = 0; }
  // The background, the board, the card, the exit guide, the jars and the
  // players; the turn's marks, the bubbles and the running animations when
  // the screen that shows has them.
  void DrawScreen();
  void DrawPlayers();
  void DrawDifficultyOverlay();
  void UpdateHand();
  void SetHandFrame(int frame);
  // Waits until `done` holds, drawing the screen, then runs `next`.
  void WaitFor(std::function<bool()> done, Step next);
  void WaitForVoice(Step next) { m_Steps.AfterVoice(nullptr, next); }
  void WaitForFlight(Step next) { m_Steps.AfterFlight(Computer(), nullptr, next); }

  // ---- Leaving and keys (fourrow_input.cpp) ----------------------------------------
  // Esc (`walk` false: the guide's message at once) or a click on the exit
  // guide (he walks off); through the brain screen when the visit earned
  // brain items.
  void LeaveGame(bool walk);
  void ChangeLevel(bool up);

  void EmptyStep() {}
  void SetupPlayers(int capacity);
  FourRowGameSection& Record();

  CGameObject m_Hand;
  int m_nHotSpotX = 0;
  int m_nHotSpotY = 0;
  CSoldierGuide m_Soldier;
  std::unique_ptr<CDib> m_pBackground;
  CLetter m_Font;
  CFourRowBoard m_Board;
  CFourRowCard m_Card;
  std::array<CCandyPlayer, 3> m_Players;
  CCandyPlayer* m_pCurrentPlayer = nullptr;
  CCandyPlayer* m_pOtherPlayer = nullptr;
  // 1: the child against the computer; 2: two children.
  int m_nMode = 1;
  std::unique_ptr<CFourRowDifficulty> m_pDifficulty;
  // The introductory voice of each mode plays once a visit.
  std::array<int, 2> m_bFirstTimeInMode{1, 1};
  // The first child's counters: tiles placed correctly, tiles chosen wrongly.
  int m_nPlacedCorrectly = 0;
  int m_nChosenWrongly = 0;
  int m_bFirstTurn = 0;

  // The mode choice's bubbles and the bird in the second.
  CGameObject m_Bubbles[2];
  CGameObject m_Bird;
  // The pop-ups: the catalogue's count, the two characters of the one that
  // plays, who is on, the player, its place and its tile.
  int m_nPopupCount = 0;
  int m_nPopupCharacters[2] = {0, 0};
  int m_nPopupTurn = 0;
  CFlcPlay m_Popup;
  bool m_bPopupShowing = false;
  platform::Point m_PopupPlace{};
  const CFourRowTile* m_pPopupTile = nullptr;

  // The demonstration's tile, the computer's tile, the winner and the
  // candy being collected.
  CFourRowTile* m_pDemoTile = nullptr;
  CFourRowTile* m_pMoveTile = nullptr;
  CCandyPlayer* m_pWinner = nullptr;
  int m_nCollecting = 0;

  CStepMachine<FOURROWGAME> m_Steps{this};
  MouseHandler m_pMouseDown = nullptr;
  MouseHandler m_pMouseMove = nullptr;
  CFrameGate m_Gate;
  // Milliseconds since the step began, where the step clock is set apart.
  uint32_t m_nTimeInStep = 0;
  int m_bInputEnabled = 0;
  int m_bOverlay = 0;
  // What the screen shows besides the board: the turn's marks, the bubbles.
  bool m_bShowMarks = false;
  bool m_bShowBubbles = false;
  bool m_bDrawnThisFrame = false;
  platform::Point m_Mouse{};
  const CFourRowTile* m_pTileUnderMouse = nullptr;
};
