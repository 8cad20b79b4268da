// The hub's life: its sounds, loading, the arrivals of Start, release and
// the screen restore.
#include "players/hub/nav_game.h"

#include "common/debug_log.h"
#include "display/vb/vb.h"
#include "media/sound/direct_sound_interface.h"
#include "media/sound/music.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_table.h"
#include "media/video/bink_video.h"
#include "platform/input.h"
#include "players/record/player_stat.h"
#include "shell/game/app_stub.h"
#include "shell/game/hand_cursor.h"
#include "shell/game/screen_present.h"

namespace {

// Each row binds one of the NavSound slot numbers to its clip, so a slot added to that enum needs
// a row here before it has a sound.
constexpr SoundTableEntry kNavSounds[] = {
    {NAVGAME::kStepSound, "audio\\navstep.wav"}, {NAVGAME::kLeavePrompt, "audio\\ts10031.wav"},
    {NAVGAME::kSound2, "audio\\ts10009.wav"},    {NAVGAME::kSilence05, "audio\\silent05.wav"},
    {NAVGAME::kSilence10, "audio\\silent10.wav"},
};

// The first arrival in the hall (the avatar's place is NAVGAME's).
constexpr int kHallHostX = 937, kHallHostY = 185;
constexpr const char* kHallGreeting = "audio\\x38001.wav";
constexpr const char* kHallGreeting2 = "audio\\s38002.wav";
constexpr const char* kHallSceneAnimation = "flicnav\\dfgr.fls";
constexpr int kHallSceneAnimationX = 1745, kHallSceneAnimationY = 157;
// Coming back from the word maker and from the first brain screen.
constexpr const char* kWordMakerClose = "flicnav\\fwclose.fls";
constexpr int kWordMakerCloseX = 2232, kWordMakerCloseY = 130;
constexpr const char* kBrainClose = "flicnav\\bpclose.fls";
constexpr int kBrainCloseX = 2020, kBrainCloseY = 130;

}  // namespace

NAVGAME::NAVGAME() = default;
NAVGAME::~NAVGAME() = default;

// The base class gets the pointer first, null included; the hub's own table is loaded only into an
// interface that exists.
void NAVGAME::SetupDirectSound(CDirectSoundInterface* sound) {
  RuzudGame::SetupDirectSound(sound);
  if (sound != nullptr) sound->LoadSoundTable(kNavSounds);
}

// Loads what stays the same in all scenes: the soldier, the hand, the hosts, the companion and the
// avatar. The loading scene is redrawn between the slower groups. Scenes themselves wait for
// Start.
int NAVGAME::Initialize() {
  LogLine("=== NAVGAME::Initialize()");
  PauseMusic();
  StopMusic();
  HidePointer();
  if (sApp != nullptr) sApp->DrawLoadingScene();
  m_Soldier.Load(kSoldierX, CSoldierGuide::kBackMessage, 1);
  m_Hand.Init();
  m_Hand.LoadSprite(kHandPicture, -99);
  // The size can only be read once the sprite has been loaded on the line before.
  m_nHandWidth = m_Hand.GetWidth();
  m_nHandHeight = m_Hand.GetHeight();
  if (sApp != nullptr) sApp->DrawLoadingScene();
  m_Hosts[0].Load('d');
  m_Hosts[1].Load('b');
  m_Hosts[2].Load('m');
  m_Companion.Load();
  if (sApp != nullptr) sApp->DrawLoadingScene();
  m_Avatar.Load();
  LoadMusic(kCreakMusic);
  // The hall host is the default, so m_pHost points at a host before a scene loader has picked
  // one.
  m_pHost = &m_Hosts[1];
  return 1;
}

// Sets clocks and counters, reads the record, then hands over to StartByLocation. The idle step is
// set before that call, because an arrival may start a transition with a step of its own, which a
// later SetMainStep would replace.
void NAVGAME::Start() {
  LogLine("=== NAVGAME::Start()");
  platform::SetRelativeSteering(true);
  m_Gate.m_nFrameInterval = kFrameInterval;
  m_Gate.StartClock();
  m_nFrameCounter = 0;
  m_nElapsed = 0;
  m_nScrollCountdown = 0;
  m_nIdleTime = 0;
  m_nScrollSpeed = kScrollSpeed;
  m_Steps.SetMainStep(&NAVGAME::IdleStep);
  m_Steps.SetDraw(&NAVGAME::RunHubFrame);

  int code = -1;
  if (gpPlayerStat != nullptr) {
    // What other screens wrote (the area flags above all) is seen here.
    gpPlayerStat->Load();
    // Must follow Load and come before StartByLocation, since FirstArrival chooses its scene by
    // these flags.
    SetAreaFlagsFromBrains();
    // The scene loaders write their location code, so this pointer has to be set before one runs.
    // For the same reason the old code is copied out first.
    m_pLocation = &gpPlayerStat->m_nHubLocation;
    const HubPlace& place = gpPlayerStat->m_HubPlace;
    // Arrivals at the saved place use this entry point as it is; those with a fixed place, such as
    // code 1, overwrite it before loading.
    SetEntryPoint(place.avatarX, place.avatarY, place.scrollX, place.scrollY);
    code = *m_pLocation;
  } else {
    // Without a record the code stays -1, which leads through the default case to the hall.
    m_pLocation = &m_nLocalLocation;
  }
  LogLine("NAVGAME::Start - location ", code, " place ", m_nEntryX, " ", m_nEntryY, " scroll ", m_nEntryScrollX);
  StartByLocation(code);
  m_bDebugOverlay = 0;
  platform::SetCursorPos(platform::kScreenWidth / 2, platform::kScreenHeight / 2);
  m_bDrawScene = 1;
  m_bDrawSoldier = 1;
}

// Needs a record: gpPlayerStat is used here without a test, and Start calls this only inside its
// own. Flags are raised but not cleared, so an area that is already open stays open.
void NAVGAME::SetAreaFlagsFromBrains() {
  // The area flags are not part of the record file, and signing in resets
  // them: a finished brain opens its area again whenever the hub starts.
  HubPlace& place = gpPlayerStat->m_HubPlace;
  if (gpPlayerStat->HasFinishedBrain(0)) place.shipArea = 1;
  if (gpPlayerStat->HasFinishedBrain(1)) place.townArea = 1;
  if (gpPlayerStat->HasFinishedBrain(2)) place.mineArea = 1;
}

// The loader reads the entry point that Start took from the record. The host is placed afterwards
// because the loader is what picks the scene's host.
void NAVGAME::ArriveAtSavedPlace(void (NAVGAME::*loader)()) {
  (this->*loader)();
  PlaceHostAtSavedPlace();
}

// Turns the stored location code into a scene, a place in it and, for some codes, an animation or
// a ride. Code 4, for example, loads the hall at the saved place, opens the brain-closing
// animation at (2020, 130) and turns the avatar's pose down.
void NAVGAME::StartByLocation(int code) {
  switch (code) {
    case 1:
      SetEntryPoint(940, 320, 640, 0);
      LoadShip();
      return;
    case 2:
    case 3:
    case 6:
      ArriveAtSavedPlace(&NAVGAME::LoadHall);
      return;
    case 4:
      ArriveAtSavedPlace(&NAVGAME::LoadHall);
      // Opened after the hall has loaded, because the loader closes the scene's animations and
      // would shut this one too.
      OpenAnimation(m_Prop, kBrainClose, kBrainCloseX, kBrainCloseY, false);
      if (gpPlayerStat != nullptr) gpPlayerStat->m_HubPlace.poseDirection = CNavAvatar::kDown;
      return;
    case 5:
      ArriveAtSavedPlace(&NAVGAME::LoadHall);
      OpenAnimation(m_Prop, kWordMakerClose, kWordMakerCloseX, kWordMakerCloseY, false);
      return;
    case 7:
    case 10:
      ArriveAtSavedPlace(&NAVGAME::LoadShip);
      return;
    case 9:
      ArriveAtSavedPlace(&NAVGAME::LoadCabin);
      if (gpPlayerStat != nullptr) gpPlayerStat->m_HubPlace.poseDirection = CNavAvatar::kDown;
      return;
    case 11:
      ArriveAtSavedPlace(&NAVGAME::LoadCabin);
      return;
    case 12:
      // The ship just opened: the ride, which cannot be skipped.
      SetEntryPoint(940, 320, 640, 0);
      LoadShip();
      PlayTransition("video\\ship.bik", &NAVGAME::AfterShipVideo, false);
      return;
    case 13:
    case 18:
      ArriveAtSavedPlace(&NAVGAME::LoadTown);
      return;
    case 14:
      SetEntryPoint(320, 320, 0, 0);
      LoadTown();
      return;
    case 15:
      ArriveAtSavedPlace(&NAVGAME::LoadSaloon);
      if (gpPlayerStat != nullptr) gpPlayerStat->m_HubPlace.poseDirection = CNavAvatar::kDown;
      return;
    case 16:
      ArriveAtSavedPlace(&NAVGAME::LoadMill);
      return;
    case 17:
    case 20:
      ArriveAtSavedPlace(&NAVGAME::LoadStore);
      return;
    case 19:
      if (gpPlayerStat != nullptr) {
        gpPlayerStat->m_HubPlace.poseDirection = CNavAvatar::kDown;
        gpPlayerStat->m_HubPlace.poseFly = 0;
      }
      ArriveAtSavedPlace(&NAVGAME::LoadMine);
      // Runs once the mine is loaded and the host placed, as it builds on that scene.
      GoldArrival();
      return;
    case 21:
    case 22:
      ArriveAtSavedPlace(&NAVGAME::LoadSaloon);
      return;
    case 27:
      SetEntryPoint(320, 320, 0, 0);
      LoadMine();
      // The mine is loaded before its ride starts; AfterMineVideo takes over when the video ends.
      PlayTransition("video\\mine.bik", &NAVGAME::AfterMineVideo, false);
      return;
    case 28:
      SetEntryPoint(300, 320, 0, 0);
      LoadTown();
      PlayTransition("video\\train.bik", &NAVGAME::AfterTrainVideo, false);
      return;
    default:
      // -1 after sign-in, the scene codes 0, 8, 23-26 and anything unknown.
      FirstArrival();
      return;
  }
}

// The town is tested before the ship, so with both areas open the child arrives in the town at
// (317, 380). The mine flag is not looked at: with only that one set, as with no record at all,
// the arrival is in the hall.
void NAVGAME::FirstArrival() {
  const HubPlace* place = gpPlayerStat != nullptr ? &gpPlayerStat->m_HubPlace : nullptr;
  if (place != nullptr && place->townArea) {
    if (gpPlayerStat != nullptr) gpPlayerStat->m_HubPlace.poseDirection = CNavAvatar::kUp;
    SetEntryPoint(317, 380, 0, 0);
    LoadTown();
    PlayTransition("video\\train.bik", &NAVGAME::AfterTrainVideo, true);
    return;
  }
  if (place != nullptr && place->shipArea) {
    if (gpPlayerStat != nullptr) gpPlayerStat->m_HubPlace.poseDirection = CNavAvatar::kUp;
    SetEntryPoint(957, 380, 640, 0);
    LoadShip();
    // Both values describe the note video that follows the ride, so they are set before the ride
    // begins.
    m_nShipNoteCut = kShipNoteCutFrame;
    m_bShipNoteSkippable = true;
    PlayTransition("video\\ship.bik", &NAVGAME::AfterShipVideo, true);
    return;
  }
  SetEntryPoint(kHallEntryX, kHallEntryY, kHallScrollX, 0);
  LoadHall();
  // The 3 is the number of clips that follow and has to change with them.
  PlaySoundQueue(3, kHallGreeting, "audio\\silent05.wav", kHallGreeting2);
  if (m_pHost != nullptr) {
    m_pHost->PlaceAt(kHallHostX, kHallHostY);
    // FlyTo works out its step from the present position, so PlaceAt must come first. For a host
    // 100 pixels high the target is (940, 320 - 50 = 270), which is 3 to the right of and 85 below
    // the starting place.
    m_pHost->FlyTo(kHallEntryX, kHallEntryY - m_pHost->Height() / 2);
  }
  OpenAnimation(m_SceneAnimation, kHallSceneAnimation, kHallSceneAnimationX, kHallSceneAnimationY, false);
}

// Undoes Start's relative steering and frees what Initialize and the scene loaders acquired. The
// base class is released last, after the hub's own members.
void NAVGAME::Release() {
  LogLine("=== NAVGAME::Release()");
  platform::SetRelativeSteering(false);
  for (CNavHost& host : m_Hosts) host.Release();
  m_Companion.Release();
  m_Soldier.Release();
  m_Hand.Release();
  m_Avatar.Release();
  m_Background.FreeBits();
  m_HotSpots.clear();
  m_Walk.clear();
  m_PauseCopy.clear();
  m_MoneyNote.FreeBits();
  m_PrintIcon.Release();
  CloseAllAnimations();
  for (HubSpot& spot : m_Spots) spot.highlight.Release();
  CloseVideo();
  // From here on a step or a click that still arrives runs an empty member and does not touch the
  // freed pictures.
  m_Steps.SetStep(&NAVGAME::EmptyStep);
  m_pClick = &NAVGAME::NoClick;
  RuzudGame::Release();
}

void NAVGAME::RestoreGameScreen() {
  m_Gate.m_nFrameInterval = 0;
  // The extra frame runs with m_bRecentre at 0; the earlier value is put back right after it.
  const int recentre = m_bRecentre;
  m_bRecentre = 0;
  RunHubFrame();
  m_bRecentre = recentre;
  BlackOutBottomRows(sVBHandle);
  PresentScreenBuffer(sVBHandle);
  m_Soldier.DrawTo(sVBHandle);
}

// An open video sets the pace by its own frame times; otherwise the frame gate does, with the
// interval of 50 that Start gives it.
int NAVGAME::MillisecondsToNextFrame() const {
  if (gBink != nullptr) return static_cast<int>(BinkMillisecondsToNextFrame(gBink));
  return static_cast<int>(m_Gate.MillisecondsUntilDue());
}
