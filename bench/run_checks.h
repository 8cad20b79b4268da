// What a measured run of one of our programs must show before its figure
// counts: the benchmark names the screen it measures, as the program's
// debug log names it ("=== ARTGAME::Start()"), and the run fails when that
// screen had not started when the measurement began or was left before it
// ended, or when the program showed a message box (or the insert-CD
// dialog) at any time: the program was then held, or somewhere else, and
// the benchmark did not measure what it names.
#pragma once

#include <sys/types.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace benchsupport {

// The debug-log line a game class writes when it starts.
inline std::string ClassStart(const std::string& className) { return "=== " + className + "::Start()"; }
// The line a stand-in of the mixed test program writes when it starts.
inline std::string StandInStart(int id) { return "TestGame " + std::to_string(id) + " Start"; }

// The debug-log line of the screen the program opens with: the sign-in
// screen, or its stand-in when `standIns` (WIMBEL2_STAND_INS) names 9047.
inline std::string FirstScreenStart(const std::string& standIns) {
  std::istringstream ids(standIns);
  for (std::string id; std::getline(ids, id, ',');) {
    if (id == "9047") return StandInStart(9047);
  }
  return ClassStart("COMBINERGAME");
}

// What a run is expected to show.
struct RunExpectations {
  // The line the run's settle time counts from: the script is held at the
  // same line (its first command is `await` it), so input and measurement
  // keep their distance however slowly the program starts. Empty: the
  // settle time counts from the program's start.
  std::string settleFrom;
  // The line the script is held at before its first command, when it is
  // not `settleFrom` (a settle time that counts from a screen the script
  // itself leads to).
  std::string holdScriptAt;
  // Run on a thread of its own while the measurement lasts: a reference
  // measured in the same seconds as the program.
  std::function<void()> beside;
  // The start line of the screen the measurement is about; empty: none
  // named (then only the dialogs are checked).
  std::string screen;
  // Whether the screen must have started when the measurement begins;
  // false: by its end (a start measured from the program's first moment).
  bool screenWhenMeasuring = true;
  // The program's debug log; empty: it keeps none (the dialogs are then
  // read from its standard error only).
  std::filesystem::path debugLog;
};

// The text of a file from `offset` on (empty when it cannot be read).
inline std::string FileTextFrom(const std::filesystem::path& path, std::uintmax_t offset = 0) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  in.seekg(static_cast<std::streamoff>(offset));
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline std::uintmax_t FileSizeOf(const std::filesystem::path& path) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  return ec ? 0 : size;
}

// Waits until the file holds `line` (polled every 20 ms), the process
// `pid` has ended, or `longest` has passed; true when the line came.
inline bool WaitForLine(const std::filesystem::path& path, const std::string& line, pid_t pid,
                        std::chrono::milliseconds longest) {
  const auto until = std::chrono::steady_clock::now() + longest;
  std::uintmax_t seen = 0;
  std::string tail;
  while (std::chrono::steady_clock::now() < until) {
    const std::string more = FileTextFrom(path, seen);
    seen += more.size();
    tail += more;
    if (tail.find(line) != std::string::npos) return true;
    // Only a line's worth is kept between looks: a line cut by a look is
    // found whole at the next.
    if (tail.size() > line.size()) tail.erase(0, tail.size() - line.size());
    if (waitpid(pid, nullptr, WNOHANG) != 0) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

// The first line of `text` that a dialog wrote ("message box: TEXT",
// "insert-CD dialog: TEXT"); none when no dialog was shown.
inline std::optional<std::string> DialogLine(const std::string& text) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("message box: ", 0) == 0 || line.rfind("insert-CD dialog: ", 0) == 0) return line;
  }
  return std::nullopt;
}

// Why the debug log `log` shows that the measurement, up to byte `end` of
// the log, was not of `screen`: the screen had not started by byte
// `startedBy` (the measurement's beginning, or its end when `byTheEnd`), or
// a game ended after the screen's last start before that and before `end`.
// None when it was of the screen.
inline std::optional<std::string> ScreenProblem(const std::string& log, const std::string& screen, size_t startedBy,
                                                size_t end, bool byTheEnd) {
  const size_t started = log.rfind(screen, startedBy);
  if (started == std::string::npos || started + screen.size() > startedBy) {
    return "\"" + screen + "\" was not in the debug log when the measurement " + (byTheEnd ? "ended" : "began");
  }
  const size_t ended = log.find("=== CGameWindow::EndGame()", started);
  if (ended != std::string::npos && ended < end) return "the program left \"" + screen + "\" during the measurement";
  return std::nullopt;
}

}  // namespace benchsupport
