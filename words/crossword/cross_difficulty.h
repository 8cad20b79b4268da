// How hard the crossword is: the difficulty, which chooses the five
// switches of the computer's move search from diff.dat and moves after runs
// of won or lost matches, and the letter level, which chooses the letter
// shapes of the board and the tiles and moves with the child's wrong
// answers.
//
// diff.dat is tagged text:
//
//   #NUMDIFFICULTIES 3
//   #UPAFTERWININGTHISMANYCONSECUTIVETIMES 2
//   #DOWNAFTERLOSINGTHISMANYCONSECUTIVETIMES 2
//   #DIFF1 #ASSIGN_LOWER_SCORE_TO_SHORTER_WORDS 0 ... (the five switches)
//   #DIFF2 ...
//
// A switch is read only inside its level's section; one missing there
// keeps the value it had.
#pragma once

#include <array>
#include <climits>
#include <cstdio>
#include <map>
#include <optional>

struct CrossGameSection;

inline constexpr const char* kCrossDifficultyFile = "data\\cross\\english\\diff.dat";

// The five switches of the move search (0 off, anything else on).
struct CrossSwitches {
  int lowerScoreForShorterWords = 0;          // A
  int alwaysCompleteOneMissing = 0;           // B
  int twoMissingAvoidOpponent = 0;            // C
  int threeMissingAvoidOpponent = 0;          // D
  int useLetterIfPlayerCanComplete = 0;       // E
  bool operator==(const CrossSwitches&) const = default;
};

// The numbers at the top of diff.dat; a missing one keeps its value.
struct CrossDifficultyHeader {
  int count = 0;
  int upAfterWins = 0;
  int downAfterLosses = 0;
};

// What one "#DIFF<level>" section sets: a switch it does not name is none.
struct CrossDifficultySection {
  std::array<std::optional<int>, 5> values{};
  // Lays the section's switches over `switches`.
  void ApplyTo(CrossSwitches& switches) const;
};

// diff.dat as read: the header, and the sections of levels 1..count that
// the file holds.
struct CrossDifficultyFile {
  CrossDifficultyHeader header;
  std::map<int, CrossDifficultySection> sections;
};
// A count or a run length beyond these is a damaged file.
inline constexpr int kMaxCrossDifficulties = 100;
inline constexpr int kMaxCrossRun = 100;

// Reads an open diff.dat in one pass; a section runs to the next "#DIFF"
// tag or the end. Nothing is read from a null file. A header number that is
// missing or outside its range (count 1..100, runs 1..100), or fewer level
// sections than the count, is said once (CBadFileNotice); the numbers are
// used as read.
void ReadCrossDifficultyFile(FILE* file, CrossDifficultyFile& data);

class CCrossDifficulty {
 public:
  // Reads diff.dat (a missing file leaves the counts at 0), then sets level 1.
  void Initialize();
  // The same from an open diff.dat.
  void Initialize(FILE* file);
  // Level k: stored and its section's switches laid over the current ones,
  // 1. A level outside 1..count is clamped to the nearest one, whose
  // section is read all the same, and the result is 0.
  int SetLevel(int level);
  // Up from the top level stays there (clamped, 0), whatever the count.
  int Up() { return SetLevel(m_nLevel < INT_MAX ? m_nLevel + 1 : m_nLevel); }
  int Down() { return SetLevel(m_nLevel - 1); }
  int First() { return SetLevel(1); }
  int GetLevel() const { return m_nLevel; }
  int GetCount() const { return m_File.header.count; }
  const CrossSwitches& GetSwitches() const { return m_Switches; }
  const CrossDifficultyHeader& GetHeader() const { return m_File.header; }

 private:
  CrossDifficultyFile m_File;
  CrossSwitches m_Switches;
  int m_nLevel = 1;
};

// A match against the computer has ended: the run counters of the record
// move (a tie is the child's loss), and after a long enough run the
// difficulty moves and the counters start again; the record keeps the
// difficulty level.
void ApplyCrossMatchResult(CrossGameSection& section, CCrossDifficulty& difficulty, bool childWon);

class CCrossLetterLevel {
 public:
  static constexpr int kLevels = 3;
  // The image sets of the board and the tiles, by level 1..3.
  static constexpr int kBoardSets[kLevels] = {1, 0, 1};
  static constexpr int kDeckSets[kLevels] = {3, 3, 4};

  // Level k clamped to 1..3; 0 at a limit (or when clamped), else 1.
  int SetLevel(int level);
  int Up() { return SetLevel(m_nLevel + 1); }
  int Down() { return SetLevel(m_nLevel - 1); }
  int First() { return SetLevel(1); }
  int GetLevel() const { return m_nLevel; }
  int GetBoardImageSet() const { return kBoardSets[m_nLevel - 1]; }
  int GetDeckImageSet() const { return kDeckSets[m_nLevel - 1]; }

 private:
  int m_nLevel = 1;
};

// The letter level at the end of a match: down when the child's wrong
// answers exceed `downAfterErrors` (once a visit: `loweredThisVisit`), else
// up when they are fewer than `upBelowErrors`. A real change sets the
// record's just-changed flag. Whether the level changed.
bool MoveCrossLetterLevel(CCrossLetterLevel& level, int incorrect, int downAfterErrors, int upBelowErrors,
                          bool& loweredThisVisit, CrossGameSection& section);
