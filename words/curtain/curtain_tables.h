// The Rored Azurado's fixed tables: the eight rhyming pairs, the word of
// each letter, the seven sessions (sets of letters with the cells they
// fill in the word frame), the two layouts of picture cards, the word
// frame's grid and the rules of the level and of the random draws.
//
// Letters are numbered 0-25 for 'A'-'Z'; a cell is (column, row) of the
// word frame's 8 x 10 grid, where row r holds pair r: the first word from
// column 0, one space, the second word.
#pragma once

#include <array>

#include "platform/input.h"

namespace curtain {

inline constexpr int kPairs = 8;
inline constexpr int kSessions = 7;
inline constexpr int kLetters = 26;
inline constexpr int kColumns = 10;
inline constexpr int kMaxSessionLetters = 8;
// The levels 0-2 (shown to the player as 1-3).
inline constexpr int kLevels = 3;
// A table entry past the end of a 7-letter list.
inline constexpr int kNoEntry = -99;

struct RhymePair {
  const char* first;
  const char* second;
  // The pair's animation, played in the FLIC frame when the row is complete.
  const char* flic;
};

inline constexpr std::array<RhymePair, kPairs> kRhymePairs = {{
    {"rip", "zip", "flic\\curtain\\ripZip.fls"},
    {"kid", "lid", "flic\\curtain\\kidLid.fls"},
    {"quail", "mail", "flic\\curtain\\qualMail.fls"},
    {"box", "fox", "flic\\curtain\\boxfox.fls"},
    {"jet", "wet", "flic\\curtain\\jetwet.fls"},
    {"rug", "hug", "flic\\curtain\\rughug.fls"},
    {"can", "van", "flic\\curtain\\canVan.fls"},
    {"hay", "say", "flic\\curtain\\haySay.fls"},
}};

// The word of each letter: its picture under a matched card and its word clip.
inline constexpr std::array<const char*, kLetters> kLetterWords = {
    "apple", "balloon", "carrot", "dog",   "elephant", "fish",   "grapes", "heart",    "icecream",
    "jar",   "kite",    "light",  "moon",  "nose",     "owl",    "present", "queen",   "ring",
    "snowman", "turtle", "umbrella", "vest", "whale",  "xray",   "yak",    "zebra"};

// ---- The word frame's grid ------------------------------------------------
struct Cell {
  int column;
  int row;
};

// Per row: cells in use (the letters and the space between the words), the
// letters, the two words' lengths.
inline constexpr std::array<int, kPairs> kRowLength = {7, 7, 10, 7, 7, 7, 7, 7};
inline constexpr std::array<int, kPairs> kRowLetters = {6, 6, 9, 6, 6, 6, 6, 6};
inline constexpr std::array<int, kPairs> kFirstWordLength = {3, 3, 5, 3, 3, 3, 3, 3};
inline constexpr std::array<int, kPairs> kSecondWordLength = {3, 3, 4, 3, 3, 3, 3, 3};

// The grid on the screen: a letter of cell (c, r) is drawn at
// (kGridLeft + kCellWidth c, kGridTop + kCellHeight r).
inline constexpr int kGridLeft = 12, kGridTop = 44;
inline constexpr int kCellWidth = 11, kCellHeight = 22;
// A cell's slot point is where the flying letter aims: the screen point
// less this offset.
inline constexpr int kSlotOffsetX = 3, kSlotOffsetY = 33;

constexpr platform::Point CellScreenPoint(Cell cell) {
  return {kGridLeft + kCellWidth * cell.column, kGridTop + kCellHeight * cell.row};
}
constexpr platform::Point SlotPoint(Cell cell) {
  const platform::Point p = CellScreenPoint(cell);
  return {p.x - kSlotOffsetX, p.y - kSlotOffsetY};
}
// The space between row r's words.
constexpr int SpaceColumn(int row) { return kFirstWordLength[static_cast<size_t>(row)]; }

// ---- Sessions ---------------------------------------------------------------
struct Session {
  int count;
  // The letters in list order, kNoEntry past the count.
  std::array<int, kMaxSessionLetters> letters;
  // The cell of each letter, {kNoEntry, kNoEntry} past the count.
  std::array<Cell, kMaxSessionLetters> cells;
};

constexpr int L(char letter) { return letter - 'A'; }
inline constexpr Cell kNoCell{kNoEntry, kNoEntry};

inline constexpr std::array<Session, kSessions> kSessionTable = {{
    {8,
     {L('A'), L('B'), L('D'), L('F'), L('I'), L('O'), L('V'), L('X')},
     {{{1, 6}, {0, 3}, {6, 1}, {4, 3}, {1, 1}, {1, 3}, {4, 6}, {6, 3}}}},
    {8,
     {L('A'), L('C'), L('D'), L('I'), L('N'), L('O'), L('W'), L('X')},
     {{{5, 6}, {0, 6}, {2, 1}, {5, 1}, {2, 6}, {5, 3}, {4, 4}, {2, 3}}}},
    {7,
     {L('A'), L('J'), L('K'), L('L'), L('N'), L('U'), L('Z'), kNoEntry},
     {{{5, 7}, {0, 4}, {0, 1}, {4, 1}, {6, 6}, {1, 2}, {4, 0}, kNoCell}}},
    {7,
     {L('E'), L('H'), L('I'), L('L'), L('Q'), L('T'), L('Y'), kNoEntry},
     {{{5, 4}, {0, 7}, {8, 2}, {9, 2}, {0, 2}, {6, 4}, {6, 7}, kNoCell}}},
    {7,
     {L('A'), L('E'), L('G'), L('I'), L('S'), L('T'), L('Y'), kNoEntry},
     {{{2, 2}, {1, 4}, {6, 5}, {5, 0}, {4, 7}, {2, 4}, {2, 7}, kNoCell}}},
    {7,
     {L('A'), L('H'), L('I'), L('M'), L('P'), L('R'), L('U'), kNoEntry},
     {{{1, 7}, {4, 5}, {1, 0}, {6, 2}, {2, 0}, {0, 5}, {1, 5}, kNoCell}}},
    {7,
     {L('A'), L('G'), L('I'), L('L'), L('P'), L('R'), L('U'), kNoEntry},
     {{{7, 2}, {2, 5}, {3, 2}, {4, 2}, {6, 0}, {0, 0}, {5, 5}, kNoCell}}},
}};

// The letter a session's cell shows in the word frame (from the pairs'
// words), for the table's own check.
constexpr char LetterInFrame(Cell cell) {
  const RhymePair& pair = kRhymePairs[static_cast<size_t>(cell.row)];
  const int first = kFirstWordLength[static_cast<size_t>(cell.row)];
  if (cell.column < first) return static_cast<char>(pair.first[cell.column] - 'a' + 'A');
  if (cell.column == first) return ' ';
  return static_cast<char>(pair.second[cell.column - first - 1] - 'a' + 'A');
}

// ---- Picture cards ----------------------------------------------------------
// Top-left points of the cards: layout 0 for a 7-letter session, layout 1
// for an 8-letter one.
inline constexpr std::array<std::array<platform::Point, kMaxSessionLetters>, 2> kCardLayouts = {{
    {{{168, 117}, {288, 8}, {461, 21}, {396, 150}, {191, 251}, {332, 300}, {493, 279}, {0, 0}}},
    {{{172, 27}, {327, 83}, {473, 8}, {194, 164}, {495, 142}, {168, 299}, {342, 243}, {481, 284}}},
}};
constexpr int CardLayout(int count) { return count != 7 ? 1 : 0; }

// ---- Rules ------------------------------------------------------------------
// A card's place and the order of the letters are drawn with this many tries.
inline constexpr int kDrawTries = 10;

// The level of the next session from this one's level and its wrong answers
// (wrong clicks and idle time-outs): 0 or 1 wrong raise it, and at the top
// the level stays 2 until every pair is finished, then starts again at 0;
// exactly 2 keep it; 3 or more lower it, not below 0.
constexpr int ChangeGameLevel(int level, int sessionWrong, bool allPairsFinished) {
  if (sessionWrong < 2) {
    const int next = level + 1;
    if (next >= kLevels) return allPairsFinished ? 0 : kLevels - 1;
    return next;
  }
  if (sessionWrong == 2) return level;
  return level > 0 ? level - 1 : 0;
}

// A record's LEVEL and SESSION index the cards' frames and the tables: a
// value out of range counts as 0.
constexpr int CheckedLevel(int level) { return level >= 0 && level < kLevels ? level : 0; }
constexpr int CheckedSession(int session) { return session >= 0 && session < kSessions ? session : 0; }

}  // namespace curtain
