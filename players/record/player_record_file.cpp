// Opening, loading and saving the player's WINLIST.DAT.
#include <cstdio>

#include "platform/file_replace.h"
#include "platform/files.h"
#include "players/record/damaged_file.h"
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
  if (platform::FileExists(m_RecordFile)) {
    // "a+": never cuts the file; tells whether it can be written.
    RecordStream file(platform::OpenFile(m_RecordFile, "a+t"));
    return file ? 1 : 0;
  }
  // The whole record or nothing: a crash here never leaves an empty file.
  return WriteRecordAtomically() ? 1 : 0;
}

int CPlayerStat::Load() {
  LogLine("=== CPlayerStat::Load()");
  if (m_nNoSave != 0) return 0;
  RecordStream file = OpenRecord("rt");
  if (!file) return 0;
  const bool whole = ReadRecordFile(file.get());
  file.reset();
  if (!whole) KeepDamagedRecord();
  LogLine("--- END OF CPlayerStat::Load()");
  return 1;
}

void CPlayerStat::KeepDamagedRecord() {
  const std::string keptName = m_RecordFileFolder + "\\" + kDamagedRecordFileName;
  const KeptDamagedFile kept = KeepDamagedFile(m_RecordFile, keptName, KeepDamaged::kCopy, "CPlayerStat::Load",
                                               "is empty, cut short or not a record");
  if (!kept.kept) {
    // Saving would write over the only copy of what the file held.
    LogLine("CPlayerStat::Load - the damaged record could not be kept: nothing is saved for this player");
    m_nNoSave = 1;
    sShowMessage(kCannotSaveMessage, 0, 0);
    return;
  }
  // The fresh record starts afresh from what could be read.
  if (!WriteRecordAtomically()) LogLine("CPlayerStat::Load - the fresh record could not be written yet");
  if (!kept.onDisk.empty()) {
    const std::string text = DamagedFileKeptText("This child's progress record", kept.onDisk, kDamagedRecordFileName,
                                                 "the child goes on from what could be read");
    sShowMessage(text.c_str(), 0, 0);
  }
}

bool CPlayerStat::WriteRecordAtomically(bool inBackground) {
  // A record saved again unchanged (every hand-over saves it) is left alone.
  const auto write = [this](FILE* file) {
    WriteRecordFile(file);
    return true;
  };
  const std::string temporary = m_RecordFileFolder + "\\" + kRecordTempFileName;
  return inBackground ? platform::ReplaceFileWhenChangedInBackground(m_RecordFile, write, temporary)
                      : platform::ReplaceFileWhenChanged(m_RecordFile, write, temporary);
}

void CPlayerStat::ReportSaveFailure() {
  LogLine("CPlayerStat::Save - could not write ", m_RecordFile);
  if (m_bSaveFailureShown) return;
  m_bSaveFailureShown = true;
  sShowMessage(kCannotSaveMessage, 0, 0);
}

int CPlayerStat::Save() { return SaveRecord(false); }

int CPlayerStat::SaveWhileGoingOn() { return SaveRecord(true); }

int CPlayerStat::SaveRecord(bool inBackground) {
  LogLine("=== CPlayerStat::Save()");
  // The last save's sync and rename, when they still run, end first; when
  // they failed the old file stayed, and this save writes it again.
  if (!platform::FinishPendingReplace()) ReportSaveFailure();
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
  bool saved = WriteRecordAtomically(inBackground);
  if (!saved) {
    // The player's folder may have been removed while playing.
    CreateMissingFolder(m_ProgramDir + "\\" + kPlayDataFolder);
    CreateMissingFolder(m_RecordFileFolder);
    saved = WriteRecordAtomically(inBackground);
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
