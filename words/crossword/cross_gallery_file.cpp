/*
 * Reads and extends the list of won words in a player's record folder. Reading is one pass over
 * the open file: each word is tested, the accepted ones are counted, and just one page of them is
 * kept. Appending takes the whole file into memory, adds the new lines and hands the result to a
 * replace through a temporary file. The offset functions at the end work on plain numbers, so a
 * screen can keep its own position and ask them where to start and whether an arrow works.
 */
#include "words/crossword/cross_gallery_file.h"

#include <algorithm>
#include <cstring>

#include "common/debug_log.h"
#include "common/tagged_text.h"
#include "platform/file_replace.h"
#include "platform/files.h"

namespace {

std::string InFolder(const std::string& folder, const char* name) {
  if (folder.empty()) return name;
  const char last = folder.back();
  return last == '\\' || last == '/' ? folder + name : folder + "\\" + name;
}

// The whole file as it lies on the disk; false when it exists but cannot
// be read.
bool ReadWhole(const std::string& name, std::string& bytes) {
  bytes.clear();
  // A missing file counts as an empty gallery, not as a failure, so the first append creates it.
  if (!platform::FileExists(name)) return true;
  platform::UniqueFile file(platform::OpenFile(name, "rb"));
  if (!file) return false;
  char buffer[4096];
  size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) bytes.append(buffer, got);
  return std::ferror(file.get()) == 0;
}

}  // namespace

bool IsCrossGalleryWord(const char* word) {
  const size_t length = std::strlen(word);
  if (length == 0 || length >= static_cast<size_t>(kCrossGalleryWordSize)) return false;
  for (size_t i = 0; i < length; ++i) {
    if (word[i] < 'A' || word[i] > 'Z') return false;
  }
  return true;
}

CrossGalleryPage ReadCrossGalleryPage(FILE* file, int offset) {
  CrossGalleryPage page;
  if (file == nullptr) return page;
  char word[kCrossGalleryWordSize + 1];
  size_t length = 0;
  while ((length = ReadNextWord(file, word, sizeof word)) > 0) {
    // A word cut by the buffer is too long for a picture name.
    if (length >= sizeof word - 1 || !IsCrossGalleryWord(word)) continue;
    // Before the increment, total is the zero-based index of this word among the accepted ones:
    // offset 10 skips words 0 to 9 and keeps 10 to 109.
    if (page.total >= offset && static_cast<int>(page.words.size()) < kCrossGalleryPage) page.words.emplace_back(word);
    ++page.total;
  }
  return page;
}

CrossGalleryPage LoadCrossGalleryPage(const std::string& recordDir, int offset) {
  platform::UniqueFile file(platform::OpenFile(InFolder(recordDir, kCrossGalleryFile), "rt"));
  return ReadCrossGalleryPage(file.get(), offset);
}

bool AppendCrossGallery(const std::string& recordDir, const std::vector<std::string>& words) {
  if (words.empty()) return true;
  const std::string name = InFolder(recordDir, kCrossGalleryFile);
  std::string bytes;
  if (!ReadWhole(name, bytes)) {
    LogLine("AppendCrossGallery - cannot read ", name, "; the gallery is left as it is");
    return false;
  }
  // Without this, a last line with no line end would run into the new word: CAT and DOG would
  // become CATDOG, which still passes as one word.
  if (!bytes.empty() && bytes.back() != '\n') bytes += '\n';
  for (const std::string& word : words) bytes += word + "\n";
  const bool written = platform::ReplaceFile(
      name, [&bytes](FILE* file) { return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size(); },
      InFolder(recordDir, kCrossGalleryTempFile));
  if (!written) LogLine("AppendCrossGallery - cannot write ", name);
  return written;
}

// The integer division drops the unfinished row: 257 words give (25 - 9) x 10 = 160, so the page
// holds words 160 to 256, nine full rows and one of seven.
int CrossGalleryStartOffset(int count) { return std::max(0, (count / kCrossGalleryColumns - 9) * kCrossGalleryColumns); }

bool CrossGalleryCanScrollUp(int offset) { return offset - kCrossGalleryColumns >= 0; }

// With 250 words the page at 150 can still move to 160, where CrossGalleryStartOffset opens it;
// there 260 > 250 ends the scrolling.
bool CrossGalleryCanScrollDown(int offset, int count) { return offset + kCrossGalleryPage <= count; }
