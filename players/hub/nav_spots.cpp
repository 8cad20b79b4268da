// What a click on a spot does, by its hot-spot value: a prop animation, an
// activity, a walk to an exit and the transition video into the next
// scene, or a scene change at once. The values act only when the scene's
// spot table in nav.dat lists them.
#include <cstdlib>

#include "common/debug_log.h"
#include "media/sound/global_sounds.h"
#include "media/sound/music.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "media/video/bink_video.h"
#include "platform/messages.h"
#include "players/hub/nav_game.h"
#include "players/record/player_stat.h"
#include "shell/game/game_ids.h"

// A walk to an exit and what follows it.
struct NavExit {
  // What the host does while the avatar walks to the exit; WalkToExit turns each case into a
  // flight target.
  enum class Host { kStays, kUpAboveAvatar, kUpAboveItself, kUpByItsWidth, kOffLeft, kStops };
  int value;
  // Where the avatar walks in the old scene, while x, y and the scroll below are where it enters
  // the new one.
  int walkX, walkY;
  Host host;
  int arriveFirst;
  void (NAVGAME::*loader)();
  int x, y, scrollX, scrollY;
  // Loading a scene pauses the music. When this is false, the action after the video may resume it
  // instead.
  bool musicResumes;
  const char* video;
  void (NAVGAME::*afterVideo)();
};

namespace {

using H = NavExit::Host;

// Value 254, for example, walks the avatar to 705, 275 while the host stays. Then the ship is
// loaded with the avatar at 957, 380 and scroll 640, ship.bik plays over it, and AfterShipVideo
// follows.
constexpr NavExit kExits[] = {
    {210, 1480, 287, H::kUpAboveAvatar, CNavAvatar::kWalkUpRight, &NAVGAME::LoadCabin, 212, 370, 0, 0, false,
     "video\\tocabin.bik", &NAVGAME::AfterCabinVideo},
    {121, 1301, 280, H::kStays, CNavAvatar::kWalkUpRight, &NAVGAME::LoadTown, 317, 380, 0, 0, false,
     "video\\train.bik", &NAVGAME::AfterTrainVideo},
    {85, 1776, 294, H::kUpAboveItself, CNavAvatar::kWalkUpLeft, &NAVGAME::LoadShip, 1292, 300, 1280, 0, true,
     "video\\mill2sh.bik", &NAVGAME::AfterMillToShipVideo},
    {254, 705, 275, H::kStays, CNavAvatar::kWalkUpLeft, &NAVGAME::LoadShip, 957, 380, 640, 0, false,
     "video\\ship.bik", &NAVGAME::AfterShipVideo},
    {222, 1719, 312, H::kStays, CNavAvatar::kWalkUpRight, &NAVGAME::LoadHall, 720, 276, 640, 0, false,
     "video\\ship2gr.bik", &NAVGAME::AfterShipToHallVideo},
    {187, 1510, 274, H::kUpByItsWidth, CNavAvatar::kWalkUp, &NAVGAME::LoadMill, 20, 380, 0, 0, false,
     "video\\mill.bik", &NAVGAME::AfterMillVideo},
    {182, 245, 225, H::kOffLeft, CNavAvatar::kWalkUp, &NAVGAME::LoadStore, 289, 338, 0, 0, false,
     "video\\store.bik", &NAVGAME::AfterStoreVideo},
    {221, 910, 285, H::kOffLeft, CNavAvatar::kWalkUp, &NAVGAME::LoadSaloon, 280, 300, 0, 0, false,
     "video\\saloon.bik", &NAVGAME::AfterSaloonVideo},
    {127, 528, 150, H::kStops, CNavAvatar::kWalkUp, &NAVGAME::LoadMine, 520, 380, 0, 0, false, "video\\mine.bik",
     &NAVGAME::AfterMineVideo},
};

// `code` is stored as the hub's location and `id` is the game to switch to; `brain` asks for the
// extra preparation in StartActivity.
struct NavActivity {
  int value;
  int code;
  int id;
  bool brain;
};

constexpr NavActivity kActivities[] = {
    {251, 2, kGameIdArtCorner, false},      {132, 13, kGameIdFaceGame, false},
    {120, 16, kGameIdCrossword, false},     {122, 17, kGameIdFourInARow, false},
    {205, 18, kGameIdNameGame, false},      {181, 20, kGameIdFourSeasons, false},
    {180, 21, kGameIdSoundLotto, false},    {89, 22, kGameIdComposition, false},
    {240, 19, kGameIdGoldCart, false},      {224, 7, kGameIdBlockHunt, false},
    {215, 10, kGameIdSortingMachine, false}, {253, 3, kGameIdLetterMatching, false},
    {152, 11, kGameIdRhymeBoard, false},    {246, 6, kGameIdCurtain, false},
    {242, 5, kGameIdWordMaker, false},      {244, 4, kGameIdBrain1, true},
    {220, 9, kGameIdBrain2, true},          {119, 15, kGameIdBrain3, true},
};
// These two have a door animation before the start, so TryActivity treats them apart from the
// other rows.
constexpr int kWordMakerValue = 242, kBrainOneValue = 244;

// A scene change with neither walk nor video, so the loader runs within the click itself.
struct NavImmediate {
  int value;
  void (NAVGAME::*loader)();
  int x, y, scrollX, scrollY;
  bool musicResumes;
};

constexpr NavImmediate kImmediates[] = {
    {111, &NAVGAME::LoadShip, 1525, 307, 1280, 0, true}, {63, &NAVGAME::LoadMill, 466, 187, 0, 0, false},
    {128, &NAVGAME::LoadTown, 236, 280, 0, 0, false},    {64, &NAVGAME::LoadTown, 1522, 336, 1280, 0, false},
    {199, &NAVGAME::LoadTown, 927, 335, 640, 0, false},
};
// Kept out of the table because it also plays a video, which can be skipped only from the second
// time on.
constexpr int kMineNoteSpot = 56;

struct NavProp {
  int value;
  const char* animation;
  int x, y;
  bool ownPosition;
};

constexpr NavProp kProps[] = {
    {241, "flicnav\\pbfly_l.fls", 1452, 133, false}, {87, "flicnav\\pcoins.fls", 739, 178, false},
    {148, "flicnav\\pkettle.fls", 227, 52, false},   {95, "flicnav\\pglobe.fls", 171, 206, false},
    {136, "flicnav\\book1.fls", 0, 0, true},         {142, "flicnav\\book2.fls", 0, 0, true},
    {47, "flicnav\\oc.fls", 0, 0, true},
};
// Kept out of kProps because one of two animations is drawn at random.
constexpr int kStoreProp = 94;

}  // namespace

// Saves the avatar's place, scroll and host so that the hub can be restored later. The host's
// place loses its fraction: 210.7 is stored as 210.
void NAVGAME::StoreEntryInRecord() {
  if (gpPlayerStat == nullptr) return;
  HubPlace& place = gpPlayerStat->m_HubPlace;
  place.avatarX = m_Avatar.m_nX;
  place.avatarY = m_Avatar.m_nY;
  place.scrollX = m_Avatar.m_nScrollX;
  place.scrollY = m_Avatar.m_nScrollY;
  if (m_pHost != nullptr) {
    place.hostX = static_cast<int>(m_pHost->X());
    place.hostY = static_cast<int>(m_pHost->Y());
  }
}

// The clicked point is ignored: what counts is the hot-spot value at the avatar. The place is
// stored before anything starts, so the record holds where the avatar stood at the click.
void NAVGAME::SpotClick(const platform::Point&) {
  StopSoundOn(sDirectSound, kLeavePrompt);
  StopSingleGlobalSound(kQuitClip);
  const int value = m_Avatar.HotSpotValue();
  StoreEntryInRecord();
  if (!IsInSpotTable(value)) return;
  LogLine("NAVGAME::SpotClick - value ", value, " place ", m_Avatar.m_nX, " ", m_Avatar.m_nY, " scroll ",
          m_Avatar.m_nScrollX);
  // A prop leaves the rest undone: the click stays unconsumed, nothing is saved and a blinking
  // soldier goes on blinking.
  if (TryProp(value)) return;
  // The first table that knows the value wins and the later ones are not tried.
  if (TryActivity(value) || TryExit(value) || TryImmediate(value)) m_bClickNotConsumed = 0;
  if (gpPlayerStat != nullptr) {
    gpPlayerStat->m_HubPlace.clickedSpot = 1;
    gpPlayerStat->Save();
  }
  m_Soldier.StopBlinking();
}

bool NAVGAME::TryProp(int value) {
  // While a prop plays, another prop click starts nothing, since no other table has those values;
  // activities and exits can still be chosen.
  if (m_Prop.open) return false;
  for (const NavProp& prop : kProps) {
    if (prop.value != value) continue;
    OpenAnimation(m_Prop, prop.animation, prop.x, prop.y, prop.ownPosition);
    return true;
  }
  if (value == kStoreProp) {
    OpenAnimation(m_Prop, std::rand() % 2 ? "flicnav\\store2.fls" : "flicnav\\store1.fls", 0, 0, true);
    return true;
  }
  return false;
}

// Returns true once the value is found, even if the activity itself starts only after its door
// animation.
bool NAVGAME::TryActivity(int value) {
  for (const NavActivity& activity : kActivities) {
    if (activity.value != value) continue;
    *m_pLocation = activity.code;
    if (value == kWordMakerValue || value == kBrainOneValue) {
      // The door opens first; the start follows when it has played.
      const bool wordMaker = value == kWordMakerValue;
      OpenAnimation(m_Prop, wordMaker ? "flicnav\\fwopen.fls" : "flicnav\\bpopen.fls", wordMaker ? 2232 : 2020, 130,
                    false);
      m_pAfterProp = wordMaker ? &NAVGAME::StartWordMakerAfterProp : &NAVGAME::StartBrainAfterProp;
      // Without this a second click during the door animation could start something else.
      m_pClick = &NAVGAME::NoClick;
      return true;
    }
    StartActivity(activity.code, activity.id, activity.brain);
    return true;
  }
  return false;
}

// The switch is posted as a message, so the hub still runs until it is handled; clicks are turned
// off for that time. Without a record only the location changes.
void NAVGAME::StartActivity(int code, int id, bool brain) {
  *m_pLocation = code;
  if (gpPlayerStat == nullptr) return;
  if (brain) {
    RestoreGameScreen();
    // A brain game needs to be told where to go afterwards, here back to the hub.
    gpPlayerStat->SetAfterBrainGame(kGameIdHub);
  }
  LogLine("NAVGAME - starting ", id, " from location ", code);
  gpPlayerStat->SetNextGame(id);
  platform::PostMessage(kSwitchGameMessage);
  m_pClick = &NAVGAME::NoClick;
}

// The place is stored again because the door animation ran since the click. The code and id repeat
// the row for 242 in kActivities and must be changed together with it.
void NAVGAME::StartWordMakerAfterProp() {
  StoreEntryInRecord();
  if (gpPlayerStat != nullptr) gpPlayerStat->Save();
  StartActivity(5, kGameIdWordMaker, false);
}

// Works like StartWordMakerAfterProp and repeats the row for 244.
void NAVGAME::StartBrainAfterProp() {
  StoreEntryInRecord();
  if (gpPlayerStat != nullptr) gpPlayerStat->Save();
  StartActivity(4, kGameIdBrain1, true);
}

bool NAVGAME::TryExit(int value) {
  for (const NavExit& exit : kExits) {
    if (exit.value != value) continue;
    WalkToExit(exit);
    return true;
  }
  return false;
}

void NAVGAME::WalkToExit(const NavExit& exit) {
  // The pointer outlives this call because it leads into the constant table kExits.
  m_pExit = &exit;
  m_nWalkTargetX = exit.walkX;
  m_nWalkTargetY = exit.walkY;
  m_nArriveFirst = exit.arriveFirst;
  if (m_pHost != nullptr) {
    switch (exit.host) {
      case H::kStays: break;
      // A y of -100 is above the top of the screen.
      case H::kUpAboveAvatar: m_pHost->FlyTo(m_Avatar.m_nX, -100); break;
      case H::kUpAboveItself: m_pHost->FlyTo(m_pHost->X(), -100); break;
      // The width serves as the height to climb: a host 150 wide flies to y -150.
      case H::kUpByItsWidth: m_pHost->FlyTo(m_Avatar.m_nX, -m_pHost->Width()); break;
      case H::kOffLeft: m_pHost->FlyTo(-m_pHost->Width(), platform::kScreenHeight / 2); break;
      // Its own place as target ends a flight under way.
      case H::kStops: m_pHost->FlyTo(m_pHost->X(), m_pHost->Y()); break;
    }
  }
  m_pClick = &NAVGAME::NoClick;
  m_pExitAction = &NAVGAME::RunExit;
  SetStep(&NAVGAME::WalkToExitStep);
}

// Loads the new scene before its video starts, so the arrival is ready whenever the video ends or
// is skipped. m_pExit is cleared first, so a second call does nothing.
void NAVGAME::RunExit() {
  const NavExit* exit = m_pExit;
  m_pExit = nullptr;
  if (exit == nullptr) return;
  SetEntryPoint(exit->x, exit->y, exit->scrollX, exit->scrollY);
  (this->*exit->loader)();
  if (exit->musicResumes) ResumeMusic();
  if (exit->value == 254) {
    // AfterShipVideo picks these two up when ship.bik is over, to cut the note video that follows.
    m_nShipNoteCut = kShipNoteCutFrame;
    m_bShipNoteSkippable = true;
  }
  // This must come last: the loader ends in EnterIdle and clears m_pAfterVideo, and both would
  // undo the transition.
  PlayTransition(exit->video, exit->afterVideo, true);
}

bool NAVGAME::TryImmediate(int value) {
  if (value == kMineNoteSpot) {
    SetEntryPoint(720, 276, 640, 0);
    LoadHall();
    // The flag is read before it is set, so the first showing cannot be skipped and later ones
    // can.
    const bool seen = gpPlayerStat != nullptr && gpPlayerStat->m_HubPlace.mineNoteVideoSeen;
    if (gpPlayerStat != nullptr) gpPlayerStat->m_HubPlace.mineNoteVideoSeen = 1;
    PlayTransition("video\\minenote.bik", &NAVGAME::AfterMineNoteVideo, seen);
    return true;
  }
  for (const NavImmediate& change : kImmediates) {
    if (change.value != value) continue;
    SetEntryPoint(change.x, change.y, change.scrollX, change.scrollY);
    (this->*change.loader)();
    if (change.musicResumes) ResumeMusic();
    // Replaces the pose from the record, which LoadScene has just applied.
    m_Avatar.ApplyPose(CNavAvatar::kDown, 0);
    return true;
  }
  return false;
}

// ---- Transition videos ----

void NAVGAME::PlayTransition(const char* video, Action afterVideo, bool skippable, int cutFrame) {
  // One transition may follow another, as shipnote.bik follows ship.bik, so a video still open is
  // closed first.
  CloseVideo();
  LogLine("NAVGAME::PlayTransition ", video);
  BinkOpenScript(video, gDirectSound, kVideoOpenFlags, 0);
  // A set action also tells the Esc key that a transition is running, so Esc finishes it instead
  // of leaving the hub.
  m_pAfterVideo = afterVideo;
  m_nCutFrame = cutFrame;
  m_pClick = skippable ? &NAVGAME::SkipVideo : &NAVGAME::NoClick;
  m_bVideoPresent = true;
  SetStep(&NAVGAME::VideoStep);
}

// Does nothing when no video is open, so it can be called at any point.
void NAVGAME::CloseVideo() {
  if (gBink != nullptr) {
    BinkRewind();
    BinkCloseVideo();
  }
}

void NAVGAME::FinishVideo() {
  CloseVideo();
  m_bVideoPresent = false;
  m_nCutFrame = -1;
  if (gpPlayerStat != nullptr) gpPlayerStat->Save();
  const Action after = m_pAfterVideo;
  // Cleared before the action runs, because the action may start the next transition and set it
  // anew; clearing it afterwards would lose that one.
  m_pAfterVideo = nullptr;
  if (after != nullptr) {
    (this->*after)();
  } else {
    ReturnToIdleAfterVideo();
  }
}

void NAVGAME::SkipVideo(const platform::Point&) { FinishVideo(); }

// Actions that want another idle time, click action or step set it after this call, which resets
// all three.
void NAVGAME::ReturnToIdleAfterVideo() {
  m_nIdleTime = 0;
  EnterIdle();
}

// Shifts the ride arrival one screen width to the left, for scenes entered at scroll 0. The walk
// target is set to the same place, so no old exit target remains.
void NAVGAME::RideArrivalLeft() {
  m_Avatar.RideArrival();
  m_Avatar.m_nX = CNavAvatar::kRideArrivalX - platform::kScreenWidth;
  m_nWalkTargetX = m_Avatar.m_nX;
  m_nWalkTargetY = m_Avatar.m_nY;
}

void NAVGAME::AfterCabinVideo() {
  ReturnToIdleAfterVideo();
  // The cabin has its own arrival place and frame, set after the return to idle in place of the
  // entry point used for loading.
  m_Avatar.ResetMotion();
  m_Avatar.m_nX = CNavAvatar::kCabinArrivalX;
  m_Avatar.m_nY = CNavAvatar::kRideArrivalY;
  m_Avatar.ShowFrame(CNavAvatar::kCabinArrivalFrame);
  *m_pLocation = 8;
  ResumeMusic();
}

void NAVGAME::AfterTrainVideo() {
  ReturnToIdleAfterVideo();
  // Puts the host there at once, in place of the flight that LoadScene began.
  if (m_pHost != nullptr) m_pHost->PlaceAt(442, 210);
  RideArrivalLeft();
  *m_pLocation = 14;
  PlaySoundQueue(1, "audio\\a49001.wav");
}

void NAVGAME::AfterMillToShipVideo() {
  SetPose(CNavAvatar::kDownRight, 0);
  ReturnToIdleAfterVideo();
  // Must follow ReturnToIdleAfterVideo, which sets the time to 0.
  m_nIdleTime = kArrivalIdleTime;
  *m_pLocation = 1;
  ResumeMusic();
}

void NAVGAME::AfterShipVideo() {
  // The ride goes on with the note: cut at frame 64 after an exit, whole
  // after the brain screen opened the ship.
  const int cut = m_nShipNoteCut;
  const bool skippable = m_bShipNoteSkippable;
  m_nShipNoteCut = -1;
  m_bShipNoteSkippable = false;
  PlayTransition("video\\shipnote.bik", &NAVGAME::AfterShipNoteVideo, skippable, cut);
}

void NAVGAME::AfterShipNoteVideo() {
  ReturnToIdleAfterVideo();
  if (m_pHost != nullptr) m_pHost->PlaceAt(1082, 210);
  m_Avatar.RideArrival();
  *m_pLocation = 1;
  ResumeMusic();
}

void NAVGAME::AfterShipToHallVideo() {
  SetPose(CNavAvatar::kDownRight, 0);
  ReturnToIdleAfterVideo();
  m_nIdleTime = kArrivalIdleTime;
  *m_pLocation = 0;
}

void NAVGAME::AfterMillVideo() {
  ReturnToIdleAfterVideo();
  RideArrivalLeft();
  *m_pLocation = 23;
}

void NAVGAME::AfterStoreVideo() {
  ReturnToIdleAfterVideo();
  RideArrivalLeft();
  *m_pLocation = 24;
}

void NAVGAME::AfterSaloonVideo() {
  ReturnToIdleAfterVideo();
  RideArrivalLeft();
  *m_pLocation = 25;
}

void NAVGAME::AfterMineVideo() {
  ReturnToIdleAfterVideo();
  if (m_pHost != nullptr) m_pHost->PlaceAt(320, 210);
  // The avatar climbs up from below the screen to where rides arrive.
  RideArrivalLeft();
  // The walk target keeps the arrival height while the avatar starts 250 pixels lower, and
  // MineArrivalWalkStep covers the difference.
  m_Avatar.m_nY = CNavAvatar::kRideArrivalY + 250;
  // ReturnToIdleAfterVideo has turned clicks on, so they are turned off again until the walk is
  // over.
  m_pClick = &NAVGAME::NoClick;
  SetStep(&NAVGAME::MineArrivalWalkStep);
}

// Walks one step per frame and runs the hub meanwhile. On arrival EnterIdle gives the clicks back.
void NAVGAME::MineArrivalWalkStep() {
  const bool arrived = m_Avatar.WalkTowards(m_nWalkTargetX, m_nWalkTargetY);
  if (m_Avatar.MovedThisFrame()) m_Avatar.Animate();
  RunHubFrame();
  if (!arrived) return;
  *m_pLocation = 26;
  const bool seen = gpPlayerStat != nullptr && gpPlayerStat->m_HubPlace.mineNoteVideoSeen;
  const int chests = gpPlayerStat != nullptr ? gpPlayerStat->m_Gold.chestEarned[0] : 0;
  // The voice plays only while the note video is still unseen and at least one chest was earned.
  if (!seen && chests >= 1) PlaySoundQueue(1, "audio\\a49003.wav");
  EnterIdle();
}

void NAVGAME::AfterMineNoteVideo() {
  ReturnToIdleAfterVideo();
  // Moves the avatar from the entry point at 720, 276, which TryImmediate used for loading the
  // hall, and the pose is then applied again.
  m_Avatar.PlaceAt(940, 320, 640, 0);
  ApplyRecordPose();
  *m_pLocation = 0;
}
