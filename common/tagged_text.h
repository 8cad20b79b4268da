// Tagged text files: the common form of the program's data files. A file is
// a sequence of words separated by white space; a tag is a word such as
// "#NUMITEMS", and its values are the words and numbers that follow it. A
// file may hold several sections, each opened by a parent tag under which the
// same child tags repeat. Line breaks mean nothing beyond separating words,
// so "\r\n" files read the same as "\n" files.
#pragma once

#include <cstddef>
#include <cstdio>

// Where a search starts (the fseek origins the callers pass).
inline constexpr int kSeekFromStart = 0;  // SEEK_SET: the whole file
inline constexpr int kSeekFromHere = 1;   // SEEK_CUR: only what follows the last read

// The readers hold a word in a buffer of this size: words of up to 4047
// characters are taken whole. A longer word is still read to its end (in
// bounded chunks) and never matches a tag.
inline constexpr std::size_t kTaggedWordBufferSize = 4048;

// Finds `string` as a whole word, byte for byte (case included), from the
// file start or from the current position. Returns the file position just
// after the tag, from which the caller scans the values, or -1. With
// `showErrorMessage` a missing tag is reported in the message box; with
// `trace` the search start and every word read are shown.
long SeekStringOnFile(FILE* file, const char* string, int seekStartPos, int showErrorMessage = 0,
                      int trace = 0);

// Finds `parentString`, then the first `string` after it. The search is not
// bounded by the next parent tag: when this section lacks the tag, the first
// one of a later section is found.
long SeekStringOnFileInParent(FILE* file, const char* string, const char* parentString, int seekStartPos,
                              int showErrorMessage = 0, int trace = 0);

// The number after the tag; -1 when the tag is missing or no number follows.
int ReadIntOnFile(FILE* file, const char* string, int seekStartPos);
// The number after the tag under the parent tag; -1 when either tag is
// missing or no number follows.
int ReadIntOnFileInParent(FILE* file, const char* string, const char* parentString, int seekStartPos);
// Two numbers after the tag ("%d %d"). Returns 1 and stores both when the tag
// and both numbers were read; otherwise returns 0 and leaves both targets as
// they were, so the caller's defaults stand.
int ReadIntPairOnFile(FILE* file, const char* string, int* first, int* second, int seekStartPos);

// Bounded replacements for fscanf "%s" and "%d", for the values after a tag.
//
// ReadNextWord skips white space and reads one word, storing at most size-1
// characters and a terminating zero in `buffer`. The whole word is consumed
// however long it is. Returns the word's full length: 0 at the end of the
// file, and a value of `size` or more when the word was cut.
std::size_t ReadNextWord(FILE* file, char* buffer, std::size_t size);
// ReadNextInt reads a decimal number as "%d" does: white space, an optional
// sign, digits; the character after the digits stays unread. A number beyond
// the range of int is clamped to it. Returns false (and leaves `value`
// unchanged) when no digit follows.
bool ReadNextInt(FILE* file, int* value);

// Holds a stream's lock for a whole read, so that its characters can be read
// with getc_unlocked: the data files are read a character at a time, and the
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
