// One frame of the list: the names in the list's font with the row under
// the mouse in red, the lines under the rows, the typed name with its caret,
// GDI text in flip mode, the reminders and the armed pencil's time-out.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/display/font_fixture.h"
#include "tests/playerlist/selector_fixture.h"

namespace selectortest {
namespace {

using rastertest::Pixel16;

uint16_t Pack(int r, int g, int b) { return static_cast<uint16_t>(rl_packrgb(r, g, b)); }

struct Rgb {
  int r = 0, g = 0, b = 0;
};
Rgb At(int slot, int x, int y) {
  Rgb c;
  rl_unpackrgb(Pixel16(slot, x, y), c.r, c.g, c.b);
  return c;
}
// The caret's green, brightened or not.
bool IsCaret(const Rgb& c) { return c.g > 200 && c.r < 120 && c.b < 120; }

// Where the pixels of exactly `colour` lie inside a rectangle: their
// bounds (right and bottom exclusive) and how many there are.
struct Ink {
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1, count = 0;
};
Ink FindColour(int slot, int left, int top, int right, int bottom, uint16_t colour) {
  Ink ink;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) {
      if (Pixel16(slot, x, y) != colour) continue;
      ++ink.count;
      ink.left = std::min(ink.left, x);
      ink.top = std::min(ink.top, y);
      ink.right = std::max(ink.right, x + 1);
      ink.bottom = std::max(ink.bottom, y + 1);
    }
  return ink;
}
// Text `width` wide centred on the list's middle (x 355), give or take the
// half pixel an even width leaves, with its top at `top`, solid.
void ExpectCentredBlock(const Ink& ink, int width, int top) {
  EXPECT_EQ(ink.count, width * 6);
  EXPECT_EQ(ink.right - ink.left, width);
  EXPECT_LE(std::abs(ink.left + ink.right - 2 * 355), 2);
  EXPECT_EQ(ink.top, top);
  EXPECT_EQ(ink.bottom, top + 6);
}

// The list's font: 'A' and 'B' full 4 x 6 blocks, a blank, and a '_' that
// inks its bottom row, so a "_" drawn as itself would show.
demotools::FgfFont ListFont() {
  const char* full = "####";
  const char* none = "....";
  return fonttest::MakeFont(false, {
      {'A', fonttest::GlyphFromRows({full, full, full, full, full, full})},
      {'B', fonttest::GlyphFromRows({full, full, full, full, full, full})},
      {' ', fonttest::GlyphFromRows({none, none, none, none, none, none})},
      {'_', fonttest::GlyphFromRows({none, none, none, none, none, full})},
  });
}

class SelectorDrawTest : public SelectorTest {
 protected:
  void SetUp() override {
    SelectorTest::SetUp();
    std::filesystem::create_directories(program_.Path() / "fonts");
    ASSERT_TRUE(demotools::WriteFgf((program_.Path() / "fonts" / "crystl14.fgf").string(), ListFont()));
  }
};

TEST_F(SelectorDrawTest, NamesAreCentredWithTheHoveredRowInRed) {
  WriteList("players.dat", " AA# B#!");
  ASSERT_EQ(SetupList(), 1);
  selector_.Draw(55, RowPoint(0));
  const uint16_t red = Pack(255, 26, 26), grey = Pack(26, 26, 26);
  // Around the list's middle, the text's top 5 above the row's y (160 + 30k):
  // "AA" 8 wide on row 0, "B" 4 wide on row 1.
  ExpectCentredBlock(FindColour(screen_, 265, 140, 445, 420, red), 8, 155);
  ExpectCentredBlock(FindColour(screen_, 265, 140, 445, 420, grey), 4, 185);

  // The mouse on row 1 turns it red and row 0 grey.
  selector_.Draw(55, RowPoint(1));
  ExpectCentredBlock(FindColour(screen_, 265, 140, 445, 420, grey), 8, 155);
  ExpectCentredBlock(FindColour(screen_, 265, 140, 445, 420, red), 4, 185);
  // Off the list's width nothing is red.
  selector_.Draw(55, {264, 165});
  EXPECT_EQ(FindColour(screen_, 265, 140, 445, 420, red).count, 0);

  // A line under each of the nine rows, from x 265 to 445.
  const uint16_t line = Pack(100, 100, 200);
  for (int row = 0; row < CSelector::kRows; ++row) {
    const int y = 175 + 30 * row;
    EXPECT_EQ(Pixel16(screen_, 265, y), line) << row;
    EXPECT_EQ(Pixel16(screen_, 445, y), line) << row;
    EXPECT_NE(Pixel16(screen_, 264, y), line) << row;
    EXPECT_NE(Pixel16(screen_, 446, y), line) << row;
  }
  // The background lies under it all.
  const Rgb background = At(screen_, 600, 300);
  EXPECT_GT(background.r, 220);
  EXPECT_GT(background.b, 220);
}

TEST_F(SelectorDrawTest, TheTypedNameShowsBlanksAndTheCaretFollowsIt) {
  WriteList("players.dat", " AA# B#!");
  ASSERT_EQ(SetupList(), 1);
  ASSERT_EQ(selector_.IsHitBy(kBrushPoint), CSelector::kHitStartTyping);
  Type("a ");
  ASSERT_STREQ(selector_.GetTypedName(), "A_");
  selector_.Draw(55, kNowhere);
  // Row 2 (y 220): "A " is 8 wide around the middle; only the A inks, so
  // the ink is 4 wide and lies left of the middle.
  const uint16_t grey = Pack(26, 26, 26);
  const Ink a = FindColour(screen_, 265, 205, 445, 235, grey);
  EXPECT_EQ(a.count, 24);
  EXPECT_EQ(a.right - a.left, 4);
  EXPECT_EQ(a.top, 215);
  EXPECT_LE(std::abs(a.left + 4 - 355), 1);
  // The caret stands right after the blank, its top with the text's.
  const int caretX = a.left + 8;
  for (int y = 215; y < 229; ++y) EXPECT_TRUE(IsCaret(At(screen_, caretX, y))) << y;
  EXPECT_FALSE(IsCaret(At(screen_, caretX - 1, 216)));
  EXPECT_FALSE(IsCaret(At(screen_, caretX + 3, 216)));

  // After a cancel there is no typed name and no caret.
  selector_.CancelTyping();
  selector_.Draw(55, kNowhere);
  EXPECT_EQ(FindColour(screen_, 265, 205, 445, 235, grey).count, 0);
  EXPECT_FALSE(IsCaret(At(screen_, caretX, 220)));
}

class SelectorFlipDrawTest : public SelectorTest {
 protected:
  bool FlipMode() const override { return true; }
};

TEST_F(SelectorFlipDrawTest, FlipModeWritesTheNamesWithGdiOnTheBackSurface) {
  WriteList("players.dat", " ANN# BOB#!");
  ASSERT_EQ(SetupList(), 1);
  selector_.Draw(55, RowPoint(0));
  int reddish = 0, dark = 0, darkInFreeRows = 0;
  for (int y = 150; y < 180; ++y)
    for (int x = 265; x < 445; ++x) {
      const Rgb c = At(0, x, y);
      reddish += (c.r > 180 && c.g < 100 && c.b < 100) ? 1 : 0;
    }
  for (int y = 180; y < 210; ++y)
    for (int x = 265; x < 445; ++x) {
      const Rgb c = At(0, x, y);
      dark += (c.r < 80 && c.g < 80 && c.b < 80) ? 1 : 0;
    }
  for (int y = 210; y < 420; ++y)
    for (int x = 265; x < 445; ++x) {
      const Rgb c = At(0, x, y);
      darkInFreeRows += (c.r < 80 && c.g < 80 && c.b < 80) ? 1 : 0;
    }
  EXPECT_GT(reddish, 20);
  EXPECT_GT(dark, 20);
  EXPECT_EQ(darkInFreeRows, 0);
  // Lines are drawn in flip mode too.
  const Rgb line = At(0, 300, 175);
  EXPECT_LT(line.r, 120);
  EXPECT_GT(line.b, 180);
}

TEST_F(SelectorTest, RemindersComeEveryThirtySecondsOfQuietUpToALimit) {
  ASSERT_EQ(SetupList(), 1);
  // How many of `frames` frames of 30 s each queued `clip`.
  auto reminders = [this](int frames, int clip) {
    int queued = 0;
    for (int i = 0; i < frames; ++i) {
      ClearSoundQueue();
      selector_.Draw(30000, kNowhere);
      if (QueuedClips() == std::vector<int>{clip}) ++queued;
    }
    return queued;
  };
  EXPECT_EQ(reminders(6, CSelector::kReminderClip), 4);

  // While typing, "type your name" five times.
  selector_.StartTyping();
  EXPECT_EQ(reminders(7, CSelector::kTypeNameClip), 5);

  // Not while a voice plays: the reminder waits for the quiet.
  selector_.ResetSelection();
  ClearSoundQueue();
  PlaySoundQueue(1, CSelector::kTypeNameClip);
  StartQueuedClip();
  selector_.Draw(30000, kNowhere);
  EXPECT_EQ(QueuedClips(), std::vector<int>{CSelector::kTypeNameClip});
  LetSoundsEnd();
  ClearSoundQueue();
  selector_.Draw(1, kNowhere);
  EXPECT_EQ(QueuedClips(), std::vector<int>{CSelector::kReminderClip});

  // Not while a pencil is armed.
  WriteList("players.dat", " ANN#!");
  ASSERT_EQ(selector_.OpenPlayersList(), 1);
  selector_.ResetSelection();
  ASSERT_EQ(selector_.IsHitBy(PencilPoint(0)), CSelector::kHitPencil);
  ClearSoundQueue();
  selector_.Draw(30000, kNowhere);
  EXPECT_EQ(QueuedClips(), std::vector<int>{});
}

TEST_F(SelectorTest, AnArmedPencilDisarmsAfterTwelveSeconds) {
  WriteList("players.dat", " ANN#!");
  ASSERT_EQ(SetupList(), 1);
  ASSERT_EQ(selector_.IsHitBy(PencilPoint(0)), CSelector::kHitPencil);
  selector_.Draw(6000, kNowhere);
  selector_.Draw(5999, kNowhere);
  EXPECT_TRUE(selector_.HasDeleteMark());
  selector_.Draw(1, kNowhere);
  EXPECT_FALSE(selector_.HasDeleteMark());
  LetSoundsEnd();
  EXPECT_EQ(selector_.IsHitBy(PencilPoint(0)), CSelector::kHitPencil);
  EXPECT_EQ(ListBytes(), " ANN#!");
}

}  // namespace
}  // namespace selectortest
