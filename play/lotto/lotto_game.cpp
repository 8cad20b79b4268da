// The sound lotto's life: its sounds, loading, start and release, the
// player's saved progress and the ways out.
#include "play/lotto/lotto_game.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/debug_log.h"
#include "common/message_box.h"
#include "display/sprites/sprite.h"
#include "media/sound/direct_sound_interface.h"
#include "media/sound/music.h"
#include "media/sound/sound_queue.h"
#include "media/video/bink_video.h"
#include "platform/clock.h"
#include "platform/file_bytes.h"
#include "platform/file_replace.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "players/record/player_stat.h"
#include "shell/game/app_stub.h"
#include "shell/game/game_window.h"
#include "shell/game/hand_cursor.h"
#include "shell/game/leave_game.h"

using namespace lotto;

namespace {

constexpr unsigned kEscapeChar = 27;
// The hand's start: centred, above the buttons.
constexpr int kHandStartX = 320, kHandStartAboveBottom = 50;
// The saved game is a few hundred bytes; reading stops well past that.
constexpr size_t kMaxProgressFileBytes = 64 * 1024;
// Picture files are loaded with colour 0 as their transparent colour.
constexpr int kTransparentBlack = 0;

// The bird's five strips: hover, talk, fly left, point, fly right.
constexpr BeeStrip kBirdStrips[] = {
    {"bitmap\\BflyM\\beeHvL.jpg", 4},   {"bitmap\\BflyM\\beeTlkL.jpg", 38}, {"bitmap\\BflyM\\beeFlyLF.jpg", 4},
    {"bitmap\\BflyM\\beePtLF.jpg", 4}, {"bitmap\\BflyM\\beeFlyRT.jpg", 4},
};

// Called between the batches in LoadBitmapsOnce, so the loading scene is redrawn while pictures
// load. Without an app object it does nothing.
void ShowLoadingClock() {
  if (RuzudGame::sApp != nullptr) RuzudGame::sApp->DrawLoadingScene();
}

}  // namespace

CFrameGate LLOTTOGAME::sGate;

// The default random source wraps the C library's rand(), which Start seeds. SetRandomSource can
// replace it, and that seed then has no part in the draws.
LLOTTOGAME::LLOTTOGAME() : m_Random([] { return std::rand(); }) {
  sScreenWidth = 640;
  sScreenHeight = 480;
  m_VideoCard.Initialize();
  InitializeGameArrays();
}

LLOTTOGAME::~LLOTTOGAME() = default;

// The base class gets the interface first, null included. The lotto's own sound table is loaded
// only when there is an interface to load it into.
void LLOTTOGAME::SetupDirectSound(CDirectSoundInterface* sound) {
  RuzudGame::SetupDirectSound(sound);
  if (sound != nullptr) sound->LoadSoundTable(LottoSoundTable());
}

int LLOTTOGAME::Initialize() {
  LogLine("=== LLOTTOGAME::Initialize()");
  HidePointer();
  m_ExitGuide.Load(kSoldierX, ChooseExitMessage(), 0);
  // The hand's width and height are 0 until this call. StartShowPlayGameScreen uses them to clip
  // the cursor and to place it, so Initialize has to run before Start.
  LoadHandCursor(m_Hand, kHandPicture, false, m_nHandWidth, m_nHandHeight);
  return 1;
}

void LLOTTOGAME::Start() {
  LogLine("=== LLOTTOGAME::Start()");
  const uint32_t startTime = platform::timeGetTime();
  // The mouse does nothing while the game loads; only Escape is heard. StartShowPlayGameScreen,
  // reached through EnterShowPlayGameScreen below, puts the play screen's handlers in.
  m_pButtonDown = &LLOTTOGAME::NoClick;
  m_pButtonUp = &LLOTTOGAME::NoClick;
  m_pMouseMove = &LLOTTOGAME::NoClick;
  m_pKeyDown = &LLOTTOGAME::MainKeyDownFunc;
  // The gate keeps its last tick for the whole run: only the interval and
  // the game's own clock start again.
  sGate.m_nFrameInterval = kFrameInterval;
  sGate.m_nElapsed = 0;
  m_nGameClock = 0;
  // Seeded before EnterShowPlayGameScreen, so that draws made while the new game is set up follow
  // this seed.
  std::srand(GameSeed());
  m_Hand.Show();
  // From here on Release treats the visit as one to be saved through ExitPlayGameScreen.
  m_bStarted = 1;
  EnterShowPlayGameScreen();
  LogLine("LLOTTOGAME::Start - loaded in ", platform::timeGetTime() - startTime, " ms");
}

// The order matters. The first step reads the saved progress, LoadBitmapsOnce needs it to decide
// whether the CD button shows, and the new game is set up last, when category, progress and
// pictures are there.
void LLOTTOGAME::EnterShowPlayGameScreen() {
  StartShowPlayGameScreen();
  LoadBitmapsOnce();
  SetupNewGame();
}

// Gives the stored category, or 0 without a record. 3 gives 3, 5 and -1 give 0, but 4 comes back
// as 4, one past the last valid index. A caller must check the range before using the result as an
// index, as ExitPlayGameScreen does.
int LLOTTOGAME::RecordCategory() const {
  if (gpPlayerStat == nullptr) return 0;
  const int category = gpPlayerStat->m_LLottoGame.category;
  // 4 is what the game stores after the last category: it wraps to 0.
  return category >= 0 && category <= kCategories ? category : 0;
}

void LLOTTOGAME::StartShowPlayGameScreen() {
  HidePointer();
  m_pButtonDown = &LLOTTOGAME::MouseButtonClicksPlayGameScreen;
  m_pButtonUp = &LLOTTOGAME::NoClick;
  m_pMouseMove = &LLOTTOGAME::NoClick;
  m_pKeyDown = &LLOTTOGAME::KeyDownPlayGameFunc;
  ClipCursorToHand(m_nHandWidth, m_nHandHeight);
  // The height of the hand is taken off so that its lower edge stays 50 pixels above the bottom: a
  // hand 60 pixels high starts at y 480 - 60 - 50 = 370.
  platform::SetCursorPos(kHandStartX, 480 - m_nHandHeight - kHandStartAboveBottom);
  m_VideoCard.SetWH(kCardWidth, kCardHeight);
  InitializeGameArrays();
  m_Progress.Clear();
  // Returning means a record whose first-time value is below 1. A missing record counts as a first
  // visit, which keeps the cleared progress and category 0.
  const bool returning = gpPlayerStat != nullptr && gpPlayerStat->m_LLottoGame.firstTime < 1;
  if (returning) {
    m_bFirstTimePlaying = 0;
    // The category comes from the record and not from the progress file, so it still holds when
    // LoadUserData fails and leaves a fresh game.
    m_nCategory = RecordCategory();
    LoadUserData();
  } else {
    m_bFirstTimePlaying = 1;
    m_nCategory = 0;
  }
}

// The strips in kBirdStrips hold 4 + 38 + 4 + 4 + 4 = 54 frames, exactly the size of m_BirdFrames.
// A strip that changes length needs kBirdFrames changed with it.
void LLOTTOGAME::LoadBirdBitmaps() {
  ::LoadBirdBitmaps(m_BirdFrames, kBirdStrips, kTransparentBlack);
  m_Bird.Set(kBirdX, kBirdY, 1, 1, CBeeMT::kHoverFirst, CBeeMT::kHoverLast, m_BirdFrames, this, 640, 480);
  m_Bird.SetSoundIndices(kSilence05, kSilence08, -1, kVoiceFirst, kVoiceLast);
  m_Bird.SetMoveAction(&CBeeMT::EmptyFunction);
  m_Bird.SetTalkAction(&CBeeMT::EmptyFunction);
  m_Bird.m_bVisible = 1;
  m_Bird.m_bAnimating = 1;
}

void LLOTTOGAME::LoadBitmapsOnce() {
  LoadBirdBitmaps();
  ShowLoadingClock();
  m_Background.SetSprite1(kBackgroundPicture, 0, 0, 0, 0, kTransparentBlack);
  m_Board.SetSprite1(kBoardPicture, kBoardX, kBoardY, 0, 0, kTransparentBlack);
  ShowLoadingClock();

  for (int b = 0; b < kButtons; ++b) {
    // All buttons share one flat array. Button b owns kButtonFrames frames in a row from b *
    // kButtonFrames, and the placing loop below hands it the same span.
    const std::span<CMySpriteMT> frames =
        std::span<CMySpriteMT>(m_ButtonFrames).subspan(static_cast<size_t>(b * kButtonFrames), kButtonFrames);
    LoadSpriteStripMT(kButtonPictures[static_cast<size_t>(b)], frames, 0, 0, kTransparentBlack);
  }
  // The category buttons stand in a row from x 30, a frame's width and a
  // gap apart.
  const int width = m_ButtonFrames[kFirstCategoryButton * kButtonFrames].m_Sprite.mWidth;
  // A second loop, because the row's spacing needs the width of the first category button's
  // picture, which is known only once the strips are loaded.
  for (int b = 0; b < kButtons; ++b) {
    int x = kSoundButtonX, y = kSoundButtonY;
    if (b == kCDButton) {
      x = kCDButtonX;
      y = kCDButtonY;
    } else if (b != kSoundButton) {
      // The button's own number is the multiplier. With pictures 60 wide, button 1 stands at 30 +
      // 80 = 110 and button 2 at 190.
      x = kCategoryButtonsLeft + (width + kCategoryButtonsGap) * b;
      y = kCategoryButtonsY;
    }
    CButtonMouseOver& button = m_Buttons[static_cast<size_t>(b)];
    button.Set(x, y, 0, 0, 0, 0,
               std::span<CMySpriteMT>(m_ButtonFrames).subspan(static_cast<size_t>(b * kButtonFrames), kButtonFrames),
               this, 640, 480);
    button.Init();
    button.ButtonUp();
    // Five buttons always start visible. The CD button follows the saved progress, which is why
    // that is read before the pictures are loaded.
    button.m_bVisible = b == kCDButton ? m_Progress.m_bCDShown : 1;
  }
  m_Buttons[kCDButton].SetSoundFX(kClickSound);
  ShowLoadingClock();

  LoadSpriteStripMT(kFlipStripPicture, m_FlipFrames, 0, 0, kTransparentBlack);
  for (int s = 0; s < kSlots; ++s) {
    CAnimationMT& flip = m_FlipAnims[static_cast<size_t>(s)];
    const platform::Point& slot = kSlotPositions[static_cast<size_t>(s)];
    // The six slots share one set of flip frames, but each has its own animation, so several cards
    // can be at different frames at once. They stay hidden and still until a flip is started.
    flip.Set(slot.x, slot.y, 0, 0, 0, kFlipFrames - 1, m_FlipFrames, this, 640, 480);
    flip.SetFrameTimeLimit(1);
    flip.m_bVisible = 0;
    flip.m_bAnimating = 0;
  }
  for (int lid = 0; lid < kLidPictures; ++lid) {
    char name[64];
    // The file names count from 1 and the array from 0: m_Lids[0] is lid1.jpg.
    std::snprintf(name, sizeof name, kLidPictureFormat, lid + 1);
    m_Lids[static_cast<size_t>(lid)].SetSprite1(name, 0, 0, 0, lid, kTransparentBlack);
  }
  ShowLoadingClock();
  // Kept for the whole visit: the reward screen is opened many times.
  if (m_CDBackground.m_szFileName.empty()) {
    m_CDBackground.SetSprite1(kCDBackgroundPicture, 0, 0, 0, 0, kTransparentBlack);
  }
}

// An empty result means there is no place to keep progress: no record, or a record without a
// folder. Loading and saving both treat it as a failure.
std::string LLOTTOGAME::ProgressFilePath() const {
  if (gpPlayerStat == nullptr || gpPlayerStat->GetRecordDir()[0] == '\0') return {};
  return std::string(gpPlayerStat->GetRecordDir()) + "\\" + kProgressFileName;
}

// Returns 1 only when the file was read and parsed without fault. Both failures leave cleared
// progress and return 0, but they differ for the save: after a missing file it may write a new
// one, while a damaged file that could not be moved aside blocks it.
int LLOTTOGAME::LoadUserData() {
  const std::string path = ProgressFilePath();
  m_Progress.Clear();
  // Probed first: a missing file is this game's to report, not a miss of
  // the media search.
  const bool isFile = !path.empty() && platform::FileStampOf(path).has_value();
  if (!isFile) {
    LogLine("***** Error LLOTTOGAME::LoadUserData() fopen() FAILED ***** ", path);
    // The player plays on in the record's category with a fresh game.
    ShowMessageBox(kCannotReadProgressMessage, 0, 0);
    return 0;
  }
  std::vector<uint8_t> bytes;
  std::string fault;
  // Each way of failing ends as a text in fault, and an empty text means success. A file that
  // reads well but does not parse therefore takes the same path as one that cannot be read.
  switch (platform::ReadFileBytes(path, kMaxProgressFileBytes, &bytes)) {
    case platform::FileBytesResult::kRead:
      fault =
          ParseProgress(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), m_Progress).fault;
      break;
    case platform::FileBytesResult::kTooLarge:
      fault = "is larger than any saved game";
      break;
    case platform::FileBytesResult::kNotFound:
      fault = "is there but does not open";
      break;
    case platform::FileBytesResult::kFailed:
      fault = "cannot be read";
      break;
  }
  if (fault.empty()) return 1;
  // A fresh game, and the file kept aside so the visit's save never takes
  // its place.
  m_Progress.Clear();
  // Locked only when the move fails. If it succeeds the name is free again, and SaveUserData can
  // write the fresh game there.
  m_bProgressFileLocked = !MoveDamagedFileAsideAndTell(path, "LLOTTOGAME::LoadUserData", fault, kDamagedProgressWords);
  return 0;
}

int LLOTTOGAME::SaveUserData() {
  const std::string path = ProgressFilePath();
  if (m_bProgressFileLocked) {
    LogLine("LLOTTOGAME::SaveUserData - not saved: the damaged ", path, " stays as it is");
    return 0;
  }
  const std::string text = FormatProgress(m_Progress);
  // The writer reports whether every byte went out, so a short write counts as a failed save. An
  // empty path is caught first and never reaches ReplaceFile.
  const bool written = !path.empty() && platform::ReplaceFile(path, [&text](std::FILE* file) {
    return std::fwrite(text.data(), 1, text.size(), file) == text.size();
  });
  if (written) return 1;
  // The file saved before stays as it was.
  LogLine("***** Error LLOTTOGAME::SaveUserData() fopen() FAILED ***** ", path);
  ShowMessageBox(kCannotSaveProgressMessage, 0, 0);
  return 0;
}

// Brings the statistics, the reward states and the category up to date before the record and the
// file are written. Changes to m_Progress or m_nCategory placed after those writes would be lost
// with the visit.
void LLOTTOGAME::ExitPlayGameScreen() {
  LogLine("LLOTTOGAME::ExitPlayGameScreen - correct ", m_nCorrectTotal, " wrong ", m_nWrongTotal);
  if (gpPlayerStat != nullptr && m_nCorrectTotal + m_nWrongTotal > 0) {
    gpPlayerStat->AddProgress(kStatsIndex, m_nCorrectTotal, m_nWrongTotal);
  }
  // m_nCategory can be 4 after the last category is finished, so it is checked here before it
  // indexes the progress arrays.
  const bool inCategory = m_nCategory >= 0 && m_nCategory < kCategories;
  if (inCategory && (m_nCardSet == 0 || m_nCardSet == 1)) {
    const size_t c = static_cast<size_t>(m_nCategory);
    const size_t set = static_cast<size_t>(m_nCardSet);
    // Left in its second set: the category comes back at that set.
    if (m_nCardSet == 1 && m_Progress.m_nRewardState[c][set] == kSetRewardNone) m_Progress.m_bInterrupted[c] = 1;
    // A set finished in this visit whose discs were not yet all shown.
    if (!m_bRewardByCDButton && m_Progress.m_nRewardState[c][set] > kSetRewardNone) {
      m_Progress.m_nRewardState[c][set] = kSetRewardShown;
      // A card's Sel picks the disc to light within its category. The range check passes over a
      // card whose Sel is no valid disc.
      for (const CLLottoCard& card : m_Cards) {
        if (card.Sel >= 0 && card.Sel < kCardsPerCategory) m_Progress.m_bDiscShown[c][static_cast<size_t>(card.Sel)] = 1;
      }
      if (m_nCardSet == 0) {
        // With the first set done the category is marked as interrupted, so that it comes back at
        // the second set.
        m_Progress.m_bInterrupted[c] = 1;
      } else {
        m_Progress.m_bInterrupted[c] = 0;
        // With both sets done the next visit begins one category on. From category 3 this gives 4,
        // which RecordCategory lets through.
        ++m_nCategory;
      }
    }
  }
  if (gpPlayerStat != nullptr) {
    gpPlayerStat->m_LLottoGame.firstTime = m_bFirstTimePlaying ? 1 : 0;
    gpPlayerStat->m_LLottoGame.category = m_nCategory;
  }
  SaveUserData();
  CancelSoundQueue();
  StopSoundQueue();
  ClearSoundQueue();
  m_pButtonUp = &LLOTTOGAME::NoClick;
  m_pMouseMove = &LLOTTOGAME::NoClick;
  m_pKeyDown = &LLOTTOGAME::MainKeyDownFunc;
  // A null rectangle frees the pointer, which ClipCursorToHand had confined.
  platform::ClipCursor(nullptr);
}

void LLOTTOGAME::Release() {
  LogLine("=== LLOTTOGAME::Release()");
  if (m_bStarted) ExitPlayGameScreen();
  // Cleared so that a second Release does not add the visit's counts to the statistics again.
  m_bStarted = 0;
  m_BinkBuffer.clear();
  m_BinkBuffer.shrink_to_fit();
  if (gBink != nullptr) BinkCloseVideo();
  ReleaseAllSprites();
  m_ExitGuide.Release();
  platform::ClipCursor(nullptr);
  StopMusic();
  RuzudGame::Release();
}

void LLOTTOGAME::LeaveGame(bool byEscape) { LeaveByBrainOrSoldier(m_ExitGuide, m_bBrainPower != 0, byEscape); }

// The key handler outside play: in use while Start loads and again after ExitPlayGameScreen.
// Escape leaves and other keys are ignored.
void LLOTTOGAME::MainKeyDownFunc(unsigned int character) {
  if (character == kEscapeChar) LeaveGame(true);
}

// ---- Input: the slots pass the point or key to the current handler ----

void LLOTTOGAME::HandleButtonDown(uint32_t flags, int x, int y) {
  // The flags can be read from m_nKeyState only while the handler runs; afterwards they are 0
  // again.
  m_nKeyState = flags;
  // A handler may put another in its place while it runs, as SetPlayHandlers does. The new one
  // gets the next click, not this one.
  if (m_pButtonDown != nullptr) (this->*m_pButtonDown)(platform::Point{x, y});
  m_nKeyState = 0;
}

void LLOTTOGAME::HandleButtonUp(uint32_t flags, int x, int y) {
  m_nKeyState = flags;
  if (m_pButtonUp != nullptr) (this->*m_pButtonUp)(platform::Point{x, y});
  m_nKeyState = 0;
}

void LLOTTOGAME::HandleMouseMove(uint32_t flags, int x, int y) {
  m_nKeyState = flags;
  if (m_pMouseMove != nullptr) (this->*m_pMouseMove)(platform::Point{x, y});
  m_nKeyState = 0;
}

void LLOTTOGAME::HandleKeyDown(unsigned int character) {
  if (m_pKeyDown != nullptr) (this->*m_pKeyDown)(character);
}
