// The rhyming road's clicks and keys, and the screen handlers that run every
// frame: the child's driving with the three buttons, the judging of a move,
// and the hints after idle time.
#include <cstdlib>

#include "common/debug_log.h"
#include "media/sound/direct_sound_interface.h"
#include "media/sound/sound_queue.h"
#include "platform/messages.h"
#include "words/rb/rb_game.h"
#include "words/rb/rb_sounds.h"

namespace {

constexpr unsigned kEscape = 27;
constexpr unsigned kSpace = ' ';
constexpr uint32_t kExplanationHintTime = 10000;
constexpr int kScrollStep = 10;

}  // namespace

void RBGAME::HandleButtonDown(uint32_t, int x, int y) {
  const platform::Point point{x, y};
  if (m_Soldier.IsAway()) {
    m_Soldier.ComeBack();
    return;
  }
  if (m_Soldier.IsHitBy(point)) {
    m_Soldier.Toggle();
    return;
  }
  (this->*m_pClick)(point);
}

void RBGAME::HandleMouseMove(uint32_t, int x, int y) { m_Cursor = {x, y}; }

void RBGAME::HandleKeyDown(unsigned int character) {
  if (character == kEscape) {
    LeaveByGuide();
    return;
  }
  if (character == kSpace) {
    TogglePause();
    return;
  }
  if (!sDebugKeys) return;
  if (character == 'd' || character == 'D') m_bDebugDisplay = !m_bDebugDisplay;
  if (character == 'a' || character == 'A') {
    m_bAutoPlay = !m_bAutoPlay;
    LogLine("RBGAME - auto-play ", m_bAutoPlay ? 1 : 0);
  }
}

void RBGAME::ChoiceClick(const platform::Point& point) {
  for (int bubble = 0; bubble < 2; ++bubble) {
    if (!m_Bubbles[static_cast<std::size_t>(bubble)].IsHitBy(point)) continue;
    if (sDirectSound != nullptr) sDirectSound->PlaySound(kRBClick);
    CancelSoundQueue();
    ClearSoundQueue();
    m_nPlayers = bubble + 1;
    m_bChoiceScreen = false;
    m_pClick = &RBGAME::NoClick;
    LoadCars();
    StartIntroduction();
    return;
  }
}

void RBGAME::GameClick(const platform::Point& point) {
  // Clicks count only while no voice runs.
  LogLine("RBGAME::GameClick - ", point.x, " ", point.y, gSoundQueueActive != 0 ? " (voice runs)" : "");
  if (gSoundQueueActive != 0) return;
  m_Seq.ClearIdleTime();
  CRBCar& car = Current();
  const auto play = [](int id) {
    if (sDirectSound != nullptr) sDirectSound->PlaySound(id);
  };
  if (m_Plus.IsHitBy(point)) {
    // Square 39 is the last: an aimed 39 must be reachable.
    if (car.Square() >= CRBCar::kLastSquare) {
      play(kRBRefuse);
      return;
    }
    play(kRBClick);
    m_Plus.Press();
    MoveCar(m_nCurrentCar, car.Square() + 1);
    if (m_nLevel <= 2) PlaySoundQueue(1, m_Board.WordClipName(m_Pool, car.Square(), 'l', false));
    return;
  }
  if (m_Minus.IsHitBy(point)) {
    if (car.Square() <= 0) {
      play(kRBRefuse);
      return;
    }
    play(kRBClick);
    m_Minus.Press();
    MoveCar(m_nCurrentCar, car.Square() - 1);
    if (m_nLevel <= 2) PlaySoundQueue(1, m_Board.WordClipName(m_Pool, car.Square(), 'l', false));
    return;
  }
  if (m_Happy.IsHitBy(point)) {
    play(kRBHappyClick);
    m_Happy.Press();
    JudgeMove();
    return;
  }
  if (m_Bee.IsHitBy(point) || m_CardAnim.IsHitBy(point)) {
    play(kRBClick);
    if (CurrentCard().IsWord()) PlaySoundQueue(1, m_Pool.CardClipName(CurrentCard(), 'l'));
  }
}

void RBGAME::JudgeMove() {
  m_pClick = &RBGAME::NoClick;
  const bool right = Current().IsOnTargetSquare();
  // Only the second car's moves are counted.
  if (m_nCurrentCar == 1) {
    if (right) {
      ++m_nRight;
      ++m_nRightInRow;
      m_nWrongInRow = 0;
    } else {
      ++m_nWrong;
      ++m_nWrongInRow;
      m_nRightInRow = 0;
    }
  }
  LogLine("RBGAME::JudgeMove - car ", m_nCurrentCar + 1, right ? " right" : " wrong", " on ", Current().Square(),
          " aimed ", Current().TargetSquare(), " right ", m_nRight, " wrong ", m_nWrong);
  if (right) {
    FinishRightMove();
  } else {
    StartCorrection();
  }
}

void RBGAME::GameScreen() {
  // Auto-play: a child's turn that waits drives itself.
  if (m_bAutoPlay && m_pClick == &RBGAME::GameClick && gSoundQueueActive == 0) {
    ActChildDrives();
    return;
  }
  if (m_pClick != &RBGAME::GameClick || gSoundQueueActive != 0) return;
  const bool moved = Current().Square() != m_nTurnStart;
  // The car still waits for the card's move: first how to drive, then the
  // card's word again.
  const uint32_t due = moved ? kMovedHintTime : m_bClickHintGiven ? kCardHintTime : kHintTime;
  if (m_Seq.IdleTime() < due) return;
  m_Seq.ClearIdleTime();
  if (moved) {
    // The car stands where the child drove it: the happy face is what is
    // left to click.
    LogLine("RBGAME::GameScreen - hint: the happy face");
    PlayFlic("flic\\rb\\hapyhint.fls");
    m_Happy.StartBlinkingFor(5);
    return;
  }
  PlayFlic("flic\\rb\\clichint.fls");
  if (m_bClickHintGiven) {
    LogLine("RBGAME::GameScreen - hint: the card's word");
    PlaySoundQueue(2, "audio\\l33003.wav", m_Pool.CardClipName(CurrentCard(), 'l'));
  } else {
    LogLine("RBGAME::GameScreen - hint: plus and minus");
    PlaySoundQueue(1, m_nPlayers == 1 ? "audio\\p33012.wav" : "audio\\p33014.wav");
    m_bClickHintGiven = true;
  }
  m_Plus.StartBlinkingFor(5);
  m_Minus.StartBlinkingFor(5);
}

void RBGAME::ExplanationScreen() {
  if (gSoundQueueActive != 0 || m_Seq.IdleTime() < kExplanationHintTime) return;
  m_Seq.ClearIdleTime();
  PlayFlic("flic\\rb\\hapyhint.fls");
  PlaySoundQueue(1, "audio\\l33014.wav");
  m_Happy.StartBlinkingFor(5);
}

void RBGAME::ResultScreen() {
  if (m_nScrollX > 0) m_nScrollX = m_nScrollX > kScrollStep ? m_nScrollX - kScrollStep : 0;
}
