/*
 * Chooses where a finished game leads and how the main loop hears of it. The next id goes into the
 * player record before the switch message is posted or returned, since that message carries no id;
 * the plain way back needs only the back message.
 */
#include "shell/game/leave_game.h"

#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "platform/messages.h"
#include "players/record/player_stat.h"
#include "shell/game/game_ids.h"
#include "shell/game/ruzud_game.h"
#include "common/debug_log.h"

int BackGameId() {
  return gpPlayerStat != nullptr && gpPlayerStat->m_nCurriculumMode != 0 ? kGameIdCurriculum : kGameIdBack;
}

int ChooseExitMessage() {
  if (BackGameId() != kGameIdCurriculum) return static_cast<int>(kBackMessage);
  // The record needs no null check here: BackGameId answers the curriculum only when there is one.
  gpPlayerStat->SetNextGame(kGameIdCurriculum);
  return static_cast<int>(kSwitchGameMessage);
}

int CameFromRhymeBoard(int gameLeft) { return gameLeft == kGameIdRhymeBoard || gameLeft == kGameIdBrain ? 1 : 0; }

int BackGameIdAfter(int gameLeft) { return CameFromRhymeBoard(gameLeft) ? kGameIdRhymeBoard : BackGameId(); }

int ChooseExitMessageAfter(int gameLeft) {
  if (!CameFromRhymeBoard(gameLeft)) return ChooseExitMessage();
  if (gpPlayerStat != nullptr) gpPlayerStat->SetNextGame(kGameIdRhymeBoard);
  return static_cast<int>(kSwitchGameMessage);
}

void HandOverToBrainScreen(int afterBrainGame) {
  LogLine("HandOverToBrainScreen - after the brain screen ", afterBrainGame);
  RuzudGame::SaveScreen();
  if (gpPlayerStat != nullptr) {
    gpPlayerStat->SetAfterBrainGame(afterBrainGame);
    gpPlayerStat->SetNextGame(kGameIdBrain);
  }
  platform::PostMessage(kSwitchGameMessage);
}

void LeaveThroughBrainScreen(RuzudGame& game, int afterBrainGame) {
  // The game's screen comes back first because HandOverToBrainScreen saves the screen before it
  // posts the switch.
  game.RestoreGameScreen();
  StopAllGameSounds();
  ClearSoundQueue();
  HandOverToBrainScreen(afterBrainGame);
}
