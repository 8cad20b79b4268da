// The sign-in screen's life: its sounds, loading, start and release.
#include "players/signin/combiner_game.h"

#include "display/vb/vb.h"
#include "media/sound/direct_sound_interface.h"
#include "media/sound/sound_wrappers.h"
#include "media/video/bink_video.h"
#include "platform/input.h"
#include "platform/messages.h"
#include "players/list/selector.h"
#include "players/record/player_stat.h"
#include "players/signin/intro_counter.h"
#include "shell/game/game_ids.h"
#include "common/debug_log.h"

// Builds the sign-in screen, chooses how it opens and takes it down again. Initialize has to run
// before Start, because entering the list uses the selector created there. Start either goes
// straight to the list or plays the video with the list waiting in m_pPendingStep.
COMBINERGAME::COMBINERGAME() = default;
COMBINERGAME::~COMBINERGAME() = default;

void COMBINERGAME::SetupDirectSound(CDirectSoundInterface* sound) {
  RuzudGame::SetupDirectSound(sound);
  if (sound == nullptr) return;
  sound->LoadSoundTable(kSignInSounds);
}

int COMBINERGAME::Initialize() {
  LogLine("=== COMBINERGAME::Initialize()");
  if (sVBHandle >= 0) ClearVirtualBuffer(sVBHandle, 0);
  m_Soldier.Load(kSoldierX, static_cast<int>(platform::WM_QUIT), 1);
  m_Hand.SetupFromFile(0, 0, kHandPicture);
  // The hot spot is the middle of the hand picture, so the picture has to be loaded first.
  m_nHotSpotX = m_Hand.GetWidth() / 2;
  m_nHotSpotY = m_Hand.GetHeight() / 2;

  m_pSelector = std::make_unique<CSelector>();
  // The lists live under the program folder, whoever played last.
  if (gpPlayerStat != nullptr) gpPlayerStat->SetStaticDirs();
  m_pSelector->Setup(this);

  m_CurriculumButton.LoadFromFile(kCurriculumButtonX, kCurriculumButtonY, kCurriculumButtonPicture,
                                  CGameButton::kNoTransparentColour);
  m_ChildrenButton.LoadFromFile(kChildrenButtonX, kChildrenButtonY, kChildrenButtonPicture,
                                CGameButton::kNoTransparentColour);
  m_ParentsTitle.SetupFromFile(kParentsTitleX, kParentsTitleY, kParentsTitlePicture);
  m_bIntroSkippable = 1;
  // For any other starting game the intro stays skippable and the run is not counted.
  if (gpPlayerStat != nullptr && gpPlayerStat->GetStartingGame() == kGameIdFirstSignIn) {
    m_bIntroSkippable = CountIntroRun(gpPlayerStat->GetProgramDir());
  }
  return 1;
}

void COMBINERGAME::Start() {
  LogLine("=== COMBINERGAME::Start()");
  // ShowCursor changes a counter and the pointer is hidden only below zero: from 1, two calls give
  // 0, then -1.
  while (platform::ShowCursor(false) >= 0) {
  }
  m_Gate.m_nFrameInterval = kFrameInterval;
  m_Gate.StartClock();
  // ProcessGame subtracts elapsed time and clicks are dropped until this is negative. At an even
  // 55 ms a frame, the 37th frame reaches -35.
  m_nClickBlock = kClickBlock;
  const bool again = gpPlayerStat != nullptr && gpPlayerStat->GetCurrentGame() == kGameIdSignIn;
  if (again) {
    EnterListScreen();
    return;
  }
  BinkOpenScript(kOpeningVideo, gDirectSound, kVideoOpenFlags, 1);
  // VideoStep, SkipIntro and Esc all continue through this pointer; left null, the ended video
  // would lead nowhere.
  m_pPendingStep = &COMBINERGAME::EnterListScreen;
  m_Steps.SetStep(&COMBINERGAME::VideoStep);
  m_pClickHandler = &COMBINERGAME::SkipIntro;
  m_bInputEnabled = 1;
}

void COMBINERGAME::CloseVideo() {
  if (gBink != nullptr) BinkCloseVideo();
}

void COMBINERGAME::Release() {
  LogLine("=== COMBINERGAME::Release()");
  CloseVideo();
  m_Hand.Release();
  m_Soldier.Release();
  m_CurriculumButton.ReleaseSprites();
  m_CurriculumButton.Release();
  m_ChildrenButton.ReleaseSprites();
  m_ChildrenButton.Release();
  m_ParentsTitle.Release();
  if (m_pSelector) {
    m_pSelector->Release();
    m_pSelector.reset();
  }
  // With the selector gone, no later frame or click may reach a step or handler that uses it.
  m_Steps.SetStep(&COMBINERGAME::EmptyStep);
  m_pPendingStep = nullptr;
  m_pClickHandler = nullptr;
  RuzudGame::Release();
  if (gpPlayerStat != nullptr) gpPlayerStat->SetCurrentGame(kLeaveLoopMessage);
}
