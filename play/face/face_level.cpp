/*
 * Keeps the child's level within 1 to the level count and sets the four help flags from a table.
 * The adaptive rule moves the level by the counts of right and wrong answers, and the level it
 * returns, with the one reached, picks the voice that tells the change.
 */
#include "play/face/face_level.h"

namespace {

struct LevelFlags {
  int a, b, c, d;
};
constexpr LevelFlags kFlags[CFaceLevel::kLevelCount] = {
    {1, 1, 1, 1}, {1, 1, 1, 0}, {1, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 0}};

}  // namespace

void CFaceLevel::Init() {
  m_nLevelCount = kLevelCount;
  SetLevel(1);
}

int CFaceLevel::SetLevel(int n) {
  if (n > m_nLevelCount) {
    m_nLevel = m_nLevelCount;
    return 0;
  }
  if (n < 1) {
    m_nLevel = 1;
    return 0;
  }
  m_nLevel = n;
  // Levels count from 1, the table from 0: level 3 takes kFlags[2], which is 1, 1, 0, 0.
  const LevelFlags& flags = kFlags[n - 1];
  m_bA = flags.a;
  m_bB = flags.b;
  m_bC = flags.c;
  m_bD = flags.d;
  return 1;
}

int ApplyFaceAdaptiveRule(CFaceLevel& level, FaceLevelCounts& counts, int toGoUp, int toGoDown) {
  const int before = level.m_nLevel;
  if (toGoUp > 0 && counts.correct >= toGoUp) level.LevelUp();
  if (toGoDown > 0 && counts.wrong >= toGoDown) level.LevelDown();
  // With both limits reached at level 3, the level goes to 4 and back to 3, so the counts stay.
  if (level.m_nLevel != before) counts = FaceLevelCounts{};
  return before;
}

const char* FaceLevelVoice(int before, int after) {
  if (after > before) {
    switch (after) {
      case 2: return "audio\\l41012.wav";
      case 3: return "audio\\l41014.wav";
      case 4: return "audio\\l41016.wav";
      case 5: return "audio\\l41017.wav";
      default: return nullptr;
    }
  }
  if (after < before) {
    switch (after) {
      case 1: return "audio\\l41011.wav";
      case 2: return "audio\\l41013.wav";
      case 3: return "audio\\l41015.wav";
      default: return nullptr;
    }
  }
  return nullptr;
}
