#include "shell/program/game_table.h"

#include <initializer_list>

#include "shell/game/game_factory.h"
#include "shell/game/game_ids.h"

namespace {

struct GameClass {
  int id;
  GameConstructor make;
};

// One line per game as its class joins the program, e.g.
//   {kGameIdSignIn, [] { return std::make_unique<COMBINERGAME>(); }},
// The ride ids share one class, as do the brain screen's; 9046 is not here:
// the program opens with the class of 9047.
const std::initializer_list<GameClass> kGameClasses = {};

}  // namespace

void RegisterActivities() {
  for (const GameClass& entry : kGameClasses) RegisterGameClass(entry.id, entry.make);
}
