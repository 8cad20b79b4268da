// A whole spring in the program: the bird's demonstration on the meadow,
// the guided meadow (a wrong colour is named, a filled area refuses), the
// pop-up (a wrong colour fills but counts wrong), the reward animal, the
// far view and its pop-up (a refill counts nothing), the close-ups with the
// brain item, the poem, free painting with the poem read again, and the
// palace lighting spring's mark; the record and "spring.col" after Esc.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/screens/painting/season/season_screen.h"

namespace seasontest {
namespace {

using testsupport::Script;
namespace ds = demoset::season;

// The spring button, the demonstration and the meadow's prompt.
Script ChooseSpringAndWatch() {
  return Script().Wait(12000).Click(SeasonButtonX(season::kSpring), kSeasonButtonY).Wait(50000);
}

// The meadow, its pop-up, the far view and its pop-up, each right at once.
Script PaintSpringToTheCloseups() {
  Script script;
  script.Then(PaintMeadow(ds::kSpringMeadow)).Wait(4000);
  script.Then(Paint(ds::kSpringPopUp, 4, 0, 0)).Wait(25000);
  script.Then(Paint(ds::kSpringFarView, 3, 0, 12)).Wait(5000);
  script.Then(Paint(ds::kSpringFarPopUp, 2, 0, 7)).Wait(15000);
  return script;
}

Script PaintSpring() {
  const demoset::PaintDrawing& meadow = ds::kSpringMeadow;
  Script script;
  // A wrong colour on the first area of the child's, then an area the bird
  // coloured, with its own colour: refused.
  script.Then(Paint(meadow, 0, 3, 3)).Then(Paint(meadow, 0, 0, 0)).Shot("meadow_demo.png");
  script.Then(PaintMeadow(meadow)).Wait(4000).Shot("meadow.png");
  // The pop-up: a wrong colour first (it fills), then its own.
  script.Then(Paint(ds::kSpringPopUp, 0, 0, 0, 2500)).Then(Paint(ds::kSpringPopUp, 4, 0, 0)).Wait(25000);
  // The far view: every area, the first twice; its pop-up.
  script.Then(Paint(ds::kSpringFarView, 1, 0, 0)).Then(Paint(ds::kSpringFarView, 3, 0, 12)).Shot("farview.png").Wait(5000);
  script.Then(Paint(ds::kSpringFarPopUp, 2, 0, 7)).Wait(15000);
  // The close-ups, each with a pot of its own.
  for (size_t c = 0; c + 1 < ds::kSpringCloseups.size(); ++c) {
    const demoset::PaintDrawing& closeup = *ds::kSpringCloseups[c];
    script.Then(Paint(closeup, static_cast<int>(c % 6), 0, static_cast<int>(closeup.areas.size()) - 1)).Wait(4500);
    if (c == 0) script.Shot("closeup.png");
  }
  return script;
}

TEST_F(SeasonRun, ASpringFromTheMeadowToThePoem) {
  StandIns({kGameIdSignIn, kGameIdHub, kGameIdBrain});
  SetEnv("WIMBEL2_MAX_MS", "600000");
  SetEnv("WIMBEL2_SEED", "5");
  WritePlayer([](SeasonGameSection& s) { s.levelFini = {0, 0, 0, 0}; });
  // After the poem: free painting; a cell painted, the poem read again
  // (two presses), the painting still there; the return button leads to
  // the palace, which sparkles and lights spring's mark.
  const demoset::PaintArea& cell = ds::kFreeCells[6];
  const auto pot = demoset::PointInside(ds::kSpringPots[2].shape);
  ASSERT_TRUE(pot);
  const int readX = season::kToolColumnX + 40, readY = season::kReadButtonY + 18;
  const int returnX = season::kReturnButtonX + 40, returnY = season::kReturnButtonY + 18;
  const auto run = Run(kIntoTheSeasons + ChooseSpringAndWatch() + PaintSpring() +
                       Script()
                           .Wait(12000)
                           .Shot("poem.png")
                           .Wait(20000)
                           .Click(pot->first, pot->second)
                           .Wait(400)
                           .Click(cell.seedX, cell.seedY)
                           .Wait(400)
                           .Click(readX, readY)
                           .Wait(1500)
                           .Click(readX, readY)
                           .Wait(12000)
                           .Shot("after_poem.png")
                           .Click(returnX, returnY)
                           .Wait(15000)
                           .Shot("palace.png")
                           .Key("esc")
                           .Wait(1000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  const auto lines = SeasonLines();
  std::string log;
  for (const std::string& line : lines) log += line + "\n";
  EXPECT_TRUE(testsupport::InOrder(lines, {"SEASONGAME - END OF DEMO", "<<< WRONG COLOR >>>", "<<< ALREADY FILLED >>>",
                                           "SEASONGAME - areas filled 6 of 6", "<<< WRONG COLOR (filled) >>>",
                                           "SEASONGAME - areas filled 1 of 1",
                                           "SEASONGAME::StartAnimation - flic\\Season\\spring\\rabbit.fls",
                                           "SEASONGAME - areas filled 13 of 13", "SEASONGAME - areas filled 8 of 8",
                                           "SEASONGAME::StartAnimation - flic\\Season\\spring\\FarVwSsw.fls",
                                           "SEASONGAME - areas filled 7 of 7", "SEASONGAME - areas filled 8 of 8",
                                           "SEASONGAME::SaveUserColors",
                                           "SEASONGAME::TimerPoemVideoScreen - video\\Season\\poemSpr.bik",
                                           "SEASONGAME::SetupFreeDrawingPad() season 0", "<<< clicked <READ> 2",
                                           "SEASONGAME::TimerPoemVideoScreen - video\\Season\\poemSpr.bik",
                                           "<<< clicked <RETURN> >>>", "SEASONGAME::SaveUserColors",
                                           "SEASONGAME::LoadPalacePicture - bitmap\\Season\\P0000.jpg",
                                           "SEASONGAME::StartAnimation - flic\\Season\\sparkle.fls",
                                           "SEASONGAME::LoadPalacePicture - bitmap\\Season\\P1000.jpg"}))
      << log;
  // The replayed poem kept the painting: free painting was set up once.
  int setups = 0;
  for (const std::string& line : lines) setups += line.find("SetupFreeDrawingPad") != std::string::npos ? 1 : 0;
  EXPECT_EQ(setups, 1);
  const auto painted = ReadShot("after_poem.png");
  ASSERT_TRUE(painted);
  const auto& pink = ds::kSpringPots[2].colour;
  EXPECT_NEAR(painted->At(cell.seedX, cell.seedY).r, pink.red, 12);
  EXPECT_NEAR(painted->At(cell.seedX, cell.seedY).b, pink.blue, 12);
  // The read-out, the sparkle's whistle and tada, spring's palace line and
  // "finish more seasons".
  EXPECT_TRUE(testsupport::InOrder(SoundNames(), {Voice("42047"), "AUDIO\\WI2.WAV", "AUDIO\\TADA.WAV", Voice("42037"),
                                                  Voice("42038")}));
  // The refill of the far view's first area counted nothing: 13 counts.
  int farViewCounts = 0;
  for (const std::string& line : lines) farViewCounts += line.find(" of 13") != std::string::npos ? 1 : 0;
  EXPECT_EQ(farViewCounts, 13);
  const auto record = ReadRecord(kPlayer);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->m_SeasonGame.levelFini, (std::array<int, 4>{3, 0, 0, 0}));
  EXPECT_EQ(record->m_SeasonGame.comboMp, 1000);
  // The guided fills: 6 + 1 right, 1 + 1 wrong.
  EXPECT_EQ(record->GetProgress(14).totalCorrect, 7);
  EXPECT_EQ(record->GetProgress(14).totalIncorrect, 2);
  std::filesystem::path colours;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(PlayData())) {
    if (entry.path().filename() == "spring.col") colours = entry.path();
  }
  ASSERT_FALSE(colours.empty());
  std::ifstream in(colours);
  int count = 0;
  for (std::string line; std::getline(in, line);) {
    ++count;
    EXPECT_GE(std::stoi(line), 0);
  }
  EXPECT_EQ(count, 95);
}

TEST_F(SeasonRun, WithoutACloseupsAnimationTheLoaderSaysSoAndTheSoldierStillLeavesWithTheRecord) {
  UseMediaWithout("flic\\Season\\spring\\closup00.flc");
  SetEnv("WIMBEL2_MAX_MS", "600000");
  WritePlayer([](SeasonGameSection& s) { s.levelFini = {0, 0, 0, 0}; });
  // The loader's message comes with the close-up; it is answered at once.
  const auto run = Run(kIntoTheSeasons + ChooseSpringAndWatch() + PaintSpringToTheCloseups().Answer("OK") +
                       Script().Click(kSoldierX, kSoldierY).Wait(8000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  std::vector<std::string> boxes;
  for (const std::string& line : DebugLogLines()) {
    if (line.rfind("message box: ", 0) == 0) boxes.push_back(line);
  }
  ASSERT_EQ(boxes.size(), 1u) << run.standardError;
  EXPECT_NE(boxes[0].find("Can't open flic"), std::string::npos) << boxes[0];
  // The close-up without its picture has nothing to paint: the next one
  // comes.
  EXPECT_TRUE(testsupport::InOrder(SeasonLines(), {"SEASONGAME::OpenMaskPicture - flic\\Season\\spring\\closup00.fls",
                                                   "SEASONGAME::OpenMaskPicture - flic\\Season\\spring\\closup01.fls laid",
                                                   "TestGame 9045 Start"}));
  const auto record = ReadRecord(kPlayer);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->m_SeasonGame.levelFini, (std::array<int, 4>{2, 0, 0, 0}));
  EXPECT_EQ(record->m_SeasonGame.comboMp, 0);
}

}  // namespace
}  // namespace seasontest
