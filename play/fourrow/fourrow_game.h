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
// drawing, fourrow_input.cpp the clicks and keys; the board, the card, the
// players and the computer have files of their own.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "display/pictures/dib.h"
#include "display/sprites/letter.h"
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
  static constexpr const char* kMusic = "mus\\ct1.wav";
  static constexpr const char* kNoDataMessage = "Can't open param file";
  static constexpr const char* kBadBoardMessage =
      "The four-in-a-row board in data\\fourrow\\english\\fourrow.dat needs at least 4 rows and 4 columns, and a "
      "tile line for every tile.";
  // The hand's frames: plain, the first child's candy, the second child's.
  static constexpr int kHandFrames = 3;
  static constexpr int kHandPlain = 0, kHandFirstCandy = 1, kHandSecondCandy = 2;
  // The font's key colour.
  static constexpr int kFontKey = 255;

  // Where things stand.
  static constexpr int kCardX = 174, kCardY = 10;
  static constexpr int kSoldierX = 440;
  static constexpr int kFirstChildX = 500, kFirstChildY = 0;
  static constexpr int kFirstJarX = 516, kFirstJarY = 420;
  static constexpr int kOtherPlayerX = 500, kOtherPlayerY = 239;
  static constexpr int kOtherJarX = 578, kOtherJarY = 420;
  // The butterfly's home on the start screen and in the two-children mode.
  static constexpr int kStartHomeX = 0, kStartHomeY = 350;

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

  // ---- What the tests and the overlay read ------------------------------------
  CFourRowBoard& GetBoard() { return m_Board; }
  const CFourRowDifficulty* GetDifficulty() const { return m_pDifficulty.get(); }

 private:
  // ---- Steps ---------------------------------------------------------------
  void EmptyStep() {}
  // The screen as it stands, waiting for the exit guide or Esc.
  void ShowScreenStep();

  // Every change of step starts the step clock again.
  void ZeroStepClock() { m_Gate.m_nStepClock = 0; }

  // ---- Drawing ---------------------------------------------------------------
  // The background, the board, the card, the exit guide, the jars and the
  // players, as the screen that shows wants them.
  void DrawScreen();
  void DrawDifficultyOverlay();
  void UpdateHand();

  // ---- Leaving -------------------------------------------------------------
  // Esc (`walk` false: the guide's message at once) or a click on the exit
  // guide (he walks off); through the brain screen when the visit earned
  // brain items.
  void LeaveGame(bool walk);

  void SetupPlayers(int capacity);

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
  int m_nDownCount = 0;
  int m_nUpCount = 0;
  // The introductory voice of each mode plays once a visit.
  std::array<int, 2> m_bFirstTimeInMode{1, 1};
  // The first child's counters: tiles placed correctly, tiles chosen wrongly.
  int m_nPlacedCorrectly = 0;
  int m_nChosenWrongly = 0;

  CStepMachine<FOURROWGAME> m_Steps{this};
  MouseHandler m_pMouseDown = nullptr;
  MouseHandler m_pMouseMove = nullptr;
  CFrameGate m_Gate;
  int m_bInputEnabled = 0;
  int m_bOverlay = 0;
  int m_bGameRunning = 0;
  platform::Point m_Mouse{};
  const CFourRowTile* m_pTileUnderMouse = nullptr;
};
