// The picture puzzle played: a parent opens it from the curriculum screen,
// hears the title and the first-time instructions, solves a puzzle whose
// rows are read with the pointer beside them, sees the completion
// animation and the next puzzle, and leaves through the brain screen back
// to the curriculum screen, or by the soldier straight back.
// The title's timing, the hover, the bee and the debug key; and the rules
// of the board: the puzzle number the record keeps, and which pieces move.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "players/record/game_catalogue.h"
#include "tests/screens/play/picmatch/picmatch_screen.h"
#include "tests/screens/players/brain/brain_screen.h"
#include "tests/screens/players/curriculum/curriculum_screen.h"
#include "tests/support/screen_run.h"

namespace picmatchtest {
namespace {

using testsupport::InOrder;
using testsupport::SameSoundName;
using testsupport::SoundEvent;
using testsupport::SoundsInOrder;

constexpr int kPlayStatsIndex = 3;
// The curriculum's kindergarten visual arts page holds the PICTURE_PUZZLE
// button (page 380, 290: on the screen at 415, 310 before the page scrolls).
constexpr int kVisualArtsCategory = 2;
constexpr int kPuzzleButtonX = 415, kPuzzleButtonY = 310;

class PicMatchPlay : public PicMatchRun {
 protected:
  // The names of the sounds started, in order; id sounds as "#id".
  std::vector<std::string> SoundNames() const { return testsupport::SoundNames(Sounds()); }
  // The first start of a sound: played by name (id -1) or by its id.
  std::optional<SoundEvent> FirstSound(const std::string& name, int id = -1) const {
    for (const SoundEvent& e : Sounds()) {
      if (e.id == id && SameSoundName(e.name, name)) return e;
    }
    return std::nullopt;
  }
};

// The parent of the parents' list signed in by the debug key, the
// curriculum screen's visual arts page, its PICTURE_PUZZLE button: on the
// puzzle's title as it takes clicks.
Script ParentToTheTitle() {
  return curriculumtest::kFirstParentSignsIn + curriculumtest::OpenCategory(kVisualArtsCategory) +
         Script().Click(kPuzzleButtonX, kPuzzleButtonY).Wait(2300);
}

TEST_F(PicMatchPlay, AParentSolvesThePuzzleFromTheCurriculumAndLeavesThroughTheBrainScreen) {
  // The curriculum screen and the brain screen are the program's own: the
  // PICTURE_PUZZLE button opens the puzzle, the brain screen shows its item.
  StandIns({kGameIdHub, kGameIdRhymeBoard});
  // A first puzzle of three rows, one piece each, whose third clip ends the
  // reading; then a small second one.
  Overlay(kCatalogue, CatalogueText({{3, 1, "audio\\pm01r1.wav audio\\pm01r2.wav NONE"}, {1, 2}}));
  WriteRecord("DAD", {}, testsupport::PlayerList::kParents);

  const Script toTheTitle = ParentToTheTitle();
  const Script toTheBoard =
      toTheTitle + Script().Click(kStartX, kStartY).Wait(10000).Move(kAwayX, kAwayY).Wait(200).Shot("board.png");
  // A first run shows how the instructions scrambled the board (the seed
  // makes the second run scramble it the same way); the second solves it
  // and follows the reading shot by shot from the solving click.
  const std::filesystem::path recordFile = PlayData() / "DAD.REC" / kRecordFileName;
  const std::filesystem::path kept = Folder() / "kept.dat";
  std::filesystem::copy_file(recordFile, kept);
  const auto look = Run(toTheBoard);
  ASSERT_EQ(look.exitCode, 0) << look.standardError;
  const std::vector<int> tiles = ScrambledTiles(DebugLogLines());
  ASSERT_EQ(tiles.size(), 3u);
  // The second run starts from the same record: the instructions not yet heard.
  std::filesystem::copy_file(kept, recordFile, std::filesystem::copy_options::overwrite_existing);

  constexpr int kShotStep = 150, kShots = 30;
  Script watch = Script().Move(kAwayX, kAwayY);
  for (int i = 0; i < kShots; ++i) watch.Wait(kShotStep).Shot("solved" + std::to_string(i) + ".png");
  const Script leave =
      Script().Wait(4000).Click(kSoldierX, kSoldierY).Wait(500) + braintest::LeaveTheBrainScreen() + Script().Wait(300);
  const Script solved = toTheBoard + SolveFrom(tiles, 3, 1);
  const auto run = Run(solved + watch + leave);
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  EXPECT_EQ(ScrambledTiles(DebugLogLines()).size(), 2u);  // the next puzzle's, in the same run

  // The title, then the instructions in order over the scrambled board.
  const std::vector<std::string> names = SoundNames();
  EXPECT_TRUE(SoundsInOrder(names, {"audio\\l36043.wav", "#0", "audio\\l36007A.wav", "audio\\chimes.wav",
                                    "audio\\l36007B.wav", "audio\\chimes.wav", "audio\\l36007C.wav"}));
  // Solved: the rows up to the "N" clip, the completion, the next puzzle
  // scrambled piece by piece.
  EXPECT_TRUE(SoundsInOrder(names, {"audio\\l36007C.wav", "#5", "audio\\pm01r1.wav", "audio\\pm01r2.wav",
                                    "audio\\wi.wav", "audio\\l36005.wav", "audio\\click.wav", "audio\\click.wav"}));
  EXPECT_EQ(CountStarts("audio\\pm01r1.wav"), 1);
  EXPECT_EQ(CountStarts("audio\\pm01r2.wav"), 1);

  // The board shows the tiles the scramble says: cells alike where their
  // tiles are the same.
  const auto board = ReadShot("board.png");
  ASSERT_TRUE(board);
  for (int i = 0; i < 3; ++i)
    for (int j = i + 1; j < 3; ++j) EXPECT_EQ(CellsLookAlike(*board, i, j, 3, 1), tiles[i] == tiles[j]) << i << j;

  // The pointer stands beside the row being read: row 0 from the start of
  // the reading, row 1 once its clip has started; never beside the third.
  // Shots are placed on the program's clock by the title's click.
  const std::optional<SoundEvent> titleClick = FirstSound("audio\\click.wav", 0);
  const auto row1 = FirstSound("audio\\pm01r1.wav");
  const auto row2 = FirstSound("audio\\pm01r2.wav");
  const auto wi = FirstSound("audio\\wi.wav");
  ASSERT_TRUE(titleClick && row1 && row2 && wi);
  const long offset = static_cast<long>(titleClick->time) - toTheTitle.Milliseconds();
  std::vector<int> rowsSeen;
  bool completionSeen = false;
  for (int i = 0; i < kShots; ++i) {
    const auto shot = ReadShot("solved" + std::to_string(i) + ".png");
    ASSERT_TRUE(shot) << i;
    const long time = offset + solved.Milliseconds() + (i + 1) * kShotStep;
    const int row = PointerRow(*shot, *board, 3);
    EXPECT_NE(row, -2) << "shot " << i;
    EXPECT_NE(row, 2) << "shot " << i;
    // A frame either side of a change is left alone.
    constexpr long kFrame = 60;
    if (time > static_cast<long>(row1->time) + kFrame && time < static_cast<long>(row2->time) - kFrame) {
      EXPECT_EQ(row, 0) << "shot " << i << " at " << time;
    }
    if (time > static_cast<long>(row2->time) + kFrame && time < static_cast<long>(wi->time) - 4 * kFrame) {
      EXPECT_EQ(row, 1) << "shot " << i << " at " << time;
    }
    if (time > static_cast<long>(wi->time) + kFrame) {
      EXPECT_EQ(row, -1) << "shot " << i;
    }
    if (row >= 0) rowsSeen.push_back(row);
    completionSeen = completionSeen || ShowsCompletion(*shot);
  }
  ASSERT_FALSE(rowsSeen.empty());
  EXPECT_EQ(rowsSeen.front(), 0);
  EXPECT_EQ(rowsSeen.back(), 1);
  EXPECT_TRUE(completionSeen);

  // Left by the soldier with a puzzle solved: through the brain screen,
  // which shows the puzzle's new item in brain 2, back to the curriculum
  // screen afterwards.
  EXPECT_TRUE(InOrder(DebugLogLines(),
                      {"PageClick - start 9034", "now 9034 after 9044", "PICMATCHGAME::ExitFlow - 1 solved",
                       "BRAINGAME::Initialize - brain 2 awarded game " + std::to_string(kPlayStatsIndex),
                       "BRAINGAME::LeaveByAfterBrainId - after-brain game 9044", "=== CURRICULUMGAME::Start()",
                       "now 9044 after 9039"}));
  EXPECT_EQ(testsupport::CountLinesHolding(DebugLogLines(), "nothing blinks"), 0);
  const auto record = ReadRecord("DAD");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->m_PicMatchGame.currentPuzzle, 2);
  EXPECT_EQ(record->m_PicMatchGame.firstTime, 0);
  EXPECT_EQ(record->GetSessionCorrect(kPlayStatsIndex, 0), 1);
  EXPECT_EQ(record->GetSessionIncorrect(kPlayStatsIndex, 0), 0);
  // The brain screen coloured the item it showed.
  EXPECT_EQ(record->CountNewItems(kPlayStatsIndex), 0);
  EXPECT_EQ(record->CountSeenItems(kPlayStatsIndex), 1);
}

TEST_F(PicMatchPlay, AParentWhoSolvedNothingIsLedBackToTheCurriculumByTheSoldier) {
  StandIns({kGameIdHub, kGameIdBrain, kGameIdRhymeBoard});
  Overlay(kCatalogue, CatalogueText({{1, 2}}));
  WriteRecord(
      "DAD", [](CPlayerStat& r) { r.m_PicMatchGame.firstTime = 0; }, testsupport::PlayerList::kParents);
  const auto run =
      Run(ParentToTheTitle() + Script().Click(kStartX, kStartY).Wait(1500).Click(kSoldierX, kSoldierY).Wait(5000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  EXPECT_TRUE(InOrder(DebugLogLines(), {"now 9034 after 9044", "=== PICMATCHGAME::Release()",
                                        "=== CURRICULUMGAME::Start()", "now 9044 after 9034"}));
  EXPECT_EQ(testsupport::CountLinesHolding(DebugLogLines(), "TestGame 9039"), 0);
}

TEST_F(PicMatchPlay, TheTitleWaitsTwoSecondsForClicksThenTheBoardAnswersTheHandTheBeeAndTheDebugKey) {
  Overlay(kCatalogue, CatalogueText({{1, 2}, {1, 2}}));
  WriteRecord("ANN", [](CPlayerStat& r) { r.m_PicMatchGame.firstTime = 0; });
  constexpr int kBeeX = 470, kBeeY = 335;
  const auto run = Run(SignInAChild() + Script()
                                            .Text(std::to_string(kGameIdPicturePuzzle))
                                            .Key("enter")
                                            .Wait(1000)
                                            .Click(kStartX, kStartY)  // too soon: not taken
                                            .Wait(44000)
                                            .Click(kStartX, kStartY)
                                            .Wait(1500)
                                            // The hand over one cell, the other, the same again, off the board.
                                            .Move(CellX(0, 1, 2), CellY(0, 1, 2))
                                            .Wait(200)
                                            .Move(CellX(1, 1, 2), CellY(1, 1, 2))
                                            .Wait(200)
                                            .Move(CellX(1, 1, 2) + 10, CellY(1, 1, 2))
                                            .Wait(200)
                                            .Move(kAwayX, kAwayY)
                                            .Wait(200)
                                            .Click(kBeeX, kBeeY)
                                            .Wait(8000)
                                            .Key("ctrl-N")
                                            .Wait(1500));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  // The title's line at its start and every 20 s; its first click came too soon.
  const std::vector<SoundEvent> sounds = Sounds();
  std::vector<unsigned> titleLines;
  for (const SoundEvent& e : sounds) {
    if (SameSoundName(e.name, "audio\\l36043.wav")) titleLines.push_back(e.time);
  }
  ASSERT_EQ(titleLines.size(), 3u);
  EXPECT_NEAR(titleLines[1] - titleLines[0], 20000, 100);
  EXPECT_NEAR(titleLines[2] - titleLines[1], 20000, 100);
  const auto titleClick = FirstSound("audio\\click.wav", 0);
  ASSERT_TRUE(titleClick);
  EXPECT_GT(titleClick->time, titleLines[2]);
  // A hover sound each time the hand comes onto another cell; the bee's line.
  EXPECT_EQ(CountStarts("audio\\brding.wav"), 2);
  EXPECT_EQ(CountStarts("audio\\l36007.wav"), 1);
  // Ctrl+N: the next puzzle, scrambled at once.
  EXPECT_TRUE(InOrder(DebugLogLines(), {"LoadCurrentPuzzle - puzzle 1 of 2", "ScrambleStep - tiles 1 0",
                                        "LoadCurrentPuzzle - puzzle 2 of 2", "ScrambleStep - tiles 1 0"}));
  const auto record = ReadRecord("ANN");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->m_PicMatchGame.currentPuzzle, 2);
}

TEST_F(PicMatchPlay, TheRecordKeepsTheNextPuzzleAndStartsAgainAfterTheLast) {
  struct Case {
    int saved;
    int played;  // the puzzle the board shows
    int next;
  };
  const Case cases[] = {
      {-1, 1, 2},
      {1, 1, 2},
      {2, 2, 1},  // the last one
      {7, 1, 2},  // kept from a longer catalogue: counts as the first
  };
  Overlay(kCatalogue, CatalogueText({{1, 2}, {1, 2}}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    WriteRecord("ANN", [&](CPlayerStat& r) {
      r.m_PicMatchGame.currentPuzzle = c.saved;
      r.m_PicMatchGame.firstTime = 0;
    });
    const auto run =
        Run(SignInAChild() + IntoThePuzzle() + Script().Wait(1500) + SolveOneByTwo() + Script().Wait(kSolvedWait));
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
    EXPECT_EQ(testsupport::CountLinesHolding(DebugLogLines(),
                                             "LoadCurrentPuzzle - puzzle " + std::to_string(c.played) + " of 2: 1 x 2"),
              1);
    EXPECT_EQ(CountStarts("audio\\l36005.wav"), 1);
    const auto record = ReadRecord("ANN");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->m_PicMatchGame.currentPuzzle, c.next);
  }
}

TEST_F(PicMatchPlay, BelowPuzzleNineARightPieceStaysFromNineOnItTurnsWrong) {
  // A 1 x 2 board shows its tiles swapped: a click on the first cell puts
  // its own tile there (both cells then show the same tile); a second click
  // on it moves it on again only from puzzle 9.
  Overlay(kCatalogue, CatalogueText({{1, 2}, {1, 2}}, 9, 8));
  for (const int puzzle : {8, 9}) {
    SCOPED_TRACE(puzzle);
    WriteRecord("ANN", [&](CPlayerStat& r) {
      r.m_PicMatchGame.currentPuzzle = puzzle;
      r.m_PicMatchGame.firstTime = 0;
    });
    const Script cell0 = Script().Click(CellX(0, 1, 2), CellY(0, 1, 2));
    const auto run = Run(SignInAChild() + IntoThePuzzle() +
                         Script().Wait(1500).Move(kAwayX, kAwayY).Wait(100).Shot("scrambled.png") + cell0 +
                         Script().Wait(kPieceFixedWait).Move(kAwayX, kAwayY).Wait(100).Shot("right.png") + cell0 +
                         Script().Wait(kPieceFixedWait).Move(kAwayX, kAwayY).Wait(100).Shot("again.png"));
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    const auto scrambled = ReadShot("scrambled.png");
    const auto right = ReadShot("right.png");
    const auto again = ReadShot("again.png");
    ASSERT_TRUE(scrambled && right && again);
    EXPECT_FALSE(CellsLookAlike(*scrambled, 0, 1, 1, 2));
    EXPECT_TRUE(CellsLookAlike(*right, 0, 1, 1, 2));
    EXPECT_EQ(CellsLookAlike(*again, 0, 1, 1, 2), puzzle < 9);
    // The title's click and one click a moving piece.
    EXPECT_EQ(CountStarts("audio\\click.wav") - /* the scramble's, by name */ 2, puzzle < 9 ? 2 : 3);
    // Only below 9 does a piece put right get its praise.
    EXPECT_EQ(CountStarts("audio\\enterdot.wav"), puzzle < 9 ? 1 : 0);
  }
}

}  // namespace
}  // namespace picmatchtest
