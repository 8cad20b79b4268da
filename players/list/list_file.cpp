#include "players/list/list_file.h"

#include <algorithm>
#include <cstring>

#include "platform/file_replace.h"
#include "players/list/player_folders.h"
#include "platform/files.h"

namespace {

constexpr int kEntryEndChar = '#';
constexpr int kListEndChar = '!';
// What stands in the page for a zero byte of the file.
constexpr char kZeroByteStandIn = '?';
// Entries longer than this are never taken for one child (a player name
// holds at most 14 characters; such entries are never signed in with).
constexpr std::size_t kMaxComparedNameBytes = 256;
// Bytes moved or blanked per step while an entry is removed.
constexpr std::size_t kMoveChunkBytes = 4096;

bool IsListSpace(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Walks the entries of a list file from its first byte, keeping the offsets
// the edits need.
class ListScanner {
 public:
  explicit ListScanner(std::FILE* file) : file_(file) {
    std::clearerr(file);
    done_ = std::fseek(file, 0, SEEK_SET) != 0;
  }

  // The next entry. Its name is kept in `name` (when given) up to `limit`
  // characters; `cut` tells whether the name held more, or a zero byte.
  // False once the list has ended.
  bool Next(std::string* name = nullptr, std::size_t limit = 0, bool* cut = nullptr) {
    if (name != nullptr) name->clear();
    if (cut != nullptr) *cut = false;
    if (done_) return false;
    int c = Get();
    while (c != EOF && IsListSpace(c)) c = Get();
    if (c == EOF || c == kListEndChar) {
      Finish(c, false);
      return false;
    }
    entryStart_ = offset_ - 1;
    bool pendingBlank = false;
    for (;; c = Get()) {
      if (c == kEntryEndChar) {
        entryEnd_ = offset_;
        lastEntryEnd_ = offset_;
        return true;
      }
      if (c == EOF || c == kListEndChar) {
        // Characters that no "#" ended: not an entry, but not blank either.
        Finish(c, true);
        return false;
      }
      if (IsListSpace(c)) {
        pendingBlank = true;
        continue;
      }
      if (pendingBlank) Keep(' ', name, limit, cut);
      pendingBlank = false;
      if (c == 0) {
        if (cut != nullptr) *cut = true;
        c = kZeroByteStandIn;
      }
      Keep(static_cast<char>(c), name, limit, cut);
    }
  }

  // Where the last entry read begins (its first character) and ends (after its "#").
  long EntryStart() const { return entryStart_; }
  long EntryEnd() const { return entryEnd_; }

  // Once Next has returned false: where the list ends (the "!", or the end
  // of what was read), whether a "!" ended it, whether the reading stopped
  // at kMaxListFileBytes, whether anything but white space lies between the
  // last entry and the end, and where the last entry ends (0 without one).
  long ListEnd() const { return listEnd_; }
  bool FoundListEnd() const { return foundListEnd_; }
  bool ReachedLimit() const { return reachedLimit_; }
  bool LeftoverBeforeEnd() const { return leftover_; }
  long LastEntryEnd() const { return lastEntryEnd_; }

 private:
  int Get() {
    if (offset_ >= kMaxListFileBytes) {
      reachedLimit_ = true;
      return EOF;
    }
    const int c = std::getc(file_);
    if (c != EOF) ++offset_;
    return c;
  }
  static void Keep(char c, std::string* name, std::size_t limit, bool* cut) {
    if (name == nullptr) return;
    if (name->size() < limit) {
      name->push_back(c);
    } else if (cut != nullptr) {
      *cut = true;
    }
  }
  void Finish(int c, bool leftover) {
    done_ = true;
    foundListEnd_ = c == kListEndChar;
    listEnd_ = foundListEnd_ ? offset_ - 1 : offset_;
    leftover_ = leftover;
  }

  std::FILE* file_;
  bool done_ = false;
  long offset_ = 0;
  long entryStart_ = 0;
  long entryEnd_ = 0;
  long lastEntryEnd_ = 0;
  long listEnd_ = 0;
  bool foundListEnd_ = false;
  bool reachedLimit_ = false;
  bool leftover_ = false;
};

bool WriteAt(std::FILE* file, long offset, const char* bytes, std::size_t count) {
  if (std::fseek(file, offset, SEEK_SET) != 0) return false;
  return std::fwrite(bytes, 1, count, file) == count;
}

// A failed write leaves the stream's error flag set; the next edit starts clean.
bool Finished(std::FILE* file, bool written) {
  written = std::fflush(file) == 0 && written && std::ferror(file) == 0;
  std::clearerr(file);
  return written;
}

// Whether `name` reads back from the list as itself: not empty, and without
// white space, "#", "!" or a zero byte, which the readers take apart.
bool IsListableName(const char* name) {
  if (name == nullptr || *name == '\0') return false;
  for (const char* c = name; *c != '\0'; ++c) {
    if (IsListSpace(static_cast<unsigned char>(*c)) || *c == kEntryEndChar || *c == kListEndChar) return false;
  }
  return true;
}

// Whether an entry kept whole, read at most as long as `name`, is `same`.
bool FindEntry(std::FILE* file, const char* name, const std::function<bool(const std::string&)>& same) {
  if (file == nullptr || name == nullptr) return false;
  ListScanner scanner(file);
  std::string entry;
  bool cut = false;
  while (scanner.Next(&entry, std::strlen(name), &cut)) {
    if (!cut && same(entry)) return true;
  }
  return false;
}

// The whole entries of a list, cut ones left out.
std::vector<std::string> ComparableListNames(std::FILE* file) {
  std::vector<std::string> names;
  ListScanner scanner(file);
  std::string entry;
  bool cut = false;
  while (scanner.Next(&entry, kMaxComparedNameBytes, &cut)) {
    if (!cut && !entry.empty()) names.push_back(entry);
  }
  return names;
}

std::FILE* OpenThroughPlatform(const std::string& path, const char* mode) { return platform::OpenFile(path, mode); }

ListFileOpener gListFileOpener = &OpenThroughPlatform;

}  // namespace

int CountListNames(std::FILE* file) {
  if (file == nullptr) return 0;
  ListScanner scanner(file);
  int count = 0;
  while (scanner.Next()) ++count;
  return count;
}

int ReadListPage(std::FILE* file, int first, std::span<ListRow> rows) {
  for (ListRow& row : rows) row = ListRow{};
  if (file == nullptr) return 0;
  ListScanner scanner(file);
  int index = 0;
  for (; index < first; ++index) {
    if (!scanner.Next()) return 0;
  }
  int filled = 0;
  std::string name;
  for (ListRow& row : rows) {
    bool cut = false;
    if (!scanner.Next(&name, kListNameSize - 1, &cut)) break;
    std::memcpy(row.name.data(), name.data(), name.size());
    row.cut = cut;
    row.index = index++;
    ++filled;
  }
  return filled;
}

bool AppendListName(std::FILE* file, const char* name) {
  if (file == nullptr || !IsListableName(name)) return false;
  ListScanner scanner(file);
  while (scanner.Next()) {
  }
  if (!scanner.FoundListEnd() && scanner.ReachedLimit()) return false;
  const long at = scanner.LeftoverBeforeEnd() ? scanner.LastEntryEnd() : scanner.ListEnd();
  const std::string entry = std::string(" ") + name + "#!";
  return Finished(file, WriteAt(file, at, entry.data(), entry.size()));
}

bool RemoveListEntry(std::FILE* file, int index) {
  if (file == nullptr || index < 0) return false;
  ListScanner scanner(file);
  for (int i = 0; i <= index; ++i) {
    if (!scanner.Next()) return false;
  }
  // What follows the entry moves up to its first character, a chunk at a
  // time, up to and including the "!"; bytes past the readers' limit stay.
  long from = scanner.EntryEnd();
  long to = scanner.EntryStart();
  char chunk[kMoveChunkBytes];
  bool written = true;
  bool movedListEnd = false;
  while (written && !movedListEnd && from < kMaxListFileBytes) {
    const std::size_t wanted = std::min(sizeof chunk, static_cast<std::size_t>(kMaxListFileBytes - from));
    if (std::fseek(file, from, SEEK_SET) != 0) {
      written = false;
      break;
    }
    std::size_t count = std::fread(chunk, 1, wanted, file);
    if (count == 0) break;
    if (const void* end = std::memchr(chunk, kListEndChar, count); end != nullptr) {
      count = static_cast<std::size_t>(static_cast<const char*>(end) - chunk) + 1;
      movedListEnd = true;
    }
    written = WriteAt(file, to, chunk, count);
    from += static_cast<long>(count);
    to += static_cast<long>(count);
  }
  // The bytes the entry held, now behind the moved text, become blanks.
  std::memset(chunk, ' ', sizeof chunk);
  for (long left = from - to; written && left > 0;) {
    const std::size_t count = std::min(sizeof chunk, static_cast<std::size_t>(left));
    written = WriteAt(file, to, chunk, count);
    to += static_cast<long>(count);
    left -= static_cast<long>(count);
  }
  return Finished(file, written);
}

std::vector<int> FindOtherSpellingsOf(std::FILE* file, std::FILE* earlier) {
  std::vector<int> repeated;
  if (file == nullptr || earlier == nullptr) return repeated;
  const std::vector<std::string> kept = ComparableListNames(earlier);
  ListScanner scanner(file);
  std::string entry;
  bool cut = false;
  for (int index = 0; scanner.Next(&entry, kMaxComparedNameBytes, &cut); ++index) {
    if (cut || entry.empty()) continue;
    const bool otherSpelling = std::any_of(kept.begin(), kept.end(), [&entry](const std::string& k) {
      return k != entry && IsSameFolderName(k.c_str(), entry.c_str());
    });
    if (otherSpelling) repeated.push_back(index);
  }
  return repeated;
}

std::vector<int> FindRepeatedListNames(std::FILE* file) {
  std::vector<int> repeated;
  if (file == nullptr) return repeated;
  ListScanner scanner(file);
  std::vector<std::string> kept;
  std::string entry;
  bool cut = false;
  // A name longer than any kept one cannot repeat it; names are compared whole.
  for (int index = 0; scanner.Next(&entry, kMaxComparedNameBytes, &cut); ++index) {
    if (cut || entry.empty()) continue;
    const bool seen = std::any_of(kept.begin(), kept.end(),
                                  [&entry](const std::string& k) { return IsSameFolderName(k.c_str(), entry.c_str()); });
    if (seen) {
      repeated.push_back(index);
    } else {
      kept.push_back(entry);
    }
  }
  return repeated;
}

bool FindListName(std::FILE* file, const char* name) {
  return FindEntry(file, name, [name](const std::string& entry) { return entry == name; });
}

bool FindListFolderName(std::FILE* file, const char* name) {
  return CountListFolderName(file, name) > 0;
}

int CountListFolderName(std::FILE* file, const char* name) {
  if (file == nullptr || name == nullptr) return 0;
  ListScanner scanner(file);
  std::string entry;
  bool cut = false;
  int count = 0;
  while (scanner.Next(&entry, std::strlen(name), &cut)) {
    if (!cut && IsSameFolderName(entry.c_str(), name)) ++count;
  }
  return count;
}

bool EditListFile(const std::string& path, std::FILE* list, const std::function<bool(std::FILE*)>& edit) {
  if (list == nullptr) return false;
  return platform::ReplaceFile(path, [list, &edit](std::FILE* copy) {
    // The whole file is copied, bytes past the readers' limit too: the edit
    // leaves them as they stood.
    std::clearerr(list);
    if (std::fseek(list, 0, SEEK_SET) != 0) return false;
    char chunk[kMoveChunkBytes];
    std::size_t count = 0;
    while ((count = std::fread(chunk, 1, sizeof chunk, list)) > 0) {
      if (std::fwrite(chunk, 1, count, copy) != count) return false;
    }
    return std::ferror(list) == 0 && edit(copy);
  });
}

std::FILE* OpenListFile(const std::string& path, const char* mode) { return gListFileOpener(path, mode); }

void SetListFileOpenerForTests(ListFileOpener opener) {
  gListFileOpener = opener != nullptr ? opener : &OpenThroughPlatform;
}
