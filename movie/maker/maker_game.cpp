// The movie maker's life: its sounds, loading, start and release, the
// player's folders, the record's fields, the memory check and the ways out.
#include "movie/maker/maker_game.h"

#include <algorithm>
#include <cstdlib>
#include <span>

#include "common/debug_log.h"
#include "common/message_box.h"
#include "display/sprites/sprite.h"
#include "display/vb/vb.h"
#include "media/sound/direct_sound_interface.h"
#include "media/sound/music.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/memory_status.h"
#include "platform/messages.h"
#include "players/record/player_stat.h"
#include "shell/game/app_stub.h"
#include "shell/game/game_ids.h"
#include "shell/game/game_window.h"
#include "shell/game/hand_cursor.h"

// Carries the movie maker from its set-up to its release. Initialize chooses the exit guide's
// message and loads the hand. Start then sets handlers and clocks back, finds the folders, takes
// the record's fields and opens the edit screen last, because that screen works on the slot and
// the player's folder found just before. Release and SaveBeforeExit go the other way: a running
// take is closed, the fields go back into the record and the movie is saved.
const SoundTableEntry MTSCENARIO5GAME::kSounds[] = {
    {100, "audio\\p47036.wav"},  {101, "audio\\p47037.wav"},   {102, "audio\\p47038.wav"},
    {103, "audio\\p47039.wav"},  {104, "audio\\p47040.wav"},   {105, "audio\\p47041.wav"},
    {106, "audio\\p47042.wav"},  {107, "audio\\p47043.wav"},   {108, "audio\\p47044.wav"},
    {109, "audio\\p47044a.wav"}, {110, "audio\\p47045.wav"},   {111, "audio\\p47046.wav"},
    {112, "audio\\p47047.wav"},  {113, "audio\\p47048.wav"},   {114, "audio\\p47049.wav"},
    {115, "audio\\p47049A.wav"}, {116, "audio\\p47050.wav"},   {117, "audio\\p47117.wav"},
    {118, "audio\\p47118.wav"},  {119, "audio\\p47119.wav"},   {120, "audio\\p47119A.wav"},
    {121, "audio\\p47120.wav"},  {122, "audio\\p47121.wav"},   {123, "audio\\p47122.wav"},
    {124, "audio\\p47123.wav"},  {125, "audio\\p47124.wav"},   {126, "audio\\p47125.wav"},
    {127, "audio\\p47051.wav"},  {128, "audio\\p47052.wav"},   {129, "audio\\p47053.wav"},
    {130, "audio\\p47054.wav"},  {131, "audio\\p47055.wav"},   {132, "audio\\p47055A.wav"},
    {133, "audio\\p47055B.wav"}, {134, "audio\\p47056.wav"},   {135, "audio\\p47057.wav"},
    {136, "audio\\p47058.wav"},  {137, "audio\\p47059.wav"},   {138, "audio\\p47060.wav"},
    {139, "audio\\p47060A.wav"}, {140, "audio\\p47061.wav"},   {141, "audio\\p47062.wav"},
    // Ids 142 to 144 are not loaded.
    {kClickSound, "audio\\click.wav"},       {kStopSound, "audio\\doink02.wav"},
    {kRefusedSound, "audio\\boing5.wav"},    {kGuideClickSound, "audio\\clickfil.wav"},
    {kPickSound, "audio\\cgpick.wav"},       {kSelectSound, "audio\\bloopSTM.wav"},
    {kWandSound1, "audio\\tail.wav"},        {kWandSound2, "audio\\magic.wav"},
    {kWandSound3, "audio\\boingSTM.wav"},    {kEnlargeSound, "audio\\cgGrow.wav"},
    {kShrinkSound, "audio\\cgShrink.wav"},   {kEraseSound, "audio\\turtsuc.wav"},
    {kTrashSound, "audio\\boiyong1.wav"},    {kConfirmSilence, "audio\\sil5P60a.wav"},
    {kDemoOfferSilence, "audio\\sil5P36.wav"},
};

CFrameGate MTSCENARIO5GAME::sGate;

namespace {

constexpr unsigned kMakerEscapeKey = 27;
constexpr const char* kMakerPlayDataFolder = "Playdata";

void LogMakerMemoryStatus(const char* when) {
  LogLine("MTS5 memory ", when, ": ", platform::AvailableMemoryBytes(), " bytes available");
}

}  // namespace

MTSCENARIO5GAME::MTSCENARIO5GAME() {
  sScreenWidth = 640;
  sScreenHeight = 480;
  m_nCurrentMovieID = 0;
  ResetUserPrompt();
}

MTSCENARIO5GAME::~MTSCENARIO5GAME() = default;

// The base class is given the device first, null included; the table is loaded only when there is
// a device to load it into.
void MTSCENARIO5GAME::SetupDirectSound(CDirectSoundInterface* sound) {
  RuzudGame::SetupDirectSound(sound);
  if (sound != nullptr) sound->LoadSoundTable(kSounds);
}

int MTSCENARIO5GAME::Initialize() {
  LogLine("=== MTSCENARIO5GAME::Initialize()");
  HidePointer();
  // The game that started the movie maker is still the record's current one.
  const bool fromCurriculum = gpPlayerStat != nullptr && gpPlayerStat->GetCurrentGame() == kGameIdCurriculum;
  // The two ways out differ in the message the guide carries. A switch message names no game, so
  // its target must be set in the record as well; kGameIdBack is passed as the message itself and
  // needs no next game.
  if (fromCurriculum) {
    m_ExitGuide.Load(kSoldierX, kSwitchGameMessage, 0);
    gpPlayerStat->SetNextGame(kGameIdCurriculum);
  } else {
    m_ExitGuide.Load(kSoldierX, kGameIdBack, 0);
  }
  LogLine("MTS5 exit guide message ", m_ExitGuide.GetExitMessage(), fromCurriculum ? ", next game 9044" : "");
  LoadHandCursor(m_Hand, kHandPicture, false, m_nHandWidth, m_nHandHeight);
  // Has to follow the load, which gives the hand's size. The hot spot lies a third of the way in
  // from the left and the top, rounded down: a hand of 50 by 40 is held at 16, 13.
  m_nHotSpotX = m_nHandWidth / 3;
  m_nHotSpotY = m_nHandHeight / 3;
  // The hand stays hidden until Start sets this to 1.
  m_bCursorShown = 0;
  return 1;
}

void MTSCENARIO5GAME::Start() {
  LogLine("=== MTSCENARIO5GAME::Start()");
  // Clicks and moves go nowhere until a screen installs its own handlers, but the key slot already
  // gets the handler that answers Escape.
  m_pButtonDown = &MTSCENARIO5GAME::MouseButtonIsInactive;
  m_pButtonUp = &MTSCENARIO5GAME::MouseButtonIsInactive;
  m_pMouseMove = &MTSCENARIO5GAME::MouseMoveIsInactive;
  m_pKeyDown = &MTSCENARIO5GAME::MainKeyDownFunc;
  HidePointer();
  // The gate keeps its last tick for the whole run: only the interval and
  // the game's own clocks start again.
  sGate.m_nFrameInterval = kFrameInterval;
  sGate.m_nElapsed = 0;
  m_nGameClock = 0;
  m_nLastTick = 0;
  std::srand(GameSeed());
  m_bCursorShown = 1;
  platform::SetCursorPos(kCursorStartX, kCursorStartY);
  SetupRectangles();
  m_szDataFilename.clear();
  m_szRecordFilename.clear();
  VerifyDirectory();
  GetGameDirectory();
  GetUsersDirectory();
  if (gpPlayerStat != nullptr) {
    // Load comes first, as the fields are taken from the section it fills. Without a record the
    // slot and the first-time flags keep the values they had.
    gpPlayerStat->Load();
    TakeRecordFields(gpPlayerStat->m_Composition);
  }
  EnterShowMovieEditScreen();
}

// Work is kept first and freed second: the take, the fields and the movie are dealt with while the
// sprites and file names are still there. Handlers and base class come near the end, when nothing
// is left for an event to act on.
void MTSCENARIO5GAME::Release() {
  LogLine("=== MTSCENARIO5GAME::Release()");
  LogMakerMemoryStatus("before release");
  // What a load found damaged is told even when no frame came after it.
  TellWhatWasFound();
  if (m_bStageOpen) {
    ExitMovieRecordScreen();
    // The take is closed before the sound device is set up again below, since that device was let
    // go for the recorder's sake.
    FinishTakeAtOnce();
    // The sound device, let go for the recorder, is back for the next game.
    if (m_bSoundReleased) {
      ResetDirectSound(sDirectSound, sGameWindow);
      m_bSoundReleased = 0;
    }
    WriteRecordFields();
    SaveMovieData();
  }
  // No save is called here, because leaving the edit screen saves the movie itself.
  if (m_bEditScreenOpen) ExitMovieEditScreen();
  for (const std::span<CMySpriteMT> frames : {std::span<CMySpriteMT>(m_LevelFrames), std::span<CMySpriteMT>(m_MusicFrames),
                                              std::span<CMySpriteMT>(m_WaitClockFrames)}) {
    for (CMySpriteMT& frame : frames) frame.Release();
  }
  m_bStageLoaded = false;
  m_szDataFilename.clear();
  m_szRecordFilename.clear();
  m_StageFrame.Release();
  m_Background.Release();
  m_MovieSpObjArray.ReleaseArray();
  for (const std::span<CMySpriteMT> frames : {std::span<CMySpriteMT>(m_HeadingFrames), std::span<CMySpriteMT>(m_ArrowLeftFrames),
                       std::span<CMySpriteMT>(m_ArrowRightFrames), std::span<CMySpriteMT>(m_ClockFrames),
                       std::span<CMySpriteMT>(m_ButtonFrames), std::span<CMySpriteMT>(m_SceneFrames),
                       std::span<CMySpriteMT>(m_BirdFrames)}) {
    for (CMySpriteMT& frame : frames) frame.Release();
  }
  // The flag must fall together with the pictures. The edit screen loads only what is not loaded
  // yet, so a flag left true would leave a later visit without them.
  m_bScreenLoaded = false;
  for (CCategoryObjectST& entry : m_Catalogue) {
    entry.m_Icon.Release();
    for (CMySpriteMT& frame : entry.m_Frames) frame.Release();
  }
  m_Hand.Release();
  ReleaseAllSprites();
  StopMusic();
  m_ExitGuide.Release();
  platform::ReleaseCapture();
  // The cursor clip belongs to the whole system, not to this game: a rectangle left from a drag
  // would go on holding the cursor in the next game.
  platform::ClipCursor(nullptr);
  m_pButtonDown = m_pButtonUp = &MTSCENARIO5GAME::MouseButtonIsInactive;
  m_pMouseMove = &MTSCENARIO5GAME::MouseMoveIsInactive;
  m_pKeyDown = &MTSCENARIO5GAME::KeyDownIsInactive;
  RuzudGame::Release();
  LogMakerMemoryStatus("after release");
}

void MTSCENARIO5GAME::SaveBeforeExit() {
  LogLine("MTS5 the program ends from a dialog");
  // A save that is running is where the dialog came from; its movie stays
  // as the disk has it.
  if (!(m_bEditScreenOpen || m_bStageOpen) || m_bSavingMovie) return;
  // The same order as in Release, but no screen is closed and no picture freed, as the program is
  // about to end.
  FinishTakeAtOnce();
  WriteRecordFields();
  SaveMovieData();
}

// Does nothing when no capture device is open, so callers need not ask first whether a take is
// running.
void MTSCENARIO5GAME::FinishTakeAtOnce() {
  // The buffers' reports would reach the next game (or nobody): the take
  // is closed with what it holds and the device goes now.
  if (m_Recording.m_hWaveInDev == nullptr) return;
  LogLine("MTS5 the take is finished at once");
  m_Recording.StopRecording();
  m_Recording.StopWrite(true);
}

void MTSCENARIO5GAME::ProcessWaveInBuffer(intptr_t buffer) { m_Recording.ProcessBufferMessage(buffer); }

void MTSCENARIO5GAME::SetupRectangles() {
  // The rectangles are the class's constants; nothing is computed.
  LogLine("MTS5 stage ", kStageRect.left, ",", kStageRect.top, " ", kStageRect.right, ",", kStageRect.bottom);
}

// The next game is set before the message goes out, over any that Initialize had set. The message
// is posted, not handled on the spot, so the caller runs on: Start still reaches its end after a
// folder error.
void MTSCENARIO5GAME::LeaveToComposition() {
  if (gpPlayerStat != nullptr) gpPlayerStat->SetNextGame(kGameIdComposition);
  platform::PostMessage(kSwitchGameMessage);
}

void MTSCENARIO5GAME::VerifyDirectory() {
  // Asked only to learn whether there is a working directory. The folder's name is relative, so
  // both the test and the creation below depend on one.
  const std::string current = platform::GetCurrentDirectory();
  if (current.empty()) {
    ShowMessageBox(
        "Error in MTSCENARIO5GAME::VerifyDirectory()                      \n Failed to get current working "
        "directory");
    LeaveToComposition();
    return;
  }
  if (platform::IsFolderName(kMakerPlayDataFolder)) return;
  LogLine("***** \\PLAYDATA\\ Dir does not exist, so create it. *****");
  // A folder that cannot be made is not told here: the movie's save fails
  // and says so.
  platform::CreateDirectory(kMakerPlayDataFolder);
}

void MTSCENARIO5GAME::GetGameDirectory() {
  // An empty string stands for a failed call, as in VerifyDirectory, and is then what the member
  // holds.
  m_szGameDir = platform::GetCurrentDirectory();
  if (!m_szGameDir.empty()) return;
  ShowMessageBox(
      "Error in MTSCENARIO5GAME::GetGameDirectory()                      \n Failed to get current working directory");
  LeaveToComposition();
}

void MTSCENARIO5GAME::GetUsersDirectory() {
  // The record's own folder, which the record's code keeps; none without a
  // player, so nothing is saved then.
  m_szUsersDir.clear();
  // The name is tested as well as the pointer, because a record can exist with no player in it;
  // its name then starts with the terminator.
  if (gpPlayerStat != nullptr && gpPlayerStat->GetPlayerName()[0] != '\0') m_szUsersDir = gpPlayerStat->GetRecordDir();
  LogLine("MTS5 users folder ", m_szUsersDir);
}

// Brings the record's values into range before the game uses them. A numCompleted of 0 gives 1
// movie, a currentPicture of 6 or -1 gives slot 0 while 5 stays 5, and a flag of 3 becomes 1 and
// one of -1 becomes 0.
void MTSCENARIO5GAME::TakeRecordFields(const CompositionSection& composition) {
  m_nNumberMovies = std::max(composition.numCompleted, 1);
  // The slot names files and picks a scene button: one outside them is
  // read as the first.
  m_nCurrentMovieID = composition.currentPicture >= 0 && composition.currentPicture < kMovieSlots
                          ? composition.currentPicture
                          : 0;
  m_bFirstTimePlaying = composition.firstTimePlayer >= 1 ? 1 : 0;
  m_bFirstTimeRecording = composition.firstTimeRec >= 1 ? 1 : 0;
  LogLine("MTS5 record: movies ", m_nNumberMovies, " slot ", m_nCurrentMovieID, " first time ", m_bFirstTimePlaying,
          " first recording ", m_bFirstTimeRecording);
}

// Changes the record in memory only. numCompleted is not written here, so the raise to 1 made by
// TakeRecordFields is not passed on.
void MTSCENARIO5GAME::WriteRecordFields() {
  if (gpPlayerStat == nullptr) return;
  CompositionSection& composition = gpPlayerStat->m_Composition;
  // Either flag is enough, as the conditional binds looser than the or: with 0 and 1 the record
  // still gets 1, and the child counts as a first-time player at the next visit.
  composition.firstTimePlayer = m_bFirstTimePlaying || m_bDemoStillOwed ? 1 : 0;
  composition.firstTimeRec = m_bFirstTimeRecording ? 1 : 0;
  composition.currentPicture = m_nCurrentMovieID;
}

int MTSCENARIO5GAME::MemoryWarning() {
  const uint64_t available = platform::AvailableMemoryBytes();
  // The limit itself still passes: 10000000 bytes gives 0, one byte less gives the message and 1.
  // Nothing is blocked here, so the caller has to give up its work on a 1.
  if (available >= kLowMemoryBytes) return 0;
  LogLine("MTS5 MemoryWarning - ", available, " bytes available");
  ShowMessageBox(kMemoryWarningText);
  return 1;
}

void MTSCENARIO5GAME::DrawLoadingClock() {
  // A negative handle means there is no such buffer. The flip needs both, while the application's
  // loading scene is drawn either way.
  if (sVBHandle >= 0 && sSaveVB >= 0) FlipKeepingBackSurface(sVBHandle, sSaveVB);
  if (sApp != nullptr) sApp->DrawLoadingScene();
}

void MTSCENARIO5GAME::ResetUserPrompt() {
  // Zero is the mark for no repeat being timed, not a time. The count is cleared with it, so the
  // next warning gets its full number of repeats.
  m_dwTimerPromptStart = 0;
  m_nUserPromptCount = 0;
}

void MTSCENARIO5GAME::MainKeyDownFunc(unsigned int character) {
  if (character == kMakerEscapeKey) LeaveToComposition();
}
