// The face game's five levels, the help each level gives, and the rule that
// moves the child between them.
//
//   level  A B C D     A: the word is said when a puzzle starts
//     1    1 1 1 1     B: pointing at a face makes it say its part
//     2    1 1 1 0     C: a wrong face costs only a try-again sound
//     3    1 1 0 0     D: on half of the puzzles one column shows only its
//     4    1 0 0 0        right face, in the middle row
//     5    0 0 0 0
#pragma once

#include <cstdint>

class CFaceLevel {
 public:
  static constexpr int32_t kLevelCount = 5;

  // Level 1 with its flags.
  void Init();
  // Level n with its flags, 1. Beyond the levels: the nearest level (5 or
  // 1) and 0, the flags left as they were.
  int SetLevel(int n);
  void LevelUp() { SetLevel(m_nLevel + 1); }
  void LevelDown() { SetLevel(m_nLevel - 1); }

  int32_t m_nLevel = 1;
  int32_t m_nLevelCount = kLevelCount;
  int32_t m_bA = 1, m_bB = 1, m_bC = 1, m_bD = 1;
};

// The counts at the current level and the limits that move it.
struct FaceLevelCounts {
  int correct = 0;
  int wrong = 0;
};

// Applied as each puzzle is set up: up once the correct count has reached
// `toGoUp`, then down once the wrong count has reached `toGoDown` (a limit
// below 1 never moves the level). When the level ends unlike it began,
// both counts become 0. Returns the level before.
int ApplyFaceAdaptiveRule(CFaceLevel& level, FaceLevelCounts& counts, int toGoUp, int toGoDown);

// The voice that tells a change from `before` to `after`; null for a change
// without one (up to 1 or down to 4 or 5 cannot happen; no change).
const char* FaceLevelVoice(int before, int after);
