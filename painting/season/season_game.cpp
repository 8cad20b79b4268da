// The four seasons' life: its sounds, start and release, the player
// record's "#SEASONGAME" section and the ways out.
#include "painting/season/season_game.h"

#include <algorithm>
#include <limits>

#include "common/debug_log.h"
#include "display/raster/raster.h"
#include "media/sound/direct_sound_interface.h"
#include "media/sound/music.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "media/video/bink_video.h"
#include "platform/input.h"
#include "players/record/player_stat.h"
#include "shell/game/hand_cursor.h"
#include "shell/game/leave_game.h"

using namespace season;

namespace {

// The hand's start: centred, 50 above the bottom.
constexpr int kSeasonHandStartX = 320, kSeasonHandAboveBottom = 50;
// How far a brush's colour may lie from an area's, each component.
constexpr int kBrushTolerance = 8;

}  // namespace

CFrameGate SEASONGAME::sGate;
// The counters start at -1 because NextVoice counts up before it answers, so the first answer is
// 0. Being static, they carry on from one game object to the next.
int SEASONGAME::sFindKidsWrongCounter = -1;
int SEASONGAME::sMeadowWrongCounter = -1;
int SEASONGAME::sPopUpWrongCounter = -1;
int SEASONGAME::sFarViewReminderCounter = -1;
int SEASONGAME::sCloseupReminderCounter = -1;

// Answers 0, 1, 2 and so on, going back to 0 at the largest int, where adding one would overflow.
int SEASONGAME::NextVoice(int& counter) {
  counter = counter == std::numeric_limits<int>::max() ? 0 : counter + 1;
  return counter;
}

SEASONGAME::SEASONGAME() {
  sScreenWidth = 640;
  sScreenHeight = 480;
}

SEASONGAME::~SEASONGAME() = default;

void SEASONGAME::SetupDirectSound(CDirectSoundInterface* sound) {
  RuzudGame::SetupDirectSound(sound);
  // The base class is given the pointer even when it is null; only the loading of the sounds needs
  // a real one.
  if (sound != nullptr) sound->LoadSoundTable(kSeasonSounds);
}

int SEASONGAME::Initialize() {
  LogLine("=== SEASONGAME::Initialize()");
  HidePointer();
  m_ExitGuide.Load(kSoldierX, ChooseExitMessage(), 0);
  LoadHandCursor(m_Hand, kHandPicture, false, m_nHandWidth, m_nHandHeight);
  // Until Start sets this, Release and SaveBeforeExit leave the player's record alone.
  m_bStarted = 0;
  return 1;
}

// The handlers are set before anything else, since the input slots call through these pointers
// without testing them. The clock starts with its interval already in place.
void SEASONGAME::Start() {
  LogLine("=== SEASONGAME::Start()");
  m_pButtonDown = &SEASONGAME::NoClick;
  m_pButtonUp = &SEASONGAME::NoClick;
  m_pMouseMove = &SEASONGAME::NoClick;
  m_pKeyDown = &SEASONGAME::MainKeyDownFunc;
  sGate.m_nFrameInterval = kFrameInterval;
  sGate.StartClock();
  m_nGameClock = 0;
  // The random generator was seeded for this game by the window (the time
  // of day, or the runs' fixed seed).
  m_bStarted = 1;
  EnterShowPlayGameScreen();
}

// The order matters: StartShowPlayGameScreen reads the record and the season flags, and
// SetupNewGame then puts in the opening timer in place of the empty one.
void SEASONGAME::EnterShowPlayGameScreen() {
  LoadBitmapsOnce();
  StartShowPlayGameScreen();
  SetupNewGame();
}

void SEASONGAME::StartShowPlayGameScreen() {
  HidePointer();
  m_Screen.SetMyTimer(&SEASONGAME::TimerEmpty);
  m_pButtonDown = &SEASONGAME::MouseButtonClicksPlayGameScreen;
  m_pButtonUp = &SEASONGAME::NoClick;
  m_pMouseMove = &SEASONGAME::NoClick;
  m_pKeyDown = &SEASONGAME::KeyDownPlayGameFunc;
  ClipCursorToHand(m_nHandWidth, m_nHandHeight);
  // The hand's height is taken off as well: a hand 60 high starts at y = 480 - 60 - 50 = 370.
  platform::SetCursorPos(kSeasonHandStartX, 480 - m_nHandHeight - kSeasonHandAboveBottom);
  m_nCorrect = m_nWrong = 0;
  m_nCounterColorFillAreas = m_nMaxColorFillAreas = 0;
  m_bBrainPower = 0;
  m_bMouseClicksEnabled = 0;
  m_LevelFini.fill(kNeverPlayed);
  m_nSeason = kSpring;
  m_Brush.Setup(kBrushPicture, kBrushMask, 0, 0, kBrushTolerance);
  m_DrawBuffer.SetPrintAreaRect(kDrawingPad.left, kDrawingPad.top, kDrawingPad.right, kDrawingPad.bottom);
  m_nLineColor = rl_packrgb(kDefaultLine.red, kDefaultLine.green, kDefaultLine.blue);
  ReadRecord();
  // Needs the levels from ReadRecord just above. With all four seasons finished both flags are
  // set; with only one finished, m_bSeasonFinishedBefore alone is.
  m_bRestart = std::all_of(m_LevelFini.begin(), m_LevelFini.end(), [](int l) { return l == kSeasonFinished; });
  m_bSeasonFinishedBefore =
      std::any_of(m_LevelFini.begin(), m_LevelFini.end(), [](int l) { return l == kSeasonFinished; });
  LogLine("SEASONGAME::StartShowPlayGameScreen - levels ", m_LevelFini[0], " ", m_LevelFini[1], " ", m_LevelFini[2],
          " ", m_LevelFini[3], " combo ", m_nComboMP, " first time ", m_bFirstTimePlaying);
}

// Puts the screens back to the opening without touching the levels, the season or the right and
// wrong counts, so it serves both the first start and a later return to the opening.
void SEASONGAME::SetupNewGame() {
  LogLine("=== SEASONGAME::SetupNewGame()");
  SetHandCursor();
  m_bExitAllowed = 1;
  m_nCounterColorFillAreas = m_nMaxColorFillAreas = 0;
  m_bDrawingPadActive = 0;
  m_nKidJustFound = -1;
  m_nPictureIndex = -1;
  for (CButtonMT& button : m_SeasonButtons) {
    button.Reset();
    button.m_bVisible = 0;
  }
  for (CButtonMT& button : m_ColourButtons) {
    button.Reset();
    button.m_bVisible = 0;
  }
  m_bColourDone.fill(0);
  for (CButtonMT& button : m_PaintButtons) {
    button.Reset();
    button.m_bVisible = 0;
  }
  for (CButtonMT& kid : m_Kids) kid.m_bVisible = 0;
  for (CKSlider& panel : m_Panels) panel.Reset();
  m_Mop.Reset();
  m_bFromPalace = m_bPoemReplay = m_bMopAllowed = m_bEraseMode = 0;
  m_DrawBuffer.Reset();
  m_bShowPalette = 0;
  m_Bird.StopBlinking();
  m_Bird.m_bClickable = 0;
  m_nSavedGameStep = 0;
  m_nGameStepResume = 0;
  m_nWaitingStep = kNoStep;
  SetMyTimer(&SEASONGAME::TimerOpeningScreen);
  // With the saved step at 0, this gives ResumeInterruptedScreen a valid screen to go to, the
  // opening, even before anything has been interrupted.
  m_pSavedTimer = m_Screen.GetCurrent();
}

void SEASONGAME::SetHandCursor() { ClipCursorToHand(m_nHandWidth, m_nHandHeight); }

void SEASONGAME::SetMyTimer(Step timer) { m_Screen.SetMyTimer(timer); }

// Sounds, queued lines and the bird's actions are stopped first, so that nothing from the screen
// being left runs on into the opening.
void SEASONGAME::ResetPlayGameScreen() {
  StopAllGameSounds();
  CancelSoundQueue();
  m_Bird.ResetOrigHover();
  m_Bird.SetMoveAction(&CBeeMT::EmptyFunction);
  m_Bird.SetTalkAction(&CBeeMT::EmptyFunction);
  SetupNewGame();
}

// The levels are cleared in memory only; the player's record takes them over at the next
// WriteRecord. The flags go with them, as they were worked out from the old levels.
void SEASONGAME::RestartGame() {
  m_bFirstTimePlaying = 0;
  m_bRestart = 0;
  m_bSeasonFinishedBefore = 0;
  m_bMouseClicksEnabled = 0;
  m_nComboMP = 0;
  m_LevelFini.fill(kNeverPlayed);
  CloseVideo();
  ResetPlayGameScreen();
}

void SEASONGAME::ReadRecord() {
  // Without a player, a default section is read, so the game can still run.
  const SeasonGameSection section = gpPlayerStat != nullptr ? gpPlayerStat->m_SeasonGame : SeasonGameSection{};
  m_bFirstTimePlaying = section.firstTime > 0;
  for (size_t s = 0; s < m_LevelFini.size(); ++s) {
    // A damaged level counts as never played (below) or finished (above).
    m_LevelFini[s] = std::clamp(section.levelFini[s], kNeverPlayed, kSeasonFinished);
  }
  m_nComboMP = section.comboMp;
}

// Progress is added only when something was answered, while the levels and the combo replace the
// old values each time. Without a player nothing is kept.
void SEASONGAME::WriteRecord() {
  if (gpPlayerStat == nullptr) return;
  if (m_nCorrect != 0 || m_nWrong != 0) gpPlayerStat->AddProgress(kStatsIndex, m_nCorrect, m_nWrong);
  SeasonGameSection& section = gpPlayerStat->m_SeasonGame;
  section.firstTime = m_bFirstTimePlaying ? 1 : 0;
  for (size_t s = 0; s < m_LevelFini.size(); ++s) section.levelFini[s] = m_LevelFini[s];
  section.comboMp = m_nComboMP;
}

void SEASONGAME::ExitPlayGameScreen() {
  LogLine("SEASONGAME::ExitPlayGameScreen - correct ", m_nCorrect, " wrong ", m_nWrong, " combo ", m_nComboMP);
  // Written while the game's values are still as the child left them; the handlers then go quiet
  // and the cursor is freed.
  WriteRecord();
  StopAllGameSounds();
  CancelSoundQueue();
  m_pButtonDown = &SEASONGAME::NoClick;
  m_pButtonUp = &SEASONGAME::NoClick;
  m_pMouseMove = &SEASONGAME::NoClick;
  m_pKeyDown = &SEASONGAME::MainKeyDownFunc;
  platform::ClipCursor(nullptr);
}

// A pending season is finished before ExitPlayGameScreen writes the record, so what finishing
// changes is written too. Clearing m_bStarted keeps a second call from writing again, and the base
// class is released after this class's own pictures, video and music.
void SEASONGAME::Release() {
  LogLine("=== SEASONGAME::Release()");
  // The program's end right after the last fill still finishes the season.
  if (m_bStarted && SeasonFinishPending()) FinishSeason();
  if (m_bStarted) ExitPlayGameScreen();
  m_bStarted = 0;
  m_Hand.Release();
  m_Mask.Close();
  m_Animation.Close();
  m_DrawBuffer.Release();
  m_Brush.Release();
  ReleaseAllSprites();
  m_ExitGuide.Release();
  CloseVideo();
  platform::ClipCursor(nullptr);
  StopMusic();
  RuzudGame::Release();
  LogLine("--- END OF SEASONGAME::Release()");
}

// Saves without releasing anything or touching the handlers.
void SEASONGAME::SaveBeforeExit() {
  if (!m_bStarted) return;
  LogLine("SEASONGAME - the program ends from a dialog");
  if (SeasonFinishPending()) FinishSeason();
  WriteRecord();
}

void SEASONGAME::SaveColoursOnLeaving() {
  // A season the last fill finished is finished whichever way the child
  // leaves, before its step has run.
  if (SeasonFinishPending()) {
    FinishSeason();
    return;
  }
  // The season's colours are kept on the close-ups once every area is
  // filled, and on the free-painting screen, whichever way the child leaves.
  if ((m_nScreenNumber == kCloseupScreen && AllAreasFilled()) || m_nScreenNumber == kFreePaintingScreen ||
      (m_nScreenNumber == kPrintingScreen && m_nSavedScreenNumber == kFreePaintingScreen)) {
    // Printing has its own screen number, so the saved one tells whether free painting lies
    // beneath it. The mop's screen leaves the number unchanged and counts as free painting
    // already.
    SaveUserColors();
  }
}

void SEASONGAME::LeaveGame(bool byEscape) {
  // Done first, while the drawing and the screen number still belong to the screen being left.
  SaveColoursOnLeaving();
  LeaveByBrainOrSoldier(m_ExitGuide, m_bBrainPower != 0, byEscape);
}

bool SEASONGAME::VideoOpen() const { return gBink != nullptr; }

void SEASONGAME::CloseVideo() {
  // BinkCloseVideo is called only with a video open, so CloseVideo may be called at any time.
  if (gBink != nullptr) BinkCloseVideo();
}

// ---- Input: the slots pass the point or key to the current handler ----

void SEASONGAME::HandleButtonDown(uint32_t flags, int x, int y) {
  // The flags are there for the handler to read during this one call and are cleared afterwards,
  // so no later code sees stale keys.
  m_nKeyState = flags;
  (this->*m_pButtonDown)(platform::Point{x, y});
  m_nKeyState = 0;
}

void SEASONGAME::HandleButtonUp(uint32_t flags, int x, int y) {
  m_nKeyState = flags;
  (this->*m_pButtonUp)(platform::Point{x, y});
  m_nKeyState = 0;
}

void SEASONGAME::HandleMouseMove(uint32_t flags, int x, int y) {
  m_nKeyState = flags;
  (this->*m_pMouseMove)(platform::Point{x, y});
  m_nKeyState = 0;
}

// Only the character is passed on; m_nKeyState stays 0 here, unlike in the mouse slots.
void SEASONGAME::HandleKeyDown(unsigned int character) { (this->*m_pKeyDown)(character); }
