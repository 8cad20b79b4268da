// Small helpers the whole program shares: messages built from lists of items,
// labelled allocation of large blocks, path tails, numbered names, month
// names and the screen size used to centre printed pictures.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <memory>
#include <span>
#include <string>

// ---------------------------------------------------------------------------
// Messages built from a list of items.
//
// A list is a count of items followed by the items. Each item is a code,
// sometimes followed by a value:
//   -1, text    the text
//   -2, number  the number in decimal, with a leading "0" when below 10
//   0 or above  the code itself in decimal
//   below -2    nothing
// In a message list the text of -1 and the number of a plain code each begin
// on a new line. The count says how many items (a code with its value counts
// as one) are used; the list ends early when the values run out. A text
// where a code belongs reads as -1 with that text, and a number where a text
// belongs is written in decimal, so a mistyped list still shows everything it holds.

// One item of a list: a number or a text. Built implicitly from the
// arguments of ShowMessageList and BuildString.
class MessageItem {
 public:
  template <std::integral Number>
  MessageItem(Number number) : number_(static_cast<long long>(number)) {}  // NOLINT: implicit by design
  MessageItem(const char* text) : text_(text ? text : ""), isText_(true) {}  // NOLINT
  MessageItem(const std::string& text) : text_(text.c_str()), isText_(true) {}  // NOLINT

  bool IsText() const { return isText_; }
  long long Number() const { return number_; }
  const char* Text() const { return text_; }

 private:
  long long number_ = 0;
  const char* text_ = "";
  bool isText_ = false;
};

// The program's message texts hold at most 499 characters (a buffer of 500).
inline constexpr std::size_t kMessageListSize = 500;

// The text of a list, with line breaks (message list) or without (BuildString).
// Not cut: the callers below cut it to their sizes.
std::string FormatMessageItems(int count, std::span<const MessageItem> items, bool lineBreaks);
int ShowMessageItems(int count, std::span<const MessageItem> items);
char* BuildStringItems(char* destination, std::size_t size, int count, std::span<const MessageItem> items);

// Shows the list's text, cut to 499 characters, in the program's message box
// (no exit on abort, no Retry). Returns the button.
//   ShowMessageList(2, -1, "Cannot allocate memory.\n", -1, label);
template <typename... Items>
int ShowMessageList(int count, const Items&... items) {
  const std::array<MessageItem, sizeof...(Items)> list{MessageItem(items)...};
  return ShowMessageItems(count, list);
}

// Clears `size` bytes of `destination` and writes the list's text there
// without line breaks, cut to size-1 characters. Returns `destination`.
//   BuildString(name, sizeof name, 3, -1, "page", -2, 7, -1, ".bmp");  // "page07.bmp"
template <typename... Items>
char* BuildString(char* destination, std::size_t size, int count, const Items&... items) {
  const std::array<MessageItem, sizeof...(Items)> list{MessageItem(items)...};
  return BuildStringItems(destination, size, count, list);
}

// ---------------------------------------------------------------------------
// Large blocks with a labelled failure message.

// Allocation flags of AllocMemoryEx, with the values the callers pass. Only
// zero-initialisation changes anything here; every block is fixed in place.
enum : unsigned { GMEM_FIXED = 0x0000, GMEM_MOVEABLE = 0x0002, GMEM_ZEROINIT = 0x0040, GHND = 0x0042, GPTR = 0x0040 };

// Requests above this size fail at once with the message: no block of the
// program comes near it, so such a size can only come from a corrupt file or
// a negative number turned unsigned.
inline constexpr std::size_t kMaxAllocationSize = std::size_t{1} << 30;

// A block of `size` bytes (contents undefined), or null after showing
// "Cannot allocate memory.\n" and the label. Free it with FreeMemory.
void* AllocMemory(std::size_t size, const char* label);
// As AllocMemory, showing both labels on failure.
void* AllocMemory(std::size_t size, const char* label, const char* secondLabel);
// As AllocMemory with allocation flags: GMEM_ZEROINIT clears the block.
void* AllocMemoryEx(unsigned flags, std::size_t size, const char* label);
// Frees a block of the three functions above; null is ignored.
void FreeMemory(void* block);

// Owns a block of AllocMemory for code that frees it at the end of a scope.
struct FreeMemoryDeleter {
  void operator()(void* block) const { FreeMemory(block); }
};
using MemoryBlock = std::unique_ptr<void, FreeMemoryDeleter>;

// ---------------------------------------------------------------------------
// Strings and paths. Paths are the program's Windows-style names; "/" is
// taken as a separator too, for paths that come from the system.

// The tail of `path` after its last separator: an empty string when the
// path ends with one, the whole path when it has none.
const char* GetFileNameFromPath(const char* path);
char* GetFileNameFromPath(char* path);
// The first character after the last separator, or the first character of a
// path without one; 0 for an empty path.
char GetFileNameInitial(const char* path);

// A file name as messages show it: the root and the name as the program
// formed them, every "\" a "/", as the name lies on a Linux disk
// ("./bitmap/art/bkgd02.jpg", "/srv/wimbel2/audio/df/l42001.wav").
std::string ShownFileName(std::string path);

// Writes prefix, number in decimal and suffix into `destination`, cut to
// size-1 characters. Returns `destination`.
char* MakeNumberedName(char* destination, std::size_t size, const char* prefix, int number, const char* suffix);
template <std::size_t N>
char* MakeNumberedName(char (&destination)[N], const char* prefix, int number, const char* suffix) {
  return MakeNumberedName(destination, N, prefix, number, suffix);
}

// In place: letters a-z become A-Z (other bytes stay).
void MakeUpperCase(char* string);
// In place: every "_" becomes a blank.
void UnderscoresToSpaces(char* string);
// The first character, 0 for an empty string.
char FirstChar(const char* string);

// "Jan" ... "Dec" for 1 to 12 (September is "Sept"), "N/A" otherwise.
const char* GetMonthName(int month);

// ---------------------------------------------------------------------------
// The screen size, used to centre the printed picture.
extern int gScreenWidth;
extern int gScreenHeight;
void SetGlobalScreenDim(int width, int height);
