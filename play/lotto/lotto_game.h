// LLOTTOGAME: the sound lotto. Six cards lie face down on a board; the bird
// host plays a sound and the child clicks the card that makes it. The cards
// come from four categories of twelve (animals, machines, people, musical
// instruments), each played as two sets of six; every finished set lights
// its six discs on the reward "CD" screen.
//
// The game's files: lotto_game.cpp (the object, its start and release, the
// saved progress and the ways out), lotto_rules.cpp (cards, sets, matching,
// lids and rewards), lotto_video.cpp (a card's video), and the screens.
// The player's progress between visits is "seeSound.dat" in the record's
// folder (lotto_progress.h); the record's "#LLOTTOGAME" section holds the
// first-time flag and the category.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "objects/anim/bee_mt.h"
#include "objects/anim/button_mouse_over.h"
#include "objects/anim/my_sprite_mt.h"
#include "objects/guides/soldier_guide.h"
#include "objects/sprite/game_object.h"
#include "platform/input.h"
#include "play/lotto/lotto_cards.h"
#include "play/lotto/lotto_draw.h"
#include "play/lotto/lotto_progress.h"
#include "play/lotto/lotto_tables.h"
#include "players/record/damaged_file.h"
#include "shell/game/ruzud_game.h"
#include "shell/game/screen_steps.h"
#include "shell/game/shared_game_steps.h"

class LLOTTOGAME : public RuzudGame {
 public:
  using Step = void (LLOTTOGAME::*)();
  using ClickHandler = void (LLOTTOGAME::*)(const platform::Point&);
  using KeyHandler = void (LLOTTOGAME::*)(unsigned int);

  // The catalogue and statistics index.
  static constexpr int kStatsIndex = 15;
  static constexpr uint32_t kFrameInterval = 55;

  static constexpr const char* kHandPicture = "bitmap\\LLotto\\hand.jpg";
  static constexpr const char* kBackgroundPicture = "bitmap\\LLotto\\bkgd.jpg";
  static constexpr const char* kBoardPicture = "bitmap\\LLotto\\board.jpg";
  static constexpr const char* kFlipStripPicture = "bitmap\\LLotto\\cardFlip.jpg";
  static constexpr const char* kLidPictureFormat = "bitmap\\LLotto\\lid%d.jpg";
  static constexpr const char* kCDBackgroundPicture = "bitmap\\LLotto\\bkgdCD.jpg";
  static constexpr std::array<const char*, lotto::kButtons> kButtonPictures{
      "bitmap\\LLotto\\btnSound.jpg", "bitmap\\LLotto\\btnAnim.jpg",  "bitmap\\LLotto\\btnMach.jpg",
      "bitmap\\LLotto\\btnPeopl.jpg", "bitmap\\LLotto\\btnMusIn.jpg", "bitmap\\LLotto\\btnCD.jpg"};
  static constexpr int kBoardX = 34, kBoardY = 27;
  static constexpr int kSoundButtonX = 515, kSoundButtonY = 423;
  static constexpr int kCategoryButtonsLeft = 30, kCategoryButtonsGap = 20, kCategoryButtonsY = 415;
  static constexpr int kCDButtonX = 400, kCDButtonY = 415;
  static constexpr int kBirdX = 545, kBirdY = 400;
  static constexpr int kBirdFrames = 54;
  static constexpr int kSoldierX = 0;
  // The rectangle the hover highlights act in.
  static constexpr platform::Rect kPlayRect{40, 240, 580, 479};

  // The messages of the saved game.
  static constexpr const char* kCannotReadProgressMessage =
      "The sound lotto could not read this player's saved game (seeSound.dat).\n"
      "The game goes on from the category the player was in.";
  static constexpr const char* kCannotSaveProgressMessage =
      "The sound lotto could not save this player's game (seeSound.dat).\n"
      "The game saved before is kept.";
  static constexpr DamagedFileWords kDamagedProgressWords{"The sound lotto could not read this player's saved game",
                                                          "the lotto starts afresh",
                                                          "the game played now is not saved"};

  LLOTTOGAME();
  ~LLOTTOGAME() override;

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
  int MillisecondsToNextFrame() const override;

  // ---- The game object and its saved progress ----
  // StartShowPlayGameScreen, LoadBitmapsOnce, SetupNewGame.
  void EnterShowPlayGameScreen();
  void StartShowPlayGameScreen();
  void LoadBitmapsOnce();
  void LoadBirdBitmaps();
  // "seeSound.dat" in the player's record folder: 1 when read or written.
  // A damaged file (one that does not read whole, or is there but does not
  // open) is kept aside as "seeSound.dat.bad" and told once; the player
  // goes on with a fresh game. One that cannot be put aside is not written
  // over this visit.
  int LoadUserData();
  int SaveUserData();
  // The progress of the visit into the record and the file (Release).
  void ExitPlayGameScreen();
  // Escape, or the exit guide's walk: through the brain screen after a
  // finished set, else the exit guide's message.
  void LeaveGame(bool byEscape);
  void MainKeyDownFunc(unsigned int character);
  // The file's name: the record folder followed by "\seeSound.dat".
  std::string ProgressFilePath() const;

  // ---- Cards, sets and matching ----
  void InitializeGameArrays();
  void SetupNewGame();
  void SetupDemo();
  void SetupNextCardMatch();
  void SetupCardFlipOrder();
  void SetupCards();
  void RandomSortCards();
  void AssignCardsForSet();
  void ShuffleCards();
  void RandomSortSounds();
  void SetupCardLids();
  void LoadGraphicsCards();
  // Judging the clicked card at m_nCurrentCard.
  enum class Judgement { kMatch, kWrong, kWrongSecondInARow };
  Judgement JudgeCard();
  // A click on a card with a lid: wrong, not in a row.
  void CountLidClick();
  // The reward screen opened after a finished set: the set's state 0
  // becomes 1; a finished second set counts its category as finished.
  void EarnSetReward();
  // The sound id asked now (-1 outside a set).
  int AskedSound() const;
  int LoadBinkCardPatternVideo(int fromMemory);
  int UseBinkBuffer(const char* path);
  void ResetCategoryButtons();
  // The opening screen, which every new game starts with.
  void StartOpening();
  void PressCategoryButton(int category);

  // The draws' random numbers (the C library's rand() by default).
  void SetRandomSource(lotto::RandomSource random) { m_Random = std::move(random); }

  // ---- Game state ----
  int m_nCategory = 0;
  int m_nCardSet = 0;
  int m_nSoundListIndex = 6;
  lotto::LottoProgress m_Progress;
  // The damaged saved game could not be put aside: nothing is saved over it.
  bool m_bProgressFileLocked = false;
  std::array<int, lotto::kCardsPerCategory> m_nMirror{};
  std::array<std::array<int, lotto::kCardsPerCategory>, lotto::kCategories> m_nCardSound{};
  std::array<std::array<int, lotto::kCardsPerCategory>, lotto::kCategories> m_nRewardSound{};
  std::array<int, lotto::kSlots> m_nFlipOrder{};
  std::array<int, lotto::kSlots> m_nSoundList{};
  int m_nCurrentCard = -1;
  int m_nWrongInARow = 0;
  int m_nCorrectTotal = 0;
  int m_nWrongTotal = 0;
  int m_bBrainPower = 0;
  int m_bFirstTimePlaying = 0;
  int m_bSecondSetAnnouncement = 0;
  int m_bAnnouncement = 0;
  int m_bGameCompleted = 0;
  int m_bRewardByCDButton = 0;
  std::array<CLLottoCard, lotto::kSlots> m_Cards;
  CVideoCard m_VideoCard;

  // ---- Pictures and objects ----
  CGameObject m_Hand;
  int m_nHandWidth = 0, m_nHandHeight = 0;
  platform::Point m_Mouse{};
  CSoldierGuide m_ExitGuide;
  CMySpriteMT m_Background;
  CMySpriteMT m_Board;
  int m_bShowBoard = 1;
  std::array<CMySpriteMT, lotto::kFlipFrames> m_FlipFrames;
  std::array<CAnimationMT, lotto::kSlots> m_FlipAnims;
  std::array<std::array<CMySpriteMT, lotto::kCardsPerCategory>, lotto::kCategories> m_Patterns;
  std::array<std::array<CMySpriteMT, lotto::kCardsPerCategory>, lotto::kCategories> m_Pictures;
  std::array<int, lotto::kCategories> m_bCategoryLoaded{};
  std::array<CMySpriteMT, lotto::kLidPictures> m_Lids;
  CBeeMT m_Bird;
  std::array<CMySpriteMT, kBirdFrames> m_BirdFrames;
  std::array<CMySpriteMT, lotto::kButtons * lotto::kButtonFrames> m_ButtonFrames;
  std::array<CButtonMouseOver, lotto::kButtons> m_Buttons;
  CMySpriteMT m_CDBackground;
  std::array<CButtonMouseOver, lotto::kDiscs> m_Discs;
  std::array<CMySpriteMT, lotto::kDiscs * lotto::kButtonFrames> m_DiscFrames;
  std::array<int, lotto::kCategories> m_bDiscsLoaded{};
  // The card video read into memory (UseBinkBuffer).
  std::vector<uint8_t> m_BinkBuffer;

  // ---- Screens ----
  // The screen states.
  enum State {
    kOpening = 101,
    kFlipAll = 102,
    kDemo = 103,
    kHostPlays = 104,
    kHostAsks = 105,
    kPlay = 106,
    kCardVideo = 107,
    kSwitchSet = 108,
    kGameCompleted = 109,
    kRewardScreen = 110,
    kWaitClick = 111,
  };
  // No bird-click step.
  static constexpr int kNoBirdClick = -99;
  // The host-line families, each with its rotating counter.
  enum LineFamily { kAnnounceFamily, kAskFamily, kMatchFamily, kWrongFamily, kLastCardFamily, kLidFamily, kFamilies };

  void TimerOpeningScreen();
  void TimerFlipAllCardScreen();
  void TimerGameDemoScreen();
  void TimerHostPlaySoundScreen();
  void TimerPlayGameScreen();
  void TimerCardVideoScreen();
  void TimerSwitchCardSetScreen();
  void TimerWaitUserClickScreen();
  void TimerRewardCDScreen();
  // The flip screen, then back to `returnStep` at `afterStep`.
  void EnterFlipScreen(Step returnStep, int afterStep);
  // The clicked card's video, then back to `returnStep` at `afterStep`.
  void EnterCardVideoScreen(Step returnStep, int afterStep);
  void ResetOtherButtons(int button);
  // One button back up (its visibility kept).
  void RaiseButton(int button);
  void ResetRewardCDButtons(int disc);
  void BirdClick();
  // Back one set and one category, and the screen that ran starts again
  // (the R key).
  void ResetPlayGameScreen();

  CScreenSteps<LLOTTOGAME> m_Screen{this};
  Step m_pReturnStep = nullptr;
  int m_nAfterStep = 0;
  int m_nState = 0;
  int m_nBirdClickStep = kNoBirdClick;
  int m_nNextStep = -1;
  int m_nSkipStep = -1;
  int m_bInputEnabled = 0;
  int m_bBirdClickable = 0;
  int m_bRewardWhileHostSpoke = 0;
  int m_bSwitchCategory = 0;
  // -1 none, 1-4 the category buttons, 5 the CD button.
  int m_nClickedButton = -1;
  // The reward sound playing (-1 none) and the selected disc (category x 20
  // + disc; -1 none).
  int m_nRewardSoundPlaying = -1;
  int m_nSelectedDisc = -1;
  // The flip screen: the next slot of the flip order and the ticks to it.
  int m_nFlipNext = 0;
  int m_nFlipTicks = 0;
  // Pointing at the sound button: its phase (0 idle).
  int m_nPointPhase = 0;
  // The reward screen: discs lit so far.
  int m_nDiscsLit = 0;
  // The host lines' counters: -1 for the whole run, incremented before use.
  static std::array<int, kFamilies> sLineCounters;

  // ---- Input ----
  ClickHandler m_pButtonDown = nullptr;
  ClickHandler m_pButtonUp = nullptr;
  ClickHandler m_pMouseMove = nullptr;
  KeyHandler m_pKeyDown = nullptr;
  uint32_t m_nKeyState = 0;
  int m_bExitAllowed = 0;
  // Start has run: Release saves the visit.
  int m_bStarted = 0;

 private:
  void NoClick(const platform::Point&) {}
  void KeyDownPlayGameFunc(unsigned int character);
  void MouseButtonClicksPlayGameScreen(const platform::Point& point);
  void MouseClickNewGameScreen(const platform::Point& point);
  void MouseButtonClicksRewardCDScreen(const platform::Point& point);
  void MouseMoveButtons(const platform::Point& point);
  void MouseMoveRewardCD(const platform::Point& point);
  // The exit guide's share of a click: true when the click was his.
  bool ExitGuideClick(const platform::Point& point);
  // The play handlers (clicks, hover, keys).
  void SetPlayHandlers();
  // The next line of a family (its counter moves on first).
  int NextLine(LineFamily family, int first, int count);
  // The bird says `ids` one after another.
  template <typename... Ids>
  void BirdTalk(Ids... ids) {
    m_Bird.Talk(kBirdTalkFrameTime, static_cast<int>(sizeof...(Ids)), ids...);
  }
  bool BirdQuiet() const { return IsQuiet(m_Bird); }
  // Pointing at the sound button and pressing it; true once the press is
  // 800 ms past.
  bool PointAtSoundButton();
  // The bird's actions, the exit guide, and the play screen drawn: the
  // end of every play-screen step.
  void EndPlayStep(bool runButtons = true);
  // Flip animations one frame on; a slot whose flip reached its last frame
  // stops and is reported. True while any flip runs.
  bool StepFlipAnimations(bool (LLOTTOGAME::*onDone)(int slot));
  bool TurnToPattern(int slot);
  bool TurnToPicture(int slot);
  void DrawScreenRewardCD();
  void LoadRewardDiscs();
  int RewardStateOfSet() const;
  // The player record's category, 4 after the last one included; any
  // other value counts as 0.
  int RecordCategory() const;
  void DrawScreenPlayGame();

  static constexpr int kBirdTalkFrameTime = 2;
  lotto::RandomSource m_Random;
  static CFrameGate sGate;
};
