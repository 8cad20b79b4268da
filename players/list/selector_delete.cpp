// CSelector: deleting a player: the files "data\todelete.dat" names, the
// player's folder, the list entry, and the armed pencil before it.
#include <algorithm>
#include <cstring>
#include <string>

#include "media/sound/sound_wrappers.h"
#include "platform/files.h"
#include "players/list/selector.h"
#include "players/record/player_name.h"
#include "players/record/player_stat.h"
#include "shell/game/ruzud_game.h"
#include "common/debug_log.h"
#include "common/message_box.h"
#include "common/tagged_text.h"

namespace {

constexpr const char* kDeleteListTag = "#PLAYDATA";
// The delete list names the files an activity may leave in a player's
// folder: a few dozen at most.
constexpr int kMaxDeleteListFiles = 256;
// A file name of the delete list and its end.
constexpr std::size_t kDeleteListNameSize = 260;

// Only a plain file name stays inside the player's folder: no folder
// separators, no drive, not "." or "..", no control characters.
bool IsPlainFileName(const char* name) {
  if (*name == '\0' || std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) return false;
  for (const char* c = name; *c != '\0'; ++c) {
    const unsigned char u = static_cast<unsigned char>(*c);
    if (u < 0x20 || u == 0x7f || u == '/' || u == '\\' || u == ':') return false;
  }
  return true;
}

// Folder names resolve whatever their case, so names that differ only by
// case are one player's folder.
bool SameFolderName(const char* a, const char* b) {
  for (; *a != '\0' && *b != '\0'; ++a, ++b) {
    const unsigned char x = static_cast<unsigned char>(*a), y = static_cast<unsigned char>(*b);
    if ((x >= 'a' && x <= 'z' ? x - 32 : x) != (y >= 'a' && y <= 'z' ? y - 32 : y)) return false;
  }
  return *a == *b;
}

}  // namespace

void CSelector::CancelDelete() {
  if (!m_bDeleteMark) return;
  m_bDeleteMark = 0;
  m_nDeleteRow = -1;
  m_nDeleteMarkTime = 0;
  StopAllBlinking();
  StopSoundOn(Sound(), kDeleteQuestionClip);
}

int CSelector::RemoveEntry(int index) {
  if (EditList([index](std::FILE* list) { return RemoveListEntry(list, index); })) return 1;
  LogLine("CSelector::RemoveEntry - could not remove entry ", index);
  return 0;
}

int CSelector::RemovePlayerFolder(const char* name) {
  std::FILE* list = platform::OpenFile(kDeleteListName, "rt");
  if (list == nullptr || SeekStringOnFile(list, kDeleteListTag, kSeekFromStart) < 0) {
    if (list != nullptr) std::fclose(list);
    ShowMessageBox(kCannotOpenDeleteListMessage);
    return 0;
  }
  const std::string folder = PlayDataPath((std::string(name) + kRecordFolderSuffix).c_str());
  int count = 0;
  ReadNextInt(list, &count);
  if (count > kMaxDeleteListFiles) {
    LogLine("CSelector::DeleteName - delete list of ", count, " files, only ", kMaxDeleteListFiles, " read");
  }
  count = std::clamp(count, 0, kMaxDeleteListFiles);
  char file[kDeleteListNameSize];
  for (int i = 0; i < count; ++i) {
    const std::size_t length = ReadNextWord(list, file, sizeof file);
    if (length == 0) break;
    if (length >= sizeof file || !IsPlainFileName(file)) {
      LogLine("CSelector::DeleteName - skipped delete list entry ", file);
      continue;
    }
    // A file the player never made is simply not there.
    platform::DeleteFile(folder + "\\" + file);
  }
  std::fclose(list);
  // Never recursive: whatever the list does not name stays, and so does
  // the folder holding it.
  if (!platform::RemoveDirectory(folder) && platform::FileExists(folder)) {
    LogLine("CSelector::DeleteName - folder not removed (not empty?) ", folder);
  }
  return 1;
}

int CSelector::DeleteName(int row) {
  LogLine("=== CSelector::DeleteName() ", row);
  if (row < 0 || row >= kRows || m_pFile == nullptr) return 0;
  const Row entry = mData[static_cast<std::size_t>(row)];
  if (entry.index < 0) return 0;
  if (m_bReadOnly) {
    // The entry could not go, so the player's files stay with it.
    ShowMessageBox(kCannotChangeListMessage);
    return 0;
  }
  const char* name = entry.name.data();
  if (!entry.cut && IsUsablePlayerName(name)) {
    if (!RemovePlayerFolder(name)) return 0;
    if (gpPlayerStat != nullptr && SameFolderName(gpPlayerStat->GetPlayerName(), name)) {
      // The record still names the deleted player: forget it, so nothing
      // is saved into the deleted folder and the name starts afresh.
      LogLine("CSelector::DeleteName - the signed-in player was deleted");
      gpPlayerStat->SetStaticDirs();
      gpPlayerStat->SetPlayer("");
    }
  } else {
    // Not a name any folder could have been made for: only the entry goes.
    LogLine("CSelector::DeleteName - not a folder name, list entry only: ", name);
  }
  RemoveEntry(entry.index);
  GetNumberOfPlayersInFile();
  m_nNamesOnCurrentPage = std::max(0, m_nNamesOnCurrentPage - 1);
  ResetSelection();
  ReadNextSelections();
  LogLine("--- END OF CSelector::DeleteName()");
  return 1;
}
