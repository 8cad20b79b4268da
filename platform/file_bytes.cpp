#include "platform/file_bytes.h"

#include <cstdio>

#include "platform/files.h"

namespace platform {

FileBytesResult ReadFileBytes(const std::string& name, size_t maxBytes, std::vector<uint8_t>* bytes) {
  bytes->clear();
  UniqueFile file(OpenFile(name, "rb"));
  if (file == nullptr) return FileBytesResult::kNotFound;
  std::vector<uint8_t> read;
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
