/*
 * Keeps one map from game id to constructor for the whole program; an unknown id or a failed
 * allocation ends in a log line and null.
 */
#include "shell/game/game_factory.h"

#include <map>
#include <new>

#include "common/debug_log.h"

namespace {

std::map<int, GameConstructor>& Table() {
  static std::map<int, GameConstructor> table;
  return table;
}

}  // namespace

void RegisterGameClass(int id, GameConstructor make) { Table()[id] = std::move(make); }

bool IsGameClassRegistered(int id) { return Table().count(id) != 0; }

std::unique_ptr<RuzudGame> CreateGameObject(int id) {
  const auto found = Table().find(id);
  // Calling an empty function would throw, so an id registered with one creates nothing, though
  // IsGameClassRegistered answers true.
  if (found == Table().end() || !found->second) {
    LogLine("CreateGameObject - no game class for id ", id);
    return nullptr;
  }
  try {
    return found->second();
  } catch (const std::bad_alloc&) {
    LogLine("CreateGameObject - no memory for game ", id);
    return nullptr;
  }
}

void ClearGameClasses() { Table().clear(); }
