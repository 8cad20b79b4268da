// A whole file read into memory through the resolver, for the program's own
// binary files that are checked as bytes before anything is taken from them
// (a movie the child saved).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

enum class FileBytesResult {
  kRead,      // `bytes` holds the whole file
  kNotFound,  // it does not open for reading (missing, a folder)
  kTooLarge,  // it holds more than the caller's limit; nothing is read
  kFailed,    // a read failed part of the way
};

// Reads the file `name` (resolved as OpenFile resolves names for reading)
// into `bytes`, which is emptied unless the whole file was read. A file of
// more than `maxBytes` is not read. The vector's block is reused, so a
// caller that keeps it between reads reads into memory already touched.
FileBytesResult ReadFileBytes(const std::string& name, size_t maxBytes, std::vector<uint8_t>* bytes);

}  // namespace platform
