// The picture and the tile the colouring book loads: a picture number out
// of range loads picture 1; a colors.dat that gives no tile says why once,
// and then the pattern button only buzzes.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/screens/painting/colpat/colpat_screen.h"

namespace colpattest {
namespace {

using testsupport::Script;

TEST_F(ColPatRun, APictureNumberOutOfRangeLoadsPictureOne) {
  for (const char* number : {"0", "6"}) {
    SCOPED_TRACE(number);
    const auto run = Run(IntoColouringBook(number) + Script().Wait(500).Shot("one.png"));
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
    EXPECT_EQ(Logged("COLPAT::LoadPicture - bitmap\\colpat\\pat1.jpg 640 x 330"), 1);
    EXPECT_EQ(Logged("COLPAT::ReadColorsData - tile 200 x 110"), 1);
    // The house's roof line crosses x 330 at line 60.
    const auto shot = ReadShot("one.png");
    ASSERT_TRUE(shot);
    const auto roof = shot->At(330, 62);
    EXPECT_LT(roof.r + roof.g + roof.b, 120);
  }
}

TEST_F(ColPatRun, WithoutATileThePatternButtonOnlyBuzzes) {
  struct Case {
    const char* what;
    const char* colorsData;  // nullptr: none in the language folder
    const char* message;
  };
  const Case cases[] = {
      {"no SLICESIZE", "#PICTURE1\n#PICTURE2\n#PICTURE3\n#PICTURE4\n#PICTURE5\n",
       "colors.dat: #PICTURE3 has no SLICESIZE"},
      {"a tile larger than the picture", "#PICTURE3 SLICESIZE 700 110\n",
       "colors.dat: #PICTURE3: SLICESIZE 700 110 does not fit the 640 x 330 picture"},
      {"no colors.dat", nullptr, "Can't open script"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(ProgramFolder() / "data" / "colpat");
    if (c.colorsData == nullptr) {
      // No French file; the stand-ins before read no language folder.
      SetSetting(testsupport::kSettingsFile, "#LANGUAGEFOLDER", "french");
      ExpectMiss("data\\colpat\\french\\colors.dat");
    } else {
      Overlay(kColorsData, c.colorsData);
    }
    // The message waits through the script's waits; a move closes it.
    const auto run = Run(IntoColouringBook("3") + Script().Move(600, 20).Wait(kVoicesMs) + ClickAt(kPatternButton) +
                         Script().Wait(500).Shot("still.png"));
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    EXPECT_EQ(testsupport::MessageBoxTexts(run.standardError), std::vector<std::string>{c.message});
    EXPECT_EQ(CountStarts("audio\\p6004.wav"), 1);
    EXPECT_EQ(Logged("COLPAT::EnterPatternShow"), 0);
    // The picture is there to paint.
    const auto shot = ReadShot("still.png");
    ASSERT_TRUE(shot);
    const auto centre = FlowerSeed(16);
    EXPECT_TRUE(Near(shot->At(centre.first, centre.second), kPaper));
  }
}

}  // namespace
}  // namespace colpattest
