/*
 * Builds the list's path from the language setting and turns the open file into a status, the
 * declared count and the names, so a caller can tell a missing tag from a list without names.
 */
#include "play/dibview/dibview_list.h"

#include <algorithm>

#include "common/bad_file.h"
#include "common/settings.h"
#include "common/tagged_text.h"

std::string DibViewListPath() { return std::string(kDibViewDataFolder) + GetLanguageFolder() + kDibViewDataName; }

DibViewList ReadDibViewList(FILE* file, const std::string& fileName) {
  DibViewList list;
  if (file == nullptr || SeekStringOnFile(file, "#NUMDIBS", kSeekFromStart) < 0) return list;
  list.status = DibViewList::Status::kNoNames;
  if (!ReadNextInt(file, &list.count)) list.count = 0;
  // A count of 500 asks for 200 names; a count below 1 ends the loop before its first read.
  const int wanted = std::min(list.count, kDibViewMaxPictures);
  char name[kDibViewNameSize];
  for (int i = 0; i < wanted && ReadNextWord(file, name, sizeof name) > 0; ++i) list.names.emplace_back(name);
  if (!list.names.empty()) list.status = DibViewList::Status::kRead;
  // Names fewer than the count: a cut file. What was read is shown.
  if (!list.names.empty() && static_cast<int>(list.names.size()) < wanted) {
    CBadFileNotice(fileName).CountNotHeld("#NUMDIBS", list.count, static_cast<long>(list.names.size()));
  }
  return list;
}
