/*
 * Builds an input script as plain text, one command a line. The command methods format their
 * arguments and pass them to Line, which appends to lines_ and returns the same object so that
 * calls can be chained. Nothing is checked or run here.
 */
#include "tests/support/run_script.h"

#include <sstream>
#include <string>

namespace testsupport {

namespace {

std::string Point(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }

}  // namespace

Script& Script::Line(const std::string& line) {
  // The newline belongs to the command, so the next one always starts on its own line.
  lines_ += line;
  lines_ += '\n';
  return *this;
}

Script& Script::Wait(int ms) { return Line("wait " + std::to_string(ms)); }
Script& Script::Move(int x, int y) { return Line("move " + Point(x, y)); }
Script& Script::Click(int x, int y) { return Line("click " + Point(x, y)); }
Script& Script::Down(int x, int y) { return Line("down " + Point(x, y)); }
Script& Script::Up(int x, int y) { return Line("up " + Point(x, y)); }
Script& Script::MoveRelative(int dx, int dy) { return Line("mrel " + Point(dx, dy)); }
Script& Script::Steer(int dx, int dy, int ms) { return Line("steer " + Point(dx, dy) + " " + std::to_string(ms)); }
Script& Script::Key(const std::string& key) { return Line("key " + key); }
Script& Script::KeyDown(const std::string& key) { return Line("keydown " + key); }
Script& Script::KeyUp(const std::string& key) { return Line("keyup " + key); }
Script& Script::Text(const std::string& word) { return Line("text " + word); }
Script& Script::Answer(const std::string& button) { return Line("answer " + button); }
Script& Script::Shot(const std::string& file) { return Line("shot " + file); }
Script& Script::Activate() { return Line("activate"); }
Script& Script::Deactivate() { return Line("deactivate"); }
Script& Script::Quit() { return Line("quit"); }

Script& Script::Then(const Script& more) {
  // The text is joined as it stands. A piece given as raw lines must end with a newline, or "wait
  // 100" and "key esc" would merge into "wait 100key esc".
  lines_ += more.lines_;
  return *this;
}

// `first` is taken by value, so a named script on the left stays unchanged.
Script operator+(Script first, const Script& second) { return std::move(first.Then(second)); }

}  // namespace testsupport

namespace testsupport {

long Script::Milliseconds() const {
  std::istringstream lines(lines_);
  long total = 0;
  for (std::string line; std::getline(lines, line);) {
    // Only lines starting with "wait " count: "wait 100", "key esc", "wait 50" gives 150.
    // std::stol throws if no number follows.
    if (line.rfind("wait ", 0) == 0) total += std::stol(line.substr(5));
  }
  return total;
}

}  // namespace testsupport
