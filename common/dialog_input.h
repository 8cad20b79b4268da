// Mouse and keyboard in an open dialog, as Windows' dialogs take them: a
// button acts when the left button goes up over the button it went down on;
// Enter and the space bar press the button with the focus (the default one
// first), Tab, Shift+Tab and the left and right arrows move the focus, Esc
// cancels; the up and down arrows and clicks pick a choice.
#pragma once

#include <optional>

#include "platform/messages.h"
#include "common/dialog_draw.h"
#include "common/dialog_layout.h"
#include "common/dialog_modal.h"

struct DialogInputResult {
  bool input = false;          // the message was mouse or keyboard input, used by the dialog
  bool redraw = false;         // the look changed
  std::optional<int> closeId;  // the dialog ends with this id
};

// The next enabled button from `from` (-1: before the first) in the
// direction `step` (+1 or -1), going round; `from` when none is enabled.
int DialogMoveFocus(const DialogForm& form, int from, int step);

DialogInputResult HandleDialogInput(const DialogForm& form, const DialogLayout& layout, DialogLook& look,
                                    const platform::Msg& msg);
