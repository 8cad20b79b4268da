/*
 * Feeds bytes to the decoder from a file or from memory through one Fill interface. Start binds a
 * source and a buffer, and Refill points the cursor at whatever chunk the source returns. An empty
 * chunk sets an end flag that lasts until the next Start.
 */
#include "display/jpeg/jpeg_input.h"

#include <algorithm>

#include "platform/files.h"

namespace jpeg {

FileSource::FileSource(const std::string& name) : file_(platform::OpenFile(name, "rb")) {}

FileSource::~FileSource() {
  if (file_ != nullptr) std::fclose(file_);
}

std::span<const uint8_t> FileSource::Fill(std::span<uint8_t> buffer) {
  if (file_ == nullptr || buffer.empty()) return {};
  const size_t got = std::fread(buffer.data(), 1, buffer.size(), file_);
  return buffer.first(got);
}

std::span<const uint8_t> MemorySource::Fill(std::span<uint8_t>) {
  std::span<const uint8_t> all = bytes_;
  // Emptying the span makes the next call return nothing, which the reader takes as the end.
  bytes_ = {};
  return all;
}

void ByteReader::Start(Source* source, std::span<uint8_t> buffer) {
  source_ = source;
  buffer_ = buffer;
  // Equal cursors count as an empty buffer, so the first read refills.
  next_ = end_ = nullptr;
  ended_ = false;
}

bool ByteReader::Refill() {
  if (ended_ || source_ == nullptr) {
    ended_ = true;
    return false;
  }
  const std::span<const uint8_t> chunk = source_->Fill(buffer_);
  if (chunk.empty()) {
    ended_ = true;
    return false;
  }
  next_ = chunk.data();
  end_ = chunk.data() + chunk.size();
  return true;
}

bool ByteReader::NextWord(int* word) {
  uint8_t high = 0;
  uint8_t low = 0;
  // If only the high byte is left, it is consumed and the word stays unwritten.
  if (!Next(&high) || !Next(&low)) return false;
  *word = (high << 8) | low;
  return true;
}

bool ByteReader::Skip(size_t count) {
  while (count > 0) {
    if (next_ == end_ && !Refill()) return false;
    const size_t step = std::min(count, Available());
    next_ += step;
    count -= step;
  }
  return true;
}

}  // namespace jpeg
