/*
 * Checks the lookups that the player records rest on: game keys to indices and message ids,
 * today's date, and which player names may become folder names. The game tests go both ways
 * between key and index, then try keys and indices that match no game. The date test switches
 * between a fixed day and the clock.
 */
#include "players/record/game_catalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "players/record/player_name.h"
#include "players/record/record_date.h"
#include "tests/players/record_test_support.h"

namespace {

TEST(GameCatalogue, KeysAndStartIdsByIndex) {
  struct Case {
    int index;
    const char* key;
    int startId;
  };
  const std::vector<Case> cases = {
      {0, "WIMBEL'S_RHYMING_ROAD", 9026}, {1, "THE_WORD_MAKER", 9025},
      {2, "WIMBEL'S_CRITTER_COLLECTION", 9028}, {3, "PICTURE_PUZZLE", 9034},
      {4, "BLOCK_HUNT", 9038}, {5, "THE_SORTING_MACHINE", 9035},
      {6, "MOMMIES_AND_BABIES", 9029}, {7, "RHYME_BUILDER", 9041},
      {8, "QUILLA'S_ART_CORNER", 9040}, {9, "ELECTRONIC_COLORING_BOOK", 9027},
      {10, "TALKING_HEADS", 9050}, {11, "CROSSWORD", 9051},
      {12, "CANDY_TIME", 9053}, {13, "NAME_GAME", 9054},
      {14, "TALE_OF_FOUR_SEASONS", 9056}, {15, "SEE_A_SOUND", 9057},
      {16, "SHOW_TIME", 9058},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_STREQ(GetStatGameName(c.index), c.key);
    EXPECT_EQ(GetStatGameIndex(c.key), c.index);
    EXPECT_EQ(GetMessageIndex(c.key), c.startId);
  }
}

TEST(GameCatalogue, KeysOutsideTheCatalogue) {
  // GetStatGameIndex answers 0 for an unknown key, which is also the index of the first game.
  // FindStatGameIndex answers -1, so only it can tell the two apart.
  struct Case {
    const char* key;
    int statIndex;
    int found;
    int startId;
  };
  const std::vector<Case> cases = {
      {"CAVE_GAME", 17, 17, 0},
      {"cave_game", 0, -1, 0},        // case counts
      {"CROSSWORD ", 0, -1, 0},       // so does a trailing blank
      {"WIMBELS_RHYMING_ROAD", 0, -1, 0},  // and the apostrophe
      {"", 0, -1, 0},
      {nullptr, 0, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key ? c.key : "(null)");
    EXPECT_EQ(GetStatGameIndex(c.key), c.statIndex);
    EXPECT_EQ(FindStatGameIndex(c.key), c.found);
    EXPECT_EQ(GetMessageIndex(c.key), c.startId);
  }
}

// The name for a bad index is a real string, not null, so callers can print it. Index 17 fails
// here although CAVE_GAME looks up to 17.
TEST(GameCatalogue, UnknownStatIndexNamesNoGameAndSaysSo) {
  for (int index : {-1, 17, 1000}) {
    testing::internal::CaptureStderr();
    EXPECT_STREQ(GetStatGameName(index), "UNKNOWN_GAME");
    const std::string shown = testing::internal::GetCapturedStderr();
    EXPECT_NE(shown.find("GetStatGameName - Game index " + std::to_string(index) + " not found"), std::string::npos)
        << shown;
  }
}

TEST(RecordDate, TodayIsTheRunsFixedDateOrTheClocks) {
  recordtest::SetToday(platform::RunDate{1999, 12, 31});
  // RunDate is written year, month, day and RecordDate day, month, year, so the order turns round
  // here.
  EXPECT_EQ(TodaysDate(), (RecordDate{31, 12, 1999}));
  recordtest::SetToday(std::nullopt);
  const RecordDate clock = TodaysDate();
  // The clock's value differs from run to run, so only its range can be checked.
  EXPECT_GE(clock.year, 2020);
  EXPECT_TRUE(clock.month >= 1 && clock.month <= 12);
  EXPECT_TRUE(clock.day >= 1 && clock.day <= 31);
}

// A name may have up to 12 characters. Separators of both kinds, a double dot, control characters
// and # are refused, while a blank inside the name is allowed.
TEST(PlayerName, OnlySafeFolderNamesAreUsable) {
  struct Case {
    const char* name;
    bool usable;
  };
  const std::vector<Case> cases = {
      {"ANN", true},
      {"A", true},
      {"MARY-JO_&_2", true},
      {"TWELVECHARSX", true},
      {"THIRTEENCHARS", false},
      {"ANN SMITH", true},
      {"", false},
      {nullptr, false},
      {"..", false},
      {"A..B", false},
      {".", true},  // ".REC" after it keeps it inside PLAYDATA
      {"../BOB", false},
      {"..\\BOB", false},
      {"A/B", false},
      {"A\\B", false},
      {"/", false},
      {"ANN\n", false},
      {"ANN\tX", false},
      {"\x7f", false},
      {"ANN#", false},
      {"#GOLD", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name ? c.name : "(null)");
    EXPECT_EQ(IsUsablePlayerName(c.name), c.usable);
  }
}

}  // namespace
