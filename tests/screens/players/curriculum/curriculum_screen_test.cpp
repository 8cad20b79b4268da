// The curriculum screen in the program itself: a parent signs in to the
// menu, each category opens its page, the page scrolls under the cursor
// and stops at both ends, and Esc and the soldier lead back.
#include <gtest/gtest.h>

#include <string>

#include "tests/screens/players/curriculum/curriculum_screen.h"
#include "tests/support/screen_run.h"

namespace curriculumtest {
namespace {

using testsupport::PngImage;
using testsupport::Script;

// Pixels that differ between two shots in the rectangle, on a grid of 2.
// The part of a page the hand never covers in these runs: the body under
// the head, left of the resting hand and above the lower band's.
int BodyDifferences(const PngImage& a, const PngImage& b) {
  return testsupport::DifferingPixels(a, b, 70, 110, 490, 280, 0, 2);
}

class CurriculumScreen : public testsupport::ScreenRun {
 protected:
  void SetUp() override {
    UseProgram("Wimbel2");
    SetSetting(testsupport::kSettingsFile, signintest::kIntroRunsSetting, -1);
  }

  PngImage Shot(const std::string& file) const {
    const auto shot = ReadShot(file);
    EXPECT_TRUE(shot) << file;
    return shot ? *shot : PngImage{640, 480, std::vector<uint8_t>(640 * 480 * 3)};
  }
};

TEST_F(CurriculumScreen, AParentSignsInToTheMenuAndEachCategoryOpensItsPage) {
  Script script = kParentSignsIn + Script().Shot("menu.png");
  for (int category = 0; category < 4; ++category) {
    script = script + OpenCategory(category) + Script().Shot("page" + std::to_string(category) + ".png") + kEsc;
  }
  script = script + Script().Shot("menu-again.png") + kEsc + Script().Wait(1500);
  const auto run = Run(script);
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  EXPECT_TRUE(testsupport::InOrder(
      DebugLogLines(),
      {"DAD goes on to 9044", "=== CURRICULUMGAME::Start()", "CURRICULUMGAME::ShowMenu",
       "OpenCategory - #KINDERGARTEN_LANGUAGE_ARTS: 4 buttons, offset up to 420", "ShowMenu",
       "OpenCategory - #FIRST_GRADE_LANGUAGE_ARTS: 4 buttons, offset up to 420", "ShowMenu",
       "OpenCategory - #KINDERGARTEN_VISUAL_ARTS: 5 buttons, offset up to 420", "ShowMenu",
       "OpenCategory - #FIRST_GRADE_VISUAL_ARTS: 4 buttons, offset up to 420", "ShowMenu",
       // Esc on the menu: back to the sign-in screen.
       "=== CURRICULUMGAME::Release()", "=== COMBINERGAME::Start()"}));

  const PngImage menu = Shot("menu.png");
  EXPECT_EQ(BodyDifferences(menu, Shot("menu-again.png")), 0);
  // Four pages, each with a head of its own, none of them the menu.
  for (int a = 0; a < 4; ++a) {
    const PngImage page = Shot("page" + std::to_string(a) + ".png");
    EXPECT_GT(BodyDifferences(page, menu), 1000) << a;
    for (int b = a + 1; b < 4; ++b) {
      EXPECT_GT(testsupport::DifferingPixels(page, Shot("page" + std::to_string(b) + ".png"), 0, 0, 560, kHeadHeight, 0, 2), 100)
          << a << " " << b;
    }
  }
}

TEST_F(CurriculumScreen, TheLowerBandScrollsToTheEndAndStopsAndTheUpperBandBackToTheTop) {
  const auto run = Run(kParentSignsIn + OpenCategory(0) + Script()
                                                              .Shot("top.png")
                                                              .Move(kLowerBandX, kLowerBandY)
                                                              .Wait(1000)
                                                              .Shot("partway.png")
                                                              .Wait(kScrollAllTheWayMs)
                                                              .Shot("end.png")
                                                              .Wait(1000)
                                                              .Shot("end-later.png")
                                                              .Move(kUpperBandX, kUpperBandY)
                                                              .Wait(kScrollAllTheWayMs)
                                                              .Shot("top-again.png")
                                                              .Wait(1000)
                                                              .Shot("top-later.png")
                                                              .Key("esc")
                                                              .Wait(400));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const PngImage top = Shot("top.png"), partway = Shot("partway.png"), end = Shot("end.png");
  EXPECT_GT(BodyDifferences(top, partway), 1000);
  EXPECT_GT(BodyDifferences(partway, end), 1000);
  EXPECT_EQ(BodyDifferences(end, Shot("end-later.png")), 0);
  EXPECT_EQ(BodyDifferences(top, Shot("top-again.png")), 0);
  EXPECT_EQ(BodyDifferences(top, Shot("top-later.png")), 0);
  // The head stays where it is.
  EXPECT_EQ(testsupport::DifferingPixels(top, end, 0, 0, 640, kHeadHeight - 4, 0, 2), 0);
}

TEST_F(CurriculumScreen, TheSoldierLeadsFromAPageToTheMenuAndFromTheMenuToSignIn) {
  const auto run = Run(kParentSignsIn + OpenCategory(2) + Script()
                                                              .Click(kSoldierX, kSoldierY)
                                                              .Wait(300)
                                                              .Click(kSoldierX, kSoldierY)
                                                              .Wait(6000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::InOrder(DebugLogLines(), {"OpenCategory - #KINDERGARTEN_VISUAL_ARTS", "ShowMenu",
                                                     "=== CURRICULUMGAME::Release()", "=== COMBINERGAME::Start()"}));
}

}  // namespace
}  // namespace curriculumtest
