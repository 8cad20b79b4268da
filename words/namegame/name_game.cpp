// The name game's life: its sounds, loading, the start of a visit, one
// frame, the drawing and the release.
#include "words/namegame/name_game.h"

#include <algorithm>
#include <cstdlib>

#include "common/debug_log.h"
#include "common/message_box.h"
#include "common/tagged_text.h"
#include "display/vb/vb.h"
#include "media/sound/direct_sound_interface.h"
#include "media/sound/music.h"
#include "media/sound/sound_queue.h"
#include "media/video/bink_video.h"
#include "platform/files.h"
#include "players/record/player_stat.h"
#include "shell/game/app_stub.h"
#include "shell/game/debug_overlay.h"
#include "shell/game/game_ids.h"
#include "shell/game/hand_cursor.h"
#include "shell/game/screen_present.h"

// Carries a visit from loading to release. Initialize loads the pictures, the guides and the
// world; Start resets the counts, gives the step machine its drawing and idle steps and calls
// LoadContinentAndStart, which picks an opening from the player's record. From then on ProcessGame
// drives the game: on a due frame it moves the clocks, serves the voice queue, runs the current
// step and presents the buffer. gpPlayerStat must stay valid throughout, since Record() reads
// through it without a check.
NAMEGAME::NAMEGAME() = default;
NAMEGAME::~NAMEGAME() = default;

NameGameSection& NAMEGAME::Record() { return gpPlayerStat->m_NameGame; }

void NAMEGAME::SetupDirectSound(CDirectSoundInterface* sound) {
  RuzudGame::SetupDirectSound(sound);
  // The base class is handed the pointer even when it is null; only the game's own table needs a
  // real interface.
  if (sound == nullptr) return;
  sound->LoadSoundTable(kNameSounds);
}

int NAMEGAME::Initialize() {
  LogLine("=== NAMEGAME::Initialize()");
  // Tested first, because SetNextGame below and Record() later read through the pointer.
  if (gpPlayerStat == nullptr) return 0;
  HidePointer();
  // DrawScene picks a background by m_nStage, so kBackgrounds must keep the order of the stages.
  for (size_t b = 0; b < m_Backgrounds.size(); ++b) m_Backgrounds[b].LoadFile(kBackgrounds[b]);
  // The loading clock turns between the steps of the load.
  if (sApp != nullptr) sApp->DrawLoadingScene();
  m_Hand.SetupFromFile(0, 0, kHandPicture);
  m_nHotSpotX = m_Hand.GetWidth() / 2;
  m_nHotSpotY = m_Hand.GetHeight() / 2;
  m_Soldier.Load(kSoldierX, CSoldierGuide::kNextGameMessage, 0);
  gpPlayerStat->SetNextGame(kGameIdBack);
  m_Moth.Load(this, kMothX, kMothY, CFlyingGuide::kMoth);
  if (sApp != nullptr) sApp->DrawLoadingScene();

  platform::UniqueFile file(platform::OpenFile(kNameDataFile, "rt"));
  if (!file) {
    ShowMessageBox(kNoDataMessage);
    return 0;
  }
  int left = 0, top = 0;
  // The number is read only once the tag has been found under #WORLD. A missing tag or unreadable
  // number gives 0 and does not fail the load.
  const int worldLeft = SeekStringOnFileInParent(file.get(), "#LEFT", "#WORLD", kSeekFromStart) >= 0 &&
                                ReadNextInt(file.get(), &left)
                            ? left
                            : 0;
  const int worldTop = SeekStringOnFileInParent(file.get(), "#TOP", "#WORLD", kSeekFromStart) >= 0 &&
                               ReadNextInt(file.get(), &top)
                           ? top
                           : 0;
  m_World.Load(worldLeft, worldTop, file.get());
  return 1;
}

void NAMEGAME::Start() {
  LogLine("=== NAMEGAME::Start()");
  HidePointer();
  m_nRight = m_nWrong = 0;
  m_Gate.m_nFrameInterval = kFrameInterval;
  m_Gate.StartClock();
  m_bInputEnabled = 1;
  platform::SetCursorPos(sScreenWidth / 2, sScreenHeight / 2);
  // UpdateHandCursor works from m_Mouse, so it is set to the same point as the system cursor.
  m_Mouse = platform::Point{sScreenWidth / 2, sScreenHeight / 2};
  m_Steps.SetDraw(&NAMEGAME::DrawScene);
  m_Steps.SetMainStep(&NAMEGAME::IdleStep);
  m_Steps.SetReturnStep(&NAMEGAME::IdleStep);
  SetStep(&NAMEGAME::IdleStep);
  // Must come before LoadContinentAndStart, whose opening voice would otherwise be cleared as
  // well.
  ClearSoundQueue();
  LoadContinentAndStart();
}

// Loads the continent named by the record and chooses among three openings: the demonstration for
// a first visit, the continent's voice after the brain screen, or a greeting that waits for a
// click or for time to pass. The debug key in HandleKeyDown also calls it, so a continent may
// already be loaded.
void NAMEGAME::LoadContinentAndStart() {
  platform::UniqueFile file(platform::OpenFile(kNameDataFile, "rt"));
  if (!file) {
    // The pictures and voices loaded before stay as they were.
    ShowMessageBox(kNoDataMessage);
    if (!m_World.HasContinent()) LeaveOnFailure();
    return;
  }
  if (!m_World.LoadContinent(file.get(), Record().continentIndex)) {
    LeaveOnFailure();
    return;
  }
  m_nStage = CNameWorld::kPortraitStage;
  m_pClick = &NAMEGAME::PortraitClick;
  if (Record().firstTimePlaying) {
    // Cleared before the demonstration starts, so leaving halfway does not make it start by itself
    // on the next visit.
    Record().firstTimePlaying = 0;
    m_bInputEnabled = 0;
    m_Moth.SetPosition(kMothOpeningX, kMothOpeningY);
    Say({"audio\\a45002.wav"});
    m_Steps.PlayThenStep(&NAMEGAME::FirstDemo);
    return;
  }
  if (gpPlayerStat->GetPreviousGame() == kGameIdBrain) {
    Say({m_World.Continent().introVoice});
    gpPlayerStat->SetAfterBrainGame(kGameIdBack);
    m_Steps.PlayThenStep(&NAMEGAME::FirstPrompt);
    return;
  }
  Say({"audio\\a45001.wav"});
  m_bInputEnabled = 0;
  m_pClick = &NAMEGAME::OpeningClick;
  // ProcessGame adds the elapsed time to this clock. It starts at 0 here so that the opening's
  // waits of 2 s for clicks and 13 s for the prompt count from the greeting.
  m_nPromptClock = 0;
  SetStep(&NAMEGAME::OpeningStep);
}

void NAMEGAME::Release() {
  LogLine("=== NAMEGAME::Release()");
  if (gBink != nullptr) BinkCloseVideo();
  StopMusic();
  m_Soldier.Release();
  m_Moth.ReleaseSprites();
  m_World.Release();
  for (CDib& background : m_Backgrounds) background.FreeBits();
  m_Hand.Release();
  // The step and both stored handlers are dropped, so that none of them runs on the pictures
  // released above.
  m_Steps.SetStep(&NAMEGAME::IdleStep);
  m_pClick = nullptr;
  m_pAfterVideo = nullptr;
  RuzudGame::Release();
}

int NAMEGAME::MillisecondsToNextFrame() const { return static_cast<int>(m_Gate.MillisecondsUntilDue()); }

// Does nothing until the gate says a frame is due; with kFrameInterval at 50 ms that is at most 20
// frames a second. The order matters: the step draws into the buffer, and Present then adds the
// hand and shows it.
void NAMEGAME::ProcessGame() {
  // A letter video's frames are due less often than the game's (15 a
  // second): the video step looks at each frame of the game.
  if (!m_Gate.IsNextFrameDue()) return;
  m_nGameClock = m_Gate.m_nGameClock;
  m_nPromptClock += m_Gate.m_nElapsed;
  ServiceSoundQueue();
  m_nMaxQueue = std::max(m_nMaxQueue, GetSoundQueueLast() + 1);
  UpdateHandCursor(m_Hand, m_Hand.GetWidth(), m_nHotSpotY, m_Mouse);
  m_Steps.Run();
  Present();
}

// Repaints without running the current step, so no prompt or demonstration moves on. The guides
// still do, because DrawScene advances them.
void NAMEGAME::RestoreGameScreen() {
  DrawScene();
  Present();
}

void NAMEGAME::Present() {
  if (m_bDiagnostics) {
    const std::string line = "GMaxSoundsInQueue=" + std::to_string(m_nMaxQueue);
    DrawDebugText(sVBHandle, line.c_str());
  }
  // Drawn after the scene and the diagnostics so that the hand lies on top; the bottom rows are
  // blacked out afterwards and cover any part of it that reaches them.
  DrawHandCursor(m_Hand);
  BlackOutBottomRows(sVBHandle);
  PresentScreenBuffer(sVBHandle);
}

void NAMEGAME::DrawScene() {
  // With no background picture nothing would cover the last frame, and moving figures would leave
  // trails.
  if (m_Backgrounds[static_cast<size_t>(m_nStage)].GetBits() == nullptr) ClearToDarkGrey(sVBHandle);
  PasteFullScreenDib(sVBHandle, &m_Backgrounds[static_cast<size_t>(m_nStage)]);
  // Painted from back to front: the soldier, the world, the moth, then a video over them.
  m_Soldier.Step();
  m_Soldier.Draw();
  m_World.Draw(m_nStage);
  m_Moth.Animate();
  if (m_bVideoShown) PasteVideoFrame();
}

void NAMEGAME::Say(std::initializer_list<SoundArg> clips) {
  const SoundArgs items(clips);
  PlaySoundQueueList(static_cast<int>(items.size()), items);
}

void NAMEGAME::StopVoices() {
  StopSoundQueue();
  ClearSoundQueue();
}

// The count must be above 0, as a remainder by zero is undefined. Pick(3) gives 0, 1 or 2.
int NAMEGAME::Pick(int count) const { return std::rand() % count; }
