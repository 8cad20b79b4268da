// Disabled buttons in a dialog and the focus among buttons: a disabled button
// takes no click, hover, focus or scripted answer, and the keys move the
// focus past it (up and down too, in a dialog without choices).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/dialog_input.h"
#include "common/dialog_layout.h"
#include "common/dialog_modal.h"
#include "platform/input.h"
#include "tests/platform/runtime_fixture.h"

namespace {

using platform::Msg;

// A column of four buttons, 100 x 30 each, the second disabled.
DialogForm Column() {
  DialogForm form;
  form.buttons = {{11, "Play", DialogButtonRole::kGo, {"OK"}},
                  {12, "Install", DialogButtonRole::kGo, {"YES"}, false},
                  {13, "Guide", DialogButtonRole::kGo, {}},
                  {14, "Quit", DialogButtonRole::kStop, {"QUIT"}}};
  form.cancelId = 2;
  return form;
}

DialogLayout ColumnLayout() {
  DialogLayout layout;
  for (int i = 0; i < 4; ++i) layout.buttons.push_back({10, 10 + 40 * i, 110, 40 + 40 * i});
  return layout;
}

Msg Mouse(uint32_t message, int x, int y) { return {message, 0, platform::MakeLParam(x, y)}; }
Msg Key(int virtualKey) { return {platform::WM_KEYDOWN, static_cast<uintptr_t>(virtualKey), 0}; }

TEST(DialogButtons, ADisabledButtonTakesNoClick) {
  const DialogForm form = Column();
  const DialogLayout layout = ColumnLayout();
  DialogLook look;
  look.focus = 0;
  // Down and up over the disabled second button.
  EXPECT_FALSE(HandleDialogInput(form, layout, look, Mouse(platform::WM_MOUSEMOVE, 50, 65)).closeId);
  EXPECT_EQ(look.hover, -1);
  EXPECT_FALSE(HandleDialogInput(form, layout, look, Mouse(platform::WM_LBUTTONDOWN, 50, 65)).closeId);
  EXPECT_EQ(look.focus, 0) << "the focus stays where it was";
  EXPECT_FALSE(HandleDialogInput(form, layout, look, Mouse(platform::WM_LBUTTONUP, 50, 65)).closeId);
  // The third, enabled, is pressed.
  HandleDialogInput(form, layout, look, Mouse(platform::WM_LBUTTONDOWN, 50, 105));
  EXPECT_EQ(HandleDialogInput(form, layout, look, Mouse(platform::WM_LBUTTONUP, 50, 105)).closeId, 13);
}

TEST(DialogButtons, KeysMoveTheFocusPastDisabledButtons) {
  testsupport::ResetRuntime(testsupport::HeadlessOptions(true));
  struct Case {
    int from;
    int key;
    int expected;
  };
  const Case cases[] = {
      {0, platform::VK_TAB, 2},   {0, platform::VK_RIGHT, 2}, {0, platform::VK_DOWN, 2},
      {2, platform::VK_UP, 0},    {2, platform::VK_LEFT, 0},  {3, platform::VK_DOWN, 0},
      {0, platform::VK_UP, 3},    {-1, platform::VK_TAB, 0},
  };
  for (const Case& c : cases) {
    DialogLook look;
    look.focus = c.from;
    HandleDialogInput(Column(), ColumnLayout(), look, Key(c.key));
    EXPECT_EQ(look.focus, c.expected) << "from " << c.from << " key " << c.key;
  }
  // Enter presses the focused button, never a disabled one.
  DialogLook look;
  look.focus = 1;
  EXPECT_FALSE(HandleDialogInput(Column(), ColumnLayout(), look, Key(platform::VK_RETURN)).closeId);
  look.focus = 3;
  EXPECT_EQ(HandleDialogInput(Column(), ColumnLayout(), look, Key(platform::VK_RETURN)).closeId, 14);
  // With every button disabled the focus has nowhere to go.
  DialogForm none = Column();
  for (DialogButton& b : none.buttons) b.enabled = false;
  look.focus = 0;
  HandleDialogInput(none, ColumnLayout(), look, Key(platform::VK_TAB));
  EXPECT_EQ(look.focus, 0);
}

class DialogButtonsScripted : public testsupport::RuntimeTest {};

TEST_F(DialogButtonsScripted, AScriptedAnswerDoesNotPressADisabledButton) {
  platform::StartScript(platform::ParseScript("answer YES\nanswer OK\n"), "test");
  DialogForm form = Column();
  form.unansweredId = 14;
  // YES names only the disabled button: the dialog is left unanswered.
  EXPECT_EQ(RunModalDialog(form).id, 14);
  EXPECT_EQ(RunModalDialog(form).id, 11);
}

}  // namespace
