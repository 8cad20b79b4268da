// Wimbel2: the activity suite.
#include "shell/game/program_main.h"
#include "shell/program/game_table.h"

int main() {
  RegisterActivities();
  return RunWimbel2();
}
