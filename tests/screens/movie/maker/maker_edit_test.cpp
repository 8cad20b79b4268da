// The edit screen played as a child plays it: objects dragged out of the
// column and placed or carried back, a critter's path recorded, continued
// and played, props moved, resizing, Erase and Trash, the scene buttons,
// the Wand and the bird's idle prompt.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/screens/movie/maker/maker_screen.h"
#include "tests/support/png_image.h"
#include "tests/support/run_program.h"

namespace makertest {
namespace {

using testsupport::InOrder;

Script ClickButton(int x, int y = kButtonY) { return Script().Click(x, y).Wait(200); }

class MakerEdit : public MakerRun {
 protected:
  std::vector<int> SoundIds() const {
    std::vector<int> ids;
    for (const auto& event : Sounds()) ids.push_back(event.id);
    return ids;
  }
  int Count(const std::string& text) const { return testsupport::CountLinesHolding(DebugLogLines(), text); }
};

TEST_F(MakerEdit, AFrogIsPlacedItsPathRecordedContinuedAndPlayedWithMusic) {
  // An empty movie with tune 2; scenes 1, 2 and 4 earned: two scene buttons.
  WriteMovie(0, MovieBytes(0, 2, {}));
  WriteMakerRecord(0, {2, 2, 1, 2, 0, 0});
  const auto run = Run(IntoTheMovieMaker() + Script().Shot("empty.png") + DragFrogTo(300, 250) + Script().Shot(
                           "placed.png") +
                       // A second frog carried back over the column.
                       DragFrogTo(50, 200) +
                       // A path recorded moving at once, then continued after holding.
                       DragAlong(300, 250) + DragAlong(380, 270, 700) + Script().Shot("recorded.png") +
                       ClickButton(kPlayX) + Script().Wait(2500) +
                       // After playing it stands at its start: a new path.
                       DragAlong(300, 250, 700) + Script().Key("esc").Wait(1000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  EXPECT_TRUE(InOrder(MakerLines(), {"MTS5 scene buttons 2", "MTS5 sprite 0 placed", "MTS5 sprite 0 dropped outside",
                                     "MTS5 path of sprite 0 starts", "MTS5 path of sprite 0 continues",
                                     "MTS5 play started", "MTS5 the movie has ended", "MTS5 path of sprite 0 starts",
                                     "SaveMovieData() "}))
      << MakerLog();
  EXPECT_EQ(Count("SaveMovieData() "), 1);
  EXPECT_NE(MakerLog().find("sprites 1\n"), std::string::npos) << MakerLog();
  // Play's click, the tune, and the stop sound once every sprite is done.
  const auto sounds = Sounds();
  long play = testsupport::SoundIdStart(sounds, 145);
  long stop = testsupport::SoundIdStart(sounds, 146);
  EXPECT_GE(play, 0);
  EXPECT_GT(stop, play);
  bool music = false;
  for (const auto& event : sounds) music |= testsupport::SameSoundName(event.name, "mus\\STMovie\\music02.wav");
  EXPECT_TRUE(music);
  // A slot without a voice track plays none.
  EXPECT_EQ(testsupport::SoundIdStart(sounds, 5), -1);

  const auto empty = ReadShot("empty.png");
  const auto placed = ReadShot("placed.png");
  ASSERT_TRUE(empty && placed);
  // The frog stands where it was let go, the scene shows through the stage.
  EXPECT_NE(empty->At(300, 250), placed->At(300, 250));
  EXPECT_EQ(empty->At(450, 150), placed->At(450, 150));
}

TEST_F(MakerEdit, AMovedPropLetGoOverTheColumnLeavesAndTheCritterKeepsItsPath) {
  WriteMovie(0, MovieBytes(0, 0, FrogAndApple()));
  WriteMakerRecord(0);
  const auto run =
      Run(IntoTheMovieMaker() + Script().Down(310, 262).Move(200, 240).Wait(100).Move(40, 200).Wait(100).Up(40, 200).Wait(
                                    200) +
          Script().Key("esc").Wait(1000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(InOrder(MakerLines(), {"MTS5 sprite 30 selected", "MTS5 sprite 30 dropped outside"})) << MakerLog();
  EXPECT_EQ(ReadMovie(0), MovieBytes(0, 0, {FrogAndApple()[0]}));
}

TEST_F(MakerEdit, ResizingKeepsAPathStopsAtItsLimitsAndEraseRemovesTheSelection) {
  // The frog with its path, a large apple and a small one (its smallest
  // factor is 0.55).
  std::vector<SpriteRecord> records = FrogAndApple();
  records[1].sizeOrig = 2.8f;
  records[1].x = records[1].placedX = 200;
  records[1].y = records[1].placedY = 250;
  SpriteRecord small = records[1];
  small.x = small.placedX = 520;
  small.y = small.placedY = 60;
  small.sizeOrig = 0.58f;
  records.push_back(small);
  WriteMovie(0, MovieBytes(0, 0, records));
  WriteMakerRecord(0);
  const Script holdEnlarge = Script().Down(kEnlargeX, kButtonY).Wait(1200).Up(kEnlargeX, kButtonY).Wait(200);
  const auto run = Run(IntoTheMovieMaker() + ClickButton(kPlayX) + Script().Wait(1000) +
                       // The frog selected after playing, then enlarged: its path stays.
                       Script().Click(212, 162).Wait(200) +
                       Script().Down(kEnlargeX, kButtonY).Wait(150).Up(kEnlargeX, kButtonY).Wait(200) +
                       // The large apple to 3.0 and no further.
                       Script().Click(240, 300).Wait(200) + holdEnlarge +
                       // The small apple cannot shrink; it is erased.
                       Script().Click(527, 66).Wait(200) + ClickButton(kShrinkX) + ClickButton(kEraseX) +
                       Script().Key("esc").Wait(1000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(InOrder(DebugLogLines(), {"MTS5 the movie has ended", "MTS5 sprite 0 selected", "MTS5 sprite 0 size",
                                     "MTS5 sprite 30 selected", "MTS5 sprite 30 size 2.8", "MAXIMUM SIZE FACTOR EXCEEDED",
                                     "MTS5 sprite 30 selected", "SHRINK SIZE EXCEEDED",
                                     "sprites 2"}))
      << MakerLog();
  EXPECT_EQ(Count("on its path"), Count("MTS5 sprite 0 size"));
  EXPECT_GE(Count("MTS5 sprite 0 size"), 1);
  EXPECT_EQ(Count("MAXIMUM SIZE FACTOR EXCEEDED"), 1) << MakerLog();
  EXPECT_EQ(Count("SHRINK SIZE EXCEEDED"), 1) << MakerLog();
  // Refused twice: past 3.0, and the shrink at the small apple's limit.
  int refused = 0;
  for (int id : SoundIds()) refused += id == 147;
  EXPECT_EQ(refused, 2);
}

TEST_F(MakerEdit, TrashNeedsTwoClicksInARowTheWandCyclesAndASceneSwitchSavesThenLoads) {
  WriteMovie(0, MovieBytes(0, 0, FrogAndApple()));
  WriteMovie(1, MovieBytes(3, 0, {FrogAndApple()[1]}));
  WriteMakerRecord(0, {2, 2, 0, 0, 0, 0});
  Script wand;
  for (int i = 0; i < 7; ++i) wand = wand + ClickButton(kWandX);
  const auto run = Run(IntoTheMovieMaker() + ClickButton(kTrashX) + ClickButton(kWandX) + ClickButton(kTrashX) +
                       ClickButton(kTrashX) + wand + Script().Click(SceneX(1), kSceneY).Wait(300) +
                       Script().Key("esc").Wait(1000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  std::vector<std::string> effects;
  for (const std::string& line : MakerLines()) {
    if (line.rfind("MTS5 visual effect ", 0) == 0) effects.push_back(line.substr(19));
  }
  EXPECT_EQ(effects, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "0"}));
  EXPECT_EQ(Count("MTS5 movie thrown away"), 1);
  EXPECT_TRUE(InOrder(MakerLines(), {"MTS5 movie thrown away", "movie00.dat sprites 0",
                                     "LoadMovieData() 1 sprites, effect 3", "MTS5 scene 2", "movie01.dat sprites 1"}))
      << MakerLog();
  EXPECT_EQ(ReadMovie(0), MovieBytes(0, 0, {}));
  EXPECT_EQ(ReadMovie(1), MovieBytes(3, 0, {FrogAndApple()[1]}));
}

TEST_F(MakerEdit, WithoutAMovieTheSoundStageButtonIsRefusedWithWarning18AndTheBirdSpeaksEveryThirtyIdleSeconds) {
  WriteMakerRecord(0, {1, 2, 0, 0, 0, 0});
  const auto run = Run(IntoTheMovieMaker() + ClickButton(kSoundStageX) + Script().Wait(72000).Key("esc").Wait(500));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_EQ(Count("MTS5 scene buttons 0"), 1) << MakerLog();
  EXPECT_TRUE(InOrder(MakerLines(), {"MTS5 the buttons have blinked", "MTS5 warning 18 said"})) << MakerLog();
  const auto sounds = Sounds();
  const long refused = testsupport::SoundIdStart(sounds, 147);
  const long warning = testsupport::SoundIdStart(sounds, 108);
  ASSERT_GE(refused, 0);
  EXPECT_GE(warning, refused);
  // Idle from the warning's end on: the prompt, and again after its own
  // line and another 30 s.
  const long prompt = testsupport::SoundIdStart(sounds, 107);
  const long again = testsupport::SoundIdStart(sounds, 107, 1);
  ASSERT_GE(prompt, 0);
  ASSERT_GE(again, 0);
  EXPECT_GE(prompt - warning, 30000);
  EXPECT_GE(again - prompt, 30000);
  EXPECT_LT(again - prompt, 36000);
  EXPECT_EQ(testsupport::SoundIdStart(sounds, 107, 2), -1);
}

}  // namespace
}  // namespace makertest
