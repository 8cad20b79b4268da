// The hub's scenes: the loaders, the scene's three pictures and its spots
// from nav.dat, and the animations that belong to a scene.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "common/debug_log.h"
#include "common/message_box.h"
#include "display/pictures/dib8.h"
#include "media/sound/music.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "platform/files.h"
#include "platform/input.h"
#include "players/hub/nav_game.h"
#include "players/record/player_stat.h"
#include "shell/game/app_stub.h"

namespace {

constexpr const char* kNoNavDataMessage = "Could not open data file: nav.dat";

// The host of each scene group.
constexpr int kShipHost = 0, kHallHost = 1, kTownHost = 2;

// A picture of one byte a pixel, its rows copied one by one without the
// padding of its aligned rows.
std::vector<uint8_t> PackedBytes(const CDib8& picture) {
  // For a width of 5 and a stride of 8, row 2 is read from byte 16 and written at byte 10. An
  // empty result means failure, which LoadScene tests.
  const int width = picture.GetWidth(), height = picture.GetHeight(), stride = picture.GetAlignedWidth();
  std::vector<uint8_t> bytes(static_cast<size_t>(width) * height);
  const uint8_t* bits = picture.GetBits();
  if (bits == nullptr || stride < width) return {};
  for (int row = 0; row < height; ++row) {
    std::copy_n(bits + static_cast<size_t>(row) * stride, width, bytes.begin() + static_cast<ptrdiff_t>(row) * width);
  }
  return bytes;
}

}  // namespace

// Keeps the arrival place that EnterScene hands to LoadScene, so it has to be called before the
// scene's loader.
void NAVGAME::SetEntryPoint(int x, int y, int scrollX, int scrollY) {
  m_nEntryX = x;
  m_nEntryY = y;
  m_nEntryScrollX = scrollX;
  m_nEntryScrollY = scrollY;
  platform::SetCursorPos(platform::kScreenWidth / 2, platform::kScreenHeight / 2);
  m_Avatar.ResetMotion();
}

// Returns 1 when the new scene is in place and 0 when the old pictures were kept. Sounds are
// stopped and the music paused in either case; whoever changes the scene resumes the music.
int NAVGAME::LoadScene(const char* tag, int x, int y, int scrollX, int scrollY) {
  LogLine("=== NAVGAME::LoadScene() ", tag);
  StopAllGameSounds();
  ClearSoundQueue();
  PauseMusic();
  SaveScreen();
  if (sApp != nullptr) sApp->DrawLoadingScene();
  RestoreScreen();

  platform::UniqueFile file(platform::OpenFile(NavDataPath(), "rt"));
  if (!file) {
    LogLine("NAVGAME::LoadScene - no nav.dat");
    return 0;
  }
  NavScenePictures names;
  if (!ReadNavScenePictures(file.get(), tag, &names)) {
    LogLine("NAVGAME::LoadScene - no pictures for ", tag);
    return 0;
  }

  // A scene is taken only whole: its three pictures loaded and the two
  // 8-bit ones of the background's size. Otherwise the old scene stays.
  CDib background;
  CDib8 walk, hotSpots;
  if (!background.LoadFile(names.background.c_str()) || !walk.LoadFromDataPath(names.walk.c_str()) ||
      !hotSpots.LoadFromDataPath(names.hotSpots.c_str())) {
    LogLine("NAVGAME::LoadScene - a picture of ", tag, " did not load");
    return 0;
  }
  const int width = background.GetWidth(), height = background.GetHeight();
  if (width <= 0 || height <= 0 || walk.GetWidth() != width || walk.GetHeight() != height ||
      hotSpots.GetWidth() != width || hotSpots.GetHeight() != height) {
    const std::string text = std::string("The pictures of the scene ") + tag + " in nav.dat do not have one size:\n" +
                             names.background + " " + std::to_string(width) + "x" + std::to_string(height) + ", " +
                             names.hotSpots + " " + std::to_string(hotSpots.GetWidth()) + "x" +
                             std::to_string(hotSpots.GetHeight()) + ", " + names.walk + " " +
                             std::to_string(walk.GetWidth()) + "x" + std::to_string(walk.GetHeight());
    ShowMessageBox(text.c_str());
    return 0;
  }
  // Both maps are packed before any member changes, so a failure here also leaves the old scene
  // whole.
  std::vector<uint8_t> walkBytes = PackedBytes(walk);
  std::vector<uint8_t> hotSpotBytes = PackedBytes(hotSpots);
  if (walkBytes.empty() || hotSpotBytes.empty()) return 0;

  m_Background = std::move(background);
  ++m_nBackgroundChanges;
  m_Walk = std::move(walkBytes);
  m_HotSpots = std::move(hotSpotBytes);
  m_bHasScene = true;
  m_SceneTag = tag;
  LogLine("NAVGAME::LoadScene - ", tag, " at ", x, " ", y, " scroll ", scrollX);
  // The pointers lead into the vectors just moved in, so this call must come after the moves and
  // again whenever either vector is replaced.
  m_Avatar.SetScene(m_Walk.data(), m_HotSpots.data(), width, height, platform::kScreenWidth,
                    platform::kScreenHeight);
  m_nIdleTime = 0;

  if (m_pHost != nullptr) {
    // Location 8 is the cabin, where the host starts just beyond the left edge and flies in;
    // elsewhere it flies from where it was. EnterScene has to store the location first for this
    // test to hold.
    if (*m_pLocation == 8) m_pHost->PlaceAt(-m_pHost->Width(), platform::kScreenHeight / 2);
    // Half the height is taken off so that the host's middle ends level with y: for y 370 and a
    // height of 100 it flies to 320.
    m_pHost->FlyTo(x, y - m_pHost->Height() / 2);
  }
  // The scroll is kept inside the picture: 1280 becomes 1000 when the picture is 1000 pixels wider
  // than the screen. The inner max keeps the upper bound from falling below 0, which std::clamp
  // does not allow.
  m_Avatar.PlaceAt(x, y, std::clamp(scrollX, 0, std::max(width - platform::kScreenWidth, 0)),
                   std::clamp(scrollY, 0, std::max(height - platform::kScreenHeight, 0)));
  m_Companion.WalkBetween(0, 400, y + m_Avatar.m_nNaturalHeight);
  ApplyRecordPose();
  // Esc takes a set m_pAfterVideo as a running transition, so none may be left over from before.
  // PlayTransition therefore has to come after the load.
  m_pAfterVideo = nullptr;
  platform::SetCursorPos(platform::kScreenWidth / 2, platform::kScreenHeight / 2);
  return 1;
}

// Refills every slot of m_Spots, so no highlight of the previous scene remains. A missing tag
// still returns 1, with all slots hidden; 0 means that nav.dat did not open.
int NAVGAME::LoadSpots(const char* tag) {
  platform::UniqueFile file(platform::OpenFile(NavDataPath(), "rt"));
  if (!file) {
    ShowMessageBox(kNoNavDataMessage);
    return 0;
  }
  const NavSceneSpots read = ReadNavSceneSpots(file.get(), tag);
  for (size_t i = 0; i < m_Spots.size(); ++i) {
    HubSpot& spot = m_Spots[i];
    spot.highlight.Release();
    spot.highlight.Init();
    if (i < read.spots.size()) {
      const NavSpot& from = read.spots[i];
      spot.value = from.value;
      spot.x = from.x;
      spot.y = from.y;
      spot.highlight.SetupFromFile(from.x, from.y, from.picture.c_str());
      spot.highlight.Show();
    } else {
      // 255 marks an unused slot. No click table in nav_spots.cpp has that value, so it starts
      // nothing.
      spot.value = 255;
      spot.highlight.Hide();
    }
  }
  return 1;
}

bool NAVGAME::IsInSpotTable(int value) const {
  // 0 and 1 are refused even if nav.dat lists them.
  if (value <= 1) return false;
  return std::any_of(m_Spots.begin(), m_Spots.end(), [value](const HubSpot& spot) { return spot.value == value; });
}

// The order matters: LoadScene reads the location and sends m_pHost flying, so both are set before
// it. Since this ends in EnterIdle, a caller that wants another step or click action must set it
// afterwards.
void NAVGAME::EnterScene(int code, const char* tag, CNavHost* host) {
  *m_pLocation = code;
  m_bDrawScene = 1;
  CloseAllAnimations();
  m_bCentreScroll = 0;
  m_pHost = host;
  LoadScene(tag, m_nEntryX, m_nEntryY, m_nEntryScrollX, m_nEntryScrollY);
  LoadSpots(tag);
  EnterIdle();
}

// The common way back to normal play from scene loads, videos and the chest screen: clicks go to
// the spots again and the idle step runs.
void NAVGAME::EnterIdle() {
  m_pClick = &NAVGAME::SpotClick;
  m_Soldier.StandStill();
  m_bChestScreen = false;
  m_bRecentre = 1;
  SetStep(&NAVGAME::IdleStep);
  platform::SetCursorPos(platform::kScreenWidth / 2, platform::kScreenHeight / 2);
}

// Puts back the place that StoreEntryInRecord saved, at once and without a flight.
void NAVGAME::PlaceHostAtSavedPlace() {
  if (gpPlayerStat == nullptr || m_pHost == nullptr) return;
  m_pHost->PlaceAt(gpPlayerStat->m_HubPlace.hostX, gpPlayerStat->m_HubPlace.hostY);
}

void NAVGAME::ApplyRecordPose() {
  if (gpPlayerStat == nullptr) return;
  m_Avatar.ApplyPose(gpPlayerStat->m_HubPlace.poseDirection, gpPlayerStat->m_HubPlace.poseFly);
}

// Changes the record only; the avatar takes the pose at the next ApplyRecordPose, which LoadScene
// also calls.
void NAVGAME::SetPose(int direction, int fly) {
  if (gpPlayerStat == nullptr) return;
  gpPlayerStat->m_HubPlace.poseDirection = direction;
  gpPlayerStat->m_HubPlace.poseFly = fly;
}

// The open flags are cleared along with the players because TryProp and ChestStep go by the flag.
void NAVGAME::CloseAllAnimations() {
  for (AnimationSlot& slot : m_Ambient) {
    slot.player.Close();
    slot.open = false;
  }
  m_SceneAnimation.player.Close();
  m_SceneAnimation.open = false;
  m_Prop.player.Close();
  m_Prop.open = false;
}

// With `ownPosition` the place comes from the opened script and x and y are ignored, which is why
// it is read after opening.
void NAVGAME::OpenAnimation(AnimationSlot& slot, const char* script, int x, int y, bool ownPosition) {
  LogLine("NAVGAME - animation ", script);
  slot.open = slot.player.OpenScript(script, std::max(m_Background.GetWidth(), platform::kScreenWidth),
                                     platform::kScreenHeight, sDirectSound, -1, 0, 0, 0, 1) != 0;
  slot.x = ownPosition ? slot.player.GetX() : x;
  slot.y = ownPosition ? slot.player.GetY() : y;
}

// Call it after EnterScene, which closes these slots and sets the background whose width
// OpenAnimation uses. Entries beyond the slots are left out.
void NAVGAME::OpenAmbientAnimations(std::span<const AmbientAnimation> animations) {
  for (size_t i = 0; i < animations.size() && i < m_Ambient.size(); ++i) {
    OpenAnimation(m_Ambient[i], animations[i].script, animations[i].x, animations[i].y, false);
  }
}

// The record's area flags choose between two sections of nav.dat for the same location code;
// without a record the plain one is used. LoadShip and LoadMill work the same way.
void NAVGAME::LoadHall() {
  const bool ship = gpPlayerStat != nullptr && gpPlayerStat->m_HubPlace.shipArea;
  EnterScene(0, ship ? "#HALLWITHSHIP" : "#HALL", &m_Hosts[kHallHost]);
  OpenAmbientAnimations(kHallAnimations);
}

void NAVGAME::LoadShip() {
  const bool town = gpPlayerStat != nullptr && gpPlayerStat->m_HubPlace.townArea;
  EnterScene(1, town ? "#SHIPWITHTOWN" : "#SHIP", &m_Hosts[kShipHost]);
  OpenAmbientAnimations(kShipAnimations);
}

void NAVGAME::LoadTown() { EnterScene(14, "#TOWN", &m_Hosts[kTownHost]); }

void NAVGAME::LoadMill() {
  const bool mine = gpPlayerStat != nullptr && gpPlayerStat->m_HubPlace.mineArea;
  EnterScene(23, mine ? "#MILLMINE" : "#MILL", &m_Hosts[kTownHost]);
}

// ShowMineBackground must come after EnterScene, because the load puts the picture named in
// nav.dat into the background.
void NAVGAME::LoadMine() {
  const int second = gpPlayerStat != nullptr ? gpPlayerStat->m_Gold.chestEarned[1] : 0;
  EnterScene(26, second > 0 ? "#MINENOTE" : "#MINE", &m_Hosts[kTownHost]);
  // The mine shows the chests the gold-cart game filled.
  ShowMineBackground();
}

void NAVGAME::LoadStore() { EnterScene(24, "#STORE", &m_Hosts[kTownHost]); }

void NAVGAME::LoadSaloon() { EnterScene(25, "#SALOON", &m_Hosts[kTownHost]); }

void NAVGAME::LoadCabin() {
  EnterScene(8, "#CABIN", &m_Hosts[kShipHost]);
  OpenAmbientAnimations(kCabinAnimations);
}
