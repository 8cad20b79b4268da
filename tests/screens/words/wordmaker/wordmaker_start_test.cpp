// The word maker's way in and out: from the real hub's hall door and back
// through it, and the words or pictures it cannot find or play.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "tests/screens/words/wordmaker/wordmaker_screen.h"

namespace wordmakertest {
namespace {

using testsupport::InOrder;
using testsupport::Script;

// The words of `demo` with the first pair of game `game` replaced.
std::string WordsWithFirstPair(std::string words, int game, const std::string& pair) {
  // Matches only where #QUESTION is the line directly after the game's tag; otherwise the result
  // is empty, which would pass for a words file without games.
  const std::string tag = "#GAME" + std::to_string(game) + "\n#QUESTION\n";
  const size_t at = words.find(tag);
  if (at == std::string::npos) return "";
  const size_t first = at + tag.size();
  // Replaces up to the line end, which stays. Without one, find gives npos and replace clips the
  // count to the end of the text.
  return words.replace(first, words.find('\n', first) - first, pair);
}

TEST_F(WordMakerRun, WordsItCannotPlayAreReportedAndTheChildGoesBack) {
  struct Case {
    const char* what;
    std::string words;
    int storedGame;
    const char* message;
  };
  const Case cases[] = {
      {"an 11-letter word in the first game", WordsWithFirstPair(DemoData(kWordsFile), 1, "sun beamsbeamss"), 1,
       "Error length: \"beamsbeamss\" in #GAME1"},
      {"a pair without a block in the game to play", WordsWithFirstPair(DemoData(kWordsFile), 2, "sun fly"), 2,
       "Error length: no block for \"sun fly\" in #GAME2"},
      {"no words at all", "", 1, "CFWRow::Could not open data file: no #GAME1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteRecord(kPlayer, [&c](CPlayerStat& record) {
      record.m_FWGame.hasSeenDemo = 1;
      // The stored game picks which game is played: the "sun fly" pair sits in game 2, so the
      // record must name 2 for it to be met.
      record.m_FWGame.lastGamePlayed = c.storedGame;
    });
    Overlay(kWordsFile, c.words);
    const auto run = Run(IntoWordMaker() + Script().Wait(12000));
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    const auto boxes = testsupport::MessageBoxTexts(run.standardError);
    ASSERT_EQ(boxes.size(), 1u) << run.standardError;
    // rfind from position 0 can match only at the start, so this is a prefix test and more text
    // may follow the message.
    EXPECT_EQ(boxes[0].rfind(c.message, 0), 0u) << boxes[0];
    EXPECT_TRUE(InOrder(GameLines(), {"the words cannot be played; leaving", "TestGame 9045 Start"})) << GameLog();
    EXPECT_EQ(testsupport::CountLinesHolding(GameLines(), "FWGAME::StartQuestion"), 0) << GameLog();
  }
}

TEST_F(WordMakerRun, AMissingPictureOrClipIsReportedAndPlayGoesOn) {
  for (const char* missing : {"bitmap\\fw\\crane.jpg", "audio\\L31002.wav"}) {
    SCOPED_TRACE(missing);
    // The record is left without hasSeenDemo, so the introduction runs; the last check below
    // relies on it.
    WriteRecord(kPlayer);
    UseMediaWithout(missing);
    // A message box waits for the next input: a move every few seconds
    // closes it.
    Script script = IntoWordMaker();
    // Fifteen waits of 3 s give the introduction 45 s, and the changing coordinates make each step
    // a real move.
    for (int i = 1; i <= 15; ++i) script.Wait(3000).Move(i, i);
    const auto run = Run(script);
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    const auto boxes = testsupport::MessageBoxTexts(run.standardError);
    ASSERT_EQ(boxes.size(), 1u) << run.standardError;
    std::string name = std::string(missing).substr(std::string(missing).rfind('\\') + 1);
    std::string box = boxes[0];
    // Case is folded on both sides, as the box may spell the file name differently; the unsigned
    // char cast keeps tolower defined for negative chars.
    for (std::string* text : {&name, &box}) {
      for (char& ch : *text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    EXPECT_NE(box.find(name), std::string::npos) << boxes[0];
    EXPECT_TRUE(InOrder(GameLines(), {"StartIntroduction", "FWGAME::IntroEnd"})) << GameLog();
  }
}

}  // namespace
}  // namespace wordmakertest
