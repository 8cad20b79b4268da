// Leaving the face game: the champions entry of a ranking score (written
// to "facehs.dat"), the reward picture of a brain item with its printing,
// and the way out; the champions board shown by its button, and a damaged
// one kept aside.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/screens/play/face/face_screen.h"
#include "tests/support/media_files.h"
#include "tests/support/pdf_reader.h"
#include "tests/support/private_cups.h"
#include "tests/support/screen_run.h"

namespace facetest {
namespace {

using testsupport::InOrder;

// The print icon on the reward picture (48 x 40, 5 pixels from the right).
constexpr int kPrintIconX = 611, kPrintIconY = 460;
constexpr int kLeaveWait = 8000;
// The reward picture's last line, below the game's name and the prize's.
constexpr int kPromptTop = 306, kPromptHeight = 22;

class FaceLeave : public FaceRun {
 protected:
  void SetUp() override {
    FaceRun::SetUp();
    Fresh();
  }
  void Fresh() override {
    WriteRecord("ANN", [](CPlayerStat& r) { r.m_FaceGame.hasSeenDemo = 1; });
    std::filesystem::remove(Board());
    if (!m_BoardText.empty()) {
      std::filesystem::create_directories(PlayData());
      std::ofstream(Board()) << m_BoardText;
    }
  }
  std::filesystem::path Board() const { return PlayData() / "facehs.dat"; }
  std::string BoardText() const {
    std::ifstream in(Board());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Onto the first puzzle after the welcome back, then `words` words built
  // by the debug key.
  static Script WithWords(int words) {
    Script script = SignInAChild() + IntoTheGame() + Script().Wait(kWelcomeBackWait + 6000);
    for (int word = 0; word < words; ++word) script = script + Script().Key("w").Wait(kWordBuiltWait);
    return script;
  }
  std::string m_BoardText;
};

TEST_F(FaceLeave, ARankingScoreEntersTheBoardOnTheWayOut) {
  const auto run = Run(WithWords(2) + Script().Key("esc").Wait(kLeaveWait));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  EXPECT_EQ(CountStarts("audio\\l41023.wav"), 1);
  EXPECT_EQ(CountStarts("audio\\l41026.wav"), 0);
  EXPECT_TRUE(InOrder(DebugLogLines(), {"FACEGAME::StartChampionsEntry - ANN with 2 at place 1",
                                        "FACEGAME::FinishLeaving - brain item 0", "TestGame 9045 Start"}));
  EXPECT_EQ(BoardText(), "ANN 2\n0\n0\n0\n0\n");
  const auto record = ReadRecord("ANN");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->GetSessionCorrect(kStatsIndex, 0), 2);
}

TEST_F(FaceLeave, APlayerOnTheBoardHearsAgainAndAScoreEqualToTheFifthStaysOut) {
  struct Case {
    const char* what;
    std::string board;
    int words;
    bool entered;
    std::string after;
  };
  const Case cases[] = {
      {"on the board already", "ANN 1\nBOB 1\n0\n0\n0\n", 2, true, "ANN 2\nANN 1\nBOB 1\n0\n0\n"},
      {"equal to the fifth", "A 9\nB 8\nC 7\nD 6\nE 1\n", 1, false, "A 9\nB 8\nC 7\nD 6\nE 1\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    m_BoardText = c.board;
    Fresh();
    const auto run = Run(WithWords(c.words) + Script().Key("esc").Wait(kLeaveWait));
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    EXPECT_EQ(CountStarts("audio\\l41024.wav") + CountStarts("audio\\l41025.wav"), c.entered ? 1 : 0);
    EXPECT_EQ(CountStarts("audio\\l41023.wav"), 0);
    EXPECT_EQ(BoardText(), c.after);
  }
}

// A board that is not what the game writes (cut short, random bytes, a
// score below 0) is told once, naming the file where it lay, and kept aside
// as "facehs.dat.bad": the board starts empty and the visit's score enters
// it. One that cannot be kept aside stays as it is, and nothing is written
// over it.
TEST_F(FaceLeave, ADamagedBoardIsToldOnceAndKeptAside) {
  const std::string random = testsupport::RandomBytes(200, 7);
  struct Case {
    const char* what;
    std::string board;
    bool keptAside;
  };
  const Case cases[] = {
      {"cut short", "A 9\nB 8\nC", true},
      {"random bytes", random, true},
      {"a score below 0", "A 9\nB -8\n0\n0\n0\n", true},
      {"cannot be kept aside", "A 9\nB 8\n", false},
  };
  const std::filesystem::path kept = PlayData() / "facehs.dat.bad";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    m_BoardText = c.board;
    Fresh();
    std::filesystem::remove_all(kept);
    if (!c.keptAside) std::filesystem::create_directories(kept / "x");
    const Script script =
        SignInAChild() + IntoTheGame() + Script().Answer("OK").Wait(kWelcomeBackWait + 6000) +
        Script().Key("w").Wait(kWordBuiltWait).Key("w").Wait(kWordBuiltWait).Key("esc").Wait(kLeaveWait);
    const auto run = Run(script);
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    const std::vector<std::string> boxes = MessageBoxLines();
    ASSERT_EQ(boxes.size(), 1u) << DebugLog();
    EXPECT_NE(boxes[0].find("The face game could not read its champions board: the file is damaged."),
              std::string::npos)
        << boxes[0];
    EXPECT_NE(DebugLog().find("\n" + Board().string() + "\n"), std::string::npos) << DebugLog();
    if (!c.keptAside) {
      EXPECT_NE(DebugLog().find("stays as it is"), std::string::npos);
      EXPECT_EQ(BoardText(), c.board);
      continue;
    }
    EXPECT_NE(DebugLog().find("It is kept beside it as facehs.dat.bad; the board starts empty."), std::string::npos);
    std::ifstream in(kept, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    EXPECT_TRUE(bytes.str() == c.board);
    EXPECT_TRUE(InOrder(DebugLogLines(), {"FACEGAME::StartChampionsEntry - ANN with 2 at place 1"}));
    EXPECT_EQ(BoardText(), "ANN 2\n0\n0\n0\n0\n");
  }
}

TEST_F(FaceLeave, APageOfWordsShowsTheRewardPictureThenTheBrainScreen) {
  const auto run = Run(WithWords(5) + Script().Key("esc").Wait(kLeaveWait).Shot("reward.png").Click(320, 240).Wait(1000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(InOrder(SoundNames(), {"AUDIO\\L41018.WAV", "AUDIO\\L41023.WAV", "AUDIO\\L41026.WAV"}));
  EXPECT_TRUE(InOrder(DebugLogLines(), {"FACEGAME::ShowReward - bitmap\\face\\rew1.jpg",
                                        "FACEGAME::FinishLeaving - brain item 1",
                                        "TestGame 9039 record hub -1 after-brain 10026"}));
  EXPECT_EQ(BoardText(), "ANN 5\n0\n0\n0\n0\n");
  // The picture says how to go on: a line of writing below the prize's name.
  const auto reward = ReadShot("reward.png");
  ASSERT_TRUE(reward);
  int ink = 0;
  for (int y = kPromptTop; y < kPromptTop + kPromptHeight; ++y) {
    for (int x = 160; x < 480; ++x) {
      const testsupport::Rgb c = reward->At(x, y);
      ink += c.r + c.g + c.b < 200 ? 1 : 0;
    }
  }
  EXPECT_GT(ink, 100);
}

TEST_F(FaceLeave, TheRewardPicturePrintsOnTheSecondClick) {
  if (!testsupport::CupsdInstalled()) GTEST_SKIP() << "cupsd is not installed (the cups package)";
  ASSERT_TRUE(UsePrinter());
  const Script icon = Script().Click(kPrintIconX, kPrintIconY);
  const auto run = Run(WithWords(5) + Script().Key("esc").Wait(kLeaveWait) + icon + Script().Wait(1000) + icon +
                       Script().Wait(2000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_EQ(CountStarts("audio\\l31023.wav"), 1);
  EXPECT_EQ(testsupport::CountLinesHolding(DebugLogLines(), "FACEGAME::PrintScreen - printed 1"), 1);
  const std::string pdf = PrintedPdf("reward.pdf");
  ASSERT_FALSE(pdf.empty()) << "no job arrived";
  const auto info = testsupport::ReadPdfInfo(pdf);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->pages, 1);
  EXPECT_EQ(info->title, "Dorozov Ivura");
}

TEST_F(FaceLeave, WithoutAPrinterTheRewardPictureSaysSo) {
  const Script icon = Script().Click(kPrintIconX, kPrintIconY);
  const auto run = Run(WithWords(5) + Script().Key("esc").Wait(kLeaveWait) + icon + Script().Wait(1000) + icon +
                       Script().Wait(6000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_EQ(testsupport::CountLinesHolding(DebugLogLines(), "FACEGAME::PrintScreen - printed 0"), 1);
  EXPECT_EQ(CountStarts("audio\\l31023a.wav"), 1);
}

TEST_F(FaceLeave, TheChampionsButtonShowsTheBoardUntilAClickAfterTwoSeconds) {
  m_BoardText = "BOB 4\n0\n0\n0\n0\n";
  Fresh();
  const Script button = Script().Click(kChampionsX, kChampionsY);
  const auto run = Run(WithWords(0) + button + Script().Wait(1000).Click(kAwayX, kAwayY).Wait(300).Shot("shown.png")
                           .Wait(1500).Click(kAwayX, kAwayY).Wait(300).Shot("closed.png"));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_EQ(CountStarts("audio\\l41022.wav"), 1);
  const auto shown = ReadShot("shown.png"), closed = ReadShot("closed.png");
  ASSERT_TRUE(shown && closed);
  // The board covers the word's picture while it shows.
  EXPECT_NE(shown->At(kPictureX, kPictureY + 60), closed->At(kPictureX, kPictureY + 60));
}

}  // namespace
}  // namespace facetest
