#include "installer/setup_messages.h"

#include "common/dialog_modal.h"

int SetupMessageBox(const std::string& text, SetupButtons buttons) {
  DialogForm form;
  form.kind = platform::DialogKind::kMessageBox;
  form.name = "message box";
  form.summary = text;
  form.textsBefore.push_back({text, DialogTextStyle::kMessage});
  switch (buttons) {
    case SetupButtons::kOk:
      form.buttons = {{IDOK, "OK", DialogButtonRole::kGo, {"OK"}}};
      form.cancelId = IDCANCEL;
      break;
    case SetupButtons::kOkCancel:
      form.buttons = {{IDOK, "OK", DialogButtonRole::kGo, {"OK"}},
                      {IDCANCEL, "Cancel", DialogButtonRole::kStop, {"CANCEL"}}};
      form.cancelId = IDCANCEL;
      break;
    case SetupButtons::kYesNo:
      form.buttons = {{IDYES, "Yes", DialogButtonRole::kGo, {"YES"}}, {IDNO, "No", DialogButtonRole::kStop, {"NO"}}};
      form.cancelId = IDNO;
      break;
  }
  form.defaultButton = 0;
  form.unansweredId = form.buttons.front().id;
  return RunModalDialog(form).id;
}
