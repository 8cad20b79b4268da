// Typing a new name: the keys taken, saving it in the list, refusing names
// either list already holds, and signing the new player in.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/playerlist/selector_fixture.h"

namespace selectortest {
namespace {

// Follows a typed name from single key presses to their effects: the text shown, the key and error
// sounds, the queued voice clips, the list files, the player's folder and the record behind
// gpPlayerStat. A test writes its list files first and then sets the list up, because opening is
// what reads them. Typing begins with a brush click or StartTyping, and ends with Enter, Esc or a
// second brush click. Type returns the result of the last key alone: 1 when Enter has added the
// name and signed the player in, 0 otherwise.
constexpr int kKey = CSelector::kKeySound;
constexpr int kError = CSelector::kErrorSound;

TEST_F(SelectorTest, TypingTakesCapitalsDigitsAndSingleBlanks) {
  struct Case {
    const char* name;
    std::string keys;
    const char* typed;
    std::vector<int> sounds;
  };
  // A refused key leaves the text as it was and typing goes on: in "a  b" the second blank only
  // sounds the error, so "b" lands after the single "_" and gives "A_B". A backspace that removes
  // a letter sounds like a key, one on an empty name like an error. Type passes characters as
  // unsigned, so "\xe9" arrives as 233 and not as a negative number.
  const Case cases[] = {
      {"letters become capitals", "ann", "ANN", {kKey, kKey, kKey}},
      {"a blank is kept as \"_\"", "mary jo", "MARY_JO", {kKey, kKey, kKey, kKey, kKey, kKey, kKey}},
      {"digits, \"-\" and \"&\"", "r2-d&", "R2-D&", {kKey, kKey, kKey, kKey, kKey}},
      {"no blank first", " a", "A", {kKey, kError, kKey}},
      {"no two blanks in a row", "a  b", "A_B", {kKey, kKey, kKey, kError, kKey}},
      {"other keys", "a*.\t\xe9", "A", {kKey, kError, kError, kError, kError}},
      {"twelve at most", "abcdefghijklm", "ABCDEFGHIJKL",
       {kKey, kKey, kKey, kKey, kKey, kKey, kKey, kKey, kKey, kKey, kKey, kKey, kKey, kError}},
      {"backspace takes the last one", "ab\b", "A", {kKey, kKey, kKey}},
      {"backspace on nothing", "\ba", "A", {kError, kKey}},
  };
  ASSERT_EQ(SetupList(), 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // No cancel is needed between cases: starting to type also empties the name the case before
    // left.
    selector_.StartTyping();
    // The sound log keeps growing across the cases, so this count marks where the sounds of this
    // case begin.
    const std::size_t before = PlayedIds().size();
    EXPECT_EQ(Type(c.keys), 0);
    EXPECT_STREQ(selector_.GetTypedName(), c.typed);
    const std::vector<int> played = PlayedIds();
    EXPECT_EQ(std::vector<int>(played.begin() + static_cast<long>(before), played.end()), c.sounds);
    // The mixer's time does not move in this loop, so the 300 ms sounds would otherwise still be
    // running in the next case.
    sound_.StopAllSounds();
  }
  // Keys reach the list only while a name is typed.
  selector_.CancelTyping();
  EXPECT_EQ(Type("xy"), 0);
  EXPECT_STREQ(selector_.GetTypedName(), "");
}

TEST_F(SelectorTest, EnterAddsTheNameAndSignsTheNewPlayerIn) {
  struct Case {
    const char* name;
    std::string before;
    std::string keys;
    std::string after;
    const char* player;
  };
  // The new entry is written over the "!" and a new "!" closes the list. In the padded case the
  // leading blank stays and " CY#!" takes the place of "!    ", so the list keeps its six bytes.
  // "mary jo " is held as "MARY_JO_" until Enter cuts the last "_".
  const Case cases[] = {
      {"the first player", "", "ann\r", " ANN#!", "ANN"},
      {"a blank typed last is cut", "!", "mary jo \r", " MARY_JO#!", "MARY_JO"},
      {"after the others", " ANN#!", "bob\r", " ANN# BOB#!", "BOB"},
      {"into the padding of a deletion", " !    ", "cy\r", "  CY#!", "CY"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteList("players.dat", c.before);
    ASSERT_EQ(selector_.Setup(&owner_), 1);
    const int total = selector_.GetTotalPlayers();
    ASSERT_EQ(selector_.IsHitBy(kBrushPoint), CSelector::kHitStartTyping);
    EXPECT_EQ(QueuedClips(), std::vector<int>{CSelector::kTypeNameClip});
    EXPECT_EQ(Type(c.keys), 1);
    EXPECT_EQ(ListBytes(), c.after);
    EXPECT_FALSE(selector_.IsTyping());
    EXPECT_EQ(selector_.GetTotalPlayers(), total + 1);
    EXPECT_STREQ(record_->GetPlayerName(), c.player);
    EXPECT_TRUE(std::filesystem::is_regular_file(PlayData(std::string(c.player) + ".REC/WINLIST.DAT")));
    EXPECT_EQ(record_->GetNoSaveFlag(), 0);
    // The selector and the record belong to the fixture and outlive a case, so both are put back
    // before the next case writes its list and sets up again.
    selector_.Release();
    record_->SetStaticDirs();
  }
}

// The list names a new child only once the child's record is written
// whole; a list that cannot take the name leaves no folder behind.
TEST_F(SelectorTest, TheRecordIsWholeBeforeTheListNamesTheChild) {
  // A folder standing at the temporary file's path makes the list's replacement fail while
  // players.dat itself stays readable.
  WriteList("players.dat", " ANN#!");
  ASSERT_EQ(SetupList(), 1);
  selector_.StartTyping();
  // The list's temporary file cannot be made: the name cannot be added.
  std::filesystem::create_directories(PlayData("players.dat.tmp"));
  soundtest::MessageBoxes boxes;
  EXPECT_EQ(Type("bob\r"), 0);
  EXPECT_EQ(boxes.Count(), 1);
  EXPECT_NE(boxes.Text().find(CSelector::kCannotChangeListMessage), std::string::npos);
  EXPECT_EQ(ListBytes(), " ANN#!");
  EXPECT_FALSE(std::filesystem::exists(PlayData("BOB.REC")));
  EXPECT_STREQ(record_->GetPlayerName(), "");

  std::filesystem::remove(PlayData("players.dat.tmp"));
  // The failed save kept the typed name, so Enter alone tries BOB again.
  EXPECT_EQ(Type("\r"), 1);
  EXPECT_EQ(ListBytes(), " ANN# BOB#!");
  FILE* file = std::fopen(PlayData("BOB.REC/WINLIST.DAT").c_str(), "r");
  ASSERT_NE(file, nullptr);
  // A second record reads the file back, which shows that what is on disk is complete and not just
  // what record_ holds in memory.
  CPlayerStat written;
  EXPECT_TRUE(written.ReadRecordFile(file));
  std::fclose(file);
}

// A folder no list names is what an unfinished making or deletion left: a
// new child of that name finds nothing of it. A folder another spelling of
// a listed name owns stays.
TEST_F(SelectorTest, ANewChildInheritsNothingFromAFolderLeftBehind) {
  WriteList("players.dat", " dan#!");
  MakePlayerFolder("ANN", {"WINLIST.DAT", "movie00.wav"});
  {
    // MakePlayerFolder fills each file with its own name, which is no record. A real one with
    // progress is written over it, so that anything inherited would show in the total below.
    std::FILE* old = std::fopen(PlayData("ANN.REC/WINLIST.DAT").c_str(), "w");
    ASSERT_NE(old, nullptr);
    CPlayerStat progress;
    progress.AddProgress(0, 5, 0);
    progress.WriteRecordFile(old);
    std::fclose(old);
  }
  MakePlayerFolder("dan", {"WINLIST.DAT", "movie00.wav"});
  ASSERT_EQ(SetupList(), 1);
  selector_.StartTyping();
  ASSERT_EQ(Type("ann\r"), 1);
  EXPECT_FALSE(std::filesystem::exists(PlayData("ANN.REC/movie00.wav")));
  EXPECT_FALSE(std::filesystem::exists(PlayData("ANN.DEL")));
  ASSERT_EQ(record_->Load(), 1);
  EXPECT_EQ(record_->GetTotalCorrect(0), 0);

  selector_.StartTyping();
  // Typing gives "DAN", which the check for taken names tells apart from the listed "dan". The
  // sign-in succeeds, and the clean-up must spare the folder the listed child owns.
  ASSERT_EQ(Type("dan\r"), 1);
  EXPECT_TRUE(std::filesystem::exists(PlayData("dan.REC/movie00.wav")));
}

TEST_F(SelectorTest, TheBrushClickedAgainFinishesTheName) {
  WriteList("players.dat", " ANN#!");
  ASSERT_EQ(SetupList(), 1);
  ASSERT_EQ(selector_.IsHitBy(kBrushPoint), CSelector::kHitStartTyping);
  EXPECT_TRUE(selector_.IsTyping());
  // While typing, nothing but the brush acts.
  for (const platform::Point& point : {RowPoint(0), PencilPoint(0), kArrowUpPoint, kNowhere}) {
    EXPECT_EQ(selector_.IsHitBy(point), CSelector::kHitNothing);
  }
  // The click on ANN's row would have signed her in had it not been ignored.
  EXPECT_STREQ(record_->GetPlayerName(), "");
  Type("dan");
  EXPECT_EQ(selector_.IsHitBy(kBrushPoint), CSelector::kHitNewPlayer);
  EXPECT_EQ(ListBytes(), " ANN# DAN#!");
  EXPECT_STREQ(record_->GetPlayerName(), "DAN");
}

TEST_F(SelectorTest, AnEmptyNameAsksForOneAgain) {
  ASSERT_EQ(SetupList(), 1);
  ASSERT_EQ(selector_.IsHitBy(kBrushPoint), CSelector::kHitStartTyping);
  StartQueuedClip();
  // A blank is refused as the first character, so the name is still empty when Enter comes.
  Type(" ");
  EXPECT_EQ(Type("\r"), 0);
  EXPECT_TRUE(selector_.IsTyping());
  EXPECT_EQ(QueuedClips(), std::vector<int>{CSelector::kTypeNameClip});
  // The brush's second click fails the same way and counts from the start again.
  EXPECT_EQ(selector_.IsHitBy(kBrushPoint), CSelector::kHitNothing);
  EXPECT_EQ(selector_.IsHitBy(kBrushPoint), CSelector::kHitStartTyping);
  EXPECT_EQ(ListBytes(), "");
  EXPECT_STREQ(record_->GetPlayerName(), "");
}

TEST_F(SelectorTest, ANameEitherListHoldsIsRefused) {
  struct Case {
    const char* name;
    bool parentOpen;
    const char* typed;
  };
  const Case cases[] = {
      {"in the children's list", false, "ANN"},
      {"in the parents' list while the children's is open", false, "DAD"},
      {"in the children's list while the parents' is open", true, "ANN"},
      {"a blank typed last does not hide it", false, "ann "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both files are written anew in each case, because the ANNA accepted at the end of a case is
    // added to one of them.
    WriteList("players.dat", " ANN#!");
    WriteList("parent.dat", " DAD#!");
    ASSERT_EQ(SetupList(), 1);
    if (c.parentOpen) {
      ASSERT_EQ(selector_.OpenParentList(), 1);
    }
    ASSERT_EQ(selector_.IsHitBy(kBrushPoint), CSelector::kHitStartTyping);
    StartQueuedClip();
    Type(c.typed);
    EXPECT_EQ(Type("\r"), 0);
    EXPECT_EQ(QueuedClips(), std::vector<int>{CSelector::kNameTakenClip});
    // A taken name is cleared while typing goes on, unlike a name that could not be saved, which
    // is kept. The next name can therefore be typed without backspaces.
    EXPECT_STREQ(selector_.GetTypedName(), "");
    EXPECT_TRUE(selector_.IsTyping());
    EXPECT_EQ(ListBytes("players.dat"), " ANN#!");
    EXPECT_EQ(ListBytes("parent.dat"), " DAD#!");
    EXPECT_STREQ(record_->GetPlayerName(), "");
    // The open list is the one that was open, and still reads.
    EXPECT_EQ(selector_.IsParentList(), c.parentOpen ? 1 : 0);
    EXPECT_EQ(selector_.GetTotalPlayers(), 1);
    // A name that only begins like a listed one is new.
    Type("anna\r");
    EXPECT_STREQ(record_->GetPlayerName(), "ANNA");
    selector_.Release();
    record_->SetStaticDirs();
    // The record would still name ANNA, and the next case expects no player after its refusal.
    record_->SetPlayer("");
  }
}

TEST_F(SelectorTest, EscCancelsTyping) {
  ASSERT_EQ(SetupList(), 1);
  ASSERT_EQ(selector_.IsHitBy(kBrushPoint), CSelector::kHitStartTyping);
  StartQueuedClip();
  // Makes sure the prompt is really sounding, or the check that Esc stops it would prove nothing.
  ASSERT_TRUE(IsSoundQueuePlaying());
  Type("ab");
  EXPECT_EQ(Type("\x1b"), 0);
  EXPECT_FALSE(selector_.IsTyping());
  EXPECT_STREQ(selector_.GetTypedName(), "");
  EXPECT_FALSE(IsSoundQueuePlaying());
  EXPECT_EQ(gSoundQueueActive, 0);
  // The brush starts afresh.
  EXPECT_EQ(selector_.IsHitBy(kBrushPoint), CSelector::kHitStartTyping);
  EXPECT_EQ(ListBytes(), "");
}

TEST_F(SelectorTest, TypingOnAFullPageMovesToTheLastPage) {
  WriteList("players.dat", NumberedList(12));
  ASSERT_EQ(SetupList(), 1);
  // Twelve names open at index 4 with eight shown. The up arrow goes back nine, stops at 0 and
  // fills all nine rows, leaving none for a new name until the brush returns to index 4.
  ASSERT_EQ(selector_.IsHitBy(kArrowUpPoint), CSelector::kHitPage);
  ASSERT_EQ(selector_.GetNamesOnCurrentPage(), 9);
  ASSERT_EQ(selector_.IsHitBy(kBrushPoint), CSelector::kHitStartTyping);
  EXPECT_EQ(selector_.GetFirstIndexOnScreen(), 4);
  EXPECT_LT(selector_.GetNamesOnCurrentPage(), CSelector::kRows);
}

TEST_F(SelectorTest, AFullListTakesNoNewName) {
  WriteList("players.dat", NumberedList(CSelector::kMaxPlayers));
  ASSERT_EQ(SetupList(), 1);
  // The second click must report a full list again, not count as the click that finishes a name,
  // and must not queue the two clips twice.
  for (int click = 0; click < 2; ++click) {
    EXPECT_EQ(selector_.IsHitBy(kBrushPoint), CSelector::kHitListFull);
    EXPECT_FALSE(selector_.IsTyping());
    EXPECT_EQ(QueuedClips(), (std::vector<int>{CSelector::kListFullClips[0], CSelector::kListFullClips[1]}));
  }
  // 99 names leave room for one more.
  WriteList("players.dat", NumberedList(CSelector::kMaxPlayers - 1));
  ASSERT_EQ(selector_.OpenPlayersList(), 1);
  EXPECT_EQ(selector_.IsHitBy(kBrushPoint), CSelector::kHitStartTyping);
  EXPECT_EQ(Type("zed\r"), 1);
  EXPECT_EQ(selector_.GetTotalPlayers(), CSelector::kMaxPlayers);
}

}  // namespace
}  // namespace selectortest
