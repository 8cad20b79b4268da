#include "platform/file_replace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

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

}  // namespace

bool ReplaceFile(const std::string& name, const std::function<bool(std::FILE*)>& write,
                 const std::string& temporaryName) {
  // Both names are resolved once, so the file written is the file renamed.
  const std::string path = ResolveWritePath(name);
  const std::string temporary = ResolveWritePath(temporaryName.empty() ? name + kReplaceTemporarySuffix : temporaryName);
  if (path.empty() || temporary.empty()) return false;
  std::FILE* file = std::fopen(temporary.c_str(), "w+b");
  if (file == nullptr) return false;
  bool written = write(file);
  // Every step must succeed before the new file may replace the old one: a
  // full disk shows up in the writes, the flush, the sync or the close.
  written = written && std::fflush(file) == 0 && std::ferror(file) == 0;
  written = written && ::fsync(::fileno(file)) == 0;
  written = std::fclose(file) == 0 && written;
  if (written && std::rename(temporary.c_str(), path.c_str()) == 0) {
    // The rename itself reaches the disk with the folder. The new file is
    // in place whatever the sync says: a failure only means a power cut
    // could still bring the old one back.
    SyncFolderOf(path);
    return true;
  }
  std::remove(temporary.c_str());
  return false;
}

}  // namespace platform
