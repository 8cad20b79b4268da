// The composition game's life: its sounds, loading, the three ways a visit
// starts, one frame, the restore and the release.
#include "painting/composit/composit_game.h"

#include <algorithm>
#include <vector>

#include "common/bad_file.h"
#include "common/debug_log.h"
#include "common/utilities.h"
#include "display/vb/vb.h"
#include "media/sound/direct_sound_interface.h"
#include "media/sound/global_sounds.h"
#include "media/sound/music.h"
#include "media/sound/sound_args.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "media/video/bink_video.h"
#include "painting/composit/composit_sounds.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "players/record/player_stat.h"
#include "shell/game/app_stub.h"
#include "shell/game/game_ids.h"
#include "shell/game/game_window.h"
#include "shell/game/hand_cursor.h"
#include "shell/game/leave_game.h"
#include "shell/game/screen_present.h"

COMPOSITIONGAME::COMPOSITIONGAME() = default;
COMPOSITIONGAME::~COMPOSITIONGAME() = default;

// Reads through gpPlayerStat without checking it, so it needs a player record. Initialize returns
// 0 when there is none.
CompositionSection& COMPOSITIONGAME::Record() { return gpPlayerStat->m_Composition; }

bool COMPOSITIONGAME::IsCurriculum() const { return gpPlayerStat != nullptr && gpPlayerStat->m_nCurriculumMode; }

void COMPOSITIONGAME::SetupDirectSound(CDirectSoundInterface* sound) {
  RuzudGame::SetupDirectSound(sound);
  // The base class still gets a null interface. Only the game's own sound table is skipped.
  if (sound == nullptr) return;
  sound->LoadSoundTable(kCompositionSounds);
}

// Returns 0 before loading anything when there is no player record, and 1 at its end. The loading
// scene is redrawn between the groups of loads so that the screen keeps being refreshed.
int COMPOSITIONGAME::Initialize() {
  LogLine("=== COMPOSITIONGAME::Initialize()");
  if (gpPlayerStat == nullptr) return 0;
  HidePointer();
  const auto loading = [] {
    if (sApp != nullptr) sApp->DrawLoadingScene();
  };
  loading();
  // The scene screens' pictures and buttons and the final screen's
  // background buffer come when those screens first need them
  // (LoadScenePictures, EndStill): the home screen, which every visit opens
  // with, shows none of them, and the child waits for the home while this
  // runs.
  if (sVBHandle >= 0) rl_setactivebuffer(sVBHandle);
  loading();
  m_Hand.LoadSprite(kHandPicture, kNoTransColor);
  // The sizes are taken once the sprite is loaded. The halves are integer halves, so a width of 65
  // gives 32. UpdateHandCursor gets the half width and the full height on every frame.
  m_nHandWidth = m_Hand.GetWidth();
  m_nHandHalfWidth = m_nHandWidth / 2;
  m_nHandHeight = m_Hand.GetHeight();
  m_nHandHalfHeight = m_nHandHeight / 2;
  m_Soldier.Load(kSoldierX, CSoldierGuide::kNextGameMessage, 0);
  gpPlayerStat->SetNextGame(IsCurriculum() ? kGameIdCurriculum : kGameIdBack);
  loading();
  m_MovieButton.LoadFromFile(kMovieHomeX, kMovieHomeY, kMoviePicture, CGameButton::kNoTransparentColour);
  m_Bird.Load(this, 0, 0, kBirdX, kBirdY, kBirdVariant);
  // Notes the home strip as the one in use, so SetBirdTalk(kHomeTalk) returns at once until
  // another strip has taken its place.
  m_BirdTalk = kHomeTalk;
  m_Arrow.m_dSpeedX = m_Arrow.m_dSpeedY = kArrowSpeed;
  m_Arrow.Hide();
  loading();
  ReadHomeIcons();
  loading();
  m_Sparkle.OpenScript(kSparkleScript, sScreenWidth, sScreenHeight, sDirectSound, 0);
  // The brain list and statuses the home screen starts from.
  m_StatusCopy = Record().pictureStatus;
  return 1;
}

void COMPOSITIONGAME::LoadScenePictures() {
  // Later callers return here at no cost. Release clears the flag along with the pictures, so the
  // next visit loads them again.
  if (m_bScenePicturesLoaded) return;
  m_bScenePicturesLoaded = true;
  m_GrowButton.LoadFromFile(kGrowX, kGrowY, kGrowPicture, CGameButton::kNoTransparentColour);
  m_ShrinkButton.LoadFromFile(kShrinkX, kShrinkY, kShrinkPicture, CGameButton::kNoTransparentColour);
  m_ReplayButton.LoadFromFile(kReplayX, kReplayY, kReplayPicture, CGameButton::kNoTransparentColour);
  m_BirdBack.SetSpriteFromFile(kBirdBackdrop, kNoTransColor, 0);
  m_Arrow.LoadSprite(kArrowPicture, kNoTransColor);
  m_Arrow.m_dSpeedX = m_Arrow.m_dSpeedY = kArrowSpeed;
  m_Arrow.Hide();
  m_OverlayPicture.LoadFile(kOverlay);
  m_StartBackground.LoadFile(kStartBackground);
  m_TopBar.LoadSprite(kTopBarPicture, kNoTransColor);
  m_TopBar.SetPosition(kTopBarX, kTopBarY);
  m_Slider.LoadSprite(kSliderPicture, kNoTransColor);
  // The curtain starts its own height above the top edge, fully out of view, and its target is y =
  // 0. Its height is known only after LoadSprite, so the order of these lines matters. While it is
  // on its way, DrawSceneStart draws the scene at the curtain's y.
  m_Slider.Place(kSliderX, -m_Slider.GetHeight(), 0, kSliderStep);
  m_Slider.SetTarget(kSliderX, 0);
}

// Each text part is preceded by an item holding -1, but the count passed on is that of the parts.
// A message of two parts makes four items and passes 2.
void COMPOSITIONGAME::ShowMessages(const CompositionMessages& messages) const {
  for (const CompositionMessage& message : messages) {
    std::vector<MessageItem> items;
    for (const std::string& part : message) {
      items.emplace_back(-1);
      items.emplace_back(part);
    }
    std::string logged;
    for (const std::string& part : message) logged += part + " ";
    LogLine("COMPOSITIONGAME - ", logged);
    ShowMessageItems(static_cast<int>(message.size()), items);
  }
}

void COMPOSITIONGAME::ReadHomeIcons() {
  CompositionData data;
  {
    const platform::UniqueFile file(OpenCompositionData());
    // The inner block ends the life of the file and its notice before the icons are cut. If the
    // file does not open, data keeps its default values.
    CBadFileNotice notice(kCompositionDataName);
    if (file) data = ReadCompositionData(file.get(), &notice);
  }
  m_Settings = data.settings;
  m_SceneData = data.scenes;
  for (int slot = 0; slot < kPictures; ++slot) {
    CGameObject& icon = m_HomeIcons[static_cast<size_t>(slot)];
    // Released before the board check, so a slot that is not on the board is left without an icon
    // from an earlier load.
    icon.Release();
    if (!IsOnBoard(slot)) continue;
    const SceneHome& home = m_SceneData[static_cast<size_t>(slot)].home;
    icon.SetMultipleSprites(home.strip.c_str(), 4, home.x, home.y);
  }
}

bool COMPOSITIONGAME::IsOnBoard(int slot) const {
  // The range tests come first and guard the array access: slot -1 or slot kPictures gives false
  // without touching m_SceneData.
  return slot >= 0 && slot < kPictures && m_SceneData[static_cast<size_t>(slot)].usable;
}

bool COMPOSITIONGAME::AnySceneOnBoard() const {
  for (int slot = 0; slot < kPictures; ++slot) {
    if (IsOnBoard(slot)) return true;
  }
  return false;
}

// Resets the counters, handlers and steps first, then picks one way in: out again for an empty
// board, the sparkle home after a finished movie, or the fresh home, with everything unlocked
// first in curriculum mode.
void COMPOSITIONGAME::Start() {
  LogLine("=== COMPOSITIONGAME::Start()");
  if (sGameWindow != nullptr) sGameWindow->SetGameMusic(kMusic);
  m_bFirstEntry = true;
  m_nCorrect = m_nIncorrect = 0;
  HidePointer();
  m_Gate.m_nFrameInterval = kFrameInterval;
  m_Gate.StartClock();
  m_nIdleTime = 0;
  MoveHandTo(sScreenWidth / 2, sScreenHeight / 2);
  m_bInputEnabled = true;
  m_bMoveHandler = false;
  m_bDemoDone = false;
  SetHandlers(&COMPOSITIONGAME::NoPoint, &COMPOSITIONGAME::NoPoint, &COMPOSITIONGAME::NoPoint);
  // The start background is not pasted here: every way a visit starts
  // draws the whole home screen over it before the first frame is shown.
  m_pBackStep = nullptr;
  m_nWrongDropsAllowed = m_Settings.msgCountdown;
  // The running count starts from the full allowance in the data file's settings.
  m_nWrongDrops = m_nWrongDropsAllowed;
  m_nNoAnswerTimeLimit = m_Settings.noAnswerTimeLimit;
  // Zeroes the step clock on a step change, so StepTime tells how long the current step has run.
  m_Steps.SetOnStepChange(&COMPOSITIONGAME::ZeroStepClock);
  m_Steps.SetReturnStep(&COMPOSITIONGAME::HeldButtonStep);
  m_Steps.SetMainStep(&COMPOSITIONGAME::EmptyStep);
  m_Steps.SetDraw(&COMPOSITIONGAME::DrawHome);
  SetGameStep(&COMPOSITIONGAME::EmptyStep);
  if (!AnySceneOnBoard()) {
    LeaveEmptyBoard();
    return;
  }
  CPlayerStat& record = *gpPlayerStat;
  if (!IsCurriculum()) {
    // Both conditions must hold: coming back from the movie maker without a scene just finished
    // leads to the fresh home like any other entry.
    if (record.GetPreviousGame() == kGameIdMovieMaker && record.m_nCompositionJustFinished) {
      m_bFirstEntry = false;
      ReadBrainList();
      StartSparkleHome();
      return;
    }
    EnterFreshHome();
    return;
  }
  // The list must be read before the unlocking, which puts its items' keys on the slots.
  ReadBrainList();
  UnlockAllByIndex();
  EnterFreshHome();
}

void COMPOSITIONGAME::Release() {
  LogLine("=== COMPOSITIONGAME::Release()");
  m_Sparkle.Close();
  StopMusic();
  m_Bird.ReleaseSprites();
  m_BirdBack.Release();
  m_Soldier.Release();
  m_Scene.Release();
  if (gBink != nullptr) BinkCloseVideo();
  m_GrowButton.ReleaseSprites();
  m_ShrinkButton.ReleaseSprites();
  m_ReplayButton.ReleaseSprites();
  m_MovieButton.ReleaseSprites();
  m_Arrow.Release();
  m_Slider.Release();
  m_TopBar.Release();
  m_StartBackground.FreeBits();
  m_OverlayPicture.FreeBits();
  m_bScenePicturesLoaded = false;
  m_ScreenBackground.FreeBits();
  m_Check.FreeBits();
  m_Mask.Free();
  for (CGameObject& icon : m_HomeIcons) icon.Release();
  m_Hand.Release();
  // With the pictures gone, the step and the three handlers are set to ones that do nothing, so a
  // late frame or click does not reach a screen's code.
  m_Steps.SetStep(&COMPOSITIONGAME::EmptyStep);
  SetHandlers(&COMPOSITIONGAME::NoPoint, &COMPOSITIONGAME::NoPoint, &COMPOSITIONGAME::NoPoint);
  RuzudGame::Release();
  ReleaseSharedBackgroundBuffer();
  // A visit in which nothing was counted leaves the player's statistics untouched.
  if (gpPlayerStat != nullptr && m_nCorrect + m_nIncorrect > 0) {
    gpPlayerStat->AddProgress(kStatsIndex, m_nCorrect, m_nIncorrect);
    gpPlayerStat->MarkGameItemsSeen(kStatsIndex);
  }
  ReleaseCritic();
}

int COMPOSITIONGAME::MillisecondsToNextFrame() const {
  if (gBink != nullptr) return BinkMillisecondsToNextFrame(gBink);
  return static_cast<int>(m_Gate.MillisecondsUntilDue());
}

void COMPOSITIONGAME::ProcessGame() {
  // While a video is open every pass of the loop looks at it: its frames
  // come at its own rate.
  m_Gate.m_nFrameInterval = gBink != nullptr ? 0 : kFrameInterval;
  // Nothing below runs between frames, so the idle time, the sound queue and the steps all move at
  // the gate's pace.
  if (!m_Gate.IsNextFrameDue()) return;
  m_nIdleTime += static_cast<int>(m_Gate.m_nElapsed);
  m_nGameClock = m_Gate.m_nGameClock;
  ServiceSoundQueue();
  // The frames slept through move the blinks on as they would have; only
  // the home tells whether its frame stands still.
  m_Frame.CountFramesLeftOut(m_Gate.m_nFramesLeftOut);
  m_Frame.StartFrame();
  bool skipped = false;
  if (gBink == nullptr) {
    // The hand is moved before the step runs, so the step and its drawing see the cursor's present
    // place.
    UpdateHandCursor(m_Hand, m_nHandHalfWidth, m_nHandHeight, m_Cursor);
    m_Steps.Run();
    if (m_bShowCounters) DrawCounters();
  } else if (BinkWait(gBink)) {
    BinkIdleSleep(500);
    skipped = true;
  } else {
    m_Steps.Run();
  }
  // A frame left out or drawn in part holds the hand as described.
  if (m_bInputEnabled && m_Frame.DrawnWhole()) DrawHandCursor(m_Hand);
  if (!skipped && !IsVideoStep() && !m_Frame.LeftOut()) m_Frame.PresentScreen(sVBHandle);
  // Asked last, because the answer depends on the step, idle time and picture this frame has left
  // behind.
  m_Gate.LeaveOutFramesAhead(HomeFramesStillAhead());
}

uint32_t COMPOSITIONGAME::HomeFramesStillAhead() const {
  if (gBink != nullptr || !m_Steps.IsStep(&COMPOSITIONGAME::HomeIdleStep) || m_bShowCounters) return 0;
  if (IsSoundQueueActive() || IsAnySoundPlayingAtAll() || m_Bird.IsTalking() || !m_Soldier.IsStandingStill()) {
    return 0;
  }
  // The frame in which the bird's summary (or the hand's return) falls due runs.
  const int quiet = std::min(kIdleHomeSummary, kIdleHomeInput) - m_nIdleTime;
  const int interval = static_cast<int>(m_Gate.m_nFrameInterval);
  if (quiet <= 0 || interval <= 0) return 0;
  // Rounds up to the frame that reaches the due time, then takes that frame off. With 120 ms left
  // and frames of 50, (120 + 49) / 50 is 3, less 1 is 2: the frames at 50 and 100 ms may be left
  // out, and the one at 150 runs.
  const int framesBeforeDue = (quiet + interval - 1) / interval - 1;
  const int most = static_cast<int>(m_Gate.MostFramesAhead());
  return static_cast<uint32_t>(m_Frame.FramesStillAhead(std::min(framesBeforeDue, most)));
}

int COMPOSITIONGAME::WorkingScene() const {
  const int working = gpPlayerStat->m_nCompositionScene;
  // The record counts scenes from 0 and the result from 1: a stored 2 gives scene 3, while -1 or
  // kPictures gives scene 1.
  return working >= 0 && working < kPictures ? working + 1 : 1;
}

bool COMPOSITIONGAME::IsVideoStep() const {
  return m_Steps.IsStep(&COMPOSITIONGAME::FadeStep) || m_Steps.IsStep(&COMPOSITIONGAME::StoryVideoStep) ||
         m_Steps.IsStep(&COMPOSITIONGAME::StillStep);
}

void COMPOSITIONGAME::Present() {
  // The bottom rows are blacked out in the buffer before it is shown, so the order matters.
  BlackOutBottomRows(sVBHandle);
  PresentScreenBuffer(sVBHandle);
}

void COMPOSITIONGAME::RestoreGameScreen() {
  // Cleared before the redraw, since the home's description includes the hand only while input is
  // enabled.
  m_bInputEnabled = false;
  // Drawn whole: the screen shows something else.
  m_Frame.Forget();
  // Repeats the routine last given to SetDraw, so each screen has to register its own for a
  // restore to bring back the right picture.
  m_Steps.Draw();
  FlipKeepingBackSurface(sVBHandle, sSaveVB);
}

// All three handlers change together, so none of the last screen's stays behind. A screen passes
// NoPoint for an event it ignores.
void COMPOSITIONGAME::SetHandlers(PointHandler down, PointHandler up, PointHandler move) {
  m_pButtonDown = down;
  m_pButtonUp = up;
  m_pMouseMove = move;
}

void COMPOSITIONGAME::MoveHandTo(int x, int y) {
  platform::SetCursorPos(x, y);
  // Updates the hand at once rather than at the next frame, so code that runs straight after this
  // call finds it at the new point.
  UpdateHandCursor(m_Hand, m_nHandHalfWidth, m_nHandHeight, m_Cursor);
}

void COMPOSITIONGAME::Say(std::initializer_list<SoundArg> clips) {
  const SoundArgs items(clips);
  PlaySoundQueueList(static_cast<int>(items.size()), items);
}

// Puts the clips behind those already queued, where Say hands over a list of its own to play.
void COMPOSITIONGAME::AddToSay(std::initializer_list<SoundArg> clips) {
  const SoundArgs items(clips);
  AppendSoundQueueList(static_cast<int>(items.size()), items);
}

void COMPOSITIONGAME::StopVoices() {
  StopSoundQueue();
  ClearSoundQueue();
}

void COMPOSITIONGAME::PostExitMessage() {
  // Several paths may ask to leave. The flag lets only the first post the soldier's exit message.
  if (m_bLeaving) return;
  m_bLeaving = true;
  LogLine("COMPOSITIONGAME - leaving with ", m_Soldier.GetExitMessage());
  platform::PostMessage(static_cast<uint32_t>(m_Soldier.GetExitMessage()));
}
