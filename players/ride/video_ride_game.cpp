// The ride's life, its frames and its input.
#include "players/ride/video_ride_game.h"

#include "display/vb/vb.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "media/video/bink_video.h"
#include "platform/messages.h"
#include "players/record/player_stat.h"
#include "shell/game/game_ids.h"
#include "shell/game/hand_cursor.h"
#include "shell/game/screen_present.h"
#include "common/debug_log.h"

namespace {

constexpr unsigned kEscape = 27;

}  // namespace

VIDEORIDEGAME::VIDEORIDEGAME() = default;
VIDEORIDEGAME::~VIDEORIDEGAME() = default;

void VIDEORIDEGAME::ShowClearedFrame() {
  ClearToDarkGrey(sVBHandle);
  BlackOutBottomRows(sVBHandle);
  PresentScreenBuffer(sVBHandle);
  ClearToDarkGrey(sVBHandle);
}

int VIDEORIDEGAME::Initialize() {
  LogLine("=== VIDEORIDEGAME::Initialize()");
  platform::ShowCursor(true);
  HidePointer();
  ShowClearedFrame();
  m_Hand.LoadSprite(kHandPicture, CGameButton::kNoTransparentColour);
  m_Soldier.Load(kSoldierX, static_cast<int>(kBackMessage), 0);
  return 1;
}

void VIDEORIDEGAME::Start() {
  LogLine("=== VIDEORIDEGAME::Start()");
  HidePointer();
  m_Gate.m_nFrameInterval = kFrameInterval;
  m_Gate.StartClock();
  m_Gate.m_nStepClock = 0;
  m_bSkippable = 1;
  m_pClickHandler = &VIDEORIDEGAME::SkipRide;
  // The record holds the name under the video folder ("video\ship.bik");
  // the glue puts the video root in front of it.
  const char* video = gpPlayerStat != nullptr ? gpPlayerStat->GetRideVideo() : "";
  LogLine("VIDEORIDEGAME::Start - ", video);
  BinkOpenScript(video, gDirectSound, kVideoOpenFlags, 0);
  // A video that did not open shows nothing: the play step ends the ride.
  m_Steps.SetStep(&VIDEORIDEGAME::PlayStep);
}

void VIDEORIDEGAME::ProcessGame() {
  // The video paces the ride while it is open; the frame gate otherwise.
  if (gBink == nullptr && !m_Gate.IsNextFrameDue()) return;
  if (gBink != nullptr && BinkWait(gBink)) {
    BinkIdleSleep(kVideoWaitMicroseconds);
  } else {
    m_Steps.Run();
  }
  ServiceSoundQueue();
}

int VIDEORIDEGAME::MillisecondsToNextFrame() const {
  if (gBink != nullptr) return BinkMillisecondsToNextFrame(gBink);
  return static_cast<int>(m_Gate.MillisecondsUntilDue());
}

void VIDEORIDEGAME::PlayStep() {
  platform::Surface* primary = GetPrimarySurface();
  if (BinkShowFrame(&primary, kBinkCopyToSurface, 0, 0)) return;
  // The last frame is on the screen (or there was no video to show).
  EndRide();
}

void VIDEORIDEGAME::EndRide() {
  if (m_Steps.IsStep(&VIDEORIDEGAME::EmptyStep)) return;
  LogLine("VIDEORIDEGAME::EndRide - exit message ", m_Soldier.GetExitMessage());
  m_Steps.SetStep(&VIDEORIDEGAME::EmptyStep);
  m_pClickHandler = nullptr;
  m_bSkippable = 0;
  if (gBink != nullptr) BinkCloseVideo();
  ShowClearedFrame();
  platform::PostMessage(static_cast<uint32_t>(m_Soldier.GetExitMessage()));
}

void VIDEORIDEGAME::SkipRide(const platform::Point&) {
  if (m_bSkippable) EndRide();
}

void VIDEORIDEGAME::HandleButtonDown(uint32_t, int x, int y) {
  const platform::Point point{x, y};
  // The soldier first: while he is away a click brings him back, and a
  // click on him sends him off.
  if (m_Soldier.IsAway() || m_Soldier.IsHitBy(point)) {
    m_Soldier.Toggle();
    return;
  }
  if (m_pClickHandler != nullptr) (this->*m_pClickHandler)(point);
}

void VIDEORIDEGAME::HandleKeyDown(unsigned int character) {
  if (character == kEscape) EndRide();
}

void VIDEORIDEGAME::Release() {
  LogLine("=== VIDEORIDEGAME::Release()");
  ClearSoundQueue();
  m_Soldier.StandStill();
  m_Soldier.Release();
  m_Hand.Release();
  if (gBink != nullptr) {
    BinkRewind();
    BinkCloseVideo();
  }
  m_Steps.SetStep(&VIDEORIDEGAME::EmptyStep);
  m_pClickHandler = nullptr;
  RuzudGame::Release();
}
