// The game factory's table: which class the factory creates for a game id.
// The table is filled by the program itself (the activities sit above this
// library), and by the screen tests with games of their own; an id with no
// class creates nothing.
#pragma once

#include <functional>
#include <memory>

#include "shell/game/ruzud_game.h"

using GameConstructor = std::function<std::unique_ptr<RuzudGame>()>;

// Registers (or replaces) the class of an id.
void RegisterGameClass(int id, GameConstructor make);
template <class Game>
void RegisterGameClass(int id) {
  RegisterGameClass(id, [] { return std::make_unique<Game>(); });
}
bool IsGameClassRegistered(int id);
// A new object of the id's class: constructed with its defaults, nothing
// loaded. Null when the id has no class or there is no memory for it.
std::unique_ptr<RuzudGame> CreateGameObject(int id);
// Forgets every class (tests).
void ClearGameClasses();
