/*
 * Turns script text into commands and plays them on the program's clock as injected input,
 * screenshots and dialog answers. ParseScript builds the list, StartScript puts it into the shared
 * state gRun, and RunDueScriptCommands executes what is due. While a dialog is open,
 * TakeDialogAnswer advances the same position in the list instead. NoteProgramLine feeds in the
 * program's output lines, which release `await` commands. The script file from the options starts
 * lazily, on the first call that goes through AutoStart.
 */
#include "platform/script.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <charconv>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/clock.h"
#include "platform/input.h"
#include "platform/messages.h"
#include "platform/options.h"
#include "platform/present.h"
#include "platform/window.h"

namespace platform {
namespace {

// ---- Parsing --------------------------------------------------------------

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The words are views into the given text and are valid only as long as it is. Runs of blanks
// count as one separator.
std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> words;
  while (true) {
    s = Trim(s);
    if (s.empty()) break;
    size_t end = s.find_first_of(" \t");
    words.push_back(s.substr(0, end));
    if (end == std::string_view::npos) break;
    s.remove_prefix(end);
  }
  return words;
}

std::string Upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

// The whole text must be the number: "12px" stops early and gives none, as do out-of-range values
// and a minus sign for an unsigned type. The plus sign is removed first because from_chars does
// not accept one.
template <typename T>
std::optional<T> Number(std::string_view s) {
  T value{};
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (s.empty() || ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
  return value;
}

// UTF-8 text as Latin-1 bytes; none when a character lies beyond Latin-1 or
// the text is not UTF-8.
std::optional<std::string> Latin1(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size();) {
    auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
      ++i;
    } else if ((c & 0xE0) == 0xC0 && i + 1 < s.size() && (static_cast<unsigned char>(s[i + 1]) & 0xC0) == 0x80) {
      // The bytes C3 A9 give (3 << 6) | 0x29 = 0xE9.
      uint32_t cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3Fu);
      // Below 0x80 the two-byte form is overlong and not valid UTF-8; above 0xFF there is no
      // Latin-1 byte for it.
      if (cp < 0x80 || cp > 0xFF) return std::nullopt;
      out.push_back(static_cast<char>(cp));
      i += 2;
    } else {
      return std::nullopt;
    }
  }
  return out;
}

// A character of -1 means that the key types nothing, and a virtual key of 0 that it has no key
// state to press.
struct KeySpec {
  int character = -1;
  int virtualKey = 0;
};

// Both cases of a letter share the code of the capital. Characters such as punctuation give 0 and
// can only be typed.
int VirtualKeyOfCharacter(unsigned char c) {
  if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
  if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return c;
  if (c == ' ') return VK_SPACE;
  return 0;
}

// A key as the script names it: one character, a name, or ctrl-LETTER.
std::optional<KeySpec> ParseKey(std::string_view word) {
  struct Named {
    const char* name;
    int character;
    int virtualKey;
  };
  static const Named kNames[] = {
      {"ESC", 27, VK_ESCAPE},   {"ESCAPE", 27, VK_ESCAPE}, {"ENTER", 13, VK_RETURN}, {"RETURN", 13, VK_RETURN},
      {"BACKSPACE", 8, VK_BACK}, {"SPACE", ' ', VK_SPACE}, {"TAB", 9, VK_TAB},       {"SHIFT", -1, VK_SHIFT},
      {"CTRL", -1, VK_CONTROL}, {"ALT", -1, VK_MENU},      {"LEFT", -1, VK_LEFT},    {"RIGHT", -1, VK_RIGHT},
      {"UP", -1, VK_UP},        {"DOWN", -1, VK_DOWN},
  };
  // Measured after conversion, so an accented letter of two UTF-8 bytes still counts as one
  // character. The names in the table are longer than one character and cannot clash with this.
  if (auto one = Latin1(word); one && one->size() == 1) {
    auto c = static_cast<unsigned char>((*one)[0]);
    return KeySpec{c, VirtualKeyOfCharacter(c)};
  }
  const std::string upper = Upper(word);
  for (const Named& n : kNames) {
    if (upper == n.name) return KeySpec{n.character, n.virtualKey};
  }
  if (upper.size() == 6 && upper.compare(0, 5, "CTRL-") == 0 && upper[5] >= 'A' && upper[5] <= 'Z') {
    // Control characters count from A as 1, so ctrl-c types 3 with the virtual key 'C'.
    return KeySpec{upper[5] - 'A' + 1, upper[5]};
  }
  return std::nullopt;
}

// Expects the name in capitals already, as ParseLine passes it.
bool IsButtonName(const std::string& s) {
  static const char* kButtons[] = {"OK", "QUIT", "RETRY", "IGNORE", "YES", "NO", "CANCEL", "ESC"};
  return std::any_of(std::begin(kButtons), std::end(kButtons), [&](const char* b) { return s == b; });
}

// Parses one line into `cmd`; returns the reason when the line is bad.
std::optional<std::string> ParseLine(std::string_view line, ScriptCommand& cmd) {
  // The line must hold at least one word, since w[0] is read unchecked; ParseScript skips blank
  // lines before it gets here.
  std::vector<std::string_view> w = Words(line);
  const std::string name(w[0]);
  const size_t args = w.size() - 1;
  // Keeps the blanks inside the argument, which the split words lose, so texts and file names may
  // contain spaces.
  auto rest = [&]() {
    std::string_view r = Trim(line);
    r.remove_prefix(w[0].size());
    return Trim(r);
  };
  auto needArgs = [&](size_t n) -> std::optional<std::string> {
    if (args != n) return name + " takes " + std::to_string(n) + (n == 1 ? " argument" : " arguments");
    return std::nullopt;
  };
  // Reads two words without a bounds check, so needArgs has to succeed first.
  auto point = [&](size_t first) -> std::optional<std::string> {
    auto x = Number<int>(w[first]);
    auto y = Number<int>(w[first + 1]);
    if (!x || !y) return std::string("bad number");
    cmd.x = *x;
    cmd.y = *y;
    return std::nullopt;
  };
  auto duration = [&](size_t at) -> std::optional<std::string> {
    auto ms = Number<uint32_t>(w[at]);
    if (!ms) return std::string("bad duration");
    cmd.ms = *ms;
    return std::nullopt;
  };

  struct PointCommand {
    const char* name;
    ScriptOp op;
  };
  static const PointCommand kPointCommands[] = {
      {"move", ScriptOp::kMove}, {"mrel", ScriptOp::kMoveRelative}, {"down", ScriptOp::kDown},
      {"up", ScriptOp::kUp},     {"click", ScriptOp::kClick},       {"rdown", ScriptOp::kRightDown},
      {"rup", ScriptOp::kRightUp},
  };
  for (const PointCommand& pc : kPointCommands) {
    if (name == pc.name) {
      // The command may be partly filled when an error is returned; ParseScript then drops it.
      cmd.op = pc.op;
      if (auto e = needArgs(2)) return e;
      return point(1);
    }
  }
  if (name == "wait") {
    cmd.op = ScriptOp::kWait;
    if (auto e = needArgs(1)) return e;
    return duration(1);
  }
  if (name == "steer") {
    cmd.op = ScriptOp::kSteer;
    if (auto e = needArgs(3)) return e;
    if (auto e = point(1)) return e;
    return duration(3);
  }
  if (name == "key" || name == "keydown" || name == "keyup") {
    cmd.op = name == "key" ? ScriptOp::kKey : name == "keydown" ? ScriptOp::kKeyDown : ScriptOp::kKeyUp;
    if (auto e = needArgs(1)) return e;
    auto key = ParseKey(w[1]);
    if (!key) return "unknown key \"" + std::string(w[1]) + "\"";
    // A plain `key` can type a character that has no virtual key, but `keydown` and `keyup` would
    // have nothing to inject.
    if (cmd.op != ScriptOp::kKey && key->virtualKey == 0) {
      return "no key state for \"" + std::string(w[1]) + "\"";
    }
    cmd.character = key->character;
    cmd.virtualKey = key->virtualKey;
    return std::nullopt;
  }
  if (name == "text") {
    cmd.op = ScriptOp::kText;
    auto text = Latin1(rest());
    if (!text || text->empty()) return std::string("text needs Latin-1 characters");
    cmd.text = *text;
    return std::nullopt;
  }
  if (name == "activate" || name == "deactivate" || name == "quit") {
    cmd.op = name == "activate" ? ScriptOp::kActivate : name == "deactivate" ? ScriptOp::kDeactivate : ScriptOp::kQuit;
    return needArgs(0);
  }
  if (name == "answer") {
    cmd.op = ScriptOp::kAnswer;
    if (auto e = needArgs(1)) return e;
    // Stored in capitals, so the answer is handed to the dialog in one spelling whatever the
    // script used.
    cmd.text = Upper(w[1]);
    if (!IsButtonName(cmd.text)) return "unknown button \"" + std::string(w[1]) + "\"";
    return std::nullopt;
  }
  if (name == "drive") {
    cmd.op = ScriptOp::kDrive;
    if (auto e = needArgs(1)) return e;
    // "E", "E:" or "E:\".
    std::string d = Upper(w[1]);
    bool ok = !d.empty() && d[0] >= 'A' && d[0] <= 'Z' &&
              (d.size() == 1 || (d[1] == ':' && (d.size() == 2 || (d.size() == 3 && (d[2] == '\\' || d[2] == '/')))));
    if (!ok) return "bad drive \"" + std::string(w[1]) + "\"";
    // The three accepted forms all reduce to the letter, so "e:\" is stored as "E".
    cmd.text = d.substr(0, 1);
    return std::nullopt;
  }
  if (name == "await") {
    cmd.op = ScriptOp::kAwait;
    // Kept as the script's own bytes, without the Latin-1 conversion that `text` gets, because it
    // is searched for in the program's lines as written.
    cmd.text = std::string(rest());
    if (cmd.text.empty()) return std::string("await needs the text of a line");
    return std::nullopt;
  }
  if (name == "shot") {
    cmd.op = ScriptOp::kShot;
    cmd.text = std::string(rest());
    if (cmd.text.empty()) return std::string("shot needs a file name");
    return std::nullopt;
  }
  return "unknown command \"" + name + "\"";
}

// ---- Running --------------------------------------------------------------

struct Runner {
  bool autoStartDone = false;
  bool running = false;
  // Keeps the end of the script from posting a second quit message.
  bool quitPosted = false;
  int exitCode = 0;  // of the quit posted when the script ends
  std::string name;
  std::vector<ScriptCommand> commands;
  size_t next = 0;
  // The clock value before which the command at `next` must not run; `wait` and `steer` move it
  // forward.
  uint32_t dueAt = 0;
  bool steering = false;
  int steerDx = 0;
  int steerDy = 0;
  uint32_t steerUntil = 0;
  // The clock value of the last steering move, which limits the moves to one for each millisecond.
  uint32_t lastSteerTick = 0;
  std::deque<ScriptCommand> answers;  // answer and drive commands reached outside a dialog
  // The first `await` at or after `next` (commands.size(): none), and
  // whether its line has been written since it became the first.
  size_t pendingAwait = 0;
  bool pendingAwaitSeen = false;
};

Runner gRun;

// The program's lines before the script file starts (its clock starts at
// the program's first look at its messages), for the script's first await.
std::vector<std::string> gLinesBeforeStart;
constexpr size_t kMostLinesBeforeStart = 20000;

void AutoStart() {
  if (gRun.autoStartDone) return;
  // Set before the lines are replayed below: while it is false, NoteProgramLine would append to
  // the very list being walked.
  gRun.autoStartDone = true;
  const std::string& path = Options().scriptPath;
  if (!path.empty()) StartScriptFile(path);
  // The replay can satisfy only the first `await`; later ones need lines written after the script
  // has reached that first one.
  for (const std::string& line : gLinesBeforeStart) NoteProgramLine(line);
  gLinesBeforeStart = {};
}

// A relative name is placed under the start folder, if one is known, so a change of the working
// directory does not move the shots.
std::string ShotPath(const std::string& name) {
  std::filesystem::path p(name);
  if (p.is_absolute() || Options().startFolder.empty()) return name;
  return (std::filesystem::path(Options().startFolder) / p).string();
}

void SteerTick(uint32_t now) {
  gRun.lastSteerTick = now;
  // The offset is measured from the middle of the picture: `steer 20 0 500` puts the mouse at
  // (340, 240).
  InjectMouseMove(kScreenWidth / 2 + gRun.steerDx, kScreenHeight / 2 + gRun.steerDy);
}

void Finish() {
  gRun.running = false;
  gRun.steering = false;
  if (!gRun.quitPosted) {
    gRun.quitPosted = true;
    PostQuitMessage(gRun.exitCode);
  }
}

// Finds the first `await` from `from` on; its line is yet to come.
void FindPendingAwait(size_t from) {
  gRun.pendingAwait = from;
  while (gRun.pendingAwait < gRun.commands.size() && gRun.commands[gRun.pendingAwait].op != ScriptOp::kAwait) {
    ++gRun.pendingAwait;
  }
  // A line counts only for the `await` that is pending when it comes. With `await A` before `await
  // B`, a line with B that comes before A is consumed does not release the second.
  gRun.pendingAwaitSeen = false;
}

// True when the script stands at an `await` whose line has not come.
bool HeldByAwait() {
  // The flag belongs to pendingAwait, but it can be used for `next`: both places that advance
  // `next` leave an `await` unconsumed until its line is seen, so an `await` at `next` is the
  // pending one.
  return gRun.next < gRun.commands.size() && gRun.commands[gRun.next].op == ScriptOp::kAwait &&
         !gRun.pendingAwaitSeen;
}

// Callers advance `next` before the call, so `await` searches from the command after itself.
void Execute(const ScriptCommand& c, uint32_t now) {
  switch (c.op) {
    // Counted from the time the command runs, not from when it was due, so a late call shifts the
    // rest of the script.
    case ScriptOp::kWait: gRun.dueAt = now + c.ms; break;
    case ScriptOp::kMove: InjectMouseMove(c.x, c.y); break;
    case ScriptOp::kMoveRelative: InjectMouseRelative(c.x, c.y); break;
    case ScriptOp::kSteer:
      // The due time equals the end of the steering, so the following command cannot run while the
      // offset is held. A duration of 0 moves nothing.
      gRun.dueAt = now + c.ms;
      if (c.ms == 0) break;
      gRun.steering = true;
      gRun.steerDx = c.x;
      gRun.steerDy = c.y;
      gRun.steerUntil = now + c.ms;
      SteerTick(now);
      break;
    case ScriptOp::kDown: InjectButton(MouseButton::kLeft, true, c.x, c.y); break;
    case ScriptOp::kUp: InjectButton(MouseButton::kLeft, false, c.x, c.y); break;
    case ScriptOp::kClick:
      InjectButton(MouseButton::kLeft, true, c.x, c.y);
      InjectButton(MouseButton::kLeft, false, c.x, c.y);
      break;
    case ScriptOp::kRightDown: InjectButton(MouseButton::kRight, true, c.x, c.y); break;
    case ScriptOp::kRightUp: InjectButton(MouseButton::kRight, false, c.x, c.y); break;
    case ScriptOp::kKey:
      // As a keyboard gives them: down, the character, up.
      if (c.virtualKey) InjectKey(c.virtualKey, true);
      if (c.character >= 0) InjectChar(static_cast<uint8_t>(c.character));
      if (c.virtualKey) InjectKey(c.virtualKey, false);
      break;
    case ScriptOp::kKeyDown: InjectKey(c.virtualKey, true); break;
    case ScriptOp::kKeyUp: InjectKey(c.virtualKey, false); break;
    case ScriptOp::kText:
      for (char ch : c.text) InjectChar(static_cast<uint8_t>(ch));
      break;
    case ScriptOp::kActivate: InjectActivation(true); break;
    case ScriptOp::kDeactivate: InjectActivation(false); break;
    case ScriptOp::kAnswer:
    // No dialog is open yet, so the answer is queued for a later one that accepts it.
    case ScriptOp::kDrive: gRun.answers.push_back(c); break;
    case ScriptOp::kShot: WriteLastFrameShot(ShotPath(c.text)); break;
    // Reached with its line seen: the next `await` waits for a line of its own.
    case ScriptOp::kAwait: FindPendingAwait(gRun.next); break;
    case ScriptOp::kQuit: Finish(); break;
  }
}

// Lets program clock pass until the script's current wait is over.
void PassTimeUntilDue() {
  // The dialog code needs the time to pass within its own call, so this sleeps instead of
  // returning to the caller's loop.
  uint32_t now = timeGetTime();
  if (now >= gRun.dueAt) return;
  SleepMs(gRun.dueAt - now);
  // The real clock may wake a little early.
  while (timeGetTime() < gRun.dueAt) SleepMs(1);
}

bool Answers(DialogKind kind, ScriptOp op) {
  // An `answer` suits either kind of dialog, while `drive` suits only the one that asks for a CD.
  return op == ScriptOp::kAnswer || (op == ScriptOp::kDrive && kind == DialogKind::kInsertCd);
}

// Why a script file cannot be read, naming its full path; none when it can.
std::optional<std::string> ReadProblem(const std::string& path) {
  std::error_code ec;
  // Tested apart because fopen can open a folder for reading on Linux and would report no problem.
  if (std::filesystem::is_directory(path, ec)) return "the script " + path + " cannot be read: it is a folder";
  errno = 0;
  if (FILE* file = std::fopen(path.c_str(), "rb")) {
    std::fclose(file);
    return std::nullopt;
  }
  // If fopen failed without setting errno, the message falls back to "no such file".
  return "the script " + path + " cannot be read: " + std::strerror(errno != 0 ? errno : ENOENT);
}

}  // namespace

// A bad line is recorded with its number and parsing goes on, so one mistake does not lose the
// other commands. Numbers start at 1 and count blank and comment lines too.
Script ParseScript(std::string_view text) {
  Script script;
  int lineNumber = 0;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // The last line may lack its line break; the text is then used up and the loop ends.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++lineNumber;
    std::string_view trimmed = Trim(line);
    if (trimmed.empty() || trimmed.front() == '#') continue;
    ScriptCommand cmd;
    cmd.line = lineNumber;
    if (auto error = ParseLine(trimmed, cmd)) {
      script.errors.push_back({lineNumber, *error + ": " + std::string(trimmed)});
    } else {
      script.commands.push_back(std::move(cmd));
    }
  }
  return script;
}

void StartScript(Script script, const std::string& name) {
  // Replaces the whole state, including queued answers and steering left from an earlier script.
  gRun = Runner{};
  // A script started directly also counts as the automatic start, so the file in the options does
  // not replace it later.
  gRun.autoStartDone = true;
  gRun.running = true;
  gRun.name = name;
  gRun.commands = std::move(script.commands);
  // Due at once: commands before the first wait run on the next call of RunDueScriptCommands.
  gRun.dueAt = timeGetTime();
  FindPendingAwait(0);
}

std::optional<std::string> ScriptFileProblem() {
  const std::string& path = Options().scriptPath;
  if (path.empty()) return std::nullopt;
  return ReadProblem(path);
}

bool StartScriptFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::optional<std::string> problem = ReadProblem(path);
  if (!in || problem) {
    std::fprintf(stderr, "%s; the run ends\n", problem.value_or("the script " + path + " cannot be read").c_str());
    // An empty script is started so that the next RunDueScriptCommands finds no command left and
    // posts the quit message.
    StartScript(Script{}, path);
    // Has to follow StartScript, which resets the exit code with the rest of the state.
    gRun.exitCode = kExitScriptUnreadable;
    return false;
  }
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Script script = ParseScript(text);
  for (const ScriptError& e : script.errors) {
    std::fprintf(stderr, "script %s line %d: %s (skipped)\n", path.c_str(), e.line, e.message.c_str());
  }
  StartScript(std::move(script), path);
  return true;
}

bool ScriptRunning() {
  AutoStart();
  return gRun.running;
}

void RunDueScriptCommands() {
  AutoStart();
  if (!gRun.running) return;
  // One clock reading serves the whole call. With 1000 here, `wait 100` sets the due time to 1100
  // and ends the loop below, while commands without a wait between them all run in this call.
  const uint32_t now = timeGetTime();
  if (gRun.steering) {
    if (now >= gRun.steerUntil) {
      // Let go: the offset lasts its milliseconds and no longer, so a
      // screen that reads it once a frame walks on no frame after them,
      // whatever the phase of its frames.
      gRun.steering = false;
      InjectMouseMove(kScreenWidth / 2, kScreenHeight / 2);
    } else if (now != gRun.lastSteerTick) {
      SteerTick(now);
    }
  }
  while (gRun.running && now >= gRun.dueAt) {
    // Checked only once the due time is reached, so a wait at the end of a script passes in full
    // before the quit message.
    if (gRun.next >= gRun.commands.size()) {
      Finish();
      break;
    }
    // An `await` stops the loop without moving `next`, and later calls try it again.
    if (HeldByAwait()) break;
    Execute(gRun.commands[gRun.next++], now);
  }
}

// None means that the clock alone brings nothing due, either because no script runs or because it
// is held by an `await`. Zero means that there is work now.
std::optional<uint32_t> MillisecondsUntilScriptDue() {
  AutoStart();
  if (!gRun.running) return std::nullopt;
  // The line comes from the program's own work, not from the clock.
  if (HeldByAwait() && timeGetTime() >= gRun.dueAt) return std::nullopt;
  const uint32_t now = timeGetTime();
  // While steering, the next move is due as soon as the clock changes: 1 ms away if this
  // millisecond has had its move, otherwise now.
  if (gRun.steering && now < gRun.steerUntil) return now == gRun.lastSteerTick ? 1u : 0u;
  return now >= gRun.dueAt ? 0u : gRun.dueAt - now;
}

std::optional<ScriptedAnswer> TakeDialogAnswer(DialogKind kind) {
  AutoStart();
  auto answerOf = [](const ScriptCommand& c) { return ScriptedAnswer{c.op == ScriptOp::kDrive, c.text}; };
  // Only the front of the queue is looked at, so answers are used in script order and one that
  // does not suit this dialog stays queued.
  if (!gRun.answers.empty() && Answers(kind, gRun.answers.front().op)) {
    ScriptedAnswer a = answerOf(gRun.answers.front());
    gRun.answers.pop_front();
    return a;
  }
  // The dialog is open and the script goes on inside it: its waits pass
  // (the clock moves, so sound and the time limit go on) and its shots show
  // the dialog.
  while (gRun.running) {
    PassTimeUntilDue();
    if (gRun.next >= gRun.commands.size()) break;
    const ScriptCommand& c = gRun.commands[gRun.next];
    if (c.op == ScriptOp::kWait || c.op == ScriptOp::kShot) {
      // Advanced before Execute, as RunDueScriptCommands does; the reference stays valid because
      // neither a wait nor a shot changes the command list.
      ++gRun.next;
      Execute(c, timeGetTime());
      continue;
    }
    if (Answers(kind, c.op)) {
      ++gRun.next;
      return answerOf(c);
    }
    // Other commands are left at `next` for RunDueScriptCommands, and the caller gets no answer
    // from the script.
    break;
  }
  return std::nullopt;
}

std::optional<std::string> TakeDialogAnswer() {
  // A message box does not accept `drive`, so the value here is a button name and the drive flag
  // can be dropped.
  auto a = TakeDialogAnswer(DialogKind::kMessageBox);
  if (!a) return std::nullopt;
  return a->value;
}

void NoteProgramLine(std::string_view line) {
  if (!gRun.autoStartDone && !Options().scriptPath.empty()) {
    // Lines past the limit are dropped, which bounds the memory if the script is slow to start.
    if (gLinesBeforeStart.size() < kMostLinesBeforeStart) gLinesBeforeStart.emplace_back(line);
    return;
  }
  // Once the line has been seen, further lines are ignored until Execute consumes the `await` and
  // looks for the next one.
  if (!gRun.running || gRun.pendingAwaitSeen || gRun.pendingAwait >= gRun.commands.size()) return;
  // The text may stand anywhere in the line, and case matters.
  if (line.find(gRun.commands[gRun.pendingAwait].text) != std::string_view::npos) gRun.pendingAwaitSeen = true;
}

bool ScriptAwaitsLine() {
  // Before the script file starts nobody knows yet whether it awaits.
  if (!gRun.autoStartDone) return !Options().scriptPath.empty();
  // True for an `await` further down the script too, and it stays true after the line is seen
  // until the command is consumed.
  return gRun.running && gRun.pendingAwait < gRun.commands.size();
}

void ResetScriptForTests() {
  // Clears autoStartDone as well, so the next call through AutoStart starts the script file from
  // the options again.
  gRun = Runner{};
  gLinesBeforeStart = {};
}

}  // namespace platform
