#include "platform/file_bytes.h"

#include <sys/stat.h>

#include <cstdint>
#include <cstdio>

#include "platform/files.h"

namespace platform {

FileBytesResult ReadFileBytes(const std::string& name, size_t maxBytes, std::vector<uint8_t>* bytes) {
  bytes->clear();
  UniqueFile file(OpenFile(name, "rb"));
  if (file == nullptr) return FileBytesResult::kNotFound;
  std::vector<uint8_t> read;
  // The file's size as it opens: one read takes it all, and the loop below
  // still takes whatever it grew by.
  struct stat info {};
  if (::fstat(::fileno(file.get()), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
    if (static_cast<uint64_t>(info.st_size) > maxBytes) return FileBytesResult::kTooLarge;
    read.resize(static_cast<size_t>(info.st_size));
    read.resize(std::fread(read.data(), 1, read.size(), file.get()));
  }
  uint8_t chunk[4096];
  size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) {
    if (read.size() + got > maxBytes) return FileBytesResult::kTooLarge;
    read.insert(read.end(), chunk, chunk + got);
  }
  if (std::ferror(file.get()) != 0) return FileBytesResult::kFailed;
  *bytes = std::move(read);
  return FileBytesResult::kRead;
}

}  // namespace platform
