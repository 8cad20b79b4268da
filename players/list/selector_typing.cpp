// CSelector: typing a new name, saving it in the list and signing it in,
// and the small state changes around them.
#include <cstring>
#include <string>
#include <vector>

#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "platform/files.h"
#include "platform/input.h"
#include "players/list/player_folders.h"
#include "players/list/selector.h"
#include "players/record/player_stat.h"
#include "shell/game/ruzud_game.h"
#include "common/debug_log.h"
#include "common/message_box.h"

namespace {

// A typed blank is kept as this, so that names stay single words in the list.
constexpr char kTypedBlank = '_';

bool IsTypeable(unsigned int key) {
  return key == ' ' || (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z') || key == '-' || key == '&';
}

}  // namespace

CDirectSoundInterface* CSelector::Sound() const { return m_pOwner != nullptr ? m_pOwner->GetDirectSound() : nullptr; }

void CSelector::PlayListSound(int id) const { PlaySoundOn(Sound(), id); }

void CSelector::ResetReminders() {
  m_nTypingReminders = 0;
  m_nIdleReminders = 0;
}

int CSelector::HandleChar(unsigned int key) {
  if (!m_bTyping) return 0;
  if (key >= 'a' && key <= 'z') key = key - 'a' + 'A';
  if (key == platform::VK_ESCAPE) {
    CancelTyping();
    return 0;
  }
  if (key == platform::VK_RETURN) {
    return SavePlayerName();
  }
  const std::size_t length = std::strlen(mNewData.data());
  if (key == platform::VK_BACK) {
    if (length > 0) {
      mNewData[length - 1] = '\0';
      PlayListSound(kKeySound);
    } else {
      PlayListSound(kErrorSound);
    }
    return 0;
  }
  if (!IsTypeable(key)) {
    PlayListSound(kErrorSound);
    return 0;
  }
  PlayListSound(kKeySound);
  if (length >= static_cast<std::size_t>(kMaxTypedChars)) {
    PlayListSound(kErrorSound);
    return 0;
  }
  char c = static_cast<char>(key);
  if (c == ' ') {
    // A name neither starts with a blank nor holds two in a row.
    if (length == 0 || mNewData[length - 1] == kTypedBlank) {
      PlayListSound(kErrorSound);
      return 0;
    }
    c = kTypedBlank;
  }
  mNewData[length] = c;
  mNewData[length + 1] = '\0';
  return 0;
}

void CSelector::TrimName() {
  std::string name(mNewData.data());
  while (name.size() > 1 && name.back() == kTypedBlank) name.pop_back();
  const std::size_t first = name.find_first_not_of(' ');
  if (first == std::string::npos) {
    name.clear();
  } else {
    name = name.substr(first, name.find_last_not_of(' ') - first + 1);
  }
  mNewData.fill('\0');
  name.copy(mNewData.data(), mNewData.size() - 1);
}

int CSelector::SavePlayerName() {
  LogLine("=== CSelector::SavePlayerName()");
  TrimName();
  if (mNewData[0] == '\0') {
    StopVoice();
    PlaySoundQueue(1, kTypeNameClip);
    ResetReminders();
    return 0;
  }
  if (CompareNames() == 0) {
    LogLine("CSelector::SavePlayerName - name taken ", mNewData.data());
    StopVoice();
    PlaySoundQueue(1, kNameTakenClip);
    mNewData.fill('\0');
    return 0;
  }
  // The record is written whole before the list names the child. A record
  // that could not be written at all leaves the name out of the list: the
  // child plays without saving, as the record's own message says then.
  if (!SignInNewPlayer()) return 0;
  const bool recordWritten = platform::FileExists(gpPlayerStat->GetRecordFile());
  if (recordWritten && !AppendName()) {
    // A name the list does not hold could not be chosen again: the new
    // record goes, and nobody is signed in.
    LogLine("CSelector::SavePlayerName - cannot write the list");
    ShowMessageBox(kCannotChangeListMessage);
    gpPlayerStat->SetPlayer("");
    RemoveUnlistedFolder(mNewData.data());
    return 0;
  }
  m_bTyping = 0;
  m_Caret.StopBlinking();
  m_Caret.Hide();
  if (recordWritten) {
    ++m_nTotalPlayers;
    if (++m_nNamesOnCurrentPage > kRows) m_nNamesOnCurrentPage = 1;
  }
  LogLine("--- END OF CSelector::SavePlayerName() ", mNewData.data());
  return 1;
}

int CSelector::AppendName() {
  const char* name = mNewData.data();
  return EditList([name](std::FILE* list) { return AppendListName(list, name); });
}

int CSelector::CompareNames() {
  const char* name = mNewData.data();
  if (FindListName(m_pFile, name)) return 0;
  // The open list stays open; the other one is read beside it.
  std::FILE* other = OpenListFile(ListBesideOpenList(m_bParentList ? kPlayersListName : kParentListName), "rt");
  if (other == nullptr) return 1;
  const bool found = FindListName(other, name);
  std::fclose(other);
  return found ? 0 : 1;
}

int CSelector::SignInNewPlayer() {
  LogLine("=== CSelector::SignInNewPlayer() ", mNewData.data());
  if (gpPlayerStat == nullptr || mNewData[0] == '\0') return 0;
  if (*gpPlayerStat->GetProgramDir() != '\0') platform::SetCurrentDirectory(gpPlayerStat->GetProgramDir());
  // The name is in neither list, so a folder of that name is what an
  // unfinished making or deletion left: a new child inherits nothing.
  if (!RemoveUnlistedFolder(mNewData.data())) return 0;
  if (!gpPlayerStat->SetPlayer(mNewData.data())) return 0;
  // A record that cannot be written is told of when it is loaded.
  if (!gpPlayerStat->CreateNewRecord()) LogLine("CSelector::SignInNewPlayer - the record could not be written");
  return 1;
}

int CSelector::RemoveUnlistedFolder(const char* name) {
  // Where the record makes the player's folder (SetPlayer).
  const std::string playData =
      (gpPlayerStat != nullptr ? std::string(gpPlayerStat->GetProgramDir()) : platform::GetCurrentDirectory()) + "\\" +
      kPlayDataFolder;
  const auto listed = [this, name](const char* list) {
    platform::UniqueFile file(OpenListFile(ListBesideOpenList(list), "rt"));
    return file && FindListFolderName(file.get(), name);
  };
  // Another spelling of the name may own the folder (names in a list
  // edited by hand need not be capitals).
  if (listed(kPlayersListName) || listed(kParentListName)) return 1;
  const std::vector<std::string> deleteList = ReadDeleteListFile().value_or(std::vector<std::string>{});
  bool moved = false;
  const std::string aside = PutPlayerFolderAside(playData, name, deleteList, &moved);
  if (!aside.empty()) {
    LogLine("CSelector - a folder no list names was left for ", name, ": removed");
    RemovePlayerFiles(aside, deleteList);
  }
  if (!moved) LogLine("CSelector - a folder no list names could not be cleared for ", name);
  return moved ? 1 : 0;
}

void CSelector::StartTyping() {
  // The name is typed into the page's first free row; a full page gives
  // way to the last page, which always has one.
  if (m_nNamesOnCurrentPage >= kRows) ShowLastPage();
  m_bTyping = 1;
  mNewData.fill('\0');
  m_Caret.Show();
  m_Caret.StartBlinking();
}

void CSelector::CancelTyping() {
  StopVoice();
  m_bTyping = 0;
  m_nClickedPBrush = 0;
  mNewData.fill('\0');
  m_Caret.StopBlinking();
  m_Caret.Hide();
  m_Brush.StartBlinking();
}

void CSelector::StopVoice() {
  StopSoundQueue();
  ClearSoundQueue();
}

void CSelector::StopAllBlinking() {
  for (CGameObject& pencil : m_Pencils) pencil.StopBlinking();
  m_ArrowUp.StopBlinking();
  m_ArrowDown.StopBlinking();
  m_Brush.StopBlinking();
  m_Caret.StopBlinking();
}

void CSelector::ResetSelection() {
  m_bTyping = 0;
  if (m_bDeleteMark && m_nDeleteRow >= 0 && m_nDeleteRow < kRows) {
    m_Pencils[static_cast<std::size_t>(m_nDeleteRow)].StopBlinking();
  }
  m_bDeleteMark = 0;
  m_nDeleteRow = -1;
  m_nClickedPBrush = 0;
  m_nIdleTime = 0;
  m_nDeleteMarkTime = 0;
  ResetReminders();
  mNewData.fill('\0');
  m_Caret.StopBlinking();
  m_Caret.Hide();
  m_Brush.StartBlinking();
}
