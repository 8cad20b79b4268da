// CSelector: deleting a player: the player's folder set aside, the list
// entry, then the folder's files (player_folders.h says why in that order);
// and the armed pencil before it.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "media/sound/sound_wrappers.h"
#include "platform/files.h"
#include "players/list/player_folders.h"
#include "players/list/selector.h"
#include "players/record/player_name.h"
#include "players/record/player_stat.h"
#include "shell/game/ruzud_game.h"
#include "common/debug_log.h"
#include "common/message_box.h"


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

int CSelector::RemovePlayer(int index, const char* name) {
  const std::optional<std::vector<std::string>> deleteList = ReadDeleteListFile();
  if (!deleteList) {
    ShowMessageBox(kCannotOpenDeleteListMessage);
    return 0;
  }
  const std::string playData = PlayDataFolder();
  bool moved = false;
  const std::string aside = PutPlayerFolderAside(playData, name, *deleteList, &moved);
  if (!moved) {
    ShowMessageBox(kCannotChangeListMessage);
    return 0;
  }
  if (!RemoveEntry(index)) {
    // The list still names the child: the folder goes back with it.
    if (!aside.empty()) PutPlayerFolderBack(playData, aside, name);
    ShowMessageBox(kCannotChangeListMessage);
    return 0;
  }
  if (!aside.empty()) RemovePlayerFiles(aside, *deleteList);
  return 1;
}

void CSelector::SettleUnfinishedDeletions() {
  const std::vector<std::string> deleteList = ReadDeleteListFile().value_or(std::vector<std::string>{});
  const std::string playData = PlayDataFolder();
  SettleAsideFolders(playData, deleteList, [](const std::string& name) {
    for (const char* list : {kPlayersListName, kParentListName}) {
      platform::UniqueFile file(OpenListFile(PlayDataPath(list), "rt"));
      if (file && FindListFolderName(file.get(), name.c_str())) return true;
    }
    return false;
  });
  // A save stopped half way left its temporary file, as a deletion leaves
  // its folder: both are settled here.
  RemoveLeftTemporaryFiles(playData, deleteList);
}

bool CSelector::IsFolderReachedByOtherEntry(const char* name) const {
  if (CountListFolderName(m_pFile, name) > 1) return true;
  platform::UniqueFile other(OpenListFile(ListBesideOpenList(m_bParentList ? kPlayersListName : kParentListName), "rt"));
  return other && FindListFolderName(other.get(), name);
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
  if (!entry.cut && IsUsablePlayerName(name) && IsFolderReachedByOtherEntry(name)) {
    // Another listed name (in either list) is the same child: its folder stays.
    LogLine("CSelector::DeleteName - another entry names the same folder, list entry only: ", name);
    if (!RemoveEntry(entry.index)) {
      ShowMessageBox(kCannotChangeListMessage);
      return 0;
    }
  } else if (!entry.cut && IsUsablePlayerName(name)) {
    if (!RemovePlayer(entry.index, name)) return 0;
    if (gpPlayerStat != nullptr && IsSameFolderName(gpPlayerStat->GetPlayerName(), name)) {
      // The record still names the deleted player: forget it, so nothing
      // is saved into the deleted folder and the name starts afresh.
      LogLine("CSelector::DeleteName - the signed-in player was deleted");
      gpPlayerStat->SetStaticDirs();
      gpPlayerStat->SetPlayer("");
    }
  } else {
    // Not a name any folder could have been made for: only the entry goes.
    LogLine("CSelector::DeleteName - not a folder name, list entry only: ", name);
    if (!RemoveEntry(entry.index)) {
      ShowMessageBox(kCannotChangeListMessage);
      return 0;
    }
  }
  GetNumberOfPlayersInFile();
  m_nNamesOnCurrentPage = std::max(0, m_nNamesOnCurrentPage - 1);
  ResetSelection();
  ReadNextSelections();
  LogLine("--- END OF CSelector::DeleteName()");
  return 1;
}
