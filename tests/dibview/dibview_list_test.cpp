// The viewer's list reader: the tag, the count and the names, what it keeps
// of lists longer or shorter than their count, and lists it cannot show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play/dibview/dibview_list.h"
#include "tests/common/text_file.h"

namespace {

using Status = DibViewList::Status;

// `count` numbered names, "bitmap\p<n>.jpg" from 1.
std::vector<std::string> Names(int count) {
  std::vector<std::string> names;
  for (int i = 1; i <= count; ++i) names.push_back("bitmap\\p" + std::to_string(i) + ".jpg");
  return names;
}

// The head goes in as given, so each case picks its own line ending after the tag, while the names
// here end in "\r\n". A head with "\n" therefore mixes both endings in one text.
std::string Text(const std::string& head, const std::vector<std::string>& names) {
  std::string text = head;
  for (const std::string& name : names) text += name + "\r\n";
  return text;
}

DibViewList Read(const std::string& text) {
  const testsupport::TextFile file(text);
  // EXPECT and not ASSERT, because ASSERT returns without a value and this helper must return a
  // list. After a failure the reader still gets the null file, which NoFileIsNoTag expects it to
  // answer with kNoTag.
  EXPECT_NE(file.get(), nullptr);
  return ReadDibViewList(file.get());
}

TEST(DibViewList, TheCountAndTheNamesAfterTheTag) {
  struct Case {
    const char* name;
    std::string text;
    Status status;
    // The number the text states, not the size of `names`: 250 where 200 names are kept, 5 where 2
    // are given, -2 where there are none.
    int count;
    std::vector<std::string> names;
  };
  // substr gives back all 600 characters if the limit lies above them, so this must stay longer
  // than kDibViewNameSize - 1 for the case to test any cutting.
  const std::string longName(600, 'x');
  const Case cases[] = {
      {"three names", Text("#NUMDIBS 3\r\n", Names(3)), Status::kRead, 3, Names(3)},
      {"the tag after other words", Text("; pictures\n#OTHER 5\n#NUMDIBS 2\n", Names(2)), Status::kRead, 2, Names(2)},
      {"250 names: the first 200", Text("#NUMDIBS 250\n", Names(250)), Status::kRead, 250, Names(200)},
      {"a count above the names given", Text("#NUMDIBS 5\n", Names(2)), Status::kRead, 5, Names(2)},
      {"names beyond the count", Text("#NUMDIBS 1\n", Names(3)), Status::kRead, 1, Names(1)},
      {"a name too long is cut", "#NUMDIBS 1\n" + longName + "\n", Status::kRead, 1,
       {longName.substr(0, kDibViewNameSize - 1)}},
      {"no tag", Text("#NUMDIB 3\n", Names(3)), Status::kNoTag, 0, {}},
      {"an empty file", "", Status::kNoTag, 0, {}},
      {"a count of 0", Text("#NUMDIBS 0\n", Names(3)), Status::kNoNames, 0, {}},
      {"a count below 0", Text("#NUMDIBS -2\n", Names(3)), Status::kNoNames, -2, {}},
      {"no number after the tag", Text("#NUMDIBS\n", Names(3)), Status::kNoNames, 0, {}},
      {"a count and no name", "#NUMDIBS 4\n", Status::kNoNames, 4, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DibViewList list = Read(c.text);
    EXPECT_EQ(list.status, c.status);
    EXPECT_EQ(list.count, c.count);
    EXPECT_EQ(list.names, c.names);
  }
}

TEST(DibViewList, NoFileIsNoTag) { EXPECT_EQ(ReadDibViewList(nullptr).status, Status::kNoTag); }

}  // namespace
