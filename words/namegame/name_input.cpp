// The name game's clicks, hovering and keys, and the ways out: through the
// brain screen when the visit earned a brain item, else the soldier's exit
// message.
#include "common/debug_log.h"
#include "media/sound/global_sounds.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "platform/messages.h"
#include "players/record/player_stat.h"
#include "shell/game/game_ids.h"
#include "shell/game/leave_game.h"
#include "words/namegame/name_game.h"

namespace {

// Turns clicks, mouse moves and keys into actions of the current stage. A click is offered to the
// soldier first and then, through m_pClick, to the handler of the stage or opening; a mouse move
// is sorted by m_nStage. Both are ignored while m_bInputEnabled is 0 or m_bLeaving is set, which
// keeps the child's clicks out of a demonstration. Keys heed only m_bLeaving, so Escape works even
// then. Both ways out set m_bLeaving first, so a second request to leave has no effect.
constexpr unsigned kEscape = 27;
constexpr unsigned kSpace = ' ';

}  // namespace

void NAMEGAME::HandleButtonDown(uint32_t, int x, int y) {
  if (!m_bInputEnabled || m_bLeaving) return;
  const platform::Point point{x, y};
  // While the soldier is away a click anywhere is used up in calling him back; it never counts as
  // an answer.
  if (m_Soldier.IsAway()) {
    m_Soldier.ComeBack();
    return;
  }
  if (m_Soldier.IsHitBy(point)) {
    if (gpPlayerStat->CountNewItems(kStatsIndex) >= 1) {
      GoToBrainScreen();
      return;
    }
    StopAllGlobalSounds();
    ClearSoundQueue();
    m_Soldier.Leave();
    return;
  }
  // The handler is null once the game is leaving or released.
  if (m_pClick != nullptr) (this->*m_pClick)(point);
}

void NAMEGAME::HandleMouseMove(uint32_t, int x, int y) {
  const platform::Point point{x, y};
  if (!m_bInputEnabled || m_bLeaving || !m_World.HasContinent()) return;
  switch (m_nStage) {
    case CNameWorld::kPortraitStage:
      // The opening already runs with m_nStage at the portrait stage, so only the click handler
      // tells the two apart. Without this test hovering would cut off the greeting.
      if (m_pClick != &NAMEGAME::PortraitClick || !m_World.HoverPortraitStage(point)) return;
      // The old voices go first, otherwise a mouse swept over several areas would queue up a hint
      // for one after another.
      StopVoices();
      StopAllGameSounds();
      // HoveredValue() is a mask value, not an index, so it has to pass through AreaOfValue before
      // Area() can take it.
      Say({NameHintClip(m_World.Area(m_World.AreaOfValue(m_World.HoveredValue())).letter)});
      break;
    case CNameWorld::kLetterStage:
      if (!m_World.HoverFigures(point)) return;
      StopVoices();
      StopAllGameSounds();
      Say({NameFigureClip(m_World.FigureLetter(m_World.HoveredFigure()), m_World.FigureShows(m_World.HoveredFigure()))});
      break;
    case CNameWorld::kMapStage:
      m_World.HoverMapStage(point);
      break;
  }
}

void NAMEGAME::OpeningClick(const platform::Point& point) {
  if (!m_Moth.IsHitBy(point)) return;
  FirstDemo();
}

void NAMEGAME::PortraitClick(const platform::Point& point) {
  if (m_Moth.IsHitBy(point)) {
    // The prompt clock goes back to 0 when the voices have ended, so the 20 s until the prompt is
    // repeated start anew.
    m_Steps.PlayThenStep(&NAMEGAME::ResetPromptClock);
    return;
  }
  // A click on the portrait only silences the waiting voices. There is no return here, so the same
  // point is still tested against the map.
  if (m_World.IsOnPortrait(point)) ClearSoundQueue();
  if (!m_World.IsOnMap(point)) return;
  // The click's own point decides, whatever the last move hovered.
  m_World.HoverPortraitStage(point);
  if (m_World.IsRightArea()) {
    PortraitRight();
    return;
  }
  // A point on the map that belongs to no area is neither right nor wrong and is not counted.
  if (!m_World.IsWrongArea()) return;
  ++m_nWrong;
  PlaySoundOn(sDirectSound, kNameClickSound);
  LogLine("NAMEGAME::PortraitClick - wrong area ", m_World.HoveredValue());
  Say({"audio\\a45027.wav", "audio\\a45028.wav", NameHintClip(m_World.Asked().letter)});
}

void NAMEGAME::LetterClick(const platform::Point& point) {
  if (m_Moth.IsHitBy(point)) {
    LetterPrompt();
    return;
  }
  const int figure = m_World.FigureAt(point);
  if (figure >= 0) {
    if (m_World.FigureShowsAskedLetter(figure)) {
      LogLine("NAMEGAME::LetterClick - right figure ", figure);
      LetterRight();
      return;
    }
    ++m_nWrong;
    LogLine("NAMEGAME::LetterClick - wrong figure ", figure);
    // Clips still waiting are dropped so that the reply follows the click closely.
    ClearSoundQueue();
    Say({"audio\\a45043.wav"});
    return;
  }
  // In this stage the map is not the place to answer: a click there gets a spoken reply but does
  // not raise m_nWrong.
  if (m_World.IsOnMap(point)) Say({"audio\\a45042a.wav"});
}

void NAMEGAME::MapClick(const platform::Point& point) {
  if (m_Moth.IsHitBy(point)) {
    MapRepeat();
    return;
  }
  if (!m_World.IsOnMap(point)) return;
  // IsRightArea and IsWrongArea judge the hovered area, so the hover is first brought to the
  // click's own point.
  m_World.HoverMapStage(point);
  if (m_World.IsRightArea()) {
    ++m_nRight;
    const int area = m_World.SelectedArea();
    LogLine("NAMEGAME::MapClick - right area ", m_World.Asked().name);
    m_World.MarkMapDone(area);
    // Input goes off at once, so a second click during the reply cannot score the same area again.
    m_bInputEnabled = 0;
    m_World.AnimateArea(area, CNameWorld::kAreaMap, CNameWorld::kAreaMapLit, 3);
    // The mask gives 0 to 3, and both 2 and 3 choose the last clip: it is heard about half the
    // time, the other two about a quarter each.
    const int pick = std::rand() & 3;
    Say({pick == 0 ? "audio\\a45055.wav" : pick == 1 ? "audio\\a45056.wav" : "audio\\a45057.wav",
         m_World.Asked().wave});
    m_Steps.PlayThenStep(&NAMEGAME::MapVideo);
    return;
  }
  if (!m_World.IsWrongArea()) return;
  ++m_nWrong;
  LogLine("NAMEGAME::MapClick - wrong area ", m_World.HoveredValue());
  Say({"audio\\a45054.wav"});
}

void NAMEGAME::HandleKeyDown(unsigned int character) {
  if (m_bLeaving) return;
  if (character == kSpace) {
    TogglePause();
    return;
  }
  if (character == kEscape) {
    // The same choice as a click on the soldier, except that the exit message is posted at once
    // instead of the soldier walking off first.
    if (gpPlayerStat->CountNewItems(kStatsIndex) >= 1) {
      GoToBrainScreen();
    } else {
      LeaveByExitMessage();
    }
    return;
  }
  if (!sDebugKeys) return;
  if (character == 'd' || character == 'D') m_bDiagnostics = !m_bDiagnostics;
  if (character == 's' || character == 'S') {
    // Voices and step are stopped before the continent is started again, so nothing of the old
    // round runs on into the new opening.
    StopVoices();
    SetStep(&NAMEGAME::IdleStep);
    LoadContinentAndStart();
  }
}

void NAMEGAME::GoToBrainScreen() {
  LogLine("NAMEGAME::GoToBrainScreen");
  m_bLeaving = 1;
  m_bInputEnabled = 0;
  m_pClick = nullptr;
  SetStep(&NAMEGAME::IdleStep);
  LeaveThroughBrainScreen(*this, kGameIdNameGame);
}

void NAMEGAME::LeaveByExitMessage() {
  LogLine("NAMEGAME::LeaveByExitMessage");
  m_bLeaving = 1;
  m_bInputEnabled = 0;
  platform::PostMessage(static_cast<uint32_t>(m_Soldier.GetExitMessage()));
}

void NAMEGAME::LeaveOnFailure() {
  LogLine("NAMEGAME::LeaveOnFailure");
  // Idle first, so that no step goes on working with a continent that did not load.
  SetStep(&NAMEGAME::IdleStep);
  LeaveByExitMessage();
}
