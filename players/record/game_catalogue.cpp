/*
 * Translates between an activity's key, its table position and its start id. Key lookups all go
 * through FindStatGameIndex, and its callers differ in how they treat a miss.
 */
#include "players/record/game_catalogue.h"

#include <cstdio>
#include <cstring>

#include "common/debug_log.h"
#include "common/message_box.h"

// The position is the index, so "RHYME_BUILDER" is 7; inserting or reordering rows would attach
// stored progress to other activities.
const StatGame kStatGames[kNumStatGames] = {
    {"WIMBEL'S_RHYMING_ROAD", 9026},
    {"THE_WORD_MAKER", 9025},
    {"WIMBEL'S_CRITTER_COLLECTION", 9028},
    {"PICTURE_PUZZLE", 9034},
    {"BLOCK_HUNT", 9038},
    {"THE_SORTING_MACHINE", 9035},
    {"MOMMIES_AND_BABIES", 9029},
    {"RHYME_BUILDER", 9041},
    {"QUILLA'S_ART_CORNER", 9040},
    {"ELECTRONIC_COLORING_BOOK", 9027},
    {"TALKING_HEADS", 9050},
    {"CROSSWORD", 9051},
    {"CANDY_TIME", 9053},
    {"NAME_GAME", 9054},
    {"TALE_OF_FOUR_SEASONS", 9056},
    {"SEE_A_SOUND", 9057},
    {"SHOW_TIME", 9058},
};

int FindStatGameIndex(const char* key) {
  if (key == nullptr) return -1;
  for (int i = 0; i < kNumStatGames; ++i) {
    if (std::strcmp(kStatGames[i].key, key) == 0) return i;
  }
  // Gives 17, one past the last row, so a result must pass IsStatGameIndex before it indexes a
  // table.
  if (std::strcmp(kCaveGameKey, key) == 0) return kCaveGameIndex;
  return -1;
}

int GetStatGameIndex(const char* key) {
  const int index = FindStatGameIndex(key);
  return index < 0 ? 0 : index;
}

int GetMessageIndex(const char* key) {
  const int index = FindStatGameIndex(key);
  // Turns away both -1 and the cave game's 17.
  if (IsStatGameIndex(index)) return kStatGames[index].startId;
  LogLine("GetMessageIndex - no start id for game ", key ? key : "(null)");
  return 0;
}

const char* GetStatGameName(int index) {
  if (IsStatGameIndex(index)) return kStatGames[index].key;
  char text[64];
  std::snprintf(text, sizeof text, "GetStatGameName - Game index %d not found", index);
  ShowMessageBox(text);
  return kUnknownGameName;
}
