// The list file's reading and edits, checked byte for byte on small files.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "players/list/list_file.h"
#include "tests/support/temp_dir.h"

namespace {

// A list file in memory: the bytes written to a temporary stream opened for
// update, as the selector holds its list.
class ListBytes {
 public:
  // The position is left behind the last byte, so the functions under test have to go to the start
  // by themselves. The flush also allows reading after the writes, which a stream opened for
  // update does not permit directly.
  explicit ListBytes(const std::string& bytes) : file_(std::tmpfile()) {
    std::fwrite(bytes.data(), 1, bytes.size(), file_);
    std::fflush(file_);
  }
  ~ListBytes() { std::fclose(file_); }
  // Two copies would close the same stream twice.
  ListBytes(const ListBytes&) = delete;
  ListBytes& operator=(const ListBytes&) = delete;

  std::FILE* get() const { return file_; }
  // Reads the whole stream back, past any "!" too, so that padding and leftovers can be compared.
  // It is const but moves the stream's position.
  std::string Bytes() const {
    std::fflush(file_);
    std::fseek(file_, 0, SEEK_END);
    const long size = std::ftell(file_);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    std::fseek(file_, 0, SEEK_SET);
    const std::size_t read = std::fread(bytes.data(), 1, bytes.size(), file_);
    bytes.resize(read);
    return bytes;
  }

 private:
  std::FILE* file_;
};

// Reads one page from a fresh copy of the bytes. At most `rows` names come back, each as its row
// holds it, so a long name would come back cut.
std::vector<std::string> Names(const std::string& bytes, int first = 0, int rows = 9) {
  ListBytes list(bytes);
  std::vector<ListRow> page(static_cast<std::size_t>(rows));
  const int filled = ReadListPage(list.get(), first, page);
  std::vector<std::string> names;
  for (int i = 0; i < filled; ++i) names.emplace_back(page[static_cast<std::size_t>(i)].name.data());
  return names;
}

// Gives " N0# N1# ... N9#!", one name more than a page of nine rows can show.
std::string TenNames() {
  std::string bytes;
  for (int i = 0; i < 10; ++i) bytes += " N" + std::to_string(i) + "#";
  return bytes + "!";
}

TEST(ListFileTest, CountsAndReadsEntriesAsTheListEndsThem) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> names;
  };
  // An entry counts once its "#" is read before any "!". In " ANN# BO!B#" the "!" comes before the
  // "#" of BO, so only ANN counts; in " ANN# # BOB#!" the lone "#" makes a third entry with an
  // empty name.
  const Case cases[] = {
      {"empty file", "", {}},
      {"\"!\" alone", "!", {}},
      {"blanks then \"!\"", "     !", {}},
      {"one name", " ANN#!", {"ANN"}},
      {"no blanks between entries", "ANN#BOB#!", {"ANN", "BOB"}},
      {"no \"!\": the end of the file ends the list", " ANN# BOB#", {"ANN", "BOB"}},
      {"a name no \"#\" ended is not an entry", " ANN# BO", {"ANN"}},
      {"a name \"!\" cut short is not an entry", " ANN# BO!B#", {"ANN"}},
      {"nothing after \"!\" counts", " ANN#! BOB#", {"ANN"}},
      {"\"#\" alone is an empty entry", " ANN# # BOB#!", {"ANN", "", "BOB"}},
      {"line breaks and tabs are blanks", "\r\n ANN\t#\n BOB #\r\n!\r\n", {"ANN", "BOB"}},
      {"words joined with one blank", " MARY  \n JO#!", {"MARY JO"}},
      {"padding left by deletions", "   ANN#  BOB#!      ", {"ANN", "BOB"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ListBytes list(c.bytes);
    // The count and the page reader must agree on what an entry is, empty names included.
    EXPECT_EQ(CountListNames(list.get()), static_cast<int>(c.names.size()));
    EXPECT_EQ(Names(c.bytes), c.names);
  }
}

TEST(ListFileTest, PagesSkipEntriesAndRememberTheirIndex) {
  ListBytes list(TenNames());
  std::vector<ListRow> page(9);
  // The last page of ten names starts at name 2 and leaves a row free.
  ASSERT_EQ(ReadListPage(list.get(), 2, page), 8);
  for (int row = 0; row < 8; ++row) {
    EXPECT_EQ(std::string(page[static_cast<std::size_t>(row)].name.data()), "N" + std::to_string(row + 2));
    // The index is the entry's place in the file, not on the page: row 0 of this page is entry 2.
    // It is the number RemoveListEntry takes.
    EXPECT_EQ(page[static_cast<std::size_t>(row)].index, row + 2);
  }
  // A row without an entry has index -1 and an empty name.
  EXPECT_EQ(page[8].index, -1);
  EXPECT_STREQ(page[8].name.data(), "");

  // The same page is used again, so the row cleared before must now be filled, and the next call
  // must clear what this one leaves.
  EXPECT_EQ(ReadListPage(list.get(), 0, page), 9);
  EXPECT_EQ(page[8].index, 8);
  // Past the end, every row is cleared.
  EXPECT_EQ(ReadListPage(list.get(), 10, page), 0);
  EXPECT_EQ(page[0].index, -1);
  EXPECT_STREQ(page[0].name.data(), "");
  EXPECT_EQ(ReadListPage(list.get(), 99, page), 0);
}

TEST(ListFileTest, RowsHoldFourteenCharactersAndFlagWhatTheyCannotHold) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string shown;
    bool cut;
  };
  // A zero byte would end the row's text early, so it is shown as "?" and the row is flagged as
  // cut. That case gives the length 5 because the string constant would otherwise stop at its
  // zero.
  const Case cases[] = {
      {"twelve typed characters", " ABCDEFGHIJKL#", "ABCDEFGHIJKL", false},
      {"fourteen fit the row", " ABCDEFGHIJKLMN#", "ABCDEFGHIJKLMN", false},
      {"fifteen are cut", " ABCDEFGHIJKLMNO#", "ABCDEFGHIJKLMN", true},
      {"a very long name", " " + std::string(5000, 'X') + "#", std::string(14, 'X'), true},
      {"a zero byte", std::string(" A\0B#", 5), "A?B", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The second entry shows that reading goes on to the long name's "#" and does not take the
    // characters that did not fit for a new entry.
    ListBytes list(c.bytes + " NEXT#!");
    std::vector<ListRow> page(9);
    // The row after a long one is still its own entry.
    ASSERT_EQ(ReadListPage(list.get(), 0, page), 2);
    EXPECT_EQ(std::string(page[0].name.data()), c.shown);
    EXPECT_EQ(page[0].cut, c.cut);
    EXPECT_STREQ(page[1].name.data(), "NEXT");
    EXPECT_FALSE(page[1].cut);
  }
}

TEST(ListFileTest, AppendWritesAtTheEndMark) {
  struct Case {
    const char* name;
    std::string before;
    const char* added;
    std::string after;
  };
  // The new entry is a blank, the name and "#!", written right after the last "#", or at the "!"
  // when only blanks come before it. Nothing is inserted or cut off: in " BOB#!garbage" the six
  // bytes " ANN#!" cover "!garba" and leave "ge". The file grows only when the bytes already there
  // are too few.
  const Case cases[] = {
      {"empty file", "", "ANN", " ANN#!"},
      {"\"!\" alone", "!", "ANN", " ANN#!"},
      {"after a name", " BOB#!", "ANN", " BOB# ANN#!"},
      {"typed blank kept as \"_\"", " BOB#!", "MARY_JO", " BOB# MARY_JO#!"},
      {"no \"!\": at the end", " BOB#", "ANN", " BOB# ANN#!"},
      {"padding after the \"!\" is written over", "  BOB#!  ", "ANN", "  BOB# ANN#!"},
      {"a short name leaves the last blanks", " !    ", "X", "  X#! "},
      {"the only player deleted, then a new one", " !    ", "ANN", "  ANN#!"},
      {"what follows the \"!\" stays after the new one", " BOB#!garbage", "ANN", " BOB# ANN#!ge"},
      {"leftover before \"!\" does not join the name", " BOB# XY!", "ANN", " BOB# ANN#!"},
      {"leftover without \"!\" does not join the name", " BOB# XYZZYXYZZY", "ANN", " BOB# ANN#!XYZZY"},
      {"leftover with no entry before it", "JUNK", "ANN", " ANN#!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ListBytes list(c.before);
    // Leftover text is not an entry, so the count must rise by exactly one even where the new name
    // overwrites some.
    const int count = CountListNames(list.get());
    ASSERT_TRUE(AppendListName(list.get(), c.added));
    EXPECT_EQ(list.Bytes(), c.after);
    EXPECT_EQ(CountListNames(list.get()), count + 1);
    EXPECT_TRUE(FindListName(list.get(), c.added));
  }
}

TEST(ListFileTest, AppendRefusesNamesThatWouldNotReadBack) {
  // A "#" inside the name would split it into two entries and a "!" would end the list early.
  // Blanks and tabs are refused as well; a typed blank is stored as "_".
  for (const char* name : {"", "A B", "A#B", "A!", "A\tB"}) {
    SCOPED_TRACE(name);
    ListBytes list(" BOB#!");
    EXPECT_FALSE(AppendListName(list.get(), name));
    // The refusal comes before anything is written.
    EXPECT_EQ(list.Bytes(), " BOB#!");
  }
  ListBytes list(" BOB#!");
  EXPECT_FALSE(AppendListName(list.get(), nullptr));
  EXPECT_FALSE(AppendListName(nullptr, "ANN"));
}

TEST(ListFileTest, RemoveMovesTheRestUpAndKeepsTheSize) {
  const std::string three = " ANN# BOB# CY#!";
  struct Case {
    const char* name;
    std::string before;
    int index;
    std::string after;
  };
  // Only the name and its "#" go; the blank before them stays. Taking BOB from the middle of "
  // ANN# BOB# CY#!" moves " CY#!" up by 4 bytes, and 4 blanks fill the gap behind the "!". Text
  // that already followed the "!" does not move: " ANN#!xyz" becomes " !    xyz".
  const Case cases[] = {
      {"the only player", " ANN#!", 0, " !    "},
      {"first", three, 0, "  BOB# CY#!    "},
      {"middle", three, 1, " ANN#  CY#!    "},
      {"last", three, 2, " ANN# BOB# !   "},
      {"no \"!\"", " ANN# BOB#", 0, "  BOB#    "},
      {"what follows the \"!\" stays in place", " ANN#!xyz", 0, " !    xyz"},
      {"an empty entry", " ANN# # BOB#!", 1, " ANN#  BOB#! "},
      {"a cut name goes whole", " " + std::string(20, 'X') + "# BOB#!", 0, "  BOB#!" + std::string(21, ' ')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ListBytes list(c.before);
    const int count = CountListNames(list.get());
    ASSERT_TRUE(RemoveListEntry(list.get(), c.index));
    EXPECT_EQ(list.Bytes(), c.after);
    // The removed bytes become padding that a later append can write over.
    EXPECT_EQ(list.Bytes().size(), c.before.size());
    EXPECT_EQ(CountListNames(list.get()), count - 1);
  }
  // Index 3 is the first one past the three entries.
  for (int index : {-1, 3, 100}) {
    SCOPED_TRACE(index);
    ListBytes list(three);
    EXPECT_FALSE(RemoveListEntry(list.get(), index));
    EXPECT_EQ(list.Bytes(), three);
  }
}

TEST(ListFileTest, DeletionsThenAdditionsReuseThePadding) {
  ListBytes list(" ANN# BOB# CY#!");
  // The later entry goes first, because removing entry 0 would turn BOB into entry 0 and CY into
  // entry 1.
  ASSERT_TRUE(RemoveListEntry(list.get(), 1));
  ASSERT_TRUE(RemoveListEntry(list.get(), 0));
  EXPECT_EQ(list.Bytes(), "   CY#!        ");
  // " DAN#!" takes the "!" and 5 of the 8 blanks behind it, so the size stays 15.
  ASSERT_TRUE(AppendListName(list.get(), "DAN"));
  EXPECT_EQ(list.Bytes(), "   CY# DAN#!   ");
  // Only 3 blanks are left, and " EVE#!" needs 6 bytes from the "!" on, so the file grows by 2 to
  // 17.
  ASSERT_TRUE(AppendListName(list.get(), "EVE"));
  EXPECT_EQ(list.Bytes(), "   CY# DAN# EVE#!");
  EXPECT_EQ(Names(list.Bytes()), (std::vector<std::string>{"CY", "DAN", "EVE"}));
}

TEST(ListFileTest, FindComparesWholeNames) {
  ListBytes list(" ANN# MARY_JO# " + std::string(20, 'Z') + "#!  BOB#");
  EXPECT_TRUE(FindListName(list.get(), "ANN"));
  EXPECT_TRUE(FindListName(list.get(), "MARY_JO"));
  // Parts of a name, longer names and other letter case do not match, and BOB stands after the
  // "!". The 14 Z are what a row would show of the 20, so the search must compare the full entry
  // and not the cut text.
  for (const char* name : {"AN", "ANNA", "ann", "MARY", "BOB", "", "ZZZZZZZZZZZZZZ"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(FindListName(list.get(), name));
  }
  EXPECT_TRUE(FindListName(list.get(), std::string(20, 'Z').c_str()));
  EXPECT_FALSE(FindListName(list.get(), nullptr));
  EXPECT_FALSE(FindListName(nullptr, "ANN"));
}

TEST(ListFileTest, HugeFilesAreReadOnlyUpToTheLimit) {
  // Junk without "#" or "!": no names, and no end the list could grow at.
  ListBytes junk(std::string(static_cast<std::size_t>(2 * kMaxListFileBytes), 'A'));
  EXPECT_EQ(CountListNames(junk.get()), 0);
  EXPECT_FALSE(AppendListName(junk.get(), "ANN"));
  EXPECT_EQ(junk.Bytes().size(), static_cast<std::size_t>(2 * kMaxListFileBytes));

  // A file of "#": the entries within the limit count.
  ListBytes hashes(std::string(static_cast<std::size_t>(2 * kMaxListFileBytes), '#'));
  // Each "#" is an empty entry of one byte, so the limit in bytes is also the number of entries.
  EXPECT_EQ(CountListNames(hashes.get()), kMaxListFileBytes);
  std::vector<ListRow> page(9);
  EXPECT_EQ(ReadListPage(hashes.get(), static_cast<int>(kMaxListFileBytes), page), 0);
  // Removing moves only what lies within the limit; the size stays.
  ASSERT_TRUE(RemoveListEntry(hashes.get(), 0));
  const std::string after = hashes.Bytes();
  ASSERT_EQ(after.size(), static_cast<std::size_t>(2 * kMaxListFileBytes));
  // The entries within the limit move up by one byte and a blank fills its last byte. The first
  // byte past the limit keeps its "#".
  EXPECT_EQ(after[static_cast<std::size_t>(kMaxListFileBytes) - 1], ' ');
  EXPECT_EQ(after[static_cast<std::size_t>(kMaxListFileBytes)], '#');

  // An end mark early in a huge file is found.
  ListBytes early(" BOB#!" + std::string(static_cast<std::size_t>(2 * kMaxListFileBytes), 'x'));
  // The size of the file does not matter when the "!" lies within the limit: the new entry covers
  // the "!" and five of the x.
  ASSERT_TRUE(AppendListName(early.get(), "ANN"));
  EXPECT_EQ(early.Bytes().substr(0, 12), " BOB# ANN#!x");
}

TEST(ListFileTest, AStreamOpenedForReadingIsNeverChanged) {
  testsupport::TempDir dir("listfile");
  const std::filesystem::path path = dir.Write("players.dat", " ANN# BOB#!");
  // Opened for reading only, so every write to it fails; the edits must report that and not claim
  // success.
  std::FILE* file = std::fopen(path.string().c_str(), "r");
  ASSERT_NE(file, nullptr);
  EXPECT_FALSE(AppendListName(file, "CY"));
  EXPECT_FALSE(RemoveListEntry(file, 0));
  // The stream still reads after the failed writes.
  EXPECT_EQ(CountListNames(file), 2);
  EXPECT_TRUE(FindListName(file, "BOB"));
  std::fclose(file);
  // Read again through a second stream, to see what is on the disk and not what the first stream
  // may hold.
  std::ifstream in(path, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), " ANN# BOB#!");
}

TEST(ListFileTest, EditsReplaceTheFileWholeOrLeaveIt) {
  testsupport::TempDir dir("listfile");
  // The zero bytes and the text behind them would be lost if the copy were made as a zero-ended
  // string.
  const std::filesystem::path path = dir.Write("players.dat", " ANN# BOB#!" + std::string(3, '\0') + "tail");
  // Opens the path anew at each call, so it sees the file that the last edit put in place.
  const auto bytes = [&path] {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  // Counts the entries in the directory; 1 means that no working copy was left beside the list.
  const auto files = [&dir] {
    return std::distance(std::filesystem::directory_iterator(dir.Path()), std::filesystem::directory_iterator());
  };
  // The edits work on a copy of what the open stream reads, every byte of it.
  std::FILE* list = std::fopen(path.string().c_str(), "r");
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(EditListFile(path.string(), list, [](std::FILE* copy) { return RemoveListEntry(copy, 0); }));
  std::fclose(list);
  EXPECT_EQ(bytes(), "  BOB#!    " + std::string(3, '\0') + "tail");

  // A failed edit leaves the file as it was and no copy behind.
  list = std::fopen(path.string().c_str(), "r");
  ASSERT_NE(list, nullptr);
  // The callback's false return decides: there is no entry 5, and the name in the next call has a
  // blank. With no stream to copy, the edit fails even though its callback would return true.
  EXPECT_FALSE(EditListFile(path.string(), list, [](std::FILE* copy) { return RemoveListEntry(copy, 5); }));
  EXPECT_FALSE(EditListFile(path.string(), list, [](std::FILE* copy) { return AppendListName(copy, "NOT ONE"); }));
  EXPECT_FALSE(EditListFile(path.string(), nullptr, [](std::FILE*) { return true; }));
  // The same stream has been through failed edits by now, and this one must still start from the
  // whole list.
  ASSERT_TRUE(EditListFile(path.string(), list, [](std::FILE* copy) { return AppendListName(copy, "CY"); }));
  std::fclose(list);
  // " CY#!" covers exactly the "!" and the four blanks of the earlier removal, so the zero bytes
  // keep their place.
  EXPECT_EQ(bytes(), "  BOB# CY#!" + std::string(3, '\0') + "tail");
  EXPECT_EQ(files(), 1);
}

TEST(ListFileTest, NoStreamReadsAsAnEmptyList) {
  std::vector<ListRow> page(9);
  // A stale index, to show that the rows are cleared even when there is no stream to read.
  page[0].index = 4;
  EXPECT_EQ(CountListNames(nullptr), 0);
  EXPECT_EQ(ReadListPage(nullptr, 0, page), 0);
  EXPECT_EQ(page[0].index, -1);
  EXPECT_FALSE(RemoveListEntry(nullptr, 0));
}

}  // namespace
