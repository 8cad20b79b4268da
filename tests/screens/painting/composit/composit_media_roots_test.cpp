// Media folders found apart: an "audio" folder beside the program and the
// rest in the demo set. The voices come from the one, the music from the
// "mus" folder where the data search found it, and nothing is said.
#include <gtest/gtest.h>

#include "tests/screens/painting/composit/composit_screen.h"
#include "tests/support/run_results.h"

namespace composittest {
namespace {

class CompositMediaRoots : public CompositRun {};

TEST_F(CompositMediaRoots, TheMusicIsReadWhereItsFolderWasFoundAndTheVoicesBesideTheProgram) {
  UseMediaFolderBesideProgram("audio");
  WriteRewards({3, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, {"ELECTRONIC_COLORING_BOOK"});
  const auto run = Run(IntoTheGame() + Script().Wait(14000).Key("esc").Wait(800));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  // The roots lie apart: the audio beside the program, the pictures (and
  // the music) in the demo set.
  EXPECT_EQ(Logged("FindPaths - audio root .\\, bitmap root /"), 1) << DebugLog();
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  EXPECT_TRUE(testsupport::SoundsInOrder(SoundNames(), {"mus\\cg1.wav", "audio\\p47001.wav", "audio\\p47004.wav"}));
}

}  // namespace
}  // namespace composittest
