// The letter matching's first visit: the opening, the babies' walk out,
// the bird's demonstration taken by a click on the bird, the hint after two
// wrong baby clicks on one item, a click on the asked mother, the other
// pairs matched, and the next scene's babies' animation before the next game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tests/screens/words/lettermatch/match_screen.h"
#include "tests/support/png_image.h"
#include "words/lettermatch/match_sounds.h"

namespace matchtest {
namespace {

using testsupport::Script;
using namespace lettermatch;

// The lambs' paths with the first three walking out to the left and the
// last three to the right, a pixel a step (the demo's lambs walk straight).
std::string LambsWalkingAside(const std::string& demo) {
  std::istringstream in(demo);
  std::ostringstream out;
  std::string line;
  std::getline(in, line);
  out << line << "\n";
  for (int baby = 0; baby < 7 && std::getline(in, line); ++baby) {
    out << line << "\n";
    std::getline(in, line);
    std::istringstream points(line);
    int x0 = 0, y = 0, step = 0;
    for (int x = 0; points >> x >> y; ++step) {
      if (step == 0) x0 = x;
      out << (step == 0 ? "" : " ") << x0 + (baby < 3 ? -step : baby > 3 ? step : 0) << " " << y;
    }
    out << "\n";
  }
  return out.str();
}

TEST_F(MatchRun, AFirstVisitFromTheOpeningToTheNextScene) {
  const Prepare fresh = [](CPlayerStat&) {};
  Overlay("data\\match\\lamb.dat", LambsWalkingAside(DemoData("data\\match\\lamb.dat")));
  // A first run finds when the bird offers its demonstration.
  WriteRecord(kPlayer, fresh);
  ASSERT_EQ(Run(kIntoTheGame + Script().Wait(60000).Quit()).exitCode, 0);
  const long offer = StartOf(kDemoOfferClip);
  ASSERT_GT(offer, 0);
  // The opening: the first lines, the asked mother's and baby's cards, the
  // arrival sound and the lambs' walk.
  EXPECT_TRUE(InOrderIds(SoundIds(), {kOpeningClip, 11, 12, 13, 14, 15, 16, 463, 455, kDemoOfferClip}));
  const std::vector<Place> places = BabyPlaces(DebugLogLines());
  ASSERT_EQ(places.size(), 7u);
  // The babies that walked out to the left stand turned back to their mothers.
  for (const int b : {0, 1, 2}) EXPECT_EQ(places[static_cast<size_t>(b)].facing, 0) << b;
  for (const int b : {4, 5, 6}) EXPECT_EQ(places[static_cast<size_t>(b)].facing, 1) << b;

  // The bird clicked while its offer stands: the demonstration.
  const Script demo = kIntoTheGame + Script().Wait(static_cast<int>(offer) - kIntoTheGameMs + 5000).Shot("out.png") +
                      ClickAndRest(kBirdX, kBirdY) + Script().Wait(30000);
  WriteRecord(kPlayer, fresh);
  ASSERT_EQ(Run(demo + Script().Quit()).exitCode, 0);
  std::vector<Asked> asked = AskedPairs(DebugLogLines());
  // The opening's item, the demonstration's and the first question.
  ASSERT_EQ(asked.size(), 3u) << testing::PrintToString(SoundIds(offer));
  EXPECT_TRUE(InOrderIds(SoundIds(offer), {kRightSound, 86, 87, 88, kRightSound, 89}));
  const Asked question = asked.back();
  // A baby not asked yet, clicked twice: the second click shows the hint.
  int wrong = 0;
  while (wrong == question.pair || wrong == asked[1].pair) ++wrong;
  const Place& other = places[static_cast<size_t>(wrong)];
  const long firstWrong = kIntoTheGameMs + (offer - kIntoTheGameMs + 5000) + 30000;
  const Script wrongs = demo + Script().Shot("asked.png") + ClickBaby(other.x, other.y) + Script().Wait(4000) +
                        ClickBaby(other.x, other.y) + Script().Wait(1500).Shot("hint.png").Wait(3000) +
                        ClickMother(question.motherX, question.motherY) + Script().Wait(7000) +
                        ClickBaby(question.babyX, question.babyY) + Script().Wait(kAfterRightMs);
  const Script all = AnswerRight(wrongs, 5, asked.size(), fresh) + Script().Wait(40000).Shot("next.png");
  const auto run = Run(all + Script().Quit());
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const std::vector<int> after = SoundIds(firstWrong);
  EXPECT_TRUE(InOrderIds(after, {kWrongSound, kWrongSound, kHintClip, kWrongSound, kAskedMotherClip, kRightSound}));
  // Seven pairs: the end of the lambs' game, the apples' animation with
  // their group sound, the bird's closing line and the apples' game.
  const std::vector<std::string> log = DebugLogLines();
  EXPECT_TRUE(InOrderIds(after, {46, 63, 456, 127}));
  EXPECT_TRUE(testsupport::InOrder(log, {"flic\\match\\apples.fls of 12 frames", "group sound at -300, step 6",
                                         "group sound at -1000, step 7", "group sound at -4000, step 8",
                                         "SetupNewGame - scene 1 level 0 case 1"}));
  const auto before = ReadShot("asked.png");
  const auto hint = ReadShot("hint.png");
  ASSERT_TRUE(before && hint);
  // The bubble with the asked card at the top left.
  EXPECT_GT(testsupport::DifferingPixels(*before, *hint, 40, 0, 120, 60, 60), 500);
  const auto next = ReadShot("next.png");
  ASSERT_TRUE(next);
  EXPECT_GT(testsupport::DifferingPixels(*before, *next, 0, 200, 640, 270, 60), 5000) << "a new scene";
}

TEST_F(MatchRun, AfterTheDinosaursTheLambsAnimationShowsAndTheLambsComeNext) {
  // A player back at the last scene; the one-point path's baby stands by its mother.
  const Prepare back = [](CPlayerStat& record) { record.m_MatchGame = MatchGameSection{0, 103, 4, 0, 1}; };
  const Script all = AnswerRight(kIntoTheGame + Script().Wait(15000), 7, 0, back) + Script().Wait(40000);
  const auto run = Run(all + Script().Quit());
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::InOrder(DebugLogLines(), {"SetupNewGame - scene 4 level 0 case 1",
                                                     "flic\\match\\lambs.fls of 12 frames",
                                                     "SetupNewGame - scene 0 level 1 case 0"}));
  EXPECT_TRUE(InOrderIds(SoundIds(), {60, 63, 455, 127}));
}

}  // namespace
}  // namespace matchtest
