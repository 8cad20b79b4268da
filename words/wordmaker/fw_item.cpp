// A game of the word maker and its items: the start, a question, an item's
// slide-in, the steering and the fall, the landings, and the guide's
// demonstration of an item landed wrong twice.
#include <algorithm>
#include <cstdlib>

#include "common/debug_log.h"
#include "media/sound/global_sounds.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "players/record/player_stat.h"
#include "words/wordmaker/fw_game.h"
#include "words/wordmaker/fw_sounds.h"

namespace {

// Plays a game item by item. StartGame leads to StartQuestion and NextItem, which draws an item;
// the pair slides in, is steered while FallStep lowers it, and Landed sends it to LandedRight or
// LandedWrong. A right landing draws the next item, a first wrong one repeats the item, and a
// second sets m_bShown, so that the next slide-in ends in the guide's demonstration instead of
// steering. The demonstration falls through the same FallStep and so comes back through Landed.
constexpr const char* kDownMessage = "audio\\l31026.wav";
// The guide stands this far above the block it shows.
constexpr int kGuideAboveBlock = 20;
// The fourth game says its left words at the top level too.
constexpr int kGameSayingLeftWords = 4;

}  // namespace

void FWGAME::StartGame() {
  // Only the first start of a fresh entry loads from the record. A return has loaded in
  // Initialize, and a later restart keeps the game and level already in m_Row.
  if (m_bFreshEntry) {
    const int stored = Record().lastGamePlayed;
    const int game = stored >= 1 && stored <= kFWGames ? stored : 1;
    if (!LoadGameWords(game)) {
      LeaveOnBadWords();
      return;
    }
    m_Row.SetLevel(Record().lastLevelPlayed);
  }
  LogLine("FWGAME::StartGame - game ", m_Row.Game(), " level ", m_Row.Level());
  m_bFreshEntry = 0;
  // Has to be set before StoreGameAndLevel below, which stores nothing until a game has started.
  m_bStarted = true;
  m_bInIntroduction = false;
  m_bItemInPlay = false;
  m_bSteering = false;
  m_Left.Hide();
  m_Right.Hide();
  m_Guide.StopPointing();
  m_Guide.FlyHome();
  m_Row.RestartGame();
  m_pClick = &FWGAME::NoClick;
  // A click can start the game in the middle of the introduction's voice. The old sounds go first,
  // so that AfterVoice waits only for the short silence queued next.
  StopAllGameSounds();
  ClearSoundQueue();
  PlaySoundQueue(1, kFWSilence10);
  StoreGameAndLevel();
  m_Steps.AfterVoice(nullptr, &FWGAME::StartQuestion);
}

void FWGAME::StartQuestion() {
  m_Row.StartQuestion();
  std::string columns;
  for (int i = 0; i < kFWItems; ++i) columns += " " + std::to_string(m_Row.AnswerColumn(i));
  LogLine("FWGAME::StartQuestion - question ", m_Row.Question() + 1, " level ", m_Row.Level(), " columns", columns);
  NextItem();
}

void FWGAME::NextItem() {
  if (m_Row.AllUsed()) {
    EndQuestion();
    return;
  }
  m_nItem = m_Row.DrawItem();
  m_nAnswerColumn = m_Row.AnswerColumn(m_nItem);
  // Reset here and not in RestartItem, because a repeat of the same item must remember its earlier
  // wrong landings and whether the answer is to be shown.
  m_nWrongLandings = 0;
  m_bShown = false;
  LogLine("FWGAME::NextItem - item ", m_nItem, " ", m_Row.Item(m_nItem).left, " ", m_Row.Item(m_nItem).right,
          " column ", m_nAnswerColumn);
  RestartItem();
}

void FWGAME::RestartItem() {
  BeginSlideIn();
  m_Steps.SetStep(&FWGAME::SlideInStep);
}

void FWGAME::BeginSlideIn() {
  const FWItem& item = m_Row.Item(m_nItem);
  const FWBlockShape shape =
      FWShapeForLengths(static_cast<int>(item.left.size()), static_cast<int>(item.right.size()));
  m_Left.SetWord(item.left, shape.left);
  m_Right.SetWord(item.right, shape.right);
  m_nColumn = kMiddleColumn;
  m_Left.Place(kFieldLeft, kTopY);
  m_Right.Place(kFieldRight - m_Right.Width(), kTopY);
  m_Left.SetOnTop(true);
  m_Right.SetOnTop(true);
  m_Left.Show();
  m_Right.Show();
  m_bLeftInPlace = false;
  m_bDropped = false;
  m_bSteering = false;
  m_bReachedAnswer = false;
  m_nSteerSum = 0;
  m_bItemInPlay = true;
  if (SpeaksLeftWord()) SpeakWord(item.left);
}

bool FWGAME::SpeaksLeftWord() const { return m_Row.Level() < 2 || m_Row.Game() == kGameSayingLeftWords; }
bool FWGAME::SpeaksRightWord() const { return m_Row.Level() < 2; }

void FWGAME::SpeakWord(const std::string& word) {
  std::string name = "audio\\fnw\\";
  for (const char c : word) {
    // The marks are left out of the file name: "c_a*t" is looked for as audio\fnw\cat.wav.
    if (c != '_' && c != '*') name += c;
  }
  PlaySoundQueue(1, name + ".wav");
}

std::string FWGAME::AnswerLine() const { return "audio\\fnw\\bird\\L" + m_Row.Item(m_nItem).answer + ".wav"; }

bool FWGAME::SlideInTick() {
  const double speed = m_Row.Settings().blockOnTopSpeed * (m_bAutoPlay ? kAutoSlideFactor : 1);
  if (!m_bLeftInPlace) {
    // The right block stands still until the left one has arrived, and starts on the tick after
    // that, so the two words are said one after the other.
    if (m_Left.SlideTo(kLeftInPlaceX, speed)) {
      m_bLeftInPlace = true;
      if (SpeaksRightWord()) SpeakWord(m_Row.Item(m_nItem).right);
    }
    return false;
  }
  return m_Right.SlideTo(RightX(kMiddleColumn), speed);
}

void FWGAME::SlideInStep() {
  if (!SlideInTick()) return;
  m_Left.SetOnTop(false);
  m_Right.SetOnTop(false);
  if (m_bShown) {
    StartDemonstration();
    return;
  }
  // The pair is steered now: the cursor stays at the centre and its moves
  // add up.
  m_bSteering = true;
  m_nSteerSum = 0;
  platform::SetCursorPos(sScreenWidth / 2, sScreenHeight / 2);
  m_pClick = &FWGAME::DropClick;
  m_Steps.SetStep(&FWGAME::FallStep);
}

void FWGAME::FallStep() {
  // Auto-play takes the pair straight over its column.
  if (m_bAutoPlay && !m_bDropped) {
    // MovePair returns false when a stack is in the way, which ends the loop short of the answer
    // instead of letting it spin.
    while (m_nColumn != m_nAnswerColumn && MovePair(m_nAnswerColumn > m_nColumn ? 1 : -1)) {
    }
  }
  if (Record().hasPlayedDownMessage == 0 && m_bStarted && gSoundQueueActive == 0 && m_nColumn == m_nAnswerColumn) {
    PlaySoundQueue(1, kDownMessage);
    Record().hasPlayedDownMessage = 1;
  }
  const float speed =
      m_bDropped ? kDropSpeed : m_bAutoPlay ? kAutoFallSpeed : m_Row.FallSpeed(m_Row.Blocks(m_nColumn));
  const double target = StackTopY(m_nColumn);
  // Both calls are made before the test. Joined in one && the right block would not move until the
  // left one had landed.
  const bool left = m_Left.FallTo(target, speed);
  const bool right = m_Right.FallTo(target, speed);
  if (left && right) Landed();
}

void FWGAME::DropClick(const platform::Point&) {
  if (m_bDropped) return;
  m_bDropped = true;
  PlaySoundSlot(kFWDrop);
  Record().hasPlayedDownMessage = 1;
}

bool FWGAME::MovePair(int direction) {
  const int next = m_nColumn + direction;
  if (next < 0 || next >= kFWColumns) return false;
  // The pair may not enter a stack from the side. With four blocks in the next column its top is
  // 312 - 120 = 192, so a pair at y 150 may go there and one at y 200 may not.
  if (m_Left.Y() >= StackTopY(next)) return false;
  m_nColumn = next;
  m_Left.Place(LeftX(next), m_Left.Y());
  m_Right.Place(RightX(next), m_Right.Y());
  return true;
}

// The sum goes back to zero after each try, even a refused one, and the rest is dropped. Moves of
// 15, 15 and 15 make 45, which gives one column and loses 5; a single move of 100 also gives just
// one.
void FWGAME::Steer(int dx) {
  m_nSteerSum += dx;
  if (m_nSteerSum >= kSteerStep) {
    MovePair(1);
    m_nSteerSum = 0;
  } else if (m_nSteerSum <= -kSteerStep) {
    MovePair(-1);
    m_nSteerSum = 0;
  }
}

void FWGAME::Landed() {
  m_bSteering = false;
  m_pClick = &FWGAME::NoClick;
  LogLine("FWGAME::Landed - item ", m_nItem, " column ", m_nColumn, " answer ", m_nAnswerColumn);
  if (m_nColumn == m_nAnswerColumn) {
    LandedRight();
  } else {
    LandedWrong();
  }
}

void FWGAME::LandedRight() {
  StopSingleGlobalSound(kDownMessage);
  m_Left.Hide();
  m_Right.Hide();
  m_bItemInPlay = false;
  RestartGameTime();
  if (m_bStarted) {
    PlaySoundQueue(2, kFWMatch, AnswerLine());
    // The two counts differ. An item right at the first landing raises both, one right after a
    // single mistake raises only m_nCorrect, and one the guide had to show raises neither.
    if (m_nWrongLandings == 0) m_Row.CountCorrect();
    if (!m_bShown) ++m_nCorrect;
  } else {
    PlaySoundQueue(2, kFWMatch, kFWSilence20);
  }
  // After showing the answer the guide goes back home.
  if (m_bShown) {
    m_Guide.StopPointing();
    m_Guide.FlyHome();
  }
  m_Row.MarkUsed(m_nItem);
  m_Row.Stack(m_nColumn);
  FlashColumn(m_nColumn);
  m_Steps.AfterVoice(nullptr, m_bInIntroduction ? &FWGAME::IntroEnd : &FWGAME::NextItem);
}

void FWGAME::LandedWrong() {
  RestartGameTime();
  ++m_nWrongLandings;
  if (m_nWrongLandings == 1) {
    // Counted at the first wrong landing only, so an item adds at most one however often it is
    // repeated.
    if (m_bStarted) ++m_nWrong;
    PlaySoundQueue(2, "audio\\L31010.wav", kFWSilence10);
    m_Steps.SetStep(&FWGAME::RetryStep);
    return;
  }
  PlaySoundQueue(3, "audio\\L31006.wav", m_Row.Level() == 2 ? "audio\\L31020.wav" : "audio\\L31007.wav",
                 kFWSilence10);
  m_bShown = true;
  m_Steps.AfterVoice(nullptr, &FWGAME::RestartItem);
}

void FWGAME::RetryStep() {
  if (m_Gate.m_nStepClock >= kRetryTime) RestartItem();
}

void FWGAME::PlaceGuideBesideBlocks(bool fly) {
  const double x = m_Left.X() - m_Guide.GetWidth();
  const double y = m_Left.Y() - kGuideAboveBlock;
  if (fly) {
    m_Guide.FlyTo(x, y);
  } else {
    m_Guide.SetPosition(x, y);
  }
}

void FWGAME::StartDemonstration() {
  LogLine("FWGAME::StartDemonstration - item ", m_nItem, " column ", m_nAnswerColumn);
  PlaySoundQueue(3, "audio\\L31008.wav", AnswerLine(), kFWSilence10);
  m_Steps.AfterVoice(nullptr, &FWGAME::DemonstrationGuide);
}

void FWGAME::DemonstrationGuide() {
  PlaySoundQueue(2, "audio\\L31009.wav", kFWSilence10);
  // Centres the guide on the answer column. Column 5 starts at 49 + 5 x 78 = 439, so a guide 60
  // wide would stand at x 448.
  const double x = LeftX(m_nAnswerColumn) + (kColumnWidth - m_Guide.GetWidth()) / 2.0;
  const double y = StackTopY(m_nAnswerColumn) - m_Guide.GetHeight() / 2.0;
  m_Guide.FlyTo(x, y);
  m_Guide.PointForever();
  m_Steps.SetStep(&FWGAME::DemonstrationPointStep);
}

void FWGAME::DemonstrationPointStep() {
  // The time alone is not enough: a guide still flying would stop pointing before it reached the
  // column.
  if (m_Gate.m_nStepClock < kPointTime || !m_Guide.IsAtTarget()) return;
  m_Guide.StopPointing();
  m_Steps.SetStep(&FWGAME::DemonstrationMoveStep);
}

void FWGAME::DemonstrationMoveStep() {
  if (m_nColumn != m_nAnswerColumn) {
    if (m_Gate.m_nStepClock < kMoveTime) return;
    MovePair(m_nAnswerColumn > m_nColumn ? 1 : -1);
    PlaceGuideBesideBlocks(true);
    m_Guide.Point(2);
    ZeroStepClock();
    return;
  }
  // The first pass over the answer only restarts the clock, so the pair hangs there for the full
  // two seconds before it drops, even when the answer is the middle column and no move was needed.
  if (!m_bReachedAnswer) {
    m_bReachedAnswer = true;
    ZeroStepClock();
    return;
  }
  if (m_Gate.m_nStepClock < kPointTime) return;
  m_bDropped = true;
  PlaySoundSlot(kFWDrop);
  m_Steps.SetStep(&FWGAME::FallStep);
}
