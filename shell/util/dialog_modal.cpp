#include "shell/util/dialog_modal.h"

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
#include "shell/util/debug_log.h"
#include "shell/util/dialog_draw.h"
#include "shell/util/dialog_input.h"
#include "shell/util/dialog_layout.h"

namespace {

std::function<void(const DialogSpec&)> gOpenedHook;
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

  void Show(const DialogSpec& spec, const DialogLayout& layout, const DialogLook& look) {
    std::memcpy(canvas_->Pixels(), saved_->Pixels(), static_cast<size_t>(saved_->Pitch()) * saved_->Height());
    DrawDialog(*canvas_, spec, layout, look);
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
int ChoiceForDrive(const DialogSpec& spec, char letter) {
  for (size_t i = 0; i < spec.choices.size(); ++i) {
    const std::string& label = spec.choices[i];
    if (!label.empty() &&
        std::toupper(static_cast<unsigned char>(label[0])) == std::toupper(static_cast<unsigned char>(letter))) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

// The result a scripted answer gives, or none when it fits no button.
std::optional<DialogResult> ResultOfAnswer(const DialogSpec& spec, const platform::ScriptedAnswer& answer, int choice) {
  DialogResult result;
  result.choice = choice;
  if (answer.isDrive) {
    if (answer.value.empty() || spec.buttons.empty()) return std::nullopt;
    // Picking a drive and pressing the default button, as a person would.
    result.drive = static_cast<char>(std::toupper(static_cast<unsigned char>(answer.value[0])));
    if (const int picked = ChoiceForDrive(spec, result.drive); picked >= 0) result.choice = picked;
    result.id = spec.buttons[std::clamp<size_t>(spec.defaultButton, 0, spec.buttons.size() - 1)].id;
    return result;
  }
  const std::string value = Upper(answer.value);
  for (const DialogButton& b : spec.buttons) {
    if (std::find(b.answers.begin(), b.answers.end(), value) != b.answers.end()) {
      result.id = b.id;
      return result;
    }
  }
  if (value == "ESC" || value == "CANCEL") {
    result.id = spec.cancelId;
    return result;
  }
  return std::nullopt;
}

// A person answers: the dialog's own message loop, until a button is pressed,
// Esc, or the program is asked to quit (which cancels the dialog and is
// passed on). Messages that are not input wait until the dialog is closed.
DialogResult WaitForPerson(const DialogSpec& spec, const DialogLayout& layout, DialogLook& look, DialogScreen& screen) {
  std::vector<platform::Msg> kept;
  bool quit = false;
  std::optional<int> closeId;
  while (!closeId) {
    platform::Msg msg;
    if (!platform::PumpMessage(&msg)) {
      quit = true;
      closeId = spec.cancelId;
      break;
    }
    const DialogInputResult r = HandleDialogInput(spec, layout, look, msg);
    if (!r.input) {
      kept.push_back(msg);
      continue;
    }
    if (r.redraw) screen.Show(spec, layout, look);
    closeId = r.closeId;
  }
  for (const platform::Msg& m : kept) platform::PostMessage(m.message, m.wParam, m.lParam);
  if (quit) platform::PostQuitMessage(platform::QuitExitCode());
  DialogResult result;
  result.id = *closeId;
  result.choice = look.choice;
  return result;
}

DialogResult Unanswered(const DialogSpec& spec, int choice) {
  std::fprintf(stderr, "%s: %s\n", spec.name.c_str(), spec.summary.c_str());
  std::fflush(stderr);
  DialogResult result;
  result.id = spec.unansweredId;
  result.choice = choice;
  return result;
}

DialogResult NotShown(const DialogSpec& spec, int choice) {
  LogLine(spec.name, ": the dialog could not be shown");
  std::fprintf(stderr, "%s: could not be shown: %s\n", spec.name.c_str(), spec.summary.c_str());
  std::fflush(stderr);
  DialogResult result;
  result.id = spec.unansweredId;
  result.choice = choice;
  result.opened = false;
  return result;
}

}  // namespace

DialogResult RunModalDialog(const DialogSpec& spec) {
  LogLine(spec.name, ": ", spec.summary);
  DialogLook look;
  look.focus =
      spec.buttons.empty() ? -1 : std::clamp<int>(spec.defaultButton, 0, static_cast<int>(spec.buttons.size()) - 1);
  look.choice = spec.choice;

  if (gFailToOpen) return NotShown(spec, look.choice);

  // Someone may look at it: a person at the window, or the script's shots.
  const bool scripted = platform::ScriptRunning();
  const bool person = gWaitForInput || (platform::IsWindowOpen() && !scripted);
  DialogScreen screen;
  std::optional<DialogLayout> layout;
  if (person || scripted) {
    if (!screen.Capture()) return NotShown(spec, look.choice);
    layout = LayoutDialog(spec, screen.Width(), screen.Height());
    screen.Show(spec, *layout, look);
  }
  if (gOpenedHook) gOpenedHook(spec);

  DialogResult result;
  const std::optional<platform::ScriptedAnswer> answer = platform::TakeDialogAnswer(spec.kind);
  std::optional<DialogResult> fromScript;
  if (answer) {
    fromScript = ResultOfAnswer(spec, *answer, look.choice);
    if (!fromScript) {
      std::fprintf(stderr, "script: %s %s fits no button of the %s (ignored)\n", answer->isDrive ? "drive" : "answer",
                   answer->value.c_str(), spec.name.c_str());
    }
  }
  if (fromScript) {
    result = *fromScript;
  } else if (person && layout) {
    result = WaitForPerson(spec, *layout, look, screen);
  } else {
    result = Unanswered(spec, look.choice);
  }
  if (layout) screen.Restore();
  LogLine(spec.name, " closed with ", result.id);
  return result;
}

void SetDialogOpenedHookForTests(std::function<void(const DialogSpec&)> hook) { gOpenedHook = std::move(hook); }
void SetDialogsFailToOpenForTests(bool fail) { gFailToOpen = fail; }
void SetDialogsWaitForInputForTests(bool wait) { gWaitForInput = wait; }
