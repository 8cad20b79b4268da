// The picture viewer in whole runs, started by id as a caller would: paging
// through the demo's three pictures (a BMP among them) with a loading-clock
// frame at each change, and every way out: past either end, Esc and the
// exit guide, to the hub or, for a child from the curriculum, to the
// curriculum screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/screens/play/dibview/dibview_screen.h"
#include "tests/support/screen_run.h"

namespace dibviewtest {
namespace {

using testsupport::Script;

class DibViewRun : public testsupport::ScreenRun {
 protected:
  void SetUp() override {
    SetSetting(testsupport::kSettingsFile, signintest::kIntroRunsSetting, -1);
    StandIns({kGameIdHub, kGameIdCurriculum});
    WriteRecord("ANN");
  }
  // The picture each shot shows.
  std::vector<int> Shown(const std::vector<std::string>& shots) const {
    std::vector<int> shown;
    for (const std::string& file : shots) {
      const auto shot = ReadShot(file);
      shown.push_back(shot ? ShownPicture(*shot) : -1);
    }
    return shown;
  }
  bool ShowsColourOf(const std::string& file, int id) const {
    const auto shot = ReadShot(file);
    return shot && ShowsStandIn(*shot, id);
  }
  // The factory's line for the switch from the viewer to `id`.
  int SwitchesFromTheViewerTo(int id) const {
    return testsupport::CountLinesHolding(DebugLogLines(), "now " + std::to_string(id) + " after " +
                                                               std::to_string(kGameIdPictureViewer));
  }
  int LoadingClockFrames() const {
    return testsupport::CountLinesHolding(DebugLogLines(), "DIBVIEW::ProcessGame - loading clock frame");
  }
};

TEST_F(DibViewRun, NextAndPreviousPageThroughThePicturesWithAClockFrameEach) {
  const auto run = Run(IntoTheViewer() + Script().Shot("1.png") + Next() + Script().Shot("2.png") + Next() +
                       Script().Shot("3.png") + Previous() + Script().Shot("back.png").Quit());
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  EXPECT_EQ(Shown({"1.png", "2.png", "3.png", "back.png"}), (std::vector<int>{1, 2, 3, 2}));
  EXPECT_EQ(LoadingClockFrames(), 3);
  // The hand stands on the mouse by its lower edge: the glove above the
  // point, nothing of it below.
  const auto first = ReadShot("1.png");
  ASSERT_TRUE(first);
  auto glove = [&first](int top, int bottom) {
    int count = 0;
    for (int y = top; y <= bottom; ++y) {
      for (int x = kRestX - 20; x < kRestX + 40; ++x) {
        const testsupport::Rgb p = first->At(x, y);
        count += p.r > 245 && p.g > 245 && p.b > 235 ? 1 : 0;
      }
    }
    return count;
  };
  EXPECT_GT(glove(kRestY - 40, kRestY - 1), 100);
  EXPECT_EQ(glove(kRestY + 1, 477), 0);
  // The viewer has no sounds of its own.
  for (const auto& event : Sounds()) EXPECT_EQ(event.name.find("dibview"), std::string::npos) << event.name;
}

TEST_F(DibViewRun, TheClockShowsForOneFrameAfterAChange) {
  // Shots every 10 ms after a click on next: the clock covers the middle of
  // the new picture in the frame after the click, and only in that one.
  Script script = IntoTheViewer() + Script().Click(kNextX, kNextY);
  for (int i = 0; i < 12; ++i) script.Wait(10).Shot("after" + std::to_string(i) + ".png");
  const auto run = Run(script.Quit());
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  std::vector<int> clock;
  for (int i = 0; i < 12; ++i) {
    const auto shot = ReadShot("after" + std::to_string(i) + ".png");
    ASSERT_TRUE(shot);
    clock.push_back(ShowsClock(*shot, 2) ? 1 : 0);
  }
  int first = -1, last = -1;
  for (int i = 0; i < 12; ++i) {
    if (clock[static_cast<size_t>(i)] == 0) continue;
    if (first < 0) first = i;
    last = i;
  }
  ASSERT_GE(first, 0) << "no shot shows the clock";
  EXPECT_LE(last - first + 1, 5) << "the clock stays longer than one 50 ms frame";
  for (int i = first; i <= last; ++i) EXPECT_EQ(clock[static_cast<size_t>(i)], 1) << i;
  const auto after = ReadShot("after11.png");
  ASSERT_TRUE(after);
  EXPECT_EQ(ShownPicture(*after), 2);
}

TEST_F(DibViewRun, PagingPastEitherEndLeavesWithTheScreenCleared) {
  struct Case {
    const char* name;
    Script beforeStart;  // typed on the hub's stand-in
    Script paging;
    int leavesTo;
    int picturesLoaded;
  };
  const Case cases[] = {
      {"next on the last picture", Script(), Next() + Next() + Script().Click(kNextX, kNextY), kGameIdHub, 3},
      {"previous on the first picture", Script(), Script().Click(kPreviousX, kPreviousY), kGameIdHub, 1},
      {"previous on the first, from the curriculum", Script().Key("c"),
       Script().Click(kPreviousX, kPreviousY), kGameIdCurriculum, 1},
      {"Esc on the second picture", Script(), Next() + Script().Key("esc"), kGameIdHub, 2},
      {"a click on the exit guide", Script(), Script().Click(kGuideX, kGuideY), kGameIdHub, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The next screen loads slowly: the loading clock turns over what the
    // viewer left on the screen, and a shot during the load sees it.
    const auto run = Run(IntoTheViewer(c.beforeStart + Script().Key("z")) + c.paging +
                         Script().Wait(150).Shot("cleared.png").Wait(1500).Shot("gone.png"));
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
    const auto cleared = ReadShot("cleared.png");
    ASSERT_TRUE(cleared);
    EXPECT_TRUE(ShowsDarkGrey(*cleared));
    EXPECT_TRUE(ShowsColourOf("gone.png", c.leavesTo));
    EXPECT_EQ(SwitchesFromTheViewerTo(c.leavesTo), 1);
    // Leaving loads no picture past the ends.
    EXPECT_EQ(testsupport::CountLinesHolding(DebugLogLines(), "DIBVIEW::ShowPicture"), c.picturesLoaded);
  }
}

// A next screen that loads nothing shows a millisecond after the click,
// without waiting a frame.
TEST_F(DibViewRun, TheNextScreenShowsAtOnce) {
  const auto run = Run(IntoTheViewer() + Next() + Script().Key("esc").Wait(1).Shot("next.png").Quit());
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(ShowsColourOf("next.png", kGameIdHub));
}

}  // namespace
}  // namespace dibviewtest
