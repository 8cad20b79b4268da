// Runs the player list file's readers and edits over any bytes. Beyond not
// crashing, checks what must hold for every file: pages hold at most nine
// rows of at most 14 characters with their list indices in order, every
// whole row is found by name, removing an entry keeps the file's size and
// takes exactly one entry away, and a name added is one entry more, found
// and read back as the last entry.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "players/list/list_file.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

long FileSize(std::FILE* file) {
  std::fseek(file, 0, SEEK_END);
  return std::ftell(file);
}

void CheckPage(std::FILE* file, int first, int total) {
  std::vector<ListRow> rows(9);
  const int filled = ReadListPage(file, first, rows);
  const int expected = first >= total ? 0 : std::min(9, total - first);
  Check(filled == expected);
  for (int i = 0; i < 9; ++i) {
    const ListRow& row = rows[static_cast<std::size_t>(i)];
    Check(std::memchr(row.name.data(), '\0', row.name.size()) != nullptr);
    Check(std::strlen(row.name.data()) < static_cast<std::size_t>(kListNameSize));
    Check(row.index == (i < filled ? first + i : -1));
    if (i < filled && !row.cut) Check(FindListName(file, row.name.data()));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::FILE* file = std::tmpfile();
  if (file == nullptr) return 0;
  if (size > 0) std::fwrite(data, 1, size, file);
  std::fflush(file);
  // Beyond the readers' limit the counts below need not add up.
  const bool withinLimit = size < static_cast<size_t>(kMaxListFileBytes) - 64;

  const int total = CountListNames(file);
  Check(total >= 0);
  CheckPage(file, 0, total);
  CheckPage(file, total > 8 ? total - 8 : 0, total);
  CheckPage(file, total, total);

  if (total > 0) {
    const long before = FileSize(file);
    Check(RemoveListEntry(file, total / 2));
    Check(FileSize(file) == before);
    if (withinLimit) Check(CountListNames(file) == total - 1);
  }
  Check(!RemoveListEntry(file, total));

  const int remaining = CountListNames(file);
  if (AppendListName(file, "FUZZ_ME")) {
    if (withinLimit) {
      Check(CountListNames(file) == remaining + 1);
      std::vector<ListRow> last(1);
      Check(ReadListPage(file, remaining, last) == 1);
      Check(std::string(last[0].name.data()) == "FUZZ_ME");
    }
    Check(FindListName(file, "FUZZ_ME"));
  } else {
    // Only a list whose end lies past the limit refuses a name.
    Check(!withinLimit);
  }
  std::fclose(file);
  return 0;
}
