// A season the game counts as finished keeps its colours and its palace
// mark however soon the child leaves: Esc at every step between the last
// close-up's last fill and free painting, then back through the brain
// screen to the palace and spring's free painting, which shows the colours
// of a child who stayed to the end.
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

// Every close-up of spring with areas, each with a pot of its own; the
// script ends at the last fill.
Script PaintSpringsCloseups() {
  Script script;
  const size_t painted = ds::kSpringCloseups.size() - 1;
  for (size_t c = 0; c + 1 < painted; ++c) {
    const demoset::PaintDrawing& closeup = *ds::kSpringCloseups[c];
    script.Then(Paint(closeup, static_cast<int>(c % 6), 0, static_cast<int>(closeup.areas.size()) - 1, 250));
    script.Wait(2300);
  }
  // The pot, every area but the last, then the last without a wait.
  const demoset::PaintDrawing& last = *ds::kSpringCloseups[painted - 1];
  const int lastArea = static_cast<int>(last.areas.size()) - 1;
  script.Then(Paint(last, static_cast<int>((painted - 1) % 6), 0, lastArea - 1, 250));
  const demoset::PaintArea& area = last.areas[static_cast<size_t>(lastArea)];
  return script.Click(area.seedX, area.seedY);
}

// Back from the brain screen's stand-in to the palace, spring's paint
// button, and free painting shot.
Script BackToSpringsFreePainting(const std::string& shot) {
  return Script()
      .Text(std::to_string(kGameIdFourSeasons))
      .Key("enter")
      .Wait(16000)
      .Click(kSpringPaintX, kSpringPaintY)
      .Wait(3000)
      .Shot(shot)
      .Key("esc")
      .Wait(1000);
}

class SeasonFinishRun : public SeasonRun {
 protected:
  void SetUp() override {
    StandIns({kGameIdSignIn, kGameIdHub, kGameIdBrain});
    SetEnv("WIMBEL2_MAX_MS", "600000");
    SetEnv("WIMBEL2_SEED", "5");
  }
  // Summer finished before; spring at its close-ups, reached from her kid
  // in the palace.
  void WriteSpringAtTheCloseups() {
    WritePlayer([](SeasonGameSection& s) {
      s.levelFini = {2, 3, 0, 0};
      s.comboMp = 100;
      s.firstTime = 0;
    });
  }
  static Script IntoSpringsCloseups() {
    return kIntoTheSeasons + Script().Wait(16000).Click(kSpringPaintX, kSpringPaintY).Wait(3000);
  }
};

// The last step the game logged before Esc was pressed (-1 when none), and
// the last of `screens` that a line before it named.
struct BeforeEscape {
  int step = -1;
  std::string screen;
};
BeforeEscape WhereEscapeCame(const std::vector<std::string>& lines, const std::vector<std::string>& screens) {
  BeforeEscape where;
  const std::string stepLine = ">>> NEW m_nGameStep = ";
  for (const std::string& line : lines) {
    if (line.find("Pressed ESCAPE KEY") != std::string::npos) break;
    const size_t at = line.find(stepLine);
    if (at != std::string::npos) where.step = std::stoi(line.substr(at + stepLine.size()));
    for (const std::string& screen : screens) {
      if (line.find(screen) != std::string::npos) where.screen = screen;
    }
  }
  return where;
}

TEST_F(SeasonFinishRun, ASeasonFinishedKeepsItsColoursAndItsMarkHoweverSoonTheChildLeaves) {
  // The child who stays: the poem, free painting, Esc; then back.
  WriteSpringAtTheCloseups();
  auto run = Run(IntoSpringsCloseups() + PaintSpringsCloseups() + Script().Wait(60000).Key("esc").Wait(1000) +
                 BackToSpringsFreePainting("stayed.png"));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const auto stayed = ReadShot("stayed.png");
  ASSERT_TRUE(stayed);
  const int stayedColours = testsupport::CountLinesHolding(DebugLogLines(), "PaintUserColors - 87 player colours");
  ASSERT_EQ(stayedColours, 2);

  // Esc at each step from the last fill on: before the step that finishes
  // the season has run (2024), in its pause (22), with the last close-up
  // laid but not saved (23), in the pauses after (24, 99), in the poem
  // and in free painting. The colours saved before the last close-up (a
  // picture without areas) is laid over the pad are the child's fills;
  // after it, the areas it covers keep its colours too.
  const std::vector<std::string> screens = {"closup09.fls", "closup10.fls", "poemSpr.bik", "SetupFreeDrawingPad"};
  struct Case {
    int leaveAfterMs;
    int step;
    const char* screen;
    int playerColours;
  };
  const Case cases[] = {
      {0, 2024, "closup09.fls", 75},  {900, 22, "closup09.fls", 75},  {2100, 23, "closup10.fls", 75},
      {2900, 24, "closup10.fls", 87}, {5000, 99, "closup10.fls", 87}, {8000, 2, "poemSpr.bik", 87},
      {20000, 6, "SetupFreeDrawingPad", 87},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.leaveAfterMs);
    WriteSpringAtTheCloseups();
    run = Run(IntoSpringsCloseups() + PaintSpringsCloseups() + Script().Wait(c.leaveAfterMs).Key("esc").Wait(1000) +
              BackToSpringsFreePainting("left.png"));
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
    const std::vector<std::string> lines = DebugLogLines();
    const BeforeEscape where = WhereEscapeCame(lines, screens);
    EXPECT_EQ(where.step, c.step);
    EXPECT_EQ(where.screen, c.screen);
    // Spring counted once, its brain item given once; the palace went
    // through the brain screen; free painting shows the colours of the
    // child who stayed.
    const auto record = ReadRecord(kPlayer);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->m_SeasonGame.levelFini, (std::array<int, 4>{3, 3, 0, 0}));
    EXPECT_EQ(record->m_SeasonGame.comboMp, 1100);
    EXPECT_EQ(testsupport::CountLinesHolding(lines, "AwardBrainItem() 14"), 1);
    EXPECT_TRUE(testsupport::InOrder(
        lines, {"Pressed ESCAPE KEY", "TestGame 9039 Start", "LoadPalacePicture - bitmap\\Season\\P1100.jpg",
                "PaintUserColors - " + std::to_string(c.playerColours) + " player colours"}));
    const auto left = ReadShot("left.png");
    ASSERT_TRUE(left);
    // The cells the last close-up does not cover, as the child who stayed
    // sees them.
    for (size_t cell = 0; cell < 10; ++cell) {
      const demoset::PaintArea& area = ds::kFreeCells[cell];
      EXPECT_EQ(left->At(area.seedX, area.seedY), stayed->At(area.seedX, area.seedY)) << "cell " << cell;
    }
  }
}

// The soldier and the program's end finish the season as Esc does: right
// after the last fill and in the pause after it.
TEST_F(SeasonFinishRun, TheSoldierAndTheProgramsEndAlsoKeepAFinishedSeason) {
  struct Case {
    const char* way;
    int leaveAfterMs;
    Script leave;
  };
  const Case cases[] = {
      {"soldier", 0, Script().Click(kSoldierX, kSoldierY).Wait(3000)},
      {"soldier", 900, Script().Click(kSoldierX, kSoldierY).Wait(3000)},
      {"end", 0, Script().Quit()},
      {"end", 900, Script().Quit()},
  };
  const std::filesystem::path colours = PlayData() / (std::string(kPlayer) + ".REC") / "spring.col";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.way) + " " + std::to_string(c.leaveAfterMs));
    WriteSpringAtTheCloseups();
    std::filesystem::remove(colours);
    const auto run = Run(IntoSpringsCloseups() + PaintSpringsCloseups() + Script().Wait(c.leaveAfterMs) + c.leave);
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    const auto record = ReadRecord(kPlayer);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->m_SeasonGame.levelFini, (std::array<int, 4>{3, 3, 0, 0}));
    EXPECT_EQ(record->m_SeasonGame.comboMp, 1100);
    std::ifstream in(colours);
    int white = 0, count = 0;
    for (std::string line; std::getline(in, line); ++count) white += std::stoi(line) == 0xFFFF ? 1 : 0;
    EXPECT_EQ(count, 95);
    EXPECT_LT(white, count - 70);
  }
}

}  // namespace
}  // namespace seasontest
