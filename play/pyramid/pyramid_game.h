// PYRAMIDGAME: the block hunt (game 9038, stats index 4). Tiles with
// pictures lie in a pyramid of layers; the child picks two takeable tiles
// with the same face, hears them named and sees them go. One player plays
// for stickers (a sheet of 11 in the player record's "#PYRAMIDGAME"), two
// players take turns for the higher score, and the bird can play a board
// by itself as a demonstration. The level follows the child's misses.
//
// Screens are steps of `m_Steps`: the start screen with its three choices,
// the openings, the turns (with the turn timer), the hint, the removal of
// a pair, the end of a board and the sticker award. The rules of the tiles
// are pyramid_rules.h; the catalogue is pyramid_data.h.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "display/pictures/dib.h"
#include "media/flic/flic_play.h"
#include "media/sound/sound_table.h"
#include "objects/effects/rolling_number.h"
#include "objects/effects/wave_animation.h"
#include "objects/guides/bird_guide.h"
#include "objects/guides/soldier_guide.h"
#include "objects/sprite/game_button.h"
#include "objects/sprite/game_object.h"
#include "platform/input.h"
#include "play/pyramid/pyramid_data.h"
#include "play/pyramid/pyramid_rules.h"
#include "play/pyramid/pyramid_tile.h"
#include "players/record/activity_sections.h"
#include "shell/game/ruzud_game.h"
#include "shell/game/shared_game_steps.h"
#include "shell/game/step_machine.h"

class PYRAMIDGAME : public RuzudGame {
 public:
  using Step = void (PYRAMIDGAME::*)();
  using PointHandler = void (PYRAMIDGAME::*)(const platform::Point&);

  enum Sound : int {
    kClickSound = 1,
    kNotTakeableSound = 2,
    kTwoPlayerPraise = 3,  // 3..5
    kOnePlayerPraise = 6,  // 6..8
    kYeah7Sound = 9,
    kYeah8Sound = 10,
    kBingSound = 11,
    kSecondPlayerTimeout = 13,
    kFirstPlayerTimeout = 14,
    kHintSound = 16,
    kNoPairSound = 17,
    kSilence10 = 18,
    kSilence20 = 19,
    kSilence05 = 20,
    kTurnPassesSound = 21,
  };
  static const SoundTableEntry kSounds[];

  static constexpr int kStatsIndex = 4;
  static constexpr uint32_t kFrameInterval = 50;
  static constexpr uint32_t kStartInputDelay = 1000;
  static constexpr uint32_t kInvitationRepeat = 30000;
  // The turn times out when its music has not moved for this long.
  static constexpr uint32_t kStalledTimerTimeout = 5000;
  static constexpr int kHintDraws = 20;
  static constexpr int kPanelRed = 161, kPanelGreen = 85, kPanelBlue = 255;
  static constexpr int kTimerBarX = 184, kTimerBarY = 8, kTimerBarBottom = 20;
  static constexpr int kStickerX = 70, kStickerStep = 45, kStickerY = 422;
  static constexpr int kCardX = 510, kCard1Y = 12, kCard2Y = 182;
  static constexpr int kScoreX = 540, kScore1Y = 130, kScore2Y = 300;
  static constexpr int kWaveX = 346, kWaveY = 210;
  static constexpr int kArrowX = 510, kArrowY = 12;
  static constexpr int kBirdY = 250;
  // The bird's place beside the board, in the panel under the cards.
  static constexpr int kBirdBoardX = 540, kBirdBoardY = 340;
  static constexpr int kChoiceY = 60;
  // The most levels the developer's layout button goes through.
  static constexpr int kDeveloperLevels = 6;

  static constexpr const char* kBackgroundPicture = "bitmap\\pyramid\\bgr.jpg";
  static constexpr const char* kHandPicture = "bitmap\\pyramid\\handown.jpg";
  static constexpr const char* kStackPicture = "bitmap\\pyramid\\smstack.jpg";
  static constexpr const char* kBubblePicture = "bitmap\\rb\\bubble.jpg";
  static constexpr const char* kArrowPicture = "bitmap\\pyramid\\arrow.jpg";
  static constexpr const char* kLeadCardPicture = "bitmap\\pyramid\\wblcard2.jpg";
  static constexpr const char* kSecondCardPicture = "bitmap\\pyramid\\plr2card.jpg";
  static constexpr const char* kDigitsPicture = "bitmap\\common\\safenum.jpg";
  static constexpr const char* kHighlightPicture = "bitmap\\pyramid\\tilehi1.jpg";
  static constexpr const char* kShadowPicture = "bitmap\\pyramid\\tileshad.jpg";
  static constexpr const char* kSparkleScript = "flic\\pyramid\\sparkle.fls";

  PYRAMIDGAME();
  ~PYRAMIDGAME() override;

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
  // ---- The board (pyramid_board.cpp) ----
  // Reads the record's level (or the demonstration's board), checks it and
  // lays it; a board that cannot be laid shows why and answers 0.
  int LoadBoard();
  void DealFaces(const PyramidBoardData& data);
  void ReleaseBoard();
  std::span<CPyramidTile> Tiles() { return {m_Tiles.data(), static_cast<size_t>(m_nTileCount)}; }
  std::span<const CPyramidTile> Tiles() const { return {m_Tiles.data(), static_cast<size_t>(m_nTileCount)}; }
  int Rule() const;
  void RebuildMovableList(bool anew);
  int TilesLeft() const;
  int TileIndex(const CPyramidTile* tile) const;
  // Dialog 149: the movable rule's four values, asked before the board.
  void AskMovableSettings();

  // ---- Steps (pyramid_steps.cpp) ----
  void EmptyStep() {}
  void ZeroStepClock() { m_Gate.m_nStepClock = 0; }
  void StartScreen();
  void StartScreenStep();
  void BeginGame();
  void StartTurn();
  void TurnStep();
  void TimeOut();
  void StartHint();
  void HintListStep();
  void HintPairStep();
  void ResolvePicks();
  void RemovePair();
  void EndOfMove();
  void BoardOver();
  void AfterBoardVoices();
  void AfterBoard();
  void StartStickerAward();
  void FinishStickerAward();
  void LeftStep() { m_Steps.Draw(); }

  // ---- Drawing ----
  void DrawStartScreen();
  void DrawBoard();
  void DrawTimerBar();
  void DrawDebugOverlay();

  // ---- Stickers ----
  int EarnedStickers() const;
  void RenewStickersWhenFull();
  void LoadStickerButtons();

  // ---- Input (pyramid_input.cpp) ----
  void ClickStart(const platform::Point& point);
  void ClickPlay(const platform::Point& point);
  void ClickDeveloperButtons(const platform::Point& point, bool* handled);
  void NoPoint(const platform::Point&) {}
  void ApplyLeavingRule();
  void PlainExit();
  void ExitFlow();
  void Reload();

  // Record fields.
  PyramidGameSection* Section() const;
  PyramidLevel RecordLevel() const;
  void SetRecordLevel(PyramidLevel level);

  CGameObject m_Hand;
  int m_nHandHalfWidth = 0, m_nHandHeight = 0;
  platform::Point m_Cursor{};
  int m_bInputEnabled = 0;
  int m_bClicksEnabled = 0;
  CDib m_Background;
  CSoldierGuide m_Soldier;
  CBirdGuide m_Bird;
  CWaveAnimation m_Wave;
  std::array<CRollingNumber, 2> m_Scores;
  CGameObject m_Stack, m_Arrow;
  std::array<CGameObject, 2> m_Bubbles;
  std::array<CGameButton, 2> m_Cards;
  bool m_bSecondCard = false;
  std::array<CGameObject, 3> m_Choices;
  std::array<bool, 3> m_ChoiceLoaded{};
  std::array<CGameObject, 3> m_DeveloperButtons;
  std::array<CGameButton, kNumStickers> m_Stickers;
  CGameButton m_NewSticker;
  CFlcPlay m_Sparkle;
  CGameObject m_Highlight, m_Shadow;
  CFrameGate m_Gate;

  // The board.
  std::array<CPyramidTile, kMaxPyramidTiles> m_Tiles;
  int m_nTileCount = 0;
  // One object per face of the tile set: its picture (a placeholder when
  // the file is missing) is the frame of the tiles with that face.
  std::array<CGameObject, kMaxPyramidFaces> m_FacePictures;
  int m_nFaceCount = 0;
  std::vector<CPyramidTile*> m_Movable;
  PyramidMovableRule m_MovableRule;
  int m_nTimerCount = 0;
  int m_nTimerIndex = 0;
  uint32_t m_nTimerStall = 0;
  uint32_t m_nLastTimerPosition = 0;
  CPyramidTile* m_pFirst = nullptr;
  CPyramidTile* m_pSecond = nullptr;
  int m_nHintDraws = 0;
  // The picks are the hint's: its pair is no answer of the child's.
  int m_bHintPair = 0;

  // The game.
  int m_nPlayers = -1;
  int m_nCurrentPlayer = -1;
  std::array<int, 2> m_Score{};
  std::array<int, 2> mPlayerMisses{};
  int m_nTimeoutRun = 0;
  int m_bDemo = 0;
  int m_bCheat = 0;
  int m_bDeveloper = 0;
  int m_nChoice = -1;
  int m_nCorrect = 0, m_nIncorrect = 0;
  int m_nBoardPercent = 0;
  int m_bBoardCleared = 0;
  int m_bStickerAward = 0;
  int m_nNewSticker = -1;

  CStepMachine<PYRAMIDGAME> m_Steps{this};
  PointHandler m_pClickHandler = &PYRAMIDGAME::NoPoint;
};
