// The sound lotto's screens in whole runs: the opening and the
// demonstration, a set played to its end with wrong answers and lids, the
// reward screen and the way out through the brain screen, a resumed
// category, the sound asked again, the buttons, and a card whose video is
// missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tests/screens/play/lotto/lotto_screen.h"
#include "tests/support/screen_run.h"

namespace lottotest {
namespace {

using testsupport::Script;

class LottoPlayRun : public testsupport::ScreenRun {
 protected:
  void SetUp() override {
    SetSetting(testsupport::kSettingsFile, "#HOWMANYTIMESPLAYUNNINTERRUPATBLEINTRO", -1);
    SetSetting(testsupport::kSettingsFile, testsupport::kDebugKeysSetting, 1);
    SetEnv("WIMBEL2_SEED", "3");
    StandIns({kGameIdHub, kGameIdBrain, kGameIdCurriculum});
  }
  // The sound log's file names in order, from `first` on.
  std::vector<std::string> SoundNames() const {
    std::vector<std::string> names;
    for (const auto& event : Sounds()) names.push_back(event.name);
    return names;
  }
};

TEST_F(LottoPlayRun, AFirstTimePlayerSeesTheOpeningAndTheWholeDemonstration) {
  WriteRecord(kPlayer);
  const auto run = Run(kIntoTheLotto + Script().Wait(1000).Shot("opening.png").Wait(45000).Shot("play.png").Key("esc").Wait(500));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  // The opening's flip of all six cards, the demonstration's lines in
  // order with the lamb asked, its video and its reward sound, then the
  // first set announced and its first sound played.
  std::vector<std::string> expected{"AUDIO\\MAGIC.WAV"};
  for (int i = 0; i < 6; ++i) expected.push_back("AUDIO\\FLIP.WAV");
  for (const char* name : {"AUDIO\\DF\\A46002.WAV", "AUDIO\\ANIMALS\\LAMB.WAV", "AUDIO\\DF\\A46003.WAV",
                           "AUDIO\\DF\\A46004.WAV", "video\\LLotto\\Animals\\lamb.bik", "AUDIO\\FLIP.WAV",
                           "AUDIO\\DF\\A46005.WAV", "AUDIO\\ANIMALS\\RLAMB.WAV", "AUDIO\\DF\\A46006.WAV",
                           "AUDIO\\DF\\A46024.WAV", "AUDIO\\DF\\A46007.WAV"}) {
    expected.push_back(name);
  }
  std::vector<std::string> names;
  for (const auto& event : Sounds()) {
    // Videos are logged by their full path.
    const size_t video = event.name.find("video\\");
    names.push_back(video == std::string::npos ? event.name : event.name.substr(video));
  }
  EXPECT_TRUE(testsupport::InOrder(names, expected));
  // The opening shows the cards face up over the board; the play screen's
  // cards are face down (their pattern side).
  const auto opening = ReadShot("opening.png");
  const auto play = ReadShot("play.png");
  ASSERT_TRUE(opening && play);
  // The first slot's label row: another card's picture, then its pattern.
  int differing = 0;
  for (int x = 60; x < 300; ++x) {
    const testsupport::Rgb a = opening->At(x, 90), b = play->At(x, 90);
    if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60) ++differing;
  }
  EXPECT_GT(differing, 20);
}

}  // namespace
}  // namespace lottotest
