// CFWRow: the word maker's row of seven columns and what it plays: the
// settings of "data\fw\<language>\param.dat" (block speed, level
// thresholds, grid colour, fall speed), a game's six questions of seven
// items read from "words.dat", the shuffle that gives every column one
// item a question, the random draw of the next item, the stack heights of
// the columns and the level, which moves at the end of a question.
//
// param.dat (each key from the file start):
//   #BLOCKONTOPSPEED 5
//   #NUM_OF_CORRECT_ANSWER_REQUIRED_TO_GOTO_NEXT_LEVEL 6
//   #NUM_OF_CORRECT_ANSWER_REQUIRED_NOT_TO_GOTO_PREVIOUS_LEVEL 4
//   #GRIDCOLOR 150 150 150
//   #NORMALFALLSPEED 3.0
// words.dat, a block a game:
//   #GAME1
//   #QUESTION  sun flower  rain bow ...   (seven pairs)
//   #ANSWER    sunflower rainbow ...      (seven words, in the pairs' order)
//   #QUESTION ... (six questions)
//
// The readers take the open file and check what they read, so a damaged
// file gives a clear failure, never a game on empty or shapeless blocks.
#pragma once

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

inline constexpr int kFWColumns = 7;
inline constexpr int kFWItems = 7;
inline constexpr int kFWQuestions = 6;
inline constexpr int kFWGames = 5;
inline constexpr int kFWLevels = 3;
// Words hold 1 to 9 characters.
inline constexpr int kFWMaxWordLength = 9;

// The settings, with the defaults that stand for missing keys.
struct FWSettings {
  int blockOnTopSpeed = 5;
  int nextLevelThreshold = 6;
  int notPreviousThreshold = 4;
  int gridRed = 150, gridGreen = 150, gridBlue = 150;
  float normalFallSpeed = 3.0f;
};
// Reads the keys the file has; the others keep their defaults. A block speed
// outside 1..100, thresholds outside 0..8 and colours outside 0..255 are
// kept within them; a fall speed outside 0.5..50 keeps the default. A
// missing key or a value out of range is said once, naming `fileName`.
FWSettings ReadFWSettings(FILE* file, const std::string& fileName = "param.dat");

// The seven fall speeds of the normal fall speed s, in single precision:
// f = s / 7; speed 0 = s + 2.5 f; speed k = speed k-1 - 1.15 f.
std::array<float, kFWColumns> FWFallSpeeds(float normalFallSpeed);

// The block pictures of a pair, by the lengths of its words: the number
// that completes "bitmap\fw\lb<n>.jpg" and "bitmap\fw\rb<n>.jpg" (the
// fixed shapes are 40). Left 3 with right 4 or 5, left 4 with right 4 or
// 5, left 5 with right 3, and left 6 with any right word have one.
struct FWBlockShape {
  int left = 0;
  int right = 0;
  bool valid = false;
};
FWBlockShape FWShapeForLengths(int leftLength, int rightLength);

struct FWItem {
  std::string left, right, answer;
};
using FWQuestion = std::array<FWItem, kFWItems>;
using FWGameWords = std::array<FWQuestion, kFWQuestions>;

// What reading a game's block of words.dat gave.
struct FWWordsResult {
  enum Error { kNone, kNoGame, kNoQuestion, kMissingWord, kNoAnswer, kBadLength, kNoShape };
  Error error = kNone;
  int question = 0;  // where it failed, from 0
  int item = 0;
  std::string word;  // the word that failed
  FWGameWords words;
};
FWWordsResult ReadFWGameWords(FILE* file, int game);
// The text the failure is shown with; it names the game, the question and
// the word. Begins with "Error length" for a word too long or a pair
// without a shape.
std::string DescribeFWWordsError(const FWWordsResult& result, int game, const std::string& fileName);

// The answer column of each item of a question: the items are laid in
// random order (positions drawn with rand() % 7 until a free one comes
// up), and the item at position i goes to column i.
std::array<int, kFWItems> ShuffleFWColumns();

// The level after a question with `correct` right answers: at or above the
// next-level threshold one up (at most 2), below the not-previous threshold
// one down (not below 0), else the same.
int NextFWLevel(int level, int correct, const FWSettings& settings);

// A finished game earns the brain item when 100 x correct / (correct +
// wrong) is 50 or more; a game without answers earns nothing.
bool FWEarnsBrainItem(int correct, int wrong);

class CFWRow {
 public:
  // Reads the settings (a missing file keeps the defaults) and derives the
  // fall speeds.
  void Initialize(const FWSettings& settings);
  const FWSettings& Settings() const { return m_Settings; }
  float FallSpeed(int blocks) const;

  // A new game's words; stacks emptied, question 0.
  void SetGame(int game, const FWGameWords& words);
  int Game() const { return m_nGame; }
  // After a finished game: the next one (past the fifth, a return starts
  // again at the first).
  void AdvanceGame() { ++m_nGame; }
  int Level() const { return m_nLevel; }
  // Outside 0..2 counts as 0.
  void SetLevel(int level);
  int Question() const { return m_nQuestion; }

  // The question's shuffle; every item unused, the correct count 0.
  void StartQuestion();
  // An unused item drawn at random (rand() % 7 until an unused one), or -1
  // when all are used.
  int DrawItem();
  void MarkUsed(int item) { m_bUsed[item] = true; }
  bool AllUsed() const;
  // An item of the current question (after the last one: of the last).
  const FWItem& Item(int item) const { return m_Words[std::min(m_nQuestion, kFWQuestions - 1)][item]; }
  int AnswerColumn(int item) const { return m_nAnswerColumn[item]; }
  void CountCorrect() { ++m_nCorrect; }
  int Correct() const { return m_nCorrect; }
  // The level moves by the question's count; true when it went down. The
  // question number advances.
  bool EndQuestion();

  int Blocks(int column) const { return m_nBlocks[column]; }
  void Stack(int column) { ++m_nBlocks[column]; }
  void ClearStacks() { m_nBlocks.fill(0); }
  // The game from its first question, the stacks emptied.
  void RestartGame() {
    m_nQuestion = 0;
    ClearStacks();
  }

 private:
  FWSettings m_Settings;
  std::array<float, kFWColumns> m_Speeds{};
  int m_nGame = 1;
  int m_nLevel = 0;
  int m_nQuestion = 0;
  FWGameWords m_Words;
  std::array<bool, kFWItems> m_bUsed{};
  std::array<int, kFWItems> m_nAnswerColumn{};
  std::array<int, kFWColumns> m_nBlocks{};
  int m_nCorrect = 0;
};
