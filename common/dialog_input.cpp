/*
 * Turns one window message into changes of the look and a result for the caller. HandleDialogInput
 * keeps nothing between calls: focus, press, choice and field values live in the look, so the same
 * one must be passed each time, as a click spans two messages. Pointer positions are resolved
 * through the layout, and buttons are then checked against the form.
 */
#include "common/dialog_input.h"

#include "platform/input.h"

namespace {

// C++ gives a negative remainder for a negative value, so count is added and the remainder taken
// again: -1 of 3 becomes 2. An empty list gives -1, none.
int Wrap(int value, int count) { return count <= 0 ? -1 : ((value % count) + count) % count; }

bool IsEnabled(const DialogForm& form, int button) {
  return button >= 0 && button < static_cast<int>(form.buttons.size()) &&
         form.buttons[static_cast<size_t>(button)].enabled;
}

// No focus or a disabled button yields no id, so Enter then leaves the dialog open.
std::optional<int> Press(const DialogForm& form, int button) {
  if (!IsEnabled(form, button)) return std::nullopt;
  return form.buttons[button].id;
}


bool IsNumberField(const DialogForm& form, int field) {
  return field >= 0 && field < static_cast<int>(form.fields.size()) &&
         form.fields[static_cast<size_t>(field)].kind == DialogFieldKind::kNumber;
}

// A click on a tick box turns it over; on a number it takes the typing.
void ClickField(const DialogForm& form, DialogLook& look, int field) {
  if (field < 0 || field >= static_cast<int>(form.fields.size())) return;
  look.values.resize(form.fields.size());
  if (IsNumberField(form, field)) {
    look.field = field;
  } else {
    int& value = look.values[static_cast<size_t>(field)];
    value = value != 0 ? 0 : 1;
  }
}

// Digits go on the end of the number that takes the typing (as long as it
// stays within kDialogNumberMax); Backspace takes the last one off.
void TypeIntoField(const DialogForm& form, DialogLook& look, unsigned character) {
  if (!IsNumberField(form, look.field)) return;
  look.values.resize(form.fields.size());
  int& value = look.values[static_cast<size_t>(look.field)];
  constexpr unsigned kBackspace = 8;
  if (character == kBackspace) {
    // There is no empty state: Backspace on 7 leaves 0, and typing 4 next gives 0 * 10 + 4 = 4.
    value /= 10;
  } else if (character >= '0' && character <= '9') {
    const int typed = value * 10 + static_cast<int>(character - '0');
    if (typed <= kDialogNumberMax) value = typed;
  }
}

}  // namespace

// Takes at most one step per button, so it ends even with all disabled. With the middle of three
// disabled, +1 from 0 passes 1 and returns 2.
int DialogMoveFocus(const DialogForm& form, int from, int step) {
  const int count = static_cast<int>(form.buttons.size());
  int at = from;
  for (int i = 0; i < count; ++i) {
    at = Wrap(at + step, count);
    if (IsEnabled(form, at)) return at;
  }
  return from;
}

DialogInputResult HandleDialogInput(const DialogForm& form, const DialogLayout& layout, DialogLook& look,
                                    const platform::Msg& msg) {
  DialogInputResult result;
  const DialogLook before = look;
  const int choices = static_cast<int>(form.choices.size());
  switch (msg.message) {
    case platform::WM_MOUSEMOVE:
    case platform::WM_LBUTTONDOWN:
    case platform::WM_LBUTTONUP:
    case platform::WM_RBUTTONDOWN:
    case platform::WM_RBUTTONUP: {
      result.input = true;
      const int x = platform::GetXLParam(msg.lParam);
      const int y = platform::GetYLParam(msg.lParam);
      int button = DialogButtonAt(layout, x, y);
      // A disabled button counts as empty card: no hover, no press, no focus.
      if (!IsEnabled(form, button)) button = -1;
      look.hover = button;
      if (msg.message == platform::WM_LBUTTONDOWN) {
        look.pressed = button;
        // A click beside the buttons leaves the focus where it was, so Enter keeps its target.
        if (button >= 0) look.focus = button;
        const int choice = DialogChoiceAt(layout, x, y);
        if (choice >= 0) look.choice = choice;
        ClickField(form, look, DialogFieldAt(layout, x, y));
      } else if (msg.message == platform::WM_LBUTTONUP) {
        if (look.pressed >= 0 && look.pressed == button) result.closeId = Press(form, button);
        // Cleared wherever the button goes up, so a release elsewhere cannot leave a button held
        // down.
        look.pressed = -1;
      }
      break;
    }
    case platform::WM_KEYDOWN:
      result.input = true;
      switch (static_cast<int>(msg.wParam)) {
        case platform::VK_RETURN:
        case platform::VK_SPACE:
          result.closeId = Press(form, look.focus);
          break;
        case platform::VK_ESCAPE:
          // Esc uses cancelId directly, without the enabled check in Press.
          result.closeId = form.cancelId;
          break;
        case platform::VK_TAB: {
          // GetKeyState sets the high bit while the key is down, which makes the result negative.
          const bool back = platform::GetKeyState(platform::VK_SHIFT) < 0;
          look.focus = DialogMoveFocus(form, look.focus, back ? -1 : 1);
          break;
        }
        case platform::VK_RIGHT:
          look.focus = DialogMoveFocus(form, look.focus, 1);
          break;
        case platform::VK_LEFT:
          look.focus = DialogMoveFocus(form, look.focus, -1);
          break;
        // Up and down pick a choice; without choices they move the focus,
        // as in a column of buttons.
        case platform::VK_DOWN:
          if (choices > 0) {
            look.choice = Wrap(look.choice + 1, choices);
          } else {
            look.focus = DialogMoveFocus(form, look.focus, 1);
          }
          break;
        case platform::VK_UP:
          if (choices > 0) {
            // With no choice yet, up picks the first, as down does; from the first it goes round
            // to the last.
            look.choice = Wrap(look.choice < 0 ? 0 : look.choice - 1, choices);
          } else {
            look.focus = DialogMoveFocus(form, look.focus, -1);
          }
          break;
        default:
          break;
      }
      break;
    case platform::WM_KEYUP:
      result.input = true;
      break;
    case platform::WM_CHAR:
      result.input = true;
      TypeIntoField(form, look, static_cast<unsigned>(msg.wParam));
      break;
    default:
      break;
  }
  // Comparing with the copy means that moving the mouse within one button is input but asks for no
  // redraw.
  result.redraw = look.focus != before.focus || look.hover != before.hover || look.pressed != before.pressed ||
                  look.choice != before.choice || look.values != before.values || look.field != before.field;
  return result;
}
