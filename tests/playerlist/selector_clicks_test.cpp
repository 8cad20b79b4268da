// Clicks on the names and the pencils: signing a listed child in, and
// arming and disarming a pencil.
#include <string>
#include <vector>

#include "tests/playerlist/selector_fixture.h"

namespace selectortest {
namespace {

TEST_F(SelectorTest, AClickOnANameSignsThatChildIn) {
  WriteList("players.dat", NumberedList(9));
  ASSERT_EQ(SetupList(), 1);
  ASSERT_EQ(selector_.GetFirstIndexOnScreen(), 1);
  // Each row's band: x 265..444, y from 7 above the row's y to 14 below.
  struct Case {
    platform::Point point;
    int result;
    const char* player;
  };
  const Case cases[] = {
      {{265, 153}, 0, "N1"},  {{444, 174}, 0, "N1"},  {{355, 183}, 1, "N2"},  {{355, 234}, 2, "N3"},
      {{300, 393}, -1, ""},   // the free row
      {{264, 165}, -1, ""},   {{445, 165}, -1, ""},   {{355, 152}, -1, ""},   {{355, 415}, -1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.point.x) + "," + std::to_string(c.point.y));
    record_->SetPlayer("");
    EXPECT_EQ(selector_.IsHitBy(c.point), c.result);
    EXPECT_STREQ(record_->GetPlayerName(), c.player);
  }
  EXPECT_TRUE(std::filesystem::is_directory(PlayData("N3.REC")));
}

TEST_F(SelectorTest, NamesThatCannotBeAFolderAreShownButNotSignedIn) {
  // A cut name, a zero byte (shown "A?B", which is not the entry), a
  // separator and a parent folder.
  WriteList("players.dat", " " + std::string(15, 'L') + std::string("# A\0B# A/B# ..# OK#!", 20));
  ASSERT_EQ(SetupList(), 1);
  ASSERT_EQ(selector_.GetNamesOnCurrentPage(), 5);
  EXPECT_STREQ(selector_.GetRowName(0), "LLLLLLLLLLLLLL");
  EXPECT_STREQ(selector_.GetRowName(1), "A?B");
  for (int row = 0; row < 4; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(selector_.IsHitBy(RowPoint(row)), CSelector::kHitNothing);
    EXPECT_STREQ(record_->GetPlayerName(), "");
  }
  EXPECT_EQ(selector_.IsHitBy(RowPoint(4)), 4);
  EXPECT_STREQ(record_->GetPlayerName(), "OK");
  // Nothing but PLAYDATA's own list and OK's folder was made.
  EXPECT_FALSE(std::filesystem::exists(PlayData("LLLLLLLLLLLLLL.REC")));
  EXPECT_FALSE(std::filesystem::exists(PlayData("A")));
  EXPECT_FALSE(std::filesystem::exists(PlayData("A?B.REC")));
  EXPECT_FALSE(std::filesystem::exists(PlayData("...REC")));
}

TEST_F(SelectorTest, APencilArmsItsRowAndOnlyItThenActs) {
  WriteList("players.dat", " ANN# BOB#!");
  ASSERT_EQ(SetupList(), 1);
  // The pencil of an empty row does nothing.
  EXPECT_EQ(selector_.IsHitBy(PencilPoint(2)), CSelector::kHitNothing);
  EXPECT_FALSE(selector_.HasDeleteMark());

  ASSERT_EQ(selector_.IsHitBy(PencilPoint(1)), CSelector::kHitPencil);
  EXPECT_TRUE(selector_.HasDeleteMark());
  EXPECT_EQ(QueuedClips(), std::vector<int>{CSelector::kDeleteQuestionClip});
  StartQueuedClip();
  // Rows, other pencils and the armed pencil while the question plays: nothing.
  for (const platform::Point& point : {RowPoint(0), PencilPoint(0), PencilPoint(1), kNowhere}) {
    EXPECT_EQ(selector_.IsHitBy(point), CSelector::kHitNothing);
  }
  EXPECT_TRUE(selector_.HasDeleteMark());
  EXPECT_STREQ(record_->GetPlayerName(), "");
  EXPECT_EQ(ListBytes(), " ANN# BOB#!");

  LetSoundsEnd();
  EXPECT_EQ(selector_.IsHitBy(PencilPoint(1)), CSelector::kHitDeleted);
  EXPECT_FALSE(selector_.HasDeleteMark());
  EXPECT_EQ(ListBytes(), " ANN# !    ");
  EXPECT_EQ(selector_.GetTotalPlayers(), 1);
  EXPECT_EQ(selector_.GetNamesOnCurrentPage(), 1);
}

TEST_F(SelectorTest, TheBrushAndTheArrowsDisarmAPencil) {
  WriteList("players.dat", NumberedList(12));
  ASSERT_EQ(SetupList(), 1);
  const std::string list = ListBytes();
  struct Case {
    const char* name;
    platform::Point click;
    int result;
  };
  const Case cases[] = {
      {"brush", kBrushPoint, CSelector::kHitStartTyping},
      {"up arrow", kArrowUpPoint, CSelector::kHitPage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    selector_.ResetSelection();
    selector_.ShowLastPage();
    ASSERT_EQ(selector_.IsHitBy(PencilPoint(0)), CSelector::kHitPencil);
    StartQueuedClip();
    ASSERT_TRUE(sound_.IsSoundPlaying(CSelector::kDeleteQuestionClip));
    EXPECT_EQ(selector_.IsHitBy(c.click), c.result);
    EXPECT_FALSE(selector_.HasDeleteMark());
    EXPECT_FALSE(sound_.IsSoundPlaying(CSelector::kDeleteQuestionClip));
  }
  EXPECT_EQ(ListBytes(), list);
}

}  // namespace
}  // namespace selectortest
