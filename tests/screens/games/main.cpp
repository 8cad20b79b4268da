// Wimbel2 with the screen tests' games in place of the activities.
#include "shell/game/program_main.h"
#include "tests/screens/games/test_games.h"

int main() {
  RegisterTestGames();
  return RunWimbel2();
}
