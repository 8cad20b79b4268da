#include "common/dialog_modal.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>

#include "platform/messages.h"
#include "platform/present.h"
#include "platform/surface.h"
#include "platform/window.h"
#include "common/debug_log.h"
#include "common/dialog_draw.h"
#include "common/dialog_input.h"
#include "common/dialog_layout.h"

namespace {

std::function<void(const DialogForm&)> gOpenedHook;
bool gFailToOpen = false;
bool gWaitForInput = false;

// The picture on screen when the dialog opened, and the copy of it that the
// dialog is drawn on. The saved picture is presented again at the end.
class DialogScreen {
 public:
  // False when the pictures cannot be made.
  bool Capture() {
    const platform::FrameView last = platform::LastPresentedFrame();
    const bool usable = last.pixels != nullptr && last.format.bitsPerPixel == 16 && last.width > 0 && last.height > 0 &&
                        last.pitch >= last.width * 2;
    const int width = usable ? last.width : kDialogScreenWidth;
    const int height = usable ? last.height : kDialogScreenHeight;
    const platform::PixelFormat format = usable ? last.format : platform::PixelFormat::Rgb565();
    saved_ = platform::Surface::Create(width, height, format);
    canvas_ = platform::Surface::Create(width, height, format);
    if (!saved_ || !canvas_) return false;
    // Before anything was presented the screen is black, as a new surface is.
    if (usable) {
      for (int y = 0; y < height; ++y) {
        std::memcpy(saved_->Pixels() + static_cast<size_t>(y) * saved_->Pitch(),
                    last.pixels + static_cast<size_t>(y) * last.pitch, static_cast<size_t>(width) * 2);
      }
    }
    return true;
  }
  int Width() const { return saved_->Width(); }
  int Height() const { return saved_->Height(); }

  void Show(const DialogForm& form, const DialogLayout& layout, const DialogLook& look) {
    std::memcpy(canvas_->Pixels(), saved_->Pixels(), static_cast<size_t>(saved_->Pitch()) * saved_->Height());
    DrawDialog(*canvas_, form, layout, look);
    platform::PresentFrame(*canvas_);
  }
  void Restore() { platform::PresentFrame(*saved_); }

 private:
  std::unique_ptr<platform::Surface> saved_;
  std::unique_ptr<platform::Surface> canvas_;
};

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The choice whose label starts with the drive letter, or -1.
int ChoiceForDrive(const DialogForm& form, char letter) {
  for (size_t i = 0; i < form.choices.size(); ++i) {
    const std::string& label = form.choices[i];
    if (!label.empty() &&
        std::toupper(static_cast<unsigned char>(label[0])) == std::toupper(static_cast<unsigned char>(letter))) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

// The result a scripted answer gives, or none when it fits no button.
std::optional<DialogResult> ResultOfAnswer(const DialogForm& form, const platform::ScriptedAnswer& answer, int choice) {
  DialogResult result;
  result.choice = choice;
  if (answer.isDrive) {
    if (answer.value.empty() || form.buttons.empty()) return std::nullopt;
    // Picking a drive and pressing the default button, as a person would.
    result.drive = static_cast<char>(std::toupper(static_cast<unsigned char>(answer.value[0])));
    if (const int picked = ChoiceForDrive(form, result.drive); picked >= 0) result.choice = picked;
    result.id = form.buttons[std::clamp<size_t>(form.defaultButton, 0, form.buttons.size() - 1)].id;
    return result;
  }
  const std::string value = Upper(answer.value);
  for (const DialogButton& b : form.buttons) {
    if (b.enabled && std::find(b.answers.begin(), b.answers.end(), value) != b.answers.end()) {
      result.id = b.id;
      return result;
    }
  }
  if (value == "ESC" || value == "CANCEL") {
    result.id = form.cancelId;
    return result;
  }
  return std::nullopt;
}

// A person answers: the dialog's own message loop, until a button is pressed,
// Esc, or the program is asked to quit (which cancels the dialog and is
// passed on). Messages that are not input wait until the dialog is closed.
DialogResult WaitForPerson(const DialogForm& form, const DialogLayout& layout, DialogLook& look, DialogScreen& screen) {
  std::vector<platform::Msg> kept;
  bool quit = false;
  std::optional<int> closeId;
  while (!closeId) {
    platform::Msg msg;
    if (!platform::PumpMessage(&msg)) {
      quit = true;
      closeId = form.cancelId;
      break;
    }
    const DialogInputResult r = HandleDialogInput(form, layout, look, msg);
    if (!r.input) {
      kept.push_back(msg);
      continue;
    }
    if (r.redraw) screen.Show(form, layout, look);
    closeId = r.closeId;
  }
  for (const platform::Msg& m : kept) platform::PostMessage(m.message, m.wParam, m.lParam);
  if (quit) platform::PostQuitMessage(platform::QuitExitCode());
  DialogResult result;
  result.id = *closeId;
  result.choice = look.choice;
  return result;
}

DialogResult Unanswered(const DialogForm& form, int choice) {
  std::fprintf(stderr, "%s: %s\n", form.name.c_str(), form.summary.c_str());
  std::fflush(stderr);
  DialogResult result;
  result.id = form.unansweredId;
  result.choice = choice;
  return result;
}

DialogResult NotShown(const DialogForm& form, int choice) {
  LogLine(form.name, ": the dialog could not be shown");
  std::fprintf(stderr, "%s: could not be shown: %s\n", form.name.c_str(), form.summary.c_str());
  std::fflush(stderr);
  DialogResult result;
  result.id = form.unansweredId;
  result.choice = choice;
  result.opened = false;
  return result;
}

}  // namespace

DialogResult RunModalDialog(const DialogForm& form) {
  LogLine(form.name, ": ", form.summary);
  DialogLook look;
  look.focus =
      form.buttons.empty() ? -1 : std::clamp<int>(form.defaultButton, 0, static_cast<int>(form.buttons.size()) - 1);
  look.choice = form.choice;
  for (const DialogField& field : form.fields) look.values.push_back(field.value);
  // The first number takes the typing.
  for (size_t i = 0; i < form.fields.size() && look.field < 0; ++i) {
    if (form.fields[i].kind == DialogFieldKind::kNumber) look.field = static_cast<int>(i);
  }

  if (gFailToOpen) {
    DialogResult result = NotShown(form, look.choice);
    result.values = look.values;
    return result;
  }

  // Someone may look at it: a person at the window, or the script's shots.
  const bool scripted = platform::ScriptRunning();
  const bool person = gWaitForInput || (platform::IsWindowOpen() && !scripted);
  DialogScreen screen;
  std::optional<DialogLayout> layout;
  if (person || scripted) {
    if (!screen.Capture()) return NotShown(form, look.choice);
    layout = LayoutDialog(form, screen.Width(), screen.Height());
    screen.Show(form, *layout, look);
  }
  if (gOpenedHook) gOpenedHook(form);

  DialogResult result;
  const std::optional<platform::ScriptedAnswer> answer = platform::TakeDialogAnswer(form.kind);
  std::optional<DialogResult> fromScript;
  if (answer) {
    fromScript = ResultOfAnswer(form, *answer, look.choice);
    if (!fromScript) {
      std::fprintf(stderr, "script: %s %s fits no button of the %s (ignored)\n", answer->isDrive ? "drive" : "answer",
                   answer->value.c_str(), form.name.c_str());
    }
  }
  if (fromScript) {
    result = *fromScript;
  } else if (person && layout) {
    result = WaitForPerson(form, *layout, look, screen);
  } else {
    result = Unanswered(form, look.choice);
  }
  if (layout) screen.Restore();
  result.values = look.values;
  LogLine(form.name, " closed with ", result.id);
  return result;
}

void SetDialogOpenedHookForTests(std::function<void(const DialogForm&)> hook) { gOpenedHook = std::move(hook); }
void SetDialogsFailToOpenForTests(bool fail) { gFailToOpen = fail; }
void SetDialogsWaitForInputForTests(bool wait) { gWaitForInput = wait; }
