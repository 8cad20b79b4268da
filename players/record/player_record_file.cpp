// Opening, loading and saving the player's WINLIST.DAT.
#include <cstdio>

#include "platform/file_replace.h"
#include "platform/files.h"
#include "players/record/player_stat.h"
#include "players/record/record_folders.h"
#include "common/debug_log.h"
#include "common/message_box.h"

RecordStream CPlayerStat::OpenRecord(const char* mode) {
  if (m_PlayerName.empty()) {
    m_nNoSave = 1;
    return nullptr;
  }
  RecordStream file(platform::OpenFile(m_RecordFile, mode));
  if (file) {
    m_nNoSave = 0;
    return file;
  }
  if (m_nNoSave != 0) {
    m_nNoSave = 0;
    return nullptr;
  }
  // A new player's first open finds no file: make a fresh record and try once more.
  CreateNewRecord();
  file.reset(platform::OpenFile(m_RecordFile, mode));
  if (file) return file;
  m_nNoSave = 1;
  LogLine("CPlayerStat::OpenRecord - cannot open ", m_RecordFile);
  sShowMessage(kCannotSaveMessage, 0, 0);
  return nullptr;
}

int CPlayerStat::CreateNewRecord() {
  LogLine("=== CPlayerStat::CreateNewRecord()");
  if (m_ProgramDir.empty() || m_RecordDir.empty() || m_PlayerName.empty()) {
    sShowMessage(kCannotCreateMessage, 0, 0);
    return 0;
  }
  ResetToDefaults();
  // "a+": creates an empty file and never cuts an existing one.
  RecordStream file(platform::OpenFile(m_RecordFile, "a+t"));
  return file ? 1 : 0;
}

int CPlayerStat::Load() {
  LogLine("=== CPlayerStat::Load()");
  if (m_nNoSave != 0) return 0;
  RecordStream file = OpenRecord("rt");
  if (!file) return 0;
  ReadRecordFile(file.get());
  LogLine("--- END OF CPlayerStat::Load()");
  return 1;
}

bool CPlayerStat::WriteRecordAtomically() {
  return platform::ReplaceFile(
      m_RecordFile,
      [this](FILE* file) {
        WriteRecordFile(file);
        return true;
      },
      m_RecordFileFolder + "\\" + kRecordTempFileName);
}

void CPlayerStat::ReportSaveFailure() {
  LogLine("CPlayerStat::Save - could not write ", m_RecordFile);
  if (m_bSaveFailureShown) return;
  m_bSaveFailureShown = true;
  sShowMessage(kCannotSaveMessage, 0, 0);
}

int CPlayerStat::Save() {
  LogLine("=== CPlayerStat::Save()");
  ApplyBaselineRule();
  if (m_nNoSave != 0) return 0;
  if (m_PlayerName.empty()) {
    m_nNoSave = 1;
    return 0;
  }
  // A message box shown by this save may run the program's exit hook, which
  // must not start a second save of a half-done one.
  if (m_bSaving) return 0;
  m_bSaving = true;
  bool saved = WriteRecordAtomically();
  if (!saved) {
    // The player's folder may have been removed while playing.
    CreateMissingFolder(m_ProgramDir + "\\" + kPlayDataFolder);
    CreateMissingFolder(m_RecordFileFolder);
    saved = WriteRecordAtomically();
  }
  if (!saved) ReportSaveFailure();
  m_bSaving = false;
  LogLine("--- END OF CPlayerStat::Save()");
  return saved ? 1 : 0;
}

int CPlayerStat::SaveForExit() {
  if (m_bSaving || m_bExitSaveDone) return 0;
  m_bExitSaveDone = true;
  return Save();
}
