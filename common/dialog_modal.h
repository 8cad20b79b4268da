// The program's own modal dialogs, drawn in the game window over the picture
// on screen. The message box and the insert-CD dialog are both a banner, one
// or more texts, an optional row of choices (the drives) and a row of push
// buttons; the code here lays them out, draws them and runs them.
//
// A dialog draws on a copy of the frame presented last, so the game's picture
// stays around it and none of the game's buffers is touched, presents that
// copy, and presents the saved frame again when it closes. It answers, in
// this order:
//   1. the script's answer for it (`answer X`, and `drive X` for the drive
//      dialog), taken once it is on screen, so the script's shots show it;
//   2. a person, with mouse and keyboard, in a message loop of its own that
//      keeps the clock and the script going: only when a window is open and
//      no script runs;
//   3. otherwise nobody can: the dialog takes its unanswered default and
//      writes "NAME: TEXT" to standard error, so no run hangs and tests see
//      every message.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/script.h"

// What a button stands for, which gives it its colour.
enum class DialogButtonRole {
  kGo,     // go on: OK, the drive dialog's Retry
  kStop,   // Quit
  kAgain,  // Retry
  kSkip,   // Ignore
};

struct DialogButton {
  int id = 0;  // what the dialog ends with when it is pressed
  std::string label;
  DialogButtonRole role = DialogButtonRole::kGo;
  // Scripted answers that press it, in capitals ("OK", "RETRY").
  std::vector<std::string> answers;
  // A disabled button is drawn greyed and takes no click, focus or answer.
  bool enabled = true;
};

enum class DialogTextStyle {
  kMessage,  // the dialog's text
  kNote,     // a smaller remark under it
};

struct DialogText {
  std::string text;  // Windows-1252; "\n" starts a new line, long lines wrap
  DialogTextStyle style = DialogTextStyle::kMessage;
};

// An entry of a form, on a row of its own: a number the person types (0 to
// kDialogNumberMax) or a box they tick (0 or 1), with a text before it and
// one after it.
enum class DialogFieldKind { kNumber, kCheck };
inline constexpr int kDialogNumberMax = 9999;

struct DialogField {
  DialogFieldKind kind = DialogFieldKind::kNumber;
  std::string before;
  std::string after;
  int value = 0;  // what it shows when the dialog opens
};

struct DialogForm {
  platform::DialogKind kind = platform::DialogKind::kMessageBox;
  // How standard error and the debug log name the dialog ("message box").
  std::string name = "message box";
  // What standard error shows after the name when nobody answers.
  std::string summary;
  std::vector<DialogText> textsBefore;  // above the choices
  bool hasChoices = false;              // a row of choices, shown even when empty
  std::vector<std::string> choices;     // their labels ("E:")
  int choice = -1;                      // the selected one, -1 for none
  std::vector<DialogText> textsAfter;   // below the choices
  std::vector<DialogField> fields;      // below those, above the buttons
  std::vector<DialogButton> buttons;    // left to right
  int defaultButton = 0;                // index of the button Enter presses first
  int cancelId = 2;                     // Esc, closing the window, `answer ESC` or `answer CANCEL`
  int unansweredId = 1;                 // the answer when nobody can answer
  int width = 440;                      // of the box, in pixels
};

struct DialogResult {
  int id = 0;       // the button's id, or cancelId
  int choice = -1;  // the choice selected when the dialog closed
  // A scripted `drive X`: the letter (the default button is pressed with
  // it); 0 otherwise.
  char drive = 0;
  // False when the dialog could not be shown; `id` is then unansweredId.
  bool opened = true;
  // The fields' values when it closed (as they opened when nobody typed).
  std::vector<int> values;
};

// Shows the dialog and waits for its answer. Main thread.
DialogResult RunModalDialog(const DialogForm& form);

// The picture size dialogs are laid out in when nothing was presented yet.
inline constexpr int kDialogScreenWidth = 640;
inline constexpr int kDialogScreenHeight = 480;

// ---- Tests ----------------------------------------------------------------

// Called once a dialog is on screen, before it takes an answer.
void SetDialogOpenedHookForTests(std::function<void(const DialogForm&)> hook);
// Dialogs fail to open (no frame can be made) while set.
void SetDialogsFailToOpenForTests(bool fail);
// Dialogs wait for mouse and keyboard input even in headless and scripted
// runs, so tests can drive them with injected input.
void SetDialogsWaitForInputForTests(bool wait);
