// The curriculum screen in the mixed test program: a page button starts
// its activity (a stand-in) and the way back reopens the same page at the
// same offset; and catalogues that lack a category, hold a page too short
// to scroll, or name an activity that has no button.
#include <gtest/gtest.h>

#include <string>

#include "shell/game/game_ids.h"
#include "tests/screens/players/curriculum/curriculum_screen.h"
#include "tests/support/screen_run.h"

namespace curriculumtest {
namespace {

using testsupport::Script;

// Where the first category's last button (SEE_A_SOUND, 9057, at 380, 590 on
// the page) is once the page has scrolled to its end (offset 420).
constexpr int kLastButtonX = 415, kLastButtonY = 190;

class CurriculumActivities : public testsupport::ScreenRun {
 protected:
  void SetUp() override {
    SetSetting(testsupport::kSettingsFile, signintest::kIntroRunsSetting, -1);
    // The page's button leads to the lotto; its stand-in says what it was handed.
    StandIns({kGameIdSoundLotto});
  }
};

TEST_F(CurriculumActivities, APageButtonStartsItsActivityAndBackReopensThePageWhereItWas) {
  const auto run = Run(kParentSignsIn + OpenCategory(0) + Script()
                                                              .Move(kLowerBandX, kLowerBandY)
                                                              .Wait(kScrollAllTheWayMs)
                                                              .Move(kLastButtonX, kLastButtonY)
                                                              .Wait(200)
                                                              .Shot("before.png")
                                                              .Click(kLastButtonX, kLastButtonY)
                                                              .Wait(500)
                                                              .Key("b")
                                                              .Wait(1000)
                                                              .Move(kLastButtonX, kLastButtonY)
                                                              .Wait(200)
                                                              .Shot("back.png"));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  EXPECT_TRUE(testsupport::InOrder(DebugLogLines(), {"PageClick - start 9057 at offset 420",
                                                     "TestGame 9057 record hub -1 after-brain 10027 curriculum 1",
                                                     "now 9057 after 9044",
                                                     "=== CURRICULUMGAME::Start()",
                                                     "OpenCategory - #KINDERGARTEN_LANGUAGE_ARTS",
                                                     "now 9044 after 9057"}));
  const auto before = ReadShot("before.png");
  const auto back = ReadShot("back.png");
  ASSERT_TRUE(before && back);
  EXPECT_TRUE(before->rgb == back->rgb);
}

TEST_F(CurriculumActivities, ACatalogueLackingATagOrAPictureOrAKeyGivesWhatItCan) {
  Overlay("data\\cur\\english\\curc.dat",
          // No #KINDERGARTEN_LANGUAGE_ARTS; a body as short as its head; a
          // key of no activity beside one of the catalogue's.
          "#FIRST_GRADE_LANGUAGE_ARTS\n#HEAD bitmap\\cur\\h_fla.jpg\n#BODY bitmap\\cur\\h_fla.jpg\n#BUTTONS\n"
          "#NUMBUTTONS 1\n#BUTTON0 CROSSWORD 100 140\n\n"
          "#KINDERGARTEN_VISUAL_ARTS\n#HEAD bitmap\\cur\\h_kva.jpg\n#BODY bitmap\\cur\\p_kva.jpg\n#BUTTONS\n"
          "#NUMBUTTONS 2\n#BUTTON0 NO_SUCH_GAME 100 140\n#BUTTON1 CANDY_TIME 380 290\n\n"
          "#FIRST_GRADE_VISUAL_ARTS\n#HEAD bitmap\\cur\\h_fva.jpg\n#BODY bitmap\\cur\\p_fva.jpg\n");
  StandIns({kGameIdCrossword});
  // The missing tag's message is open while the script waits; the move
  // closes it.
  const auto run = Run(kParentSignsIn + OpenCategory(0) + Script().Move(kRestX, kRestY).Wait(300).Shot("empty.png") +
                       kEsc + OpenCategory(2) + kEsc + OpenCategory(1) +
                       Script().Move(kLowerBandX, kLowerBandY).Wait(1000).Click(135, 160).Wait(500));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const auto boxes = testsupport::MessageBoxTexts(run.standardError);
  ASSERT_EQ(boxes.size(), 1u) << run.standardError;
  EXPECT_NE(boxes[0].find("could not found\n#KINDERGARTEN_LANGUAGE_ARTS"), std::string::npos) << boxes[0];
  EXPECT_TRUE(testsupport::InOrder(
      DebugLogLines(),
      {"OpenCategory - #KINDERGARTEN_LANGUAGE_ARTS: 0 buttons, offset up to 0", "no button for NO_SUCH_GAME",
       "OpenCategory - #KINDERGARTEN_VISUAL_ARTS: 1 buttons, offset up to 420",
       "OpenCategory - #FIRST_GRADE_LANGUAGE_ARTS: 1 buttons, offset up to 0", "PageClick - start 9051 at offset 0",
       "now 9051 after 9044"}));
  // The empty page: dark grey wherever the soldier and the hand are not.
  const auto empty = ReadShot("empty.png");
  ASSERT_TRUE(empty);
  int grey = 0, other = 0;
  for (int y = 0; y < 470; y += 5) {
    for (int x = 70; x < 560; x += 5) {
      const testsupport::Rgb p = empty->At(x, y);
      (p.r < 30 && p.g < 30 && p.b < 30 && p.r > 5 ? grey : other) += 1;
    }
  }
  EXPECT_EQ(other, 0);
  EXPECT_GT(grey, 0);
}

}  // namespace
}  // namespace curriculumtest
