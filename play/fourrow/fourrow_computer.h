// The computer player of four in a row: the difficulty levels of
// "data\fourrow\english\diff.dat" and the level movement after a won game.
// The choice of a tile itself is CFourRowBoard::FindComputerMove, with the
// line scan CFourRowTile::ScoreLines (fourrow_computer.cpp).
//
// diff.dat holds three counts anywhere in the file and a section per level:
//
//   #NUMDIFFICULTIES 4
//   #UPAFTERWININGTHISMANYCONSECUTIVETIMES 2
//   #DOWNAFTERLOSINGTHISMANYCONSECUTIVETIMES 2
//   #DIFF1  #COMPLETELY_RANDOM 1  #ALWAYS_BLOCK_OPPONENT_IF_ONE_TILE_LEFT 0
//           #IF_CAN_WIN_THEN_WIN 0  #PICK_POSITION_THAT_PRODUCE_LONGEST_SEQUENCE 0
//           #RANDOM_PERCENT_CHANCE 100
//   #DIFF2  ...
#pragma once

#include <cstdio>
#include <string>

struct FourRowGameSection;

inline constexpr const char* kFourRowDifficultyFile = "data\\fourrow\\english\\diff.dat";

// The counts of diff.dat (0 where a tag is missing).
struct FourRowDifficultyCounts {
  int levels = 0;
  int upAfterWins = 0;
  int downAfterLosses = 0;
};

// The flags of one level; a key a level lacks leaves its field as it was.
struct FourRowLevelFlags {
  int blockOpponent = 0;
  int completelyRandom = 0;
  int winIfCanWin = 0;
  int pickLongest = 0;
  int randomPercent = 0;
};

// A count beyond this is a damaged file.
inline constexpr int kFourRowMaxCount = 100;

// A count that is missing or outside 1..kFourRowMaxCount is said once,
// naming `fileName` (CBadFileNotice), and used as read (0 when missing).
FourRowDifficultyCounts ReadFourRowDifficultyCounts(FILE* file,
                                                    const std::string& fileName = kFourRowDifficultyFile);
// Reads the keys of the section "#DIFF<level>" into `flags`: only the keys
// that stand between its tag and the next level's (a key the section lacks
// is not taken from a later one). False when the section is missing. A
// missing section or a chance outside 0..100 is said once, naming `fileName`.
bool ReadFourRowLevel(FILE* file, int level, FourRowLevelFlags* flags,
                      const std::string& fileName = kFourRowDifficultyFile);

class CFourRowDifficulty {
 public:
  // Reads the counts of `fileName`, then sets level 1.
  explicit CFourRowDifficulty(std::string fileName = kFourRowDifficultyFile);

  // Level n within 1..the level count: its section is read (when the file
  // cannot be opened the flags stay) and the result is 1. Outside that
  // range the level is clamped, nothing is read and the result is 0.
  int SetLevel(int level);
  int LevelUp() { return SetLevel(m_nLevel + 1); }
  int LevelDown() { return SetLevel(m_nLevel - 1); }

  int GetLevel() const { return m_nLevel; }
  int GetLevelCount() const { return m_nLevelCount; }
  int GetUpCount() const { return m_nUpAfterWins; }
  int GetDownCount() const { return m_nDownAfterLosses; }
  int BlockOpponent() const { return m_Flags.blockOpponent; }
  int CompletelyRandom() const { return m_Flags.completelyRandom; }
  int WinIfCanWin() const { return m_Flags.winIfCanWin; }
  int PickLongest() const { return m_Flags.pickLongest; }
  int RandomPercent() const { return m_Flags.randomPercent; }
  const FourRowLevelFlags& GetFlags() const { return m_Flags; }
  // "SILLY", "TOO EASY", "MEDIUM", "DIFFICULT" for levels 1 to 4; "" else.
  const char* GetLevelName() const;

 private:
  std::string m_FileName;
  int m_nLevel = 0;
  int m_nLevelCount = 0;
  int m_nUpAfterWins = 0;
  int m_nDownAfterLosses = 0;
  FourRowLevelFlags m_Flags;
};

// Who won a game (kNobody: the board filled up).
enum class FourRowWinner { kNobody, kFirstChild, kSecondChild, kComputer };

// The level movement after a finished game, on the record's counters: in
// the one-player mode (1) a win of the child adds a consecutive win and
// clears the losses, a win of the computer the other way round; wins in the
// two-children mode (2) leave both. Then enough wins move the level up, or
// enough losses down, and clear both counters. A draw changes nothing. The
// level is stored in the record.
void MoveFourRowLevel(FourRowGameSection& record, CFourRowDifficulty& difficulty, int mode, FourRowWinner winner);
