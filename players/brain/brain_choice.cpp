/*
 * Picks the brain to show: a valid stored number wins after the progress report, then the starting
 * id decides, then the awarded activity.
 */
#include "players/brain/brain_choice.h"

#include "players/record/player_stat.h"
#include "shell/game/game_ids.h"

int BrainOfGame(int game) {
  switch (game) {
    case 7: case 6: case 8: case 1: return 1;
    case 4: case 0: case 5: case 2: case 3: return 2;
    default: return 3;
  }
}

int ChooseBrain(int currentGame, int startingGame, int storedBrain, int awardedGame) {
  // A stored number out of range falls through to the starting game.
  if (currentGame == kGameIdProgressReport && storedBrain >= 1 && storedBrain <= kNumBrains) return storedBrain;
  switch (startingGame) {
    case kGameIdBrain1: return 1;
    case kGameIdBrain2: return 2;
    case kGameIdBrain3: return 3;
    default: return BrainOfGame(awardedGame);
  }
}
