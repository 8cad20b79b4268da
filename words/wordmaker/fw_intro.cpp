// The word maker's opening: the wait for a game with the guide to click,
// and the introduction, in which the guide plays one item (nothing counts).
#include "common/debug_log.h"
#include "media/sound/global_sounds.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "players/record/player_stat.h"
#include "words/wordmaker/fw_game.h"
#include "words/wordmaker/fw_sounds.h"

namespace {

// Runs what comes before the first game: a timed wait, or one item played by the guide. The
// introduction borrows the item code, with BeginSlideIn, SlideInTick, MovePair and FallStep doing
// the work, and m_bInIntroduction makes LandedRight come back to IntroEnd instead of drawing the
// next item. After that a reminder sounds every thirty seconds until a click starts the game.
constexpr const char* kClickSound = "audio\\click.wav";

}  // namespace

void FWGAME::WaitForGameStep() {
  if (m_Gate.m_nGameClock >= kWaitForGameTime && gSoundQueueActive == 0) StartGame();
}

void FWGAME::GuideClick(const platform::Point& point) {
  if (!m_Guide.IsHitBy(point)) return;
  PlaySingleGlobalSound(kClickSound);
  m_bIntroFromClick = true;
  StartIntroduction();
}

void FWGAME::StartIntroduction() {
  LogLine("FWGAME::StartIntroduction - from a click ", m_bIntroFromClick ? 1 : 0);
  m_bInIntroduction = true;
  m_pClick = m_bIntroFromClick ? &FWGAME::IntroClick : &FWGAME::NoClick;
  PlaySoundQueue(2, "audio\\L31001.wav", kFWSilence20);
  m_Row.StartQuestion();
  m_nItem = m_Row.DrawItem();
  m_nAnswerColumn = m_Row.AnswerColumn(m_nItem);
  m_bShown = false;
  m_Steps.AfterVoice(nullptr, &FWGAME::IntroSlideIn);
}

void FWGAME::IntroSlideIn() {
  m_Guide.FlyHome();
  BeginSlideIn();
  m_Steps.SetStep(&FWGAME::IntroSliding);
}

void FWGAME::IntroSliding() {
  if (SlideInTick()) IntroGuideToBlock();
}

void FWGAME::IntroGuideToBlock() {
  PlaceGuideBesideBlocks(true);
  PlaySoundQueue(2, "audio\\L31002.wav", kFWSilence10);
  m_Steps.AfterVoice(nullptr, &FWGAME::IntroMoveStep);
}

// Moves one column per 500 ms, restarting the step clock after each move. With the answer in
// column 5 the pair goes 3, 4, 5, and the next pass after another 500 ms finds it there and
// changes the step.
void FWGAME::IntroMoveStep() {
  if (m_Gate.m_nStepClock < kMoveTime) return;
  if (m_nColumn == m_nAnswerColumn) {
    m_Steps.SetStep(&FWGAME::IntroOverAnswer);
    return;
  }
  MovePair(m_nAnswerColumn > m_nColumn ? 1 : -1);
  PlaceGuideBesideBlocks(true);
  m_Guide.Point(2);
  ZeroStepClock();
}

void FWGAME::IntroOverAnswer() {
  if (m_Gate.m_nStepClock < kIntroDropDelay) return;
  PlaySoundQueue(1, "audio\\L31003.wav");
  m_Steps.AfterVoice(nullptr, &FWGAME::IntroPoint);
}

void FWGAME::IntroPoint() {
  m_Guide.Point(2);
  m_Steps.AfterPointing(m_Guide, nullptr, &FWGAME::IntroDrop);
}

void FWGAME::IntroDrop() {
  // Set directly and not through DropClick, which would also mark the hint about dropping as
  // played before the child has had a turn.
  m_bDropped = true;
  PlaySoundSlot(kFWDrop);
  m_Steps.SetStep(&FWGAME::FallStep);
}

void FWGAME::IntroEnd() {
  LogLine("FWGAME::IntroEnd");
  m_bInIntroduction = false;
  m_Guide.StopPointing();
  m_Guide.FlyHome();
  PlaySoundQueue(1, "audio\\l31004.wav");
  m_pClick = &FWGAME::IntroClick;
  // HandleButtonDown ignores clicks on a fresh entry while this is 0, so IntroClick can be reached
  // only once it is set.
  Record().hasSeenDemo = 1;
  RestartGameTime();
  m_Steps.SetStep(&FWGAME::IntroWaitStep);
}

void FWGAME::IntroWaitStep() {
  if (m_Gate.m_nGameClock < kReminderTime) return;
  PlaySoundQueue(1, "audio\\L31005.wav");
  RestartGameTime();
}

void FWGAME::IntroClick(const platform::Point&) {
  PlaySingleGlobalSound(kClickSound);
  StartGame();
}
