// The home screen: six scene icons, the welcome and the status voice, the
// bird's summary, the sparkle over a scene the movie maker has finished,
// and the hand-over to the movie maker.
#include <cstdlib>

#include "common/debug_log.h"
#include "media/sound/global_sounds.h"
#include "media/sound/music.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "media/video/bink_video.h"
#include "painting/composit/composit_game.h"
#include "painting/composit/composit_sounds.h"
#include "platform/messages.h"
#include "players/record/game_catalogue.h"
#include "players/record/player_stat.h"
#include "shell/game/game_ids.h"

namespace {

// IconFrameOf() turns a scene's status into one of these frames, and HomeClick() decides by the
// same frame whether a click opens the scene or only speaks, so a change here touches the clicks
// as well.
constexpr int kLockedFrame = 0, kNextFrame = 1, kFinishedFrame = 2, kLaterFrame = 3;
constexpr int kSparkleLeftOfIcon = 3;

}  // namespace

// ---- Fresh entry -----------------------------------------------------------------

void COMPOSITIONGAME::SetFreshHome() {
  SetBirdTalk(kHomeTalk);
  m_ScreenBackground.LoadFile(kHomeBackground);
  m_nWrongDrops = m_nWrongDropsAllowed;
  m_bInputEnabled = false;
  // The idle clock starts at the summary mark here, while EnterHome() sets it back to 0 once the
  // home takes input.
  m_nIdleTime = kIdleHomeSummary;
  m_MovieButton.SetPosition(kMovieHomeX, kMovieHomeY);
  // Without a back step, Escape() leaves the game instead of returning to an earlier screen.
  m_pBackStep = nullptr;
  SetHandlers(&COMPOSITIONGAME::SoldierOnlyClick, &COMPOSITIONGAME::NoPoint, &COMPOSITIONGAME::NoPoint);
}

// Resets whatever a scene screen left on, then picks one of three ways on. A first entry outside
// curriculum mode, not coming from the movie maker, goes through the welcome, AfterWelcome() and
// the status voice. A later entry in curriculum mode, or a return from the movie maker, starts at
// the status voice. Everything else goes straight to EnterHome().
void COMPOSITIONGAME::EnterFreshHome() {
  LogLine("COMPOSITIONGAME::EnterFreshHome - first entry ", m_bFirstEntry);
  // Whatever a scene screen left running stops here.
  if (gBink != nullptr) BinkCloseVideo();
  m_Arrow.Hide();
  m_Scene.StopBlinkingIcon();
  m_GrowButton.StopBlinking();
  m_ShrinkButton.StopBlinking();
  m_bGrowHeld = m_bShrinkHeld = false;
  m_bMoveHandler = false;
  m_bEscAllowed = true;
  m_bBirdStill = false;
  SetFreshHome();
  ShowScreen(&COMPOSITIONGAME::DrawHome);
  const bool fromMovieMaker = gpPlayerStat->GetPreviousGame() == kGameIdMovieMaker;
  if (m_bFirstEntry && !fromMovieMaker) {
    if (!IsCurriculum()) {
      Say({compvoice::kWelcome});
      PlayThenStep(&COMPOSITIONGAME::AfterWelcome);
      return;
    }
    // In curriculum mode every picture is open already: the home at once.
    EnterHome();
    return;
  }
  if (IsCurriculum() || fromMovieMaker) {
    // Cleared before the status voice, so StatusVoice() picks the wording for a returning child
    // and the later EnterHome() skips AssignRewards().
    m_bFirstEntry = false;
    ReadBrainList();
    StartStatusVoice();
    return;
  }
  // Back from a scene: the home takes clicks again.
  EnterHome();
}

// Runs when the welcome has ended. m_bFirstEntry is still true here, so StatusVoice() chooses the
// first-entry wording, and EnterHome() assigns the rewards and clears the flag afterwards.
void COMPOSITIONGAME::AfterWelcome() {
  ResumeMusic();
  SetFreshHome();
  ClearSoundQueue();
  ReadBrainList();
  StartStatusVoice();
}

// A board without a scene (composit.dat said why when the game loaded) has
// nothing to click: the game leaves by itself, as it does for a child who
// has earned nothing yet, without a word about pictures that are not there.
void COMPOSITIONGAME::LeaveEmptyBoard() {
  LogLine("COMPOSITIONGAME::LeaveEmptyBoard - no scene could be read");
  SetFreshHome();
  ShowScreen(&COMPOSITIONGAME::DrawHome);
  PostExitMessage();
}

// ---- The status voice -------------------------------------------------------------

void COMPOSITIONGAME::StartStatusVoice() { SetGameStep(&COMPOSITIONGAME::StatusVoiceStep); }

// Keeps drawing the home until kStatusVoiceDelay has passed, then speaks once. With no voice to
// play it moves on to AfterStatusVoice() directly, since there is no sound whose end could bring
// it there.
void COMPOSITIONGAME::StatusVoiceStep() {
  DrawHomeWithCheck();
  if (StepTime() < kStatusVoiceDelay) return;
  const char* voice = StatusVoice();
  LogLine("COMPOSITIONGAME::StatusVoiceStep - ", voice != nullptr ? voice : "no voice");
  if (voice == nullptr) {
    AfterStatusVoice();
    return;
  }
  Say({voice});
  PlayThenStep(&COMPOSITIONGAME::AfterStatusVoice);
}

// Asks the same question as the first test in StatusVoice(), so a child who has just heard
// kNoReward is the one for whom the game leaves. The two lists of rewards have to stay alike.
void COMPOSITIONGAME::AfterStatusVoice() {
  if (!AnyItemWithReward({kRewardEarned, kRewardAssigned, kRewardEarnedAndAssigned})) {
    // Nothing to build yet: the game leaves by itself.
    ShowScreen(&COMPOSITIONGAME::DrawHomeWithCheck);
    PostExitMessage();
    return;
  }
  EnterHome();
}

// The order of the tests matters. What reaches the last line has at least one assigned item, none
// that is earned, and at least one item that is not assigned: two assigned and one without a
// reward, for example, gives kEarnFirst on the first entry and kEarnMore later. A null result
// means that nothing is said.
const char* COMPOSITIONGAME::StatusVoice() const {
  if (!AnyItemWithReward({kRewardEarned, kRewardAssigned, kRewardEarnedAndAssigned})) return compvoice::kNoReward;
  if (EveryItemWithReward(kRewardAssigned)) return IsCurriculum() ? nullptr : compvoice::kAllDone;
  if (AnyItemWithReward({kRewardEarned, kRewardEarnedAndAssigned})) {
    return m_bFirstEntry ? compvoice::kNewPicture : compvoice::kPicturesWaiting;
  }
  return m_bFirstEntry ? compvoice::kEarnFirst : compvoice::kEarnMore;
}

// Judges by the board's own statuses, 0 locked, 1 open and 2 finished, not by the rewards. An open
// scene wins over a locked one: 2, 1, 0 gives kPicturesWaiting, 2, 2, 0 gives kEarnMore, and 2, 2,
// 2 gives kAllDone, or null in curriculum mode.
const char* COMPOSITIONGAME::BirdSummaryVoice() const {
  bool open = false, locked = false;
  for (const int status : m_StatusCopy) {
    open = open || status == 1;
    locked = locked || status == 0;
  }
  if (open) return compvoice::kPicturesWaiting;
  if (!locked) return IsCurriculum() ? nullptr : compvoice::kAllDone;
  return compvoice::kEarnMore;
}

// ---- The home ----------------------------------------------------------------------

void COMPOSITIONGAME::EnterHome() {
  LogLine("COMPOSITIONGAME::EnterHome - first entry ", m_bFirstEntry);
  ResumeMusic();
  gpPlayerStat->m_nCompositionJustFinished = 0;
  m_bInputEnabled = true;
  MoveHandTo(sScreenWidth / 2, kHandBottomY);
  m_nIdleTime = 0;
  SetGameStep(&COMPOSITIONGAME::HomeIdleStep);
  SetHandlers(&COMPOSITIONGAME::HomeClick, &COMPOSITIONGAME::NoPoint, &COMPOSITIONGAME::NoPoint);
  // Rewards are assigned on the first arrival only. Clearing the flag here also changes what
  // StatusVoice() says from now on, so a first-entry voice has to be chosen before this point.
  if (m_bFirstEntry) {
    AssignRewards();
    m_bFirstEntry = false;
  }
}

void COMPOSITIONGAME::HomeIdleStep() {
  // Brings input back if it was still off after a long wait. The hand is moved only in that case,
  // so a child who is merely idle does not see it jump.
  if (m_nIdleTime > kIdleHomeInput) {
    if (!m_bInputEnabled) MoveHandTo(sScreenWidth / 2, kHandBottomY);
    m_bInputEnabled = true;
    m_nIdleTime = 0;
  }
  // The summary waits until the sound queue is empty, so it does not cut into a voice that is
  // still being worked through.
  if (m_nIdleTime >= kIdleHomeSummary && gSoundQueueActive == 0) {
    const char* summary = BirdSummaryVoice();
    if (!IsAnySoundPlayingAtAll() && summary != nullptr) Say({summary});
    // Added even when there is no summary: with everything finished in curriculum mode the summary
    // is null, yet the child still hears about the movie.
    if (AnySceneFinished()) AddToSay({compvoice::kMakeMovie});
  }
  DrawHome();
}

bool COMPOSITIONGAME::AnySceneFinished() const {
  for (const int status : m_StatusCopy) {
    if (status == 2) return true;
  }
  return false;
}

// Statuses 2, 1, 1, 0 on a full board give finished, next, later, locked. An open slot that is not
// on the board does not hold back the ones after it, because the child could never build it.
int COMPOSITIONGAME::IconFrameOf(int slot) const {
  const int status = m_StatusCopy[static_cast<size_t>(slot)];
  if (status == 0) return kLockedFrame;
  if (status == 2) return kFinishedFrame;
  // The next scene to build is the first open one on the board.
  for (int lower = 0; lower < slot; ++lower) {
    if (m_StatusCopy[static_cast<size_t>(lower)] == 1 && IsOnBoard(lower)) return kLaterFrame;
  }
  return kNextFrame;
}

void COMPOSITIONGAME::SoldierOnlyClick(const platform::Point& point) {
  if (m_Soldier.IsHitBy(point)) m_Soldier.Leave();
}

// The first hit wins, in the order soldier, bird, movie button, icons. The bird stays silent while
// a sound plays, and the movie button counts only once a scene is finished.
void COMPOSITIONGAME::HomeClick(const platform::Point& point) {
  if (m_Soldier.IsHitBy(point)) {
    m_Soldier.Leave();
    return;
  }
  if (m_Bird.IsHitBy(point)) {
    if (IsAnySoundPlayingAtAll()) return;
    const char* summary = BirdSummaryVoice();
    if (summary != nullptr) {
      Say({kCompClickSound, summary});
    } else {
      Say({kCompClickSound});
    }
    m_nIdleTime = kIdleNoPrompt;
    return;
  }
  if (AnySceneFinished() && m_MovieButton.IsHitBy(point)) {
    Say({kCompClickSound});
    // Input goes off while the click sound plays, so a second click cannot start the hand-over
    // again.
    m_bInputEnabled = false;
    int& working = gpPlayerStat->m_nCompositionScene;
    // The range is checked before the index is used on pictureStatus below. The reference writes
    // through to the player's record, and currentPicture is reset together with it so that the two
    // agree.
    if (working < 0 || working >= kPictures) {
      working = 0;
      Record().currentPicture = 0;
    }
    if (Record().pictureStatus[static_cast<size_t>(working)] != 2) {
      working = 0;
      Record().currentPicture = 0;
    }
    PlayThenStep(&COMPOSITIONGAME::HandOverToMovieMaker);
    return;
  }
  for (int slot = 0; slot < kPictures; ++slot) {
    if (!m_HomeIcons[static_cast<size_t>(slot)].IsHitBy(point)) continue;
    const int frame = IconFrameOf(slot);
    LogLine("COMPOSITIONGAME::HomeClick - scene ", slot + 1, " frame ", frame);
    Say({kCompClickSound});
    // Later and locked icons only explain themselves and leave input on. The next scene and a
    // finished one both open, so a finished picture can be entered again.
    if (frame == kLaterFrame) {
      AddToSay({compvoice::kOtherFirst});
    } else if (frame == kLockedFrame) {
      AddToSay({compvoice::kLocked});
    } else {
      m_bInputEnabled = false;
      gpPlayerStat->m_nCompositionScene = slot;
      PlayThenStep(&COMPOSITIONGAME::StartScene);
    }
    return;
  }
}

// ---- The sparkle ---------------------------------------------------------------------

void COMPOSITIONGAME::StartSparkleHome() {
  LogLine("COMPOSITIONGAME::StartSparkleHome - scene ", gpPlayerStat->m_nCompositionScene + 1);
  if (gBink != nullptr) BinkCloseVideo();
  m_bBirdStill = false;
  m_bEscAllowed = true;
  m_pBackStep = nullptr;
  SetBirdTalk(kHomeTalk);
  m_ScreenBackground.LoadFile(kHomeBackground);
  // The scene now sparkling gets status 2 only at the end of SparkleStep(), so for a first
  // finished scene the just-finished mark is what brings the movie button onto the home.
  if (AnySceneFinished() || gpPlayerStat->m_nCompositionJustFinished) {
    m_MovieButton.SetPosition(kMovieHomeX, kMovieHomeY);
  } else {
    m_MovieButton.SetPosition(kMovieAwayX, kMovieAwayY);
  }
  m_Slider.SetPosition(kSliderX, -m_Slider.GetHeight());
  int& working = gpPlayerStat->m_nCompositionScene;
  // SparkleStep() uses this index on the statuses without checking it again, so it has to be in
  // range from here on.
  if (working < 0 || working >= kPictures) working = 0;
  const CGameObject& icon = m_HomeIcons[static_cast<size_t>(working)];
  m_Sparkle.Rewind();
  m_Sparkle.SetPosition(icon.m_nX - kSparkleLeftOfIcon, icon.m_nY);
  m_bInputEnabled = false;
  m_nIdleTime = kIdleHomeSummary;
  SetHandlers(&COMPOSITIONGAME::NoPoint, &COMPOSITIONGAME::NoPoint, &COMPOSITIONGAME::NoPoint);
  SetGameStep(&COMPOSITIONGAME::SparkleStep);
}

// Lays the next sparkle frame over a freshly drawn home at each step. The part after the IsDone()
// test runs once, since both ways out of it install another step.
void COMPOSITIONGAME::SparkleStep() {
  DrawHome();
  m_Sparkle.ReadNextFrame();
  m_Sparkle.Draw(sVBHandle);
  if (!m_Sparkle.IsDone()) return;
  CPlayerStat& record = *gpPlayerStat;
  record.m_nCompositionJustFinished = 0;
  StopAllGameSounds();
  const int working = record.m_nCompositionScene;
  // The record and the board's copy are set together: the icons, the bird and AnySceneFinished()
  // read only the copy.
  Record().pictureStatus[static_cast<size_t>(working)] = 2;
  m_StatusCopy[static_cast<size_t>(working)] = 2;
  const int game = FindStatGameIndex(Record().pictureSource[static_cast<size_t>(working)].c_str());
  // The picture's source may not name a game in the statistics, so the index is checked before the
  // reward is marked as assigned.
  if (IsStatGameIndex(game)) record.SetBrainRewardAssigned(game);
  Say({compvoice::kMakeMovie, kCompSilence20});
  ShowScreen(&COMPOSITIONGAME::DrawHome);
  if (IsCurriculum()) {
    EnterHome();
    return;
  }
  PlayThenStep(&COMPOSITIONGAME::AfterSparkleVoice);
}

void COMPOSITIONGAME::AfterSparkleVoice() {
  // EnterHome() comes first because it clears m_bFirstEntry, which makes StatusVoice() choose the
  // wording for a returning child.
  EnterHome();
  const char* voice = StatusVoice();
  if (voice != nullptr) Say({voice});
}

// ---- The movie maker ------------------------------------------------------------------

void COMPOSITIONGAME::HandOverToMovieMaker() {
  LogLine("COMPOSITIONGAME::HandOverToMovieMaker - picture ", Record().currentPicture);
  // The message carries no game of its own, so the id has to be in the player's record before it
  // is posted.
  gpPlayerStat->SetNextGame(kGameIdMovieMaker);
  m_bLeaving = true;
  platform::PostMessage(kSwitchGameMessage);
}
