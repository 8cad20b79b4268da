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
#include <filesystem>
#include <mutex>
#include <optional>

#include "platform/codepage.h"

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

bool SameNameIgnoringCase(const std::string& a, const std::string& b) {
  FoldedReader ra(a);
  FoldedReader rb(b);
  while (!ra.Done() && !rb.Done()) {
    if (ra.Next() != rb.Next()) return false;
  }
  return ra.Done() && rb.Done();
}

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

// The entry of folder `dir` that `component` names: the exact spelling when
// it exists, else the one entry equal but for case (of several, the first in
// byte order, so the answer does not depend on the order of the listing).
std::optional<std::string> MatchEntry(const std::string& dir, const std::string& component) {
  if (component == "." || component == "..") return component;
  const std::string spelled = DiskSpelling(component);
  if (Exists(Join(dir, spelled))) return spelled;
  if (component != spelled && Exists(Join(dir, component))) return component;
  DIR* listing = ::opendir(dir.empty() ? "." : dir.c_str());
  if (listing == nullptr) return std::nullopt;
  std::optional<std::string> best;
  while (const dirent* entry = ::readdir(listing)) {
    const std::string entryName = entry->d_name;
    if (entryName == "." || entryName == "..") continue;
    if (SameNameIgnoringCase(entryName, component) && (!best || entryName < *best)) best = entryName;
  }
  ::closedir(listing);
  return best;
}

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
  for (const std::string& c : components) {
    const std::optional<std::string> entry = MatchEntry(walked.path, c);
    if (!entry) return walked;
    walked.path = Join(walked.path, *entry);
    walked.matched.push_back(*entry);
  }
  walked.complete = Exists(walked.path);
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

ReadResolution ResolveForReading(const std::string& name) {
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
std::string ResolveForWriting(const std::string& name, bool makeFolders) {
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
    }
    own.path = next;
    own.matched.push_back(entry);
  }
  return WithRest(own, parsed.components);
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
  return std::fopen(path.c_str(), mode);
}

bool FileExists(const std::string& name) { return ResolveForReading(name).found; }

bool DeleteFile(const std::string& name) {
  const std::string path = ResolveForWriting(name, false);
  return !path.empty() && !IsFolder(path) && ::unlink(path.c_str()) == 0;
}

bool CreateDirectory(const std::string& name) {
  const std::string path = ResolveForWriting(name, true);
  return !path.empty() && ::mkdir(path.c_str(), 0777) == 0;
}

bool RemoveDirectory(const std::string& name) {
  const std::string path = ResolveForWriting(name, false);
  return !path.empty() && IsFolder(path) && ::rmdir(path.c_str()) == 0;
}

bool RenameFile(const std::string& from, const std::string& to) {
  const std::string source = ResolveForWriting(from, false);
  if (source.empty() || !Exists(source)) return false;
  const std::string target = ResolveForWriting(to, true);
  return !target.empty() && std::rename(source.c_str(), target.c_str()) == 0;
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
