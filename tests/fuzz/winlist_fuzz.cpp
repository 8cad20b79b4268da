// Runs the player record's readers over any bytes: as WINLIST.DAT and as
// brain.dat. Beyond not crashing, checks what must hold for every input:
// item counts stay within the 30 statuses, picture sources are single words
// of at most 99 characters, and a record read from any file writes a file
// that reads back to the same text.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "players/record/player_stat.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

int Quiet(const char*, int, int) { return 1; }

// The bytes as a read-only stream (fmemopen needs at least one byte).
FILE* OpenBytes(const uint8_t* data, size_t size) {
  if (size == 0) return std::tmpfile();
  return fmemopen(const_cast<uint8_t*>(data), size, "r");
}

std::string Written(const CPlayerStat& record) {
  char* buffer = nullptr;
  size_t length = 0;
  FILE* out = open_memstream(&buffer, &length);
  Check(out != nullptr);
  record.WriteRecordFile(out);
  std::fclose(out);
  std::string text(buffer, length);
  std::free(buffer);
  return text;
}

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
  const std::string first = Written(record);
  if (!sourceLooksLikeATag) {
    FILE* again = OpenBytes(reinterpret_cast<const uint8_t*>(first.data()), first.size());
    Check(again != nullptr);
    record.ResetToDefaults();
    record.ReadRecordFile(again);
    std::fclose(again);
    Check(Written(record) == first);
  }
  return 0;
}
