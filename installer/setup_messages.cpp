/*
 * Composes the texts the setup dialog shows when something fails, and runs its message boxes. The
 * text functions only join strings and display nothing themselves. SetupMessageBox turns a text
 * and a button set into a DialogForm, hands it to RunModalDialog and returns the id that comes
 * back.
 */
#include "installer/setup_messages.h"

#include "installer/setup_programs.h"
#include "common/dialog_modal.h"

namespace {

std::string GuideLiesAt(const std::string& guide) {
  return "The User Guide is the file\n" + guide + "\nwhich any PDF reader can open.";
}

}  // namespace

std::string StepFailedText(SetupStep step, const platform::ProcessEnd& end, const std::string& guide) {
  // The script's own last error line wins. Only when it is empty is a reason built from how the
  // process ended, so an exit with code 2 reads "wimbel2-install ended with exit code 2.";
  // end.exited decides whether end.code is worded as an exit code or a signal.
  std::string reason = end.lastErrorLine;
  if (reason.empty()) {
    reason = std::string(kInstallScriptName) +
             (end.exited ? " ended with exit code " : " was stopped by signal ") + std::to_string(end.code) + ".";
  }
  if (step == SetupStep::kInstallGame) return "The game could not be installed:\n" + reason;
  return "No PDF reader could be set up:\n" + reason + "\n\n" + GuideLiesAt(guide);
}

std::string GuideElsewhereText(const std::string& guide) {
  return "The User Guide cannot be opened here without a PDF reader.\n\n" + GuideLiesAt(guide);
}

std::string GuideOpenerMissingText(const std::string& guide) {
  return std::string("Could not open the User Guide: the program ") + kOpenProgram +
         " is missing (install the package " + kDesktopToolsPackage + ").\n\n" + GuideLiesAt(guide);
}

std::string GuideOpenFailedText(const std::string& reason, const std::string& guide) {
  return std::string("Could not open the User Guide with ") + kOpenProgram + ":\n" + reason + "\n\n" +
         GuideLiesAt(guide);
}

std::string FolderStatusText(const std::string& folder, const std::string& reason) {
  return "Wimbel2 cannot write its folder: " + reason + "\n" + folder;
}

std::string FolderPlayText(const std::string& folder, const std::string& reason) {
  return "Wimbel2 cannot write its program folder\n" + folder + "\n(" + reason +
         ")\n\nThe children's records are kept there. Make the folder writable for this user, then click Play "
         "Game again.";
}

int SetupMessageBox(const std::string& text, SetupButtons buttons) {
  DialogForm form;
  form.kind = platform::DialogKind::kMessageBox;
  form.name = "message box";
  form.summary = text;
  form.textsBefore.push_back({text, DialogTextStyle::kMessage});
  switch (buttons) {
    case SetupButtons::kOk:
      form.buttons = {{IDOK, "OK", DialogButtonRole::kGo, {"OK"}}};
      // Esc gives IDCANCEL here although no button carries that id, so a caller can get something
      // other than IDOK from a box with OK alone.
      form.cancelId = IDCANCEL;
      break;
    case SetupButtons::kOkCancel:
      form.buttons = {{IDOK, "OK", DialogButtonRole::kGo, {"OK"}},
                      {IDCANCEL, "Cancel", DialogButtonRole::kStop, {"CANCEL"}}};
      form.cancelId = IDCANCEL;
      break;
    case SetupButtons::kYesNo:
      form.buttons = {{IDYES, "Yes", DialogButtonRole::kGo, {"YES"}}, {IDNO, "No", DialogButtonRole::kStop, {"NO"}}};
      // There is no Cancel button to answer for, so Esc counts as No.
      form.cancelId = IDNO;
      break;
  }
  form.defaultButton = 0;
  // Each SetupButtons value needs a case above that fills the buttons, because front() on an empty
  // list is undefined.
  form.unansweredId = form.buttons.front().id;
  return RunModalDialog(form).id;
}
