// RBGAME: Zaduvud Izev (game id 9026, catalogue index 0, "#RBGAME"), a
// board game of rhyming words for one child against the computer or for two
// children. Each side has a car on a road of 40 squares; a turned card sends
// the car to the next square whose word rhymes with it, or to the square of
// its symbol. Slides carry cars up and down the road; the first car on
// square 36 or beyond wins, and its square chooses the prize (the critter
// collection or the picture puzzle).
//
// Everything timed runs as action lists (rb_sequencer.h), one action a
// frame. rb_game.cpp holds the life phases, the record and the ways out;
// rb_lists.cpp builds the lists of the screens and turns; rb_actions.cpp
// the actions; rb_input.cpp clicks, keys and the screen handlers;
// rb_draw.cpp the frame. The board, the pool and the cars have their own
// files.
#pragma once

#include <array>
#include <memory>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "display/pictures/dib.h"
#include "display/sprites/letter.h"
#include "media/flic/flic_play.h"
#include "media/sound/sound_args.h"
#include "objects/effects/wave_animation.h"
#include "objects/guides/bird_guide.h"
#include "objects/guides/flying_guide.h"
#include "objects/guides/soldier_guide.h"
#include "objects/sprite/game_button.h"
#include "objects/sprite/game_object.h"
#include "objects/sprite/rb_car.h"
#include "platform/input.h"
#include "shell/game/ruzud_game.h"
#include "shell/game/shared_game_steps.h"
#include "words/rb/rb_board.h"
#include "words/rb/rb_sequencer.h"
#include "words/rb/rb_word_pool.h"

struct RBGameSection;

class RBGAME : public RuzudGame {
 public:
  using Action = void (RBGAME::*)();
  using ClickHandler = void (RBGAME::*)(const platform::Point&);

  static constexpr int kCatalogueIndex = 0;
  static constexpr uint32_t kFrameInterval = 50;
  static constexpr int kMaxLevel = 4;
  static constexpr const char* kBackgroundPicture = "bitmap\\rb\\bgr.jpg";
  static constexpr const char* kScrollPicture = "bitmap\\rb\\bgscro.jpg";
  static constexpr const char* kHandPicture = "bitmap\\rb\\handown.jpg";
  static constexpr const char* kBubblePicture = "bitmap\\rb\\bubble.jpg";
  static constexpr const char* kCardPicture = "bitmap\\rb\\card.jpg";
  static constexpr const char* kMusic = "mus\\rb.wav";
  static constexpr int kCardX = 537, kCardY = 172, kCardFrames = 9;
  static constexpr int kCardWordX = 550, kCardWordY = 237, kCardWordWidth = 60, kCardWordHeight = 25;
  static constexpr int kBeeX = 540, kBeeY = 135;
  // The bee's other places: beside the deck (just above it, clear of the
  // road's squares), below it, above a button, above the second car, and
  // beside the end of the road (from the end square's word).
  static constexpr int kBesideDeckX = 553, kBesideDeckY = 104;
  static constexpr int kBelowDeckX = 555, kBelowDeckY = 284;
  static constexpr int kAboveButton = 70;
  static constexpr int kBeeAboveCar = 64;
  static constexpr int kBeeBesideEndX = 40, kBeeBesideEndY = -30;
  static constexpr int kWaveX = 346, kWaveY = 210;
  static constexpr int kPlusX = 200, kPlusY = 410, kMinusX = 242, kMinusY = 409, kHappyX = 291, kHappyY = 406;
  // The bird rests below the board beside the buttons, clear of every
  // square and car and of the bee below the deck.
  static constexpr int kBirdHomeX = 400, kBirdHomeY = 398, kBirdAwayX = 200, kBirdAwayY = 160;
  static constexpr int kBubbleX = 60, kBubbleY[2] = {120, 250};
  static constexpr int kSoldierX = 575;
  // Idle time before a waiting turn's hint: the car not yet moved (click
  // plus or minus), then, once that hint was given, the card's word again
  // while it still stands there; or moved (click the happy face).
  static constexpr uint32_t kHintTime = 20000;
  static constexpr uint32_t kCardHintTime = 15000;
  static constexpr uint32_t kMovedHintTime = 18000;

  RBGAME();
  ~RBGAME() override;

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

  // The level after a game: up by one after 3 or more right moves in a row
  // (to at most 4), else down by one after a wrong one (to at least 1).
  static int NextLevel(int level, int rightInRow, int wrongInRow);
  // Whether the right moves are at least half of the counted ones; a game
  // without a counted move is below half.
  static bool EarnsBrainItem(int right, int wrong);
  // The prize of the winner's square: 36, 37 the critters, 38, 39 the
  // picture puzzle.
  static int PrizeGame(int square);
  // The car a turn's slide test sends down its slide, or -1. Both cars are
  // looked at, the current one first; a car slides when it stands on a slide
  // start that it reached in this turn (not the square where it stood when
  // the turn began) and has not slid yet in this turn.
  static int CarToSlide(int current, const std::array<int, 2>& turnStart, const std::array<int, 2>& squares,
                        const std::array<bool, 2>& slid);
  // The winner of a game that ends: the current car when it stands at the
  // end of the road, else the other one there; -1 when neither does.
  static int CheckWinning(int current, const std::array<int, 2>& squares);

 private:
  // ---- Life, record, ways out (rb_game.cpp) ----
  bool LoadRhymeFile();
  void LoadCars();
  RBGameSection& Record();
  void LeaveAfterGame();
  void LeaveByGuide();

  // ---- Lists (rb_lists.cpp) ----
  void OpenChoiceScreen();
  void StartIntroduction();
  void StartRules();
  // Four pools, the squares and the deck dealt; both cars before the road.
  void DealGame();
  void NewGame();
  // `announce`: the turn passes with its sound first.
  void StartTurn(bool announce);
  void ContinueWordTurn();
  void ContinueSpecialTurn();
  void FinishRightMove();
  void StartCorrection();
  void StartSlide(int car);
  // The game ends when a car stands at the end of the road; without one
  // the rules' message, and the turn goes on.
  void StartGameEnd();
  // A turn whose card the rules cannot play: the car stays, the turn ends.
  void EndTurnUnplayed();
  // A fault of the data, shown once a visit for each message and family
  // (pool) of words: the message, the file and the word.
  void ReportOnce(const char* message, int pool, const std::string& word);
  // A clip group of the clip table, played by ActClips in list order.
  void Clips(std::vector<Action>& list, SoundArgs clips);

  // ---- Actions (rb_actions.cpp) ----
  void ActIdle();
  void ActSave() { m_Seq.Save(); }
  void ActReturn() { m_Seq.Return(); }
  void ActClips();
  void ActSayCarWord();
  void ActReadCard();
  void ActSayAimedWord();
  void ActSaySecondTake();
  void ActNameSymbol();
  void WaitVoice();
  void WaitGuide();
  void WaitCard();
  void WaitBird();
  void WaitFlic();
  void WaitSlide();
  void ActBeeBesideDeck();
  void ActBeeBelowDeck();
  void ActBeeToEnd();
  void ActBeeToSecondCar();
  void ActBeeToPlus();
  void ActBeeToMinus();
  void ActBeeToHappy();
  void ActBeePointTwice();
  void ActBeeHome();
  void ActBirdRemote();
  void ActAimCar();
  void ActAimSpecial();
  void ActCarForward();
  void ActCarBack();
  void ActCarToStart();
  void ActCarStepToAim();
  void ActBothStepToAims();
  void ActNoteStart();
  void ActCarBlink();
  void ActCarStopBlink();
  void ActLightCarSquare();
  void ActLightAimed();
  void ActUnlightAll();
  void ActBlinkAimed();
  void ActLightNextRuleSquare();
  void ActLightSymbol();
  void ActDimSymbol();
  void ActTurnCard();
  void ActShowCardWord();
  void ActHideCardWord();
  void ActBranchOnCard();
  void ActPressPlus();
  void ActPressMinus();
  void ActPressHappy();
  void ActSkipIfCarAtAim();
  void ActSkipIfBothAtAims();
  void ActEndIfAtEnd();
  void ActSlideTest();
  void HelperActionHandleCarBeforeSliding();
  void ActCutAnimation();
  void HelperActionChangeTurns();
  void ActCompareWithStart();
  void ActCompareCars();
  void ActPopUp();
  void ActSecondPopUp();
  void ActChildDrives();
  void ActJudge() { JudgeMove(); }
  void ActMarkRulesSeen();
  void ActNewGame();
  void ActStartRules();
  void WaitScroll();
  void ActResultFlic();
  void ActClosingVoice();
  void ActStartTurn();
  void ActMoveLevel();
  void ActStartResult();
  void ActLeave();
  void PlayFlic(const std::string& script);
  // Queues the clip and waits for the voice; no clip: on at once.
  void PlayClip(const std::string& clip);
  void BeeTo(int x, int y, int facing);
  // The car onto the square, noted as moved this turn.
  void MoveCar(int car, int square);

  // ---- Input and screen handlers (rb_input.cpp) ----
  void NoClick(const platform::Point&) {}
  void ChoiceClick(const platform::Point& point);
  void GameClick(const platform::Point& point);
  void JudgeMove();
  void NoScreen() {}
  void GameScreen();
  void ResultScreen();
  void ExplanationScreen();

  // ---- Drawing (rb_draw.cpp) ----
  void DrawScreen();
  void DrawDeck();
  void DrawDebug();

  CRBCar& Current() { return m_Cars[static_cast<std::size_t>(m_nCurrentCar)]; }
  CRBCar& Other() { return m_Cars[static_cast<std::size_t>(1 - m_nCurrentCar)]; }
  const RBCard& CurrentCard() const;
  bool ChildsTurn() const { return m_nPlayers == 2 || m_nCurrentCar == 1; }

  CRBSequencer<RBGAME> m_Seq{this, &RBGAME::ActIdle};
  Action m_pScreen = &RBGAME::NoScreen;
  ClickHandler m_pClick = &RBGAME::NoClick;
  CFrameGate m_Gate;

  CRBBoard m_Board;
  CWordPool m_Pool;
  std::string m_RhymePath;
  bool m_bRhymeFailed = false;
  std::vector<RBCard> m_Deck;
  int m_nCard = -1;
  CGameObject m_CardAnim;
  std::array<CGameObject, 5> m_CardFaces;
  bool m_bShowCardWord = false;
  // The card animation's frame: -1 hidden, 0..8 turning, 8 shown.
  int m_nCardFrame = -1;
  bool m_bSpecialTurn = false;
  bool m_bCardBlink = false;

  std::array<CRBCar, 2> m_Cars;
  int m_nCurrentCar = 0;
  int m_nPlayers = 1;
  // The game the record named while this one loaded: the one the child
  // came from.
  int m_nPreviousGame = 0;
  int m_nTurnStart = -1;
  // Where each car stood when the turn began.
  std::array<int, 2> m_TurnStartSquares{CRBCar::kStartSquare, CRBCar::kStartSquare};
  std::array<bool, 2> m_bSlid{};
  // The waiting turn's first hint (plus and minus) was given.
  bool m_bClickHintGiven = false;
  std::set<std::pair<std::string, int>> m_Reported;
  int m_nSlidingCar = -1;
  int m_nRuleSquare = -1;
  bool m_bGameOver = false;
  int m_nWinner = -1;

  int m_nRight = 0, m_nWrong = 0;
  int m_nRightInRow = 0, m_nWrongInRow = 0;
  int m_nLevel = 1;
  uint32_t m_nBlinkTimer = 0;
  bool m_bDebugDisplay = false;
  // A debug key's auto-play: the children's cars drive themselves.
  bool m_bAutoPlay = false;

  // The clip table: groups played in order by ActClips.
  std::vector<SoundArgs> m_ClipTable;
  std::size_t m_nClipIndex = 0;

  CFlyingGuide m_Bee;
  CBirdGuide m_Bird;
  CSoldierGuide m_Soldier;
  CWaveAnimation m_Wave;
  std::unique_ptr<CDib> m_pBackground;
  std::unique_ptr<CDib> m_pScroll;
  CGameObject m_Hand;
  int m_nHotX = 0, m_nHotY = 0;
  std::array<CGameObject, 2> m_Bubbles;
  bool m_bChoiceScreen = false;
  CGameButton m_Plus, m_Minus, m_Happy;
  CGameObject m_HappyTail;
  CLetter m_Font, m_Font2;
  CFlcPlay m_Flic;
  bool m_bFlicPlaying = false;
  bool m_bResultScreen = false;
  int m_nScrollX = 0;
  platform::Point m_Cursor{};
};
