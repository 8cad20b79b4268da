// The face game's introduction: on a first visit after its opening line,
// and from the welcome back by a click on the bee.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/screens/play/face/face_screen.h"
#include "tests/support/screen_run.h"

namespace facetest {
namespace {

using testsupport::InOrder;

class FaceIntro : public FaceRun {};

// The introduction's voices in order, and the play that follows it.
const std::vector<std::string> kIntroVoices = {
    "AUDIO\\L41003.WAV", "AUDIO\\L41005.WAV",  "AUDIO\\L41006.WAV",  "AUDIO\\L41007.WAV",
    "AUDIO\\L41008A.WAV", "AUDIO\\L41008B.WAV", "AUDIO\\BING.WAV",    "AUDIO\\L41008C.WAV",
    "AUDIO\\L41009.WAV",  "AUDIO\\L41010.WAV"};
constexpr int kIntroLength = 60000;

TEST_F(FaceIntro, AFirstVisitRunsTheIntroductionAndSetsTheRecordFlag) {
  WriteRecord("ANN", [](CPlayerStat& r) {
    r.m_FaceGame.lastLevelPlayed = 3;
    r.m_FaceGame.lastSectionPlayed = 2;
  });
  const auto run = Run(SignInAChild() + IntoTheGame() + Script().Wait(20000).Shot("locked.png").Wait(kIntroLength));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  std::vector<std::string> voices = {"AUDIO\\L41001.WAV"};
  voices.insert(voices.end(), kIntroVoices.begin(), kIntroVoices.end());
  EXPECT_TRUE(InOrder(SoundNames(), voices));
  EXPECT_EQ(CountStarts("audio\\l41002.wav"), 0);
  // Play goes on from the saved level and section.
  EXPECT_TRUE(InOrder(DebugLogLines(), {"FACEGAME::StartIntroduction", "FACEGAME::IntroNext - the introduction ends",
                                        "FACEGAME::GoOnFromSaved - level 3 section 2",
                                        "FACEGAME::PreparePuzzle - section 2"}));
  const auto record = ReadRecord("ANN");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->m_FaceGame.hasSeenDemo, 1);
  // The bee showed the right start face: its part stands in the answer box.
  const auto shot = ReadShot("locked.png");
  ASSERT_TRUE(shot);
  int inked = 0;
  for (int x = 200; x < 260; ++x) inked += shot->At(x, 230) != shot->At(320, 214) ? 1 : 0;
  EXPECT_GT(inked, 5);
}

TEST_F(FaceIntro, AClickOnTheBeeDuringTheWelcomeBackRunsTheIntroduction) {
  WriteRecord("ANN", [](CPlayerStat& r) { r.m_FaceGame.hasSeenDemo = 1; });
  const auto run = Run(SignInAChild() + IntoTheGame() + Script().Wait(3000).Click(kBeeX, kBeeY).Wait(kIntroLength));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  std::vector<std::string> voices = {"AUDIO\\L41002.WAV", "AUDIO\\CLICK.WAV"};
  voices.insert(voices.end(), kIntroVoices.begin(), kIntroVoices.end());
  EXPECT_TRUE(InOrder(SoundNames(), voices));
  EXPECT_EQ(CountStarts("audio\\l41010.wav"), 1);
  EXPECT_EQ(testsupport::CountLinesHolding(DebugLogLines(), "FACEGAME::GoOnFromSaved"), 1);
}

}  // namespace
}  // namespace facetest
