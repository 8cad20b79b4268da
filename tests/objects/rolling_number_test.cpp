// CRollingNumber: changed digits roll three rows a draw until the new value
// stands, then five bright draws; digits are split units first with leading
// zeros; and CWaveAnimation's 14 frames.
#include "objects/effects/rolling_number.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/vb/vb.h"
#include "objects/effects/wave_animation.h"
#include "tests/objects/object_fixture.h"

namespace {

using objecttest::Rgb8;

constexpr int kDigitWidth = 12;
constexpr int kDigitHeight = 21;  // seven draws of three rows
constexpr int kX = 200, kY = 100;

// Digit d is flat green 20 + 20 d (no red, so brightening shows in red).
Rgb8 DigitPicture(int x, int) { return {0, static_cast<uint8_t>(20 + 20 * (x / kDigitWidth)), 0}; }

class RollingNumberTest : public objecttest::ObjectTest {
 protected:
  void SetUp() override {
    ObjectTest::SetUp();
    g_bBlitMode = 1;
    PutPicture("bitmap\\digits.jpg", 10 * kDigitWidth, kDigitHeight, DigitPicture);
  }
  void TearDown() override {
    g_bBlitMode = 0;
    ObjectTest::TearDown();
  }
  // The digit a pixel shows, -1 for none, 10 + digit when brightened.
  int DigitAt(int x, int y) const {
    const uint16_t p = At(x, y);
    if (p == 0) return -1;
    if (objecttest::Red(p) > 100) return 10;
    const int d = (objecttest::Green(p) - 20 + 10) / 20;
    return d;
  }
  // Rows of the digit cell `cell` (0 leftmost) showing each digit.
  std::vector<int> Column(int cell) const {
    std::vector<int> column;
    for (int row = 0; row < kDigitHeight; ++row) column.push_back(DigitAt(kX + cell * kDigitWidth + 5, kY + row));
    return column;
  }
  static std::vector<int> Rows(int oldDigit, int newDigit, int newRows) {
    std::vector<int> rows(kDigitHeight - newRows, oldDigit);
    rows.insert(rows.end(), newRows, newDigit);
    return rows;
  }
};

TEST(RollingDigits, SplitUnitsFirstWithLeadingZeros) {
  struct Case {
    int value, count;
    std::vector<int> digits;
  };
  const Case cases[] = {
      {19, 2, {9, 1}},       {20, 2, {0, 2}},         {7, 3, {7, 0, 0}},   {12345, 3, {5, 4, 3}},
      {0, 1, {0}},           {-42, 2, {2, 4}},        {2147483647, 10, {7, 4, 6, 3, 8, 4, 7, 4, 1, 2}},
      {-2147483647 - 1, 10, {8, 4, 6, 3, 8, 4, 7, 4, 1, 2}},
  };
  for (const Case& c : cases) {
    const auto digits = CRollingNumber::SplitDigits(c.value, c.count);
    EXPECT_EQ(std::vector<int>(digits.begin(), digits.begin() + c.count), c.digits) << c.value;
  }
}

TEST_F(RollingNumberTest, NineteenToTwentyRollsBothDigitsTogether) {
  CRollingNumber number;
  ASSERT_EQ(number.Setup(0, kX, kY, "bitmap\\digits.jpg", 2, screen_), 1);
  number.SetCurrent(19);
  number.SetTarget(19);
  number.Draw();
  EXPECT_EQ(Column(0), Rows(1, 1, 0));
  EXPECT_EQ(Column(1), Rows(9, 9, 0));
  number.SetTarget(20);
  // Six draws of rolling, the new digits coming up three rows a draw.
  for (int draw = 1; draw <= 6; ++draw) {
    Clear();
    number.Draw();
    EXPECT_EQ(Column(0), Rows(1, 2, 3 * draw)) << "draw " << draw;
    EXPECT_EQ(Column(1), Rows(9, 0, 3 * draw)) << "draw " << draw;
  }
  // The seventh completes the roll; then five bright draws among the next.
  std::vector<int> bright;
  for (int draw = 7; draw <= 16; ++draw) {
    Clear();
    number.Draw();
    EXPECT_EQ(number.m_nCurrent, 20);
    bright.push_back(DigitAt(kX + 5, kY + 10) == 10 ? 1 : 0);
    if (!bright.back()) {
      EXPECT_EQ(Column(0), Rows(2, 2, 0));
      EXPECT_EQ(Column(1), Rows(0, 0, 0));
    }
  }
  EXPECT_EQ(bright, (std::vector<int>{1, 1, 0, 0, 0, 1, 1, 1, 0, 0}));
  EXPECT_EQ(number.m_bBlinking, 0);
  EXPECT_EQ(number.m_nRollOffset, 0);
}

TEST_F(RollingNumberTest, TargetEqualToCurrentStopsTheRollAtOnce) {
  CRollingNumber number;
  ASSERT_EQ(number.Setup(0, kX, kY, "bitmap\\digits.jpg", 2, screen_), 1);
  number.SetCurrent(5);
  number.SetTarget(6);
  number.Draw();
  number.Draw();
  EXPECT_EQ(number.m_nRollOffset, 6);
  number.SetTarget(5);
  Clear();
  number.Draw();
  EXPECT_EQ(number.m_nRollOffset, 0);
  EXPECT_EQ(Column(1), Rows(5, 5, 0));
  EXPECT_EQ(number.m_bBlinking, 0);
}

TEST_F(RollingNumberTest, ShowsTheLowestDigitsInAnOutline) {
  CRollingNumber number;
  ASSERT_EQ(number.Setup(0, kX, kY, "bitmap\\digits.jpg", 3, screen_), 1);
  number.SetCurrent(12345);
  number.SetTarget(12345);
  number.Draw();
  EXPECT_EQ(Column(0), Rows(3, 3, 0));
  EXPECT_EQ(Column(1), Rows(4, 4, 0));
  EXPECT_EQ(Column(2), Rows(5, 5, 0));
  // The outline runs one pixel outside the digits, in grey 16.
  const uint16_t grey = objecttest::Pack(16, 16, 16);
  EXPECT_EQ(At(kX - 1, kY - 1), grey);
  EXPECT_EQ(At(kX + 3 * kDigitWidth, kY + kDigitHeight), grey);
  EXPECT_EQ(At(kX + 10, kY - 1), grey);
  EXPECT_EQ(At(kX - 2, kY + 5), 0);
}

TEST_F(RollingNumberTest, BadSetUpDrawsNothing) {
  CRollingNumber missing;
  EXPECT_EQ(missing.Setup(0, kX, kY, "bitmap\\none.jpg", 2, screen_), 0);
  missing.SetTarget(7);
  for (int i = 0; i < 3; ++i) missing.Draw();
  EXPECT_TRUE(rastertest::Painted(screen_).empty());
  EXPECT_EQ(missing.m_nCurrent, 7);  // with no digit height the roll ends at once

  // A digit count beyond any int is held to ten digits.
  CRollingNumber wide;
  ASSERT_EQ(wide.Setup(0, 0, 300, "bitmap\\digits.jpg", 1000, screen_), 1);
  EXPECT_EQ(wide.m_nDigitCount, CRollingNumber::kMaxDigits);
  wide.SetCurrent(-5);
  wide.Draw();
  EXPECT_EQ(DigitAt(9 * kDigitWidth + 5, 310), 5);
  EXPECT_EQ(DigitAt(5, 310), 0);
}

class WaveAnimationTest : public objecttest::ObjectTest {};

TEST_F(WaveAnimationTest, FourteenFramesLoop) {
  // Frame n of the 14 is green 10 n + 50; 196 pixels wide, 14 each.
  PutPicture("bitmap\\rb\\snwaveb.jpg", 196, 10,
             [](int x, int) { return Rgb8{0, static_cast<uint8_t>(50 + 10 * (x / 14)), 0}; });
  CWaveAnimation wave;
  ASSERT_EQ(wave.Setup(3, 30, 40), 1);
  EXPECT_EQ(wave.m_nValue, 3);
  EXPECT_EQ(wave.m_nX, 30);
  EXPECT_EQ(wave.m_nY, 40);
  EXPECT_EQ(wave.GetWidth(), 14);
  EXPECT_EQ(wave.m_nLastFrame, 0);
  wave.Animate();
  EXPECT_EQ(wave.m_nFirstFrame, 0);
  EXPECT_EQ(wave.m_nLastFrame, 13);
  std::vector<int> frames;
  for (int i = 0; i < 15; ++i) {
    wave.CGameObject::Animate();
    Clear();
    wave.Draw();
    frames.push_back((objecttest::Green(At(35, 45)) - 50 + 5) / 10);
  }
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 0, 1}));
  wave.Release();
  Clear();
  wave.Draw();
  EXPECT_TRUE(rastertest::Painted(screen_).empty());
}

TEST_F(WaveAnimationTest, MissingPictureDrawsNothing) {
  CWaveAnimation wave;
  EXPECT_EQ(wave.Setup(0, 0, 0), 0);
  wave.Animate();
  for (int i = 0; i < 20; ++i) {
    wave.CGameObject::Animate();
    wave.Draw();
  }
  EXPECT_TRUE(rastertest::Painted(screen_).empty());
}

}  // namespace
