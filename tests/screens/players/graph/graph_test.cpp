// The results graph in the mixed test program: a child signs in (the real
// sign-in screen, which loads the record), the hub's stand-in stores 9042,
// and the graph shows the ten newest sessions of the selected activity as
// bars, switches activity by its buttons, toggles the music with M and
// leaves with Esc.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "shell/game/game_ids.h"
#include "tests/screens/players/signin/signin_screen.h"
#include "tests/support/screen_run.h"

namespace graphtest {
namespace {

using testsupport::PngImage;
using testsupport::Script;

struct Session {
  int correct, incorrect;
};
// The rhyming road's sessions, newest first (session 0): the graph shows
// the first ten, the oldest of them at the left.
constexpr std::array<Session, 17> kSessions = {{{3, 1}, {1, 3}, {0, 3}, {4, 0}, {1, 1}, {2, 3}, {3, 2}, {1, 4},
                                                {4, 1}, {1, 9}, {9, 1}, {9, 1}, {9, 1}, {9, 1}, {9, 1}, {9, 1},
                                                {9, 1}}};
// Bars stand on y 400, 300 pixels for 100 %, 20 wide, from x 50 for the
// tenth newest session to x 410 for the newest.
constexpr int kBaseLine = 400;
int BarX(int session) { return 50 + 40 * (9 - session); }
int BarHeight(const Session& s) { return s.correct * 300 / (s.correct + s.incorrect); }
// A point on the button of the word maker (stats index 1), the second of
// the column at x 477 from y 80 (buttons 16 high, 10 apart).
constexpr int kWordMakerButtonX = 550, kWordMakerButtonY = 114;
// The soldier, 60 wide at the bottom left, stands over the left half of
// the oldest bar's foot.
constexpr int kSoldierRight = 60, kSoldierTop = 360;
// The mouse rests below the graph's labels.
constexpr int kRestX = 300, kRestY = 470;

bool IsBarGreen(const testsupport::Rgb& p) { return p.g > 240 && p.r < 10 && p.b < 10; }
int GreenInRow(const PngImage& shot, int x, int y) {
  int green = 0;
  for (int dx = 0; dx < 20; ++dx) green += IsBarGreen(shot.At(x + dx, y));
  return green;
}
// The letters' ink: dark, unlike the light ground and the red lines.
bool IsInk(const testsupport::Rgb& p) { return p.r < 120 && p.g < 120; }
int InkIn(const PngImage& shot, int left, int top, int width, int height) {
  int ink = 0;
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + width; ++x) ink += IsInk(shot.At(x, y));
  }
  return ink;
}

// ANN signs in and the hub's stand-in hands over to the graph; the mouse
// rests below the labels.
Script IntoTheGraph() {
  return signintest::kSkipIntroToList + Script()
                                            .Click(signintest::kRowX, signintest::RowY(0))
                                            .Wait(300)
                                            .Text(std::to_string(kGameIdGraph))
                                            .Key("enter")
                                            .Wait(500)
                                            .Move(kRestX, kRestY)
                                            .Wait(200);
}

class Graph : public testsupport::ScreenRun {
 protected:
  void SetUp() override {
    SetSetting(testsupport::kSettingsFile, signintest::kIntroRunsSetting, -1);
    StandIns({kGameIdHub});
    WriteRecord("ANN", [](CPlayerStat& record) {
      for (int s = 16; s >= 0; --s) record.AddProgress(0, kSessions[s].correct, kSessions[s].incorrect);
    });
  }
};

TEST_F(Graph, TenBarsTheButtonsTheMusicAndEsc) {
  const auto run = Run(IntoTheGraph() + Script()
                                           .Shot("road.png")
                                           .Click(kWordMakerButtonX, kWordMakerButtonY)
                                           .Move(kRestX, kRestY)
                                           .Wait(200)
                                           .Shot("wordmaker.png")
                                           .Key("m")
                                           .Wait(200)
                                           .Key("m")
                                           .Wait(200)
                                           .Key("esc")
                                           .Wait(300));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;

  const auto road = ReadShot("road.png");
  ASSERT_TRUE(road);
  for (int s = 0; s < 10; ++s) {
    SCOPED_TRACE(s);
    const int x = BarX(s), height = BarHeight(kSessions[static_cast<size_t>(s)]);
    if (height == 0) {
      EXPECT_EQ(GreenInRow(*road, x, kBaseLine - 1), 0);
      continue;
    }
    // The whole width on the base line and along the bar; nothing above
    // its top (a label over it may hide part of a row).
    EXPECT_EQ(GreenInRow(*road, x, kBaseLine - 1), std::min(20, x + 20 - kSoldierRight));
    EXPECT_EQ(GreenInRow(*road, x, kSoldierTop - 1), height > kBaseLine - kSoldierTop ? 20 : 0);
    EXPECT_GE(GreenInRow(*road, x, kBaseLine - height), 10);
    EXPECT_EQ(GreenInRow(*road, x, kBaseLine - height - 1), 0);
  }
  EXPECT_EQ(BarHeight(kSessions[0]), 225);
  // Session counts under the base line, the even sessions' higher up: the
  // newest "3/4" at y 402, the one before at y 420.
  EXPECT_GT(InkIn(*road, BarX(0), 402, 30, 14), 10);
  EXPECT_EQ(InkIn(*road, BarX(0), 420, 30, 14), 0);
  EXPECT_GT(InkIn(*road, BarX(1), 420, 30, 14), 10);
  // Nothing beside the newest bar reaches the button column.
  for (int y = 60; y < kBaseLine; ++y) EXPECT_EQ(GreenInRow(*road, 440, y), 0) << y;

  // The word maker has no answers: the no-results picture, no bars.
  const auto wordMaker = ReadShot("wordmaker.png");
  ASSERT_TRUE(wordMaker);
  for (int s = 0; s < 10; ++s) EXPECT_EQ(GreenInRow(*wordMaker, BarX(s), kBaseLine - 1), 0) << s;
  int changed = 0;
  for (int y = 180; y < 300; y += 2) {
    for (int x = 80; x < 380; x += 2) changed += !(road->At(x, y) == wordMaker->At(x, y));
  }
  EXPECT_GT(changed, 4000);
  EXPECT_EQ(CountStarts("audio\\click.wav"), 1);

  // Each M toggled the music once: off, then on with the graph's tune.
  const auto lines = DebugLogLines();
  EXPECT_EQ(testsupport::CountLinesHolding(lines, "ToggleMusic - music off"), 1);
  EXPECT_EQ(testsupport::CountLinesHolding(lines, "ToggleMusic - music on"), 1);
  EXPECT_EQ(CountStarts("mus\\dot2.wav"), 1);
  EXPECT_TRUE(testsupport::InOrder(lines, {"GRAPHGAME::SelectGame - 1", "ToggleMusic - music off",
                                           "ToggleMusic - music on", "=== GRAPHGAME::Release()",
                                           "now 9045 after 9042"}));
}

// The column's fifteen buttons, each 150 x 16, 10 pixels apart from y 80:
// the rhyming road, the word maker, then the stats indices 4 to 16.
constexpr int kColumnX = 477, kColumnTop = 80, kButtonWidth = 150, kButtonHeight = 16, kButtonPitch = 26;
constexpr int kColumnButtons = 15;
constexpr int kArtCornerRow = 6;  // stats index 8
// How many pixels differ between the buttons of rows `a` and `b` of a shot.
int ButtonsDiffer(const PngImage& shot, int a, int b) {
  int differ = 0;
  for (int y = 0; y < kButtonHeight; ++y) {
    for (int x = 0; x < kButtonWidth; ++x) {
      differ += !(shot.At(kColumnX + x, kColumnTop + kButtonPitch * a + y) ==
                  shot.At(kColumnX + x, kColumnTop + kButtonPitch * b + y));
    }
  }
  return differ;
}

class GraphColumn : public Graph {
 protected:
  std::optional<PngImage> ShotOfTheColumn() {
    const auto run = Run(IntoTheGraph() + Script().Shot("column.png"));
    EXPECT_EQ(run.exitCode, 0) << run.standardError;
    EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
    return ReadShot("column.png");
  }
};

// No two buttons of the column read alike: the activities after the art
// corner each show their own picture.
TEST_F(GraphColumn, EveryActivityHasAButtonOfItsOwn) {
  const auto shot = ShotOfTheColumn();
  ASSERT_TRUE(shot);
  for (int a = 0; a < kColumnButtons; ++a) {
    for (int b = a + 1; b < kColumnButtons; ++b) EXPECT_GT(ButtonsDiffer(*shot, a, b), 100) << a << " and " << b;
  }
}

// Media without one of those pictures (an older set) show the art corner's
// button in its place, and the column stays whole; the probe is no miss.
TEST_F(GraphColumn, AMissingButtonPictureIsTheArtCornersAsBefore) {
  UseMediaWithout("bitmap\\graph\\seebtn.jpg");
  const auto shot = ShotOfTheColumn();
  ASSERT_TRUE(shot);
  const int seeASoundRow = 13;  // stats index 15
  EXPECT_EQ(ButtonsDiffer(*shot, seeASoundRow, kArtCornerRow), 0);
  EXPECT_GT(ButtonsDiffer(*shot, seeASoundRow + 1, kArtCornerRow), 100);
  EXPECT_EQ(testsupport::CountLinesHolding(DebugLogLines(), "the art corner's button stands for it"), 1);
}

}  // namespace
}  // namespace graphtest
