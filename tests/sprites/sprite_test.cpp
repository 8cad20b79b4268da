// The sprite record: copying out of a picture, the program-wide list,
// brightened and scaled copies, reading pixels and drawing.
#include <cstring>
#include <memory>

#include "tests/sprites/sprite_fixture.h"

namespace spritetest {
namespace {

using rastertest::FillSlot;
using rastertest::Painted;
using rastertest::Pixel16;

// A block of w x h is cut from a 10 x 8 picture at (x, y). The sprite keeps the size asked for,
// and what lies outside the picture becomes 0. Rows count upwards from the bottom, so 4 rows from
// y = 6 run past the top. With (-2, -3) and 4 x 4, just the picture pixels (0, 0) and (1, 0)
// arrive, in sprite row 3, columns 2 and 3.
TEST_F(SpriteTest, CopyTakesOnlyWhatLiesInThePicture) {
  constexpr int kW = 10, kH = 8;
  struct Case {
    const char* name;
    int w, h, x, y;
  };
  const Case cases[] = {
      {"inside", 4, 3, 2, 1}, {"the whole picture", 10, 8, 0, 0}, {"past the right edge", 5, 2, 8, 0},
      {"past the top", 3, 4, 0, 6}, {"before the left and bottom", 4, 4, -2, -3}, {"wholly outside", 3, 3, 20, 20},
  };
  // Exactly the picture's pixels on the heap: a read outside is caught.
  const std::vector<uint16_t> numbered = Numbered(kW, kH);
  std::unique_ptr<uint16_t[]> picture(new uint16_t[numbered.size()]);
  std::copy(numbered.begin(), numbered.end(), picture.get());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CSprite sprite;
    ASSERT_EQ(sprite.FSetSprite(c.w, c.h, picture.get(), c.x, c.y, kW, kH, 0, 2), 1);
    EXPECT_EQ(sprite.GetWidth(), c.w);
    EXPECT_EQ(sprite.GetHeight(), c.h);
    const auto* pixels = static_cast<const uint16_t*>(sprite.mBitmap.get());
    for (int r = 0; r < c.h; ++r) {
      for (int col = 0; col < c.w; ++col) {
        const int px = c.x + col, py = c.y + r;
        const uint16_t expected = (px >= 0 && px < kW && py >= 0 && py < kH) ? NumberAt(px, py) : 0;
        ASSERT_EQ(pixels[r * c.w + col], expected) << "row " << r << " column " << col;
      }
    }
  }
  CSprite none;
  ASSERT_EQ(none.FSetSprite(3, 2, nullptr, 0, 0, kW, kH, 0, 2), 1) << "no picture: a transparent block";
  // Index 5 is the last pixel of the 3 x 2 block, so the whole block must exist without a source
  // to copy from.
  EXPECT_EQ(static_cast<const uint16_t*>(none.mBitmap.get())[5], 0);
}

// Two row layouts for one-byte pixels: FSetSprite takes the 5-byte rows as they stand, while
// SetSpriteData expects 3-pixel rows padded to 4 bytes.
TEST_F(SpriteTest, OneBytePixelsAndRowLengths) {
  const std::vector<uint8_t> picture = {1, 2, 3, 4, 5,    //
                                        6, 7, 8, 9, 10,   //
                                        11, 12, 13, 14, 15};
  CSprite sprite;
  sprite.FSetSprite(2, 2, picture.data(), 3, 1, 5, 3, 7, 1);
  EXPECT_EQ(sprite.mBytesPerPixel, 1);
  // The block starts at column 3 of row 1, so it takes 9, 10 from that row and 14, 15 from the row
  // above it.
  EXPECT_EQ(std::vector<uint8_t>(static_cast<const uint8_t*>(sprite.mBitmap.get()),
                                 static_cast<const uint8_t*>(sprite.mBitmap.get()) + 4),
            std::vector<uint8_t>({9, 10, 14, 15}));
  // Line 1 is the top line: the picture's row 2.
  EXPECT_EQ(sprite.GetBit(0, 1), 14);
  EXPECT_EQ(sprite.GetBit(1, 2), 10);
  EXPECT_EQ(sprite.GetTransColor(), 7);
  // A one-byte sprite is not put on a 16-bit buffer (it would be misread).
  FillSlot(buffer_, 0);
  sprite.Draw(0, 0, buffer_);
  EXPECT_TRUE(Painted(buffer_).empty());

  CKSprite aligned;
  aligned.SetSpriteData(2, 2, picture.data(), 1, 0, 3, 3, 1, 0, 1, 0);  // rows of 4 bytes
  // Row 1 starts at byte 4, so columns 1 and 2 hold 6, 7. Rows taken as 3 bytes long would give 5,
  // 6 instead.
  EXPECT_EQ(std::vector<uint8_t>(static_cast<const uint8_t*>(aligned.mBitmap.get()),
                                 static_cast<const uint8_t*>(aligned.mBitmap.get()) + 4),
            std::vector<uint8_t>({2, 3, 6, 7}));
}

TEST_F(SpriteTest, GetBitCountsLinesFromTheTopAndStaysInside) {
  const std::vector<uint16_t> picture = Numbered(4, 3);
  CSprite sprite;
  sprite.FSetSprite(4, 3, picture.data(), 0, 0, 4, 3, 0, 2);
  struct Case {
    int x, y;
    int expected;
  };
  const Case cases[] = {{0, 1, NumberAt(0, 2)}, {3, 3, NumberAt(3, 0)}, {2, 2, NumberAt(2, 1)},
                        {0, 0, 0},              {0, 4, 0},              {-1, 1, 0},
                        {4, 1, 0},              {1, -5, 0}};
  for (const Case& c : cases) EXPECT_EQ(sprite.GetBit(c.x, c.y), c.expected) << c.x << "," << c.y;
  CSprite empty;
  EXPECT_EQ(empty.GetBit(0, 1), 0);
}

// Follows the list from filling to release. GMaxSpritesInArray is the index of the last entry, not
// a count: it is kMaxSprites - 1 when full and -1 when empty. Each step builds on the state the
// one before it left, so the order matters.
TEST_F(SpriteTest, TheListHoldsAThousandAndReleasesThemAll) {
  const std::vector<uint16_t> picture = Numbered(4, 4);
  std::vector<std::unique_ptr<CSprite>> sprites;
  for (int i = 0; i < kMaxSprites; ++i) {
    sprites.push_back(std::make_unique<CSprite>());
    sprites.back()->FSetSprite(2, 2, picture.data(), 0, 0, 4, 4, 0, 2);
  }
  EXPECT_EQ(GMaxSpritesInArray, kMaxSprites - 1);
  CSprite extra;
  // The message box text arrives on stderr here, so the capture has to start before the call that
  // overflows the list.
  testing::internal::CaptureStderr();
  EXPECT_EQ(extra.FSetSprite(2, 2, picture.data(), 0, 0, 4, 4, 0, 2), 1) << "still usable";
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "message box: ERROR: Too many sprites\n");
  EXPECT_EQ(GMaxSpritesInArray, kMaxSprites - 1);
  // The flag is set although the list had no room, so mRegistered alone does not prove that a
  // sprite is in GSpriteArray.
  EXPECT_EQ(extra.mRegistered, 1);
  // Setting a listed sprite up again does not list it twice.
  sprites[10]->FSetSprite(3, 3, picture.data(), 0, 0, 4, 4, 0, 2);
  EXPECT_EQ(GMaxSpritesInArray, kMaxSprites - 1);

  // Removing any sprite works, and keeps the order of the rest.
  EXPECT_EQ(RemoveSpriteFromArray(sprites[500].get()), 1);
  // A second removal of the same sprite reports 0 and must leave the count alone, which the check
  // for kMaxSprites - 2 below confirms.
  EXPECT_EQ(RemoveSpriteFromArray(sprites[500].get()), 0);
  // The entries behind the gap move down by one, so the sprite after the removed one now sits at
  // index 500.
  EXPECT_EQ(GSpriteArray[500], sprites[501].get());
  EXPECT_EQ(GMaxSpritesInArray, kMaxSprites - 2);
  sprites[0].reset();  // destroying a sprite takes it off the list
  EXPECT_EQ(GSpriteArray[0], sprites[1].get());
  EXPECT_EQ(GMaxSpritesInArray, kMaxSprites - 3);

  EXPECT_EQ(ReleaseAllSprites(), 1);
  EXPECT_EQ(GMaxSpritesInArray, -1);
  // The empty list finds nothing (and, under the sanitizers, forms no
  // pointer before its array).
  EXPECT_EQ(RemoveSpriteFromArray(sprites[500].get()), 0);
  // Starts at 1 because sprites[0] was reset to null above, and skips 500 because that sprite had
  // left the list before the release.
  for (size_t i = 1; i < sprites.size(); ++i) {
    if (i == 500) continue;
    ASSERT_EQ(sprites[i]->mBitmap, nullptr) << i;
    ASSERT_EQ(sprites[i]->mRegistered, 0) << i;
  }
  EXPECT_NE(sprites[500]->mBitmap, nullptr) << "taken off the list by hand: not released";
  EXPECT_NE(extra.mBitmap, nullptr) << "refused by the list: not released";
  // The refused sprite counts as registered: set up again, it stays off
  // the list although there is room now.
  extra.FSetSprite(2, 2, picture.data(), 0, 0, 4, 4, 0, 2);
  EXPECT_EQ(GMaxSpritesInArray, -1);
}

// Each channel moves by delta and is held to 30..255. For (100, 50, 200) by -60 that is 40, -10
// raised to 30, and 140. The lower bound matters because a pixel of 0 means transparent: a colour
// darkened to 0 would vanish from the sprite.
TEST_F(SpriteTest, BrighteningClampsAndKeepsPixelsVisible) {
  struct Case {
    int r, g, b, delta;
    int er, eg, eb;  // expected channels, before packing
  };
  const Case cases[] = {
      {8, 8, 8, -60, 30, 30, 30},        {100, 50, 200, -60, 40, 30, 140}, {200, 230, 250, 80, 255, 255, 255},
      {100, 0, 40, 80, 180, 80, 120},    {255, 255, 255, 0, 255, 255, 255}, {0, 0, 8, -300, 30, 30, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.r << "," << c.g << "," << c.b << " by " << c.delta);
    const std::vector<uint16_t> picture = {0, Pack(c.r, c.g, c.b)};
    CSprite sprite;
    sprite.FSetSprite(2, 1, picture.data(), 0, 0, 2, 1, 0, 2);
    sprite.Prebrighten(c.delta);
    const auto* bright = static_cast<const uint16_t*>(sprite.mBrightBitmap.get());
    EXPECT_EQ(bright[0], 0) << "transparent stays transparent";
    int r, g, b;
    // The expected value starts from the unpacked channels, not from c.r, c.g and c.b, because
    // packing into 16 bits has already dropped some low bits.
    rl_unpackrgb(picture[1], r, g, b);
    auto clamp = [](int v) { return std::clamp(v, 30, 255); };
    EXPECT_EQ(bright[1], Pack(clamp(r + c.delta), clamp(g + c.delta), clamp(b + c.delta)));
    int br, bg, bb;
    rl_unpackrgb(bright[1], br, bg, bb);
    // The bound is 24 rather than 30 because packing costs low bits: 30 without its lowest three
    // bits is 24.
    EXPECT_GE(std::min({br, bg, bb}), 24) << "no channel near 0";
    EXPECT_NE(bright[1], 0);
  }
}

// The sprite holds a single brightened copy together with the delta it was made for. Drawing again
// with the same delta reuses it, and a different delta replaces it, as the change from
// kBrightDelta to kDarkDelta shows.
TEST_F(SpriteTest, BrightCopyIsBuiltOnceForItsDelta) {
  const std::vector<uint16_t> picture = Numbered(6, 5);
  CSprite sprite;
  sprite.FSetSprite(6, 5, picture.data(), 0, 0, 6, 5, 0, 2);
  sprite.DrawBright(10, 10, buffer_);
  const void* first = sprite.mBrightBitmap.get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(sprite.mBrightDelta, CSprite::kBrightDelta);
  sprite.DrawBright(12, 10, buffer_);
  EXPECT_EQ(sprite.mBrightBitmap.get(), first) << "the same copy reused";
  sprite.DrawDarkDefault(0, 0);
  EXPECT_EQ(sprite.mBrightDelta, CSprite::kDarkDelta);
  // The pixels drawn are the brightened ones.
  FillSlot(buffer_, 0);
  sprite.DrawBrightBy(0, 0, buffer_, 20);
  const auto* bright = static_cast<const uint16_t*>(sprite.mBrightBitmap.get());
  EXPECT_EQ(Pixel16(buffer_, 0, 4), bright[0]);
  EXPECT_NE(bright[0], picture[0]);

  // A one-byte sprite's copy keeps its bytes and reads no further.
  const std::vector<uint8_t> bytes = {3, 0, 7};
  CSprite small;
  small.FSetSprite(3, 1, bytes.data(), 0, 0, 3, 1, 0, 1);
  small.Prebrighten(80);
  // The copy is compared over 3 bytes, one for each pixel. Neither the 0 byte nor the others may
  // change, even with a delta of 80.
  EXPECT_EQ(0, std::memcmp(small.mBrightBitmap.get(), bytes.data(), 3));
}

TEST_F(SpriteTest, ScaledCopies) {
  const std::vector<uint16_t> picture = Numbered(33, 20);
  CSprite sprite;
  sprite.FSetSprite(33, 20, picture.data(), 0, 0, 33, 20, 0, 2);
  struct Case {
    int percent, width, height;
  };
  // Sizes are rounded down: 33 at 50 percent is 16.5 and gives 16, and 20 at 33 percent is 6.6 and
  // gives 6. At 1 percent both sides come to 0 and no scaled bitmap is kept.
  for (Case c : {Case{50, 16, 10}, Case{100, 33, 20}, Case{150, 49, 30}, Case{33, 10, 6}, Case{1, 0, 0}}) {
    SCOPED_TRACE(c.percent);
    sprite.DrawScaled(c.percent);
    EXPECT_EQ(sprite.mScaledWidth, c.width);
    EXPECT_EQ(sprite.mScaledHeight, c.height);
    EXPECT_EQ(sprite.mScalePercent, c.percent);
    EXPECT_EQ(sprite.mScaledBitmap != nullptr, c.width > 0);
  }
  // Drawn at a size: the copy is kept while the size stays.
  FillSlot(buffer_, 0);
  sprite.DrawScaledTo(5, 6, 66, 40);
  const void* copy = sprite.mScaledBitmap.get();
  sprite.DrawScaledTo(5, 6, 66, 40);
  EXPECT_EQ(sprite.mScaledBitmap.get(), copy);
  std::set<std::pair<int, int>> expected;
  for (int y = 6; y < 46; ++y)
    for (int x = 5; x < 71; ++x) expected.insert({x, y});
  EXPECT_EQ(Painted(buffer_), expected);
  // Doubled: each source pixel covers 2 x 2; the top-left one is source
  // column 0 of the top row.
  EXPECT_EQ(Pixel16(buffer_, 5, 6), NumberAt(0, 19));
  EXPECT_EQ(Pixel16(buffer_, 6, 7), NumberAt(0, 19));
  // The far corner checks the other end of the scaling: the last column, 32, of the bottom row,
  // which is memory row 0.
  EXPECT_EQ(Pixel16(buffer_, 70, 45), NumberAt(32, 0));

  CKSprite scaledAtOnce;
  // The last argument is a percentage applied during setup, so the 10 x 10 sprite has its 5 pixel
  // wide copy before anything is drawn.
  scaledAtOnce.SetSpriteData(10, 10, picture.data(), 0, 0, 33, 20, 0, 0, 2, 50);
  EXPECT_EQ(scaledAtOnce.mScaledWidth, 5);
  EXPECT_NE(scaledAtOnce.mScaledBitmap, nullptr);
}

// The draws run while another buffer is active. Each must paint buffer_ with the sprite's top-left
// corner at (x, y) and then make the other buffer active again. The table also records which draws
// skip transparent pixels and which obey the clip rectangle.
TEST_F(SpriteTest, DrawsPlaceTheTopLeftAndGiveTheBufferBack) {
  std::vector<uint16_t> picture = Numbered(5, 4);
  picture[0] = 0;  // bottom-left pixel transparent
  CSprite sprite;
  sprite.FSetSprite(5, 4, picture.data(), 0, 0, 5, 4, 0, 2);
  const int other = MakeActiveBuffer(40, 40);
  struct Case {
    const char* name;
    std::function<void()> draw;
    int x, y;
    bool bottomLeftDrawn;
    bool clipped;
  };
  const Case cases[] = {
      {"Draw", [&] { sprite.Draw(3, 7, buffer_); }, 3, 7, false, true},
      {"DrawOpaque", [&] { sprite.DrawOpaque(3, 7, buffer_); }, 3, 7, true, false},
      {"DrawDefault", [&] { sprite.DrawDefault(190, 98); }, 190, 98, false, true},
      {"DrawInRect, fitting exactly", [&] { sprite.DrawInRect(195, 96, buffer_, 200, 100); }, 195, 96, false, false},
  };
  rl_setactivebuffer(buffer_);
  // The clip belongs to the active buffer, hence the switch around this call. Column 192 is the
  // last one inside: DrawDefault at x = 190 shows three of its five columns, while DrawInRect at
  // 195 ignores the clip and shows all five.
  rl_setcliprect(0, 192, 0, 99);
  rl_setactivebuffer(other);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The background is 1, not 0, so that a transparent pixel left out can be told from a 0 that
    // was really written.
    FillSlot(buffer_, 0x0001);
    c.draw();
    EXPECT_EQ(rl_getactivebuffer(), other);
    for (int r = 0; r < 4; ++r) {
      for (int col = 0; col < 5; ++col) {
        const int x = c.x + col, y = c.y + 3 - r;  // memory row r is line 3 - r from the top
        if (x >= 200 || y >= 100) continue;
        uint16_t expected = picture[r * 5 + col];
        if (expected == 0 && !c.bottomLeftDrawn) expected = 0x0001;
        if (c.clipped && x > 192) expected = 0x0001;
        ASSERT_EQ(Pixel16(buffer_, x, y), expected) << x << "," << y;
      }
    }
  }
  // One pixel past maxX or maxY, or above or left of 0: nothing.
  for (auto [x, y] : {std::pair{196, 96}, {195, 97}, {-1, 0}, {0, -1}}) {
    FillSlot(buffer_, 0x0001);
    // At x = 196 the right edge is 196 + 5 = 201, one past 200. The whole sprite is then left out
    // rather than cut at the edge.
    sprite.DrawInRect(x, y, buffer_, 200, 100);
    EXPECT_TRUE(Painted(buffer_, 0x0001).empty()) << x << "," << y;
  }
  // No buffer: nothing, and the active one stays.
  sprite.Draw(0, 0, 31);
  EXPECT_EQ(rl_getactivebuffer(), other);
}

// A strip of 100 columns in 3 frames gives 100 / 3 = 33 columns each. Frame i starts at column 33
// * i, so frame 2 covers 66 to 98 and column 99 belongs to none.
TEST_F(SpriteTest, FramesOfAStripDropTheRemainder) {
  const std::vector<uint16_t> picture = Numbered(100, 3);
  CKSprite frames[3];
  for (int i = 0; i < 3; ++i) frames[i].SetSpriteFrame(3, picture.data(), i, 100, 3, 0, 0, 2, 0);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(frames[i].GetWidth(), 33);
    EXPECT_EQ(frames[i].GetHeight(), 3);
    // The two pixels are opposite corners: bottom left, then top right. Together they pin down
    // where a frame starts and ends in the strip.
    EXPECT_EQ(frames[i].GetBit(0, 3), NumberAt(33 * i, 0));
    EXPECT_EQ(frames[i].GetBit(32, 1), NumberAt(33 * i + 32, 2));
  }
}

}  // namespace
}  // namespace spritetest
