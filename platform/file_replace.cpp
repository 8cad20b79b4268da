#include "platform/file_replace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/files.h"

namespace platform {

namespace {

// Syncs the folder holding the file at the real path `path`.
void SyncFolderOf(const std::string& path) {
  const std::string::size_type slash = path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Whether the file at the real path `path` holds exactly `size` bytes at `bytes`.
bool FileHolds(const std::string& path, const char* bytes, size_t size) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  char chunk[4096];
  size_t at = 0;
  bool same = true;
  for (size_t got; same && (got = std::fread(chunk, 1, sizeof chunk, file)) > 0; at += got) {
    same = at + got <= size && std::memcmp(chunk, bytes + at, got) == 0;
  }
  same = same && at == size && std::ferror(file) == 0;
  std::fclose(file);
  return same;
}

// The real path of the temporary file a replace of `name` writes.
std::string ReplaceTemporaryPath(const std::string& name, const std::string& temporaryName) {
  return ResolveWritePath(temporaryName.empty() ? name + kReplaceTemporarySuffix : temporaryName);
}

}  // namespace

bool ReplaceFileWhenChanged(const std::string& name, const std::function<bool(std::FILE*)>& write,
                            const std::string& temporaryName) {
  char* bytes = nullptr;
  size_t size = 0;
  std::FILE* memory = ::open_memstream(&bytes, &size);
  if (memory == nullptr) return ReplaceFile(name, write, temporaryName);
  const bool written = write(memory);
  const bool gathered = std::fclose(memory) == 0;
  const std::unique_ptr<char, decltype(&std::free)> owned(bytes, &std::free);
  if (!written || !gathered) return false;
  const std::string path = ResolveWritePath(name);
  if (path.empty()) return false;
  if (FileHolds(path, bytes, size)) {
    // The file is whole: a temporary file that an interrupted replace left
    // behind goes, as the replace it would have been would remove it.
    const std::string temporary = ReplaceTemporaryPath(name, temporaryName);
    if (!temporary.empty() && std::remove(temporary.c_str()) == 0) NoteEntryChanged(temporary);
    return true;
  }
  return ReplaceFile(
      name, [bytes, size](std::FILE* file) { return std::fwrite(bytes, 1, size, file) == size; }, temporaryName);
}

bool ReplaceFile(const std::string& name, const std::function<bool(std::FILE*)>& write,
                 const std::string& temporaryName) {
  // Both names are resolved once, so the file written is the file renamed.
  const std::string path = ResolveWritePath(name);
  const std::string temporary = ReplaceTemporaryPath(name, temporaryName);
  if (path.empty() || temporary.empty()) return false;
  std::FILE* file = std::fopen(temporary.c_str(), "w+b");
  if (file == nullptr) return false;
  bool written = write(file);
  // Every step must succeed before the new file may replace the old one: a
  // full disk shows up in the writes, the flush, the sync or the close.
  written = written && std::fflush(file) == 0 && std::ferror(file) == 0;
  written = written && ::fsync(::fileno(file)) == 0;
  written = std::fclose(file) == 0 && written;
  const bool renamed = written && std::rename(temporary.c_str(), path.c_str()) == 0;
  if (!renamed) std::remove(temporary.c_str());
  // The resolver reads the changed folders again.
  NoteEntryChanged(temporary);
  NoteEntryChanged(path);
  if (!renamed) return false;
  // The rename itself reaches the disk with the folder. The new file is in
  // place whatever the sync says: a failure only means a power cut could
  // still bring the old one back.
  SyncFolderOf(path);
  return true;
}

}  // namespace platform
