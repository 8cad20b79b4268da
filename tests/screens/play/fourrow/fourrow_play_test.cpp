// Four in a row played through on small boards: the demonstration, games
// against the computer and between two children, the jars, the clearing and
// the pop-ups, the mode choice's reminders, and missing media.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "players/record/game_catalogue.h"
#include "tests/screens/play/fourrow/fourrow_screen.h"
#include "tests/screens/players/brain/brain_screen.h"
#include "tests/support/jpeg_files.h"
#include "tests/support/screen_run.h"

namespace fourrowtest {
namespace {

using testsupport::InOrder;
using testsupport::Rgb;
using testsupport::Script;

// Clicks a tile `times` times, a second apart, with a shot after each when
// `shots` names them ("w" makes w0.png, w1.png, ...): the clicks that come
// while it is not the child's turn, or once the tile is taken, do nothing.
Script KeepClicking(int row, int column, int times = 12, const std::string& shots = "") {
  Script script;
  for (int i = 0; i < times; ++i) {
    script.Click(TileCentreX(column), TileCentreY(row)).Wait(1000);
    if (!shots.empty()) script.Shot(shots + std::to_string(i) + ".png");
  }
  return script;
}

// One click on a tile, then the time a move takes to be praised and the
// next side prompted.
Script Move(int row, int column) { return Script().Click(TileCentreX(column), TileCentreY(row)).Wait(5000); }

// The last layout the debug log lists: row by row, each tile's words.
using Layout = std::vector<std::vector<std::string>>;
Layout LastLayout(const std::vector<std::string>& log) {
  Layout layout;
  const std::string tag = "CFourRowBoard::Setup - row ";
  for (const std::string& line : log) {
    const size_t at = line.find(tag);
    if (at == std::string::npos) continue;
    std::istringstream in(line.substr(at + tag.size()));
    int row = 0;
    char colon = 0;
    in >> row >> colon;
    if (row == 0) layout.clear();
    std::vector<std::string> tiles;
    for (std::string tile; in >> tile;) tiles.push_back(tile);
    layout.push_back(tiles);
  }
  return layout;
}

int Brightness(const Rgb& pixel) { return pixel.r + pixel.g + pixel.b; }
// A point on a tile's border, where its picture shows and no candy does.
Rgb TileBorder(const testsupport::PngImage& shot, int row, int column) {
  return shot.At(TileCentreX(column) - kTileSize / 2 + 3, TileCentreY(row) - kTileSize / 2 + 3);
}

class FourRowPlay : public testsupport::ScreenRun {
 protected:
  void SetUp() override {
    SetSetting(testsupport::kSettingsFile, signintest::kIntroRunsSetting, -1);
    SetSetting(testsupport::kSettingsFile, testsupport::kDebugKeysSetting, 1);
    SetEnv("WIMBEL2_SEED", "7");
    // Whole games are long in program time (a run takes a second or two).
    SetEnv("WIMBEL2_MAX_MS", "600000");
    StandIns({kGameIdHub});
  }

  // A child who has seen the demonstration, with the record's fields.
  void WriteChild(int jar = 0) {
    WriteRecord("ANN", [jar](CPlayerStat& record) {
      record.m_FourRowGame.hasSeenDemo = 1;
      record.m_FourRowGame.numCandiesEarnedByWimbel = jar;
    });
  }
  // A 4 x 4 board on which every tile takes the one card "Red", and a
  // computer of random moves.
  void RedBoard() {
    Overlay(kCatalogue, SmallCatalogue(std::vector<std::string>(16, "RED"), "Red"));
    Overlay(kDifficultyFile, OneLevel(0, 0, 0, 100));
  }
  // The first time a sound starts after `after` (-1 when it never does).
  long StartAfter(const std::string& name, long after = -1) const {
    for (const testsupport::SoundEvent& event : Sounds()) {
      if (static_cast<long>(event.time) > after && testsupport::SameSoundName(event.name, name)) return event.time;
    }
    return -1;
  }
  std::vector<std::string> SoundNames() const {
    std::vector<std::string> names;
    for (const testsupport::SoundEvent& event : Sounds()) {
      std::string name = event.name;
      std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
      names.push_back(name);
    }
    return names;
  }

  // To the mode choice, then the one-player bubble.
  static Script OnePlayer() { return kToFourRow + Script().Wait(kToModeChoice).Click(kOnePlayerX, kOnePlayerY); }
  static Script TwoPlayers() { return kToFourRow + Script().Wait(kToModeChoice).Click(kTwoPlayersX, kTwoPlayersY); }
  // The child's game against the random computer of RedBoard, won along the
  // bottom row (seed 7: the computer never takes a tile of it), with a shot
  // after each of the last clicks.
  static Script ChildWinsAlongTheBottom() {
    return OnePlayer() + KeepClicking(3, 1, 20) + KeepClicking(3, 2) + KeepClicking(3, 3) +
           KeepClicking(3, 0, 12, "w") + Script().Wait(30000);
  }
};

TEST_F(FourRowPlay, TheFirstVisitShowsTheDemonstration) {
  WriteRecord("ANN");
  const auto run = Run(kToFourRow + Script().Wait(2500).Shot("before.png").Wait(20000).Shot("candy.png").Wait(25000)
                                        .Key("esc").Wait(300));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  // The demonstration follows the start screen at once, before its voice.
  EXPECT_EQ(StartAfter("audio\\x44002.wav"), -1);
  EXPECT_TRUE(InOrder(SoundNames(),
                      {"audio\\x44001.wav", "audio\\x44004.wav", "audio\\frcard.wav",
                       "audio\\x44005.wav", "audio\\frclick.wav", "audio\\fourrow\\xred.wav", "audio\\x44006.wav",
                       "audio\\frclick.wav", "audio\\x44007.wav", "audio\\x44008.wav", "audio\\frmess.wav",
                       "audio\\x44009.wav", "audio\\frmess.wav", "audio\\x44010.wav", "audio\\frmess.wav",
                       "audio\\x44011.wav", "audio\\x44013.wav", "audio\\x44003.wav"}));

  // The computer's candy is on the first red button of the board.
  const Layout layout = LastLayout(DebugLogLines());
  ASSERT_EQ(layout.size(), 6u);
  std::optional<std::pair<int, int>> redButton;
  for (int r = 0; r < 6 && !redButton; ++r) {
    for (int c = 0; c < 6 && !redButton; ++c) {
      const std::string& words = layout[r][c];
      if (words.rfind("RED/", 0) == 0 && words.find("/BUTTON") != std::string::npos) redButton = {r, c};
    }
  }
  ASSERT_TRUE(redButton);
  const auto before = ReadShot("before.png");
  const auto candy = ReadShot("candy.png");
  ASSERT_TRUE(before && candy);
  const auto [row, column] = *redButton;
  EXPECT_NE(before->At(TileCentreX(column), TileCentreY(row)), candy->At(TileCentreX(column), TileCentreY(row)));
  // The other tiles stay as they were.
  const int otherRow = (row + 2) % 6;
  EXPECT_EQ(before->At(TileCentreX(column), TileCentreY(otherRow)), candy->At(TileCentreX(column), TileCentreY(otherRow)));

  const auto record = ReadRecord("ANN");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->m_FourRowGame.hasSeenDemo, 1);
}

TEST_F(FourRowPlay, TheChildWinsItsCandiesAndLeavesThroughTheBrainScreen) {
  WriteChild();
  RedBoard();
  const auto run = Run(ChildWinsAlongTheBottom() + Script().Key("esc").Wait(500) + braintest::LeaveTheBrainScreen());
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;

  // The win, the four candies' flights, the wipe and the pop-up's two lines.
  const std::vector<std::string> sounds = SoundNames();
  EXPECT_TRUE(InOrder(sounds, {"audio\\frmess.wav", "audio\\x44041.wav", "audio\\frspook.wav", "audio\\frczing.wav",
                               "audio\\frcland.wav", "audio\\frczing.wav", "audio\\frcland.wav", "audio\\frczing.wav",
                               "audio\\frcland.wav", "audio\\frczing.wav", "audio\\frcland.wav",
                               "audio\\frdrop1.wav", "audio\\frdrop2.wav", "audio\\frwipe1.wav", "audio\\frwipe2.wav",
                               "audio\\v12.wav", "audio\\v12a.wav", "audio\\x44052.wav", "audio\\x44003.wav"}));
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "audio\\frcmov.wav"), 4);

  // The winning line lit in one of the shots after the last click.
  const auto reference = ReadShot("w0.png");
  ASSERT_TRUE(reference);
  bool lit = false;
  for (int i = 1; i < 12 && !lit; ++i) {
    const auto shot = ReadShot("w" + std::to_string(i) + ".png");
    ASSERT_TRUE(shot);
    bool all = true;
    for (int c = 1; c < 4; ++c) {
      all = all && Brightness(TileBorder(*shot, 3, c)) > Brightness(TileBorder(*reference, 3, c)) + 60;
    }
    lit = all;
  }
  EXPECT_TRUE(lit);

  const auto record = ReadRecord("ANN");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->m_FourRowGame.numCandiesEarnedByWimbel, 4);
  EXPECT_EQ(record->m_FourRowGame.numConsecutiveWins, 1);
  EXPECT_EQ(record->m_FourRowGame.lastPopupSequence, 2);
  EXPECT_EQ(record->GetTotalCorrect(GetStatGameIndex("CANDY_TIME")), 4);
  // Leaving goes through the brain screen, then back to the hub.
  EXPECT_TRUE(InOrder(DebugLogLines(), {"FOURROWGAME::EndWithFourInARow - kind 0", "through the brain screen",
                                        "now 9039 after 9053", "now 9045 after 9039"}));
}

TEST_F(FourRowPlay, AComputerWinCountsALossAndPassesTheProgressOnce) {
  WriteChild();
  // A computer that wins when it can and builds its longest line.
  Overlay(kCatalogue, SmallCatalogue(std::vector<std::string>(16, "RED"), "Red"));
  Overlay(kDifficultyFile, OneLevel(1, 0, 1, 0));
  const auto run = Run(OnePlayer() + KeepClicking(0, 0, 20) + KeepClicking(1, 2) + KeepClicking(2, 0) +
                       Script().Wait(30000).Key("esc").Wait(300));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  EXPECT_TRUE(InOrder(DebugLogLines(), {"FOURROWGAME::EndWithFourInARow - kind 3", "FOURROWGAME::OpenModeChoice"}));
  const long win = StartAfter("audio\\frmess.wav");
  ASSERT_GE(win, 0);
  EXPECT_TRUE(StartAfter("audio\\x44043.wav", win) >= 0 || StartAfter("audio\\x44043a.wav", win) >= 0);
  // The mode choice again, once the board is cleared.
  EXPECT_GE(StartAfter("audio\\x44052.wav", StartAfter("audio\\frwipe2.wav")), 0);

  const auto record = ReadRecord("ANN");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->m_FourRowGame.numConsecutiveLoss, 1);
  EXPECT_EQ(record->m_FourRowGame.numConsecutiveWins, 0);
  EXPECT_EQ(record->m_FourRowGame.numCandiesEarnedByComputer, 4);
  // The child's three tiles, passed on once at the end of the game.
  const GameProgress& progress = record->GetProgress(GetStatGameIndex("CANDY_TIME"));
  EXPECT_EQ(progress.totalCorrect, 3);
  EXPECT_EQ(progress.correct[0], 3);
  EXPECT_EQ(progress.year[1], 0);
}

TEST_F(FourRowPlay, AFullJarIsEaten) {
  WriteChild(4);
  RedBoard();
  const auto run = Run(ChildWinsAlongTheBottom() + Script().Key("esc").Wait(300));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const long full = StartAfter("audio\\x44050.wav");
  ASSERT_GE(full, 0);
  bool yum = false;
  for (int i = 1; i <= 5; ++i) yum = yum || StartAfter("audio\\yum" + std::to_string(i) + ".wav", full) >= 0;
  EXPECT_TRUE(yum);
  const auto record = ReadRecord("ANN");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->m_FourRowGame.numCandiesEarnedByWimbel, 0);
}

TEST_F(FourRowPlay, TwoChildrenFillTheBoardToADraw) {
  WriteChild();
  RedBoard();
  // The second child starts (B), the first child follows (A), until the
  // board is full with no line of four:
  //   A A B B
  //   B B A A
  //   A A B B
  //   B B A A
  const int b[][2] = {{0, 2}, {0, 3}, {1, 0}, {1, 1}, {2, 2}, {2, 3}, {3, 0}, {3, 1}};
  const int a[][2] = {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 0}, {2, 1}, {3, 2}, {3, 3}};
  Script script = TwoPlayers() + Script().Wait(6000);
  for (int i = 0; i < 8; ++i) script = script + Move(b[i][0], b[i][1]) + Move(a[i][0], a[i][1]);
  const auto run = Run(script + Script().Wait(15000).Key("esc").Wait(300));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  const std::vector<std::string> log = DebugLogLines();
  EXPECT_EQ(testsupport::CountLinesHolding(log, "FOURROWGAME::ChildClick - takes"), 16);
  EXPECT_TRUE(InOrder(log, {"FOURROWGAME::StartGame - mode 2", "FOURROWGAME::EndWithDraw", "FOURROWGAME::OpenModeChoice"}));
  EXPECT_EQ(testsupport::CountLinesHolding(log, "EndWithFourInARow"), 0);
  const long draw = StartAfter("audio\\frmess.wav");
  EXPECT_GE(StartAfter("audio\\x44045.wav", draw), 0);
  EXPECT_GE(StartAfter("audio\\x44052.wav", draw), 0);
  const auto record = ReadRecord("ANN");
  ASSERT_TRUE(record);
  const GameProgress& progress = record->GetProgress(GetStatGameIndex("CANDY_TIME"));
  EXPECT_EQ(progress.totalCorrect, 8);
  EXPECT_EQ(progress.year[1], 0);
  EXPECT_EQ(record->m_FourRowGame.numConsecutiveWins + record->m_FourRowGame.numConsecutiveLoss, 0);
}

TEST_F(FourRowPlay, AWrongTileCountsOnlyForTheFirstChild) {
  WriteChild();
  // Half the tiles red, half blue; the card is always "Red".
  std::vector<std::string> words(8, "RED");
  words.resize(16, "BLUE");
  Overlay(kCatalogue, SmallCatalogue(words, "Red"));
  Overlay(kDifficultyFile, OneLevel(0, 0, 0, 100));
  // The same start twice lays out the same board: the first run shows it.
  Run(TwoPlayers() + Script().Wait(1000).Key("esc").Wait(300));
  const Layout layout = LastLayout(DebugLogLines());
  ASSERT_EQ(layout.size(), 4u);
  std::vector<std::pair<int, int>> red, blue;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) (layout[r][c].rfind("RED/", 0) == 0 ? red : blue).push_back({r, c});
  }
  ASSERT_GE(red.size(), 2u);
  ASSERT_GE(blue.size(), 2u);

  WriteChild();
  // The second child, then the first: each a wrong tile, then a right one.
  const auto run = Run(TwoPlayers() + Script().Wait(6000) + Move(blue[0].first, blue[0].second) +
                       Move(red[0].first, red[0].second) + Move(blue[1].first, blue[1].second) +
                       Move(red[1].first, red[1].second) + Script().Key("esc").Wait(300));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const std::vector<std::string> log = DebugLogLines();
  EXPECT_EQ(testsupport::CountLinesHolding(log, "FOURROWGAME::ChildClick - wrong tile"), 2);
  EXPECT_EQ(testsupport::CountLinesHolding(log, "FOURROWGAME::ChildClick - takes"), 2);
  EXPECT_TRUE(InOrder(SoundNames(), {"audio\\frbloop.wav", "audio\\x44032.wav", "audio\\fourrow\\xared.wav",
                                     "audio\\frbloop.wav", "audio\\x44032.wav", "audio\\fourrow\\xared.wav"}));
  // Passed on when the child leaves: one right, one wrong.
  const auto record = ReadRecord("ANN");
  ASSERT_TRUE(record);
  const GameProgress& progress = record->GetProgress(GetStatGameIndex("CANDY_TIME"));
  EXPECT_EQ(progress.totalCorrect, 1);
  EXPECT_EQ(progress.totalIncorrect, 1);
}

TEST_F(FourRowPlay, TheModeChoiceRemindsAtOnceAndAfterEachMinuteOfSilence) {
  WriteChild();
  RedBoard();
  const auto run = Run(kToFourRow + Script().Wait(13000 + 125000).Key("esc").Wait(300));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const long start = StartAfter("mus\\ct1.wav");
  ASSERT_GE(start, 0);
  const long first = StartAfter("audio\\x44003.wav");
  const long second = StartAfter("audio\\x44003.wav", first);
  const long third = StartAfter("audio\\x44003.wav", second);
  // At once when the choice opens, 13 s after the start; then a minute
  // after each reminder began.
  EXPECT_GE(first - start, 13000);
  EXPECT_LE(first - start, 13500);
  for (const long gap : {second - first, third - second}) {
    EXPECT_GE(gap, 60001);
    EXPECT_LE(gap, 60600);
  }
}

// How far a 40 x 40 frame of a picture strip lies from the shot at (x, y):
// the mean difference of the channels inside its gutters.
double FrameDistance(const testsupport::PngImage& shot, int x, int y, const testsupport::DecodedJpeg& strip, int frame,
                     int width, int height) {
  constexpr int kInside = 6;
  long total = 0;
  long count = 0;
  for (int dy = kInside; dy < height - kInside; ++dy) {
    for (int dx = kInside; dx < width - kInside; ++dx) {
      const Rgb s = shot.At(x + dx, y + dy);
      const size_t i = (static_cast<size_t>(dy) * strip.width + frame * width + dx) * 3;
      total += std::abs(s.r - strip.samples[i]) + std::abs(s.g - strip.samples[i + 1]) + std::abs(s.b - strip.samples[i + 2]);
      count += 3;
    }
  }
  return count > 0 ? static_cast<double>(total) / count : 1e9;
}

TEST_F(FourRowPlay, TheModeChoiceAndAChildsTurnShowWhatTheyShould) {
  WriteChild();
  RedBoard();
  // The child's first turn comes about 12 s after the mode is chosen; the
  // computer has then taken (0, 2).
  const auto run = Run(kToFourRow + Script().Wait(kToModeChoice).Shot("modes.png").Click(kOnePlayerX, kOnePlayerY)
                                        .Wait(14000).Move(TileCentreX(1), TileCentreY(3)).Wait(200).Shot("free.png")
                                        .Move(TileCentreX(2), TileCentreY(0)).Wait(200).Shot("taken.png")
                                        .Key("esc").Wait(300));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(InOrder(DebugLogLines(), {"ComputerMoveStep - takes 0 2", "TurnSwitch - kind 0"}));

  // The two bubbles with their labels.
  const auto modes = ReadShot("modes.png");
  const testsupport::DecodedJpeg bubbles = testsupport::ReadDemoJpeg("bitmap/fourrow/bubble.jpg");
  ASSERT_TRUE(modes && bubbles.ok);
  EXPECT_LT(FrameDistance(*modes, 155, 142, bubbles, 0, 170, 150), 12);
  EXPECT_GT(FrameDistance(*modes, 155, 142, bubbles, 1, 170, 150), 12);

  // The hand holds the child's candy over a free tile, and is empty over a
  // taken one.
  const testsupport::DecodedJpeg hand = testsupport::ReadDemoJpeg("bitmap/fourrow/handdown.jpg");
  const auto free = ReadShot("free.png");
  const auto taken = ReadShot("taken.png");
  ASSERT_TRUE(free && taken && hand.ok);
  const int freeX = TileCentreX(1) - 20, freeY = TileCentreY(3) - 20;
  const int takenX = TileCentreX(2) - 20, takenY = TileCentreY(0) - 20;
  EXPECT_LT(FrameDistance(*free, freeX, freeY, hand, 1, 40, 40), 12);
  EXPECT_GT(FrameDistance(*free, freeX, freeY, hand, 0, 40, 40), 12);
  EXPECT_LT(FrameDistance(*taken, takenX, takenY, hand, 0, 40, 40), 12);
}

TEST_F(FourRowPlay, AMissingPopupAnimationOrCardVoiceOnlyEndsItsWait) {
  struct Case {
    const char* missing;
    const char* message;
  };
  const Case cases[] = {
      {"flic\\fourrow\\1open.fls", "Can't open flic script:"},
      {"audio\\fourrow\\xred.wav", "Wave - Error loading sound file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.missing);
    WriteChild();
    RedBoard();
    UseMediaWithout(c.missing);
    // The message box waits for the next command: a move closes it.
    const auto run = Run(ChildWinsAlongTheBottom() + Script().Move(1, 1).Wait(20000).Key("esc").Wait(300));
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    const auto boxes = testsupport::MessageBoxTexts(run.standardError);
    ASSERT_EQ(boxes.size(), 1u) << run.standardError;
    EXPECT_NE(boxes[0].find(c.message), std::string::npos) << boxes[0];
    EXPECT_TRUE(InOrder(DebugLogLines(),
                        {"EndWithFourInARow - kind 0", "FOURROWGAME::StartPopup", "FOURROWGAME::OpenModeChoice"}));
  }
}

TEST_F(FourRowPlay, TheDebugKeysMoveTheLevelAndShowTheOverlay) {
  WriteChild();
  const auto run = Run(kToFourRow + Script().Wait(1000).Key("u").Key("\\").Wait(200).Shot("overlay.png").Key("\\")
                                        .Wait(200).Shot("plain.png").Key("esc").Wait(300));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_NE(DebugLog().find("FOURROWGAME::ChangeLevel - level 3"), std::string::npos);
  const auto record = ReadRecord("ANN");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->m_FourRowGame.lastDifficulty, 3);
  // The overlay's first line, in yellow at the top left, comes and goes.
  const auto overlay = ReadShot("overlay.png");
  const auto plain = ReadShot("plain.png");
  ASSERT_TRUE(overlay && plain);
  const auto yellow = [](const testsupport::PngImage& shot) {
    int count = 0;
    for (int y = 0; y < 16; ++y) {
      for (int x = 20; x < 400; ++x) {
        const Rgb p = shot.At(x, y);
        count += p.r > 200 && p.g > 200 && p.b < 100 ? 1 : 0;
      }
    }
    return count;
  };
  EXPECT_GT(yellow(*overlay), 50);
  EXPECT_EQ(yellow(*plain), 0);
}

}  // namespace
}  // namespace fourrowtest
