// The face game's champions board: five names and scores shared by every
// player, best first, kept in "PLAYDATA\facehs.dat" of the program folder
// as five lines "name score". A name is one word of at most 14 characters
// (a blank in a player's name is kept as "_", shown as a blank again); an
// entry without a name is written as its score alone.
#pragma once

#include <array>
#include <cstdio>
#include <string>

inline constexpr int kFaceChampionCount = 5;
inline constexpr int kFaceChampionNameLength = 14;
inline constexpr const char* kFaceChampionsFile = "facehs.dat";

struct FaceChampion {
  std::string name;  // empty: a blank entry
  int score = 0;
  bool operator==(const FaceChampion&) const = default;
};

using FaceChampionBoard = std::array<FaceChampion, kFaceChampionCount>;

// "<programDir>\PLAYDATA\facehs.dat".
std::string FaceChampionsPath(const std::string& programDir);

// Reads the board from an open file: every entry is cleared first, then up
// to five lines are read, one an entry: "name score", or a score alone for
// a blank entry. A name longer than 14 characters is cut; a line whose
// score is not a number scores 0; lines beyond the fifth are not read.
// Returns the first fault in words when the file is not five such entries
// best first (a line that is not a name and a score, a score below 0 or
// beyond any score, a control character in a name, fewer or more lines,
// scores out of order), else "".
std::string ReadChampions(std::FILE* file, FaceChampionBoard* board);
// Writes the five lines. False when a write fails.
bool WriteChampions(std::FILE* file, const FaceChampionBoard& board);

// The board from `path`: 1, or 0 with an empty board when there is none.
// `fault` gets ReadChampions' fault, or says that the file is there but
// does not open.
int LoadChampions(const std::string& path, FaceChampionBoard* board, std::string* fault);
// Replaces the file at `path` whole (the old board stays when the write
// fails): 1, or 0 when it could not be written.
int SaveChampions(const std::string& path, const FaceChampionBoard& board);

// The first entry from the top that scores lower than `score`; -1 when none.
int ChampionRank(const FaceChampionBoard& board, int score);
// Puts `name` (as the board keeps it) and `score` at `place`, the entries
// from there down moving one place down (the fifth drops off).
void InsertChampion(FaceChampionBoard* board, int place, const std::string& name, int score);
// Whether the board holds `name` (as the board keeps it) exactly.
bool IsPlayerOnBoard(const FaceChampionBoard& board, const std::string& name);
// No score above 0.
bool IsBoardEmpty(const FaceChampionBoard& board);

// A player's name as the board keeps it: blanks as "_", cut to 14 characters.
std::string ChampionName(const std::string& playerName);
// A name as the board shows it: every "_" a blank.
std::string ShownChampionName(const std::string& name);
