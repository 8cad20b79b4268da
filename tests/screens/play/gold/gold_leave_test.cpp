// Full carts: the voices, the loads driving away, the filled-cart counts
// in the record. Leaving by the soldier keeps the level and the carts'
// fill for the next visit, which pours them back. A catalogue the game
// cannot play on gives its message and the game does not start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/screens/play/gold/gold_screen.h"

namespace goldtest {
namespace {

using testsupport::InOrder;
using testsupport::MessageBoxTexts;

class GoldLeave : public GoldRun {};

constexpr const char* kFirstVisitVoice = "audio\\a49004.wav";
const Level kQuickUp{.minSpeed = 20, .maxSpeed = 20, .onScreen = 1, .up = 2};

TEST_F(GoldLeave, AllThreeCartsFullDriveTheirLoadsAwayAndCountAFilledCartEach) {
  // One GOLD piece more fills every cart.
  UseCatalogue(2, {kQuickUp}, -1, true);
  WriteGoldRecord(1, {1, 2, 2}, {4, 0, 7});
  Script script = IntoTheGame(500) + SteerTrainTo(kWideTrainX) + Script().Wait(2500);
  for (int i = 0; i < 8; ++i) script.Wait(250).Shot("loads" + std::to_string(i) + ".png");
  const auto run = Run(script + Script().Wait(6000).Key("esc").Wait(500));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(InOrder(GoldLines(), {"caught kind 0 cart GOLD count 2", "every cart is full", "filled carts 5 1 8",
                                    "play resumes"}))
      << GoldLog();
  // One of the full-cart voices, then the loads shown and driving, and the
  // voice after they are gone.
  const std::vector<std::string> names = SoundNames();
  const bool fullVoice = InOrder(names, {"AUDIO\\A49006.WAV"}) || InOrder(names, {"AUDIO\\A49007.WAV"}) ||
                         InOrder(names, {"AUDIO\\A49008.WAV"});
  EXPECT_TRUE(fullVoice);
  EXPECT_TRUE(InOrder(names, {"AUDIO\\A49009.WAV", "AUDIO\\FRCZING.WAV", "AUDIO\\FRCMOV.WAV", "AUDIO\\A49010.WAV"}));
  const auto record = ReadRecord(kPlayer);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->m_Gold.chestEarned, (std::array<int, 3>{5, 1, 8}));
  // The loads stand over the carts, then leave to the right: a shot shows a
  // load's card right of the carts' place.
  bool driving = false;
  for (int i = 0; i < 8 && !driving; ++i) {
    const auto shot = ReadShot("loads" + std::to_string(i) + ".png");
    ASSERT_TRUE(shot);
    for (int x = 620; x < 640 && !driving; ++x) {
      const testsupport::Rgb c = shot->At(x, kTrainY + kCartDY + 8);
      driving = c.r + c.g + c.b > 540;
    }
  }
  EXPECT_TRUE(driving);
}

TEST_F(GoldLeave, TheSoldierTouchedByTheTrainLeadsOutAndTheNextVisitPoursTheCartsBack) {
  // A piece every two seconds, all of them caught.
  UseCatalogue(6, std::vector<Level>(2, Level{.minSpeed = 10, .maxSpeed = 10, .onScreen = 1, .up = 2}), -1, true);
  WriteGoldRecord(1, {0, 6, 6});
  // A click while the train stands clear of the soldier does nothing.
  auto run = Run(IntoTheGame(500) + Script().Click(320, 240).Wait(500) + SteerTrainTo(kWideTrainX) +
                 Script().Wait(4500).Click(320, 240).Wait(4000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(InOrder(GoldLines(), {"the train is at the soldier: leaving", "=== GOLDGAME::Release()",
                                    "TestGame 9045 Start"}))
      << GoldLog();
  EXPECT_EQ(testsupport::CountLinesHolding(GoldLines(), "the train is at the soldier"), 1);
  const int caught = testsupport::CountLinesHolding(GoldLines(), "caught kind 0");
  ASSERT_GE(caught, 2) << GoldLog();
  ASSERT_LT(caught, 6) << GoldLog();
  auto record = ReadRecord(kPlayer);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->m_Gold.level, 2);
  EXPECT_EQ(record->m_Gold.piecesEarned, (std::array<int, 3>{caught, 6, 6}));

  // The next visit, on the demo's catalogue: the GOLD cart's pieces lie
  // heaped in it.
  Overlay(kCatalogue, DemoData(kCatalogue));
  run = Run(IntoTheGame(500) + Script().Shot("again.png").Key("esc").Wait(500));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_NE(FirstLineHolding("SetupPlay - level 2 carts " + std::to_string(caught) + " 6 6"), "") << GoldLog();
  const auto shot = ReadShot("again.png");
  ASSERT_TRUE(shot);
  // The GOLD pieces' yellow cards show over the first cart.
  const int cartLeft = kTrainX + kCartDX;
  int yellow = 0;
  for (int y = kTrainY + kCartDY - 14; y < kTrainY + kCartDY; ++y)
    for (int x = cartLeft; x < cartLeft + kCartWidth; ++x) {
      const testsupport::Rgb c = shot->At(x, y);
      yellow += c.r > 200 && c.g > 170 && c.b < 120 ? 1 : 0;
    }
  EXPECT_GT(yellow, 40);
}

TEST_F(GoldLeave, TheTrainSteeredHardLeftStopsAtTheSoldierAndAClickLeavesByHim) {
  UseCatalogue(6, {Level{.minSpeed = 10, .maxSpeed = 10, .onScreen = 1}});
  WriteGoldRecord(1);
  // Far past the left edge, in one steer and then in small ones.
  Script script = IntoTheGame(500) + SteerTrainTo(-400);
  for (int i = 0; i < 10; ++i) script.MoveRelative(-40, 0).Wait(kFrame + 10);
  const auto run = Run(script + Script().Click(320, 240).Wait(4000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(InOrder(GoldLines(), {"the train is at the soldier: leaving", "=== GOLDGAME::Release()"})) << GoldLog();
}

TEST_F(GoldLeave, TheFirstVisitOpensWithTheGamesVoiceAndPlayStartsAfterIt) {
  WriteRecord(kPlayer);
  for (const bool first : {true, false}) {
    SCOPED_TRACE(first);
    const auto run = Run(IntoTheGame(7000) + Script().Key("esc").Wait(500));
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    const long voice = FirstStart(kFirstVisitVoice);
    EXPECT_EQ(voice >= 0, first);
    EXPECT_TRUE(InOrder(GoldLines(), {"=== GOLDGAME::Start()", "GOLDGAME::SetupPlay", "launch kind"})) << GoldLog();
    const auto record = ReadRecord(kPlayer);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->m_Gold.firstTimePlaying, 0);
  }
}

TEST_F(GoldLeave, ACatalogueTheGameCannotPlayOnSaysWhatIsWrongAndTheGameDoesNotStart) {
  struct Case {
    std::string catalogue;
    std::string message;
  };
  const std::string demo = DemoData(kCatalogue);
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = demo;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  const Case cases[] = {
      {CatalogueText(0, {Level{}}), "gold.dat: #NUMPIECESTOFILLCART 0 is outside 1..20"},
      {CatalogueText(21, {Level{}}), "gold.dat: #NUMPIECESTOFILLCART 21 is outside 1..20"},
      {replaced("#NUMTYPES 3", "#NUMTYPES 2"), "gold.dat: #NUMTYPES 2 is outside 3.."},
      {replaced("#NUMALTERNATES 3", "#NUMALTERNATES 0"), "gold.dat: #NUMALTERNATES 0 is outside 1..20"},
      {replaced("#NUMFRAMES 4", "#NUMFRAMES 0"), "gold.dat: #NUMFRAMES 0 is outside 1..100"},
      {replaced("#NUMLEVELS 4", "#NUMLEVELS 0"), "gold.dat: #NUMLEVELS 0 is outside 1.."},
      {replaced("#NUMLEVELS 4", "#NUMLEVELS 5"), "Can't find the following tag\n#LEVEL5"},
      {replaced("#CARTS", "#WAGONS"), "CGoldCartPiece::can't find cart data\nGOLD"},
      {replaced("#DEFS", "#DEFINITIONS"), "CGoldPiece::can't find piece data #DEFS tag"},
  };
  WriteGoldRecord(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    Overlay(kCatalogue, c.catalogue);
    const auto run = Run(IntoTheGame(1000));
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    // The catalogue's message, then the program's own for a game that
    // cannot start.
    const std::vector<std::string> boxes = MessageBoxTexts(run.standardError);
    ASSERT_GE(boxes.size(), 2u) << run.standardError;
    EXPECT_EQ(boxes[0].rfind(c.message, 0), 0u) << boxes[0];
    EXPECT_EQ(boxes[1], "Failed to initialize game");
    EXPECT_EQ(testsupport::CountLinesHolding(GoldLines(), "=== GOLDGAME::Start()"), 0) << GoldLog();
  }
}

}  // namespace
}  // namespace goldtest
