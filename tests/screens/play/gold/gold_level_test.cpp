// The level follows the catches up and the losses down, within the table:
// never past "#NUMLEVELS", never below 1; the record keeps where it ended.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/screens/play/gold/gold_screen.h"

namespace goldtest {
namespace {

class GoldLevels : public GoldRun {
 protected:
  // The levels the game changed to, in order.
  std::vector<int> LevelChanges() const {
    std::vector<int> levels;
    const std::string mark = "GOLDGAME - level ";
    for (const std::string& line : GoldLines()) {
      const size_t at = line.find(mark);
      if (at != std::string::npos) levels.push_back(std::stoi(line.substr(at + mark.size())));
    }
    return levels;
  }
  int SavedLevel() const {
    const auto record = ReadRecord(kPlayer);
    return record ? record->m_Gold.level : -1;
  }
};

TEST_F(GoldLevels, TwoCatchesALevelUpToTheLastAndNoFurther) {
  // Only the GOLD cart takes pieces, every one of them; from level 5 on
  // the catches are not counted aloud.
  UseCatalogue(20, std::vector<Level>(7, Level{.minSpeed = 20, .maxSpeed = 20, .onScreen = 1, .up = 2}), -1, true);
  WriteGoldRecord(5, {0, 20, 20});
  const auto run = Run(IntoTheGame(500) + SteerTrainTo(kWideTrainX) + Script().Wait(8000).Key("esc").Wait(500));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  ASSERT_GE(testsupport::CountLinesHolding(GoldLines(), "caught kind 0"), 6) << GoldLog();
  EXPECT_EQ(LevelChanges(), (std::vector<int>{6, 7})) << GoldLog();
  EXPECT_EQ(SavedLevel(), 7);
}

TEST_F(GoldLevels, TwoLossesALevelDownToTheFirstAndNoFurther) {
  // Only DIAMOND pieces fall, past the train at the right edge.
  UseCatalogue(20, std::vector<Level>(3, Level{.minSpeed = 20, .maxSpeed = 20, .onScreen = 1, .down = 2}));
  WriteGoldRecord(3, {20, 20, 0});
  const auto run = Run(IntoTheGame(500) + SteerTrainTo(640) + Script().Wait(8000).Key("esc").Wait(500));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  ASSERT_GE(testsupport::CountLinesHolding(GoldLines(), "lost kind 2"), 6) << GoldLog();
  EXPECT_EQ(LevelChanges(), (std::vector<int>{2, 1})) << GoldLog();
  EXPECT_EQ(SavedLevel(), 1);
}

TEST_F(GoldLevels, ARecordedLevelOutsideTheTableIsBroughtInside) {
  UseCatalogue(6, std::vector<Level>(3, Level{.onScreen = 0}));
  for (const int recorded : {0, -5, 4, 99}) {
    SCOPED_TRACE(recorded);
    WriteGoldRecord(recorded);
    const auto run = Run(IntoTheGame(500) + Script().Key("esc").Wait(500));
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    EXPECT_EQ(SavedLevel(), recorded < 1 ? 1 : 3);
  }
}

TEST_F(GoldLevels, RecordedPiecesAreBroughtInsideTheCartsBeforeTheyArePouredBack) {
  UseCatalogue(6, {Level{.onScreen = 0}});
  WriteGoldRecord(1, {99, -4, 3});
  const auto run = Run(IntoTheGame(500) + Script().Key("esc").Wait(500));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_NE(FirstLineHolding("SetupPlay - level 1 carts 6 0 3"), "") << GoldLog();
  const auto record = ReadRecord(kPlayer);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->m_Gold.piecesEarned, (std::array<int, 3>{6, 0, 3}));
}

}  // namespace
}  // namespace goldtest
