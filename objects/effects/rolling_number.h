// CRollingNumber: a score shown in digit images that roll like a counter
// when the value changes: each changed digit is pushed up by the new one,
// three rows a draw, and the number blinks five bright draws once the roll
// is over. The digit pictures are ten images 0-9 side by side.
#pragma once

#include <array>

#include "objects/sprite/game_object.h"

class CRollingNumber : public CGameObject {
 public:
  static constexpr int kDigitImages = 10;
  // Most digits shown: every int fits.
  static constexpr int kMaxDigits = 10;
  static constexpr int kRollRowsPerDraw = 3;
  static constexpr int kBrightDrawsAfterRoll = 5;
  static constexpr int kDigitBrightDelta = 150;
  static constexpr int kOutlineGrey = 16;

  CRollingNumber();
  ~CRollingNumber();

  // Loads the ten digit images from the picture and places the number at
  // (x, y) with `digitCount` digits (held to 0..10), drawn into `vb` by
  // Draw; keeps `value` for the owner. Shows 0. 1, or 0 when the picture
  // could not be had (nothing is drawn then).
  int Setup(int value, int x, int y, const char* digitPicture, int digitCount, int vb);
  // The value to roll to / the value shown at once.
  void SetTarget(int value) { m_nTarget = value; }
  void SetCurrent(int value) { m_nCurrent = value; }
  // One roll step (every draw makes one): the roll moves three rows on and
  // ends when a whole digit has gone by.
  void Update();
  // Draws the number into `vb`.
  void DrawValue(int vb);
  void Draw() { DrawValue(m_nDrawVB); }
  void Release();

  // The `count` decimal digits of a value, units first, with leading zeros
  // (higher digits are dropped; a negative value shows its magnitude).
  static std::array<int, kMaxDigits> SplitDigits(int value, int count);

  int m_nValue;
  CSprite m_Digits[kDigitImages];
  int m_nDrawVB;
  int m_nTarget;
  int m_nCurrent;
  int m_nDigitCount;
  int m_nLoadedCount;
  int m_nRollOffset;
};
