/*
 * Shows a number as digit images and rolls the digits that differ between the current and the
 * target value. SetTarget starts a roll; each DrawValue first calls Update, which moves the shared
 * offset and, at the end of the roll, makes the target current and starts the bright blink. Setup
 * must have cut the digits first, since a zero digit size draws nothing.
 */
#include "objects/effects/rolling_number.h"

#include <algorithm>
#include <cstdlib>

#include "display/pictures/dib.h"
#include "display/vb/vb.h"

CRollingNumber::CRollingNumber()
    : m_nValue(0), m_nDrawVB(-1), m_nTarget(0), m_nCurrent(0), m_nDigitCount(0), m_nLoadedCount(0), m_nRollOffset(0) {}

CRollingNumber::~CRollingNumber() { Release(); }

int CRollingNumber::Setup(int value, int x, int y, const char* digitPicture, int digitCount, int vb) {
  m_nValue = value;
  m_nDigitCount = std::clamp(digitCount, 0, kMaxDigits);
  m_nDrawVB = vb;
  m_nCurrent = m_nTarget = 0;
  m_nRollOffset = 0;
  Place(x, y, 0, 0);
  // Set before the picture is tried, so Release goes over all ten images even after a failed load.
  m_nLoadedCount = kDigitImages;
  CDib picture;
  if (digitPicture == nullptr || !picture.LoadFile(digitPicture)) return 0;
  const int width = picture.GetWidth() / kDigitImages;
  const int height = picture.GetHeight();
  if (width < 1 || height < 1) return 0;
  for (int i = 0; i < kDigitImages; ++i) m_Digits[i].FSetSpriteFromRect(width, height, &picture, i * width, 0, 0);
  SetFrames(0, kDigitImages - 1, m_Digits);
  SetFrameTimeLimit(0);
  return 1;
}

void CRollingNumber::Release() {
  for (int i = 0; i < m_nLoadedCount && i < kDigitImages; ++i) m_Digits[i].Release();
}

std::array<int, CRollingNumber::kMaxDigits> CRollingNumber::SplitDigits(int value, int count) {
  std::array<int, kMaxDigits> digits{};
  // Widened first because the magnitude of the smallest int does not fit an int. The value 305
  // with count 4 gives 5, 0, 3, 0.
  long long rest = std::llabs(static_cast<long long>(value));
  for (int i = 0; i < std::min(count, kMaxDigits); ++i) {
    digits[static_cast<size_t>(i)] = static_cast<int>(rest % 10);
    rest /= 10;
  }
  return digits;
}

void CRollingNumber::Update() {
  if (m_nCurrent == m_nTarget) {
    m_nRollOffset = 0;
    return;
  }
  m_nRollOffset += kRollRowsPerDraw;
  // With digits 32 rows high the offset goes 3, 6 and so on to 33, so the roll ends on the
  // eleventh step; the next Update zeroes the offset.
  if (m_nRollOffset >= m_Digits[0].mHeight) {
    StartBlinkingFor(kBrightDrawsAfterRoll);
    m_nCurrent = m_nTarget;
  }
}

void CRollingNumber::DrawValue(int vb) {
  Update();
  const auto target = SplitDigits(m_nTarget, m_nDigitCount);
  const auto current = SplitDigits(m_nCurrent, m_nDigitCount);
  // Asked once per draw, so the settled digits brighten together.
  const bool bright = BlinkStep();
  const int width = m_Digits[0].mWidth;
  const int height = m_Digits[0].mHeight;
  if (width < 1 || height < 1) return;
  // A roll offset never passes the digit's height.
  const int offset = std::clamp(m_nRollOffset, 0, height);
  for (int i = 0; i < m_nDigitCount; ++i) {
    // Index 0 is the units digit and goes rightmost: with three digits 20 wide it is drawn at m_nX
    // + 40.
    const int x = m_nX + (m_nDigitCount - 1 - i) * width;
    CSprite& now = m_Digits[current[static_cast<size_t>(i)]];
    CSprite& next = m_Digits[target[static_cast<size_t>(i)]];
    if (current[static_cast<size_t>(i)] != target[static_cast<size_t>(i)]) {
      // The old digit without its top rows, and under it the new digit's
      // top rows: the new one pushes the old one up.
      if (height - offset > 0) {
        // At height 30 and offset 9, old rows 9-29 fill the top 21 rows and new rows 0-8 follow
        // from m_nY + 21.
        DrawImagePartTransparent(vb, now.mBitmap.get(), x, m_nY, 0, offset, width, height, width, height - offset);
      }
      if (offset > 0) {
        DrawImagePartTransparent(vb, next.mBitmap.get(), x, m_nY + height - offset, 0, 0, width, height, width, offset);
      }
    } else if (bright) {
      now.DrawBrightBy(x, m_nY, vb, kDigitBrightDelta);
    } else {
      now.Draw(x, m_nY, vb);
    }
  }
  // An outline one pixel outside the digits.
  if (m_nDigitCount > 0) {
    DrawRectangle(vb, m_nX - 1, m_nY - 1, m_nX + m_nDigitCount * width, m_nY + height, kOutlineGrey, kOutlineGrey,
                  kOutlineGrey, 1);
  }
}
