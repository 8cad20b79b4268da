// The input script of scripted runs (WIMBEL2_SCRIPT), standing in for the
// person at the Windows machine: mouse, keys, activation, answers to the
// program's dialogs, shots of the screen and the end of the run. Commands
// run by the program clock, one a line:
//   wait MS | move X Y | mrel DX DY | steer DX DY MS | down X Y | up X Y |
//   click X Y | rdown X Y | rup X Y | key C | keydown C | keyup C |
//   text WORD | activate | deactivate | answer BUTTON | drive X |
//   shot FILE.png | await TEXT | quit
// `await TEXT` holds the script until the program has written a debug-log
// line that contains TEXT (the rest of the line): since the program started,
// for the first `await`, or since the script passed the `await` before: a
// run on the real clock waits for the program's state ("await
// COMBINERGAME::Start") rather than for a time that a slow start can
// overrun. The time limit still ends a run whose line never comes.
// Blank lines and lines starting with "#" are skipped; malformed lines are
// reported on stderr with their line number and skipped.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class ScriptOp {
  kWait, kMove, kMoveRelative, kSteer, kDown, kUp, kClick, kRightDown, kRightUp,
  kKey, kKeyDown, kKeyUp, kText, kActivate, kDeactivate, kAnswer, kDrive, kShot, kAwait, kQuit,
};

struct ScriptCommand {
  ScriptOp op = ScriptOp::kWait;
  int line = 0;
  int x = 0;  // position, or offset for mrel and steer
  int y = 0;
  uint32_t ms = 0;     // wait and steer
  int character = -1;  // key: the character posted as WM_CHAR, -1 for none
  int virtualKey = 0;  // key, keydown, keyup: 0 for none
  // text: the characters (Latin-1); answer: the button in capitals;
  // drive: the letter in capitals; shot: the file name; await: the text.
  std::string text;
};

struct ScriptError {
  int line = 0;
  std::string message;
};

struct Script {
  std::vector<ScriptCommand> commands;
  std::vector<ScriptError> errors;
};

// Parses a script text. Never fails as a whole: bad lines become errors.
Script ParseScript(std::string_view text);

// Runs `script` from now on (`name` labels its messages). Replaces any
// script that was running.
void StartScript(Script script, const std::string& name);
// Reads and starts a script file, reporting its bad lines on stderr. A file
// that cannot be read is reported and runs as an empty script that ends the
// run at once with kExitScriptUnreadable, instead of waiting for input that
// never comes.
bool StartScriptFile(const std::string& path);
bool ScriptRunning();

// The exit code of a run whose script cannot be read.
inline constexpr int kExitScriptUnreadable = 2;
// Why the run's script (WIMBEL2_SCRIPT) cannot be read: its full path and
// the reason, for a message. None when it can, or when there is no script.
// Programs ask before they write anything, so a mistyped name costs nothing.
std::optional<std::string> ScriptFileProblem();

// Main thread, from the message functions: starts WIMBEL2_SCRIPT on first
// use, runs the commands that are due by the program clock, and posts
// WM_QUIT once the script has ended.
void RunDueScriptCommands();
// Milliseconds of program clock until the script has something to do
// (0: now); none when no script is running or it awaits a line.
std::optional<uint32_t> MillisecondsUntilScriptDue();

// Every line the program writes to its debug log, for `await`.
void NoteProgramLine(std::string_view line);
// Whether a running script has an `await` still to pass: the program then
// makes its debug-log lines even when its log is closed.
bool ScriptAwaitsLine();

// Scripted answers for modal dialogs. Called when a dialog opens: gives an
// answer the script reached earlier or, after letting the script's next
// `wait` commands pass (the dialog waits as a person would) and taking its
// next shots, the next command when it answers this kind of dialog. None
// otherwise: the dialog then takes its default.
enum class DialogKind { kMessageBox, kInsertCd };
struct ScriptedAnswer {
  bool isDrive = false;  // `drive X`: value is the letter
  std::string value;     // `answer X`: OK, QUIT, RETRY, IGNORE, YES, NO, CANCEL or ESC
};
std::optional<ScriptedAnswer> TakeDialogAnswer(DialogKind kind);
// Message boxes: the button of the next `answer`.
std::optional<std::string> TakeDialogAnswer();

// Tests: stop the running script and start WIMBEL2_SCRIPT again on next use.
void ResetScriptForTests();

}  // namespace platform
