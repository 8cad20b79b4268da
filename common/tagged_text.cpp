#include "common/tagged_text.h"

#include <climits>
#include <cstring>

#include "common/message_box.h"
#include "common/utilities.h"

namespace {

constexpr const char* kStartFindingText =
    "SeekStringOnFile(FILE* file, const char* string, INT seekStartPos, BOOL showErrorMessage/*=FALSE*/, "
    "BOOL trace/*=FALSE*/) - Start finding";
constexpr const char* kNotFoundText =
    "SeekStringOnFile(FILE* file, const char* string, INT seekStartPos, BOOL showErrorMessage/*=FALSE*/, "
    "BOOL trace/*=FALSE*/) could not found";

// The white space of fscanf in the C locale, which the data files were
// written for; fixed here so the user's locale cannot change how a file reads.
bool IsWordSeparator(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(int c) { return c >= '0' && c <= '9'; }

// Holds the stream's lock for a whole read, so the characters can be read
// with getc_unlocked: a catalogue is read a character at a time, and the
// per-character lock of getc would double the cost of every search.
class StreamLock {
 public:
  explicit StreamLock(FILE* file) : file_(file) { flockfile(file_); }
  ~StreamLock() { funlockfile(file_); }
  StreamLock(const StreamLock&) = delete;
  StreamLock& operator=(const StreamLock&) = delete;

 private:
  FILE* file_;
};

// Skips white space; returns the first other character, or EOF.
int SkipSeparators(FILE* file) {
  int c = getc_unlocked(file);
  while (c != EOF && IsWordSeparator(c)) c = getc_unlocked(file);
  return c;
}

// ReadNextWord for a caller that holds the stream's lock.
std::size_t ReadWordLocked(FILE* file, char* buffer, std::size_t size) {
  if (buffer != nullptr && size > 0) buffer[0] = '\0';
  int c = SkipSeparators(file);
  std::size_t length = 0;
  while (c != EOF && !IsWordSeparator(c)) {
    if (buffer != nullptr && length + 1 < size) buffer[length] = static_cast<char>(c);
    ++length;
    c = getc_unlocked(file);
  }
  // Leave the separator unread, as fscanf does, so the position after a tag
  // is the position just after its last character.
  if (c != EOF) std::ungetc(c, file);
  if (buffer != nullptr && size > 0) buffer[length < size ? length : size - 1] = '\0';
  return length;
}

}  // namespace

std::size_t ReadNextWord(FILE* file, char* buffer, std::size_t size) {
  if (file == nullptr) {
    if (buffer != nullptr && size > 0) buffer[0] = '\0';
    return 0;
  }
  StreamLock lock(file);
  return ReadWordLocked(file, buffer, size);
}

bool ReadNextInt(FILE* file, int* value) {
  if (file == nullptr) return false;
  StreamLock lock(file);
  int c = SkipSeparators(file);
  bool negative = false;
  if (c == '+' || c == '-') {
    negative = c == '-';
    c = getc_unlocked(file);
  }
  if (!IsDigit(c)) {
    if (c != EOF) std::ungetc(c, file);
    return false;
  }
  // Saturate instead of overflowing: a corrupt file may hold any run of digits.
  const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
  long long magnitude = 0;
  while (IsDigit(c)) {
    if (magnitude < limit) {
      magnitude = magnitude * 10 + (c - '0');
      if (magnitude > limit) magnitude = limit;
    }
    c = getc_unlocked(file);
  }
  if (c != EOF) std::ungetc(c, file);
  if (value != nullptr) *value = static_cast<int>(negative ? -magnitude : magnitude);
  return true;
}

long SeekStringOnFile(FILE* file, const char* string, int seekStartPos, int showErrorMessage, int trace) {
  if (file == nullptr || string == nullptr) return -1;
  // An offset of 0 from the origin: the start of the file or where the last
  // read stopped. Seeking also clears an end-of-file state left by that read.
  if (std::fseek(file, 0, seekStartPos) != 0) return -1;
  if (trace) ShowMessageBoxWithTitle(kStartFindingText, string);

  const std::size_t tagLength = std::strlen(string);
  char word[kTaggedWordBufferSize];
  StreamLock lock(file);
  for (;;) {
    const std::size_t length = ReadWordLocked(file, word, sizeof word);
    if (length == 0) break;
    if (trace) ShowMessageBox(word);
    // A cut word (length of the buffer or more) never matches: the buffer
    // holds only a prefix of what the file holds.
    if (length == tagLength && length < sizeof word && std::memcmp(word, string, length) == 0) {
      return std::ftell(file);
    }
  }
  if (showErrorMessage) ShowMessageBoxWithTitle(kNotFoundText, string);
  return -1;
}

long SeekStringOnFileInParent(FILE* file, const char* string, const char* parentString, int seekStartPos,
                              int showErrorMessage, int trace) {
  if (SeekStringOnFile(file, parentString, seekStartPos, 0, 0) < 0) {
    if (showErrorMessage) {
      ShowMessageList(5, -1, "SeekStringOnFile - looking for", -1, string ? string : "", -1, "with parent tag", -1,
                      parentString ? parentString : "", -1, "Could not find the parent tag");
    }
    return -1;
  }
  if (trace) ShowMessageBoxWithTitle("Found parent tag", parentString);
  return SeekStringOnFile(file, string, kSeekFromHere, showErrorMessage, 0);
}

int ReadIntOnFile(FILE* file, const char* string, int seekStartPos) {
  if (SeekStringOnFile(file, string, seekStartPos) < 0) return -1;
  int value = -1;
  return ReadNextInt(file, &value) ? value : -1;
}

int ReadIntOnFileInParent(FILE* file, const char* string, const char* parentString, int seekStartPos) {
  if (SeekStringOnFileInParent(file, string, parentString, seekStartPos) < 0) return -1;
  int value = -1;
  return ReadNextInt(file, &value) ? value : -1;
}

int ReadIntPairOnFile(FILE* file, const char* string, int* first, int* second, int seekStartPos) {
  if (SeekStringOnFile(file, string, seekStartPos) < 0) return 0;
  int a = 0;
  int b = 0;
  if (!ReadNextInt(file, &a) || !ReadNextInt(file, &b)) return 0;
  if (first != nullptr) *first = a;
  if (second != nullptr) *second = b;
  return 1;
}
