// The edit screen's timed steps as a child meets them: the bird's greeting,
// the buttons blinking once, a hovered button's spoken help, and the
// movie's voice track playing with it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/screens/movie/maker/maker_screen.h"
#include "tests/support/media_files.h"
#include "tests/support/png_image.h"
#include "tests/support/run_program.h"

namespace makertest {
namespace {

using testsupport::InOrder;

// The sound slot of the movie's voice track.
constexpr int kVoiceTrackSound = 5;

Script ClickAt(int x, int y = kButtonY) { return Script().Click(x, y).Wait(200); }

class MakerSteps : public MakerRun {
 protected:
  int Count(const std::string& text) const { return testsupport::CountLinesHolding(DebugLogLines(), text); }
  int CountSound(int id) const {
    int n = 0;
    for (const auto& event : Sounds()) n += event.id == id;
    return n;
  }
};

TEST_F(MakerSteps, TheGreetingThenTheBlinkingThenTheHelpOfAButtonRestedOnForASecondAndAHalf) {
  WriteMovie(0, MovieBytes(0, 0, FrogAndApple()));
  WriteMakerRecord(0, {2, 2, 1, 2, 0, 0});
  const auto run = Run(IntoTheMovieMaker() + Script().Move(300, 200).Wait(300).Shot("idle.png") +
                       // Trash rested on for a second only: no help.
                       Script().Move(kTrashX, kButtonY).Wait(1000).Move(300, 200).Wait(300) +
                       // Erase for two: its help, the button in its over picture.
                       Script().Move(kEraseX, kButtonY).Wait(600).Shot("over.png").Wait(1400) +
                       Script().Move(300, 200).Wait(300).Key("esc").Wait(1000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(InOrder(MakerLines(), {"MTS5 warning 4 said", "MTS5 the buttons blink", "MTS5 the buttons have blinked",
                                     "MTS5 help 136"}))
      << MakerLog();
  EXPECT_EQ(Count("MTS5 help "), 1) << MakerLog();
  const auto sounds = Sounds();
  // The greeting offers the demo, the silence the bird waits through
  // starting with it.
  const long greeting = testsupport::SoundIdStart(sounds, 100);
  ASSERT_GE(greeting, 0);
  EXPECT_GE(testsupport::SoundIdStart(sounds, 159), greeting);
  EXPECT_EQ(testsupport::SoundIdStart(sounds, 134), -1);
  EXPECT_GT(testsupport::SoundIdStart(sounds, 136), greeting);
  // The first-time flag stays as it was.
  const auto record = ReadRecord(kPlayer);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->m_Composition.firstTimePlayer, 0);

  const auto idle = ReadShot("idle.png");
  const auto over = ReadShot("over.png");
  ASSERT_TRUE(idle && over);
  // Erase's card turns yellow under the cursor; Trash beside it does not.
  EXPECT_NE(idle->At(kEraseX, 400), over->At(kEraseX, 400));
  EXPECT_EQ(idle->At(kTrashX, 400), over->At(kTrashX, 400));
}

// A child who has seen the demo ends the blinking with a click. The
// greeting is made short, and a first run finds when it starts: the second
// clicks 450 ms after it has ended, while the buttons blink (for about a
// second).
TEST_F(MakerSteps, AClickEndsTheBlinkingOfAChildWhoHasSeenTheDemo) {
  constexpr int kGreetingMs = 400;
  UseMediaDamaging("audio\\p47036.wav", testsupport::SilenceWaveBytes(kGreetingMs));
  WriteMakerRecord(0, {2, 2, 0, 0, 0, 0});
  const Script enter = IntoTheMovieMaker(0);
  ASSERT_EQ(Run(enter + Script().Wait(4000).Key("esc").Wait(500)).exitCode, 0);
  const long greeting = testsupport::SoundIdStart(Sounds(), 100);
  ASSERT_GT(greeting, 600);
  // Into the maker takes 600 ms of the script.
  const int click = static_cast<int>(greeting) + kGreetingMs + 450 - 600;
  const auto run = Run(enter + Script().Wait(click).Click(kFrameX, kFrameY).Wait(2000).Key("esc").Wait(500));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(InOrder(MakerLines(), {"MTS5 the buttons blink", "MTS5 a click ends the blinking",
                                     "MTS5 the buttons have blinked"}))
      << MakerLog();
  EXPECT_EQ(CountSound(147), 0);
}

TEST_F(MakerSteps, PlayStartsTheSlotsVoiceTrackAndTheMovieEndsWithIt) {
  WriteMovie(0, MovieBytes(0, 0, FrogAndApple()));
  // A track far longer than the frog's walk.
  testsupport::WriteText((PlayData() / (std::string(kPlayer) + ".REC") / "movie00.wav").string(),
                         testsupport::SilenceWaveBytes(3000));
  WriteMakerRecord(0);
  const auto run = Run(IntoTheMovieMaker() + ClickAt(kPlayX) + Script().Wait(4000).Key("esc").Wait(1000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(InOrder(MakerLines(), {"MTS5 play started", "MTS5 the movie has ended"})) << MakerLog();
  const auto sounds = Sounds();
  const long voice = testsupport::SoundIdStart(sounds, kVoiceTrackSound);
  ASSERT_GE(voice, 0) << MakerLog();
  bool named = false;
  for (const auto& event : sounds) {
    if (event.id == kVoiceTrackSound) named = event.name.find("movie00.wav") != std::string::npos ||
                                                        event.name.find("MOVIE00.WAV") != std::string::npos;
  }
  EXPECT_TRUE(named);
  // The frog is done after 300 ms; the movie ends with its voice.
  const long stop = testsupport::SoundIdStart(sounds, 146);
  EXPECT_GE(stop - voice, 3000);
  EXPECT_LT(stop - voice, 3500);
}

}  // namespace
}  // namespace makertest
