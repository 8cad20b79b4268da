// The movable rule's settings, asked before a board while the developer's
// buttons are shown: how many tiles may be picked (a number, or a percent
// of the uncovered tiles), the least number, and whether the list is dealt
// again after every move.
#include "common/debug_log.h"
#include "common/dialog_modal.h"
#include "common/message_box.h"
#include "play/pyramid/pyramid_game.h"

namespace {

constexpr int kOk = 1, kCancel = 2;
enum Field { kNumber, kPercent, kMinimum, kRandomize, kFieldCount };

}  // namespace

void PYRAMIDGAME::AskMovableSettings() {
  DialogForm form;
  form.name = "settings dialog";
  form.summary = "the movable tiles";
  form.fields = {{DialogFieldKind::kNumber, "Number of movable tiles is", "", m_MovableRule.number},
                 {DialogFieldKind::kCheck, "percent", "out of all unblocked tiles", m_MovableRule.usePercent},
                 {DialogFieldKind::kNumber, "but no less than", "", m_MovableRule.minimum},
                 {DialogFieldKind::kCheck, "", "Randomize after every move", m_MovableRule.randomize}};
  form.buttons = {{kOk, "OK", DialogButtonRole::kGo, {"OK"}}, {kCancel, "Cancel", DialogButtonRole::kStop, {"CANCEL"}}};
  form.cancelId = kCancel;
  form.unansweredId = kCancel;
  form.width = 520;
  const DialogResult result = RunModalDialog(form);
  if (!result.opened) {
    ShowMessageBox("Could not display dialog box");
    return;
  }
  if (result.id != kOk) {
    LogLine("PYRAMIDGAME::AskMovableSettings - cancelled");
    return;
  }
  if (result.values.size() != kFieldCount) {
    ShowMessageBox("Could not get percent box.");
    return;
  }
  m_MovableRule.number = result.values[kNumber];
  m_MovableRule.usePercent = result.values[kPercent] != 0 ? 1 : 0;
  m_MovableRule.minimum = result.values[kMinimum];
  m_MovableRule.randomize = result.values[kRandomize] != 0 ? 1 : 0;
  LogLine("PYRAMIDGAME::AskMovableSettings - number ", m_MovableRule.number, " percent ", m_MovableRule.usePercent,
          " minimum ", m_MovableRule.minimum, " randomize ", m_MovableRule.randomize);
}
