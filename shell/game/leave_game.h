// The ways an activity hands the child on when it is left: through the brain
// screen when the visit earned brain items, otherwise by its exit guide's
// message, which depends on the way the child came in (the curriculum
// screen, or the hub).
#pragma once

#include <cstdint>

#include "platform/input.h"
#include "platform/messages.h"

class RuzudGame;

// The exit soldier's share of a click, as the activities take it: while he
// walks off, a click calls him back; a click on him sends him off when the
// visit earned nothing (`earned` false), otherwise `leave` runs (the
// game's way through the brain screen). True when the click was his.
template <class Soldier, class Leave>
bool TakeSoldierClick(Soldier& soldier, const platform::Point& point, bool earned, Leave leave) {
  if (soldier.IsAway()) {
    soldier.Toggle();
    return true;
  }
  if (!soldier.IsHitBy(point)) return false;
  if (earned) {
    leave();
  } else {
    soldier.Toggle();
  }
  return true;
}

// Where "back" leads: 9044 (the curriculum screen) while the player
// record's curriculum flag says the child came from there, else 10026 (the
// hub). The after-brain game of most activities.
int BackGameId();

// The exit guide's message chosen by the way in, for a game's Initialize:
// from the curriculum screen 9024, with the record's next game set to 9044;
// otherwise 10026.
int ChooseExitMessage();

// The activities that Zaduvud Izev (9026) hands over to as its prize (the
// picture puzzle, the critter collection) return the child to it. It hands
// over directly or through the brain screen (9039), so `gameLeft`, the game
// the child came from, is 9026 or 9039 on that road.
//
// 1 when `gameLeft` is 9026 or 9039.
int CameFromRhymeBoard(int gameLeft);
// Where such an activity leads back to: 9026 after Zaduvud Izev, else
// BackGameId(). Its after-brain game.
int BackGameIdAfter(int gameLeft);
// Its exit guide's message: 9024 with the record's next game set to 9026
// after Zaduvud Izev, else ChooseExitMessage(). In Initialize `gameLeft` is
// the record's current game (the new one is recorded after Initialize).
int ChooseExitMessageAfter(int gameLeft);

// The hand-over to the brain screen: saves the screen (the picture the
// brain screen starts over, RuzudGame::SaveScreen), stores `afterBrainGame`
// as the game after the brain screen and 9039 (the brain screen) as the
// next game, and posts 9024.
void HandOverToBrainScreen(int afterBrainGame);

// How most activities are left, by Esc (`byEscape`) or by their soldier:
// through the brain screen when the visit earned brain items (`earned`),
// back to BackGameId(); else Esc posts the soldier's exit message and the
// soldier's own way sends him walking off.
template <class Soldier>
void LeaveByBrainOrSoldier(Soldier& soldier, bool earned, bool byEscape) {
  if (earned) {
    HandOverToBrainScreen(BackGameId());
    return;
  }
  if (byEscape) {
    platform::PostMessage(static_cast<uint32_t>(soldier.GetExitMessage()));
    return;
  }
  soldier.Toggle();
}

// The exit flow many activities share: the game's screen drawn and shown
// once more (its RestoreGameScreen), every game sound and the voice queue
// stopped, then HandOverToBrainScreen.
void LeaveThroughBrainScreen(RuzudGame& game, int afterBrainGame);
