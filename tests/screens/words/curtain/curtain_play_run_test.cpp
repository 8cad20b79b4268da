// The Rored Azurado in whole runs: a new player's opening, demonstration
// and session played to its end with the letters flying to their cells,
// the brain item and the way out through the brain screen; a completed
// row said, underlined and animated; a row whose animation is missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/screens/players/brain/brain_screen.h"
#include "tests/screens/words/curtain/curtain_screen.h"
#include "tests/support/screen_run.h"
#include "words/curtain/curtain_sounds.h"
#include "words/curtain/curtain_tables.h"

namespace curtaintest {
namespace {

using testsupport::Script;
using namespace curtain;

using CurtainPlayRun = CurtainRun;


TEST_F(CurtainPlayRun, ANewPlayerPlaysASessionToItsEndAndLeavesThroughTheBrainScreen) {
  const Script start = kIntoTheGame + Script().Wait(12000) + ClickSession(2) + Script().Wait(27000);
  const Deal deal = Probe(start, {});
  ASSERT_EQ(deal.order.size(), 7u);
  ASSERT_EQ(deal.cards.size(), 7u);
  // The first letter's flight shot on its way and once in its cell.
  const char first = deal.order[0];
  const Script play = start + Script().Shot("asked.png") + deal.Click(first) + Script().Wait(5300).Shot("flying.png") +
                      Script().Wait(1500).Shot("landed.png").Wait(7200) +
                      ClickAllInOrder(Deal{deal.order.substr(1), deal.cards}, 14000) + Script().Shot("done.png");
  const auto run = Run(play + Script().Key("esc").Wait(500) + braintest::LeaveTheBrainScreen());
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;

  // The opening's line once, then the level 0-1 demonstration, then the
  // letters asked and each right answer with its word, in the dealt order.
  const std::vector<int> ids = SoundIds();
  EXPECT_EQ(std::count(ids.begin(), ids.end(), kIntroClip), 1);
  std::vector<int> expected{kIntroClip, kButtonSound, kDemo12Clip1, kDemo12Clip2, kRightSound, kDemo12EndClip};
  for (const char letter : deal.order) {
    for (const int id : {kLetterClip + (letter - 'A'), int{kRightSound}, kWordClip + (letter - 'A'), int{kLetterFlyingSound}}) {
      expected.push_back(id);
    }
  }
  expected.push_back(kNextSessionClip);
  EXPECT_TRUE(InOrderIds(ids, expected));
  EXPECT_EQ(std::count(ids.begin(), ids.end(), kWrongSound), 0);
  const std::vector<std::string> log = DebugLogLines();
  EXPECT_EQ(testsupport::CountLinesHolding(log, "JudgeCardClick - right"), 7);
  EXPECT_EQ(testsupport::CountLinesHolding(log, "hint"), 0);

  // The letter leaves its card for its cell: on its way it is neither on
  // the card nor in the cell; landed, the cell's mask is gone.
  const auto asked = ReadShot("asked.png"), flying = ReadShot("flying.png"), landed = ReadShot("landed.png"),
             done = ReadShot("done.png");
  ASSERT_TRUE(asked && flying && landed && done);
  const Session& session = kSessionTable[2];
  const auto cellOf = [&](char letter) {
    for (int i = 0; i < session.count; ++i) {
      if (session.letters[static_cast<size_t>(i)] == letter - 'A') return session.cells[static_cast<size_t>(i)];
    }
    return kNoCell;
  };
  const Cell firstCell = cellOf(first);
  EXPECT_TRUE(CellCovered(*asked, firstCell.column, firstCell.row));
  EXPECT_TRUE(CellCovered(*flying, firstCell.column, firstCell.row));
  EXPECT_FALSE(CellCovered(*landed, firstCell.column, firstCell.row));
  // Between the card and the frame, the flying letter shows.
  EXPECT_GT(testsupport::DifferingPixels(*asked, *flying, 130, 0, 510, 430, 60), 100);
  // The session's end: all its cells open; another session's still covered.
  for (const char letter : deal.order) {
    const Cell cell = cellOf(letter);
    EXPECT_FALSE(CellCovered(*done, cell.column, cell.row)) << letter;
  }
  EXPECT_TRUE(CellCovered(*done, 0, 3)) << "B of box, the first session's";

  // The brain item, the brain screen and back to the hub's stand-in.
  EXPECT_TRUE(testsupport::InOrder(log, {"BrainPower - session 2 finished with 0 wrong; next level 1",
                                         "=== CURTAINGAME::Release()", "brain 1 awarded game 7",
                                         "after-brain game 10026", "TestGame 9045 record hub 6 after-brain 10026"}));
  const auto record = ReadRecord(kPlayer);
  ASSERT_TRUE(record);
  const CurtainGameSection& section = record->m_CurtainGame;
  EXPECT_EQ(section.firstTime, 0);
  EXPECT_EQ(section.level, 1);
  EXPECT_EQ(section.session, 2);
  EXPECT_EQ(section.demo12Played, 1);
  EXPECT_EQ(section.demo3Played, 0);
  EXPECT_EQ(section.finiAllPairs, 0);
  EXPECT_EQ(section.sessionFini, (std::array<int, kNumCurtainSessions>{0, 0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(record->GetSessionCorrect(kStatsIndex, 0), 7);
  EXPECT_EQ(record->GetSessionIncorrect(kStatsIndex, 0), 0);
  EXPECT_EQ(record->CountNewItems(kStatsIndex) + record->CountSeenItems(kStatsIndex), 1);
}

// A player back with the three last sessions finished: the first row
// lacks only the Z of the third session.
void ThreeSessionsFinished(CPlayerStat& record) {
  record.m_CurtainGame.firstTime = 0;
  record.m_CurtainGame.demo12Played = 1;
  record.m_CurtainGame.sessionFini = {0, 0, 0, 0, 1, 1, 1};
}

class CurtainRowRun : public CurtainPlayRun {
 protected:
  // The third session played to its end; the first row is completed by
  // its Z. The run's sounds and log are there to read.
  void PlayTheThirdSession(bool flicMissing) {
    const Script start = kIntoTheGame + Script().Wait(5000) + ClickSession(2) + Script().Wait(5000);
    const Deal deal = Probe(start, ThreeSessionsFinished);
    ASSERT_EQ(deal.order.size(), 7u);
    // The row's show lasts longer than a letter: 40 s after its letter.
    Script play = start;
    for (const char letter : deal.order) {
      // The missing animation's message box is answered as it comes.
      if (letter == 'Z' && flicMissing) play.Answer("OK");
      play = play + deal.Click(letter) + Script().Wait(letter == 'Z' ? 40000 : 14000);
    }
    const auto run = Run(play + Script().Quit());
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    standardError_ = run.standardError;
    if (!flicMissing) {
      EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
    }
    EXPECT_EQ(testsupport::CountLinesHolding(DebugLogLines(), "JudgeCardClick - right"), 7);
    EXPECT_EQ(testsupport::CountLinesHolding(DebugLogLines(), "BrainPower - session 2 finished"), 1);
  }
  std::string standardError_;
};

TEST_F(CurtainRowRun, ACompletedRowIsSaidUnderlinedAndAnimated) {
  ASSERT_NO_FATAL_FAILURE(PlayTheThirdSession(false));
  // The row's sound, the pair's two words, the animation's start and end.
  const long rowDone = StartOf(kRowDoneSound);
  ASSERT_GE(rowDone, 0);
  EXPECT_TRUE(InOrderIds(SoundIds(rowDone), {kRowDoneSound, kPairClip, kPairClip + 1, kFlicStartSound, kFlicOverSound,
                                             kNextSessionClip}));
  EXPECT_EQ(StartOf(kRowDoneSound, 1), -1) << "one row completed";
  // The times of the show, to shoot it in a second run of the same clicks.
  const long firstWord = StartOf(kPairClip), secondWord = StartOf(kPairClip + 1);
  const long flicStart = StartOf(kFlicStartSound), flicOver = StartOf(kFlicOverSound);
  ASSERT_TRUE(firstWord > rowDone && secondWord > firstWord && flicStart > secondWord && flicOver > flicStart);
  // The animation plays for its frames, then the screen waits 3 s.
  EXPECT_GT(flicOver - flicStart, 3500);

  // Shots: before the row completes, while each word is underlined, and
  // while the animation plays.
  const auto at = [](long from, long to) { return static_cast<int>(to - from); };
  // The same clicks on a fresh record deal the same; this run waits from
  // the last click to each moment of the show and shoots it.
  const Script start = kIntoTheGame + Script().Wait(5000) + ClickSession(2) + Script().Wait(5000);
  const Deal deal = Probe(start, ThreeSessionsFinished);
  Script play = start;
  long clock = kIntoTheGameMs + 10000;
  for (const char letter : deal.order) {
    if (letter == 'Z') break;
    play = play + deal.Click(letter) + Script().Wait(14000);
    clock += 14000;
  }
  play = play + deal.Click('Z') + Script().Wait(at(clock, rowDone) - 200).Shot("before.png") +
         Script().Wait(at(rowDone - 200, firstWord) + 300).Shot("first.png") +
         Script().Wait(at(firstWord + 300, secondWord) + 300).Shot("second.png") +
         Script().Wait(at(secondWord + 300, flicStart) + 800).Shot("flic.png");
  const auto run = Run(play + Script().Quit());
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const auto before = ReadShot("before.png"), first = ReadShot("first.png"), second = ReadShot("second.png"),
             flic = ReadShot("flic.png");
  ASSERT_TRUE(before && first && second && flic);
  // Row 0's first word (columns 0-2) is underlined, then its second (4-6):
  // under the row's cells, at the bottom of the row.
  const int underY = 44 + 18;
  const int firstWordPixels = testsupport::DifferingPixels(*before, *first, 12, underY - 2, 33, 6, 60);
  const int secondWordPixels = testsupport::DifferingPixels(*before, *second, 12 + 44, underY - 2, 33, 6, 60);
  EXPECT_GT(firstWordPixels, 10);
  EXPECT_GT(secondWordPixels, 10);
  EXPECT_LT(testsupport::DifferingPixels(*before, *second, 12, underY - 2, 33, 6, 60), firstWordPixels / 2)
      << "the first word's line goes when the second's comes";
  // The animation in its frame right of the word frame.
  EXPECT_GT(testsupport::DifferingPixels(*before, *flic, 233, 36, 194, 144, 60), 2000);
}

TEST_F(CurtainRowRun, ARowWhoseAnimationIsMissingGoesOnAfterItsWait) {
  UseMediaWithout("flic\\curtain\\ripZip.fls");
  ASSERT_NO_FATAL_FAILURE(PlayTheThirdSession(true));
  const long flicStart = StartOf(kFlicStartSound), flicOver = StartOf(kFlicOverSound);
  ASSERT_GE(flicStart, 0);
  ASSERT_GE(flicOver, 0);
  // Only the 3 s pause after the animation, to within a frame or two.
  EXPECT_GE(flicOver - flicStart, 3000);
  EXPECT_LE(flicOver - flicStart, 3200);
  // The player said which file it could not open.
  EXPECT_NE((standardError_ + DebugLog()).find("Can't open flic script"), std::string::npos) << standardError_;
  // The session still ends and the next one is asked for.
  EXPECT_TRUE(InOrderIds(SoundIds(flicOver), {kFlicOverSound, kNextSessionClip}));
}

}  // namespace
}  // namespace curtaintest
