// Number fields and tick boxes in a dialog: where they go, and what a
// person's clicks and typing make of them, with the dialog's own message
// loop; a script's answer keeps the values they opened with.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/dialog_layout.h"
#include "common/dialog_modal.h"
#include "platform/input.h"
#include "platform/script.h"
#include "tests/platform/runtime_fixture.h"

namespace {

constexpr int kOk = 1, kCancel = 2;

// Numbers and tick boxes alternate, so the tests can pick a field by its index: 0 and 2 are
// numbers, 1 and 3 are boxes. The last item of each field is the value it opens with, 1 for a
// ticked box, so the form opens as {12, 1, 3, 0}; results list their values in the same order.
DialogForm SettingsForm() {
  DialogForm form;
  form.name = "settings";
  form.summary = "four values";
  form.textsBefore = {{"Settings"}};
  form.fields = {{DialogFieldKind::kNumber, "Number is", "", 12},
                 {DialogFieldKind::kCheck, "", "percent", 1},
                 {DialogFieldKind::kNumber, "but no less than", "", 3},
                 {DialogFieldKind::kCheck, "", "Again every time", 0}};
  form.buttons = {{kOk, "OK", DialogButtonRole::kGo, {"OK"}}, {kCancel, "Cancel", DialogButtonRole::kStop, {}}};
  form.cancelId = kCancel;
  form.unansweredId = kOk;
  return form;
}

class DialogFieldsTest : public testsupport::RuntimeTest {
 protected:
  // The click test turns on waiting for input, and that switch outlasts the runtime resets between
  // its cases. Left on, it would carry over to later tests in the same process.
  void TearDown() override {
    SetDialogsWaitForInputForTests(false);
    testsupport::RuntimeTest::TearDown();
  }
};

TEST_F(DialogFieldsTest, EachFieldHasARowBetweenTheTextsAndTheButtons) {
  const DialogForm form = SettingsForm();
  const DialogLayout layout = LayoutDialog(form, kDialogScreenWidth, kDialogScreenHeight);
  ASSERT_EQ(layout.fields.size(), 4u);
  // The running lower edge starts under the last text and moves to the bottom of each entry, so
  // the entries must follow one another without overlapping.
  int top = layout.texts.back().rect.bottom;
  for (size_t i = 0; i < layout.fields.size(); ++i) {
    const DialogFieldPlace& f = layout.fields[i];
    EXPECT_GE(f.entry.top, top) << i;
    EXPECT_GE(f.entry.left, layout.box.left) << i;
    EXPECT_LE(f.after.right, layout.box.right) << i;
    EXPECT_LE(f.before.right, f.entry.left) << i;
    EXPECT_LE(f.entry.right, f.after.left) << i;
    top = f.entry.bottom;
    const int x = (f.entry.left + f.entry.right) / 2, y = (f.entry.top + f.entry.bottom) / 2;
    EXPECT_EQ(DialogFieldAt(layout, x, y), static_cast<int>(i));
    // Only a field with a text before its entry has one to click; a point just inside that text
    // must find no field.
    if (!form.fields[i].before.empty()) {
      EXPECT_EQ(DialogFieldAt(layout, f.before.left + 1, y), -1) << "the text is not the entry";
    }
  }
  EXPECT_LE(top, layout.buttons[0].top);
  EXPECT_EQ(layout.fields[0].entry.right - layout.fields[0].entry.left, kDialogNumberWidth);
  EXPECT_EQ(layout.fields[1].entry.right - layout.fields[1].entry.left, kDialogCheckSize);
}

TEST_F(DialogFieldsTest, ClicksTickTheBoxesAndTypingGoesIntoTheNumberClickedLast) {
  const DialogForm form = SettingsForm();
  // The clicks are aimed with this layout, so it has to match the one the open dialog makes; laid
  // out for another size, they could miss the entries.
  const DialogLayout layout = LayoutDialog(form, kDialogScreenWidth, kDialogScreenHeight);
  using Input = std::function<void()>;
  // An Input is a step to run later: nothing is injected until its case runs, after the runtime
  // reset. The step keeps its own copy of the rectangle.
  const auto click = [](const platform::Rect& r) {
    return Input([r] {
      const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
      platform::InjectButton(platform::MouseButton::kLeft, true, x, y);
      platform::InjectButton(platform::MouseButton::kLeft, false, x, y);
    });
  };
  const auto type = [](const std::string& text) {
    return Input([text] {
      for (char c : text) platform::InjectChar(static_cast<unsigned char>(c));
    });
  };
  const auto key = [](int vk) {
    return Input([vk] {
      platform::InjectKey(vk, true);
      platform::InjectKey(vk, false);
    });
  };
  const Input enter = key(platform::VK_RETURN);
  struct Case {
    const char* name;
    std::vector<Input> input;
    int id;
    std::vector<int> values;
  };
  // Typed digits are appended, so 12 and "5" give 125. Of three Backspaces two empty the 12 and
  // the third finds nothing to remove, so 7 stands alone. After two Backspaces "34567" stops at
  // 3456, since a fifth digit would pass 9999.
  const std::vector<Case> cases = {
      {"Enter at once", {enter}, kOk, {12, 1, 3, 0}},
      {"typing goes to the first number", {type("5"), enter}, kOk, {125, 1, 3, 0}},
      {"Backspace takes digits off", {type("\b\b\b7"), enter}, kOk, {7, 1, 3, 0}},
      {"ticks turn over", {click(layout.fields[1].entry), click(layout.fields[3].entry), enter}, kOk, {12, 0, 3, 1}},
      {"the second number clicked", {click(layout.fields[2].entry), type("\b9"), enter}, kOk, {12, 1, 9, 0}},
      {"no more than 9999", {type("\b\b34567"), enter}, kOk, {3456, 1, 3, 0}},
      {"letters are not typed", {type("x-"), enter}, kOk, {12, 1, 3, 0}},
      {"a click on OK", {type("0"), click(layout.buttons[0])}, kOk, {120, 1, 3, 0}},
      {"Esc cancels, the values still told", {type("0"), key(platform::VK_ESCAPE)}, kCancel, {120, 1, 3, 0}},
  };
  SetDialogsWaitForInputForTests(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::ResetRuntime(testsupport::HeadlessOptions(true));
    // The whole input is queued first, because RunModalDialog returns only once the dialog has
    // closed.
    for (const Input& i : c.input) i();
    const DialogResult result = RunModalDialog(form);
    EXPECT_EQ(result.id, c.id);
    EXPECT_EQ(result.values, c.values);
  }
}

// CANCEL is in no button's list of answers, and an unanswered form would give kOk, so kCancel
// shows that the word itself was understood.
TEST_F(DialogFieldsTest, AScriptAnswersWithTheValuesAsTheyOpened) {
  for (const char* answer : {"OK", "CANCEL"}) {
    testsupport::ResetRuntime(testsupport::HeadlessOptions(true));
    platform::StartScript(platform::ParseScript(std::string("answer ") + answer + "\n"), "test");
    const DialogResult result = RunModalDialog(SettingsForm());
    EXPECT_EQ(result.id, std::string(answer) == "OK" ? kOk : kCancel);
    // The inner parentheses keep the macro from splitting its arguments at the commas between the
    // braces.
    EXPECT_EQ(result.values, (std::vector<int>{12, 1, 3, 0}));
  }
}

}  // namespace
