#include "common/tagged_text.h"

#include <string.h>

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

// The tag as the next whole word from the current position, read word by
// word so that every word can be shown. The position ends just after the
// tag, or at the end of the file.
long FindWordTraced(FILE* file, const char* string, std::size_t tagLength) {
  char word[kTaggedWordBufferSize];
  for (;;) {
    const std::size_t length = ReadWordLocked(file, word, sizeof word);
    if (length == 0) return -1;
    ShowMessageBox(word);
    // A cut word (length of the buffer or more) never matches: the buffer
    // holds only a prefix of what the file holds.
    if (length == tagLength && length < sizeof word && std::memcmp(word, string, length) == 0) {
      return std::ftell(file);
    }
  }
}

// The same search without looking at every word: the bytes are read in
// blocks and only the places where the tag's bytes stand are checked for a
// separator (or the search start) before and a separator (or the end of the
// file) after. A word that is the tag is found there whatever its
// neighbours, and nothing else is, so the result is the word-by-word one;
// data files are searched from their start for every tag, and this keeps
// each search a scan at the speed of memory.
long FindWord(FILE* file, const char* string, std::size_t tagLength) {
  // An empty tag or one no word buffer holds never matches; the search
  // still ends at the end of the file.
  const bool matchable = tagLength > 0 && tagLength < kTaggedWordBufferSize;
  constexpr std::size_t kBlockBytes = 8192;
  const long start = std::ftell(file);
  if (start < 0) return -1;
  // The file from `offset` on, as far as read: what is left of the last
  // block (less than a tag) and the next block.
  char bytes[kTaggedWordBufferSize + kBlockBytes];
  std::size_t size = 0;
  long offset = start;
  std::size_t from = 0;  // the first place not yet checked
  bool ended = false;
  while (!ended) {
    const std::size_t got = std::fread(bytes + size, 1, kBlockBytes, file);
    ended = got < kBlockBytes;
    if (!matchable) continue;
    size += got;
    while (from + tagLength <= size) {
      const void* hit = memmem(bytes + from, size - from, string, tagLength);
      if (hit == nullptr) {
        from = size - tagLength + 1;
        break;
      }
      const std::size_t at = static_cast<std::size_t>(static_cast<const char*>(hit) - bytes);
      const std::size_t end = at + tagLength;
      // Whether a separator follows is known only once the byte after the
      // tag is read, or the file has ended.
      if (end == size && !ended) {
        from = at;
        break;
      }
      const bool startsWord = (at == 0 && offset == start) || (at > 0 && IsWordSeparator(bytes[at - 1]));
      const bool endsWord = end == size || IsWordSeparator(bytes[end]);
      if (startsWord && endsWord) {
        const long position = offset + static_cast<long>(end);
        return std::fseek(file, position, SEEK_SET) == 0 ? position : -1;
      }
      from = at + 1;
    }
    // Keep the unchecked places (fewer than the tag's length) and the byte
    // before them, which tells whether a word starts there.
    if (from > 1) {
      const std::size_t drop = from - 1;
      std::memmove(bytes, bytes + drop, size - drop);
      size -= drop;
      offset += static_cast<long>(drop);
      from = 1;
    }
  }
  return -1;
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
  StreamLock lock(file);
  const long found = trace ? FindWordTraced(file, string, tagLength) : FindWord(file, string, tagLength);
  if (found >= 0) return found;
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
