// A returning player's visits: on the first picture the bird only reminds
// (no demonstration), the mop waits for paint and then wipes and hands the
// screen back, and a picture icon's two clicks start its picture again; on
// the second picture the details speak the frames' sounds, passing over an
// unnamed frame and a name that is not registered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/screens/painting/art/art_screen.h"

namespace arttest {
namespace {

using demoset::art::kArtPictures;
using testsupport::Script;

class ArtReturningRun : public ArtRun {
 protected:
  void SetUp() override {
    StandIns({kGameIdSignIn, kGameIdHub, kGameIdBrain});
    SetEnv("WIMBEL2_MAX_MS", "600000");
  }
  // The time of the first start of `name` in the sound log (-1 none).
  long FirstStart(const std::string& name) const {
    for (const testsupport::SoundEvent& event : Sounds()) {
      if (event.name == name) return static_cast<long>(event.time);
    }
    return -1;
  }
  // The step the screen went to after the first line holding `text`.
  std::string StepAfter(const std::string& text) const {
    bool seen = false;
    for (const std::string& line : DebugLogLines()) {
      if (line.find(text) != std::string::npos) seen = true;
      const size_t at = line.find("NEW m_nGameStep = ");
      if (seen && at != std::string::npos) return line.substr(at + 18);
    }
    return "";
  }
  // The step the screen was on before the `nth` line holding `text`.
  std::string StepBefore(const std::string& text, int nth) const {
    std::string step;
    for (const std::string& line : DebugLogLines()) {
      if (line.find(text) != std::string::npos && --nth == 0) return step;
      const size_t at = line.find("NEW m_nGameStep = ");
      if (at != std::string::npos) step = line.substr(at + 18);
    }
    return "";
  }
};

TEST_F(ArtReturningRun, TheBirdRemindsTheMopWipesAndAnIconStartsItsPictureAgain) {
  WriteReturningPlayer(0);
  const demoset::PaintDrawing& house = *kArtPictures[0].drawing;
  const demoset::PaintArea& grass = house.areas[1];
  const Script script =
      kIntoTheArtCorner + Script().Wait(16000) + ClickShapes(0, 4) + Script().Wait(45000) +
      // Forced colouring: the mop before any paint, then the grass painted
      // and the mop's two clicks.
      Script().Click(kMopX, kMopY).Wait(1000) + PickPot(0, grass.day, false) +
      Script().Click(grass.seedX, grass.seedY).Wait(1000).Shot("painted.png") +
      Script().Click(kMopX, kMopY).Wait(1000).Click(kMopX, kMopY).Wait(1000).Shot("sweep.png").Wait(5000).Shot(
          "wiped.png") +
      // The house's icon: a first click blinks it, a second starts it.
      Script().Click(kIcon1X, kIcon1Y).Wait(1500).Click(kIcon1X, kIcon1Y).Wait(3000).Key("esc").Wait(1000);
  const auto run = Run(script);
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const std::vector<std::string> log = DebugLogLines();

  // No demonstration: 30, five quiet seconds, 31.
  EXPECT_EQ(testsupport::CountLinesHolding(log, "BIRD START FLY"), 0);
  EXPECT_EQ(CountStarts(BirdLine(art::kWatchMeLine)), 0);
  const long remind = FirstStart(BirdLine(art::kYouKnowHowLine)), start = FirstStart(BirdLine(art::kLetsStartLine));
  ASSERT_GE(remind, 0);
  ASSERT_GE(start, 0);
  EXPECT_GE(start - remind, 5000);
  EXPECT_EQ(CountStarts(BirdLine(art::kHelloLine)), 0) << "the opening voice was said on the first visit";

  // The mop: the dud before paint, then its prompt, the sweep and the
  // screen back at the step it left.
  EXPECT_TRUE(testsupport::InOrder(log, {"clicked <MOP>", "SND_DUD", "<<< HIT MASK >>>", "clicked <MOP>",
                                         "clicked <MOP>", "MOP REACHED RIGHT SIDE", "MOP RETURNED"}));
  EXPECT_GE(CountStarts(BirdLine(art::kMopPrompt)), 1);
  const std::string interrupted = StepBefore("clicked <MOP>", 3);
  EXPECT_FALSE(interrupted.empty());
  EXPECT_EQ(StepAfter("MOP RETURNED"), interrupted);
  const auto painted = ReadShot("painted.png"), sweep = ReadShot("sweep.png"), wiped = ReadShot("wiped.png");
  ASSERT_TRUE(painted && sweep && wiped);
  const testsupport::Rgb grassPainted = painted->At(grass.seedX, grass.seedY);
  EXPECT_NE(grassPainted, wiped->At(grass.seedX, grass.seedY)) << "the grass wiped";
  // Mid-sweep the grass is wiped on the left, still painted on the right.
  EXPECT_EQ(sweep->At(530, 300), grassPainted);
  EXPECT_EQ(sweep->At(120, 300), wiped->At(120, 300));

  // The icon: its prompt, then the house from its opening again.
  EXPECT_GE(CountStarts(BirdLine(art::kIconPrompt)), 1);
  EXPECT_EQ(testsupport::CountLinesHolding(log, "ARTGAME::SetupNewGame - picture 1"), 2);
}

TEST_F(ArtReturningRun, TheRabbitsDetailsSayTheFramesSoundsAndPassOverTheOthers) {
  // Frames 1-9 name no sound; frame 20 names one that is not registered.
  UseMediaDamaging("flic\\art\\p02\\detail.fls",
                   "#FLICFILENAME flic\\art\\p02\\detail.flc\n#TRANSPARENT_COLOR_INDEX 0\n#SOUNDEF\n#NUMSOUNDS 3\n"
                   "audio\\bird\\shapes\\face.wav 10\naudio\\bird\\nosuch.wav 20\naudio\\bird\\shapes\\body.wav 30\n");
  WriteReturningPlayer(1);
  const auto run =
      Run(kIntoTheArtCorner + Script().Wait(16000) + ClickShapes(1, 4) + Script().Wait(40000).Key("esc").Wait(1000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const std::vector<std::string> log = DebugLogLines();
  EXPECT_TRUE(testsupport::InOrder(log, {"ARTGAME::SetupNewGame - picture 2", "FINI CLICK PRIMITIVE SHAPES",
                                         "GOT NULL FILENAME", "FINI ADJUSTMENTS", "ADVANCE DETAIL FLIC FRAME",
                                         "BIRD: AND THE BACKGROUND", "BIRD: WOW"}));
  EXPECT_TRUE(testsupport::InOrder(SoundNames(), {"AUDIO\\BIRD\\SHAPES\\FACE.WAV", "AUDIO\\BIRD\\SHAPES\\BODY.WAV",
                                                  BirdLine(art::kDetailsLine)}));
  EXPECT_EQ(CountStarts("audio\\bird\\nosuch.wav") + CountStarts("AUDIO\\BIRD\\NOSUCH.WAV"), 0);
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
}

}  // namespace
}  // namespace arttest
