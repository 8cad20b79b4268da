/*
 * Checks the small helpers for text, memory, month names and paths. Most of the weight lies on the
 * item lists that BuildString and ShowMessageList share: a code of -1 announces a text, -2 a
 * number of at least two digits, and a value of zero or more shows itself. Tables run the vector
 * forms of both, and separate tests pass real argument lists. Message boxes, the reports of failed
 * allocations among them, are read back from standard error.
 */
#include "common/utilities.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The count is kept apart from the items so that the two can disagree. It counts shown entries,
// not values: {-1, "page", -2, 7, -1, ".bmp"} is a count of 3.
struct ListCase {
  const char* name;
  int count;
  std::vector<MessageItem> items;
  std::string expected;
};

// Runs BuildString with `size` inside a larger buffer, so a write past the
// size or a byte left uncleared shows.
std::string Build(const ListCase& c, std::size_t size) {
  // The size passed in must be from 1 to 96. With 0 nothing would be written, and strlen would run
  // through the fill without finding a zero.
  char buffer[96];
  std::memset(buffer, 'Z', sizeof buffer);
  char* result = BuildStringItems(buffer, size, c.count, c.items);
  EXPECT_EQ(result, buffer);
  const std::size_t length = std::strlen(buffer);
  EXPECT_LT(length, size);
  // The whole rest of the size is cleared, not just the one byte after the text.
  for (std::size_t i = length; i < size; ++i) EXPECT_EQ(buffer[i], '\0') << "byte " << i;
  for (std::size_t i = size; i < sizeof buffer; ++i) EXPECT_EQ(buffer[i], 'Z') << "byte " << i;
  return std::string(buffer, length);
}

TEST(BuildString, EncodesItems) {
  // A code that shows nothing still uses up one of the count, and so does a null text. The list
  // ends at the count or at the last item, whichever comes first, and a code left without its
  // value adds nothing. Two digits is a minimum, so 123 is not cut.
  const std::vector<ListCase> cases = {
      {"text", 1, {-1, "abc"}, "abc"},
      {"two digits below 10", 1, {-2, 7}, "07"},
      {"two digits of 0", 1, {-2, 0}, "00"},
      {"two digits from 10", 1, {-2, 12}, "12"},
      {"three digits", 1, {-2, 123}, "123"},
      {"plain value, no line break", 2, {5, 0}, "50"},
      {"file name from items", 3, {-1, "page", -2, 7, -1, ".bmp"}, "page07.bmp"},
      {"other negative codes show nothing", 3, {-5, -1, "x", -100}, "x"},
      {"count below the items", 1, {-1, "a", -1, "b"}, "a"},
      {"count above the items", 3, {-1, "a"}, "a"},
      {"code without its value", 2, {-1, "a", -1}, "a"},
      {"zero count", 0, {-1, "a"}, ""},
      {"negative count", -3, {-1, "a"}, ""},
      {"text where a code belongs", 2, {"abc", 4}, "abc4"},
      {"number where a text belongs", 1, {-1, 42}, "42"},
      {"null text", 2, {-1, static_cast<const char*>(nullptr), -1, "b"}, "b"},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Build(c, 64), c.expected);
  }
}

TEST(BuildString, CutsAtTheSize) {
  const ListCase c = {"long", 3, {-1, "abcdef", -2, 7, -1, "ghij"}, "abcdef07ghij"};
  // The full text has 12 characters, so 13 is the smallest size that holds it with its closing
  // zero. Size 8 cuts inside the number and leaves "abcdef0"; size 1 leaves an empty string.
  for (std::size_t size : {1u, 2u, 7u, 8u, 9u, 12u, 13u, 14u}) {
    SCOPED_TRACE(size);
    EXPECT_EQ(Build(c, size), c.expected.substr(0, size - 1));
  }
  // A size of zero writes nothing at all.
  char untouched[2] = {'Z', 'Z'};
  BuildString(untouched, 0, 1, -1, "abc");
  EXPECT_EQ(untouched[0], 'Z');
  // A null buffer is handed back as null even though the size is not zero.
  EXPECT_EQ(BuildString(nullptr, 10, 1, -1, "abc"), nullptr);
}

TEST(BuildString, TakesArgumentsOfEveryKind) {
  char name[32];
  const std::string folder = "english";
  const unsigned long page = 3;
  // Four entries from seven arguments of mixed types: the folder, the page as "03", a backslash
  // and a plain 9.
  BuildString(name, sizeof name, 4, -1, folder, -2, page, -1, "\\", 9);
  EXPECT_STREQ(name, "english03\\9");
}

TEST(ShowMessageList, ShowsTheTextWithLineBreaks) {
  const std::string longText(600, 'x');
  // Here a text or a plain value starts on a new line, unlike in BuildString, while a two-digit
  // number joins what stands before it. The limit of 499 characters includes that first line
  // break, which leaves room for 498 of the 600 letters.
  const std::vector<ListCase> cases = {
      {"out of memory", 2, {-1, "Cannot allocate memory.\n", -1, "label"}, "\nCannot allocate memory.\n\nlabel"},
      {"plain value", 1, {42}, "\n42"},
      {"two digits run on", 2, {-2, 3, -2, 45}, "0345"},
      {"other negative code", 2, {-1, "a", -9}, "\na"},
      {"cut to 499 characters", 1, {-1, longText}, "\n" + longText.substr(0, 498)},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.name);
    testing::internal::CaptureStderr();
    EXPECT_EQ(ShowMessageItems(c.count, c.items), 1);
    // The message box adds its own prefix and the final line break, so neither is part of the
    // expected text.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "message box: " + c.expected + "\n");
  }
}

TEST(ShowMessageList, TakesAVariableList) {
  testing::internal::CaptureStderr();
  ShowMessageList(3, -1, "Could not open", -1, std::string("x.dat"), 7);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "message box: \nCould not open\nx.dat\n7\n");
}

TEST(AllocMemory, GivesBlocksAndReportsFailureWithTheLabels) {
  testing::internal::CaptureStderr();
  // A request for zero bytes still gives a real pointer, so null can stand for failure alone.
  MemoryBlock empty(AllocMemory(0, "empty"));
  EXPECT_NE(empty, nullptr);
  MemoryBlock cleared(AllocMemoryEx(GPTR, 4096, "cleared"));
  ASSERT_NE(cleared, nullptr);
  const auto* bytes = static_cast<const unsigned char*>(cleared.get());
  // ASSERT stops at the first byte that is not zero, instead of reporting up to 4096 failures.
  for (int i = 0; i < 4096; ++i) ASSERT_EQ(bytes[i], 0) << "byte " << i;
  // Success must print nothing. This read also ends the capture, which has to happen before the
  // loop below starts another.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

  struct FailureCase {
    const char* name;
    void* (*allocate)();
    std::string expectedStderr;
  };
  // Sizes above kMaxAllocationSize give null and one message box, with each label on its own line.
  // The last case casts -1 to the largest std::size_t, as a negative length would turn out.
  const std::vector<FailureCase> failures = {
      {"one label", [] { return AllocMemory(kMaxAllocationSize + 1, "picture buffer"); },
       "message box: \nCannot allocate memory.\n\npicture buffer\n"},
      {"two labels", [] { return AllocMemory(SIZE_MAX, "sound", "boing.wav"); },
       "message box: \nCannot allocate memory.\n\nsound\nboing.wav\n"},
      {"with flags", [] { return AllocMemoryEx(GMEM_ZEROINIT, static_cast<std::size_t>(-1), "table"); },
       "message box: \nCannot allocate memory.\n\ntable\n"},
  };
  for (const FailureCase& c : failures) {
    SCOPED_TRACE(c.name);
    testing::internal::CaptureStderr();
    EXPECT_EQ(c.allocate(), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.expectedStderr);
  }
  // Passes simply by returning: freeing null is allowed.
  FreeMemory(nullptr);
}

TEST(GetMonthName, NamesMonthsOneToTwelve) {
  // Numbers outside 1 to 12 give "N/A". The extreme ints are there because arithmetic on the month
  // before the range check could overflow.
  const std::vector<std::pair<int, std::string>> cases = {
      {1, "Jan"}, {2, "Feb"}, {3, "Mar"},   {4, "Apr"},   {5, "May"},  {6, "Jun"},       {7, "Jul"},
      {8, "Aug"}, {9, "Sept"}, {10, "Oct"}, {11, "Nov"}, {12, "Dec"}, {0, "N/A"},      {13, "N/A"},
      {-1, "N/A"}, {INT_MIN, "N/A"}, {INT_MAX, "N/A"},
  };
  for (const auto& [month, name] : cases) EXPECT_EQ(GetMonthName(month), name) << "month " << month;
}

struct PathCase {
  const char* path;
  const char* tail;
  char initial;
};

TEST(GetFileNameFromPath, PointsAfterTheLastSeparator) {
  // Both kinds of slash count, even mixed in one path, and the last one decides. A path that ends
  // in a separator has an empty tail, and its initial is the zero character.
  const std::vector<PathCase> cases = {
      {"bitmap\\common\\paused.jpg", "paused.jpg", 'p'},
      {"C:\\Wimbel2\\PLAYDATA\\Anna.REC\\", "", '\0'},
      {"paused.jpg", "paused.jpg", 'p'},
      {"\\Apple.jpg", "Apple.jpg", 'A'},
      {"", "", '\0'},
      {"/home/anna/.local/share/wimbel2/x.wav", "x.wav", 'x'},
      {"D:\\audio/voice\\Hello.wav", "Hello.wav", 'H'},
  };
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.path);
    // A writable copy, because path.data() below has to give a non-const pointer.
    std::string path = c.path;
    const char* tail = GetFileNameFromPath(static_cast<const char*>(path.c_str()));
    EXPECT_STREQ(tail, c.tail);
    // The tail lies inside the caller's buffer, so it can be written through.
    EXPECT_EQ(GetFileNameFromPath(path.data()), path.data() + (tail - path.c_str()));
    EXPECT_EQ(GetFileNameInitial(c.path), c.initial);
  }
  // Null gives an empty string rather than null, so the result can be read without a check.
  EXPECT_STREQ(GetFileNameFromPath(static_cast<const char*>(nullptr)), "");
  EXPECT_EQ(GetFileNameInitial(nullptr), '\0');
}

TEST(MakeNumberedName, JoinsAndCutsAtTheBuffer) {
  char name[16];
  EXPECT_STREQ(MakeNumberedName(name, "pic", 7, ".jpg"), "pic7.jpg");
  EXPECT_STREQ(MakeNumberedName(name, "", -12, ""), "-12");
  // A null prefix or suffix counts as empty.
  EXPECT_STREQ(MakeNumberedName(name, nullptr, 3, nullptr), "3");
  // The guard lies directly behind the eight bytes, so a write one past the end would change it.
  // "picture123.jpg" is cut to the seven characters that fit before the closing zero.
  struct {
    char name[8];
    char guard;
  } small = {{}, 'Z'};
  MakeNumberedName(small.name, "picture", 123, ".jpg");
  EXPECT_STREQ(small.name, "picture");
  EXPECT_EQ(small.guard, 'Z');
}

TEST(StringEdits, WorkInPlace) {
  // An array rather than a pointer to the literal, because the edit writes into it. The byte \xe9
  // lies outside ASCII and must come through unchanged.
  char upper[] = "abc_Xyz 1\xe9!";
  MakeUpperCase(upper);
  EXPECT_STREQ(upper, "ABC_XYZ 1\xe9!");
  char spaced[] = "_a_b__c_";
  UnderscoresToSpaces(spaced);
  // Underscores are replaced one for one, so the doubled one gives two spaces and the length stays
  // the same.
  EXPECT_STREQ(spaced, " a b  c ");
  EXPECT_EQ(FirstChar("Bee"), 'B');
  EXPECT_EQ(FirstChar(""), '\0');
  EXPECT_EQ(FirstChar(nullptr), '\0');
  // Null is accepted by both edits; the test passes if the calls return.
  MakeUpperCase(nullptr);
  UnderscoresToSpaces(nullptr);
}

}  // namespace
