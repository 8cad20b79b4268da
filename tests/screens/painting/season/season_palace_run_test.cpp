// The palace in the program: with three seasons finished the bird says one
// season is left and that season's kid leads to where it was left (the
// meadow's demonstration, the far view or the close-ups); with all four
// finished the bird offers to start over, and a click on him clears the
// seasons.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <vector>
#include <string>

#include "tests/screens/painting/season/season_screen.h"

namespace seasontest {
namespace {

using testsupport::Script;

// Not constexpr like the bird's place below, because PalaceKidX is a plain inline function.
const int kWinterKidX = PalaceKidX(season::kWinter);
// 40 is half the side of the bird's 80-pixel frame, so the click lands in its middle.
constexpr int kBirdX = season::kBirdX + 40, kBirdY = season::kBirdY + 40;

// `level` is how far winter had got; `opens` is the log line that must follow the click on its
// kid.
struct KidCase {
  int level;
  const char* opens;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in KidCase's namespace;
// otherwise a failure shows the struct's raw bytes.
void PrintTo(const KidCase& c, std::ostream* out) { *out << "level " << c.level; }

class SeasonPalaceRun : public SeasonRun, public testing::WithParamInterface<KidCase> {};

TEST_P(SeasonPalaceRun, WithThreeSeasonsDoneTheLastKidLeadsWhereItsSeasonWasLeft) {
  const KidCase& c = GetParam();
  WritePlayer([&c](SeasonGameSection& s) {
    // Indexed by season, winter last. 3 means finished, so any level from 0 to 2 leaves winter as
    // the one still to do and the log says "done 3".
    s.levelFini = {3, 3, 3, c.level};
    // One decimal digit per season, spring first: 1110 is spring, summer and autumn finished once
    // each and winter not yet, which names the picture P1110.jpg.
    s.comboMp = 1110;
    s.firstTime = 0;
  });
  const auto run = Run(kIntoTheSeasons + Script().Wait(16000).Click(kWinterKidX, kPalaceKidY).Wait(3000).Key("esc").Wait(1000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  std::string log;
  for (const std::string& line : SeasonLines()) log += line + "\n";
  EXPECT_TRUE(testsupport::InOrder(SeasonLines(), {"SEASONGAME::LoadPalacePicture - bitmap\\Season\\P1110.jpg",
                                                   "SEASONGAME::TimerPalaceScreen - done 3",
                                                   "<<< clicked <SEASON KID> 3", c.opens}))
      << log;
  // The greeting, then "one season to go".
  EXPECT_TRUE(testsupport::InOrder(SoundNames(), {Voice("42009"), Voice("42039")}));
}

// The paths are compared as logged, so the folder's spelling matters: WINTER for the meadow and
// the far view, winter for the close-ups. The suffixes Level0 to Level2 must stay unique and
// alphanumeric for GoogleTest.
INSTANTIATE_TEST_SUITE_P(
    Levels, SeasonPalaceRun,
    testing::Values(KidCase{0, "SEASONGAME::OpenMaskPicture - flic\\Season\\WINTER\\Meadow.fls"},
                    KidCase{1, "SEASONGAME::OpenMaskPicture - flic\\Season\\WINTER\\FarView.fls"},
                    KidCase{2, "SEASONGAME::OpenMaskPicture - flic\\Season\\winter\\closup00.fls"}),
    [](const testing::TestParamInfo<KidCase>& info) { return "Level" + std::to_string(info.param.level); });

TEST_F(SeasonRun, WithAllFourSeasonsDoneTheBirdOffersToStartOverAndHisClickClearsThem) {
  WritePlayer([](SeasonGameSection& s) {
    s.levelFini = {3, 3, 3, 3};
    s.comboMp = 1111;
    s.firstTime = 0;
  });
  const auto run = Run(kIntoTheSeasons + Script().Wait(5000).Shot("restart.png").Click(kBirdX, kBirdY).Wait(3000).Key(
                                             "esc").Wait(1000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  std::string log;
  for (const std::string& line : SeasonLines()) log += line + "\n";
  EXPECT_TRUE(testsupport::InOrder(SeasonLines(), {"SEASONGAME::LoadPalacePicture - bitmap\\Season\\P1111.jpg",
                                                   "SEASONGAME::TimerPalaceScreen - done 4", "SEASONGAME - restart",
                                                   "SEASONGAME::TimerOpeningScreen - new player"}))
      << log;
  EXPECT_GE(CountStarts(Voice("42114")), 1);
  const auto record = ReadRecord(kPlayer);
  ASSERT_TRUE(record);
  // -1, not 0: the restart leaves the player as new, while 0 is a season waiting at its meadow, as
  // after the opening.
  EXPECT_EQ(record->m_SeasonGame.levelFini, (std::array<int, 4>{-1, -1, -1, -1}));
  EXPECT_EQ(record->m_SeasonGame.comboMp, 0);
}

}  // namespace
}  // namespace seasontest

namespace seasontest {
namespace {

TEST_F(SeasonRun, APalacePictureTheSetLacksIsReportedAndThePalaceGoesOn) {
  // Spring finished twice: no picture "P2000.jpg".
  const std::filesystem::path build = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
  // Announced before the run that will miss it. Two parent_path calls strip the program's name and
  // then its folder; the game's backslashes stay in the name as they are.
  ExpectMiss((build / "demo-media").string() + "/bitmap\\Season\\P2000.jpg");
  WritePlayer([](SeasonGameSection& s) {
    s.levelFini = {3, 0, 0, 0};
    // The digit counts how often a season was finished, while levelFini holds only where it stands
    // now; so 3 goes with 2000 here.
    s.comboMp = 2000;
    s.firstTime = 0;
  });
  const auto run = Run(kIntoTheSeasons + testsupport::Script().Wait(1000).Answer("OK").Wait(15000).Key("esc").Wait(
                                             1000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  std::vector<std::string> boxes;
  for (const std::string& line : DebugLogLines()) {
    // rfind from position 0 can match only at the start of the line, so a mention further along
    // doesn't count.
    if (line.rfind("message box: ", 0) == 0) boxes.push_back(line);
  }
  // An assertion that stops the test, since boxes[0] is read next; exactly one also means the miss
  // is not reported again.
  ASSERT_EQ(boxes.size(), 1u) << run.standardError;
  EXPECT_NE(boxes[0].find("P2000.jpg"), std::string::npos) << boxes[0];
  // The palace went on to "finish more seasons".
  EXPECT_GE(CountStarts(Voice("42038")), 1);
}

}  // namespace
}  // namespace seasontest
