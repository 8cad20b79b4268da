// Where the decoder's bytes come from: a file read one input buffer at a
// time, or bytes already in memory. The byte reader hands the bytes out one
// by one and knows when the data has ended, so no caller ever reads past it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

namespace jpeg {

// A supplier of the data, in chunks.
class Source {
 public:
  virtual ~Source() = default;
  // The next bytes of the data, read into `buffer` or taken from the
  // source's own memory; empty once the data has ended.
  virtual std::span<const uint8_t> Fill(std::span<uint8_t> buffer) = 0;
};

// A file opened through the program's path resolver, read with one fread
// of the whole input buffer per refill.
class FileSource : public Source {
 public:
  explicit FileSource(const std::string& name);
  ~FileSource() override;
  FileSource(const FileSource&) = delete;
  FileSource& operator=(const FileSource&) = delete;

  bool IsOpen() const { return file_ != nullptr; }
  std::span<const uint8_t> Fill(std::span<uint8_t> buffer) override;

 private:
  FILE* file_ = nullptr;
};

// Bytes in memory, handed out once and whole: the end of the span is the
// end of the data.
class MemorySource : public Source {
 public:
  explicit MemorySource(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  std::span<const uint8_t> Fill(std::span<uint8_t> buffer) override;

 private:
  std::span<const uint8_t> bytes_;
};

// Reads the data byte by byte through the input buffer, refilling it from
// the source when it runs empty. After the end every read fails; nothing is
// made up.
class ByteReader {
 public:
  ByteReader() = default;
  void Start(Source* source, std::span<uint8_t> buffer);

  bool Next(uint8_t* byte) {
    if (next_ == end_ && !Refill()) return false;
    *byte = *next_++;
    return true;
  }
  // A big-endian 16-bit word.
  bool NextWord(int* word);
  // Passes over `count` bytes; false when the data ends first.
  bool Skip(size_t count);
  bool Ended() const { return ended_; }

  // The bytes on hand without a refill, for the bit reader's fast path.
  const uint8_t* Cursor() const { return next_; }
  size_t Available() const { return static_cast<size_t>(end_ - next_); }
  void Advance(size_t count) { next_ += count; }

 private:
  bool Refill();

  Source* source_ = nullptr;
  std::span<uint8_t> buffer_;
  const uint8_t* next_ = nullptr;
  const uint8_t* end_ = nullptr;
  bool ended_ = false;
};

}  // namespace jpeg
