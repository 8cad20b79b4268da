// The picture viewer on lists other than the demo's: lists it cannot show
// (missing, without the tag, without a picture) say why and leave the child
// in the hub; a list of one picture leaves on either button; a picture the
// set lacks leaves its page empty and paging goes on.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "tests/screens/play/dibview/dibview_screen.h"
#include "tests/support/screen_run.h"

namespace dibviewtest {
namespace {

using testsupport::Script;

// A message box opened by a click waits through the script's next wait;
// the command after it, neither a wait nor a shot, closes it.
const Script kCloseABox = Script().Wait(100).Move(kRestX, kRestY);

class DibViewLists : public testsupport::ScreenRun {
 protected:
  void SetUp() override {
    SetSetting(testsupport::kSettingsFile, signintest::kIntroRunsSetting, -1);
    StandIns({kGameIdHub});
    WriteRecord("ANN");
  }
  std::vector<int> Shown(const std::vector<std::string>& shots) const {
    std::vector<int> shown;
    for (const std::string& file : shots) {
      const auto shot = ReadShot(file);
      // 0 for an empty page, -1 for anything else.
      if (!shot) {
        shown.push_back(-1);
      } else if (ShowsDarkGrey(*shot)) {
        shown.push_back(0);
      } else {
        const int picture = ShownPicture(*shot);
        shown.push_back(picture > 0 ? picture : -1);
      }
    }
    return shown;
  }
  bool ShowsTheHub(const std::string& file) const {
    const auto shot = ReadShot(file);
    return shot && ShowsStandIn(*shot, kGameIdHub);
  }
};

TEST_F(DibViewLists, AListItCannotShowSaysWhyAndTheChildStaysInTheHub) {
  struct Case {
    const char* name;
    const char* list;  // nullptr: no list in the language folder
    const char* message;
  };
  const Case cases[] = {
      {"no list", nullptr, "DIBVIEW::Could not open data file"},
      {"no tag", "#PICTURES 1\nbitmap\\dibview\\picture1.jpg\n", "ERROR: DIBVIEW NUMDIBS tag not found"},
      {"a count of 0", "#NUMDIBS 0\nbitmap\\dibview\\picture1.jpg\n", "ERROR: DIBVIEW data file lists no pictures"},
      {"a count and no name", "#NUMDIBS 2\n", "ERROR: DIBVIEW data file lists no pictures"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(ProgramFolder() / "data" / "dibview");
    if (c.list == nullptr) {
      // No French list; the other screens of the run read no language folder.
      SetSetting(testsupport::kSettingsFile, "#LANGUAGEFOLDER", "french");
      ExpectMiss("data\\dibview\\french\\dibview.dat");
    } else {
      SetSetting(testsupport::kSettingsFile, "#LANGUAGEFOLDER", "english");
      Overlay(kCatalogue, c.list);
    }
    // The list's message waits through the script's waits; the move closes
    // it, and the shell's two close at the next moves.
    const auto run = Run(IntoTheViewer() + kCloseABox + kCloseABox + Script().Wait(500).Shot("hub.png"));
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    // The list's message, then the shell's two.
    EXPECT_EQ(testsupport::MessageBoxTexts(run.standardError),
              (std::vector<std::string>{c.message, "Failed to initialize game", "Error: could not initialize game"}));
    EXPECT_EQ(testsupport::CountLinesHolding(DebugLogLines(), "falling back to 9045"), 1);
    EXPECT_TRUE(ShowsTheHub("hub.png"));
  }
}

TEST_F(DibViewLists, AListOfOnePictureLeavesOnEitherButton) {
  Overlay(kCatalogue, PictureList({kDemoPictures[1]}));
  for (const auto& [name, x, y] : {std::tuple{"next", kNextX, kNextY}, std::tuple{"previous", kPreviousX, kPreviousY}}) {
    SCOPED_TRACE(name);
    const auto run = Run(IntoTheViewer() + Script().Shot("only.png").Click(x, y).Wait(500).Shot("hub.png"));
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
    EXPECT_EQ(Shown({"only.png"}), std::vector<int>{2});
    EXPECT_TRUE(ShowsTheHub("hub.png"));
    EXPECT_EQ(testsupport::CountLinesHolding(DebugLogLines(), "DIBVIEW::ShowPicture"), 1);
  }
}

TEST_F(DibViewLists, APictureTheSetLacksLeavesItsPageEmptyAndPagingGoesOn) {
  // The count says four; the list ends after three names, which are paged.
  Overlay(kCatalogue, PictureList(kDemoPictures, 4));
  UseMediaWithout(kDemoPictures[1]);
  const auto run = Run(IntoTheViewer() + Script().Shot("1.png").Click(kNextX, kNextY) + kCloseABox +
                       Script().Wait(300).Shot("empty.png") + Next() + Script().Shot("3.png") + Next() +
                       Script().Wait(200).Shot("hub.png"));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const auto boxes = testsupport::MessageBoxTexts(run.standardError);
  // The list cut short is said once at the start (the move into the viewer
  // closes it), then the missing picture.
  ASSERT_EQ(boxes.size(), 2u) << run.standardError;
  EXPECT_NE(boxes[0].find("dibview.dat cannot be used as it stands: #NUMDIBS says 4, but the file holds 3"),
            std::string::npos)
      << boxes[0];
  EXPECT_NE(boxes[1].find("picture2.bmp"), std::string::npos) << boxes[1];
  EXPECT_EQ(Shown({"1.png", "empty.png", "3.png"}), (std::vector<int>{1, 0, 3}));
  EXPECT_TRUE(ShowsTheHub("hub.png"));
}

}  // namespace
}  // namespace dibviewtest
