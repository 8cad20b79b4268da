// The rhyming road's other ways through: a second visit without the rules,
// whose wrong moves earn no brain item and lead straight to the prize; two
// children; the soldier back to the curriculum screen; and a rhyme.dat the
// game cannot play.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "players/record/player_stat.h"
#include "tests/screens/words/rb/rb_screen.h"
#include "words/rb/rb_board.h"

namespace rbtest {

using testsupport::InOrder;
using testsupport::Script;

namespace {

void SeenBefore(CPlayerStat& record) {
  record.m_RBGame.firstTimeEntering = 0;
  record.m_RBGame.hasSeenDemo = 1;
}

TEST_F(RBRun, ASecondVisitSkipsTheRulesAndWrongMovesLeadStraightToThePrize) {
  WriteRecord(kPlayer, SeenBefore);
  // The child clicks the happy face without driving, again and again.
  Script script = IntoTheGame() + ClickAndRest(kOneBubbleX, kOneBubbleY);
  for (int i = 0; i < 300; ++i) script = script + ClickAndRest(kHappyX, kHappyY).Wait(2800);
  const auto run = Run(script.Quit());
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const auto lines = GameLines();
  EXPECT_EQ(testsupport::CountLinesHolding(lines, "RBGAME::StartRules"), 0) << GameLog();
  EXPECT_EQ(testsupport::CountLinesHolding(lines, "JudgeMove - car 2 right"), 0) << GameLog();
  const int wrong = testsupport::CountLinesHolding(lines, "JudgeMove - car 2 wrong");
  EXPECT_GE(wrong, 3);
  EXPECT_TRUE(InOrder(lines, {"StartIntroduction - players 1 first time 0", "RBGAME::NewGame",
                              "RBGAME::StartCorrection", "RBGAME::StartGameEnd", "brain item 0",
                              "RBGAME::LeaveAfterGame", "=== RBGAME::Release()"}))
      << GameLog();
  const bool critters = testsupport::CountLinesHolding(lines, "TestGame 9028 Start") == 1;
  const bool puzzle = testsupport::CountLinesHolding(lines, "TestGame 9034 Start") == 1;
  EXPECT_TRUE(critters != puzzle) << GameLog();
  EXPECT_EQ(testsupport::CountLinesHolding(lines, "BRAINGAME"), 0);
  const auto record = ReadRecord(kPlayer);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->GetTotalCorrect(0), 0);
  EXPECT_EQ(record->GetTotalIncorrect(0), wrong);
  EXPECT_EQ(record->m_RBGame.lastLevelPlayed, 1);
}

TEST_F(RBRun, TwoChildrenDriveTheirOwnCarsAndOnlyTheSecondIsCounted) {
  WriteRecord(kPlayer, SeenBefore);
  const auto run = Run(IntoTheGame() + ClickAndRest(kTwoBubbleX, kTwoBubbleY) +
                       Script().Key("a").Wait(900000).Quit());
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const auto lines = GameLines();
  EXPECT_TRUE(InOrder(lines, {"LoadCars - players 2 first car bitmap\\rb\\car3.jpg", "ActChildDrives - car 1 (auto-play)",
                              "ActChildDrives - car 2 (auto-play)", "RBGAME::StartGameEnd"}))
      << GameLog();
  const int second = testsupport::CountLinesHolding(lines, "JudgeMove - car 2 right");
  EXPECT_GT(testsupport::CountLinesHolding(lines, "JudgeMove - car 1 right"), 0);
  const auto record = ReadRecord(kPlayer);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->GetTotalCorrect(0), second);
  EXPECT_EQ(record->GetTotalIncorrect(0), 0);
}

class RBCurriculumRun : public RBRun {
 protected:
  void SetUp() override {
    RBRun::SetUp();
    StandIns({kGameIdHub, kGameIdCurriculum, kGameIdCritters, kGameIdPicturePuzzle});
  }
};

TEST_F(RBCurriculumRun, TheSoldierLeadsBackToTheCurriculumScreen) {
  WriteRecord(kPlayer, SeenBefore);
  const Script into = Script().Wait(600).Key("esc").Wait(2000).Key("s").Wait(200)
                          .Text(std::to_string(kGameIdCurriculum)).Key("enter").Wait(500)
                          .Text("c").Text(std::to_string(kGameIdRhymeBoard)).Key("enter").Wait(1500);
  const auto run = Run(into + ClickAndRest(kOneBubbleX, kOneBubbleY) + Script().Wait(6000) +
                       ClickAndRest(kSoldierX, kSoldierY) + Script().Wait(8000).Quit());
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(InOrder(DebugLogLines(), {"TestGame 9044 Start", "=== RBGAME::Start()", "=== RBGAME::Release()",
                                        "TestGame 9044 Start"}))
      << GameLog();
}

// The slide test of every turn, whatever its card, sends down only a car
// that reached a slide start in that turn: a car left on a slide's end (a
// climb from 5 ends on 20, where the way back starts) stays there while the
// other car plays.
TEST_F(RBRun, ACarLeftOnASlidesEndStaysThereWhileTheOtherPlays) {
  // This seed leaves the computer's car on 22 (where the slide to 26
  // starts) when a special card comes up.
  SetEnv("WIMBEL2_SEED", "9");
  WriteRecord(kPlayer, SeenBefore);
  const auto run = Run(IntoTheGame() + ClickAndRest(kOneBubbleX, kOneBubbleY) + Script().Key("a").Wait(900000).Quit());
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const auto lines = GameLines();
  ASSERT_TRUE(InOrder(lines, {"RBGAME::NewGame", "RBGAME::StartGameEnd"})) << GameLog();
  // Where each car stood when the turn began: "StartTurn - car C on A other on B".
  std::array<int, 2> start{-1, -1};
  int slides = 0, restingTurns = 0;
  for (const std::string& line : lines) {
    int car = 0, own = 0, other = 0, from = 0, to = 0;
    const std::size_t turn = line.find("RBGAME::StartTurn - car ");
    if (turn != std::string::npos &&
        std::sscanf(line.c_str() + turn, "RBGAME::StartTurn - car %d on %d other on %d", &car, &own, &other) == 3) {
      start[static_cast<std::size_t>(car - 1)] = own;
      start[static_cast<std::size_t>(2 - car)] = other;
      for (const int square : start) {
        for (const CRBBoard::Slide& s : CRBBoard::kSlides) restingTurns += s.from == square ? 1 : 0;
      }
      continue;
    }
    const std::size_t slide = line.find("HelperActionHandleCarBeforeSliding - car ");
    if (slide != std::string::npos &&
        std::sscanf(line.c_str() + slide, "HelperActionHandleCarBeforeSliding - car %d from %d to %d", &car, &from,
                    &to) == 3) {
      ++slides;
      EXPECT_NE(start[static_cast<std::size_t>(car - 1)], from) << line << "\n" << GameLog();
    }
  }
  EXPECT_GT(slides, 0) << GameLog();
  EXPECT_GT(restingTurns, 0) << "no turn began with a car on a slide's end\n" << GameLog();
}

// Four families, two of them damaged: the squares of "ig" hold words
// without "ig", so its cards rhyme with no square; the cards of "un" lack
// "un". Each fault is named once a family, with the file and the first word
// found; every such card passes the turn with the car where it stood, and
// the game goes on.
TEST_F(RBRun, CardsTheRhymeFileCannotPlayAreNamedOnceAndPassTheTurn) {
  const std::string demo = DemoData(kRhymeFile);
  ASSERT_NE(demo.find("#WORDPOOL"), std::string::npos);
  const std::string pools =
      "#WORDPOOL\n#NUMPOOLS 4\n#NUMITEMS 15\n"
      "cat boat bed sun\nhat coat red bun\nbat goat fed fun\nmat moat led run\nrat float wed gun\n"
      "sat throat shed nun\nfat gloat sled pun\npat bloat bred spun\nvat stoat fled stun\nflat afloat sped shun\n"
      "chat oat shred begun\nspat shoat bobsled outrun\nbrat sailboat zig rerun\ngnat raincoat hotbed dun\n"
      "that tugboat brig hun\n#SUFFIXES\nat oat ig un\n";
  Overlay(kRhymeFile, demo.substr(0, demo.find("#WORDPOOL")) + pools);
  WriteRecord(kPlayer, SeenBefore);
  // A message box waits for the next input: a move every few seconds.
  Script script = IntoTheGame() + ClickAndRest(kOneBubbleX, kOneBubbleY) + Script().Key("a");
  for (int i = 0; i < 100; ++i) script.Wait(3000).Move(kRestX - i % 2, kRestY);
  const auto run = Run(script.Quit());
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const auto boxes = testsupport::MessageBoxTexts(run.standardError);
  const auto count = [&boxes](const std::string& text) {
    return std::count_if(boxes.begin(), boxes.end(), [&](const std::string& box) { return box.find(text) == 0; });
  };
  EXPECT_EQ(count("Suffix not found"), 1) << run.standardError;
  EXPECT_EQ(count("Error: CRBBoard::GetTheNextRhymingWord"), 1) << run.standardError;
  EXPECT_EQ(boxes.size(), 2u) << run.standardError;
  for (const std::string& box : boxes) EXPECT_NE(box.find("rhyme.dat: \""), std::string::npos) << box;
  // Each unplayable card: the car stays and the other car's turn follows.
  const auto lines = GameLines();
  const std::vector<Aim> aims = Aims(lines);
  int passed = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::size_t at = lines[i].find("RBGAME::EndTurnUnplayed - car ");
    if (at == std::string::npos) continue;
    ++passed;
    int car = 0, square = 0;
    ASSERT_EQ(std::sscanf(lines[i].c_str() + at, "RBGAME::EndTurnUnplayed - car %d stays on %d", &car, &square), 2);
    bool next = false;
    for (std::size_t j = i + 1; j < lines.size() && !next; ++j) {
      next = lines[j].find("RBGAME::StartTurn - car " + std::to_string(3 - car) + " on ") != std::string::npos &&
             lines[j].find(" other on " + std::to_string(square)) != std::string::npos;
    }
    EXPECT_TRUE(next) << lines[i];
  }
  EXPECT_GE(passed, 2) << GameLog();
  EXPECT_GT(testsupport::CountLinesHolding(lines, "JudgeMove - car 2 right"), 0) << GameLog();
  EXPECT_EQ(testsupport::CountLinesHolding(lines, "JudgeMove - car 2 wrong"), 0) << GameLog();
  EXPECT_GT(aims.size(), static_cast<std::size_t>(passed));
}

TEST_F(RBRun, ARhymeFileItCannotPlayIsNamedAndTheChildStaysInTheHub) {
  const std::string demo = DemoData(kRhymeFile);
  const auto replaced = [&demo](const std::string& from, const std::string& to) {
    std::string text = demo;
    const std::size_t at = text.find(from);
    return at == std::string::npos ? std::string() : text.replace(at, from.size(), to);
  };
  struct Case {
    std::string text;
    const char* fault;
  };
  const Case cases[] = {
      {replaced("#NUMPOOLS 5", "#NUMPOOLS 3"), "#NUMPOOLS is not 4 to 25"},
      {replaced("#NUMITEMS 15", "#NUMITEMS 10"), "#NUMITEMS is not 11 to 25"},
      {replaced("\n39 ", "\n40 "), "a square number outside 0..39 in #WORDS"},
      {replaced("\ncat ", "\n" + std::string(41, 'c') + " "), "a word of more than 40 characters in #WORDPOOL"},
      {"", "no #WORDS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    ASSERT_FALSE(c.text.empty() && std::string(c.fault) != "no #WORDS");
    WriteRecord(kPlayer, SeenBefore);
    Overlay(kRhymeFile, c.text);
    Script script = IntoTheGame();
    for (int i = 1; i <= 4; ++i) script.Wait(2000).Move(i, i);
    const auto run = Run(script.Quit());
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    const auto boxes = testsupport::MessageBoxTexts(run.standardError);
    ASSERT_GE(boxes.size(), 1u) << run.standardError;
    EXPECT_NE(boxes[0].find("rhyme.dat"), std::string::npos) << boxes[0];
    EXPECT_NE(boxes[0].find(c.fault), std::string::npos) << boxes[0];
    EXPECT_TRUE(InOrder(GameLines(), {"RBGAME::LoadRhymeFile", "TestGame 9045 Start"})) << GameLog();
    EXPECT_EQ(testsupport::CountLinesHolding(GameLines(), "=== RBGAME::Start()"), 0) << GameLog();
  }
}

}  // namespace
}  // namespace rbtest

namespace rbtest {
namespace {

TEST_F(RBRun, AMissingSlideAnimationIsReportedAndTheCarStillLands) {
  // This seed's game slides the second car from 30 and the first from 7.
  UseMediaWithout({"flic\\rb\\cw230_33.fls", "flic\\rb\\cw17_14.fls"});
  // A first visit: this seed's game has slides.
  WriteRecord(kPlayer);
  // A message box waits for the next input: a move every few seconds.
  Script script = IntoTheGame() + ClickAndRest(kOneBubbleX, kOneBubbleY) + Script().Key("a");
  for (int i = 0; i < 300; ++i) script.Wait(3000).Move(kRestX - i % 2, kRestY);
  const auto run = Run(script.Quit());
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const auto lines = GameLines();
  int slides = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::size_t at = lines[i].find("HelperActionHandleCarBeforeSliding - car ");
    if (at == std::string::npos) continue;
    ++slides;
    const std::string to = lines[i].substr(lines[i].rfind(" to ") + 4);
    // The next turn finds the slid car on the slide's target.
    for (std::size_t j = i + 1; j < lines.size(); ++j) {
      if (lines[j].find("RBGAME::StartTurn") == std::string::npos) continue;
      EXPECT_TRUE(lines[j].find(" on " + to + " ") != std::string::npos ||
                  lines[j].find(" on " + to) + 4 + to.size() == lines[j].size())
          << lines[i] << "\n" << lines[j];
      break;
    }
  }
  EXPECT_GT(slides, 0) << GameLog() << run.standardError;
  const auto boxes = testsupport::MessageBoxTexts(run.standardError);
  ASSERT_GE(static_cast<int>(boxes.size()), std::max(slides, 1)) << run.standardError;
  EXPECT_NE(boxes[0].find("cw230_33.fls"), std::string::npos) << boxes[0];
  EXPECT_TRUE(InOrder(lines, {"RBGAME::StartGameEnd"})) << GameLog();
}

}  // namespace
}  // namespace rbtest
