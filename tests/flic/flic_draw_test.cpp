// Drawing frames into raster buffers: the 16-bit colours, value 0 and the
// substitute as pixel 0, opaque, transparent, clipped and inside-only
// draws, the active buffer kept; the frame sounds one frame late; and the
// index map of the extra player.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "tests/flic/flic_fixture.h"

namespace flictest {
namespace {

using rastertest::Pixel16;

// Drops the low bits, so pure red gives 31 << 11 = 0xF800, while (1, 1, 1) and (2, 2, 2) both give
// 0.
uint16_t Rgb565(const FlicColor& c) {
  return static_cast<uint16_t>(((c.red >> 3) << 11) | ((c.green >> 2) << 5) | (c.blue >> 3));
}

constexpr uint8_t kDrawSub = 9;      // the grey nearest entry 0's black
// Packs to 0 in 5-6-5, so a check for pixel 0 covers the marker as well as value 0 and the
// substitute.
constexpr uint8_t kMarker = 40;  // colour (2, 2, 2)

// Entries 200 to 202 are pure primaries, so a swapped channel or a wrong bit layout shows in the
// pixel. Entry 9 is nearer to black than the marker, which keeps it the substitute.
FlicPalette DrawPalette() {
  FlicPalette palette = RampPalette();
  palette[0] = {0, 0, 0};
  palette[kDrawSub] = {1, 1, 1};
  palette[kMarker] = {2, 2, 2};
  palette[200] = {255, 0, 0};
  palette[201] = {0, 255, 0};
  palette[202] = {0, 0, 255};
  return palette;
}

// 4x3: a red, green and blue pixel, value 0, the substitute, the marker.
const FlicPicture kPicture = Rows({{200, 201, 202, 0}, {kDrawSub, kMarker, 201, 201}, {202, 202, 200, 0}});

// The screen pixel the frame's (x, y) gets drawn opaque.
uint16_t OpaquePixel(int x, int y) {
  const uint8_t v = kPicture[static_cast<size_t>(y) * 4 + x];
  return v == 0 || v == kDrawSub ? 0 : Rgb565(DrawPalette()[v]);
}

class Drawing : public FlicTest {
 protected:
  // Opens the 4x3 animation (one frame, read) at (x, y).
  void Open(CFlcPlay& player, std::optional<int> transparent, int x, int y) {
    FlicWriter writer(4, 3);
    writer.AddFrame(kPicture, DrawPalette());
    FlicScript script;
    script.transparentIndex = transparent;
    script.position = {{x, y}};
    ASSERT_EQ(player.OpenScript(WriteAnimation("draw", writer, script).c_str(), 640, 480, &sound_), 1);
    ASSERT_EQ(player.ReadNextFrame(), 1);
    // OpaquePixel counts on this index; with another substitute its expected values would be
    // wrong.
    ASSERT_EQ(player.GetSubstituteIndex(), kDrawSub);
  }
  // Checks the 4x3 block at (x, y) and one pixel around it.
  void ExpectBlock(int x, int y, const std::function<uint16_t(int, int)>& expected) {
    // Visits 6 x 5 pixels, the 12 of the frame and the 18 around them, so a draw that spills over
    // by one pixel is caught.
    for (int dy = -1; dy <= 3; ++dy) {
      for (int dx = -1; dx <= 4; ++dx) {
        const int sx = x + dx, sy = y + dy;
        // Lets blocks at or over a screen edge be checked by the part that is on the screen.
        if (sx < 0 || sy < 0 || sx >= 640 || sy >= 480) continue;
        const bool inside = dx >= 0 && dx < 4 && dy >= 0 && dy < 3;
        EXPECT_EQ(Pixel16(screen_, sx, sy), inside ? expected(dx, dy) : kBackground) << "at " << dx << "," << dy;
      }
    }
  }
};

// The background under value 0, the substitute and the marker has to be overwritten with 0, not
// left standing.
TEST_F(Drawing, OpaqueDrawsValueZeroAndTheSubstituteAsPixelZero) {
  CFlcPlay player;
  Open(player, std::nullopt, 10, 20);
  player.Draw(screen_);
  ExpectBlock(10, 20, OpaquePixel);
}

TEST_F(Drawing, TransparentLeavesOutValueZeroTheSubstituteAndTheMarker) {
  CFlcPlay player;
  // The 3 turns transparency on but does not name the entry: the index becomes 40, the one
  // coloured (2, 2, 2).
  Open(player, 3, 10, 20);
  EXPECT_EQ(player.GetTransparentIndex(), kMarker);
  player.Draw(screen_);
  // Four of the twelve pixels keep the background: (3, 0), (0, 1), (1, 1) and (3, 2).
  ExpectBlock(10, 20, [](int x, int y) {
    const uint16_t pixel = OpaquePixel(x, y);
    return pixel == 0 ? kBackground : pixel;
  });
}

TEST_F(Drawing, ClippedDrawKeepsToTheClipRectangleAndLeavesOutZero) {
  CFlcPlay player;
  Open(player, std::nullopt, 10, 20);
  rl_setactivebuffer(screen_);
  // The limits are inclusive: x = 11 and y = 21 are still drawn. With the frame at (10, 20) this
  // cuts off its first column and its last row.
  rl_setcliprect(11, 639, 0, 21);
  player.DrawClipped(screen_);
  ExpectBlock(10, 20, [](int x, int y) {
    if (x + 10 < 11 || y + 20 > 21) return kBackground;
    // Opened just as for the opaque draw, yet pixels of 0 are left out here, so of the six inside
    // the clip four are drawn.
    const uint16_t pixel = OpaquePixel(x, y);
    return pixel == 0 ? kBackground : pixel;
  });
}

struct InsideCase {
  int x, y;
  bool drawn;
};

TEST_F(Drawing, DrawIfInsideOnlyWhenWhollyInsideTheClipSize) {
  // The frame must fit whole: 636 + 4 = 640 and 477 + 3 = 480 still do, 637 + 4 = 641 does not. At
  // (-1, 0) three columns would be visible and still nothing is drawn.
  const InsideCase cases[] = {
      {0, 0, true},     {636, 477, true},   // touching the right and bottom edges
      {-1, 0, false},   {0, -1, false},     // one pixel past the left and top
      {637, 0, false},  {0, 478, false},    // one pixel past the right and bottom
  };
  for (const InsideCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    // The cases share one screen buffer, so pixels drawn by the case before must be wiped first.
    rastertest::FillSlot(screen_, kBackground);
    CFlcPlay player;
    Open(player, 3, c.x, c.y);  // transparent, yet drawn opaque
    player.DrawIfInside(screen_);
    ExpectBlock(c.x, c.y, [&](int x, int y) { return c.drawn ? OpaquePixel(x, y) : kBackground; });
  }
}

// A script may place an animation anywhere; one far off the screen is held
// where its sums cannot overflow, and no draw reaches the screen.
TEST_F(Drawing, APositionFarOffTheScreenDrawsNothing) {
  constexpr int kFar = CFlcPlay::kFarOffScreen;
  // Each axis is held by itself: a 0 next to INT_MAX stays 0. The last case is one past the limit
  // on both axes, which pins the limit to exactly kFar.
  const struct {
    int x, y;
    int heldX, heldY;
  } cases[] = {
      {0, INT_MAX, 0, kFar},       {INT_MAX, 0, kFar, 0},        {INT_MAX, INT_MAX, kFar, kFar},
      {0, INT_MIN, 0, -kFar},      {INT_MIN, INT_MIN, -kFar, -kFar}, {kFar + 1, -kFar - 1, kFar, -kFar},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    rastertest::FillSlot(screen_, kBackground);
    CFlcPlay player;
    Open(player, 3, c.x, c.y);
    EXPECT_EQ(player.GetX(), c.heldX);
    EXPECT_EQ(player.GetY(), c.heldY);
    EXPECT_FALSE(player.HitTest(0, 0));
    player.Draw(screen_);
    player.DrawClipped(screen_);
    player.DrawIfInside(screen_);
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 640; ++x) ASSERT_EQ(Pixel16(screen_, x, y), kBackground) << x << "," << y;
    }
  }
}

TEST_F(Drawing, TheActiveBufferStaysAsItWas) {
  CFlcPlay player;
  Open(player, std::nullopt, 0, 0);
  // A buffer other than the draw's target, so a draw that left its own target active would be
  // noticed.
  const int other = rl_createbuffer(32, 32);
  ASSERT_GE(other, 0);
  rl_setactivebuffer(other);
  player.Draw(screen_);
  EXPECT_EQ(rl_getactivebuffer(), other);
  EXPECT_EQ(Pixel16(screen_, 0, 0), OpaquePixel(0, 0));
  // With no buffer active beforehand, none may be active after the draw either, which reads as -1.
  rl_deactivatebuffers();
  player.Draw(screen_);
  EXPECT_EQ(rl_getactivebuffer(), -1);
  // An empty slot draws nothing.
  player.Draw(kBufferSlots - 1);
  EXPECT_EQ(rl_getactivebuffer(), -1);
}

TEST_F(Drawing, APaletteOnlyFrameRecolours) {
  FlicPalette second = DrawPalette();
  // Just entry 200 differs, so the index at (0, 0) stays while its pixel goes from 0xF800 to 248
  // >> 3 = 31, or 0x001F.
  second[200] = {0, 0, 248};
  FlicWriter writer(4, 3);
  writer.AddFrame(kPicture, DrawPalette());
  writer.AddFrame(kPicture, second);  // a palette chunk and an empty delta
  CFlcPlay player;
  ASSERT_EQ(player.OpenScript(WriteAnimation("recolour", writer).c_str(), 640, 480, &sound_), 1);
  ASSERT_EQ(player.ReadNextFrame(), 1);
  player.Draw(screen_);
  EXPECT_EQ(Pixel16(screen_, 0, 0), Rgb565(DrawPalette()[200]));
  ASSERT_EQ(player.ReadNextFrame(), 1);
  player.Draw(screen_);
  EXPECT_EQ(Pixel16(screen_, 0, 0), Rgb565(second[200]));
}

class Drawing555 : public Drawing {
 protected:
  // The base SetUp runs first, then the display is started again with the 5-5-5 layout. screen_ is
  // created anew after that, so the draws go to a buffer of the new display.
  void SetUp() override {
    Drawing::SetUp();
    rastertest::StopDisplay();
    rastertest::DisplaySetup setup;
    setup.format16 = platform::PixelFormat::Rgb555();
    rastertest::StartDisplay(setup);
    screen_ = rl_createbuffer(640, 480);
    rastertest::FillSlot(screen_, kBackground);
  }
};

TEST_F(Drawing555, ColoursPackForTheScreensLayout) {
  CFlcPlay player;
  Open(player, std::nullopt, 0, 0);
  player.Draw(screen_);
  // This is 31 << 10; the 5-6-5 layout would give 0xF800 here and 0x07E0 for the green pixel.
  EXPECT_EQ(Pixel16(screen_, 0, 0), 0x7C00);  // red
  EXPECT_EQ(Pixel16(screen_, 1, 0), 0x03E0);  // green
  EXPECT_EQ(Pixel16(screen_, 2, 0), 0x001F);  // blue
  EXPECT_EQ(Pixel16(screen_, 3, 0), 0);
}

// Frame sounds: what each step of a screen starts.
struct SoundStep {
  const char* what;
  std::function<void(CFlcPlayExtra&, int vb)> act;
  std::vector<std::string> started;  // sound log entries "ID NAME"
};

class FrameSounds : public FlicTest {};

TEST_F(FrameSounds, AFramesSoundStartsWhenTheNextFrameIsFirstDrawn) {
  for (const char* name : {"a.wav", "b.wav", "c.wav", "d.wav", "e.wav"}) WriteWaveMs(name, 20);
  FlicWriter writer(4, 2);
  for (int i = 0; i < 6; ++i) writer.AddFrame(FlicPicture(8, static_cast<uint8_t>(i + 1)), RampPalette());
  FlicScript script;
  // Frame 1 lists none ahead of b.wav and frame 2 lists two sounds, which tests both the entry
  // chosen and that just one starts. Frames 3 and 5 have no sound.
  script.sounds = {{"a.wav", 0}, {"none", 1}, {"b.wav", 1}, {"c.wav", 2}, {"d.wav", 2}, {"e.wav", 4}};

  auto read = [](CFlcPlayExtra& p, int) { ASSERT_EQ(p.ReadNextFrame(), 1); };
  auto draw = [](CFlcPlayExtra& p, int vb) { p.Draw(vb); };
  // The steps run in order on one player, and each builds on the frame the last one reached.
  // Reading frames 4 and 5 before a draw starts E.WAV, since the sound belongs to the frame before
  // the one drawn. In the last step the copy without sound neither starts A.WAV nor uses it up;
  // the first draw starts it and the second does not.
  const SoundStep steps[] = {
      {"frame 0 drawn: nothing for frame -1", [&](auto& p, int vb) { read(p, vb); draw(p, vb); }, {}},
      {"frame 1 drawn: frame 0's sound", [&](auto& p, int vb) { read(p, vb); draw(p, vb); }, {"-1 A.WAV"}},
      {"drawn again: nothing more", draw, {}},
      {"frame 2 clipped: frame 1's first sound that is not none",
       [&](auto& p, int vb) { read(p, vb); p.DrawClipped(vb); }, {"-1 B.WAV"}},
      {"frame 3 inside: only the first of frame 2's sounds",
       [&](auto& p, int vb) { read(p, vb); p.DrawIfInside(vb); }, {"-1 C.WAV"}},
      {"frames 4 and 5 read, then drawn: frame 4's sound",
       [&](auto& p, int vb) { read(p, vb); read(p, vb); draw(p, vb); }, {"-1 E.WAV"}},
      {"played again: frame 0 silent", [&](auto& p, int vb) { p.Rewind(); read(p, vb); draw(p, vb); }, {}},
      {"copied without sound, then drawn: the sound still comes once",
       [&](auto& p, int vb) { read(p, vb); p.CopyToVirtualBufferNoSound(vb); draw(p, vb); draw(p, vb); },
       {"-1 A.WAV"}},
  };
  CFlcPlayExtra player;
  ASSERT_EQ(player.OpenScript(WriteAnimation("sounds", writer, script).c_str(), 640, 480, &sound_), 1);
  size_t seen = 0;
  for (const SoundStep& step : steps) {
    SCOPED_TRACE(step.what);
    step.act(player, screen_);
    const auto starts = SoundLogStarts();
    // The log keeps growing over the steps, so the part from seen onwards is what this step
    // started.
    EXPECT_EQ(std::vector<std::string>(starts.begin() + static_cast<long>(seen), starts.end()), step.started);
    seen = starts.size();
  }
}

TEST_F(FrameSounds, NextSoundFileNamesTheCurrentFrames) {
  FlicWriter writer(4, 2);
  for (int i = 0; i < 6; ++i) writer.AddFrame(FlicPicture(8, static_cast<uint8_t>(i + 1)), RampPalette());
  FlicScript script;
  script.sounds = {{"none", 2}, {"audio\\five.wav", 5}, {"audio\\two.wav", 2}, {"audio\\other.wav", 5}};
  CFlcPlayExtra player;
  ASSERT_EQ(player.OpenScript(WriteAnimation("next", writer, script).c_str(), 640, 480, &sound_), 1);
  // Frame 5 is listed ahead of frame 2 and still answers in its turn; the script's order matters
  // within one frame, where five.wav comes before other.wav. The none entry of frame 2 is passed
  // over.
  const char* expected[] = {"", "", "audio\\two.wav", "", "", "audio\\five.wav"};
  char name[CFlcPlay::kSoundNameSize];
  for (int frame = 0; frame < 6; ++frame) {
    ASSERT_EQ(player.ReadNextFrame(), 1);
    EXPECT_STREQ(player.GetNextSoundFile(name), expected[frame]) << "frame " << frame;
  }
  char small[4];
  EXPECT_STREQ(player.GetNextSoundFile(small), "aud") << "cut to the buffer";
  // Asking for names starts nothing, and no frame was drawn.
  EXPECT_TRUE(SoundLogStarts().empty());
}

struct ColorProbe {
  int x, y;
  bool inside;
  flic::PaletteColor color;
};

class IndexMap : public FlicTest {};

TEST_F(IndexMap, ColoursOfFrameZerosIndexesInTheCurrentPalette) {
  // Frame 0 holds indexes 1..24 at (100, 50); frame 1 changes every pixel
  // and the palette.
  FlicPicture first(6 * 4), second(6 * 4, 99);
  // Each pixel gets its own index, dy * 6 + dx + 1 in frame coordinates, so the screen point (101,
  // 51) holds 6 + 1 + 1 = 8.
  for (size_t i = 0; i < first.size(); ++i) first[i] = static_cast<uint8_t>(i + 1);
  FlicPalette later = RampPalette();
  later[8] = {1, 2, 3};
  FlicWriter writer(6, 4);
  writer.AddFrame(first, RampPalette());
  writer.AddFrame(second, later);
  FlicScript script;
  script.position = {{100, 50}};
  CFlcPlayExtra player;
  ASSERT_EQ(player.OpenScript(WriteAnimation("map", writer, script).c_str(), 640, 480, &sound_), 1);
  uint16_t r = 7, g = 7, b = 7;
  EXPECT_FALSE(player.GetPixelColor(102, 51, r, g, b)) << "no frame 0 yet";
  ASSERT_EQ(player.ReadNextFrame(), 1);
  ASSERT_EQ(player.ReadNextFrame(), 1);

  // The colours RampPalette is expected to hold: index 15 is (15, 240, 7), with the half rounded
  // down.
  auto ramp = [](int i) { return flic::PaletteColor{uint8_t(i), uint8_t(255 - i), uint8_t(i / 2)}; };
  const ColorProbe probes[] = {
      {101, 51, true, {1, 2, 3}},  // index 8, whose colour frame 1 changed
      {105, 53, true, ramp(24)},
      {102, 52, true, ramp(15)},
      {100, 51, false, {}}, {106, 51, false, {}},  // the left and right edges
      {101, 50, false, {}}, {101, 54, false, {}},  // the top and bottom edges
      {-5, -5, false, {}},
  };
  for (const ColorProbe& p : probes) {
    SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
    // Reset so that an untouched output can be told from a colour left by the probe before.
    r = g = b = 7;
    ASSERT_EQ(player.GetPixelColor(p.x, p.y, r, g, b), p.inside);
    EXPECT_EQ(player.HitTest(p.x, p.y), p.inside);
    if (p.inside) {
      EXPECT_EQ(r, p.color.red);
      EXPECT_EQ(g, p.color.green);
      EXPECT_EQ(b, p.color.blue);
    } else {
      EXPECT_EQ(r, 7) << "outputs untouched outside";
    }
  }

  // transparent starts at 5, so the -1 for opaque must have been written by the call.
  int x = 0, y = 0, width = 0, height = 0, transparent = 5;
  const uint16_t* image = player.GetBufferDCBInfo(x, y, width, height, transparent);
  EXPECT_EQ(std::tie(x, y, width, height, transparent), std::make_tuple(100, 50, 6, 4, -1));
  ASSERT_NE(image, nullptr);
  // Index 99 is frame 1's pixel: the probes above go by frame 0's indexes, the image by the
  // current frame.
  EXPECT_EQ(image[0], static_cast<uint16_t>(rl_packrgb(ramp(99).red, ramp(99).green, ramp(99).blue)))
      << "the current frame's image";

  // Another animation in the same player: no colours until its frame 0.
  FlicWriter other(6, 4);
  other.AddFrame(FlicPicture(6 * 4, 50), RampPalette());
  // Reopening must drop the old map: size and position are the same, so stale colours would
  // otherwise pass for the new animation's.
  ASSERT_EQ(player.OpenScript(WriteAnimation("other", other, script).c_str(), 640, 480, &sound_), 1);
  EXPECT_FALSE(player.GetPixelColor(102, 52, r, g, b));
  ASSERT_EQ(player.ReadNextFrame(), 1);
  ASSERT_TRUE(player.GetPixelColor(102, 52, r, g, b));
  EXPECT_EQ(r, ramp(50).red);

  player.Close();
  EXPECT_FALSE(player.GetPixelColor(102, 52, r, g, b));
}

}  // namespace
}  // namespace flictest
