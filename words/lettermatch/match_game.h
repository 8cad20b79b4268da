// MATCHGAME: the letter matching. Seven mothers hold cards with capitals (or
// words, abbreviations, long forms); their seven babies hold the matching
// small letters (or the same words in other forms). The babies walk away;
// the talking bird names an item, the child clicks the baby whose card
// matches, it walks back to its mother, both speak and the pair's cards turn
// yellow. Seven pairs end the game with a FLIC of the next scene's babies,
// and the next game starts at once. Five scenes, four levels of five cases.
//
// The game's files: match_game.cpp (the object, loading, the record and the
// ways out), match_setup.cpp (a game's set-up, the cards, the bird's
// questions), match_steps.cpp (the screens), match_input.cpp (clicks and
// keys), match_draw.cpp (the frame); match_family.cpp holds the mothers and
// babies and their path files, match_rules.cpp the rules without a screen.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "media/flic/flic_play.h"
#include "objects/anim/bee_mt.h"
#include "objects/anim/my_sprite_mt.h"
#include "objects/guides/soldier_guide.h"
#include "objects/sprite/game_object.h"
#include "platform/input.h"
#include "shell/game/random_draw.h"
#include "shell/game/ruzud_game.h"
#include "shell/game/screen_steps.h"
#include "shell/game/shared_game_steps.h"
#include "words/lettermatch/match_family.h"
#include "words/lettermatch/match_tables.h"

class MATCHGAME : public RuzudGame {
 public:
  using Step = void (MATCHGAME::*)();
  using ClickHandler = void (MATCHGAME::*)(const platform::Point&);
  using KeyHandler = void (MATCHGAME::*)(unsigned int);

  static constexpr int kStatsIndex = 6;
  static constexpr uint32_t kFrameInterval = 55;
  static constexpr int kStatusOpening = 101, kStatusPlayed = 103;

  static constexpr const char* kPictureFolder = "bitmap\\match\\";
  static constexpr const char* kHandPicture = "bitmap\\match\\hand.jpg";
  static constexpr const char* kBubblePicture = "bitmap\\match\\bubble01.jpg";
  static constexpr int kBubbleX = 40, kBubbleY = 0;
  static constexpr int kHintCardX = 54, kHintCardY = 14;
  static constexpr int kBirdX = 0, kBirdY = 50;
  static constexpr int kWalkFrames = 6, kMotherFrames = 6;
  static constexpr int kBirdTalkFrameTime = 2;
  static constexpr uint32_t kHintTime = 5960;
  static constexpr uint32_t kReminderRepeat = 23400;
  static constexpr uint32_t kFirstReminder = 2000, kReminder = 20000;
  static constexpr uint32_t kDemoOfferTime = 8800;
  static constexpr int kCardBlinks = 3;

  MATCHGAME();
  ~MATCHGAME() override;

  void SetupDirectSound(CDirectSoundInterface* sound) override;
  void HandleButtonDown(uint32_t flags, int x, int y) override;
  void HandleButtonUp(uint32_t flags, int x, int y) override;
  void HandleKeyDown(unsigned int character) override;
  void HandleMouseMove(uint32_t flags, int x, int y) override;
  void Release() override;
  void ProcessGame() override;
  int Initialize() override;
  void Start() override;
  void RestoreGameScreen() override {}
  int MillisecondsToNextFrame() const override { return static_cast<int>(m_Gate.MillisecondsUntilDue()); }

 private:
  // ---- The object and the record (match_game.cpp) ----
  void EnterShowPlayGameScreen();
  void InitializeShowPlayGameScreen();
  void StartShowPlayGameScreen();
  void ExitPlayGameScreen();
  void LeaveGame(bool byEscape);
  // A scene's two path files; empty when read, else the message naming the file.
  std::string ReadXYDataFile(int scene, MatchPaths* paths) const;

  // ---- A game (match_setup.cpp) ----
  void NextSession();
  void SetupNewGame();
  void SetupLetters();
  void LoadLetterBitmaps();
  void LoadGameBitmaps();
  void LoadPlayMusic();
  void SetupChildObjects(const MatchPaths& paths);
  void SetupParentObjects(const MatchPaths& paths);
  void AssignParentVO();
  void SelectLetter();
  void SelectLevelDialog();
  void SelectMatchLevelDialog1();
  void SelectMatchLevelDialog2();
  void BrainPower();
  // The path files failed at a scene change: the message, then the soldier's way out.
  void LeaveOnBadPaths(const std::string& message);
  size_t CardIndex(int slot) const {
    return static_cast<size_t>((m_nCurLevel * lettermatch::kCases + m_nCurCase) * lettermatch::kPairs + slot);
  }
  const lettermatch::Scene& CurrentScene() const { return lettermatch::kSceneTable[static_cast<size_t>(m_nCurScene)]; }
  CChildObject& AskedBaby() { return m_Babies[static_cast<size_t>(m_nSelLetterIndex)]; }
  CParentObject& AskedMother() { return m_Mothers[static_cast<size_t>(m_nSelLetterIndex)]; }

  // ---- The screens (match_steps.cpp) ----
  void TimerForShowingOpeningScreen();
  void TimerForShowingInitialGameScreen();
  void TimerForShowingWalkOutScreen();
  void TimerForShowingPlayGameScreen();
  void TimerForShowingMovingChildScreen();
  void TimerForShowingDemoScreen();
  void TimerForShowingGameFiniScreen();
  void GoToScreen(Step screen, int step);
  void NoScreen() {}

  template <typename... Ids>
  void BirdTalk(Ids... ids) {
    m_Bird.Talk(kBirdTalkFrameTime, static_cast<int>(sizeof...(Ids)), ids...);
  }
  bool Quiet() const { return IsQuiet(m_Bird); }
  void Wait(uint32_t ms) { m_Screen.StartPause(ms, m_nGameClock); }
  bool WaitOver() const { return m_Screen.IsPauseOver(m_nGameClock); }
  void NextStep(int step) { m_Screen.SetMyTimerGameStep(step); }
  int GameStep() const { return m_Screen.m_nGameStep; }

  // ---- Input (match_input.cpp) ----
  void NoClick(const platform::Point&) {}
  void NoKey(unsigned int) {}
  void MouseButtonClicksPlayGameScreen(const platform::Point& point);
  void ClickBaby(int baby);
  void ClickMother(int mother);
  void CountWrong();
  void CutReminder();
  void MainKeyDownFunc(unsigned int character);
  void KeyDownPlayGameFunc(unsigned int character);
  void ResetPlayGameScreen();

  // ---- Drawing (match_draw.cpp) ----
  void EndStep();
  void DrawScreen();

  // ---- Position and game state ----
  int m_nGame = 0, m_nLevel = 0, m_nCase = 0;
  int m_nCurScene = 0, m_nCurLevel = 0, m_nCurCase = 0;
  int m_nMatchedPairs = 0;
  int m_nTries = 0;
  int m_nGameWrong = 0;
  int m_nTotalWrong = 0, m_nTotalRight = 0;
  int m_nWrongSinceReview = 0;
  int m_nRightInGame = 0;
  int m_bBrainPower = 0;
  int m_bFirstVisit = 0, m_bFirstGameOfVisit = 0, m_bAnnounce = 0;
  int m_nStatus = kStatusOpening;
  uint32_t m_nReminderTime = 0, m_nDemoDeadline = 0, m_nHintEnd = 0;
  int m_bReminderTalking = 0, m_bDemoOffered = 0, m_bDemoShown = 0, m_bWaiting = 0, m_bFlicPlaying = 0;
  int m_bKeepPosition = 0;
  int m_bHintShown = 0;
  int m_nSelLetterIndex = -1;
  std::array<int, lettermatch::kPairs> m_nRandTableLetter{};
  std::array<bool, lettermatch::kPairs> m_bAsked{};
  int m_nBirdLetterSoundIndex = 0, m_nBirdShortSoundIndex = 0;
  int m_nFlicSound = -1;
  int m_nLoadedScene = -1;
  static int sReviewCounter;
  static int sFiniCounter;

  // ---- Pictures and objects ----
  CGameObject m_Hand;
  int m_nHandWidth = 0, m_nHandHeight = 0;
  platform::Point m_Mouse{};
  CSoldierGuide m_Soldier;
  CMySpriteMT m_Background;
  CBeeMT m_Bird;
  std::array<CMySpriteMT, CBeeMT::kFrameCount> m_BirdFrames;
  std::array<CMySpriteMT, lettermatch::kCardsPerTable> m_MotherCards, m_BabyCards, m_MotherYellow, m_BabyYellow;
  std::array<CMySpriteMT, kWalkFrames> m_WalkFrames;
  std::array<CMySpriteMT, lettermatch::kPairs * kMotherFrames> m_MotherFrames;
  std::array<CParentObject, lettermatch::kPairs> m_Mothers;
  std::array<CChildObject, lettermatch::kPairs> m_Babies;
  CMySpriteMT m_Bubble;
  CFlcPlay m_Flic;

  CScreenSteps<MATCHGAME> m_Screen{this};
  ClickHandler m_pButtonDown = nullptr;
  KeyHandler m_pKeyDown = nullptr;
  int m_bStarted = 0;
  CFrameGate m_Gate;
  RandomSource m_Random;
};
