// Back from the gold-cart game with a full chest: the chest screen opens,
// one click on the print icon does not print, a second prints the money
// note, and the mine then shows its empty chest.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/screens/players/hub/hub_screen.h"

namespace hubtest {
namespace {

using testsupport::Script;

class HubChest : public HubRun {};

TEST_F(HubChest, AFullChestPrintsTheMoneyNoteOnTheSecondClick) {
  WriteRecord(kPlayer, [](CPlayerStat& record) { record.m_Gold.chestEarned[0] = 20; });
  ASSERT_TRUE(UsePrinter());
  const auto run = Run(IntoHub(19) + Script()
                                         .Wait(5000)
                                         .Shot("chest.png")
                                         .Click(kPrintIconX, kPrintIconY)
                                         .Wait(1500)
                                         .Click(kPrintIconX, kPrintIconY)
                                         .Wait(2000)
                                         .Click(kPrintIconX, kPrintIconY)
                                         .Wait(500));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::InOrder(HubLines(), {"NAVGAME::Start - location 19", "animation flicnav\\chest.fls",
                                                "the mine shows bitmap\\nav\\mine0.jpg", "printing the money note"}))
      << HubLog();
  EXPECT_EQ(testsupport::CountLinesHolding(HubLines(), "printing the money note"), 1)
      << "one click arms, the second prints, the third falls in the pause";
  EXPECT_GE(FirstStart("audio\\l31023.wav"), 0);
  const std::string pdf = PrintedPdf("money.pdf");
  ASSERT_FALSE(pdf.empty()) << "one page went to the printer";
  EXPECT_TRUE(ReadShot("chest.png").has_value());
}

}  // namespace
}  // namespace hubtest
