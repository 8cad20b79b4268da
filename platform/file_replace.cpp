#include "platform/file_replace.h"

#include <unistd.h>

#include <cstdio>

#include "platform/files.h"

namespace platform {

bool ReplaceFile(const std::string& name, const std::function<bool(std::FILE*)>& write,
                 const std::string& temporaryName) {
  // Both names are resolved once, so the file written is the file renamed.
  const std::string path = ResolveWritePath(name);
  const std::string temporary = ResolveWritePath(temporaryName.empty() ? name + ".tmp" : temporaryName);
  if (path.empty() || temporary.empty()) return false;
  std::FILE* file = std::fopen(temporary.c_str(), "w+b");
  if (file == nullptr) return false;
  bool written = write(file);
  // Every step must succeed before the new file may replace the old one: a
  // full disk shows up in the writes, the flush, the sync or the close.
  written = written && std::fflush(file) == 0 && std::ferror(file) == 0;
  written = written && ::fsync(::fileno(file)) == 0;
  written = std::fclose(file) == 0 && written;
  if (written && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
  std::remove(temporary.c_str());
  return false;
}

}  // namespace platform
