// A new player plays the island, the demo's first continent, through: the
// first demonstration, the portrait stage (a hovered area says its letter,
// the gap between two areas names none, a wrong area gives the asked
// letter's hint), the letter stage (its demonstration once, a wrong and a
// right figure, the letter video), the map stage (a wrong area, the right
// area's own sound and video); then the continent's end records the
// progress and the brain item, the brain screen follows and brings the
// child back to the valley with its own voice, where the letter stage's
// demonstration does not come again.
//
// The seed fixes every order: the portrait stage asks the island's areas
// in the file's order, the letter stage the other way round, the map stage
// COASTLINE, ALPS, BAY.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/screens/players/brain/brain_screen.h"
#include "tests/screens/words/namegame/namegame_screen.h"

namespace nametest {
namespace {

using testsupport::Script;

// How often a video started: the sound log names it with the media root in front.
int VideoStarts(const std::vector<testsupport::SoundEvent>& sounds, const std::string& video) {
  int count = 0;
  for (const auto& s : sounds) {
    count += s.name.size() >= video.size() &&
             testsupport::SameSoundName(s.name.substr(s.name.size() - video.size()), video);
  }
  return count;
}

// Most of the ground right of the map and below it is of the kind.
template <typename Kind>
bool MostlyOf(const testsupport::PngImage& shot, Kind kind) {
  int of = 0, all = 0;
  for (int y = 380; y < 470; y += 3)
    for (int x = 100; x < 640; x += 3) {
      ++all;
      of += kind(shot.At(x, y));
    }
  return of * 2 > all;
}

class NamePlay : public NameRun {
 protected:
  void SetUp() override {
    NameRun::SetUp();
    WriteRecord(kPlayer);
  }
};

TEST_F(NamePlay, ANewPlayerPlaysTheIslandThroughItsThreeStages) {
  const auto run = Run(PlayTheIsland() + Script().Wait(12000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  EXPECT_TRUE(testsupport::InOrder(
      GameLines(),
      {"NAMEGAME::FirstDemo", "PortraitPrompt - area ALPS person ANNA", "PortraitClick - wrong area 2",
       "PortraitRight - ALPS", "PortraitRight - BAY", "PortraitPrompt - area COASTLINE person CHRISTOPHER",
       "PortraitRight - COASTLINE", "StartLetterStage", "NAMEGAME::SecondDemo", "PlayLetterVideo - video\\cl.bik",
       "LetterPrompt - area BAY letter b", "LetterClick - wrong figure 0", "LetterClick - right figure 1",
       "PlayLetterVideo - video\\bl.bik", "LetterClick - right figure 0", "PlayLetterVideo - video\\al.bik",
       "StartMapStage", "MapPrompt - area COASTLINE", "MapClick - wrong area 1", "MapClick - right area COASTLINE",
       "PlayLetterVideo - video\\c.bik", "MapClick - right area ALPS", "MapClick - right area BAY",
       "EndOfContinent - continent 1 right 8 wrong 3", "GoToBrainScreen", "BRAINGAME::Start"}))
      << GameLog();

  // The clips, in the order they are said: the hover's letter, the wrong
  // area's hint, the names cut to 7 and 6 letters, the figures' letters,
  // the videos with their clips, the area's own sound and the map's sounds.
  const auto sounds = Sounds();
  std::vector<std::string> names;
  for (const auto& s : sounds) names.push_back(s.name);
  EXPECT_TRUE(testsupport::InOrder(
      names, {"AUDIO\\A45002.WAV", "AUDIO\\A45003.WAV", "AUDIO\\NAME\\AB2.WAV", "AUDIO\\A45027.WAV",
              "AUDIO\\A45028.WAV", "AUDIO\\NAME\\AA2.WAV", "AUDIO\\CLICK.WAV", "AUDIO\\NAME\\AA.WAV",
              "AUDIO\\A45029.WAV", "AUDIO\\NAME\\ACHRISTO.WAV", "AUDIO\\A45036.WAV", "AUDIO\\NSBLINK.WAV",
              "AUDIO\\NAME\\A3C.WAV", "AUDIO\\NAME\\TB.WAV", "AUDIO\\NAME\\PA.WAV", "AUDIO\\NAME\\OC.WAV",
              "AUDIO\\NLTP.WAV", "AUDIO\\NAME\\A2COASTL.WAV", "AUDIO\\A45042.WAV", "AUDIO\\NAME\\PC.WAV",
              "AUDIO\\A45043.WAV", "AUDIO\\NAME\\A2BAY.WAV", "AUDIO\\NAME\\MAPV1.WAV", "AUDIO\\NAME\\ACOASTLI.WAV",
              "AUDIO\\A45054.WAV", "AUDIO\\NAME\\COAST.WAV", "AUDIO\\NMAP.WAV", "AUDIO\\NMAP4.WAV",
              "AUDIO\\NAME\\MAPEND1.WAV", "AUDIO\\NMPAUSE.WAV", "AUDIO\\NAME\\MAPENDB1.WAV"}))
      << testing::PrintToString(names);
  // The second click on COASTLINE came while its video played: not taken,
  // so ALPS's prompt is heard whole and only the first wrong area is told.
  EXPECT_EQ(CountStarts("audio\\a45054.wav"), 1);
  EXPECT_EQ(CountStarts("audio\\name\\aALPS.wav"), 1);
  for (const char* video : {"video\\cl.bik", "video\\bl.bik", "video\\al.bik", "video\\c.bik", "video\\a.bik",
                            "video\\b.bik"}) {
    EXPECT_EQ(VideoStarts(sounds, video), 1) << video;
  }

  // The shots: each stage on its own background, the moth over an area in
  // the demonstration, the portrait, the figures, and the letter video over
  // the letter stage.
  const auto demo = ReadShot("demo.png");
  const auto portrait = ReadShot("portrait.png");
  const auto letter = ReadShot("letter.png");
  const auto video = ReadShot("video.png");
  const auto map = ReadShot("map.png");
  const auto mapVideo = ReadShot("mapvideo.png");
  ASSERT_TRUE(demo && portrait && letter && video && map && mapVideo);
  // The grounds: blue for the portraits, orange for the letters, green for the map.
  const auto blue = [](const testsupport::Rgb& c) { return c.b > c.r + 20; };
  const auto orange = [](const testsupport::Rgb& c) { return c.r > c.b + 40; };
  const auto green = [](const testsupport::Rgb& c) { return c.g > c.r + 20 && c.g > c.b; };
  EXPECT_TRUE(MostlyOf(*portrait, blue));
  EXPECT_TRUE(MostlyOf(*letter, orange));
  EXPECT_TRUE(MostlyOf(*map, green));
  // The portrait, and the figures beside the letters, differ from the stage's ground.
  EXPECT_GT(testsupport::DifferingPixels(*portrait, *letter, 40, 70, 160, 200, 0, 4), 200);
  EXPECT_GT(testsupport::DifferingPixels(*letter, *portrait, 40, 60, 100, 340, 0, 4), 100);
  // The letter video covers its place while it plays, the map video too.
  EXPECT_GT(testsupport::DifferingPixels(*video, *letter, kVideoX, kVideoY, kVideoWidth, kVideoHeight, 0, 4), 600);
  EXPECT_GT(testsupport::DifferingPixels(*mapVideo, *map, kVideoX, kVideoY, kVideoWidth, kVideoHeight, 0, 4), 600);
  EXPECT_LT(testsupport::DifferingPixels(*video, *letter, 500, 400, 100, 60, 0, 4), 20);
}

TEST_F(NamePlay, TheContinentsEndLeadsThroughTheBrainScreenToTheNextContinent) {
  // The valley's portrait order: DELTA, GLEN, EAST, FOREST, HILLS (values 4, 7, 5, 6, 8).
  Script valley = Script().Wait(5000);
  for (const int value : {4, 7, 5, 6, 8}) valley = valley + ClickAt(AreaPoint(value)) + Script().Wait(9000);
  // The first Esc comes while the continent's last voices sound: the item
  // is new, so it leads to the brain screen as the voices' end would.
  const auto run = Run(PlayTheIsland() + Script().Wait(7500) + braintest::LeaveTheBrainScreen() + valley +
                       Script().Wait(4000).Key("esc").Wait(800));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  const auto lines = GameLines();
  EXPECT_TRUE(testsupport::InOrder(
      lines, {"EndOfContinent - continent 1", "BRAINGAME::Start", "NAMEGAME::Start", "continent 2 #VALLEY areas 5",
              "PortraitRight - DELTA", "PortraitRight - HILLS", "StartLetterStage", "LetterPrompt",
              "LeaveByExitMessage", "TestGame 9045 Start"}))
      << GameLog();
  // The letter stage's demonstration ran on the island only.
  EXPECT_EQ(testsupport::CountLinesHolding(lines, "NAMEGAME::SecondDemo"), 1) << GameLog();
  // Back from the brain screen: the valley's own voice, no opening.
  EXPECT_EQ(CountStarts("audio\\name\\intro2.wav"), 1);
  EXPECT_EQ(CountStarts("audio\\a45001.wav"), 0);
  EXPECT_GT(FirstStart("audio\\name\\intro2.wav"), FirstStart("audio\\p38041.wav"));

  const auto record = ReadRecord(kPlayer);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->m_NameGame.continentIndex, 2);
  EXPECT_EQ(record->m_NameGame.firstTimePlaying, 0);
  EXPECT_EQ(record->m_NameGame.hasSeenSecondDemo, 1);
  // Only a finished continent counts: the island's answers, not the valley's.
  EXPECT_EQ(record->GetTotalCorrect(13), 8);
  EXPECT_EQ(record->GetTotalIncorrect(13), 3);
  // The game after the brain screen was set back to "back" on the return.
  EXPECT_TRUE(testsupport::InOrder(lines, {"NAMEGAME::Start", "TestGame 9045 record hub -1 after-brain 10026"}));
}

}  // namespace
}  // namespace nametest
