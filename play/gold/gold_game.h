// GOLDGAME: the gold-cart game (game 9055). The child steers a train of
// three carts ("GOLD", "RUBY", "DIAMOND") left and right along the bottom
// of the screen with the mouse, read as relative moves. Pieces of three
// kinds fall from the top; each kind belongs to one cart. A piece caught
// in its own cart is counted aloud, one hitting another cart bounces off,
// one reaching the ground is lost. Spiders come down on their threads and
// steal the last piece of a cart. When all three carts are full their
// loads drive away, the filled-cart counts go up and the carts start
// empty. The level follows the catches and losses through the table of
// gold.dat. The record's "#GOLD" section keeps the level, the first-time
// flag, each cart's pieces and its filled carts.
//
// It is reached from the mine's spot in the hub and goes back there, by
// the exit soldier (clicked while the train touches him) or by Esc.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "display/pictures/dib.h"
#include "display/sprites/letter.h"
#include "objects/guides/flying_guide.h"
#include "objects/guides/soldier_guide.h"
#include "objects/sprite/game_object.h"
#include "platform/input.h"
#include "play/gold/gold_cart.h"
#include "play/gold/gold_data.h"
#include "play/gold/gold_level.h"
#include "play/gold/gold_piece.h"
#include "play/gold/gold_spider.h"
#include "shell/game/ruzud_game.h"
#include "shell/game/shared_game_steps.h"
#include "shell/game/step_machine.h"

struct GoldSection;

class GOLDGAME : public RuzudGame {
 public:
  using Step = void (GOLDGAME::*)();
  using PointHandler = void (GOLDGAME::*)(const platform::Point&);

  static constexpr uint32_t kFrameInterval = 50;
  static constexpr int kMusicNumber = 4;
  static constexpr const char* kMusicPattern = "mus\\gold%d.wav";
  static constexpr const char* kBackgroundPicture = "bitmap\\gold\\bgr.jpg";
  static constexpr const char* kForegroundPicture = "bitmap\\gold\\frg.jpg";
  static constexpr const char* kHandPicture = "bitmap\\gold\\handown.jpg";
  static constexpr const char* kSpiderPicture = "bitmap\\gold\\spider.jpg";
  static constexpr const char* kTrainPicture = "bitmap\\gold\\wbl.jpg";
  static constexpr const char* kFontPicture = "bitmap\\gold\\letter.jpg";
  static constexpr const char* kShadowPicture = "bitmap\\gold\\shadow.jpg";
  static constexpr const char* kFirstTimeVoice = "audio\\a49004.wav";
  static constexpr const char* kFullCartVoices[] = {"audio\\a49006.wav", "audio\\a49007.wav", "audio\\a49008.wav"};
  static constexpr const char* kFullCartsVoice = "audio\\a49009.wav";
  static constexpr const char* kCountVoicePattern = "audio\\a%d.wav";
  static constexpr const char* kLoadShownSound = "audio\\frczing.wav";
  static constexpr const char* kLoadDrivesSound = "audio\\frcmov.wav";
  // The font's key colour.
  static constexpr int kFontKey = 255;
  // Each frame of a drop effect shows this long.
  static constexpr uint32_t kDropFrameTime = 500;

  static constexpr int kTrainFrames = 11;
  static constexpr int kTrainX = 200, kTrainY = 390;
  static constexpr int kTrainStep = 10;
  static constexpr int kTrainLeftmost = -100;
  // The first cart stands this far right of and below the character.
  static constexpr int kFirstCartDX = 65, kFirstCartDY = 35;
  static constexpr int kCentreX = 320, kCentreY = 240;
  static constexpr int kMothX = 20, kMothY = 20;
  static constexpr int kSoldierX = 0;
  static constexpr int kPieceCount = kGoldPiecesPerKind * kGoldCartCount;
  // From this level on a catch is not counted aloud.
  static constexpr int kSilentCountLevel = 5;
  // The carts' voice slots, in the train's order.
  static constexpr int kCartSounds[kGoldCartCount] = {3, 1, 2};

  GOLDGAME();
  ~GOLDGAME() override;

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
  // ---- Life (gold_game.cpp) ----
  GoldSection* Record() const;
  bool LoadCatalogue();
  void LoadPieces();

  // ---- Steps (gold_steps.cpp) ----
  void EmptyStep() {}
  void ZeroSecondClock() { m_Gate.m_nGameClock = 0; }
  void SetupPlay();
  void PlayStep();
  void StartFullCarts();
  void ShowLoads();
  void DriveLoadsStep();
  void AfterLoadsGone();
  void ResumePlay();
  void Caught(CGoldPiece& piece);
  void Lost(CGoldPiece& piece, bool atBottom);
  void ApplyLevelChange();
  void StepPieces();
  void StepSpiders();
  bool AllCartsFull() const;
  void MoveTrain(int dx);
  void PlaceCarts();

  // A frame while the play waits: the spiders and the scene.
  void AnimateScene();
  void DrawScene();
  void DrawDebugOverlay();

  // ---- Input (gold_input.cpp) ----
  void NoPoint(const platform::Point&) {}
  void SteerTrain(const platform::Point& point);
  void Leave();

  CGameObject m_Hand;
  platform::Point m_Cursor{};
  platform::Point m_PreviousPoint{};
  int m_bMoveAllowed = 0;
  int m_nMoveSum = 0;
  int m_bClicksEnabled = 0;
  bool m_bLeaving = false;
  bool m_bLoaded = false;

  CDib m_Background;
  CGameObject m_Foreground;
  CSoldierGuide m_Soldier;
  CFlyingGuide m_Moth;
  CFrameGate m_Gate;
  int m_bDebugOverlay = 0;

  GoldData m_Data;
  CGameObject m_Train;
  std::array<CGoldCartPiece, kGoldCartCount> m_Carts;
  CLetter m_Font;
  CGameObject m_Shadow;
  // The pictures of the pieces: kind k, alternate a at k * alternates + a;
  // the drop effects by kind.
  std::vector<std::unique_ptr<CGameObject>> m_PiecePictures;
  std::array<CGameObject, kGoldCartCount> m_DropPictures;
  std::array<CGoldPiece, kPieceCount> m_Pieces;
  CGoldSpiders m_Spiders;
  CGoldLevelManager m_Levels;
  int m_nDrivingLoads = 0;

  CStepMachine<GOLDGAME> m_Steps{this};
  PointHandler m_pClickHandler = &GOLDGAME::NoPoint;
  PointHandler m_pMoveHandler = &GOLDGAME::NoPoint;
};
