// The resolver of program file names, and the file operations built on it.
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>

#include "platform/codepage.h"
#include "platform/file_replace.h"

namespace platform {
namespace {

constexpr const char* kResolverLogVariable = "WIMBEL2_RESOLVER_LOG";
constexpr const char* kProgramFolderName = "wimbel2";

// What the resolver keeps between calls: the data folder when a test set it,
// and the names it could not find. Never destroyed, so that it outlives any
// static object that opens files on its way out.
struct ResolverState {
  std::mutex mutex;
  std::optional<std::string> dataFolder;
  std::vector<std::string> misses;
};

ResolverState& Resolver() {
  static ResolverState* state = new ResolverState;
  return *state;
}

// ---------------------------------------------------------------------------
// Names

// A program file name taken apart: where it starts and its components.
struct ParsedName {
  enum Kind { kRelative, kAbsolute, kDrive } kind = kRelative;
  char drive = 0;
  std::vector<std::string> components;
};

ParsedName Parse(const std::string& name) {
  ParsedName parsed;
  std::string rest = name;
  std::replace(rest.begin(), rest.end(), '\\', '/');
  if (rest.size() >= 2 && rest[1] == ':' && std::isalpha(static_cast<unsigned char>(rest[0]))) {
    // "D:\audio" and "d:audio" both start at the drive's root: a mounted
    // disc has no current folder of its own.
    parsed.kind = ParsedName::kDrive;
    parsed.drive = static_cast<char>(std::toupper(static_cast<unsigned char>(rest[0])));
    rest = rest.substr(2);
  } else if (!rest.empty() && rest[0] == '/') {
    parsed.kind = ParsedName::kAbsolute;
  }
  size_t start = 0;
  while (start <= rest.size()) {
    size_t end = rest.find('/', start);
    if (end == std::string::npos) end = rest.size();
    if (end > start) parsed.components.push_back(rest.substr(start, end - start));
    start = end + 1;
  }
  return parsed;
}

// A name as the file system should spell it: the program's own strings are
// Windows-1252, file names on disk UTF-8.
std::string DiskSpelling(const std::string& component) {
  return IsValidUtf8(component) ? component : Windows1252ToUtf8(component);
}

// Reads the code points of a name one at a time, with case folded the way
// Windows compares names: ASCII and the Latin letters of the Windows-1252
// code page. A name that is not UTF-8 is read as Windows-1252.
class FoldedReader {
 public:
  explicit FoldedReader(const std::string& name) : text_(name), utf8_(IsValidUtf8(name)) {}
  bool Done() const { return at_ >= text_.size(); }
  uint32_t Next() {
    const auto c = static_cast<unsigned char>(text_[at_]);
    uint32_t cp = c;
    if (!utf8_) {
      cp = Windows1252CodePoint(c);
      ++at_;
    } else {
      int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
      if (extra > 0) cp = c & (0x3F >> extra);
      ++at_;
      for (; extra > 0 && at_ < text_.size(); --extra, ++at_) {
        cp = (cp << 6) | (static_cast<unsigned char>(text_[at_]) & 0x3F);
      }
    }
    if ((cp >= 'A' && cp <= 'Z') || (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7)) return cp + 0x20;
    if (cp == 0x160 || cp == 0x152 || cp == 0x17D) return cp + 1;  // Š Œ Ž
    if (cp == 0x178) return 0xFF;                                   // Ÿ
    return cp;
  }

 private:
  const std::string& text_;
  bool utf8_;
  size_t at_ = 0;
};

std::string Join(const std::string& base, const std::string& name) {
  if (base.empty()) return name;
  if (base.back() == '/') return base + name;
  return base + "/" + name;
}

bool Exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.empty() ? "." : path.c_str(), &st) == 0;
}

bool IsFolder(const std::string& path) {
  struct stat st {};
  return ::stat(path.empty() ? "." : path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsRegularFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// ---------------------------------------------------------------------------
// Folder listings
//
// A name spelled in another case than on disk needs its folder's listing.
// Listings are kept between lookups, each under the folder's device and
// inode, with its entries grouped by their case-folded names. A kept
// listing is used while the folder's change and modification times are
// the ones it was read under, and only once those times lie further back
// than a file system's coarsest time step before the reading began: an
// entry made in the same step as the reading would not change the times.
// The program's own writes forget the listing of the folder they change.

// The coarsest step of the times a file system keeps (FAT's 2 s), and a
// margin for clocks that do not tick together.
constexpr int64_t kFolderTimeStepNs = 2'100'000'000;
// More folders than any screen reads: the whole store is dropped beyond it.
constexpr size_t kMostKeptListings = 512;

// A name as the listing groups it: its code points with case folded, each
// as four bytes.
std::string FoldedKey(const std::string& name) {
  std::string key;
  key.reserve(name.size() * 4);
  FoldedReader reader(name);
  while (!reader.Done()) {
    const uint32_t cp = reader.Next();
    key.append({static_cast<char>(cp >> 24), static_cast<char>(cp >> 16), static_cast<char>(cp >> 8),
                static_cast<char>(cp)});
  }
  return key;
}

int64_t Nanoseconds(const timespec& t) { return int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec; }

struct FolderListing {
  int64_t changed = 0;   // st_ctim when read
  int64_t modified = 0;  // st_mtim when read
  bool settled = false;  // both lie a time step before the reading began
  // Folded name -> the entries with that name, in byte order; an entry
  // that may be a link is marked, as only a stat tells whether it leads
  // anywhere.
  std::unordered_map<std::string, std::vector<std::pair<std::string, bool>>> entries;
};

struct ListingStore {
  std::mutex mutex;
  std::map<std::pair<dev_t, ino_t>, FolderListing> folders;
};

ListingStore& Listings() {
  static ListingStore* store = new ListingStore;
  return *store;
}

// Reads the listing of the folder that `st` describes; false when it cannot
// be read.
bool ReadListing(const std::string& dir, const struct stat& st, FolderListing* listing) {
  timespec began{};
  ::clock_gettime(CLOCK_REALTIME, &began);
  DIR* folder = ::opendir(dir.empty() ? "." : dir.c_str());
  if (folder == nullptr) return false;
  listing->entries.clear();
  while (const dirent* entry = ::readdir(folder)) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    const bool mayBeLink = entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN;
    listing->entries[FoldedKey(name)].emplace_back(name, mayBeLink);
  }
  ::closedir(folder);
  for (auto& [key, names] : listing->entries) std::sort(names.begin(), names.end());
  listing->changed = Nanoseconds(st.st_ctim);
  listing->modified = Nanoseconds(st.st_mtim);
  const int64_t settledBefore = Nanoseconds(began) - kFolderTimeStepNs;
  listing->settled = listing->changed < settledBefore && listing->modified < settledBefore;
  return true;
}

struct MatchedEntry {
  std::string name;
  bool mayBeLink = false;
};

// The entry of folder `dir` that `component` names: the exact spelling when
// it exists, else the one entry equal but for case (of several, the first in
// byte order, so the answer does not depend on the order of the listing).
std::optional<MatchedEntry> MatchEntry(const std::string& dir, const std::string& component) {
  if (component == "." || component == "..") return MatchedEntry{component, false};
  struct stat st {};
  if (::stat(dir.empty() ? "." : dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return std::nullopt;
  ListingStore& store = Listings();
  std::lock_guard<std::mutex> lock(store.mutex);
  const std::pair<dev_t, ino_t> id{st.st_dev, st.st_ino};
  auto it = store.folders.find(id);
  if (it == store.folders.end() || !it->second.settled || it->second.changed != Nanoseconds(st.st_ctim) ||
      it->second.modified != Nanoseconds(st.st_mtim)) {
    FolderListing listing;
    if (!ReadListing(dir, st, &listing)) {
      // A folder that may be searched but not read still finds the exact
      // spelling.
      const std::string spelled = DiskSpelling(component);
      if (Exists(Join(dir, spelled))) return MatchedEntry{spelled, true};
      if (component != spelled && Exists(Join(dir, component))) return MatchedEntry{component, true};
      return std::nullopt;
    }
    if (store.folders.size() >= kMostKeptListings) store.folders.clear();
    it = store.folders.insert_or_assign(id, std::move(listing)).first;
  }
  const auto found = it->second.entries.find(FoldedKey(component));
  if (found == it->second.entries.end()) return std::nullopt;
  const auto& names = found->second;
  const std::string spelled = DiskSpelling(component);
  for (const std::string& exact : {spelled, component}) {
    for (const auto& [name, mayBeLink] : names) {
      if (name == exact) return MatchedEntry{name, mayBeLink};
    }
  }
  return MatchedEntry{names.front().first, names.front().second};
}

}  // namespace

void NoteEntryChanged(const std::string& path) {
  const std::string::size_type slash = path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0) return;
  ListingStore& store = Listings();
  std::lock_guard<std::mutex> lock(store.mutex);
  store.folders.erase({st.st_dev, st.st_ino});
}

namespace {

// Follows `components` from `base` ("" is the current folder), each matched
// case-insensitively. Returns the path of the part that exists and the
// entry names it matched.
struct Walked {
  std::string path;
  std::vector<std::string> matched;
  bool complete = false;
};

Walked Walk(const std::string& base, const std::vector<std::string>& components) {
  Walked walked;
  walked.path = base;
  // Most names are spelled as on disk: one stat settles them.
  std::string direct = base;
  for (const std::string& c : components) direct = Join(direct, DiskSpelling(c));
  if (!components.empty() && Exists(direct)) {
    walked.path = direct;
    for (const std::string& c : components) walked.matched.push_back(DiskSpelling(c));
    walked.complete = true;
    return walked;
  }
  bool mayBeLink = true;
  for (const std::string& c : components) {
    const std::optional<MatchedEntry> entry = MatchEntry(walked.path, c);
    if (!entry) return walked;
    walked.path = Join(walked.path, entry->name);
    walked.matched.push_back(entry->name);
    mayBeLink = entry->mayBeLink || entry->name == "." || entry->name == "..";
  }
  // An entry of a current listing is there; only a link may lead nowhere.
  walked.complete = !mayBeLink || Exists(walked.path);
  return walked;
}

// The path a walk reached, with the components it did not match appended
// as the program spelled them.
std::string WithRest(const Walked& walked, const std::vector<std::string>& components) {
  std::string path = walked.path;
  for (size_t i = walked.matched.size(); i < components.size(); ++i) path = Join(path, DiskSpelling(components[i]));
  return path;
}

// Where a parsed name starts on disk; nothing for a drive letter with no drive.
std::optional<std::string> BaseOf(const ParsedName& parsed) {
  switch (parsed.kind) {
    case ParsedName::kDrive: {
      std::string mount = DriveMountPoint(parsed.drive);
      if (mount.empty()) return std::nullopt;
      return mount;
    }
    case ParsedName::kAbsolute: return std::string("/");
    default: return std::string();
  }
}

struct ReadResolution {
  std::string path;
  bool found = false;
};

ReadResolution ResolveForReadingNow(const std::string& name) {
  const ParsedName parsed = Parse(name);
  const std::optional<std::string> base = BaseOf(parsed);
  if (!base) return {};
  if (parsed.components.empty()) {
    // A bare drive or "/" is its root folder; an empty relative name is nothing.
    if (parsed.kind == ParsedName::kRelative) return {};
    return {*base, true};
  }
  const Walked own = Walk(*base, parsed.components);
  if (own.complete) return {own.path, true};
  if (parsed.kind == ParsedName::kRelative) {
    const std::string data = InstalledDataFolder();
    if (!data.empty()) {
      const Walked installed = Walk(data, parsed.components);
      if (installed.complete) return {installed.path, true};
    }
  }
  return {WithRest(own, parsed.components), false};
}

void RecordMiss(const std::string& name) {
  ResolverState& state = Resolver();
  std::lock_guard<std::mutex> lock(state.mutex);
  state.misses.push_back(name);
  if (const char* logName = std::getenv(kResolverLogVariable); logName != nullptr && *logName != '\0') {
    if (FILE* log = std::fopen(logName, "a")) {
      std::fprintf(log, "%s\n", name.c_str());
      std::fclose(log);
    }
  }
}

// Resolves a name for writing. What is missing in the current folder takes
// the data folder's spelling where the data folder has it, so a copy made
// there is the same entry as the installed one. With `makeFolders`, the
// folders on the way that exist only in the data folder are made in the
// current folder, so that writing there succeeds. Empty for a drive letter
// with no drive.
std::string ResolveForWritingNow(const std::string& name, bool makeFolders) {
  const ParsedName parsed = Parse(name);
  const std::optional<std::string> base = BaseOf(parsed);
  if (!base) return {};
  if (parsed.components.empty()) return parsed.kind == ParsedName::kRelative ? std::string() : *base;
  Walked own = Walk(*base, parsed.components);
  if (own.complete) return own.path;
  const std::string data = parsed.kind == ParsedName::kRelative ? InstalledDataFolder() : std::string();
  if (data.empty()) return WithRest(own, parsed.components);
  const Walked installed = Walk(data, parsed.components);
  const size_t last = parsed.components.size() - 1;
  std::string dataPath = data;
  for (size_t i = 0; i < installed.matched.size(); ++i) {
    const std::string& entry = installed.matched[i];
    dataPath = Join(dataPath, entry);
    if (i < own.matched.size()) continue;
    if (i != own.matched.size() || entry == "." || entry == "..") break;
    const std::string next = Join(own.path, entry);
    if (i < last) {
      if (!makeFolders || !IsFolder(dataPath)) break;
      if (::mkdir(next.c_str(), 0777) != 0 && errno != EEXIST) break;
      NoteEntryChanged(next);
    }
    own.path = next;
    own.matched.push_back(entry);
  }
  return WithRest(own, parsed.components);
}

// A name in the folder a background replace is finishing in is resolved
// once that replace is over, so it finds the file the replace leaves.
ReadResolution ResolveForReading(const std::string& name) {
  const ReadResolution r = ResolveForReadingNow(name);
  return WaitForReplaceTouching(r.path, false) ? ResolveForReadingNow(name) : r;
}

std::string ResolveForWriting(const std::string& name, bool makeFolders) {
  const std::string path = ResolveForWritingNow(name, makeFolders);
  return WaitForReplaceTouching(path, false) ? ResolveForWritingNow(name, makeFolders) : path;
}

bool CopyFileContents(const std::string& from, const std::string& to) {
  std::error_code ec;
  std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ec);
  if (ec) return false;
  // The data folder is read-only; the copy must be writable.
  std::filesystem::permissions(to, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add, ec);
  return true;
}

std::string DetectInstalledDataFolder() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) return GetCurrentDirectory();
  const std::filesystem::path exeFolder = exe.parent_path();
  if (exeFolder.filename() != "bin") return exeFolder.string();
  const std::filesystem::path prefix = exeFolder.parent_path();
  // A build folder holds its CMakeCache.txt beside bin/.
  if (std::filesystem::exists(prefix / "CMakeCache.txt", ec)) return prefix.string();
  return (prefix / "share" / kProgramFolderName).string();
}

}  // namespace

std::string ResolvePath(const std::string& name) {
  ReadResolution r = ResolveForReading(name);
  if (!r.found) RecordMiss(name);
  return r.path;
}

std::string ResolveWritePath(const std::string& name) { return ResolveForWriting(name, true); }

FILE* OpenFile(const std::string& name, const char* mode) {
  if (mode == nullptr || *mode == '\0') {
    errno = EINVAL;
    return nullptr;
  }
  const std::string m = mode;
  const bool update = m.find('+') != std::string::npos;
  const bool append = m[0] == 'a';
  const bool writes = m[0] == 'w' || append || update;
  if (!writes) {
    const std::string path = ResolvePath(name);
    if (path.empty()) {
      errno = ENOENT;
      return nullptr;
    }
    // A folder opens for reading on Linux but not on Windows, and callers
    // test files by opening them.
    if (IsFolder(path)) {
      errno = EISDIR;
      return nullptr;
    }
    return std::fopen(path.c_str(), mode);
  }
  const std::string path = ResolveForWriting(name, true);
  if (path.empty()) {
    errno = ENOENT;
    return nullptr;
  }
  // Appending to or updating a file that so far exists only in the data
  // folder starts from a copy of it in the current folder, so nothing it
  // held is lost.
  if ((append || (m[0] == 'r' && update)) && !Exists(path) && Parse(name).kind == ParsedName::kRelative) {
    const ReadResolution source = ResolveForReading(name);
    if (source.found && IsRegularFile(source.path)) CopyFileContents(source.path, path);
  }
  FILE* file = std::fopen(path.c_str(), mode);
  if (file != nullptr) NoteEntryChanged(path);
  return file;
}

bool FileExists(const std::string& name) { return ResolveForReading(name).found; }

std::optional<FileStamp> FileStampOf(const std::string& name) {
  const ReadResolution r = ResolveForReading(name);
  struct stat info {};
  if (!r.found || ::stat(r.path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  FileStamp stamp;
  stamp.device = static_cast<uint64_t>(info.st_dev);
  stamp.inode = static_cast<uint64_t>(info.st_ino);
  stamp.size = static_cast<uint64_t>(info.st_size);
  stamp.modifiedNs = int64_t{info.st_mtim.tv_sec} * 1000000000 + info.st_mtim.tv_nsec;
  stamp.changedNs = int64_t{info.st_ctim.tv_sec} * 1000000000 + info.st_ctim.tv_nsec;
  return stamp;
}

bool DeleteFile(const std::string& name) {
  const std::string path = ResolveForWriting(name, false);
  if (path.empty() || IsFolder(path) || ::unlink(path.c_str()) != 0) return false;
  NoteEntryChanged(path);
  return true;
}

bool CreateDirectory(const std::string& name) {
  const std::string path = ResolveForWriting(name, true);
  if (path.empty() || ::mkdir(path.c_str(), 0777) != 0) return false;
  NoteEntryChanged(path);
  return true;
}

bool RemoveDirectory(const std::string& name) {
  std::string path = ResolveForWriting(name, false);
  if (WaitForReplaceTouching(path, true)) path = ResolveForWriting(name, false);
  if (path.empty() || !IsFolder(path) || ::rmdir(path.c_str()) != 0) return false;
  NoteEntryChanged(path);
  return true;
}

bool RenameFile(const std::string& from, const std::string& to) {
  // A folder moved with a background replace inside it is moved once the
  // replace is over.
  std::string source = ResolveForWriting(from, false);
  if (WaitForReplaceTouching(source, true)) source = ResolveForWriting(from, false);
  if (source.empty() || !Exists(source)) return false;
  const std::string target = ResolveForWriting(to, true);
  if (target.empty() || std::rename(source.c_str(), target.c_str()) != 0) return false;
  NoteEntryChanged(source);
  NoteEntryChanged(target);
  return true;
}

bool IsFolderName(const std::string& name) {
  const std::string path = ResolveForWriting(name, false);
  return !path.empty() && IsFolder(path);
}

std::vector<std::string> ListFolder(const std::string& name) {
  std::vector<std::string> names;
  const std::string path = ResolveForWriting(name, false);
  if (path.empty()) return names;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
    names.push_back(it->path().filename().string());
  }
  return names;
}

bool SyncFolder(const std::string& name) {
  const std::string path = ResolveForWriting(name, false);
  if (path.empty()) return false;
  const int folder = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return false;
  const bool synced = ::fsync(folder) == 0;
  return ::close(folder) == 0 && synced;
}

bool SetCurrentDirectory(const std::string& path) {
  const std::string resolved = ResolveForWriting(path, false);
  return !resolved.empty() && ::chdir(resolved.c_str()) == 0;
}

std::string GetCurrentDirectory() {
  std::error_code ec;
  const std::filesystem::path current = std::filesystem::current_path(ec);
  return ec ? std::string() : current.string();
}

std::string UserProgramFolder(std::string* failure) {
  if (failure != nullptr) failure->clear();
  std::string base;
  // $XDG_DATA_HOME counts only when it is an absolute path.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/') {
      const passwd* user = ::getpwuid(::getuid());
      home = user != nullptr ? user->pw_dir : nullptr;
    }
    base = std::string(home != nullptr ? home : "/tmp") + "/.local/share";
  }
  const std::string folder = Join(base, kProgramFolderName);
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (!ec && !IsFolder(folder)) ec = std::make_error_code(std::errc::not_a_directory);
  if (ec && failure != nullptr) *failure = ec.message();
  return folder;
}

std::string FolderWriteFailure(const std::string& folder) {
  const std::string probe = Join(folder, kWriteProbeFileName);
  int fd;
  do {
    fd = ::open(probe.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return std::strerror(errno);
  ::close(fd);
  ::unlink(probe.c_str());
  return {};
}

std::string InstalledDataFolder() {
  {
    ResolverState& state = Resolver();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (state.dataFolder) return *state.dataFolder;
  }
  // The executable does not move while it runs.
  static const std::string detected = DetectInstalledDataFolder();
  return detected;
}

void SetInstalledDataFolder(const std::string& path) {
  ResolverState& state = Resolver();
  std::lock_guard<std::mutex> lock(state.mutex);
  if (path.empty()) {
    state.dataFolder.reset();
  } else {
    state.dataFolder = path;
  }
}

std::vector<std::string> ResolverMisses() {
  ResolverState& state = Resolver();
  std::lock_guard<std::mutex> lock(state.mutex);
  return state.misses;
}

void ClearResolverMisses() {
  ResolverState& state = Resolver();
  std::lock_guard<std::mutex> lock(state.mutex);
  state.misses.clear();
}

}  // namespace platform
