// The face game played on the demo set by a child who has seen the
// introduction: the welcome back, words built by clicking the right faces
// (score, gallery, the level going up), a wrong face at level 5, a page of
// words earning a brain item.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/screens/play/face/face_screen.h"
#include "tests/support/screen_run.h"

namespace facetest {
namespace {

using testsupport::InOrder;

class FacePlay : public FaceRun {
 protected:
  void SetUp() override {
    FaceRun::SetUp();
    Fresh();
  }
  void Fresh() override {
    const int level = m_nSavedLevel;
    WriteRecord("ANN", [level](CPlayerStat& r) {
      r.m_FaceGame.hasSeenDemo = 1;
      r.m_FaceGame.lastLevelPlayed = level;
      r.m_FaceGame.lastSectionPlayed = 2;
    });
  }
  int m_nSavedLevel = 1;
  // Signed in, into the game, past the welcome back onto the first puzzle.
  static Script OntoTheFirstPuzzle() {
    return SignInAChild() + IntoTheGame() + Script().Wait(kWelcomeBackWait + 6000);
  }
};

TEST_F(FacePlay, AReturningChildHearsWelcomeBackAndPlaysOnFromTheSavedLevelAfterTenSeconds) {
  const auto run = Run(SignInAChild() + IntoTheGame() + Script().Wait(kWelcomeBackWait - 1000).Shot("before.png")
                           .Wait(6000).Shot("after.png"));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  // The first puzzle is "JAR" at level 2; after the wait the saved level 1
  // and section 2 go on, "let's play" said first.
  EXPECT_TRUE(InOrder(DebugLogLines(), {"FACEGAME::PreparePuzzle - section 1 word JAR level 2",
                                        "FACEGAME::StartWelcomeBack", "FACEGAME::GoOnFromSaved - level 1 section 2",
                                        "FACEGAME::PreparePuzzle - section 2 word"}));
  EXPECT_TRUE(InOrder(SoundNames(), {"AUDIO\\L41002.WAV", "AUDIO\\L41010.WAV"}));
  EXPECT_EQ(CountStarts("audio\\l41003.wav"), 0);
  const long welcome = FirstStart("audio\\l41002.wav");
  const long goOn = FirstStart("audio\\l41010.wav");
  EXPECT_GE(goOn - welcome, kWelcomeBackWait);
  // The puzzle's word is said (flag A) once the level's voice is over.
  const LoggedPuzzle puzzle = LastPuzzle(DebugLogLines());
  EXPECT_GT(FirstStart("audio\\face\\l" + puzzle.word + ".wav"), goOn);
  // Level 1 (flag D): one column shows its right face alone, in the middle row.
  EXPECT_TRUE(puzzle.startRow == 1 || puzzle.endRow == 1);
  const auto before = ReadShot("before.png");
  const auto after = ReadShot("after.png");
  ASSERT_TRUE(before && after);
  EXPECT_NE(before->At(kPictureX, kPictureY), after->At(kPictureX, kPictureY)) << "the word's picture changed";
}

TEST_F(FacePlay, WordsBuiltByTheRightFacesScoreFillTheGalleryAndRaiseTheLevel) {
  const auto run = Run(BuildWords(OntoTheFirstPuzzle(), 3) + Script().Shot("three.png"));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  const std::vector<std::string> log = DebugLogLines();
  EXPECT_EQ(testsupport::CountLinesHolding(log, "FACEGAME::WordToGallery - "), 3);
  // After three words ("#NUMCORRECTTOGOUP 3") the next puzzle is at level 2
  // with its voice.
  EXPECT_TRUE(InOrder(log, {"FACEGAME::PreparePuzzle - level 1 to 2"}));
  EXPECT_EQ(LastPuzzle(log).level, 2);
  EXPECT_EQ(CountStarts("audio\\l41012.wav"), 1);
  // Each word's praise.
  EXPECT_EQ(CountStarts("audio\\wood_pla.wav"), 3);
  const auto shot = ReadShot("three.png");
  ASSERT_TRUE(shot);
  // The gallery lists three words: its lines are no longer the blank panel.
  int inked = 0;
  for (int line = 0; line < 3; ++line) {
    for (int x = 206; x < 330; ++x) inked += shot->At(x, 332 + line * 22 + 11) != shot->At(330, 420) ? 1 : 0;
  }
  EXPECT_GT(inked, 20);
  const auto record = ReadRecord("ANN");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->GetSessionCorrect(kStatsIndex, 0), 3);
  EXPECT_EQ(record->m_FaceGame.lastLevelPlayed, 2);
}

TEST_F(FacePlay, AWrongFaceAtLevelFiveEndsThePuzzle) {
  m_nSavedLevel = 5;
  Fresh();
  const Script start = OntoTheFirstPuzzle();
  Run(start);
  Fresh();
  const LoggedPuzzle puzzle = LastPuzzle(DebugLogLines());
  ASSERT_EQ(puzzle.level, 5);
  const int wrongRow = (puzzle.startRow + 1) % 3;
  const auto run = Run(start + Script().Click(kStartX, RowY(wrongRow)).Wait(4000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const std::vector<std::string> log = DebugLogLines();
  EXPECT_EQ(testsupport::CountLinesHolding(log, "FACEGAME::FaceClicked - wrong"), 1);
  EXPECT_EQ(CountStarts("audio\\l41021.wav"), 1);
  // A new puzzle follows at once, nothing built; the wrong answer counts.
  EXPECT_EQ(testsupport::CountLinesHolding(log, "FACEGAME::PreparePuzzle - "), 3);
  EXPECT_EQ(testsupport::CountLinesHolding(log, "FACEGAME::WordToGallery"), 0);
  const auto record = ReadRecord("ANN");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->GetSessionCorrect(kStatsIndex, 0), 0);
}

TEST_F(FacePlay, APageOfWordsEarnsABrainItem) {
  // Five words fill the demo's page.
  const auto run = Run(BuildWords(OntoTheFirstPuzzle(), 5) + Script().Key("esc").Wait(6000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_EQ(CountStarts("audio\\l41018.wav"), 1);
  EXPECT_EQ(CountStarts("audio\\slotpay.wav"), 1);
  const auto record = ReadRecord("ANN");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->CountNewItems(kStatsIndex) + record->CountSeenItems(kStatsIndex), 1);
}

}  // namespace
}  // namespace facetest
