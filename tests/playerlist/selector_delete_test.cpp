// Deleting a player: the folder set aside before the list entry goes, the
// files the delete list names, folders an unfinished deletion left, and the
// record of a child who is deleted while signed in.
#include <fstream>
#include <string>
#include <vector>

#include "common/debug_log.h"
#include "tests/playerlist/selector_fixture.h"

namespace selectortest {
namespace {

// The debug log of one test, read at its end.
class DebugLog {
 public:
  DebugLog() { InitOutLog(); }
  ~DebugLog() { CloseOutLog(); }
  std::string Text() { return ReadBytes("OutLog.dat"); }
};

TEST_F(SelectorTest, DeletingRemovesTheListedFilesTheFolderAndTheEntry) {
  WriteList("players.dat", " ANN# BOB#!");
  // A damaged voice track was kept aside: it goes too.
  MakePlayerFolder("ANN", {"WINLIST.DAT", "crossgl.dat", "movie00.wav", "movie00.wav.bad"});
  MakePlayerFolder("BOB", {"WINLIST.DAT"});
  ASSERT_EQ(SetupList(), 1);
  // So does a recording's temporary file, of one stopped half-way since.
  std::ofstream(PlayData("ANN.REC/movie00.wav.tmp")) << "x";
  EXPECT_EQ(selector_.DeleteName(0), 1);
  EXPECT_FALSE(std::filesystem::exists(PlayData("ANN.REC")));
  EXPECT_EQ(ListBytes(), "  BOB#!    ");
  EXPECT_EQ(selector_.GetTotalPlayers(), 1);
  EXPECT_STREQ(selector_.GetRowName(0), "BOB");
  EXPECT_STREQ(selector_.GetRowName(1), "");
  EXPECT_TRUE(std::filesystem::exists(PlayData("BOB.REC/WINLIST.DAT")));

  // The only player: a file of blanks and "!", and an empty page.
  EXPECT_EQ(selector_.DeleteName(0), 1);
  EXPECT_EQ(ListBytes(), "  !        ");
  EXPECT_EQ(selector_.GetTotalPlayers(), 0);
  EXPECT_EQ(selector_.GetNamesOnCurrentPage(), 0);
  EXPECT_FALSE(std::filesystem::exists(PlayData("BOB.REC")));
  // Rows without a name delete nothing.
  EXPECT_EQ(selector_.DeleteName(0), 0);
  EXPECT_EQ(selector_.DeleteName(-1), 0);
  EXPECT_EQ(selector_.DeleteName(9), 0);
}

TEST_F(SelectorTest, FilesTheDeleteListDoesNotNameStayWithTheirFolder) {
  DebugLog log;
  WriteList("players.dat", " ANN#!");
  MakePlayerFolder("ANN", {"WINLIST.DAT", "drawing.bmp"});
  std::filesystem::create_directories(PlayData("ANN.REC/sub"));
  ASSERT_EQ(SetupList(), 1);
  EXPECT_EQ(selector_.DeleteName(0), 1);
  // They stay aside, where no new ANN finds them.
  EXPECT_FALSE(std::filesystem::exists(PlayData("ANN.REC")));
  EXPECT_FALSE(std::filesystem::exists(PlayData("ANN.DEL/WINLIST.DAT")));
  EXPECT_TRUE(std::filesystem::exists(PlayData("ANN.DEL/drawing.bmp")));
  EXPECT_TRUE(std::filesystem::is_directory(PlayData("ANN.DEL/sub")));
  // The entry goes all the same.
  EXPECT_EQ(ListBytes(), " !    ");
  EXPECT_NE(log.Text().find("Player folder kept"), std::string::npos);

  // A new ANN, and her deletion: the older folder aside cannot go, so hers
  // takes the next name.
  selector_.StartTyping();
  ASSERT_EQ(Type("ann\r"), 1);
  record_->SetStaticDirs();  // back on the list, as the screen comes back
  selector_.ReadNextSelections();
  ASSERT_STREQ(selector_.GetRowName(0), "ANN");
  ASSERT_EQ(selector_.DeleteName(0), 1);
  EXPECT_FALSE(std::filesystem::exists(PlayData("ANN.REC")));
  EXPECT_FALSE(std::filesystem::exists(PlayData("ANN.DEL1")));
  EXPECT_TRUE(std::filesystem::exists(PlayData("ANN.DEL/drawing.bmp")));
}

TEST_F(SelectorTest, DeleteListEntriesOutsideTheFolderAreSkipped) {
  DebugLog log;
  program_.Write("data/todelete.dat",
                 "#PLAYDATA 9\n../BOB.REC/WINLIST.DAT ..\\BOB.REC\\keep.dat .. . /tmp/x C:x \\keep.dat "
                 "sub/WINLIST.DAT WINLIST.DAT\n");
  WriteList("players.dat", " ANN# BOB#!");
  MakePlayerFolder("ANN", {"WINLIST.DAT", "keep.dat"});
  MakePlayerFolder("BOB", {"WINLIST.DAT", "keep.dat"});
  program_.Write("keep.dat", "program folder");
  ASSERT_EQ(SetupList(), 1);
  EXPECT_EQ(selector_.DeleteName(0), 1);
  EXPECT_FALSE(std::filesystem::exists(PlayData("ANN.REC/WINLIST.DAT")));
  for (const char* kept : {"ANN.DEL/keep.dat", "BOB.REC/WINLIST.DAT", "BOB.REC/keep.dat"}) {
    EXPECT_TRUE(std::filesystem::exists(PlayData(kept))) << kept;
  }
  EXPECT_TRUE(std::filesystem::exists(program_.Path() / "keep.dat"));
  EXPECT_NE(log.Text().find("Delete list entry skipped: ../BOB.REC/WINLIST.DAT"), std::string::npos);
}

TEST_F(SelectorTest, AnUnusableDeleteListStopsTheDeletion) {
  struct Case {
    const char* name;
    const char* deleteList;  // null: no file
  };
  const Case cases[] = {
      {"missing", nullptr},
      {"without #PLAYDATA", "#PLAY 1 WINLIST.DAT\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(program_.Path() / "data" / "todelete.dat");
    if (c.deleteList != nullptr) program_.Write("data/todelete.dat", c.deleteList);
    WriteList("players.dat", " ANN#!");
    MakePlayerFolder("ANN", {"WINLIST.DAT"});
    ASSERT_EQ(SetupList(), 1);
    soundtest::MessageBoxes boxes;
    ASSERT_EQ(selector_.IsHitBy(PencilPoint(0)), CSelector::kHitPencil);
    LetSoundsEnd();
    EXPECT_EQ(selector_.IsHitBy(PencilPoint(0)), CSelector::kHitNothing);
    EXPECT_FALSE(selector_.HasDeleteMark());
    EXPECT_TRUE(std::filesystem::exists(PlayData("ANN.REC/WINLIST.DAT")));
    EXPECT_EQ(ListBytes(), " ANN#!");
    EXPECT_EQ(selector_.GetTotalPlayers(), 1);
    EXPECT_EQ(boxes.Count(), 1);
    EXPECT_NE(boxes.Text().find("Failed to open todelete.dat"), std::string::npos);
    selector_.Release();
  }
}

// The folder leaves (renamed aside) before the entry; when the entry
// cannot go, the folder comes back and nothing has changed.
TEST_F(SelectorTest, AnEntryThatCannotGoKeepsThePlayersFolder) {
  WriteList("players.dat", " ANN#!");
  MakePlayerFolder("ANN", {"WINLIST.DAT", "movie00.wav"});
  // The list's temporary file cannot be made: the list cannot change.
  std::filesystem::create_directories(PlayData("players.dat.tmp"));
  ASSERT_EQ(SetupList(), 1);
  soundtest::MessageBoxes boxes;
  EXPECT_EQ(selector_.DeleteName(0), 0);
  EXPECT_EQ(boxes.Count(), 1);
  EXPECT_NE(boxes.Text().find(CSelector::kCannotChangeListMessage), std::string::npos);
  EXPECT_EQ(ListBytes(), " ANN#!");
  EXPECT_TRUE(std::filesystem::exists(PlayData("ANN.REC/WINLIST.DAT")));
  EXPECT_TRUE(std::filesystem::exists(PlayData("ANN.REC/movie00.wav")));
  EXPECT_FALSE(std::filesystem::exists(PlayData("ANN.DEL")));
}

// A deletion stopped half-way left a folder aside: the list's set-up puts it
// back while the list still names the child (and the name has no folder),
// and removes it otherwise.
TEST_F(SelectorTest, FoldersLeftAsideAreSettledWhenTheListOpens) {
  WriteList("players.dat", " ANN# CAT#!");
  WriteList("parent.dat", " DAD#!");
  MakePlayerFolder("ANN.DEL", {"WINLIST.DAT", "movie00.wav"});  // ANN still listed
  MakePlayerFolder("BOB.DEL", {"WINLIST.DAT"});                  // BOB no longer listed
  MakePlayerFolder("CAT", {"WINLIST.DAT"});
  MakePlayerFolder("CAT.DEL3", {"WINLIST.DAT"});  // CAT listed, with a folder of her own
  MakePlayerFolder("dad.del", {"WINLIST.DAT"});   // a parent, another spelling
  for (const char* folder : {"ANN.DEL", "BOB.DEL", "CAT.DEL3", "dad.del"}) {
    std::filesystem::rename(PlayData(std::string(folder) + ".REC"), PlayData(folder));
  }
  ASSERT_EQ(SetupList(), 1);
  EXPECT_TRUE(std::filesystem::exists(PlayData("ANN.REC/movie00.wav")));
  EXPECT_TRUE(std::filesystem::exists(PlayData("CAT.REC/WINLIST.DAT")));
  EXPECT_TRUE(std::filesystem::exists(PlayData("dad.REC/WINLIST.DAT")));
  for (const char* gone : {"ANN.DEL", "BOB.DEL", "BOB.REC", "CAT.DEL3"}) {
    EXPECT_FALSE(std::filesystem::exists(PlayData(gone))) << gone;
  }
  EXPECT_EQ(ListBytes(), " ANN# CAT#!");
}

// A save stopped half-way left its temporary file in a player's folder:
// the list's set-up removes it, as it settles a deletion left half-done.
// Temporary files of names the delete list does not hold stay.
TEST_F(SelectorTest, TemporaryFilesOfStoppedSavesGoWhenTheListOpens) {
  DebugLog log;
  WriteList("players.dat", " ANN# BOB#!");
  MakePlayerFolder("ANN", {"WINLIST.DAT", "movie00.wav", "MOVIE00.WAV.TMP", "notes.txt.tmp", "WINLIST.TMP"});
  MakePlayerFolder("BOB", {"WINLIST.DAT", "crossgl.dat.tmp"});
  ASSERT_EQ(SetupList(), 1);
  EXPECT_FALSE(std::filesystem::exists(PlayData("ANN.REC/MOVIE00.WAV.TMP")));
  EXPECT_FALSE(std::filesystem::exists(PlayData("BOB.REC/crossgl.dat.tmp")));
  for (const char* kept : {"ANN.REC/movie00.wav", "ANN.REC/notes.txt.tmp", "ANN.REC/WINLIST.TMP", "BOB.REC/WINLIST.DAT"}) {
    EXPECT_TRUE(std::filesystem::exists(PlayData(kept))) << kept;
  }
  EXPECT_NE(log.Text().find("MOVIE00.WAV did not finish: its temporary file is removed"), std::string::npos);
}

// A folder aside that holds a file nobody listed is kept, and said once:
// later starts try it again quietly, and once the file is gone it goes.
TEST_F(SelectorTest, AKeptFolderIsSaidOnceNotAtEveryStart) {
  MakePlayerFolder("BOB", {"WINLIST.DAT", "drawing.bmp"});
  std::filesystem::rename(PlayData("BOB.REC"), PlayData("BOB.DEL"));
  std::string logs[3];
  for (std::string& text : logs) {
    DebugLog log;
    ASSERT_EQ(SetupList(), 1);
    selector_.Release();
    text = log.Text();
  }
  for (const char* line : {"Player folder kept", "did not finish: its folder is removed now"}) {
    EXPECT_NE(logs[0].find(line), std::string::npos) << line;
    EXPECT_EQ(logs[1].find(line), std::string::npos) << line;
    EXPECT_EQ(logs[2].find(line), std::string::npos) << line;
  }
  EXPECT_TRUE(std::filesystem::exists(PlayData("BOB.DEL/drawing.bmp")));
  EXPECT_FALSE(std::filesystem::exists(PlayData("BOB.DEL/WINLIST.DAT")));

  std::filesystem::remove(PlayData("BOB.DEL/drawing.bmp"));
  ASSERT_EQ(SetupList(), 1);
  EXPECT_FALSE(std::filesystem::exists(PlayData("BOB.DEL")));
}

// Two entries that name one folder are one child: opening the list keeps
// the first, and deleting a name whose folder another list's entry reaches
// takes only the entry.
TEST_F(SelectorTest, NamesThatDifferOnlyInCaseAreOneChild) {
  DebugLog log;
  WriteList("players.dat", " bob# ANN# BOB# ann# CAT#!");
  WriteList("parent.dat", " CAT#!");
  MakePlayerFolder("BOB", {"WINLIST.DAT"});
  MakePlayerFolder("CAT", {"WINLIST.DAT"});
  ASSERT_EQ(SetupList(), 1);
  EXPECT_EQ(selector_.GetTotalPlayers(), 3);
  EXPECT_STREQ(selector_.GetRowName(0), "bob");
  EXPECT_STREQ(selector_.GetRowName(1), "ANN");
  EXPECT_STREQ(selector_.GetRowName(2), "CAT");
  std::string entries = ListBytes();
  std::erase(entries, ' ');
  EXPECT_EQ(entries, "bob#ANN#CAT#!");
  EXPECT_NE(log.Text().find("entry 2 repeats an earlier name; removed"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(PlayData("players.dat.tmp")));

  // CAT is also the parents' CAT: her folder stays.
  ASSERT_EQ(selector_.DeleteName(2), 1);
  EXPECT_TRUE(std::filesystem::exists(PlayData("CAT.REC/WINLIST.DAT")));
  EXPECT_EQ(ListBytes("parent.dat"), " CAT#!");
  // bob is one child: his folder goes with his only entry.
  ASSERT_EQ(selector_.DeleteName(0), 1);
  EXPECT_FALSE(std::filesystem::exists(PlayData("BOB.REC")));
  EXPECT_EQ(selector_.GetTotalPlayers(), 1);
  EXPECT_STREQ(selector_.GetRowName(0), "ANN");
}

// A parents' entry that is a child's name spelt otherwise reaches the
// child's folder: whichever list opens first, the parents' entry goes (the
// children's list is read first), so deleting the child takes the folder
// and no parent signs into it.
TEST_F(SelectorTest, AParentsOtherSpellingOfAChildsNameLeavesTheParentsList) {
  for (const bool parentsFirst : {false, true}) {
    SCOPED_TRACE(parentsFirst ? "found as the parents' list opens" : "found as the children's list opens");
    DebugLog log;
    const std::string parentsList = " BOB# DAD# Ann# ANN#!";
    WriteList("players.dat", " bob# ANN#!");
    WriteList("parent.dat", parentsFirst ? std::string(" !") : parentsList);
    MakePlayerFolder("BOB", {"WINLIST.DAT"});
    ASSERT_EQ(SetupList(), 1);
    if (parentsFirst) {
      // The parents' list as it is when it is opened.
      WriteList("parent.dat", parentsList);
      ASSERT_EQ(selector_.OpenParentList(), 1);
    }
    std::string parents = ListBytes("parent.dat");
    std::erase(parents, ' ');
    // ANN, spelt as the child's entry, is one person in both lists: kept.
    EXPECT_EQ(parents, "DAD#ANN#!");
    EXPECT_NE(log.Text().find("entry 0 of parent.dat is a child's name spelt otherwise; removed"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(PlayData("parent.dat.tmp")));
    if (parentsFirst) {
      EXPECT_EQ(selector_.GetTotalPlayers(), 2);
      EXPECT_STREQ(selector_.GetRowName(0), "DAD");
      ASSERT_EQ(selector_.OpenPlayersList(), 1);
    }
    EXPECT_EQ(ListBytes(), " bob# ANN#!");
    ASSERT_EQ(selector_.DeleteName(0), 1);
    EXPECT_FALSE(std::filesystem::exists(PlayData("BOB.REC")));
    selector_.Release();
  }
}

TEST_F(SelectorTest, DeletingTheSignedInPlayerForgetsThem) {
  WriteList("players.dat", " ANN# BOB#!");
  ASSERT_EQ(SetupList(), 1);
  // ANN played and came back to the sign-in screen.
  ASSERT_EQ(selector_.IsHitBy(RowPoint(0)), 0);
  record_->CreateNewRecord();
  record_->m_FWGame.lastLevelPlayed = 4;
  ASSERT_EQ(record_->Save(), 1);
  record_->SetStaticDirs();

  ASSERT_EQ(selector_.DeleteName(0), 1);
  EXPECT_FALSE(std::filesystem::exists(PlayData("ANN.REC")));
  EXPECT_STREQ(record_->GetPlayerName(), "");
  EXPECT_EQ(record_->GetRecordDir(), platform::GetCurrentDirectory());
  // The save made when the program ends writes nothing back.
  EXPECT_EQ(record_->Save(), 0);
  EXPECT_FALSE(std::filesystem::exists(PlayData("ANN.REC")));

  // A new ANN starts with a fresh record.
  selector_.StartTyping();
  EXPECT_EQ(Type("ann\r"), 1);
  EXPECT_STREQ(record_->GetPlayerName(), "ANN");
  EXPECT_EQ(record_->Load(), 1);
  EXPECT_EQ(record_->m_FWGame.lastLevelPlayed, 0);

  // Deleting someone else leaves the signed-in child alone.
  ASSERT_STREQ(selector_.GetRowName(0), "BOB");
  ASSERT_EQ(selector_.DeleteName(0), 1);
  EXPECT_STREQ(record_->GetPlayerName(), "ANN");
}

TEST_F(SelectorTest, AnEntryThatCannotBeAFolderLosesOnlyItsEntry) {
  const std::string longName(20, 'X');
  WriteList("players.dat", " " + longName + "# A/B# ..# ANN#!");
  MakePlayerFolder(std::string(14, 'X'), {"WINLIST.DAT"});
  std::filesystem::create_directories(PlayData("A"));
  MakePlayerFolder("A/B", {"WINLIST.DAT"});
  MakePlayerFolder("ANN", {"WINLIST.DAT"});
  ASSERT_EQ(SetupList(), 1);
  for (int deleted = 0; deleted < 3; ++deleted) ASSERT_EQ(selector_.DeleteName(0), 1);
  EXPECT_TRUE(std::filesystem::exists(PlayData(std::string(14, 'X') + ".REC/WINLIST.DAT")));
  EXPECT_TRUE(std::filesystem::exists(PlayData("A/B.REC/WINLIST.DAT")));
  EXPECT_TRUE(std::filesystem::exists(PlayData("ANN.REC/WINLIST.DAT")));
  EXPECT_TRUE(std::filesystem::exists(program_.Path() / "data" / "todelete.dat"));
  EXPECT_EQ(selector_.GetTotalPlayers(), 1);
  EXPECT_STREQ(selector_.GetRowName(0), "ANN");
  EXPECT_EQ(ListBytes().find_first_not_of(' '), ListBytes().find("ANN#!"));
}

}  // namespace
}  // namespace selectortest
