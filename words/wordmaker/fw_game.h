// FWGAME: the word maker (game id 9025, catalogue and brain index 1,
// "THE_WORD_MAKER"). A left word and a right word come in on two blocks
// along the top of a field of seven columns and fall; the child steers the
// pair with the mouse into the column whose bucket holds their answer word
// and may drop it with a click. Each question has seven items, one for each
// column; every pair stacked uncovers thirty more rows of the game's
// picture in its column. Six questions make a game, five games the set;
// after a game the child goes on to the colouring book, which colours that
// game's picture and comes back here.
//
// The screens are a step machine (m_Steps) run on a 50 ms frame; the waits
// go on after the voice queue or the guide. fw_game.cpp holds the life
// phases, fw_intro.cpp the opening and the introduction played by the
// guide, fw_item.cpp an item's play (slide-in, steering, fall, landing, the
// guide's demonstration), fw_end.cpp the ends of a question and a game and
// the buckets screen, fw_input.cpp the clicks and keys, fw_draw.cpp the
// frame and the drawing; the row and the blocks have files of their own.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "display/pictures/dib.h"
#include "display/sprites/letter.h"
#include "objects/guides/flying_guide.h"
#include "objects/guides/soldier_guide.h"
#include "objects/sprite/game_object.h"
#include "platform/input.h"
#include "shell/game/ruzud_game.h"
#include "shell/game/shared_game_steps.h"
#include "shell/game/step_machine.h"
#include "words/wordmaker/fw_bubble.h"
#include "words/wordmaker/fw_row.h"

struct FWGameSection;

class FWGAME : public RuzudGame {
 public:
  using Step = void (FWGAME::*)();
  using ClickHandler = void (FWGAME::*)(const platform::Point&);

  static constexpr int kCatalogueIndex = 1;
  static constexpr int kBrainIndex = 1;
  static constexpr uint32_t kFrameInterval = 50;

  static constexpr const char* kDataFolder = "data\\fw\\";
  static constexpr const char* kBackgroundPicture = "bitmap\\fw\\bgr.jpg";
  static constexpr const char* kHandPicture = "bitmap\\fw\\handown.jpg";
  static constexpr const char* kFontPicture = "bitmap\\fw\\letter.jpg";
  static constexpr const char* kSecondFontPicture = "bitmap\\fw\\letter2.jpg";
  static constexpr const char* kCapPicture = "bitmap\\fw\\bb.jpg";
  static constexpr const char* kCranePicture = "bitmap\\fw\\crane.jpg";
  static constexpr const char* kBucketPicture = "bitmap\\fw\\bucket.jpg";
  static constexpr const char* kBucketsPicture = "bitmap\\fw\\buckets.jpg";
  static constexpr const char* kMousePicture = "bitmap\\fw\\mouse.jpg";
  static constexpr const char* kLipsLeftPicture = "bitmap\\fw\\lipsleft.jpg";
  static constexpr const char* kLipsRightPicture = "bitmap\\fw\\lipsrigh.jpg";
  static constexpr const char* kMusic = "mus\\fs.wav";
  // The fonts' key colour: white.
  static constexpr int kFontKey = 255;

  // The field: seven columns 78 wide from x 49; blocks slide in along y 59
  // and rest on a stack whose top block lies at y 312 - 30 x blocks.
  static constexpr int kFieldLeft = 49, kFieldRight = 595;
  static constexpr int kColumnWidth = 78;
  static constexpr int kMiddleColumn = 3;
  static constexpr int kTopY = 59;
  static constexpr int kStackBottomY = 312;
  static constexpr int kLeftInPlaceX = 283, kRightInPlaceEdge = 362;
  static constexpr int kGridTop = 39, kGridBottom = 342;
  static constexpr unsigned kGridPattern = 0x9249;
  // The picture under the stacks: 546 x 303, its bottom row at y 342.
  static constexpr int kPictureHeight = 303;
  static constexpr int kPictureBottomY = 342;
  static constexpr int kBucketBottomY = 441;
  static constexpr int kLipsLeftX = 19, kLipsRightX = 570, kLipsY = 62;
  static constexpr int kSoldierX = 588;
  static constexpr int kMouseX = 598, kMouseY = 300;
  static constexpr int kGuideHomeX = 580, kGuideHomeY = 150;
  // The mouse indicator's frames.
  enum MouseFrame { kMouseLeft = 0, kMouseNeutral = 1, kMouseRight = 2 };
  // Steering: a summed move of 40 moves the pair a column; 4 shows on the
  // indicator.
  static constexpr int kSteerStep = 40, kSteerShow = 4;
  static constexpr float kDropSpeed = 65.0f, kAutoFallSpeed = 50.0f;
  static constexpr int kAutoSlideFactor = 3;
  static constexpr int kFlashDraws = 50;

  // Timings (milliseconds).
  static constexpr uint32_t kWaitForGameTime = 10000;
  static constexpr uint32_t kReminderTime = 30000;
  static constexpr uint32_t kRetryTime = 4000;
  static constexpr uint32_t kMoveTime = 500;
  static constexpr uint32_t kPointTime = 2000;
  static constexpr uint32_t kIntroDropDelay = 1000;
  static constexpr uint32_t kEndScreenTime = 5000;

  FWGAME();
  ~FWGAME() override;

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
  // ---- The opening and the introduction (fw_intro.cpp) ------------------------
  void WaitForGameStep();
  void GuideClick(const platform::Point& point);
  void StartIntroduction();
  void IntroSlideIn();
  void IntroSliding();
  void IntroGuideToBlock();
  void IntroMoveStep();
  void IntroOverAnswer();
  void IntroPoint();
  void IntroDrop();
  void IntroEnd();
  void IntroWaitStep();
  void IntroClick(const platform::Point& point);

  // ---- A game and its items (fw_item.cpp) ------------------------------------------
  // Starts a game: the record's game and level on a fresh entry; false
  // when the game's words cannot be played (the game is left).
  void StartGame();
  void StartQuestion();
  void NextItem();
  // The item from the top again: the pair slides in anew.
  void RestartItem();
  // The pair at the start of the slide-in, its words set, the left one said.
  void BeginSlideIn();
  // One tick of the slide-in; true once both blocks are in place.
  bool SlideInTick();
  void SlideInStep();
  void FallStep();
  void DropClick(const platform::Point& point);
  // Moves the pair one column (-1 left, +1 right) when it may go there.
  bool MovePair(int direction);
  void Steer(int dx);
  void Landed();
  void LandedRight();
  void LandedWrong();
  void RetryStep();
  void StartDemonstration();
  void DemonstrationGuide();
  void DemonstrationPointStep();
  void DemonstrationMoveStep();
  // Where a block's pieces stand for the current column.
  double LeftX(int column) const { return kFieldLeft + kColumnWidth * column; }
  double RightX(int column) const { return kRightInPlaceEdge - m_Right.Width() + kColumnWidth * (column - kMiddleColumn); }
  int StackTopY(int column) const { return kStackBottomY - CFWBubble::kBlockHeight * m_Row.Blocks(column); }
  void PlaceGuideBesideBlocks(bool fly);
  void SpeakWord(const std::string& word);
  // The guide's answer line: "audio\fnw\bird\L" + answer + ".wav".
  std::string AnswerLine() const;
  bool SpeaksLeftWord() const;
  bool SpeaksRightWord() const;

  // ---- The ends (fw_end.cpp) ------------------------------------------------------
  void EndQuestion();
  void EndGame();
  void RevealStep();
  void OpenBucketsScreen();
  void BucketsStep();
  // Reads the game's words and picture; false after the message when they
  // cannot be played.
  bool LoadGameWords(int game);
  // Leaves by the exit guide's message after the words could not be read.
  void LeaveOnBadWords();
  // LAST_GAME_PLAYED and LAST_LEVEL_PLAYED, once a game has started.
  void StoreGameAndLevel();

  // ---- Keys and the ways out (fw_input.cpp) -----------------------------------------
  void LeaveWithEscape();
  void NoClick(const platform::Point&) {}

  // ---- Drawing (fw_draw.cpp) ----------------------------------------------------------
  void ZeroStepClock() { m_Gate.m_nStepClock = 0; }
  void RestartGameTime() { m_Gate.m_nGameClock = 0; }
  void DrawGrid();
  void DrawScreen();
  void DrawColumns();
  void DrawMosaic();
  void DrawDebug();
  void FlashColumn(int column);
  void EmptyStep() {}

  FWGameSection& Record();

  CGameObject m_Hand;
  int m_nHotSpotX = 0, m_nHotSpotY = 0;
  CSoldierGuide m_Soldier;
  CFlyingGuide m_Guide;
  std::unique_ptr<CDib> m_pBackground;
  std::unique_ptr<CDib> m_pPicture;
  std::unique_ptr<CDib> m_pBuckets;
  CLetter m_Font;
  CLetter m_SecondFont;
  CFWRow m_Row;
  CFWBubble m_Left;
  CFWBubble m_Right;
  CGameObject m_Crane;
  CGameObject m_Cap;
  CGameObject m_Bucket;
  CGameObject m_MouseIndicator;
  CGameObject m_LipsLeft;
  CGameObject m_LipsRight;

  CStepMachine<FWGAME> m_Steps{this};
  ClickHandler m_pClick = &FWGAME::NoClick;
  CFrameGate m_Gate;

  // 1 on a fresh entry; 0 when the game came back from the colouring book
  // or the brain screen. A game has started once it is 0 and m_bStarted.
  int m_bFreshEntry = 1;
  bool m_bStarted = false;
  bool m_bWordsFailed = false;
  int m_bAutoPlay = 0;
  int m_bDebugDisplay = 0;
  // The introduction: it was started by a click on the guide (a click
  // during it starts a game).
  bool m_bIntroFromClick = false;
  bool m_bInIntroduction = false;

  // The item in play.
  int m_nItem = -1;
  int m_nColumn = kMiddleColumn;
  int m_nAnswerColumn = kMiddleColumn;
  int m_nWrongLandings = 0;
  bool m_bShown = false;
  bool m_bLeftInPlace = false;
  bool m_bItemInPlay = false;
  bool m_bSteering = false;
  bool m_bDropped = false;
  bool m_bDownMessageSaid = false;
  int m_nSteerSum = 0;
  bool m_bReachedAnswer = false;
  // The visit's counts and whether a question lowered the level.
  int m_nCorrect = 0;
  int m_nWrong = 0;
  bool m_bWentDown = false;

  // The columns' flashing after a landing.
  std::array<int, kFWColumns> m_nFlash{};
  // The picture lifted after the last question, and the buckets screen.
  int m_nLift = 0;
  bool m_bBucketsScreen = false;
  int m_nMosaic = 0;
  platform::Point m_Cursor{};
};
