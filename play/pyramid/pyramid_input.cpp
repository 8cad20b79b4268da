// The block hunt's clicks and keys, the developer's buttons, and the two
// ways out.
#include <cctype>

#include "common/debug_log.h"
#include "common/message_box.h"
#include "media/sound/direct_sound_interface.h"
#include "media/sound/global_sounds.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "platform/messages.h"
#include "play/pyramid/pyramid_game.h"
#include "players/record/player_stat.h"
#include "shell/game/game_ids.h"
#include "shell/game/leave_game.h"

namespace {

constexpr unsigned kSpace = ' ';
constexpr unsigned kEscape = 27;
// The developer's keys (with the debug keys): Ctrl+M the other rule, Ctrl+N
// the next alternate, Ctrl+L the next level, Ctrl+W the board won.
constexpr unsigned kCtrlM = 13, kCtrlN = 14, kCtrlL = 12, kCtrlW = 23;

// This clip is also in kDemoCompanions, so a second wrong click stops the running clip and starts
// it afresh instead of doubling it.
constexpr const char* kDemoNotTakeableClip = "audio\\p36006.wav";
constexpr const char* kDemoCompanions[] = {"audio\\p36004.wav", "audio\\p36005.wav", "audio\\p36006.wav",
                                           "audio\\p36006D.wav"};

}  // namespace

// Passes a click on in a fixed order: first the soldier, then the handler of the current screen.
// Nothing gets through while input is off or once LeftStep is set.
void PYRAMIDGAME::HandleButtonDown(uint32_t, int x, int y) {
  if (!m_bInputEnabled || m_Steps.IsStep(&PYRAMIDGAME::LeftStep)) return;
  const platform::Point point{x, y};
  // While he is away the click is used up by bringing him round, wherever it falls, and reaches
  // neither the board nor a choice.
  if (m_Soldier.IsAway()) {
    m_Soldier.Toggle();
    return;
  }
  if (m_Soldier.IsHitBy(point)) {
    // ApplyLeavingRule is called here because this way out does not go through PlainExit; ExitFlow
    // calls it itself.
    if (gpPlayerStat == nullptr || gpPlayerStat->CountNewItems(kStatsIndex) == 0) {
      // He walks off with the soldier's own message: the plain way out.
      ApplyLeavingRule();
      m_Soldier.Toggle();
    } else {
      ExitFlow();
    }
    return;
  }
  (this->*m_pClickHandler)(point);
}

void PYRAMIDGAME::HandleMouseMove(uint32_t, int, int) {}

void PYRAMIDGAME::ClickStart(const platform::Point& point) {
  for (int i = 0; i < 3; ++i) {
    const CGameObject& choice = m_Choices[static_cast<size_t>(i)];
    const bool hit = m_ChoiceLoaded[static_cast<size_t>(i)] ? choice.IsOpaqueAreaHitBy(point) : choice.IsHitBy(point);
    if (!hit) continue;
    LogLine("PYRAMIDGAME::ClickStart - choice ", i + 1);
    m_nChoice = i;
    // The old voices are silenced before the click sound is queued, otherwise they would be cut
    // together with it or delay BeginGame.
    ClearSoundQueue();
    StopAllGameSounds();
    StopAllGlobalSounds();
    PlaySoundQueue(1, kClickSound);
    m_Bird.ShowAtHome();
    // Takes further clicks away from the choices, so m_nChoice cannot change while the click sound
    // plays and BeginGame waits for it.
    m_pClickHandler = &PYRAMIDGAME::NoPoint;
    m_Steps.AfterVoice(&PYRAMIDGAME::BeginGame);
    return;
  }
}

// Sets *handled when a button took the click, so that ClickPlay does not also pick the tile
// beneath it. The first two buttons store a new level and reload, while the cheat button flips its
// flag and leaves the board standing.
void PYRAMIDGAME::ClickDeveloperButtons(const platform::Point& point, bool* handled) {
  *handled = false;
  if (!m_bDeveloper) return;
  PyramidLevel level = RecordLevel();
  if (m_DeveloperButtons[0].IsHitBy(point)) {
    ++level.alternate;
  } else if (m_DeveloperButtons[1].IsHitBy(point)) {
    // Wraps round after kDeveloperLevels: 5 goes to 6, and 6 goes back to 1. The kCtrlL key adds
    // one without wrapping.
    level.level = level.level >= kDeveloperLevels ? 1 : level.level + 1;
  } else if (m_DeveloperButtons[2].IsHitBy(point)) {
    m_bCheat = !m_bCheat;
    *handled = true;
    return;
  } else {
    return;
  }
  *handled = true;
  SetRecordLevel(level);
  Reload();
}

// Tests the developer's buttons, then the bird, then the tiles, and the first match takes the
// click. The first good tile becomes m_pFirst, the second becomes m_pSecond and starts
// ResolvePicks.
void PYRAMIDGAME::ClickPlay(const platform::Point& point) {
  if (!m_bInputEnabled || !m_bClicksEnabled) return;
  bool handled = false;
  ClickDeveloperButtons(point, &handled);
  if (handled) return;
  if (m_Bird.IsHitBy(point)) {
    PlaySoundQueue(1, "audio\\p36003.wav");
    return;
  }
  CPyramidTile* hit = nullptr;
  // Searches from the end, so where faces overlap the tile with the highest index wins. Removed
  // tiles are passed over and let the click through to those below.
  for (int t = m_nTileCount - 1; t >= 0 && hit == nullptr; --t) {
    CPyramidTile& tile = m_Tiles[static_cast<size_t>(t)];
    if (tile.IsPresent() && tile.IsFaceHitBy(point.x, point.y)) hit = &tile;
  }
  if (hit == nullptr) return;
  // A third pick has no place to go: both picks are dropped with their highlights, and this click
  // picks nothing.
  if (m_pFirst != nullptr && m_pSecond != nullptr) {
    ShowMessageBox("Error: 2 tiles area already picked");
    m_pFirst->m_bHighlighted = m_pSecond->m_bHighlighted = 0;
    m_pFirst = m_pSecond = nullptr;
    return;
  }
  if (!hit->IsTakeable(Rule())) {
    LogLine("PYRAMIDGAME::ClickPlay - tile ", TileIndex(hit), " cannot be taken");
    if (m_bDemo) {
      for (const char* clip : kDemoCompanions) StopSingleGlobalSound(clip);
      PlaySoundQueue(1, kDemoNotTakeableClip);
    } else {
      PlaySoundOn(sDirectSound, kNotTakeableSound);
    }
    return;
  }
  // A second click on the first pick leaves it picked; without this test the tile would be paired
  // with itself.
  if (hit == m_pFirst) return;
  hit->m_bHighlighted = 1;
  LogLine("PYRAMIDGAME::ClickPlay - tile ", TileIndex(hit), " picked, face ", hit->m_nFace);
  if (m_pFirst == nullptr) {
    m_pFirst = hit;
    return;
  }
  // The faces are not compared here; any two different takeable tiles are handed on.
  m_pSecond = hit;
  ResolvePicks();
}

// Lays the board again from the record's level, once a game has begun (m_nPlayers is -1 before
// that). When the board cannot be laid the child is taken back to the start screen.
void PYRAMIDGAME::Reload() {
  if (m_nPlayers < 1) return;
  StopAllGameSounds();
  ClearSoundQueue();
  if (!LoadBoard()) {
    StartScreen();
    return;
  }
  StartTurn();
}

// ---- The ways out ----

void PYRAMIDGAME::ApplyLeavingRule() {
  // Four misses or more lower the level: level 3 alternate 2 becomes level 2 alternate 1, and
  // level 1 alternate 2 becomes level 1 alternate 3.
  if (mPlayerMisses[0] > 3) {
    const PyramidLevel lowered = LevelOnLeaving(RecordLevel(), mPlayerMisses[0]);
    LogLine("PYRAMIDGAME::ApplyLeavingRule - ", mPlayerMisses[0], " misses: level ", lowered.level, " alternate ",
            lowered.alternate);
    SetRecordLevel(lowered);
  }
  // Zeroed even when nothing was lowered, so that a second call on the way out cannot lower the
  // level twice.
  mPlayerMisses[0] = 0;
}

// Input is shut off and LeftStep set before the message is posted, so no click or Escape can start
// a second exit.
void PYRAMIDGAME::PlainExit() {
  ApplyLeavingRule();
  LogLine("PYRAMIDGAME::PlainExit - message ", m_Soldier.GetExitMessage());
  m_bInputEnabled = 0;
  m_pClickHandler = &PYRAMIDGAME::NoPoint;
  m_Steps.SetStep(&PYRAMIDGAME::LeftStep);
  platform::PostMessage(static_cast<uint32_t>(m_Soldier.GetExitMessage()));
}

void PYRAMIDGAME::ExitFlow() {
  ApplyLeavingRule();
  LogLine("PYRAMIDGAME::ExitFlow - through the brain screen, then ", static_cast<int>(kGameIdBlockHunt));
  m_bInputEnabled = 0;
  m_pClickHandler = &PYRAMIDGAME::NoPoint;
  LeaveThroughBrainScreen(*this, kGameIdBlockHunt);
  // Set after LeaveThroughBrainScreen has run, so that LeftStep is the step that stands
  // afterwards.
  m_Steps.SetStep(&PYRAMIDGAME::LeftStep);
}

void PYRAMIDGAME::HandleKeyDown(unsigned int character) {
  if (character == kSpace) {
    TogglePause();
    return;
  }
  if (character == kEscape) {
    if (m_Steps.IsStep(&PYRAMIDGAME::LeftStep)) return;
    if (m_bStickerAward) {
      // The sheet is completed before the child leaves.
      m_bStickerAward = 0;
      LoadStickerButtons();
      ExitFlow();
      return;
    }
    if (gpPlayerStat != nullptr && gpPlayerStat->CountNewItems(kStatsIndex) > 0) {
      ExitFlow();
    } else {
      PlainExit();
    }
    return;
  }
  // Space and Escape work for the child; the keys below need the debug keys switched on.
  if (!sDebugKeys) return;
  if (std::toupper(static_cast<unsigned char>(character)) == 'D') {
    m_bDeveloper = !m_bDeveloper;
    return;
  }
  // The board keys wait for TurnStep, so a board is not replaced while a pair is being removed or
  // a hint is shown.
  if (m_nPlayers < 1 || !m_Steps.IsStep(&PYRAMIDGAME::TurnStep)) return;
  PyramidLevel level = RecordLevel();
  switch (character) {
    case kCtrlM:
      if (gpPlayerStat != nullptr) gpPlayerStat->m_nBlockHuntFlag = !gpPlayerStat->m_nBlockHuntFlag;
      Reload();
      return;
    case kCtrlN:
      ++level.alternate;
      SetRecordLevel(level);
      Reload();
      return;
    case kCtrlL:
      ++level.level;
      SetRecordLevel(level);
      Reload();
      return;
    case kCtrlW:
      // Clears the board without touching scores or misses. The picks are dropped too, so that
      // BoardOver does not meet pointers to tiles that are gone.
      for (CPyramidTile& tile : Tiles()) tile.m_bPresent = 0;
      m_pFirst = m_pSecond = nullptr;
      BoardOver();
      return;
    default:
      return;
  }
}
