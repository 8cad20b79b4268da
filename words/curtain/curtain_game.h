// CURTAINGAME: the Rored Azurado. A word frame holds eight rhyming word
// pairs whose letters hide under masks. The talking bird names a letter;
// the child clicks the picture card that shows it, and the letter flies
// from the card into its cell. When a pair's letters are all in place the
// bird says both words, each is underlined in turn, and the pair's short
// animation plays. The 51 letters are split over seven sessions, chosen with
// seven session buttons; three levels differ in the cards' looks and in the
// hint. A finished session earns a brain item.
//
// The game's files: curtain_game.cpp (the object, its start and release,
// the record and the ways out), curtain_rules.cpp (sessions, cards, the
// letter order, judging, hints' counts, levels), curtain_steps.cpp and
// curtain_match_steps.cpp (the screens), curtain_input.cpp (clicks, mouse
// and keys), curtain_draw.cpp (the frame and its drawing); the word frame,
// the flying letter and the picture cards have files of their own.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "media/flic/flic_play.h"
#include "objects/anim/bee_mt.h"
#include "objects/anim/button_mouse_over.h"
#include "objects/anim/my_sprite_mt.h"
#include "objects/guides/soldier_guide.h"
#include "objects/sprite/game_object.h"
#include "platform/input.h"
#include "shell/game/random_draw.h"
#include "shell/game/ruzud_game.h"
#include "shell/game/screen_steps.h"
#include "shell/game/shared_game_steps.h"
#include "words/curtain/curtain_sounds.h"
#include "words/curtain/curtain_tables.h"
#include "words/curtain/letter_fly.h"
#include "words/curtain/pict_letter.h"
#include "words/curtain/word_frame.h"

class CURTAINGAME : public RuzudGame {
 public:
  using Step = void (CURTAINGAME::*)();
  using ClickHandler = void (CURTAINGAME::*)(const platform::Point&);
  using KeyHandler = void (CURTAINGAME::*)(unsigned int);

  // The catalogue (progress) and brain index.
  static constexpr int kStatsIndex = 7;
  static constexpr uint32_t kFrameInterval = 55;

  // ---- Pictures and where they stand ----
  static constexpr const char* kPictureFolder = "bitmap\\curtain\\";
  static constexpr const char* kBackgroundPicture = "bitmap\\curtain\\bkgd03.jpg";
  static constexpr const char* kWordFramePicture = "bitmap\\curtain\\wordFram.jpg";
  static constexpr const char* kFlyingLettersPicture = "bitmap\\curtain\\flyLetrs.jpg";
  static constexpr const char* kBubblePicture = "bitmap\\curtain\\bubble02.jpg";
  static constexpr const char* kUpperHintsPicture = "bitmap\\curtain\\letHintU.jpg";
  static constexpr const char* kLowerHintsPicture = "bitmap\\curtain\\letHintL.jpg";
  static constexpr const char* kFlicFramePicture = "bitmap\\curtain\\framFlic.jpg";
  static constexpr const char* kHandPicture = "bitmap\\curtain\\hand.jpg";
  // A card's strip: the upper-case letter then "lower.jpg".
  static constexpr const char* kCardStripFormat = "bitmap\\curtain\\%clower.jpg";
  static constexpr const char* kWordPictureFormat = "bitmap\\curtain\\%s.jpg";
  static constexpr std::array<const char*, curtain::kSessions> kSessionButtonPictures = {
      "bitmap\\curtain\\button01.jpg", "bitmap\\curtain\\button02.jpg", "bitmap\\curtain\\button03.jpg",
      "bitmap\\curtain\\button04.jpg", "bitmap\\curtain\\button05.jpg", "bitmap\\curtain\\button06.jpg",
      "bitmap\\curtain\\button07.jpg"};
  static constexpr std::array<const char*, curtain::kSessions> kSessionMusic = {
      "mus\\rbm1.wav", "mus\\rbm2.wav", "mus\\rbm3.wav", "mus\\rbm4.wav",
      "mus\\rbm5.wav", "mus\\rbm6.wav", "mus\\rbm7.wav"};
  static constexpr std::array<int, curtain::kSessions> kSessionButtonX = {178, 240, 304, 365, 428, 490, 553};
  static constexpr int kSessionButtonY = 438;
  static constexpr int kSessionButtonFrames = 3;
  static constexpr int kWordFrameX = 0, kWordFrameY = 33;
  static constexpr int kFlicFrameX = 230, kFlicFrameY = 33;
  // The animation stands inside its frame.
  static constexpr int kFlicInset = 3;
  static constexpr int kBubbleX = 40, kBubbleY = 230;
  // The hint letter inside the bubble: upper case at level 0, lower at 1.
  static constexpr int kUpperHintX = 37, kLowerHintX = 38, kHintY = 17;
  // The bird's home: left of every card, under the word frame, by the bubble.
  static constexpr int kBirdX = 0, kBirdY = 280;
  static constexpr int kSoldierX = 5;
  // The hand's start: centred, above the session buttons.
  static constexpr int kHandStartX = 320, kHandStartY = 380, kHandAboveBottom = 50;

  // ---- Timing ----
  static constexpr int kBirdTalkFrameTime = 2;
  static constexpr uint32_t kIdleWait = 20000;
  static constexpr uint32_t kBubbleTime = 4000;
  static constexpr uint32_t kLevel3HintTime = 6000;
  static constexpr uint32_t kChangeSessionTime = 5000;
  static constexpr int kButtonPressTime = 300;
  // The session buttons blink this many times when the bird asks for one.
  static constexpr int kButtonBlinks = 5;
  // The bird's pointing frames it waits for: the last of each side.
  static constexpr int kPointRightDone = 56, kPointLeftDone = 48;

  // The screens' states.
  enum State { kStateOpening = 101, kStatePlaying = 102, kStateChoosing = 103, kStateAllDone = 104 };
  static constexpr int kNoSession = -99;

  CURTAINGAME();
  ~CURTAINGAME() override;

  // ---- The ten slots ----
  void SetupDirectSound(CDirectSoundInterface* sound) override;
  void HandleButtonDown(uint32_t flags, int x, int y) override;
  void HandleButtonUp(uint32_t flags, int x, int y) override;
  void HandleKeyDown(unsigned int character) override;
  void HandleMouseMove(uint32_t flags, int x, int y) override;
  void Release() override;
  void ProcessGame() override;
  int Initialize() override;
  void Start() override;
  void RestoreGameScreen() override;
  int MillisecondsToNextFrame() const override { return static_cast<int>(m_Gate.MillisecondsUntilDue()); }

 private:
  // ---- The object and the record (curtain_game.cpp) ----
  void EnterShowPlayGameScreen();
  void LoadBitmapsOnce();
  void StartShowPlayGameScreen();
  void ReadRecord();
  void ExitPlayGameScreen();
  // Esc or the soldier: through the brain screen when a session was
  // finished in this visit, else the soldier's exit message.
  void LeaveGame(bool byEscape);
  void LoadPlayMusic(int session);

  // ---- Rules (curtain_rules.cpp) ----
  void SetupNewGame();
  void LoadGameBitmaps();
  void LoadCard(int letter);
  void SetupPictures();
  void SelectLetters4Game();
  // The flying letter at the current letter's card.
  void SetupFlyingLetter();
  // The bird asks for the current letter.
  void SelectLevelDialog();
  // A click on the session's cards (state 102).
  void JudgeCardClick(const platform::Point& point);
  void BrainPower();
  void ResetForNextCompleteRhymeGame();
  void RevealSession(int session);
  void CoverSession(int session);
  // The cards of the order positions still to come blink / look as the level has them.
  void BlinkRemainingCards();
  void ResetRemainingCards();
  CPictLetter& Card(int letter) { return m_Cards[static_cast<size_t>(letter)]; }
  const curtain::Session& CurrentSession() const { return curtain::kSessionTable[static_cast<size_t>(m_nSession)]; }
  int SessionCount() const { return CurrentSession().count; }
  bool IsSessionFinished(int session) const;

  // ---- The screens (curtain_steps.cpp, curtain_match_steps.cpp) ----
  void TimerForShowingOpeningScreen();
  void TimerForShowingSelectSessionScreen();
  void TimerForShowingPlayGameScreen();
  void TimerForShowingDemo12Screen();
  void TimerForShowingDemo03Screen();
  void TimerForShowingCorrectMatchScreen();
  void TimerForShowingChangeSessionScreen();
  void TimerForShowingFiniScreen();
  void TimerForShowingRhymeAnimScreen();
  // Steps 3-6 of the opening and choose-session screens: the idle reminder
  // that makes the free session buttons blink, then back to `waitStep`.
  void RemindToChooseSession(int waitStep);
  // A completed row's show, the correct-match screen's steps 9-15 that the
  // finish and rhyme-animation screens repeat: phase 0 says the first word
  // and underlines it, 1-3 the second word, 4 opens the pair's animation, 5
  // waits for its end, 6 closes it and sends the bird home (a replay in the
  // rhyme animation keeps the bird where it is, and holds clicks back while
  // the animation plays). True when the phase has acted: the caller goes on.
  bool RowShowPhase(int phase, int row, bool replay);
  // A screen at a given step.
  void GoToScreen(Step screen, int step);

  // ---- The bird and the waits ----
  template <typename... Ids>
  void BirdTalk(Ids... ids) {
    m_Bird.Talk(kBirdTalkFrameTime, static_cast<int>(sizeof...(Ids)), ids...);
  }
  bool Quiet() const { return IsQuiet(m_Bird); }
  void Wait(uint32_t ms) { m_Screen.StartPause(ms, m_nGameClock); }
  bool WaitOver() const { return m_Screen.IsPauseOver(m_nGameClock); }
  void NextStep(int step) { m_Screen.SetMyTimerGameStep(step); }
  int GameStep() const { return m_Screen.m_nGameStep; }
  // Where the bird flies to point at a card, or at the end of a row.
  platform::Point CardBirdPoint(int letter) const;
  platform::Point RowBirdPoint(int row) const;

  // ---- Input (curtain_input.cpp) ----
  void NoClick(const platform::Point&) {}
  void NoKey(unsigned int) {}
  void MouseButtonClicksPlayGameScreen(const platform::Point& point);
  void MouseMovePlayGameScreen(const platform::Point& point);
  void MainKeyDownFunc(unsigned int character);
  void KeyDownPlayGameFunc(unsigned int character);
  void DebugKey(unsigned int character);
  void ClickBird();
  void ClickSessionButton(int button);
  void ClickWordFrame();
  void CancelClickedSessionButton();
  void ResetOtherButtons(int button);
  void StopButtonsBlinking();
  // The player's choice of a session: its button down with its sound, the
  // session set up, the play screen at `step`.
  void StartSession(int session, int step);

  // ---- Drawing (curtain_draw.cpp) ----
  // After each step: the bird's actions, the buttons' presses, the flying
  // letter, the soldier, then the screen.
  void EndStep();
  void DrawScreen();
  bool ScreenShowsCards() const;
  void DrawFlic();
  void OpenRowFlic(int row);

  // ---- Game state ----
  int m_nLevel = 0;
  int m_nNextLevel = 0;
  int m_nSession = 0;
  int m_nGameState = kStateOpening;
  std::array<int, curtain::kMaxSessionLetters> m_nLetterOrder{};
  int m_nSelLetterIndex = 0;
  int m_nCurrentLetter = 0;
  int m_nMatchedIndex = 0;
  int m_nCompletedRow = -1;
  // The card the level-2 demonstration shows (drawn from the session's).
  int m_nDemoLetter = 0;
  int m_nWrongInARow = 0;
  int m_nSessionWrong = 0;
  int m_nTotalCorrect = 0;
  int m_nTotalWrong = 0;
  int m_bReady = 0;
  int m_bFirstTime = 1;
  int m_bResume = 0;
  int m_bFinishedAllPairs = 0;
  int m_bBrainPower = 0;
  int m_bDemo12Played = 0;
  int m_bDemo3Played = 0;
  int m_bPlayMatchVO = 1;
  std::array<int, curtain::kSessions> m_bSessionFini{};
  int m_bBubbleHint = 0;
  int m_bLevel3Hint = 0;
  // 0 none, 1 after the second wrong click in a row, 2 after the idle wait.
  int m_nHintRequest = 0;
  int m_bFlicShown = 0;
  int m_nClickedSession = kNoSession;
  int m_bFirstSetup = 0;
  int m_bCardsSetUp = 0;
  // The session buttons that blink to remind: the last one started.
  int m_nLastBlinkingButton = -1;
  // The four lines after a match are said in turn for the whole run.
  static int sMatchLineCounter;

  // ---- Pictures and objects ----
  CGameObject m_Hand;
  int m_nHandWidth = 0, m_nHandHeight = 0;
  platform::Point m_Mouse{};
  CSoldierGuide m_Soldier;
  CMySpriteMT m_Background;
  CWordFrame m_WordFrame;
  std::array<CMySpriteMT, curtain::kLetters> m_FlyingLetters;
  CLetterFly m_LetterFly;
  std::array<CMySpriteMT, curtain::kLetters * CPictLetter::kFrames> m_CardFrames;
  std::array<int, curtain::kLetters> m_bCardLoaded{};
  std::array<CPictLetter, curtain::kLetters> m_Cards;
  CBeeMT m_Bird;
  std::array<CMySpriteMT, CBeeMT::kFrameCount> m_BirdFrames;
  CMySpriteMT m_Bubble;
  std::array<CMySpriteMT, curtain::kLetters> m_UpperHints;
  std::array<CMySpriteMT, curtain::kLetters> m_LowerHints;
  CMySpriteMT m_FlicFrame;
  CFlcPlay m_Flic;
  std::array<CMySpriteMT, curtain::kSessions * kSessionButtonFrames> m_ButtonFrames;
  std::array<CButtonMouseOver, curtain::kSessions> m_Buttons;
  int m_bBitmapsLoaded = 0;

  // ---- Screens and input ----
  CScreenSteps<CURTAINGAME> m_Screen{this};
  ClickHandler m_pButtonDown = nullptr;
  ClickHandler m_pButtonUp = nullptr;
  ClickHandler m_pMouseMove = nullptr;
  KeyHandler m_pKeyDown = nullptr;
  uint32_t m_nKeyState = 0;
  // Start has run: Release records the visit.
  int m_bStarted = 0;
  CFrameGate m_Gate;
  RandomSource m_Random;
};
