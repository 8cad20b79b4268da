// A byte archive for the objects that save themselves into the player's
// files: values are written one after another, least significant byte
// first, with nothing between them, and read back in the same order. An
// archive either stores or loads, over a file the caller opened (binary)
// or over memory.
//
// Reading never runs past the data: a value that the data does not hold
// whole reads as 0 and marks the archive failed, and so does a write the
// file refuses. Counts read from a file are the file's word: callers bound
// them before they size anything with them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>
#include <vector>

class CArchive {
 public:
  enum Mode { kStore, kLoad };

  // Over an open file, which stays the caller's to close.
  CArchive(FILE* file, Mode mode);
  // Storing: appends to `bytes`.
  explicit CArchive(std::vector<uint8_t>& bytes);
  // Loading from `bytes`, which must outlive the archive.
  explicit CArchive(std::span<const uint8_t> bytes);
  ~CArchive();
  CArchive(const CArchive&) = delete;
  CArchive& operator=(const CArchive&) = delete;

  bool IsStoring() const { return m_mode == kStore; }
  bool IsLoading() const { return m_mode == kLoad; }
  // A read ran short, a write failed, or the wrong direction was used.
  bool Failed() const { return m_bFailed; }

  CArchive& operator<<(int32_t value);
  CArchive& operator<<(uint32_t value);
  CArchive& operator<<(int16_t value);
  CArchive& operator<<(uint16_t value);
  CArchive& operator<<(uint8_t value);
  CArchive& operator<<(float value);
  CArchive& operator<<(double value);

  CArchive& operator>>(int32_t& value);
  CArchive& operator>>(uint32_t& value);
  CArchive& operator>>(int16_t& value);
  CArchive& operator>>(uint16_t& value);
  CArchive& operator>>(uint8_t& value);
  CArchive& operator>>(float& value);
  CArchive& operator>>(double& value);

  // Raw bytes as they lie in memory.
  void Write(const void* data, size_t size);
  // Reads up to `size` bytes; returns how many there were. A short read
  // clears the rest of `data` and marks the archive failed.
  size_t Read(void* data, size_t size);

  // An element count: 16 bits when below 0xFFFF, else the 16-bit value
  // 0xFFFF followed by the count in 32 bits.
  void WriteCount(uint32_t count);
  uint32_t ReadCount();
  // Whether a loading archive still holds `size` bytes, asked before
  // anything is sized by a count from the data; when it does not, the
  // archive is marked failed. A storing archive, or a file that cannot
  // tell its length, answers true (its reads still stop at the end).
  bool HoldsAtLeast(size_t size);

  // Pushes stored bytes out to the file.
  void Flush();

 private:
  template <typename Unsigned>
  void PutLittleEndian(Unsigned value);
  template <typename Unsigned>
  Unsigned GetLittleEndian();

  Mode m_mode;
  FILE* m_pFile = nullptr;
  std::vector<uint8_t>* m_pStoreBytes = nullptr;
  std::span<const uint8_t> m_loadBytes;
  size_t m_nLoadPos = 0;
  bool m_bFailed = false;
};
