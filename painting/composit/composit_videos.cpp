// The story videos up to the scene just built, the still that ends them,
// and the final screen from which the scene goes to the movie maker.
#include <cstdio>
#include <vector>

#include "common/debug_log.h"
#include "display/vb/vb.h"
#include "media/sound/global_sounds.h"
#include "media/sound/music.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "media/video/bink_video.h"
#include "painting/composit/composit_game.h"
#include "painting/composit/composit_sounds.h"
#include "players/record/game_catalogue.h"
#include "players/record/player_stat.h"

namespace {

// The first frames of a video also put its surroundings on both pages.
constexpr int kSurroundedFrames = 2;

}  // namespace

bool COMPOSITIONGAME::ShowVideoFrame() {
  if (gBink == nullptr) return false;
  if (m_nVideoFramesShown < kSurroundedFrames) {
    DrawVideoSurroundings();
    Present();
  }
  ++m_nVideoFramesShown;
  platform::Surface* primary = GetPrimarySurface();
  return BinkShowFrame(&primary, kBinkCopyToSurface, m_Settings.leftX, m_Settings.topY) != 0;
}

void COMPOSITIONGAME::DrawVideoSurroundings() {
  m_Slider.Draw();
  PasteDibTransparent(sVBHandle, &m_OverlayPicture, 0, 0);
  DrawGuides();
}

// ---- The story videos --------------------------------------------------------------

void COMPOSITIONGAME::StartStoryVideos() {
  LogLine("COMPOSITIONGAME::StartStoryVideos - scene ", WorkingScene());
  // The debug key's way here passes no scene.
  LoadScenePictures();
  PauseMusic();
  m_bInputEnabled = false;
  SetBirdTalk(kSceneTalk);
  m_bBirdStill = true;
  m_bEscAllowed = false;
  m_ReplayButton.SetOn(false);
  m_Slider.SetPosition(kSliderX, 0);
  SetHandlers(&COMPOSITIONGAME::NoPoint, &COMPOSITIONGAME::NoPoint, &COMPOSITIONGAME::NoPoint);
  m_nStoryVideo = 1;
  OpenStoryVideo();
  SetGameStep(&COMPOSITIONGAME::StoryVideoStep);
}

void COMPOSITIONGAME::OpenStoryVideo() {
  char name[64];
  std::snprintf(name, sizeof name, kStoryVideo, m_nStoryVideo);
  LogLine("COMPOSITIONGAME::OpenStoryVideo - ", name);
  m_nVideoFramesShown = 0;
  // A video that cannot be opened has ended (the video glue has said why).
  BinkOpenScript(name, gDirectSound, kVideoOpenFlags, 0);
}

void COMPOSITIONGAME::StoryVideoStep() {
  if (ShowVideoFrame()) return;
  if (gBink != nullptr) BinkCloseVideo();
  ++m_nStoryVideo;
  // Scene n tells the story up to its own part: videos 1 to n.
  if (m_nStoryVideo <= WorkingScene()) {
    OpenStoryVideo();
    return;
  }
  StartStill();
}

// ---- The still ----------------------------------------------------------------------

void COMPOSITIONGAME::StartStill() {
  PauseMusic();
  m_bInputEnabled = false;
  m_nIdleTime = 0;
  const bool last = WorkingScene() == kPictures;
  const char* name = last ? kStoryEnd : kStoryGoesOn;
  LogLine("COMPOSITIONGAME::StartStill - ", name);
  m_nVideoFramesShown = 0;
  BinkOpenScript(name, gDirectSound, kVideoOpenFlags, 0);
  if (!last) Say({compvoice::kStoryGoesOn});
  SetHandlers(&COMPOSITIONGAME::StillClick, &COMPOSITIONGAME::NoPoint, &COMPOSITIONGAME::NoPoint);
  SetGameStep(&COMPOSITIONGAME::StillStep);
}

void COMPOSITIONGAME::StillStep() {
  if (!m_bInputEnabled && m_nIdleTime >= static_cast<int>(kSkipVideoAfter)) m_bInputEnabled = true;
  if (gBink == nullptr) {
    if (gSoundQueueActive == 0) EndStill();
    return;
  }
  // The first frame stands still while the voice speaks over it; then the
  // video runs to its end.
  if (m_nVideoFramesShown > 0 && gSoundQueueActive != 0) return;
  const bool more = ShowVideoFrame();
  if ((!more || BinkIsAtEnd(gBink)) && gSoundQueueActive == 0) EndStill();
}

void COMPOSITIONGAME::StillClick(const platform::Point&) {
  LogLine("COMPOSITIONGAME::StillClick - skipped");
  StopVoices();
  EndStill();
}

void COMPOSITIONGAME::EndStill() {
  // The screen as the still left it is the final screen's background.
  if (CreateSharedBackgroundBuffer()) {
    const int width = sScreenWidth, height = sScreenHeight - 2;
    std::vector<uint16_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    if (CopySurfaceToBitmap(GetPrimarySurface(), pixels.data(), platform::Rect{0, 0, width, height}, 0, 0, width,
                            height, 2)) {
      PasteImage(sBackgroundVB, pixels.data(), 0, 0, width, 0, 0, height);
    }
  }
  if (gBink != nullptr) BinkCloseVideo();
  EnterFinal();
}

// ---- The final screen -----------------------------------------------------------------

void COMPOSITIONGAME::EnterFinal() {
  LogLine("COMPOSITIONGAME::EnterFinal()");
  m_bEscAllowed = true;
  m_bBirdStill = false;
  m_pBackStep = &COMPOSITIONGAME::StartSparkleHome;
  m_ReplayButton.SetOn(false);
  m_MovieButton.SetPosition(kMovieSceneX, kMovieSceneY);
  m_bInputEnabled = true;
  Say({kCompSilence20, compvoice::kReplay, compvoice::kMovie});
  const int working = gpPlayerStat->m_nCompositionScene;
  gpPlayerStat->m_nCompositionJustFinished = Record().pictureStatus[static_cast<size_t>(working)] != 2 ? 1 : 0;
  SetHandlers(&COMPOSITIONGAME::FinalClick, &COMPOSITIONGAME::NoPoint, &COMPOSITIONGAME::NoPoint);
  SetGameStep(&COMPOSITIONGAME::FinalStep);
  // This frame is presented already: it must show the final screen.
  DrawFinal();
}

void COMPOSITIONGAME::FinalStep() { DrawFinal(); }

void COMPOSITIONGAME::FinalClick(const platform::Point& point) {
  if (m_Soldier.IsHitBy(point)) {
    StopVoices();
    StartSparkleHome();
    return;
  }
  if (m_Bird.IsHitBy(point)) {
    if (gSoundQueueActive == 0) Say({kCompClickSound, compvoice::kReplay, compvoice::kMovie});
    return;
  }
  if (m_ReplayButton.IsHitBy(point)) {
    StopVoices();
    Say({kCompClickSound});
    m_ReplayButton.SetOn(true);
    m_bInputEnabled = false;
    PlayThenStep(&COMPOSITIONGAME::StartStoryVideos);
    return;
  }
  if (m_MovieButton.IsHitBy(point)) {
    StopVoices();
    Say({kCompClickSound});
    const int working = gpPlayerStat->m_nCompositionScene;
    Record().pictureStatus[static_cast<size_t>(working)] = 2;
    m_StatusCopy[static_cast<size_t>(working)] = 2;
    if (AnyItemWithReward({kRewardEarned})) {
      const int game = FindStatGameIndex(Record().pictureSource[static_cast<size_t>(working)].c_str());
      if (IsStatGameIndex(game)) gpPlayerStat->SetBrainRewardAssigned(game);
    }
    Record().currentPicture = working;
    m_bInputEnabled = false;
    PlayThenStep(&COMPOSITIONGAME::HandOverToMovieMaker);
  }
}

void COMPOSITIONGAME::DrawFinal() {
  m_Steps.SetDraw(&COMPOSITIONGAME::DrawFinal);
  CopyBackgroundToMainBuffer();
  const auto blinkWhile = [](CGameButton& button, const char* voice) {
    if (IsGlobalSoundPlaying(voice)) {
      button.StartBlinking();
    } else {
      button.StopBlinking();
    }
  };
  blinkWhile(m_ReplayButton, compvoice::kReplay);
  blinkWhile(m_MovieButton, compvoice::kMovie);
  m_ReplayButton.DrawTo(sVBHandle);
  m_MovieButton.DrawTo(sVBHandle);
  DrawGuides();
}
