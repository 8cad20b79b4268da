// The input script of a headless run, built one command at a time:
//   Script().Wait(600).Key("esc").Click(320, 25).Text("ann").Key("enter")
// The commands are the script's own (see DESIGN.md, "Headless runs").
// Pieces join with Then or +, and a piece may also be given as its lines.
#pragma once

#include <string>
#include <utility>

namespace testsupport {

class Script {
 public:
  Script() = default;
  // A piece written out as script lines ("wait 100\nkey esc\n").
  Script(const char* lines) : lines_(lines) {}
  Script(std::string lines) : lines_(std::move(lines)) {}

  // `ms` passes of the main loop, a millisecond each on the virtual clock.
  Script& Wait(int ms);
  Script& Move(int x, int y);
  Script& Click(int x, int y);
  Script& Down(int x, int y);
  Script& Up(int x, int y);
  // Moves the mouse by (dx, dy) from where it is, as a mouse in relative mode.
  Script& MoveRelative(int dx, int dy);
  // Holds an offset from the screen's centre for `ms`, as steering screens
  // read it, then lets go: the cursor is back at the centre. A screen that
  // reads it once a frame walks on each of its frames in those `ms`. In such
  // a screen a Click away from the centre (320, 240) is a steer as well.
  Script& Steer(int dx, int dy, int ms);
  // A character, or a key by name: esc, enter, backspace, space, tab.
  Script& Key(const std::string& key);
  Script& KeyDown(const std::string& key);
  Script& KeyUp(const std::string& key);
  // Types each character of `word`.
  Script& Text(const std::string& word);
  // The answer of the next message box or dialog: OK, QUIT, RETRY, ...
  Script& Answer(const std::string& button);
  // The picture last presented, written to `file` in the run's folder.
  Script& Shot(const std::string& file);
  Script& Activate();
  Script& Deactivate();
  Script& Quit();
  Script& Then(const Script& more);

  const std::string& Lines() const { return lines_; }
  // The total of its waits: the virtual time it takes.
  long Milliseconds() const;

 private:
  Script& Line(const std::string& line);

  std::string lines_;
};

Script operator+(Script first, const Script& second);

}  // namespace testsupport
