// Runs the tagged-text readers and the settings reader over any bytes. Beyond
// not crashing, checks what must hold for every input: a search from the
// start ends just after the first word that is the tag, positions lie inside
// the file, words come back terminated, and the first word of a file is
// found again by its name.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "common/settings.h"
#include "common/tagged_text.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

// The bytes as a read-only stream (fmemopen needs at least one byte).
FILE* OpenBytes(std::vector<char>& bytes) {
  if (bytes.empty()) return std::tmpfile();
  return fmemopen(bytes.data(), bytes.size(), "r");
}

// Where a search from the start must end: just after the first word that
// is the tag, or -1 when no word is.
long FirstWordEnd(const std::vector<char>& bytes, const char* tag) {
  const auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  const std::string_view wanted(tag);
  std::size_t i = 0;
  while (i < bytes.size()) {
    while (i < bytes.size() && isSpace(bytes[i])) ++i;
    std::size_t end = i;
    while (end < bytes.size() && !isSpace(bytes[end])) ++end;
    if (end > i && std::string_view(bytes.data() + i, end - i) == wanted) return static_cast<long>(end);
    i = end;
  }
  return -1;
}

void CheckFound(long position, const char* tag, const std::vector<char>& bytes) {
  if (position < 0) return;
  const std::size_t length = std::strlen(tag);
  Check(static_cast<std::size_t>(position) >= length && static_cast<std::size_t>(position) <= bytes.size());
  Check(std::memcmp(bytes.data() + position - length, tag, length) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<char> bytes(data, data + size);
  FILE* file = OpenBytes(bytes);
  if (file == nullptr) return 0;

  static const char* const kTags[] = {"#ITEM", "#NUMITEMS", "#BLIT", "#PARTNUMBER", "#LANGUAGEFOLDER", "#"};
  for (const char* tag : kTags) {
    Check(SeekStringOnFile(file, tag, kSeekFromStart) == FirstWordEnd(bytes, tag));
    CheckFound(SeekStringOnFile(file, tag, kSeekFromHere), tag, bytes);
    ReadIntOnFile(file, tag, kSeekFromStart);
    ReadIntOnFileInParent(file, tag, "#ITEM", kSeekFromStart);
    int first = 0;
    int second = 0;
    ReadIntPairOnFile(file, tag, &first, &second, kSeekFromStart);
  }

  // Every word of the file in turn, with a small buffer that cuts most.
  std::rewind(file);
  char small[8];
  while (true) {
    const std::size_t length = ReadNextWord(file, small, sizeof small);
    Check(std::strlen(small) <= sizeof small - 1);
    if (length == 0) break;
    int value = 0;
    ReadNextInt(file, &value);
  }

  // The first word, when it fits, is found from the start.
  std::rewind(file);
  char first[kTaggedWordBufferSize];
  const std::size_t length = ReadNextWord(file, first, sizeof first);
  if (length > 0 && length < sizeof first && std::strlen(first) == length) {
    Check(SeekStringOnFile(file, first, kSeekFromStart) == FirstWordEnd(bytes, first));
  }

  const ParamSettings settings = ReadParamSettings(file);
  Check(!settings.languageFolder.empty());
  std::fclose(file);
  return 0;
}
