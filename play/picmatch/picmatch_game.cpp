// The picture puzzle's life: its sounds, loading, start and release, and
// the puzzle read from the catalogue.
#include "play/picmatch/picmatch_game.h"

#include <memory>

#include "common/debug_log.h"
#include "common/message_box.h"
#include "common/settings.h"
#include "display/vb/vb.h"
#include "media/sound/direct_sound_interface.h"
#include "media/sound/music.h"
#include "media/sound/sound_queue.h"
#include "platform/files.h"
#include "platform/input.h"
#include "players/record/player_stat.h"
#include "shell/game/hand_cursor.h"
#include "shell/game/leave_game.h"

// Carries the picture puzzle from its sounds and entry screen through to release, and keeps the
// current puzzle number in step with the player record. Initialize prepares the buffers and
// guides, then Start sets the clocks, the title step and the click handler. Loading a puzzle reads
// the catalogue with the record's number, stores the number actually used and hands the result to
// the board. Without a player record the game still runs, but on puzzle 1 and with no progress
// kept. Release frees the pictures, detaches input and steps, and adds the counted items to the
// record.
const SoundTableEntry PICMATCHGAME::kSounds[] = {
    {kClickSound, "audio\\click.wav"},        {kSilence05, "audio\\silent05.wav"},
    {kSilence10, "audio\\silent10.wav"},      {kHoverSound, "audio\\brding.wav"},
    {kEnterDotSound, "audio\\enterdot.wav"},  {kJrengSound, "audio\\jreng.wav"},
    {kFirstPraise, "audio\\pmyeah1.wav"},     {kFirstPraise + 1, "audio\\pmyeah2.wav"},
    {kFirstPraise + 2, "audio\\pmyeah3.wav"}, {kFirstPraise + 3, "audio\\pmyeah4.wav"},
    {kFirstPraise + 4, "audio\\pmyeah5.wav"}, {kFirstPraise + 5, "audio\\pmyeah6.wav"},
    {kFirstPraise + 6, "audio\\pmyeah7.wav"}, {kLastPraise, "audio\\pmyeah8.wav"},
};

PICMATCHGAME::PICMATCHGAME() = default;
PICMATCHGAME::~PICMATCHGAME() = default;

// The base class is told even of a null interface; only the table of clips needs a real one.
void PICMATCHGAME::SetupDirectSound(CDirectSoundInterface* sound) {
  RuzudGame::SetupDirectSound(sound);
  if (sound == nullptr) return;
  sound->LoadSoundTable(kSounds);
}

int PICMATCHGAME::Initialize() {
  LogLine("=== PICMATCHGAME::Initialize()");
  HidePointer();
  // Comes before SetBackground, which pastes the entry picture into this shared buffer.
  CreateSharedBackgroundBuffer();
  SetBackground(kEntryPicture);
  m_Hand.LoadSprite(kHandPicture, kNoTransColor);
  // The hand's hot spot is its bottom-left corner; it may stand half off
  // the right edge.
  m_nHandHeight = m_Hand.GetHeight();
  m_nHandHalfWidth = m_Hand.GetWidth() / 2;
  // The game the child came from is still the record's current one.
  const int gameLeft = gpPlayerStat != nullptr ? gpPlayerStat->GetCurrentGame() : 0;
  m_Soldier.Load(kSoldierX, ChooseExitMessageAfter(gameLeft), 0);
  m_Bee.Load(this, kBeeX, kBeeY, CFlyingGuide::kBee);
  m_Bee.SetFacing(CFlyingGuide::kFacingLeft);
  m_bDebugOverlay = 0;
  m_nScramblePosition = 0;
  m_nSolved = 0;
  m_nIncorrect = 0;
  return 1;
}

void PICMATCHGAME::Start() {
  LogLine("=== PICMATCHGAME::Start()");
  m_bClicksEnabled = 1;
  platform::SetCursorPos(kCentreX, kCentreY);
  HidePointer();
  m_Gate.m_nFrameInterval = kFrameInterval;
  m_Gate.StartClock();
  m_Gate.m_nStepClock = 0;
  m_bInputEnabled = 0;
  // Registered before the title step is set below, so the machine already holds the hook by then.
  // The hook puts the gate's game clock back to 0.
  m_Steps.SetOnStepChange(&PICMATCHGAME::ZeroSecondClock);
  m_Steps.SetMainStep(&PICMATCHGAME::PlayStep);
  m_Steps.SetDraw(&PICMATCHGAME::DrawTitle);
  // Drawn directly as well as registered, so the title is drawn before its voice is queued instead
  // of waiting for the next frame.
  DrawTitle();
  PlaySoundQueue(1, kTitleClip);
  m_Steps.SetStep(&PICMATCHGAME::TitleStep);
  m_pClickHandler = &PICMATCHGAME::ClickTitle;
}

void PICMATCHGAME::Release() {
  LogLine("=== PICMATCHGAME::Release()");
  StopMusic();
  m_Soldier.StopBlinking();
  m_Background.FreeBits();
  m_Soldier.Release();
  m_Bee.ReleaseSprites();
  m_Hand.Release();
  m_Board.Release();
  // Clicks, moves and steps are turned off here because the board and sprites they work on have
  // just been released.
  HandlersOff();
  m_Steps.SetStep(&PICMATCHGAME::EmptyStep);
  RuzudGame::Release();
  ReleaseSharedBackgroundBuffer();
  // A visit with no items counted leaves the player's statistics untouched.
  if (gpPlayerStat != nullptr && m_nSolved + m_nIncorrect >= 1) {
    gpPlayerStat->AddProgress(kStatsIndex, m_nSolved, m_nIncorrect);
  }
}

void PICMATCHGAME::RestoreGameScreen() {
  // Redraws whatever screen the current step has registered, so it serves the title and the board
  // alike.
  m_Steps.Draw();
  FlipKeepingBackSurface(sVBHandle, sSaveVB);
}

void PICMATCHGAME::SetBackground(const char* picture) {
  m_Background.LoadFile(picture);
  // With no shared buffer the picture is still loaded, but there is nowhere to paste it.
  if (sBackgroundVB < 0) return;
  // Cleared first, so a picture that did not load leaves an empty background and not the previous
  // one.
  ClearVirtualBuffer(sBackgroundVB, 0);
  if (m_Background.GetBits() != nullptr) PasteFullScreenDib(sBackgroundVB, &m_Background);
}

int PICMATCHGAME::CurrentPuzzle() const {
  return gpPlayerStat != nullptr ? gpPlayerStat->m_PicMatchGame.currentPuzzle : 1;
}

// Asks for the previous game, where Initialize asks for the current one: during Initialize the
// record has not yet moved on to this game.
int PICMATCHGAME::GameLeft() const { return gpPlayerStat != nullptr ? gpPlayerStat->GetPreviousGame() : 0; }

int PICMATCHGAME::LoadCurrentPuzzle() {
  m_nScramblePosition = 0;
  const std::string name = PicMatchCatalogueName(GetLanguageFolder());
  // Closes the catalogue on every way out of the function.
  const std::unique_ptr<FILE, decltype(&std::fclose)> file(platform::OpenFile(name, "r"), &std::fclose);
  if (!file) {
    LogLine("PICMATCHGAME::LoadCurrentPuzzle - cannot open ", name);
    ShowMessageBox(kPicMatchCannotOpenMessage);
    return 0;
  }
  // A copy, because the reader may bring the number back to 1.
  int current = CurrentPuzzle();
  PicMatchCatalogue catalogue;
  const std::string error = ReadPicMatchCatalogue(file.get(), &current, &catalogue, name);
  // Stored before the error is looked at, so a number brought back into range is kept even when
  // that puzzle cannot be played.
  if (gpPlayerStat != nullptr) gpPlayerStat->m_PicMatchGame.currentPuzzle = current;
  // Also taken on an error. When the count tag is missing it is 0, and AdvancePuzzle then goes to
  // puzzle 1.
  m_nNumPuzzles = catalogue.numPuzzles;
  if (!error.empty()) {
    LogLine("PICMATCHGAME::LoadCurrentPuzzle - ", error);
    ShowMessageBox(error.c_str());
    return 0;
  }
  LogLine("PICMATCHGAME::LoadCurrentPuzzle - puzzle ", current, " of ", catalogue.numPuzzles, ": ",
          catalogue.puzzle.rows, " x ", catalogue.puzzle.cols);
  // Reached only with a playable puzzle; after any error above, the board keeps what it had.
  m_Board.Load(catalogue, sVBHandle, sDirectSound);
  return 1;
}

void PICMATCHGAME::AdvancePuzzle() {
  if (gpPlayerStat == nullptr) return;
  int& current = gpPlayerStat->m_PicMatchGame.currentPuzzle;
  // With 9 puzzles, 3 becomes 4 and 9 becomes 1. The count is that of the last catalogue read.
  current = current + 1 > m_nNumPuzzles ? 1 : current + 1;
}
