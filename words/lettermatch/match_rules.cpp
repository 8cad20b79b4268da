// The letter matching's rules that need no screen: where the next game
// stands and whether a game earns the brain item.
#include "words/lettermatch/match_tables.h"

namespace lettermatch {

Position NextSession(Position position, int gameWrong, bool keep) {
  if (!keep) {
    if (gameWrong == 0) {
      ++position.level;
      position.announce = true;
      if (position.level >= kLevels) {
        position.level = kLevels - 1;
      } else {
        position.letterCase = -1;
      }
    }
    if (gameWrong >= 4) {
      if (position.level > 0) --position.level;
      position.announce = true;
    }
  }
  ++position.letterCase;
  if (position.letterCase >= kCases) position.letterCase = 0;
  if (!keep && ++position.scene >= kScenes) position.scene = 0;
  return position;
}

bool EarnsBrainItem(int right, int wrong) { return right + wrong > 0 && 2 * right >= right + wrong; }

}  // namespace lettermatch
