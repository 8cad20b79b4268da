// A scene's start: the curtain comes down with the scene picture, the fade
// video turns it into the picture the objects go into, and then either
// the demonstration or the placement begins.
#include <cstdlib>

#include "common/debug_log.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "media/video/bink_video.h"
#include "painting/composit/composit_game.h"
#include "painting/composit/composit_sounds.h"
#include "players/record/player_stat.h"

void COMPOSITIONGAME::StartScene() {
  LoadScenePictures();
  m_pBackStep = &COMPOSITIONGAME::EnterFreshHome;
  SetBirdTalk(kSceneTalk);
  int& working = gpPlayerStat->m_nCompositionScene;
  if (working < 0 || working >= kPictures) working = 0;
  LogLine("COMPOSITIONGAME::StartScene - scene ", working + 1);
  m_Slider.Place(kSliderX, -m_Slider.GetHeight(), 0, kSliderStep);
  m_Slider.SetTarget(kSliderX, 0);
  CompositionMessages messages;
  const SceneObjects& data = m_SceneData[static_cast<size_t>(working)].objects;
  m_Scene.Load(working + 1, m_Settings, data, sVBHandle, &m_Cursor, &messages);
  ShowMessages(messages);
  m_bInputEnabled = true;
  m_bMoveHandler = true;
  m_nIdleTime = 0;
  Say({compvoice::kScroll, (std::rand() & 1) ? compvoice::kSceneIntro2 : compvoice::kSceneIntro1, kCompSilence20,
       kCompSilence10});
  SetHandlers(&COMPOSITIONGAME::SceneStartClick, &COMPOSITIONGAME::NoPoint, &COMPOSITIONGAME::NoPoint);
  SetGameStep(&COMPOSITIONGAME::SceneSlideStep);
}

void COMPOSITIONGAME::SceneSlideStep() {
  const bool arrived = m_Slider.IsAtTarget() != 0;
  if (!arrived) m_Slider.MoveToTarget();
  DrawSceneStart();
  if (arrived && gSoundQueueActive == 0) StartFade();
}

void COMPOSITIONGAME::SceneStartClick(const platform::Point& point) {
  if (m_Soldier.IsHitBy(point)) {
    EnterFreshHome();
    return;
  }
  // A child who has finished a scene before need not wait for the curtain.
  if (m_nIdleTime > static_cast<int>(kSkipSceneStartAfter) && AnySceneFinished()) {
    LogLine("COMPOSITIONGAME::SceneStartClick - skipped to the picture");
    StopVoices();
    m_Slider.JumpToTarget();
    m_Scene.SwapInSecondBackground();
    AfterFade();
  }
}

// ---- The fade ------------------------------------------------------------------

void COMPOSITIONGAME::StartFade() {
  m_bInputEnabled = false;
  m_nIdleTime = 0;
  SetHandlers(&COMPOSITIONGAME::FadeClick, &COMPOSITIONGAME::NoPoint, &COMPOSITIONGAME::NoPoint);
  LogLine("COMPOSITIONGAME::StartFade - ", m_Scene.GetFadeVideo());
  Say({compvoice::kFade});
  // A fade that cannot be opened has ended (the video glue has said why).
  if (m_Scene.GetFadeVideo().empty() ||
      !BinkOpenScript(m_Scene.GetFadeVideo().c_str(), gDirectSound, kVideoOpenFlags, 0)) {
    EndFade();
    return;
  }
  m_nVideoFramesShown = 0;
  SetGameStep(&COMPOSITIONGAME::FadeStep);
}

void COMPOSITIONGAME::FadeStep() {
  if (!m_bInputEnabled && m_nIdleTime >= static_cast<int>(kSkipVideoAfter)) m_bInputEnabled = true;
  if (!ShowVideoFrame()) EndFade();
}

void COMPOSITIONGAME::FadeClick(const platform::Point&) { EndFade(); }

void COMPOSITIONGAME::EndFade() {
  if (gBink != nullptr) BinkCloseVideo();
  m_bInputEnabled = false;
  SetHandlers(&COMPOSITIONGAME::NoPoint, &COMPOSITIONGAME::NoPoint, &COMPOSITIONGAME::NoPoint);
  // The fade ends on the second picture: it is there while the voice ends.
  m_Scene.SwapInSecondBackground();
  ShowScreen(&COMPOSITIONGAME::DrawSceneStart);
  // This frame is presented already: it must show the picture.
  DrawSceneStart();
  PlayThenStep(&COMPOSITIONGAME::AfterFade);
}

// ---- After the fade --------------------------------------------------------------

void COMPOSITIONGAME::AfterFade() {
  m_bInputEnabled = true;
  SetHandlers(&COMPOSITIONGAME::AfterFadeClick, &COMPOSITIONGAME::NoPoint, &COMPOSITIONGAME::NoPoint);
  if (m_bDemoDone) {
    EnterPlacement();
    m_nIdleTime = kIdlePlacementPrompt;
    return;
  }
  if (Record().firstTimePlayerNonFreeMode == 0) {
    Say({compvoice::kPlaceThem});
    m_nIdleTime = 0;
    SetGameStep(&COMPOSITIONGAME::FirstTimeWaitStep);
    return;
  }
  StartDemo();
}

void COMPOSITIONGAME::AfterFadeClick(const platform::Point& point) {
  if (m_Soldier.IsHitBy(point)) {
    EnterFreshHome();
    return;
  }
  if (m_Bird.IsHitBy(point)) StartDemo();
}

void COMPOSITIONGAME::FirstTimeWaitStep() {
  DrawPlacement();
  if (m_nIdleTime >= static_cast<int>(kFirstTimeWait)) BeginPlacementAfterWait();
}

void COMPOSITIONGAME::BeginPlacementAfterWait() {
  m_bDemoDone = true;
  EnterPlacement();
  m_nIdleTime = kIdlePlacementPrompt;
}
