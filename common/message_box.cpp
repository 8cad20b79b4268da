/*
 * Builds the message box as a dialog form, runs it through the shared modal dialog code and turns
 * the resulting button id into a return value or an end of the program. Quit is handled inside the
 * dialog class, while cancelling is judged by the function that shows the box, so code using the
 * class directly gets IDCANCEL back.
 */
#include "common/message_box.h"

#include <string>
#include <utility>

#include "platform/input.h"
#include "common/debug_log.h"
#include "common/dialog_exit.h"
#include "common/dialog_modal.h"

namespace {

std::string Bounded(std::string text) {
  // A text of 500 characters or more keeps its first 499.
  if (text.size() >= kMessageTextSize) text.resize(kMessageTextSize - 1);
  return text;
}

}  // namespace

CMessageDlg::CMessageDlg(const char* text, int showIgnore, int showRetry)
    : text_(Bounded(text ? text : "")), showIgnore_(showIgnore != 0), showRetry_(showRetry != 0) {}

CMessageDlg::CMessageDlg(const char* text, const char* second, int showIgnore, int showRetry)
    : text_(Bounded(std::string(text ? text : "") + "\n" + (second ? second : ""))),
      showIgnore_(showIgnore != 0),
      showRetry_(showRetry != 0) {}

DialogForm CMessageDlg::Form() const {
  DialogForm form;
  form.kind = platform::DialogKind::kMessageBox;
  form.name = "message box";
  form.summary = text_;
  form.textsBefore.push_back({text_, DialogTextStyle::kMessage});
  if (showRetry_) form.buttons.push_back({IDRETRY, "Retry", DialogButtonRole::kAgain, {"RETRY"}});
  form.buttons.push_back({IDOK, "OK", DialogButtonRole::kGo, {"OK"}});
  form.buttons.push_back({IDC_QUIT, "Quit", DialogButtonRole::kStop, {"QUIT"}});
  if (showIgnore_) form.buttons.push_back({IDIGNORE, "Ignore", DialogButtonRole::kSkip, {"IGNORE"}});
  // An index into the buttons pushed above: Retry, when present, takes 0 and moves OK to 1, so OK
  // stays the default.
  form.defaultButton = showRetry_ ? 1 : 0;
  form.cancelId = IDCANCEL;
  form.unansweredId = IDOK;
  return form;
}

int CMessageDlg::DoModal() {
  const DialogResult result = RunModalDialog(Form());
  if (result.id == IDC_QUIT) {
    LogLine("message box: Quit");
    ExitProgramFromDialog(0);
  }
  return result.id;
}

void SetMessageBoxExitHook(std::function<void()> hook) { SetDialogExitHook(std::move(hook)); }

int ShowMessageBox(const char* text, int exitOnAbort, int showRetry) {
  // The display count may be several below zero, so one call might not bring the cursor back.
  while (platform::ShowCursor(true) < 0) {
  }
  CMessageDlg dialog(text, 0, showRetry);
  const int button = dialog.DoModal();
  // With exitOnAbort set, Esc just returns IDCANCEL to the caller.
  if ((!exitOnAbort && button == IDCANCEL) || (exitOnAbort && button == IDABORT)) {
    LogLine("message box: cancelled");
    ExitProgramFromDialog(1);
  }
  while (platform::ShowCursor(false) >= 0) {
  }
  return button;
}

int ShowMessageBoxWithTitle(const char* text, const char* second, int exitOnAbort, int showRetry) {
  // A null part counts as empty, but the line break stays.
  const std::string all = std::string(text ? text : "") + "\n" + (second ? second : "");
  return ShowMessageBox(all.c_str(), exitOnAbort, showRetry);
}
