// Setting the list up, opening either list, the last page, the arrows, and
// lists that cannot be opened, written, or read as they should.
#include <string>
#include <vector>

#include "tests/playerlist/selector_fixture.h"

namespace selectortest {
namespace {

TEST_F(SelectorTest, SetupMakesTheFolderAndAnEmptyChildrensList) {
  ASSERT_FALSE(std::filesystem::exists(PlayData()));
  ASSERT_EQ(SetupList(), 1);
  EXPECT_TRUE(selector_.IsOpen());
  EXPECT_EQ(selector_.IsParentList(), 0);
  EXPECT_TRUE(std::filesystem::is_regular_file(PlayData("players.dat")));
  EXPECT_EQ(ListBytes(), "");
  EXPECT_EQ(selector_.GetTotalPlayers(), 0);
  EXPECT_EQ(selector_.GetNamesOnCurrentPage(), 0);
  // Only the brush acts: no arrow is shown and no pencil has a name.
  EXPECT_EQ(selector_.IsHitBy(kArrowDownPoint), CSelector::kHitNothing);
  EXPECT_EQ(selector_.IsHitBy(PencilPoint(0)), CSelector::kHitNothing);
  EXPECT_EQ(selector_.IsHitBy(RowPoint(0)), CSelector::kHitNothing);
  EXPECT_EQ(selector_.IsHitBy(kBrushPoint), CSelector::kHitStartTyping);
}

// The modes the list files were opened in, by the stand-in below.
std::vector<std::string> gListOpenModes;
std::FILE* ModeRecordingOpener(const std::string& path, const char* mode) {
  gListOpenModes.push_back(mode);
  return platform::OpenFile(path, mode);
}

// The first start's empty list is written as every list edit is, through
// the replace: never opened for writing in place, so a stop cannot leave a
// list half made.
TEST_F(SelectorTest, TheFirstListIsWrittenWholeNotInPlace) {
  gListOpenModes.clear();
  SetListFileOpenerForTests(&ModeRecordingOpener);
  ASSERT_EQ(SetupList(), 1);
  EXPECT_TRUE(std::filesystem::is_regular_file(PlayData("players.dat")));
  EXPECT_FALSE(std::filesystem::exists(PlayData("players.dat.tmp")));
  for (const std::string& mode : gListOpenModes) EXPECT_EQ(mode.find('w'), std::string::npos) << mode;
}

TEST_F(SelectorTest, ListsOpenInTheRecordFolderOneAtATime) {
  WriteList("players.dat", " ANN# BOB#!");
  WriteList("parent.dat", " DAD#!");
  ASSERT_EQ(SetupList(), 1);
  EXPECT_STREQ(selector_.GetRowName(0), "ANN");
  EXPECT_STREQ(selector_.GetRowName(1), "BOB");

  ASSERT_EQ(selector_.OpenParentList(), 1);
  EXPECT_EQ(selector_.IsParentList(), 1);
  EXPECT_EQ(selector_.GetTotalPlayers(), 1);
  EXPECT_STREQ(selector_.GetRowName(0), "DAD");
  EXPECT_STREQ(selector_.GetRowName(1), "");

  ASSERT_EQ(selector_.OpenPlayersList(), 1);
  EXPECT_EQ(selector_.IsParentList(), 0);
  EXPECT_EQ(selector_.GetTotalPlayers(), 2);
  EXPECT_STREQ(selector_.GetRowName(1), "BOB");
  // Out of range rows read as empty.
  EXPECT_STREQ(selector_.GetRowName(-1), "");
  EXPECT_STREQ(selector_.GetRowName(9), "");
}

TEST_F(SelectorTest, TheLastPageLeavesARowFreeForANewName) {
  struct Case {
    int total;
    int first;
    int shown;
    int arrows;
  };
  const Case cases[] = {
      {0, 0, 0, CSelector::kFirstPage},   {5, 0, 5, CSelector::kFirstPage},  {8, 0, 8, CSelector::kFirstPage},
      {9, 1, 8, CSelector::kLastPage},    {10, 2, 8, CSelector::kLastPage},  {18, 10, 8, CSelector::kLastPage},
      {27, 19, 8, CSelector::kLastPage},  {100, 92, 8, CSelector::kLastPage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    WriteList("players.dat", NumberedList(c.total));
    ASSERT_EQ(selector_.OpenPlayersList(), 1);
    EXPECT_EQ(selector_.GetTotalPlayers(), c.total);
    EXPECT_EQ(selector_.GetFirstIndexOnScreen(), c.first);
    EXPECT_EQ(selector_.GetNamesOnCurrentPage(), c.shown);
    EXPECT_EQ(selector_.GetArrowState(), c.arrows);
    if (c.shown > 0) {
      EXPECT_EQ(std::string(selector_.GetRowName(0)), "N" + std::to_string(c.first));
    }
    if (c.shown < CSelector::kRows) {
      EXPECT_STREQ(selector_.GetRowName(c.shown), "");
    }
  }
}

TEST_F(SelectorTest, ArrowsTurnPagesWhileTheyAreShown) {
  WriteList("players.dat", NumberedList(20));
  ASSERT_EQ(SetupList(), 1);
  ASSERT_EQ(selector_.GetFirstIndexOnScreen(), 12);
  // Last page: only the up arrow.
  EXPECT_EQ(selector_.IsHitBy(kArrowDownPoint), CSelector::kHitNothing);
  EXPECT_EQ(selector_.GetFirstIndexOnScreen(), 12);

  struct Step {
    platform::Point click;
    int result;
    int first;
    int arrows;
  };
  const Step steps[] = {
      {kArrowUpPoint, CSelector::kHitPage, 3, CSelector::kMiddlePage},
      {kArrowUpPoint, CSelector::kHitPage, 0, CSelector::kFirstPage},  // not below 0
      {kArrowUpPoint, CSelector::kHitNothing, 0, CSelector::kFirstPage},  // hidden on the first page
      {kArrowDownPoint, CSelector::kHitPage, 9, CSelector::kMiddlePage},
      {kArrowDownPoint, CSelector::kHitPage, 18, CSelector::kLastPage},
      {kArrowDownPoint, CSelector::kHitNothing, 18, CSelector::kLastPage},
  };
  for (const Step& step : steps) {
    EXPECT_EQ(selector_.IsHitBy(step.click), step.result);
    EXPECT_EQ(selector_.GetFirstIndexOnScreen(), step.first);
    EXPECT_EQ(selector_.GetArrowState(), step.arrows);
  }
  EXPECT_EQ(selector_.GetNamesOnCurrentPage(), 2);
  EXPECT_STREQ(selector_.GetRowName(1), "N19");

  // Ten names: the up arrow shows the names from 0.
  WriteList("players.dat", NumberedList(10));
  ASSERT_EQ(selector_.OpenPlayersList(), 1);
  EXPECT_STREQ(selector_.GetRowName(0), "N2");
  EXPECT_EQ(selector_.IsHitBy(kArrowUpPoint), CSelector::kHitPage);
  EXPECT_STREQ(selector_.GetRowName(0), "N0");
  EXPECT_EQ(selector_.GetNamesOnCurrentPage(), 9);
}

TEST_F(SelectorTest, AListThatCannotBeOpenedShowsNothingAndTakesNoClick) {
  // A file where the folder should be: nothing under it can be made.
  program_.Write("PLAYDATA", "not a folder");
  soundtest::MessageBoxes boxes;
  EXPECT_EQ(SetupList(), 0);
  EXPECT_FALSE(selector_.IsOpen());
  EXPECT_EQ(selector_.GetTotalPlayers(), 0);
  for (const platform::Point& point : {kBrushPoint, PencilPoint(0), RowPoint(0), kArrowUpPoint, kArrowDownPoint}) {
    EXPECT_EQ(selector_.IsHitBy(point), CSelector::kHitNothing);
  }
  EXPECT_EQ(selector_.DeleteName(0), 0);
  selector_.Draw(55, RowPoint(0));
  EXPECT_NE(boxes.Text().find(std::string("message box: ") + CSelector::kCannotOpenListMessage), std::string::npos);
}

// Opens every list for reading only, as when it cannot be opened for update.
std::FILE* NoUpdateOpener(const std::string& path, const char* mode) {
  if (std::string(mode) == "r+t") return nullptr;
  return platform::OpenFile(path, mode);
}

TEST_F(SelectorTest, AReadOnlyListRefusesNewAndDeletedNamesVisibly) {
  WriteList("players.dat", " ANN#!");
  MakePlayerFolder("ANN", {"WINLIST.DAT"});
  SetListFileOpenerForTests(&NoUpdateOpener);
  ASSERT_EQ(SetupList(), 1);
  EXPECT_STREQ(selector_.GetRowName(0), "ANN");
  // A listed child can still sign in.
  EXPECT_EQ(selector_.IsHitBy(RowPoint(0)), 0);
  record_->SetStaticDirs();
  record_->SetPlayer("");

  soundtest::MessageBoxes boxes;
  ASSERT_EQ(selector_.IsHitBy(kBrushPoint), CSelector::kHitStartTyping);
  Type("bob");
  EXPECT_EQ(Type("\r"), 0);
  EXPECT_EQ(selector_.IsHitBy(kBrushPoint), CSelector::kHitNothing);
  // Not signed in as if the name had been kept.
  EXPECT_STREQ(record_->GetPlayerName(), "");
  EXPECT_FALSE(std::filesystem::exists(PlayData("BOB.REC")));
  EXPECT_EQ(selector_.GetTotalPlayers(), 1);

  selector_.CancelTyping();
  ASSERT_EQ(selector_.IsHitBy(PencilPoint(0)), CSelector::kHitPencil);
  LetSoundsEnd();
  EXPECT_EQ(selector_.IsHitBy(PencilPoint(0)), CSelector::kHitNothing);
  EXPECT_FALSE(selector_.HasDeleteMark());
  EXPECT_EQ(ListBytes(), " ANN#!");
  EXPECT_TRUE(std::filesystem::exists(PlayData("ANN.REC/WINLIST.DAT")));
  EXPECT_EQ(boxes.Count(), 3);
  EXPECT_NE(boxes.Text().find(CSelector::kCannotChangeListMessage), std::string::npos);
}

TEST_F(SelectorTest, DamagedListsNeverStopTheList) {
  struct Case {
    const char* name;
    std::string bytes;
    int total;
    const char* firstRow;
  };
  const Case cases[] = {
      {"zero bytes", std::string(40, '\0'), 0, ""},
      {"no end mark", " ANN# BOB", 1, "ANN"},
      {"\"#\" without a name", "#####!", 5, ""},
      {"binary junk", std::string("\x01\xff#\x7f\x80 \x1b#!", 9), 2, "\x01\xff"},
      {"a long name", " " + std::string(300, 'L') + "# BOB#!", 2, "LLLLLLLLLLLLLL"},
      {"a huge file", std::string(3 << 20, 'x'), 0, ""},
      {"more than 100 names", NumberedList(150), 150, "N142"},
  };
  ASSERT_EQ(SetupList(), 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteList("players.dat", c.bytes);
    ASSERT_EQ(selector_.OpenPlayersList(), 1);
    EXPECT_EQ(selector_.GetTotalPlayers(), c.total);
    EXPECT_STREQ(selector_.GetRowName(0), c.firstRow);
    for (int row = 0; row < CSelector::kRows; ++row) {
      EXPECT_LT(std::string(selector_.GetRowName(row)).size(), static_cast<std::size_t>(CSelector::kNameSize));
    }
    selector_.Draw(55, RowPoint(0));
  }
  // With more than 100 names the brush says the list is full.
  EXPECT_EQ(selector_.IsHitBy(kBrushPoint), CSelector::kHitListFull);
}

class SelectorWithoutPicturesTest : public SelectorTest {
 protected:
  bool WithPictures() const override { return false; }
};

// Without its pictures the list says once which file is missing (the nine
// pencils share one), and labelled boxes stand in for its objects: the
// pencils fill the gap left of their rows, so names and pencils are both
// hit, and the brush still starts a new name.
TEST_F(SelectorWithoutPicturesTest, MissingPicturesLeaveTheListWorking) {
  WriteList("players.dat", " ANN# BOB#!");
  soundtest::MessageBoxes boxes;
  ASSERT_EQ(SetupList(), 1);
  EXPECT_EQ(boxes.Count(), 6);  // background, pencil, two arrows, brush, caret
  EXPECT_EQ(selector_.GetTotalPlayers(), 2);
  selector_.Draw(55, RowPoint(1));
  EXPECT_EQ(selector_.IsHitBy(RowPoint(1)), 1);
  EXPECT_STREQ(record_->GetPlayerName(), "BOB");
  record_->SetStaticDirs();
  EXPECT_EQ(selector_.IsHitBy(PencilPoint(1)), CSelector::kHitPencil);
  selector_.CancelDelete();
  ASSERT_EQ(selector_.IsHitBy(kBrushPoint), CSelector::kHitStartTyping);
  Type("cy\r");
  EXPECT_EQ(ListBytes(), " ANN# BOB# CY#!");
  EXPECT_STREQ(record_->GetPlayerName(), "CY");
  EXPECT_EQ(boxes.Count(), 6);
}

}  // namespace
}  // namespace selectortest
