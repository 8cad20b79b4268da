// The game catalogue: the fixed list of the 17 activities that keep progress
// and earn brain items. An activity's position in the list is its stats
// index, the number every progress and brain call takes; its key names it in
// WINLIST.DAT and brain.dat, and its start id is the game id that starts it.
#pragma once

inline constexpr int kNumStatGames = 17;
// "CAVE_GAME" has a stats index of its own past the catalogue, with neither a
// start id nor a name; the record's tables have no row for it.
inline constexpr int kCaveGameIndex = 17;
inline constexpr const char* kCaveGameKey = "CAVE_GAME";
inline constexpr const char* kUnknownGameName = "UNKNOWN_GAME";

struct StatGame {
  const char* key;
  int startId;
};

// The catalogue in stats-index order.
extern const StatGame kStatGames[kNumStatGames];

// True for a stats index that has a row in the record's tables (0 to 16).
constexpr bool IsStatGameIndex(int index) { return index >= 0 && index < kNumStatGames; }

// Stats index of a key, compared exactly (case and punctuation count);
// "CAVE_GAME" gives 17, an unknown or null key gives 0.
int GetStatGameIndex(const char* key);
// As GetStatGameIndex, but -1 for a key that is neither in the catalogue nor
// "CAVE_GAME", for readers that must not count an unknown key as game 0.
int FindStatGameIndex(const char* key);
// Start id of a key; 0 (and a debug-log line) for a key without one.
int GetMessageIndex(const char* key);
// Key of a stats index 0 to 16; any other index shows
// "GetStatGameName - Game index N not found" and gives "UNKNOWN_GAME".
const char* GetStatGameName(int index);
