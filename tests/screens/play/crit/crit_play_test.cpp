// Playing: a critter completed by clicks on the step buttons (a near match
// on the way says one of its "almost" lines), its name said syllable by
// syllable in red, its album button shown; the random button; an earned
// critter's album button shows it whole without a word until its name is
// clicked.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/screens/play/crit/crit_screen.h"
#include "tests/support/run_results.h"

namespace crittest {
namespace {

using testsupport::InOrder;

// A near match's line and "almost" take at most this long.
constexpr int kNearWait = 4000;

class CritPlay : public CritRun {
 protected:
  void SetUp() override {
    CritRun::SetUp();
    WriteRecord("ANN", [](CPlayerStat& r) { r.m_CritGame.hasSeenDemo = 1; });
  }
  static Script Into() { return SignInAChild() + IntoTheGame() + Script().Wait(3000); }
};

// The clicks that bring the body, then the tail, to `target` from the
// first places, each given time for a near match's line (while one is
// said, a click on a column is not taken).
Script ClicksTo(const std::vector<std::vector<int>>& orders, int target) {
  Script script;
  bool first = true;
  for (const int strip : {1, 2}) {
    const std::vector<int>& order = orders[static_cast<size_t>(strip)];
    for (size_t at = 0; order[at] != target; ++at) {
      if (!first) script.Wait(kNearWait);
      first = false;
      script.Click(kStepButton[strip].x, kStepButton[strip].y);
    }
  }
  return script;
}

TEST_F(CritPlay, ACritterCompletedByClicksSaysItsNameSyllableBySyllableAndJoinsTheAlbum) {
  const auto look = Run(Into() + Script().Key("esc").Wait(300));
  ASSERT_EQ(look.exitCode, 0) << look.standardError;
  const std::vector<std::vector<int>> orders = Orderings();
  ASSERT_EQ(orders.size(), 3u);
  ASSERT_EQ(orders[0].size(), static_cast<size_t>(kDemoCritters));
  // The head shows its first critter: the body and then the tail are
  // stepped to it. The body reaching it makes a near match on the way.
  const int target = orders[0][0];
  ASSERT_NE(orders[2][0], target) << "the tail must not match from the start";
  const Script clicks = ClicksTo(orders, target);

  Script watch = Script().Shot("before.png");
  for (int i = 0; i < 50; ++i) watch.Wait(100).Shot("said" + std::to_string(i) + ".png");
  const Script random = Script().Wait(3000).Shot("awarded.png").Click(kRandomButton.x, kRandomButton.y).Wait(500);
  const auto run = Run(Into() + clicks + watch + random + Script().Key("esc").Wait(500));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  EXPECT_EQ(Orderings(), orders);

  const std::string key = kKeys[static_cast<size_t>(target)];
  std::string lower = key;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  EXPECT_GE(Logged("CRITGAME::ClickPlay - near match"), 1);
  EXPECT_EQ(Logged("CRITGAME::StartAward - critter " + std::to_string(target) + " " + key), 1);
  // A near match: one of the lines 4 to 13, then "almost".
  const std::vector<std::string> names = testsupport::SoundNames(Sounds());
  bool nearSaid = false;
  for (size_t i = 0; i + 1 < names.size() && !nearSaid; ++i) {
    for (int id = 4; id <= 13; ++id) nearSaid = nearSaid || (names[i] == "#" + std::to_string(id) && names[i + 1] == "#20");
  }
  EXPECT_TRUE(nearSaid);
  // The whole critter: the click, the chime, its clips in order, the award.
  const std::string clip = "audio\\crit\\" + lower;
  EXPECT_TRUE(testsupport::SoundsInOrder(names, {"#0", "#1", clip + "0.wav", clip + "1.wav", clip + "2.wav", "#21"}));
  EXPECT_GE(SoundIdStart(Sounds(), 2), 0);

  // Its syllables red in turn, left to right, never the whole name at once.
  std::vector<Span> reds;
  for (int i = 0; i < 50; ++i) {
    const auto shot = ReadShot("said" + std::to_string(i) + ".png");
    ASSERT_TRUE(shot);
    const Span red = RedInk(*shot);
    if (red.left < 0) continue;
    if (reds.empty() || reds.back().left != red.left) reds.push_back(red);
  }
  ASSERT_GE(reds.size(), 2u);
  const auto awarded = ReadShot("awarded.png");
  ASSERT_TRUE(awarded);
  const Span name = DarkInk(*awarded);
  ASSERT_GE(name.left, 0);
  for (size_t i = 1; i < reds.size(); ++i) EXPECT_GT(reds[i].left, reds[i - 1].right - 3);
  EXPECT_LE(reds.front().left, name.left + 3);
  EXPECT_GE(reds.back().right, name.right - 3);

  // Its album button shows.
  const auto before = ReadShot("before.png");
  ASSERT_TRUE(before);
  const Point button = AlbumButton(target);
  EXPECT_GT(testsupport::DifferingPixels(*before, *awarded, button.x - 18, button.y - 15, 36, 30, 60), 100);
  // The random button threw the three columns.
  EXPECT_EQ(Logged("CRITGAME::ClickPlay - random "), 1);

  const auto record = ReadRecord("ANN");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->m_CritGame.critEarned[static_cast<size_t>(target)], 1);
  EXPECT_EQ(record->GetSessionCorrect(kStatsIndex, 0), 1);
}

TEST_F(CritPlay, AnEarnedCrittersAlbumButtonShowsItWholeAndItsNameIsSaidOnlyWhenClicked) {
  WriteRecord("ANN", [](CPlayerStat& r) {
    r.m_CritGame.hasSeenDemo = 1;
    r.m_CritGame.critEarned[3] = 1;
  });
  const Point album = AlbumButton(3);
  const Point onName = {kNameLeft + kNameWidth / 2, kNameTop + kNameHeight / 2};
  const Script shown = Into() + Script().Click(album.x, album.y).Wait(3000).Shot("shown.png");
  // Shown: its strips and its name, and nothing said but the click.
  const auto quiet = Run(shown + Script().Key("esc").Wait(500));
  ASSERT_EQ(quiet.exitCode, 0) << quiet.standardError;
  EXPECT_EQ(Logged("CRITGAME::ClickPlay - album critter 3 shown"), 1);
  EXPECT_EQ(CountStarts("audio\\crit\\grumplin0.wav"), 0);
  const auto shot = ReadShot("shown.png");
  ASSERT_TRUE(shot);
  EXPECT_GE(DarkInk(*shot).left, 0);

  // The name clicked: its clips alone, in order, without the chime.
  WriteRecord("ANN", [](CPlayerStat& r) {
    r.m_CritGame.hasSeenDemo = 1;
    r.m_CritGame.critEarned[3] = 1;
  });
  const auto run = Run(shown + Script().Click(onName.x, onName.y).Wait(4000).Key("esc").Wait(500));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const std::vector<std::string> names = testsupport::SoundNames(Sounds());
  EXPECT_TRUE(testsupport::SoundsInOrder(names, {"audio\\crit\\grumplin0.wav", "audio\\crit\\grumplin1.wav",
                                    "audio\\crit\\grumplin2.wav"}));
  EXPECT_EQ(CountStarts("audio\\crit\\grumplin0.wav"), 1);
  EXPECT_EQ(std::count(names.begin(), names.end(), "#1"), 0);
  // Shown again, not earned again.
  EXPECT_EQ(Logged("CRITGAME::StartAward"), 0);
  EXPECT_EQ(Logged("CRITGAME::ClickPlay - critter 3 GRUMPLIN again"), 1);
}

}  // namespace
}  // namespace crittest
