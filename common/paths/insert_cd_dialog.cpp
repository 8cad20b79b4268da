/*
 * Turns the list of CD drives and the user's answer into one drive letter and a result code.
 * DoModal fills the list first, because Form takes its text and choices from m_drives and
 * m_selected, and then hands the form to the modal runner. m_drive starts as the proposal, moves
 * to the selected entry and last to the user's pick.
 */
#include "common/paths/insert_cd_dialog.h"

#include <cctype>
#include <string>

#include "platform/files.h"
#include "common/debug_log.h"
#include "common/dialog_modal.h"
#include "common/message_box.h"

namespace {

constexpr int kInsertCdDialogWidth = 500;

char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

}  // namespace

// The match in OnInitDialog is exact, so the case is folded here: 'e' is stored as 'E'.
CInsertCDDlg::CInsertCDDlg(char drive) : m_drive(Upper(drive)) {}

void CInsertCDDlg::OnInitDialog() {
  m_drives.clear();
  m_selected = -1;
  for (const platform::Drive& d : platform::GetDrives()) {
    if (d.type == platform::DRIVE_CDROM) m_drives.push_back(std::string(1, d.letter) + ":");
  }
  for (size_t i = 0; i < m_drives.size(); ++i) {
    if (m_drives[i][0] == m_drive) m_selected = static_cast<int>(i);
  }
  // With E proposed and only D: and F: present, D: is selected and m_drive becomes D; with no CD
  // drive, E stays.
  if (m_selected < 0 && !m_drives.empty()) m_selected = 0;
  // The letter follows what the list shows.
  if (m_selected >= 0) m_drive = m_drives[m_selected][0];
}

DialogForm CInsertCDDlg::Form() const {
  DialogForm form;
  form.kind = platform::DialogKind::kInsertCd;
  form.name = "insert-CD dialog";
  form.summary = std::string(kInsertCdText) + " " + (m_selected >= 0 ? m_drives[m_selected] : std::string("(none)"));
  form.textsBefore.push_back({kInsertCdText, DialogTextStyle::kMessage});
  form.hasChoices = true;
  form.choices = m_drives;
  form.choice = m_selected;
  form.textsAfter.push_back({kWrongDriveText, DialogTextStyle::kMessage});
  form.textsAfter.push_back({kWaitForCdText, DialogTextStyle::kNote});
  form.buttons.push_back({IDOK, "Retry", DialogButtonRole::kGo, {"RETRY", "OK"}});
  form.buttons.push_back({IDCANCEL, "Quit", DialogButtonRole::kStop, {"QUIT"}});
  form.defaultButton = 0;
  form.cancelId = IDCANCEL;
  form.unansweredId = IDCANCEL;
  form.width = kInsertCdDialogWidth;
  return form;
}

int CInsertCDDlg::DoModal() {
  OnInitDialog();
  const DialogResult result = RunModalDialog(Form());
  if (!result.opened) {
    LogLine("CInsertCDDlg: the dialog could not be opened");
    return -1;
  }
  // A drive named outright wins over the list entry, and need not be in the list. The letter is
  // updated on Quit too.
  if (result.drive != 0) {
    m_drive = Upper(result.drive);
  } else if (result.choice >= 0 && result.choice < static_cast<int>(m_drives.size())) {
    m_drive = m_drives[result.choice][0];
  }
  LogLine("CInsertCDDlg: ", result.id == IDOK ? "Retry" : "Quit", ", drive ",
          m_drive != 0 ? std::string(1, m_drive) : std::string("none"));
  return result.id == IDOK ? IDOK : IDCANCEL;
}
