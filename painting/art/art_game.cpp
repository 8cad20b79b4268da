// The art corner's life: its sounds, start and release, the player record's
// "#ARTGAME" section and the ways out.
#include "painting/art/art_game.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>

#include "common/debug_log.h"
#include "display/raster/raster.h"
#include "media/sound/direct_sound_interface.h"
#include "media/sound/music.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "players/record/player_stat.h"
#include "shell/game/game_window.h"
#include "shell/game/hand_cursor.h"
#include "shell/game/leave_game.h"

using namespace art;

namespace {

// The hand's start: centred, 50 above the bottom.
constexpr int kHandStartX = 320, kHandStartAboveBottom = 50;

}  // namespace

// The format must take exactly one int. The buffer holds 127 characters and the end mark; snprintf
// cuts a longer name instead of writing past it.
std::string art::ArtFileName(const char* format, int number) {
  char name[128];
  std::snprintf(name, sizeof name, format, number);
  return name;
}

std::string art::ArtFileName(const char* format, int number, int second) {
  char name[128];
  std::snprintf(name, sizeof name, format, number, second);
  return name;
}

CFrameGate ARTGAME::sGate;
// The counters are static, so the lines go on rotating from picture to picture and from one game
// object to the next. Starting at -1 makes the first NextVoice return 0.
int ARTGAME::sOpeningCounter = -1;
int ARTGAME::sShapeIntroCounter = -1;
int ARTGAME::sShapePromptCounter = -1;
int ARTGAME::sPraiseCounter = -1;

// Changes the caller's counter and returns it: from -1 come 0, 1, 2, 3, which % 3 turns into 0, 1,
// 2, 0. At the largest int it goes back to 0, since adding 1 would overflow and a negative value
// would give an offset before the first line.
int ARTGAME::NextVoice(int& counter) {
  counter = counter == std::numeric_limits<int>::max() ? 0 : counter + 1;
  return counter;
}

ARTGAME::ARTGAME() {
  sScreenWidth = 640;
  sScreenHeight = 480;
  InitializeGameArrays();
}

ARTGAME::~ARTGAME() = default;

void ARTGAME::SetupDirectSound(CDirectSoundInterface* sound) {
  RuzudGame::SetupDirectSound(sound);
  if (sound != nullptr) sound->LoadSoundTable(kArtSounds);
  // Sets the first picture's tune before the record has been read. SetupNewGame loads another if
  // the record names a later picture.
  if (sGameWindow != nullptr) sGameWindow->SetGameMusic(kPictureTables[0].music);
}

int ARTGAME::Initialize() {
  LogLine("=== ARTGAME::Initialize()");
  HidePointer();
  LogLine("--- COMBINED VERSION ---");
  m_ExitGuide.Load(0, ChooseExitMessage(), 0);
  // Fills in the hand's width and height, which StartShowPlayGameScreen needs for the clipping and
  // the start position, so this has to run before Start.
  LoadHandCursor(m_Hand, kHandPicture, false, m_nHandWidth, m_nHandHeight);
  return 1;
}

void ARTGAME::Start() {
  LogLine("=== ARTGAME::Start()");
  // The Handle functions call through these pointers without testing them, so each must point at a
  // handler before input arrives.
  m_pButtonDown = &ARTGAME::NoClick;
  m_pButtonUp = &ARTGAME::NoClick;
  m_pMouseMove = &ARTGAME::NoClick;
  m_pKeyDown = &ARTGAME::MainKeyDownFunc;
  sGate.m_nFrameInterval = kFrameInterval;
  sGate.StartClock();
  m_nGameClock = 0;
  // The random generator was seeded for this game by the window (the time
  // of day, or the runs' fixed seed).
  m_bStarted = 1;
  EnterShowPlayGameScreen();
}

// The order matters: StartShowPlayGameScreen reads the record and sets the picture to one before
// the wanted one, and SetupNewGame then moves on by one and starts its opening.
void ARTGAME::EnterShowPlayGameScreen() {
  m_nScreenNumber = kOpeningScreen;
  LoadBitmapsOnce();
  StartShowPlayGameScreen();
  SetupNewGame();
}

void ARTGAME::InitializeGameArrays() { m_Pictures = kPictureTables; }

void ARTGAME::StartShowPlayGameScreen() {
  HidePointer();
  m_pButtonDown = &ARTGAME::MouseButtonClicksPlayGameScreen;
  m_pButtonUp = &ARTGAME::NoClick;
  m_pMouseMove = &ARTGAME::NoClick;
  m_pKeyDown = &ARTGAME::KeyDownPlayGameFunc;
  ClipCursorToHand(m_nHandWidth, m_nHandHeight);
  // A hand 40 pixels high, for example, starts at 480 - 40 - 50 = 390 from the top.
  platform::SetCursorPos(kHandStartX, 480 - m_nHandHeight - kHandStartAboveBottom);
  m_Brush.Setup(kBrushPicture, kBrushMask, 0, 0, 0);
  m_DrawBuffer.SetPrintAreaRect(kPrintArea.left, kPrintArea.top, kPrintArea.right, kPrintArea.bottom);
  m_nLineColor = rl_packrgb(kLineLevel, kLineLevel, kLineLevel);
  InitializeGameArrays();

  // Without a player record the section's default values are used, so the game can still start.
  const ArtGameSection section = gpPlayerStat != nullptr ? gpPlayerStat->m_ArtGame : ArtGameSection{};
  m_bFirstTimePlaying = section.firstTime > 0;
  m_bOpeningVoice = section.openingVo > 0;
  m_bShapeVoice = section.shapeVo > 0;
  // SetupNewGame moves on by one: the record's picture is the one to play.
  // A record below 0 (damaged) starts the first picture; above the last,
  // the last.
  m_nCurrentPicture = std::clamp(section.picture, 0, kPictures) - 1;
  for (int p = 0; p < kPictures; ++p) {
    const size_t i = static_cast<size_t>(p);
    m_nShowPicture[i] = section.showPic[i] > 0;
    m_nPictureFini[i] = section.picFini[i] > 0;
    m_Icons[i].m_bVisible = m_nShowPicture[i];
  }
  LogLine("ARTGAME::StartShowPlayGameScreen - picture ", section.picture, " first time ", m_bFirstTimePlaying);
}

// Puts the state of one picture back to its start, both for the first picture of a game and for
// each later one. Every call moves on by one picture, so a caller that wants a certain picture has
// to set m_nCurrentPicture to one less first. On the last picture the clamp makes it start again.
void ARTGAME::SetupNewGame() {
  LogLine("=== ARTGAME::SetupNewGame()");
  UseHandCursor();
  m_nCurrentShape = 0;
  m_nWrongClicks = 0;
  m_nCurrentPicture = std::clamp(m_nCurrentPicture + 1, 0, kPictures - 1);
  // This is what ExitPlayGameScreen records, so leaving in the middle of a picture brings the
  // player back to the same one.
  m_nNextPicture = m_nCurrentPicture;
  // The first picture's tune was set with the sounds.
  if (!(m_bFirstSetup && m_nCurrentPicture == 0)) LoadPlayMusic();
  // Cleared after the test above, so starting the first picture again later does load its tune.
  m_bFirstSetup = 0;
  m_nPaletteMode = kDayPalette;

  m_bMouseClicksEnabled = m_bColoringEnabled = m_bShapeClickingEnabled = 0;
  m_bShowDrawingPad = m_bButtonStillBlinking = m_bButtonBlinking = 0;
  m_bDemoPlaying = m_bEraseMode = m_bMopEnabled = 0;
  m_bDayTeacherClickable = m_bNightTeacherClickable = 0;
  m_DayPalette.m_bVisible = m_NightPalette.m_bVisible = m_FreePaletteSprite.m_bVisible = 0;
  m_DayTeacher.m_bVisible = m_NightTeacher.m_bVisible = 0;
  m_nCounterColorFillAreas = 0;
  m_FadeIn.Hide();
  m_Shape.Hide();
  m_Detail.Hide();
  m_NightFade.Hide();
  m_Reward.Hide();

  m_bPaintbrushOffered = 0;
  m_PaintbrushButton.Reset();
  m_PaintbrushButton.m_bVisible = 0;
  for (CButtonMT& icon : m_Icons) icon.Reset();
  m_MopButton.Reset();
  m_MopButton.m_bVisible = 0;
  m_PrintButton.Reset();
  m_PrintButton.m_bVisible = 0;
  m_EraseButton.Reset();
  m_EraseButton.m_bVisible = 0;
  m_Mop.Reset();
  m_DemoPaletteBlink.StopBlinking();
  m_DemoPaletteBlink.m_bVisible = 0;
  m_DemoTeacherBlink.StopBlinking();
  m_DemoTeacherBlink.m_bVisible = 0;
  m_Bird.StopBlinking();
  m_Bird.m_bClickable = 0;

  m_DrawBuffer.Reset();
  m_DrawBuffer.SetPrintAreaRect(kPrintArea.left, kPrintArea.top, kPrintArea.right, kPrintArea.bottom);
  // No detail frame has been counted yet; the first raise in the details screen gives frame 0.
  m_nFlicFrameCounter = -1;
  ForgetMaskColour();
  m_nScreenNumber = kOpeningScreen;
  m_nSavedScreenNumber = kOpeningScreen;
  // A picture starts on the play screen's clicks: a debug key can start
  // one while printing or the mop holds them off.
  m_pButtonDown = &ARTGAME::MouseButtonClicksPlayGameScreen;
  m_pMouseMove = &ARTGAME::NoClick;
  // Only chooses the function. The opening's first step runs when ProcessGame next runs the
  // screen.
  m_Screen.SetMyTimer(&ARTGAME::TimerForOpeningScreen);
  LogLine("ARTGAME::SetupNewGame - picture ", m_nCurrentPicture + 1);
}

// Breaks off whatever is going on and starts the next picture, since SetupNewGame moves on by one.
// The bird's move and talk actions are emptied, or a flight or speech cut short would carry on in
// the new picture.
void ARTGAME::ResetPlayGameScreen() {
  CancelSoundQueue();
  StopAllGameSounds();
  m_Bird.ResetOrigHover();
  m_Bird.SetMoveAction(&CBeeMT::EmptyFunction);
  m_Bird.SetTalkAction(&CBeeMT::EmptyFunction);
  m_Bird.m_bVisible = 1;
  SetupNewGame();
}

void ARTGAME::LoadPlayMusic() {
  if (sGameWindow != nullptr) sGameWindow->SetGameMusic(m_Pictures[static_cast<size_t>(m_nCurrentPicture)].music);
}

void ARTGAME::ExitPlayGameScreen() {
  LogLine("ARTGAME::ExitPlayGameScreen - correct ", m_nCorrectTotal, " wrong ", m_nWrongTotal, " next picture ",
          m_nNextPicture);
  if (gpPlayerStat != nullptr) {
    // Progress is added only if something was answered, so a visit without answers leaves no
    // entry.
    if (m_nCorrectTotal != 0 || m_nWrongTotal != 0) {
      gpPlayerStat->AddProgress(kStatsIndex, m_nCorrectTotal, m_nWrongTotal);
    }
    ArtGameSection& section = gpPlayerStat->m_ArtGame;
    section.firstTime = m_bFirstTimePlaying ? 1 : 0;
    section.openingVo = m_bOpeningVoice ? 1 : 0;
    section.shapeVo = m_bShapeVoice ? 1 : 0;
    section.picture = m_nNextPicture;
    for (int p = 0; p < kPictures; ++p) {
      const size_t i = static_cast<size_t>(p);
      section.showPic[i] = m_nShowPicture[i];
      section.picFini[i] = m_nPictureFini[i];
    }
  }
  CancelSoundQueue();
  StopAllGameSounds();
  // From here only Escape is handled, so a late key can no longer act on the play screen.
  m_pKeyDown = &ARTGAME::MainKeyDownFunc;
  platform::ClipCursor(nullptr);
}

void ARTGAME::Release() {
  LogLine("=== ARTGAME::Release()");
  // Writes the record only for a game that was started. Clearing the flag afterwards keeps a
  // second Release from adding the same totals again.
  if (m_bStarted) ExitPlayGameScreen();
  m_bStarted = 0;
  m_FadeIn.player.Close();
  m_Shape.player.Close();
  m_Detail.player.Close();
  m_NightFade.player.Close();
  m_Reward.player.Close();
  m_DrawBuffer.Release();
  m_Hand.Release();
  m_Brush.Release();
  ReleaseAllSprites();
  m_ExitGuide.Release();
  // Repeated for a game that was never started, where ExitPlayGameScreen did not run.
  platform::ClipCursor(nullptr);
  StopMusic();
  RuzudGame::Release();
  LogLine("--- END OF ARTGAME::Release()");
}

void ARTGAME::LeaveGame(bool byEscape) { LeaveByBrainOrSoldier(m_ExitGuide, m_bBrainPower != 0, byEscape); }

void ARTGAME::MainKeyDownFunc(unsigned int character) {
  if (character != kEscapeKey) return;
  LogLine("===== Pressed ESCAPE KEY (main)=====");
  LeaveGame(true);
}

// ---- Input: the slots pass the point or key to the current handler ----

void ARTGAME::HandleButtonDown(uint32_t flags, int x, int y) {
  // The flags can be read from m_nKeyState only while the handler runs; they are set to 0
  // afterwards so no later code acts on old ones.
  m_nKeyState = flags;
  (this->*m_pButtonDown)(platform::Point{x, y});
  m_nKeyState = 0;
}

void ARTGAME::HandleButtonUp(uint32_t flags, int x, int y) {
  m_nKeyState = flags;
  (this->*m_pButtonUp)(platform::Point{x, y});
  m_nKeyState = 0;
}

void ARTGAME::HandleMouseMove(uint32_t flags, int x, int y) {
  m_nKeyState = flags;
  (this->*m_pMouseMove)(platform::Point{x, y});
  m_nKeyState = 0;
}

void ARTGAME::HandleKeyDown(unsigned int character) { (this->*m_pKeyDown)(character); }
