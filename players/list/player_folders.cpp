#include "players/list/player_folders.h"

#include <algorithm>
#include <cstring>

#include "platform/file_replace.h"
#include "platform/files.h"
#include "players/record/damaged_file.h"
#include "players/record/player_stat.h"
#include "common/debug_log.h"
#include "common/tagged_text.h"

namespace {

constexpr const char* kDeleteListFile = "data\\todelete.dat";
constexpr const char* kDeleteListTag = "#PLAYDATA";
// The delete list names the files an activity may leave in a player's
// folder: a few dozen at most.
constexpr int kMaxDeleteListFiles = 256;
// A file name of the delete list and its end.
constexpr std::size_t kDeleteListNameSize = 260;
// What a folder set aside ends in: ".DEL", or ".DEL1" to ".DEL9" while an
// older one could not be removed.
constexpr const char* kAsideSuffix = ".DEL";
constexpr int kMaxAsideNumber = 9;

// What the program leaves in an aside folder it had to keep (it holds files
// the delete list does not name), so the next starts know it was said.
constexpr const char* kKeptNoteName = "KEPT.TXT";
constexpr const char* kKeptNoteText =
    "This folder belonged to a deleted player. It holds files the program did not write, so it was kept.\n";

// The files the record itself writes in the folder.
constexpr const char* kRecordFiles[] = {kRecordFileName, kRecordTempFileName, kDamagedRecordFileName};

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The player name of an aside folder ("ANN.DEL2" -> "ANN"); "" for any other name.
std::string NameOfAsideFolder(const std::string& folder) {
  std::string base = folder;
  if (!base.empty() && base.back() >= '1' && base.back() <= '0' + kMaxAsideNumber) base.pop_back();
  const std::size_t suffix = std::strlen(kAsideSuffix);
  if (base.size() <= suffix) return {};
  for (std::size_t i = 0; i < suffix; ++i) {
    if (Upper(base[base.size() - suffix + i]) != kAsideSuffix[i]) return {};
  }
  return base.substr(0, base.size() - suffix);
}

// Whether `name` ends in `suffix`, whatever their case.
bool EndsWithName(const std::string& name, const char* suffix) {
  const std::size_t length = std::strlen(suffix);
  return name.size() > length && IsSameFolderName(name.c_str() + name.size() - length, suffix);
}

std::string AsideFolder(const std::string& playData, const std::string& name, int number) {
  std::string folder = playData + "\\" + name + kAsideSuffix;
  if (number > 0) folder += static_cast<char>('0' + number);
  return folder;
}

}  // namespace

bool IsPlainFileName(const char* name) {
  if (name == nullptr || *name == '\0' || std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) return false;
  for (const char* c = name; *c != '\0'; ++c) {
    const unsigned char u = static_cast<unsigned char>(*c);
    if (u < 0x20 || u == 0x7f || u == '/' || u == '\\' || u == ':') return false;
  }
  return true;
}

bool IsSameFolderName(const char* a, const char* b) {
  if (a == nullptr || b == nullptr) return false;
  for (; *a != '\0' && *b != '\0'; ++a, ++b) {
    if (Upper(*a) != Upper(*b)) return false;
  }
  return *a == *b;
}

std::optional<std::vector<std::string>> ReadDeleteList(std::FILE* file) {
  if (file == nullptr || SeekStringOnFile(file, kDeleteListTag, kSeekFromStart) < 0) return std::nullopt;
  int count = 0;
  ReadNextInt(file, &count);
  if (count > kMaxDeleteListFiles) {
    LogLine("Delete list of ", count, " files, only ", kMaxDeleteListFiles, " read");
  }
  count = std::clamp(count, 0, kMaxDeleteListFiles);
  std::vector<std::string> names;
  char name[kDeleteListNameSize];
  for (int i = 0; i < count; ++i) {
    const std::size_t length = ReadNextWord(file, name, sizeof name);
    if (length == 0) break;
    if (length >= sizeof name || !IsPlainFileName(name)) {
      LogLine("Delete list entry skipped: ", name);
      continue;
    }
    names.emplace_back(name);
  }
  return names;
}

std::optional<std::vector<std::string>> ReadDeleteListFile() {
  platform::UniqueFile file(platform::OpenFile(kDeleteListFile, "rt"));
  return ReadDeleteList(file.get());
}

bool RemovePlayerFiles(const std::string& folder, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    if (!IsPlainFileName(name.c_str())) continue;
    // A file the player never made is simply not there. A write that was
    // stopped may have left its temporary file beside it, and a damaged one
    // was kept aside under a name of its own.
    platform::DeleteFile(folder + "\\" + name);
    platform::DeleteFile(folder + "\\" + name + platform::kReplaceTemporarySuffix);
    platform::DeleteFile(folder + "\\" + name + kDamagedFileSuffix);
  }
  // The record's own files go whatever the list says.
  for (const char* name : kRecordFiles) {
    if (std::find(names.begin(), names.end(), name) == names.end()) platform::DeleteFile(folder + "\\" + name);
  }
  if (platform::RemoveDirectory(folder) || !platform::FileExists(folder)) return true;
  const std::string note = folder + "\\" + kKeptNoteName;
  const std::vector<std::string> left = platform::ListFolder(folder);
  if (left.size() == 1 && IsSameFolderName(left[0].c_str(), kKeptNoteName)) {
    // The files that kept the folder are gone now: so is the folder.
    platform::DeleteFile(note);
    if (platform::RemoveDirectory(folder)) return true;
  }
  if (IsKeptAsideFolder(folder)) return false;
  LogLine("Player folder kept (it holds files the delete list does not name); said once: ", folder);
  platform::ReplaceFile(note, [](std::FILE* file) { return std::fputs(kKeptNoteText, file) >= 0; });
  return false;
}

bool IsKeptAsideFolder(const std::string& folder) {
  return platform::FileExists(folder + "\\" + kKeptNoteName);
}

std::string PlayerFolder(const std::string& playData, const std::string& name) {
  return playData + "\\" + name + kRecordFolderSuffix;
}

std::string PutPlayerFolderAside(const std::string& playData, const std::string& name,
                                 const std::vector<std::string>& deleteList, bool* moved) {
  *moved = false;
  const std::string folder = PlayerFolder(playData, name);
  if (!platform::IsFolderName(folder)) {
    // Nothing under that name (or a file in its place): no files a child
    // could inherit, so nothing to move.
    *moved = true;
    return {};
  }
  for (int number = 0; number <= kMaxAsideNumber; ++number) {
    const std::string aside = AsideFolder(playData, name, number);
    if (platform::FileExists(aside) && !RemovePlayerFiles(aside, deleteList)) continue;
    if (!platform::RenameFile(folder, aside)) break;
    platform::SyncFolder(playData);
    *moved = true;
    return aside;
  }
  LogLine("Player folder could not be set aside: ", folder);
  return {};
}

bool PutPlayerFolderBack(const std::string& playData, const std::string& asideFolder, const std::string& name) {
  const bool back = platform::RenameFile(asideFolder, PlayerFolder(playData, name));
  platform::SyncFolder(playData);
  return back;
}

int SettleAsideFolders(const std::string& playData, const std::vector<std::string>& deleteList,
                       const std::function<bool(const std::string& name)>& isListed) {
  int found = 0;
  for (const std::string& entry : platform::ListFolder(playData)) {
    const std::string name = NameOfAsideFolder(entry);
    const std::string aside = playData + "\\" + entry;
    if (name.empty() || !platform::IsFolderName(aside)) continue;
    ++found;
    if (isListed(name) && !platform::FileExists(PlayerFolder(playData, name))) {
      // The deletion stopped before the list lost the name: it never happened.
      LogLine("Deletion of ", name, " did not finish before the list changed: the folder is put back");
      PutPlayerFolderBack(playData, aside, name);
    } else {
      // A folder kept at an earlier start was said then; it is tried again quietly.
      if (!IsKeptAsideFolder(aside)) LogLine("Deletion of ", name, " did not finish: its folder is removed now");
      RemovePlayerFiles(aside, deleteList);
    }
  }
  return found;
}

int RemoveLeftTemporaryFiles(const std::string& playData, const std::vector<std::string>& deleteList) {
  int removed = 0;
  for (const std::string& entry : platform::ListFolder(playData)) {
    const std::string folder = playData + "\\" + entry;
    if (!EndsWithName(entry, kRecordFolderSuffix) || !platform::IsFolderName(folder)) continue;
    for (const std::string& file : platform::ListFolder(folder)) {
      if (!EndsWithName(file, platform::kReplaceTemporarySuffix)) continue;
      const std::string saved = file.substr(0, file.size() - std::strlen(platform::kReplaceTemporarySuffix));
      const bool listed = std::any_of(deleteList.begin(), deleteList.end(), [&saved](const std::string& name) {
        return IsSameFolderName(name.c_str(), saved.c_str());
      });
      if (!listed || !platform::DeleteFile(folder + "\\" + file)) continue;
      LogLine("A save of ", folder, "\\", saved, " did not finish: its temporary file is removed");
      ++removed;
    }
  }
  return removed;
}
