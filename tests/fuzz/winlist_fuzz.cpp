// Runs the player record's readers over any bytes: as WINLIST.DAT and as
// brain.dat. Beyond not crashing, checks what must hold for every input:
// item counts stay within the 30 statuses, picture sources are single words
// of at most 99 characters, and a record read from any file writes a file
// that reads back to the same text.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "players/record/player_stat.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

int Quiet(const char*, int, int) { return 1; }

// Every stream of the target is buffered in memory kept from input to
// input (one stream is open at a time), so that no input spends its time
// making and clearing a stream buffer.
FILE* Buffered(FILE* file) {
  static char buffer[BUFSIZ];
  if (file != nullptr) setvbuf(file, buffer, _IOFBF, sizeof buffer);
  return file;
}

// The bytes as a read-only stream (fmemopen needs at least one byte).
FILE* OpenBytes(const uint8_t* data, size_t size) {
  if (size == 0) return Buffered(std::tmpfile());
  return Buffered(fmemopen(const_cast<uint8_t*>(data), size, "r"));
}

// The record as written, in a buffer kept from input to input: the record
// is tens of kilobytes, and a stream that grew its own buffer for every
// input would spend the fuzzer's time in the allocator.
class WrittenRecord {
 public:
  // Writes `record`; false when it did not fit (a record never comes near).
  bool Write(const CPlayerStat& record) {
    FILE* out = Buffered(fmemopen(buffer_.data(), buffer_.size(), "w"));
    Check(out != nullptr);
    record.WriteRecordFile(out);
    std::fflush(out);
    const long length = std::ftell(out);
    std::fclose(out);
    length_ = length > 0 ? static_cast<size_t>(length) : 0;
    return length >= 0 && length_ < buffer_.size() - 1;
  }
  const uint8_t* data() const { return reinterpret_cast<const uint8_t*>(buffer_.data()); }
  size_t size() const { return length_; }
  bool operator==(const WrittenRecord& other) const {
    return length_ == other.length_ && std::memcmp(buffer_.data(), other.buffer_.data(), length_) == 0;
  }

 private:
  std::vector<char> buffer_ = std::vector<char>(1 << 20);
  size_t length_ = 0;
};

CPlayerStat& Record() {
  static CPlayerStat* record = [] {
    CPlayerStat::sShowMessage = &Quiet;
    return new CPlayerStat;
  }();
  return *record;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CPlayerStat& record = Record();

  FILE* file = OpenBytes(data, size);
  if (file == nullptr) return 0;
  // Each input starts from the same record: the same shuffle of stickers,
  // and no item counts left by the brain data of an input before.
  std::srand(1);
  for (int g = 0; g < kNumStatGames; ++g) record.SetItemCount(g, 0);
  record.ResetToDefaults();
  record.ReadRecordFile(file);
  std::rewind(file);
  record.ReadBrainData(file);
  std::fclose(file);

  bool sourceLooksLikeATag = false;
  for (const std::string& source : record.m_Composition.pictureSource) {
    Check(source.size() < static_cast<size_t>(kPictureSourceSize));
    if (!source.empty() && source[0] == '#') sourceLooksLikeATag = true;
  }
  for (int g = 0; g < kNumStatGames; ++g) {
    Check(record.GetItemCount(g) >= 0 && record.GetItemCount(g) <= kNumBrainItems);
    Check(record.CountNewItems(g) + record.CountSeenItems(g) <= record.GetItemCount(g));
  }
  record.AwardBrainItem(record.GetFirstGameWithNewItem());
  record.MarkAllItemsSeen();

  // What was read writes a file that reads back as itself. A source that
  // reads as a tag would be found as that section, so it is left out here.
  // Reading depends only on the text, so a text whose round trip held
  // lately is not read again: many inputs differ only where no reader
  // looks. The texts are remembered by their hash in a table made once (an
  // allocation per input would have the fuzzer look for a leak each time).
  static WrittenRecord first;
  static WrittenRecord second;
  static std::vector<size_t> heldTexts(1 << 16);
  Check(first.Write(record));
  const size_t text = std::hash<std::string_view>()(
      std::string_view(reinterpret_cast<const char*>(first.data()), first.size()));
  size_t& held = heldTexts[text % heldTexts.size()];
  if (!sourceLooksLikeATag && held != text) {
    held = text;
    FILE* again = OpenBytes(first.data(), first.size());
    Check(again != nullptr);
    record.ResetToDefaults();
    record.ReadRecordFile(again);
    std::fclose(again);
    Check(second.Write(record));
    Check(second == first);
  }
  return 0;
}
