// Shared by the fuzz targets that read text catalogues from a stream: the
// input as a read-only stream, and a check that stops the fuzzer on a
// broken promise.
#pragma once

#include <cstdint>
#include <cstdio>

namespace fuzzbytes {

inline void Check(bool condition) {
  if (!condition) __builtin_trap();
}

// The bytes as a read-only stream (fmemopen needs at least one byte).
inline FILE* OpenBytes(const uint8_t* data, size_t size) {
  if (size == 0) return std::tmpfile();
  return fmemopen(const_cast<uint8_t*>(data), size, "r");
}

}  // namespace fuzzbytes
