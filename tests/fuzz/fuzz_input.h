// What the fuzz targets of the readers on an open stream share: the input
// as a temporary file, and the check that stops the fuzzer where a promise
// of the reader is broken.
#pragma once

#include <cstdint>
#include <cstdio>

namespace fuzzinput {

inline void Check(bool condition) {
  if (!condition) __builtin_trap();
}

// The bytes in a temporary file, rewound to the start; null when none can
// be made. The caller closes it.
inline std::FILE* TempFileWith(const uint8_t* data, size_t size) {
  std::FILE* file = std::tmpfile();
  if (file == nullptr) return nullptr;
  if (size > 0) std::fwrite(data, 1, size, file);
  std::rewind(file);
  return file;
}

}  // namespace fuzzinput
