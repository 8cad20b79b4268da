// The insert-CD dialog: asks for the CD while the media cannot be found,
// with the CD drives to choose from, Retry (the default) and Quit. Drawn and
// run like the message box (common/dialog_modal.h); in scripted runs
// `drive X` picks drive X and presses Retry, and a dialog nobody answers
// takes Quit.
#pragma once

#include <string>
#include <vector>

struct DialogForm;

inline constexpr const char* kInsertCdText = "Please insert the CD into the following drive...";
inline constexpr const char* kWrongDriveText = "If the drive specified is incorrect, please specify the correct drive.";
inline constexpr const char* kWaitForCdText =
    "(Please wait until the CD stop spinning before clicking the Retry button.)";

class CInsertCDDlg {
 public:
  // `drive`: the drive letter proposed (stored upper-cased).
  explicit CInsertCDDlg(char drive);

  // Lists the CD drives ("E:") and selects the one of the proposed letter,
  // or the first; then shows the dialog. IDOK for Retry, IDCANCEL for Quit,
  // -1 when the dialog could not be shown.
  int DoModal();
  // The drive chosen: the selected entry's letter, or the proposed letter
  // while the list is empty.
  char GetDrive() const { return m_drive; }

  // The drive list as filled on opening, and the dialog as drawn.
  const std::vector<std::string>& Drives() const { return m_drives; }
  DialogForm Form() const;

 private:
  void OnInitDialog();

  char m_drive;
  std::vector<std::string> m_drives;
  int m_selected = -1;
};
