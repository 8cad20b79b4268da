/*
 * Builds message strings from lists of numbers and texts, allocates labelled blocks and edits
 * names and paths. A list passes through FormatMessageItems uncut; ShowMessageItems then shortens
 * the text for the message box and BuildStringItems for the caller's buffer. A failed allocation
 * reports itself through the same kind of list, after a log line. The text helpers keep no state
 * between calls; the one shared state is the screen size, 640 by 480 until SetGlobalScreenDim
 * replaces it.
 */
#include "common/utilities.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/debug_log.h"
#include "common/message_box.h"

int gScreenWidth = 640;
int gScreenHeight = 480;

namespace {

constexpr long long kTextCode = -1;
constexpr long long kTwoDigitCode = -2;
constexpr const char* kNoMemoryText = "Cannot allocate memory.\n";

void AppendValue(std::string& text, const MessageItem& value) {
  if (value.IsText()) {
    text += value.Text();
  } else {
    text += std::to_string(value.Number());
  }
}

bool IsPathSeparator(char c) { return c == '\\' || c == '/'; }

void* AllocateBlock(unsigned flags, std::size_t size) {
  // The limit is checked before the allocator sees the size: a caller's -1 turned into size_t ends
  // here as null.
  if (size > kMaxAllocationSize) return nullptr;
  // A request for nothing still gets a block of its own, so a null result
  // always means failure.
  const std::size_t bytes = size == 0 ? 1 : size;
  return (flags & GMEM_ZEROINIT) != 0 ? std::calloc(1, bytes) : std::malloc(bytes);
}

}  // namespace

std::string FormatMessageItems(int count, std::span<const MessageItem> items, bool lineBreaks) {
  std::string text;
  auto item = items.begin();
  // `count` counts passes, not elements: a code with its value moves `item` twice in one pass. The
  // list -2, 5, 12 with a count of 2 reads three elements and gives "0512" without line breaks.
  for (int n = 0; n < count && item != items.end(); ++n) {
    const MessageItem& code = *item++;
    if (code.IsText()) {
      if (lineBreaks) text += '\n';
      text += code.Text();
      continue;
    }
    // A code below -2 matches neither branch below: it adds no text but still uses up one pass.
    const long long value = code.Number();
    if (value == kTextCode || value == kTwoDigitCode) {
      if (item == items.end()) break;
      const MessageItem& argument = *item++;
      if (value == kTextCode) {
        if (lineBreaks) text += '\n';
      } else if (!argument.IsText() && argument.Number() < 10) {
        text += '0';
      }
      AppendValue(text, argument);
    } else if (value >= 0) {
      if (lineBreaks) text += '\n';
      text += std::to_string(value);
    }
  }
  return text;
}

int ShowMessageItems(int count, std::span<const MessageItem> items) {
  std::string text = FormatMessageItems(count, items, true);
  if (text.size() > kMessageListSize - 1) text.resize(kMessageListSize - 1);
  return ShowMessageBox(text.c_str(), 0, 0);
}

char* BuildStringItems(char* destination, std::size_t size, int count, std::span<const MessageItem> items) {
  if (destination == nullptr || size == 0) return destination;
  // Clearing first puts the terminator in place: the copy below takes at most size-1 bytes, so the
  // last byte stays zero. It also means that no item may point into `destination`, as its text
  // would be wiped before it is read.
  std::memset(destination, 0, size);
  const std::string text = FormatMessageItems(count, items, false);
  const std::size_t length = text.size() < size - 1 ? text.size() : size - 1;
  std::memcpy(destination, text.data(), length);
  return destination;
}

void* AllocMemory(std::size_t size, const char* label) { return AllocMemoryEx(GMEM_FIXED, size, label); }

void* AllocMemory(std::size_t size, const char* label, const char* secondLabel) {
  void* block = AllocateBlock(GMEM_FIXED, size);
  if (block == nullptr) {
    LogLine("AllocMemory failed: ", size, " bytes for ", label ? label : "", " ", secondLabel ? secondLabel : "");
    // Three pairs make a count of 3, though six elements follow it; MessageItem turns a null label
    // into an empty text.
    ShowMessageList(3, -1, kNoMemoryText, -1, label, -1, secondLabel);
  }
  return block;
}

void* AllocMemoryEx(unsigned flags, std::size_t size, const char* label) {
  void* block = AllocateBlock(flags, size);
  if (block == nullptr) {
    LogLine("AllocMemory failed: ", size, " bytes for ", label ? label : "");
    ShowMessageList(2, -1, kNoMemoryText, -1, label);
  }
  return block;
}

void FreeMemory(void* block) { std::free(block); }

const char* GetFileNameFromPath(const char* path) {
  if (path == nullptr) return "";
  const char* tail = path;
  for (const char* p = path; *p != '\0'; ++p) {
    if (IsPathSeparator(*p)) tail = p + 1;
  }
  return tail;
}

char* GetFileNameFromPath(char* path) {
  if (path == nullptr) return nullptr;
  // The cast picks the const overload, which finds the tail; without it this function would call
  // itself without end. The offset is then applied to the writable pointer.
  return path + (GetFileNameFromPath(static_cast<const char*>(path)) - path);
}

char GetFileNameInitial(const char* path) { return GetFileNameFromPath(path)[0]; }

std::string ShownFileName(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

char* MakeNumberedName(char* destination, std::size_t size, const char* prefix, int number, const char* suffix) {
  if (destination == nullptr || size == 0) return destination;
  std::snprintf(destination, size, "%s%d%s", prefix ? prefix : "", number, suffix ? suffix : "");
  return destination;
}

void MakeUpperCase(char* string) {
  if (string == nullptr) return;
  for (char* p = string; *p != '\0'; ++p) {
    if (*p >= 'a' && *p <= 'z') *p = static_cast<char>(*p - 'a' + 'A');
  }
}

void UnderscoresToSpaces(char* string) {
  if (string == nullptr) return;
  for (char* p = string; *p != '\0'; ++p) {
    if (*p == '_') *p = ' ';
  }
}

char FirstChar(const char* string) { return string == nullptr ? '\0' : string[0]; }

const char* GetMonthName(int month) {
  static constexpr const char* kMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                "Jul", "Aug", "Sept", "Oct", "Nov", "Dec"};
  if (month < 1 || month > 12) return "N/A";
  return kMonthNames[month - 1];
}

void SetGlobalScreenDim(int width, int height) {
  gScreenWidth = width;
  gScreenHeight = height;
}
