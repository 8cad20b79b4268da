// The crossword's life: its sounds, loading (the catalogue checked first),
// start, the frame, the restore step and release.
#include "words/crossword/cross_game.h"

#include <cstdio>
#include <string>

#include "common/debug_log.h"
#include "common/message_box.h"
#include "display/raster/raster.h"
#include "display/vb/vb.h"
#include "media/sound/direct_sound_interface.h"
#include "media/sound/global_sounds.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "platform/files.h"
#include "platform/input.h"
#include "players/record/player_stat.h"
#include "shell/game/app_stub.h"
#include "shell/game/game_ids.h"
#include "shell/game/game_window.h"
#include "shell/game/hand_cursor.h"
#include "shell/game/leave_game.h"
#include "shell/game/screen_present.h"

namespace {

// The debug display: a dark band at the top with three lines.
constexpr int kDebugBandHeight = 60;
constexpr int kDebugLineHeight = 16;

}  // namespace

// The gate lets a frame through every 50 ms, about 20 a second.
CROSSGAME::CROSSGAME() { m_Gate.m_nFrameInterval = kFrameInterval; }

CROSSGAME::~CROSSGAME() = default;

void CROSSGAME::SetupDirectSound(CDirectSoundInterface* sound) {
  RuzudGame::SetupDirectSound(sound);
  if (sound == nullptr) return;
  sound->LoadSoundTable(kCrossSounds);
}

// Returns 1 when the game can start and 0 when the catalogue is refused, which happens before the
// background buffer and the pictures are set up.
int CROSSGAME::Initialize() {
  LogLine("=== CROSSGAME::Initialize()");
  HidePointer();
  // The catalogue first: a file in which any layout could not be played
  // refuses the game, rather than showing a board nobody can finish.
  CrossCatalogue catalogue;
  std::string problem;
  {
    // The inner block limits the file's life to the reading, so it is closed before the pictures
    // load.
    platform::UniqueFile file(platform::OpenFile(kCrossDataFile, "rt"));
    if (!ReadCrossCatalogue(file.get(), catalogue, &problem)) {
      const std::string text = std::string(kCrossDataFile) + ": " + problem;
      LogLine("CROSSGAME::Initialize - ", text);
      ShowMessageBox(text.c_str());
      return 0;
    }
  }
  // A negative handle means no buffer; Release sets it back to -1, so a later Initialize creates
  // one again.
  if (sBackgroundVB < 0) sBackgroundVB = rl_createbuffer(sScreenWidth, sScreenHeight);
  if (sApp != nullptr) sApp->DrawLoadingScene();

  m_Hand.SetupFromFile(0, 0, kHandPicture);
  // The hot spot is the middle of the hand, so ProcessGame can centre the picture on the cursor.
  m_nHotSpotX = m_Hand.GetWidth() / 2;
  m_nHotSpotY = m_Hand.GetHeight() / 2;
  if (gpPlayerStat != nullptr) gpPlayerStat->SetNextGame(kGameIdBack);
  m_Soldier.Load(kSoldierX, ChooseExitMessage(), 0);
  m_NewGameButton.SetupFromFile(kNewGameX, kNewGameY, kNewGamePicture);

  // The local catalogue ends with this function; from here on the board supplies it, for example
  // the grid that LoadGalleryPage lays its pictures out on.
  m_Board.SetCatalogue(catalogue);
  m_Board.LoadHeaderPictures(sVBHandle, sScreenWidth, sScreenHeight);
  if (sApp != nullptr) sApp->DrawLoadingScene();
  CCrossPlayer::LoadStackFrame();
  m_Bee.SetLook(this, CCrossPlayer::kLookBee, m_Board);
  m_Butterfly.SetLook(this, CCrossPlayer::kLookButterfly, m_Board);
  m_Child.SetLook(this, CCrossPlayer::kLookChild, m_Board);
  if (sApp != nullptr) sApp->DrawLoadingScene();

  m_Difficulty.Initialize();
  // The thresholds come from the difficulty header. Release compares the first with the number of
  // wrong answers in this visit.
  m_nDownAfterErrors = m_Difficulty.GetHeader().downAfterLosses;
  m_nUpBelowErrors = m_Difficulty.GetHeader().upAfterWins;
  m_ArrowUp.SetupFromFile(kArrowUpX, kArrowUpY, kArrowUpPicture);
  m_ArrowDown.SetupFromFile(kArrowDownX, kArrowDownY, kArrowDownPicture);
  m_LetterLevel.SetLevel(1);

  m_ComputerBubble.SetupFromFile(kComputerBubbleX, kComputerBubbleY, kComputerBubblePicture);
  m_TwoPlayerBubble.SetupFromFile(kTwoPlayerBubbleX, kTwoPlayerBubbleY, kTwoPlayerBubblePicture);
  m_WavingButterfly.SetMultipleSprites(kWavingButterflyPicture, kWavingButterflyFrames, kWavingButterflyX,
                                       kWavingButterflyY);
  m_WavingButterfly.SetFrameRange(0, kWavingButterflyFrames - 1);
  m_WavingButterfly.SetFrameTimeLimit(2);
  m_DemoButton.SetupFromFile(kDemoButtonX, kDemoButtonY, kDemoButtonPicture);
  m_Sparkle.OpenScript(kSparkleScript, sScreenWidth, sScreenHeight, sDirectSound);
  if (sApp != nullptr) sApp->DrawLoadingScene();
  return 1;
}

// Chooses the first screen: the menu for a player who has seen the demonstration, otherwise the
// demonstration. Without a player record there is nowhere to note it, so the demonstration runs
// each time.
void CROSSGAME::Start() {
  LogLine("=== CROSSGAME::Start()");
  if (sGameWindow != nullptr) sGameWindow->SetGameMusic(kMusic);
  HidePointer();
  m_Gate.StartClock();
  // A step change restarts the idle time, so a screen's reminders count from its own step and not
  // from time spent in the one before.
  m_Steps.SetOnStepChange(&CROSSGAME::ZeroIdleTime);
  m_pClickHandler = &CROSSGAME::PlayClick;
  m_pMoveHandler = &CROSSGAME::PlayHover;
  m_bInputEnabled = 1;
  UseBackground(kPlayBackground);
  m_nCorrect = m_nIncorrect = 0;
  CrossGameSection* section = Section();
  if (section != nullptr && section->hasSeenDemo) {
    SetUpBoard(1);
    EnterMenu();
    return;
  }
  // Noted before the demonstration begins, so leaving it halfway still counts as having seen it.
  if (section != nullptr) section->hasSeenDemo = 1;
  // The demonstration sets up its own board.
  StartDemonstration();
}

// One frame, or nothing at all while the gate says it is too early. The order matters: clocks,
// sound queue and mouse are brought up to date first, the current step then acts on them and
// draws, and the hand goes on top before the buffer is presented.
void CROSSGAME::ProcessGame() {
  if (!m_Gate.IsNextFrameDue()) return;
  m_nGameClock = m_Gate.m_nGameClock;
  m_nPlayTime += m_Gate.m_nElapsed;
  m_nIdleTime += m_Gate.m_nElapsed;
  // Serviced before the step because steps such as GalleryStep wait on gSoundQueueActive.
  ServiceSoundQueue();
  platform::GetCursorPos(&m_Mouse);
  // Keeps the hand inside the right edge: a hand 40 wide has its hot spot at 20, so on a screen
  // 640 wide x stops at 620. The limited point is also the one the steps use for hit tests.
  if (m_Mouse.x > sScreenWidth - m_nHotSpotX) m_Mouse.x = sScreenWidth - m_nHotSpotX;
  if (m_Mouse.y < 10) m_Mouse.y = 10;
  m_Hand.SetPosition(m_Mouse.x - m_nHotSpotX, m_Mouse.y - m_nHotSpotY);
  m_Steps.Run();
  if (m_bDebugDisplay) DrawDebugDisplay();
  // With the system pointer hidden, the hand is the cursor; leaving it out shows the child that
  // clicks do not count now.
  if (m_bInputEnabled) DrawHand();
  BlackOutBottomRows(sVBHandle);
  PresentScreenBuffer(sVBHandle);
}

void CROSSGAME::RestoreGameScreen() {
  // From here no hand is drawn and GalleryClick ignores clicks until a screen opens input again.
  m_bInputEnabled = 0;
  if (sRestoreCallback) sRestoreCallback();
  FlipKeepingBackSurface(sVBHandle, sSaveVB);
}

// A caller has to zero m_nIdleTime after its reminder, as GalleryStep does; otherwise the test
// would hold again as soon as the reminder's sound ended.
bool CROSSGAME::IdleFor(uint32_t ms) const {
  return m_nIdleTime >= ms && gSoundQueueActive == 0 && !IsAnySoundPlayingAtAll();
}

// Null when there is no current player, so callers must test it. The pointer leads into the
// player's own record, so writing through it changes that record directly.
CrossGameSection* CROSSGAME::Section() const { return gpPlayerStat != nullptr ? &gpPlayerStat->m_CrossGame : nullptr; }

void CROSSGAME::PlayClip(const char* clip) { PlaySoundQueue(1, clip); }

void CROSSGAME::StopEverySound() {
  StopAllGameSounds();
  StopAllGlobalSounds();
  ClearSoundQueue();
}

void CROSSGAME::SaveRecord() {
  if (gpPlayerStat != nullptr) gpPlayerStat->Save();
}

void CROSSGAME::DrawDebugDisplay() {
  // The band starts at row 80; the three text lines go at 84, 100 and 116, which keeps them within
  // its height of 60.
  FillRectangleCoords(sVBHandle, 0, 80, sScreenWidth - 1, 80 + kDebugBandHeight, 0, 0, 0);
  const CrossGameSection* section = Section();
  char lines[3][96];
  std::snprintf(lines[0], sizeof lines[0], "INCORRECT=%d CORREC=%d LVL=%d", m_nIncorrect, m_nCorrect,
                m_LetterLevel.GetLevel());
  std::snprintf(lines[1], sizeof lines[1], "UNUSED BOARD TILES=%d DIFFICULTY=%d", m_Board.UndealtCount(),
                m_Difficulty.GetLevel());
  std::snprintf(lines[2], sizeof lines[2], "NumConsecLoss=%d, NumConsecWins=%d, HasLostPreviously=%d",
                section != nullptr ? section->numConsecutiveLoss : 0, section != nullptr ? section->numConsecutiveWins : 0,
                section != nullptr ? section->hasLostPreviously : 0);
  for (int i = 0; i < 3; ++i) {
    WriteOnBackSurface(lines[i], 4, 84 + i * kDebugLineHeight, kDebugLineHeight - 2, platform::Rgb(255, 255, 255), 0,
                       400, sVBHandle, platform::TA_LEFT, 1, 0);
  }
  // Each usable cell's score from the last move search.
  for (int row = 0; row < m_Board.GetRows(); ++row) {
    for (int column = 0; column < m_Board.GetColumns(); ++column) {
      const CCrossTile& cell = m_Board.Cell(row, column);
      // Cells marked unusable carry no real score, so nothing is written on them.
      if (cell.m_nScore == CCrossTile::kUnusableScore) continue;
      char score[16];
      std::snprintf(score, sizeof score, "%d", cell.m_nScore);
      WriteOnBackSurface(score, cell.m_nX + 2, cell.m_nY + 2, 12, platform::Rgb(255, 0, 0), 0, 400, sVBHandle,
                         platform::TA_LEFT, 1, 0);
    }
  }
}

// Frees the sounds, pictures and buffer, then detaches the step and handlers, and last settles the
// player's record. The answer counts must survive until that last part, which judges the letter
// level from them before they are zeroed.
void CROSSGAME::Release() {
  LogLine("=== CROSSGAME::Release()");
  StopAllGameSounds();
  m_Board.Release();
  m_Bee.ReleaseSprites();
  m_Butterfly.ReleaseSprites();
  m_Child.ReleaseSprites();
  CCrossPlayer::ReleaseStackFrame();
  m_NewGameButton.Release();
  m_Sparkle.Close();
  m_ComputerBubble.Release();
  m_TwoPlayerBubble.Release();
  m_WavingButterfly.Release();
  m_DemoButton.Release();
  ReleaseGalleryPictures();
  m_ArrowUp.Release();
  m_ArrowDown.Release();
  m_Hand.Release();
  m_Soldier.Release();
  m_Background.FreeBits();
  // Resetting the handle to -1 keeps a second Release from giving the same buffer back twice.
  if (sBackgroundVB >= 0) {
    rl_releasebuffer(sBackgroundVB);
    sBackgroundVB = -1;
  }
  sRestoreCallback = nullptr;
  // The screens' steps draw pictures that are now released, so an empty step takes their place,
  // and the click and move handlers are dropped with them.
  m_Steps.SetStep(&CROSSGAME::EmptyStep);
  m_pClickHandler = m_pMoveHandler = nullptr;

  // Leaving in the middle of a match still counts what the child answered.
  CrossGameSection* section = Section();
  // The comparison is strict: with a threshold of 5, five errors keep the level and six lower it.
  // The flag allows one lowering a visit.
  if (section != nullptr && m_nIncorrect > m_nDownAfterErrors && !m_bLetterLevelLoweredThisVisit) {
    m_bLetterLevelLoweredThisVisit = true;
    // The change is marked only when Down reports one; the level is recorded below either way.
    if (m_LetterLevel.Down()) section->justChangedLevel = 1;
    section->lastLevelPlayed = m_LetterLevel.GetLevel();
  }
  // A visit without answers adds nothing. Zeroing the counts after adding them keeps a repeated
  // Release from counting the same answers again.
  if (gpPlayerStat != nullptr && m_nCorrect + m_nIncorrect >= 1) {
    gpPlayerStat->AddProgress(kStatIndex, m_nCorrect, m_nIncorrect);
    m_nCorrect = m_nIncorrect = 0;
  }
  RuzudGame::Release();
}
