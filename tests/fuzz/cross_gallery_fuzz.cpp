// Runs the crossword gallery's reader over any bytes. Beyond not crashing,
// checks that every word it gives can name a picture file (1 to 19 capital
// letters), that a page holds at most 100 words and that the pages agree
// with the count.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "tests/fuzz/fuzz_input.h"
#include "words/crossword/cross_gallery_file.h"

using fuzzinput::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::FILE* file = fuzzinput::TempFileWith(data, size);
  if (file == nullptr) return 0;
  const CrossGalleryPage first = ReadCrossGalleryPage(file, 0);
  Check(first.total >= 0 && static_cast<int>(first.words.size()) <= kCrossGalleryPage);
  Check(static_cast<int>(first.words.size()) == (first.total < kCrossGalleryPage ? first.total : kCrossGalleryPage));
  for (const std::string& word : first.words) Check(IsCrossGalleryWord(word.c_str()) && word.size() <= 19);
  const int start = CrossGalleryStartOffset(first.total);
  std::rewind(file);
  const CrossGalleryPage last = ReadCrossGalleryPage(file, start);
  std::fclose(file);
  Check(last.total == first.total);
  Check(start >= 0 && start + static_cast<int>(last.words.size()) == first.total);
  return 0;
}
