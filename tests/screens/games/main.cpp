// Wimbel2 with stand-ins for the games that have no class yet, and for the
// games a test names in WIMBEL2_STAND_INS.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "shell/game/program_main.h"
#include "shell/program/game_table.h"
#include "tests/screens/games/test_games.h"

int main() {
  std::vector<int> named;
  std::string error;
  if (!ParseStandIns(std::getenv("WIMBEL2_STAND_INS"), &named, &error)) {
    std::fprintf(stderr, "WIMBEL2_STAND_INS: %s\n", error.c_str());
    return 2;
  }
  RegisterActivities();
  RegisterStandIns(named);
  return RunWimbel2();
}
