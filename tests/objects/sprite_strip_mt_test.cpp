// Cutting strips into CMySpriteMT frames: one picture into equal columns,
// and a bird's strips one after another into the bee's frame ranges.
#include <gtest/gtest.h>

#include <array>

#include "objects/anim/bee_mt.h"
#include "objects/anim/my_sprite_mt.h"
#include "tests/objects/object_fixture.h"

namespace {

// Column colours of a strip: red, green, blue, white, each `width` wide.
objecttest::Rgb8 Column(int x, int width) {
  switch (x / width) {
    case 0: return {250, 0, 0};
    case 1: return {0, 250, 0};
    case 2: return {0, 0, 250};
    default: return {250, 250, 250};
  }
}

using SpriteStripTest = objecttest::ObjectTest;

TEST_F(SpriteStripTest, AStripIsCutIntoEqualColumnsEachAFrameAtThePlace) {
  PutPicture("bitmap\\strip.jpg", 48, 10, [](int x, int) { return Column(x, 16); });
  std::array<CMySpriteMT, 3> frames;
  ASSERT_EQ(LoadSpriteStripMT("bitmap\\strip.jpg", frames, 20, 30, 0), 1);
  const int expected[3][3] = {{250, 0, 0}, {0, 250, 0}, {0, 0, 250}};
  for (size_t i = 0; i < frames.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(frames[i].m_Sprite.GetWidth(), 16);
    EXPECT_EQ(frames[i].m_Sprite.GetHeight(), 10);
    EXPECT_EQ(frames[i].m_nX, 20);
    Clear();
    frames[i].Draw(0);
    const uint16_t p = At(28, 35);
    EXPECT_NEAR(objecttest::Red(p), expected[i][0], 30);
    EXPECT_NEAR(objecttest::Green(p), expected[i][1], 30);
    EXPECT_NEAR(objecttest::Blue(p), expected[i][2], 30);
  }
  // A missing picture leaves the frames empty.
  EXPECT_EQ(LoadSpriteStripMT("bitmap\\none.jpg", frames, 0, 0, 0), 0);
  EXPECT_EQ(frames[0].m_Sprite.GetWidth(), 0);
}

TEST_F(SpriteStripTest, BirdStripsFillConsecutiveFramesAndAMissingOneLeavesItsFramesEmpty) {
  PutPicture("bitmap\\hover.jpg", 40, 8, [](int x, int) { return Column(x, 10); });
  PutPicture("bitmap\\fly.jpg", 20, 8, [](int x, int) { return Column(x + 30, 10); });
  std::array<CMySpriteMT, 9> frames;
  const BeeStrip strips[] = {{"bitmap\\hover.jpg", 4}, {"bitmap\\missing.jpg", 3}, {"bitmap\\fly.jpg", 2},
                             {"bitmap\\hover.jpg", 4}};
  // The last strip does not fit in the nine frames and is left out.
  EXPECT_EQ(LoadBirdBitmaps(frames, strips, 0), 6);
  for (int i : {0, 1, 2, 3, 7, 8}) EXPECT_EQ(frames[static_cast<size_t>(i)].m_Sprite.GetWidth(), 10) << i;
  for (int i : {4, 5, 6}) EXPECT_EQ(frames[static_cast<size_t>(i)].m_Sprite.GetWidth(), 0) << i;
  Clear();
  frames[7].DrawXY(0, 0, 0);
  EXPECT_GT(objecttest::Red(At(5, 4)), 200);
  EXPECT_GT(objecttest::Blue(At(5, 4)), 200);
}

}  // namespace
