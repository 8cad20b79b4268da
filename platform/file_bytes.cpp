#include "platform/file_bytes.h"

#include <sys/stat.h>

#include <cstdint>
#include <cstdio>

#include "platform/files.h"

namespace platform {

FileBytesResult ReadFileBytes(const std::string& name, size_t maxBytes, std::vector<uint8_t>* bytes) {
  // The bytes go straight into the caller's vector, whose block a caller
  // that reads one file after another keeps: no fresh memory to touch.
  bytes->clear();
  UniqueFile file(OpenFile(name, "rb"));
  if (file == nullptr) return FileBytesResult::kNotFound;
  // The file's size as it opens: one read takes it all, and the loop below
  // still takes whatever it grew by.
  struct stat info {};
  if (::fstat(::fileno(file.get()), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
    if (static_cast<uint64_t>(info.st_size) > maxBytes) return FileBytesResult::kTooLarge;
    bytes->resize(static_cast<size_t>(info.st_size));
    bytes->resize(std::fread(bytes->data(), 1, bytes->size(), file.get()));
  }
  uint8_t chunk[4096];
  size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) {
    if (bytes->size() + got > maxBytes) {
      bytes->clear();
      return FileBytesResult::kTooLarge;
    }
    bytes->insert(bytes->end(), chunk, chunk + got);
  }
  if (std::ferror(file.get()) != 0) {
    bytes->clear();
    return FileBytesResult::kFailed;
  }
  return FileBytesResult::kRead;
}

}  // namespace platform
