// WINLIST.DAT: the writer's exact text, and what the reader makes of files
// written by it, by hand, or damaged.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "players/record/player_stat.h"
#include "tests/players/record_test_support.h"

namespace {

using recordtest::FixturePath;
using recordtest::ReadBytes;
using recordtest::RecordTest;
using recordtest::WriteBytes;

// Text is taken by value, so the caller's copy of the fixture stays as it was. `from` must not be
// empty: an empty string is found at every position and the loop would not end.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  // The search goes on behind the inserted text. With "\n" replaced by "\r\n", starting again at
  // `at` would find the newline just written, and the loop would never end.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// The file cut into chunks, each an unindented line (a section tag or a
// flag) with the indented lines under it.
std::vector<std::string> Chunks(const std::string& text) {
  // Joined in order, the chunks give back the whole text, which the tests rely on when they
  // reorder or remove them. "#A\n  1\n#B\n" gives "#A\n  1\n" and "#B\n".
  std::vector<std::string> chunks;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    // `end` stands on a newline, and the chunk grows as long as the next line starts with a blank
    // or a tab. The bounds test comes before the look at `end + 1`, so a newline at the end of the
    // text is not read past.
    while (end != std::string::npos && end + 1 < text.size() && (text[end + 1] == ' ' || text[end + 1] == '\t')) {
      end = text.find('\n', end + 1);
    }
    // From here `end` is one past the newline, so each chunk keeps its own line end. A last line
    // without a newline runs to the end of the text.
    end = end == std::string::npos ? text.size() : end + 1;
    chunks.push_back(text.substr(start, end - start));
    start = end;
  }
  return chunks;
}

// The number after the first occurrence of `tag` in `text`.
int ValueAfter(const std::string& text, const std::string& tag) {
  // The added blank keeps a tag from matching a longer one that starts the same: "#FIRSTTIME " is
  // not found in "#FIRSTTIMEREC 1".
  const std::size_t at = text.find(tag + " ");
  EXPECT_NE(at, std::string::npos) << tag;
  // A missing tag has already failed the expectation above. Returning 0 then keeps the pointer sum
  // from being made with npos, and the test goes on to its other cases.
  return at == std::string::npos ? 0 : std::atoi(text.c_str() + at + tag.size() + 1);
}

// Every stored field of two records is the same.
void ExpectSameStoredFields(const CPlayerStat& a, const CPlayerStat& b, bool withProgress = true) {
  // These are EXPECTs and not ASSERTs, so one run names every field that differs. The player name
  // is not compared.
  EXPECT_EQ(a.m_FWGame, b.m_FWGame);
  EXPECT_EQ(a.m_RBGame, b.m_RBGame);
  EXPECT_EQ(a.m_CritGame, b.m_CritGame);
  EXPECT_EQ(a.m_PicMatchGame, b.m_PicMatchGame);
  EXPECT_EQ(a.m_SortGame, b.m_SortGame);
  EXPECT_EQ(a.m_PyramidGame, b.m_PyramidGame);
  EXPECT_EQ(a.m_ArtGame, b.m_ArtGame);
  EXPECT_EQ(a.m_CurtainGame, b.m_CurtainGame);
  EXPECT_EQ(a.m_MatchGame, b.m_MatchGame);
  EXPECT_EQ(a.m_FaceGame, b.m_FaceGame);
  EXPECT_EQ(a.m_CrossGame, b.m_CrossGame);
  EXPECT_EQ(a.m_FourRowGame, b.m_FourRowGame);
  EXPECT_EQ(a.m_NameGame, b.m_NameGame);
  EXPECT_EQ(a.m_Composition, b.m_Composition);
  EXPECT_EQ(a.m_Gold, b.m_Gold);
  EXPECT_EQ(a.m_SeasonGame, b.m_SeasonGame);
  EXPECT_EQ(a.m_LLottoGame, b.m_LLottoGame);
  for (int g = 0; g < kNumStatGames; ++g) {
    // Callers whose file changes the progress on purpose pass false here and check those numbers
    // themselves. The brain table is compared either way.
    if (withProgress) {
      EXPECT_EQ(a.GetProgress(g), b.GetProgress(g)) << "progress of " << g;
    }
    EXPECT_EQ(a.GetBrain(g), b.GetBrain(g)) << "brain of " << g;
  }
  for (int brain = 0; brain < kNumBrains; ++brain) {
    EXPECT_EQ(a.HasFinishedBrain(brain), b.HasFinishedBrain(brain));
    EXPECT_EQ(a.HasEarnedCertificate(brain), b.HasEarnedCertificate(brain));
  }
  EXPECT_EQ(a.HasClickedFinalNote(), b.HasClickedFinalNote());
}

// Adds to the record fixture a way to feed any text through the real file: the text is written
// where the signed-in player's WINLIST.DAT belongs and read from there by Load.
class WinListTest : public RecordTest {
 protected:
  // A record signed in as FIXTURE whose file holds `text`, loaded.
  std::unique_ptr<CPlayerStat> LoadedFrom(const std::string& text) {
    // Signing in sets the defaults, and it has to come before Load: whatever the text leaves out
    // keeps these values, which many of the tests compare against.
    auto record = SignedIn("FIXTURE");
    WriteBytes(RecordFile("FIXTURE"), text);
    // An ASSERT cannot stand here, as it returns without a value and this function has one to
    // return. After a failed load the test therefore goes on with the record as it is.
    EXPECT_EQ(record->Load(), 1);
    return record;
  }

  // Read as binary, so line ends reach the tests unchanged. A file that cannot be opened gives an
  // empty string and no error.
  std::string FullText() { return ReadBytes(FixturePath("full.dat")); }
};

TEST_F(WinListTest, AFullFileReadsBackAndIsWrittenByteForByte) {
  const std::string full = FullText();
  // Stops at once if the fixture was not found or is cut short; otherwise an empty text would be
  // compared below.
  ASSERT_GT(full.size(), 30000u);
  auto record = LoadedFrom(full);
  // Saving replaces the file the record was loaded from, so the second record below reads the
  // writer's output and not the fixture.
  EXPECT_EQ(SavedText(*record), full);

  // A second record loaded from that save holds the same fields and writes the same bytes.
  auto again = SignedIn("FIXTURE");
  ASSERT_EQ(again->Load(), 1);
  ExpectSameStoredFields(*record, *again);
  EXPECT_EQ(SavedText(*again), full);
}

// A round trip alone would not notice two fields swapped in both reader and writer. Here each
// field is compared with the number that stands beside its tag in the fixture text.
TEST_F(WinListTest, EachTagReachesItsOwnField) {
  const std::string full = FullText();
  auto record = LoadedFrom(full);
  const CPlayerStat& r = *record;
  // `value` is copied from the loaded record when the table is built, and the expected number is
  // looked up later by `tag`.
  struct Case {
    const char* tag;
    int value;
  };
  // Tags that stand once in the file, so their line is easy to find here.
  const std::vector<Case> cases = {
      {"#HAS_PLAYED_DOWNMESSAGE", r.m_FWGame.hasPlayedDownMessage},
      {"#WINNER_2PLAYERS", r.m_RBGame.winner2Players},
      {"#CURRENTPUZZLE", r.m_PicMatchGame.currentPuzzle},
      {"#CURRENTITEM", r.m_SortGame.currentItem},
      {"#LAST2PLAYERSGAMEFIRSTTURNPLAYER", r.m_PyramidGame.last2PlayersGameFirstTurnPlayer},
      {"#FIRSTTIMEEVER2P", r.m_PyramidGame.firstTimeEver2P},
      {"#SHAPEVO", r.m_ArtGame.shapeVo},
      {"#FINIALLPAIRS", r.m_CurtainGame.finiAllPairs},
      {"#CASE", r.m_MatchGame.letterCase},
      {"#HASFINISHEDBRAIN1", r.HasFinishedBrain(0)},
      {"#HASCLICKEDFINALNOTE", r.HasClickedFinalNote()},
      {"#JUSTCHANGEDLEVEL", r.m_FaceGame.justChangedLevel},
      {"#FIRSTTIMECURSIVE", r.m_CrossGame.firstTimeCursive},
      {"#HASLOSTPREVIOUSLY", r.m_CrossGame.hasLostPreviously},
      {"#NUMCONSECUTIOVELOSS", r.m_FourRowGame.numConsecutiveLoss},
      {"#NUMCANDIESEARNEDBYCOMPUTER", r.m_FourRowGame.numCandiesEarnedByComputer},
      {"#LASTPOPUPSEQUENCE", r.m_FourRowGame.lastPopupSequence},
      {"#HASSEENSECONDDEMO", r.m_NameGame.hasSeenSecondDemo},
      {"#FIRSTTIMEPLAYERNONFREEMODE", r.m_Composition.firstTimePlayerNonFreeMode},
      {"#FIRSTTIMEREC", r.m_Composition.firstTimeRec},
      {"#FIRSTTIMEEARNEDCHEST", r.m_Gold.firstTimeEarnedChest},
      {"#LASTBLINKEDCHEST", r.m_Gold.lastBlinkedChest},
      {"#COMBOMP", r.m_SeasonGame.comboMp},
      {"#CATEGORY", r.m_LLottoGame.category},
  };
  for (const Case& c : cases) EXPECT_EQ(c.value, ValueAfter(full, c.tag)) << c.tag;
  // Brains count from 1 in the file and from 0 in the record, so index 2 belongs to the tag ending
  // in BRAIN3. The file's number is reduced to 0 or 1 before the comparison.
  EXPECT_EQ(r.HasEarnedCertificate(2), ValueAfter(full, "#HASEARNEDCERTIFICATEBRAIN3") != 0 ? 1 : 0);

  // The fixture's progress dates, brain statuses and sources follow simple rules.
  for (int g = 0; g < kNumStatGames; ++g) {
    SCOPED_TRACE(testing::Message() << "game " << g);
    // For game 5 this is 6, 6, 2005. The extra parentheses are needed because the macro would
    // otherwise split its arguments at the commas inside the braces.
    EXPECT_EQ(r.GetStartingDate(g), (RecordDate{1 + g, 1 + g % 12, 2000 + g}));
    for (int s = 0; s < kNumSessions; ++s) {
      // Game and session both enter the day, so a value read into the wrong game or session is
      // likely to show. Game 3, session 2 has day 6, month 3 and year 1992.
      EXPECT_EQ(r.GetSessionDay(g, s), 1 + (g + s) % 28);
      EXPECT_EQ(r.GetSessionMonth(g, s), 1 + s % 12);
      EXPECT_EQ(r.GetSessionYear(g, s), 1990 + s);
    }
    // Statuses run through 0, 1 and 2: game 3, item 2 has 5 % 3 = 2.
    for (int i = 0; i < kNumBrainItems; ++i) EXPECT_EQ(r.GetItemStatus(g, i), (g + i) % 3);
    EXPECT_EQ(r.GetBrainRewardStatus(g), g % 3);
    EXPECT_EQ(r.IsBrainCompletelyFilled(g), g % 2);
  }
  for (int p = 0; p < kNumCompositionPictures; ++p) {
    EXPECT_EQ(r.m_Composition.pictureSource[static_cast<std::size_t>(p)],
              "bitmap\\comp\\scene" + std::to_string(p) + ".jpg");
  }
  // Sticker lines carry no tag, only two numbers. The line is therefore found by its indent and
  // first number, and the number after that is the expected second half of the pair.
  EXPECT_EQ(r.m_PyramidGame.stickers[2], (StickerPair{10, ValueAfter(full, "    10")}));
}

// Each variant must load to the same fields as the plain fixture and be saved as the plain fixture
// again, so nothing of the odd layout survives a save.
TEST_F(WinListTest, LayoutVariantsReadTheSame) {
  const std::string full = FullText();
  std::vector<std::string> chunks = Chunks(full);
  // The reversed case is only meaningful if the text was cut at the right places, so a wrong count
  // ends the test here.
  ASSERT_EQ(chunks.size(), 1u + 9 + 2 + 7 + 8);  // the name, nine sections, two tables, seven flags, eight sections
  std::string reversed;
  // Whole chunks change places while the lines inside each keep their order. This needs the
  // fixture to end in a newline, since its last chunk now stands in front of another.
  for (auto it = chunks.rbegin(); it != chunks.rend(); ++it) reversed += *it;

  struct Case {
    const char* name;
    std::string text;
  };
  // The tab case replaces pairs of blanks, so an indent of four becomes two tabs and single blanks
  // between a tag and its value stay. The blank line case adds one empty line and one holding only
  // a blank and a tab.
  const std::vector<Case> cases = {
      {"CRLF line ends", ReplaceAll(full, "\n", "\r\n")},
      {"blank lines between all lines", ReplaceAll(full, "\n", "\n\n \t\n")},
      {"tabs for blanks", ReplaceAll(full, "  ", "\t")},
      {"chunks in reverse order", reversed},
      {"starting percents that are not 0", ReplaceAll(full, "#STARTINGPERCENT 0", "#STARTINGPERCENT -77")},
      {"no final line end", full.substr(0, full.size() - 1)},
  };
  // Loaded once and kept in memory, so it is not affected when each case writes its own text over
  // the same file.
  auto expected = LoadedFrom(full);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto record = LoadedFrom(c.text);
    ExpectSameStoredFields(*record, *expected);
    // For the starting percents this means that -77 in the file comes out as 0 again: the number
    // is accepted but not carried into the next save.
    EXPECT_EQ(SavedText(*record), full);
  }
}

TEST_F(WinListTest, AMissingSectionKeepsItsValues) {
  const std::string full = FullText();
  for (const std::string& chunk : Chunks(full)) {
    // The name chunk is passed over because Save writes the signed-in player's name, whatever the
    // file says, so removing it would not bring a default into the saved text.
    if (chunk[0] != '#' || chunk.rfind("#USERNAME", 0) == 0) continue;
    const std::string tag = chunk.substr(0, chunk.find_first_of(" \n"));
    SCOPED_TRACE(tag);
    std::string without = full;
    // The whole chunk is searched for and not just its tag, so its indented lines go with it. It
    // was cut from this same text, so the search cannot fail.
    without.erase(without.find(chunk), chunk.size());

    auto record = LoadedFrom(without);
    // What the file lacks is what the record held before: the defaults
    // that sign-in leaves. Putting that chunk back gives the full file.
    const std::string saved = SavedText(*record);
    // Saved further down, this record supplies the text expected for the removed chunk. It uses
    // the same player name, so the name lines agree too.
    auto defaults = SignedIn("FIXTURE");
    // The stickers are taken over from the loaded record, so that the default pyramid chunk can be
    // compared as text whatever pairs the reset left there.
    defaults->m_PyramidGame.stickers = record->m_PyramidGame.stickers;
    const std::vector<std::string> savedChunks = Chunks(saved);
    const std::vector<std::string> fullChunks = Chunks(full);
    const std::vector<std::string> defaultChunks = Chunks(SavedText(*defaults));
    // The loop below indexes all three lists with one counter, so a differing number of chunks has
    // to stop the test first.
    ASSERT_EQ(savedChunks.size(), fullChunks.size());
    for (std::size_t i = 0; i < fullChunks.size(); ++i) {
      // Only the removed chunk may fall back to its default. All the others must still match the
      // fixture, which shows that a gap does not disturb the sections around it.
      const bool isMissing = fullChunks[i] == chunk;
      const std::string& expected = isMissing ? defaultChunks[i] : fullChunks[i];
      EXPECT_EQ(savedChunks[i], expected) << "chunk " << i;
    }
  }
}

TEST_F(WinListTest, ATruncatedFileKeepsWhatWasRead) {
  const std::string full = FullText();
  // Where each activity section lies in the file.
  struct Section {
    // The tag finds the section's place in the text, and `same` compares just the field that this
    // section fills.
    const char* tag;
    std::function<bool(const CPlayerStat&, const CPlayerStat&)> same;
  };
  // #PYRAMIDGAME, the two tables and the single flags are not listed. For them this test has only
  // the save and reload at the end of each round.
  const std::vector<Section> sections = {
      {"#FWGAME", [](auto& a, auto& b) { return a.m_FWGame == b.m_FWGame; }},
      {"#RBGAME", [](auto& a, auto& b) { return a.m_RBGame == b.m_RBGame; }},
      {"#CRITGAME", [](auto& a, auto& b) { return a.m_CritGame == b.m_CritGame; }},
      {"#PICMATCHGAME", [](auto& a, auto& b) { return a.m_PicMatchGame == b.m_PicMatchGame; }},
      {"#SORTGAME", [](auto& a, auto& b) { return a.m_SortGame == b.m_SortGame; }},
      {"#ARTGAME", [](auto& a, auto& b) { return a.m_ArtGame == b.m_ArtGame; }},
      {"#CURTAINGAME", [](auto& a, auto& b) { return a.m_CurtainGame == b.m_CurtainGame; }},
      {"#MATCHGAME", [](auto& a, auto& b) { return a.m_MatchGame == b.m_MatchGame; }},
      {"#FACEGAME", [](auto& a, auto& b) { return a.m_FaceGame == b.m_FaceGame; }},
      {"#CROSSGAME", [](auto& a, auto& b) { return a.m_CrossGame == b.m_CrossGame; }},
      {"#FOURROWGAME", [](auto& a, auto& b) { return a.m_FourRowGame == b.m_FourRowGame; }},
      {"#NAMEGAME", [](auto& a, auto& b) { return a.m_NameGame == b.m_NameGame; }},
      {"#COMPOSITION", [](auto& a, auto& b) { return a.m_Composition == b.m_Composition; }},
      {"#GOLD", [](auto& a, auto& b) { return a.m_Gold == b.m_Gold; }},
      {"#SEASONGAME", [](auto& a, auto& b) { return a.m_SeasonGame == b.m_SeasonGame; }},
      {"#LLOTTOGAME", [](auto& a, auto& b) { return a.m_LLottoGame == b.m_LLottoGame; }},
  };
  auto complete = LoadedFrom(full);
  // The first round cuts at 0, so an empty file has to load with result 1 as well.
  for (std::size_t cut = 0; cut < full.size(); cut += 100) {
    SCOPED_TRACE(testing::Message() << "cut at " << cut);
    auto record = LoadedFrom(full.substr(0, cut));
    auto defaults = SignedIn("FIXTURE");
    for (const Section& section : sections) {
      // The newlines on both sides make the tag match a whole line, so #MATCHGAME is not found
      // inside #PICMATCHGAME. Adding 1 moves from the newline to the '#'.
      const std::size_t start = full.find(std::string("\n") + section.tag + "\n") + 1;
      // Tags inside a section are indented, so a '#' directly after a newline marks the next
      // section, table or flag.
      const std::size_t next = full.find("\n#", start + 1);
      const std::size_t end = next == std::string::npos ? full.size() : next + 1;
      // A section is held to a result only when it lies wholly before or wholly behind the cut. If
      // one ran from 250 to 420, cut 200 would expect defaults, cuts 300 and 400 would check
      // nothing, and cut 500 would expect the full values.
      if (end <= cut) {
        EXPECT_TRUE(section.same(*record, *complete)) << section.tag << " was read whole";
      }
      if (start >= cut) {
        EXPECT_TRUE(section.same(*record, *defaults)) << section.tag << " is not in the file";
      }
    }
    // Whatever was read, the record saves and loads again as itself.
    const std::string saved = SavedText(*record);
    // A section cut in the middle may hold a mix of read and default values. Saving, loading and
    // saving again must give the same text, so even such a mix is stable.
    auto again = SignedIn("FIXTURE");
    ASSERT_EQ(again->Load(), 1);
    EXPECT_EQ(SavedText(*again), saved);
  }
}

TEST_F(WinListTest, HandMadeFiles) {
  struct Case {
    const char* file;
    // Applied to a freshly signed-in record, this gives the expected one. Any field it does not
    // mention must therefore still have its default after loading the file.
    std::function<void(CPlayerStat&)> change;  // what the file changes in a signed-in record
    // Set for a file with progress lines, whose block is then left out of the general comparison
    // and checked number by number after the loop.
    bool changesProgress = false;
  };
  const std::vector<Case> cases = {
      {"sparse_crlf.dat",
       [](CPlayerStat& r) {
         r.m_LLottoGame.firstTime = 0;
         r.m_LLottoGame.category = 4;
         r.m_Gold.chestEarned[0] = 20;
         r.m_Gold.piecesEarned[0] = 3;
         r.m_Gold.chestEarned[1] = 1;  // then a line out of place ends the section
         r.m_FWGame.lastGamePlayed = 3;
         r.m_FWGame.lastLevelPlayed = -2;
         r.SetHasClickedFinalNote(1);
         r.SetHasFinishedBrain(1);
       },
       true},
      {"swapped_lines.dat",
       [](CPlayerStat& r) {
         // #FWGAME: the first line's tag is not the expected one, so the
         // section reads nothing after it.
         r.m_CritGame.critEarned[1] = 1;  // the two CRITEARNED lines are read by place
         // #SORTGAME is still read in full, although #FWGAME in the same file stopped at its first
         // line.
         r.m_SortGame.currentItem = 8;
         r.m_SortGame.firstTime = 0;
       }},
      {"picture_source_blank.dat",
       [](CPlayerStat& r) {
         // Only the first word is the source; the rest of the line puts the
         // section out of step, so the lines after it keep their values.
         r.m_Composition.pictureStatus[0] = 2;
         r.m_Composition.pictureSource[0] = "my";
         // The picture section falling out of step does not keep #NAMEGAME from being read.
         r.m_NameGame.continentIndex = 4;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    auto record = LoadedFrom(ReadBytes(FixturePath(c.file)));
    auto expected = SignedIn("FIXTURE");
    // Makes the stickers equal beforehand, so this test says nothing about them.
    expected->m_PyramidGame.stickers = record->m_PyramidGame.stickers;
    c.change(*expected);
    ExpectSameStoredFields(*record, *expected, !c.changesProgress);
  }
  // The progress block of sparse_crlf.dat, down to its first out-of-place line.
  auto record = LoadedFrom(ReadBytes(FixturePath("sparse_crlf.dat")));
  // These values are written out by hand because the loop above skipped the progress of this file.
  EXPECT_EQ(record->GetStartingDate(0), (RecordDate{2, 3, 2004}));
  EXPECT_EQ(record->GetTotalCorrect(0), 30);
  EXPECT_EQ(record->GetTotalIncorrect(0), 10);
  EXPECT_EQ(record->GetSessionCorrect(0, 0), 6);
  EXPECT_EQ(record->GetSessionIncorrect(0, 0), 2);
  EXPECT_EQ(record->GetSessionDay(0, 0), 9);
  EXPECT_EQ(record->GetSessionMonth(0, 0), 10);
  EXPECT_EQ(record->GetSessionYear(0, 0), 2011);
  EXPECT_EQ(record->GetStartingCorrect(0), 0);
  // Game 0 is the only one this file fills; the others must equal an empty GameProgress.
  for (int g = 1; g < kNumStatGames; ++g) EXPECT_EQ(record->GetProgress(g), GameProgress{}) << g;
  // The name in the file is not read: the record keeps the signed-in player.
  EXPECT_STREQ(record->GetPlayerName(), "FIXTURE");
}

TEST_F(WinListTest, AProgressBlockIsReadWhereItsKeyStands) {
  // Block 1's key names the first block: block 1 is read from there, into
  // stats index 1, whatever the key says. The first block ends early, so
  // every later block finds that same key next and reads the first block.
  const std::string text =
      "#PROGRESSREPORT\n"
      "  WIMBEL'S_RHYMING_ROAD\n    #STARTINGPERCENT 0\n\t#STARTINGDATE 1 / 2 / 2003\n"
      "    #TOTALCORRECT 11\n    #TOTALINCORRECT 12\n"
      "  WIMBEL'S_RHYMING_ROAD\n    #STARTINGPERCENT 0\n\t#STARTINGDATE 4 / 5 / 2006\n"
      "    #TOTALCORRECT 21\n    #TOTALINCORRECT 22\n";
  // The second block has other numbers, 21, 22 and 4 / 5 / 2006, so any game that had read it
  // would be told apart from the first block's 11, 12 and 1 / 2 / 2003.
  auto record = LoadedFrom(text);
  for (int g = 0; g < kNumStatGames; ++g) {
    EXPECT_EQ(record->GetTotalCorrect(g), 11) << g;
    EXPECT_EQ(record->GetTotalIncorrect(g), 12) << g;
    EXPECT_EQ(record->GetStartingDate(g), (RecordDate{1, 2, 2003})) << g;
  }
}

TEST_F(WinListTest, TheDefaultRecordIsWrittenAsTheResetSetsIt) {
  auto record = SignedIn("ANN");
  const std::string text = SavedText(*record);
  // The blocks are stretches of the file in order, with repeated lines left out between them.
  // Where one ends with a line that the next begins with, these are two separate occurrences: the
  // first #CRITEARNED closes one block and the last one opens the next.
  const std::vector<std::string> blocks = {
      "#USERNAME ANN\n#FWGAME\n  #LAST_GAME_PLAYED -1\n  #LAST_LEVEL_PLAYED 0\n  #HAS_SEEN_DEMO 0\n"
      "  #HAS_PLAYED_DOWNMESSAGE 0\n#RBGAME\n  #LAST_LEVEL_PLAYED 0\n  #HAS_SEEN_DEMO 0\n"
      "  #FIRST_TIME_ENTERING 1\n  #WINNER_1PLAYER 3\n  #WINNER_2PLAYERS 3\n#CRITGAME\n  #CRITEARNED 0\n",
      "  #CRITEARNED 0\n  #HAS_SEEN_DEMO 0\n#PICMATCHGAME\n  #CURRENTPUZZLE -1\n  #FIRSTTIME 1\n"
      "#SORTGAME\n  #CURRENTITEM -1\n  #FIRSTTIME 1\n#PYRAMIDGAME\n  #CURRENTTILESET 1\n  #CURRENTLAYOUT 1\n"
      "  #LASTLEVELPLAYED -9\n  #LASTLEVELALTERNATEPLAYED 1\n  #LAST1PLAYERGAMEFIRSTTURNPLAYER -1\n"
      "  #LAST2PLAYERSGAMEFIRSTTURNPLAYER -1\n  #FIRSTTIMEEVER 1\n  #FIRSTTIMEEVER1P 1\n  #FIRSTTIMEEVER2P 1\n"
      "  #STICKERS\n    ",
      " -1\n#ARTGAME\n  #FIRSTTIME 1\n  #OPENINGVO 1\n  #SHAPEVO 1\n  #PICTURE 0\n  #SHOWPIC 1\n  #SHOWPIC 0\n"
      "  #SHOWPIC 0\n  #SHOWPIC 0\n  #PICFINI 0\n  #PICFINI 0\n  #PICFINI 0\n  #PICFINI 0\n#CURTAINGAME\n"
      "  #FIRSTTIME 1\n  #PLAYMATCHVO 1\n  #LEVEL 0\n  #SESSION 0\n  #DEMO12PLAYED 0\n  #DEMO3PLAYED 0\n"
      "  #FINIALLPAIRS 0\n  #SESSIONFINI 0\n",
      "  #SESSIONFINI 0\n#MATCHGAME\n  #FIRSTTIME 1\n  #STATUS 0\n  #GAME 0\n  #LEVEL 0\n  #CASE 0\n"
      "#PROGRESSREPORT\n  WIMBEL'S_RHYMING_ROAD\n    #STARTINGPERCENT 0\n\t#STARTINGDATE 0 / 0 / 0\n"
      "    #TOTALCORRECT 0\n    #TOTALINCORRECT 0\n    #CORRECT 0\n    #INCORRECT 0\n\t#DATE 0 / 0 / 0\n",
      "\t#DATE 0 / 0 / 0\n\t#STARTINGCORRECT 0\n\t#STARTINGINCORRECT 0\n  THE_WORD_MAKER\n",
      "\t#STARTINGINCORRECT 0\n#BRAINSTATUS\n  WIMBEL'S_RHYMING_ROAD\n    #BRAINSTATUS 0\n",
      "    #BRAINSTATUS 0\n    #BRAINREWARDSTATUS 0\n    #BRAINISCOMPLETELYFILLED 0\n  SHOW_TIME\n",
      "    #BRAINISCOMPLETELYFILLED 0\n#HASFINISHEDBRAIN1 0\n#HASFINISHEDBRAIN2 0\n#HASFINISHEDBRAIN3 0\n"
      "#HASEARNEDCERTIFICATEBRAIN1 0\n#HASEARNEDCERTIFICATEBRAIN2 0\n#HASEARNEDCERTIFICATEBRAIN3 0\n"
      "#HASCLICKEDFINALNOTE 0\n#FACEGAME\n  #LASTLEVELPLAYED 1\n  #LASTSECTIONPLAYED 1\n  #HASSSENDEMO 0\n"
      "  #JUSTCHANGEDLEVEL 0\n#CROSSGAME\n  #FIRSTTIMECURSIVE 1\n  #LASTLEVELPLAYED 2\n  #LASTSECTIONPLAYED 1\n"
      "  #JUSTCHANGEDLEVEL 0\n  #HASSSENDEMO 0\n  #LASTFIRSTTURNPLAYER -1\n  #NUMCONSECUTIVEWINS 0\n"
      "  #NUMCONSECUTIVELOSS 0\n  #LASTDIFFICULTY 1\n  #HASLOSTPREVIOUSLY 0\n#FOURROWGAME\n  #HASSEENDEMO 0\n"
      "  #WIMBELWENTFIRSTLASTTIME 0\n  #LASTDIFFICULTY 2\n  #NUMCONSECUTIVEWINS 0\n  #NUMCONSECUTIOVELOSS 0\n"
      "  #NUMCANDIESEARNEDBYWIMBEL 0\n  #NUMCANDIESEARNEDBYPLAYER2 0\n  #NUMCANDIESEARNEDBYCOMPUTER 0\n"
      "  #LASTFIRSTTURNPLAYER -1\n  #FIRSTTIMEPLAYING1PLAYER 0\n  #FIRSTTIMEPLAYING2PLAYERS 0\n"
      "  #LASTPOPUPSEQUENCE 1\n#NAMEGAME\n  #CONTINENTINDEX 1\n  #FIRSTTIMEPLAYING 1\n  #SEQUENCEINDEX 1\n"
      "  #HASSEENSECONDDEMO 0\n#COMPOSITION\n  #PICTURESTATUS 0\n  #PICTURESOURCE UNDEFINED\n",
      "  #PICTURESOURCE UNDEFINED\n  #CURRENTPICTURE -1\n  #NUMCOMPLETED 0\n  #HASSEENDEMO 0\n"
      "  #FIRSTTIMEPLAYER 1\n  #FIRSTTIMEPLAYERNONFREEMODE 1\n  #FIRSTTIMEREC 1\n#GOLD\n  #CHESTEARNED 0\n"
      "  #PIECESEARNED 0\n  #CHESTEARNED 0\n  #PIECESEARNED 0\n  #CHESTEARNED 0\n  #PIECESEARNED 0\n  #LEVEL 1\n"
      "  #FIRSTTIMEPLAYING 1\n  #FIRSTTIMEEARNEDCHEST 1\n  #LASTBLINKEDCHEST -1\n#SEASONGAME\n  #FIRSTTIME 1\n"
      "  #LEVELFINI -1\n  #LEVELFINI -1\n  #LEVELFINI -1\n  #LEVELFINI -1\n  #COMBOMP 0\n#LLOTTOGAME\n"
      "  #FIRSTTIME 1\n  #CATEGORY 0\n",
  };
  std::size_t at = 0;
  for (const std::string& block : blocks) {
    // Searching from the end of the previous block enforces the order and keeps a repeated line
    // from being matched twice.
    const std::size_t found = text.find(block, at);
    EXPECT_NE(found, std::string::npos) << "not found after " << at << ":\n" << block;
    // The position moves only on a match, so one missing block is reported alone and the later
    // ones are still looked for from a valid place.
    if (found != std::string::npos) at = found + block.size();
  }
  // The last block has to end exactly where the file ends, so nothing may follow #CATEGORY.
  EXPECT_EQ(at, text.size());
  // Line for line the same shape as the full fixture.
  const std::string full = FullText();
  // The text skipped between blocks is not compared, but a repeated line too many or too few there
  // changes this count. Values differ between the two files, the number of lines does not.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), std::count(full.begin(), full.end(), '\n'));
}

TEST_F(WinListTest, PictureSourcesAreWrittenAsOneWord) {
  struct Case {
    std::string source;
    std::string written;
  };
  // The source ends at the first blank or newline and after at most 99 characters. If nothing is
  // left, as with an empty source or a leading blank, UNDEFINED is written so that the line still
  // has its one word.
  const std::vector<Case> cases = {
      {"scene.jpg", "scene.jpg"},
      {"", "UNDEFINED"},
      {"my picture.jpg", "my"},
      {" leading", "UNDEFINED"},
      {"line\nbreak", "line"},
      {std::string(150, 'p'), std::string(99, 'p')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    auto record = SignedIn("ANN");
    record->m_Composition.pictureSource[3] = c.source;
    // The default is -1, so finding 4 after the reload proves that the reader got as far as this
    // line, which comes after all the pictures.
    record->m_Composition.currentPicture = 4;
    const std::string text = SavedText(*record);
    // The next picture's status must follow directly, so the match fails if the rest of a source,
    // such as "picture.jpg", was left on the line or spilled onto a new one.
    EXPECT_NE(text.find("  #PICTURESOURCE " + c.written + "\n  #PICTURESTATUS 0\n"), std::string::npos);
    auto again = SignedIn("ANN");
    ASSERT_EQ(again->Load(), 1);
    // The shortened form is what comes back, not the original: an empty source returns as the word
    // UNDEFINED, and the 150 letters return as 99.
    EXPECT_EQ(again->m_Composition.pictureSource[3], c.written);
    // The lines after it are still in step.
    EXPECT_EQ(again->m_Composition.currentPicture, 4);
  }
}

}  // namespace
