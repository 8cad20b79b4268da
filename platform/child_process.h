// Programs started from this one, in place of the C runtime's _spawnl (no
// wait), _spawnlp and _execl: a child that is watched until it ends, a
// program that runs on its own, a short query whose output is read, and the
// replacement of this process by another program.
//
// A program named without a "/" is looked for on PATH; argument 0 is the
// program's name as given. Children share this program's standard output
// and error, but for the watched child's standard error (below).
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

using ProcessId = int;

// How long a look at a child may wait for its end on the virtual clock.
inline constexpr int kVirtualClockChildPatienceMs = 30000;

inline constexpr std::size_t kLastErrorLineSize = 400;

// How a watched child ended.
struct ProcessEnd {
  bool exited = false;  // it exited; otherwise a signal ended it
  int code = 0;         // its exit code, or the signal that ended it
  // The last line that was not blank among those it wrote to its standard
  // error (a program says why it stopped last), at most
  // kLastErrorLineSize bytes of it; "" when it wrote none.
  std::string lastErrorLine;
  bool Succeeded() const { return exited && code == 0; }
};

// A child that is watched until it ends. What it writes to its standard
// error goes to a file of this program's, not straight to the terminal, so
// its last line can be read when it ends; every look passes what came since
// on to this program's standard error. A child that outlives the watch
// writes on into that file unread (never into a closed pipe, which would
// end it).
class WatchedProcess {
 public:
  // Starts `program` with `args` as a child and returns at once. Null when
  // it could not be started (not found, not a program, no permission), with
  // the reason in `error`.
  static std::unique_ptr<WatchedProcess> Start(const std::string& program, const std::vector<std::string>& args,
                                               std::string* error);
  ~WatchedProcess();
  WatchedProcess(const WatchedProcess&) = delete;
  WatchedProcess& operator=(const WatchedProcess&) = delete;

  ProcessId Id() const { return pid_; }
  // Whether the child has ended; an ended child is reaped and its end kept.
  // On the real clock it never waits. On the virtual clock a child's run
  // takes no program time: the look waits for the child's end (at most
  // kVirtualClockChildPatienceMs of real time), so a scripted run sees the
  // same order of events however fast the machine is.
  bool HasEnded();
  // How it ended, once HasEnded said it has.
  const ProcessEnd& End() const { return end_; }

 private:
  WatchedProcess(ProcessId pid, int errorFile) : pid_(pid), errorFile_(errorFile) {}
  // Passes on what the child wrote to its standard error since the last
  // look, and keeps its last line.
  void ReadErrorOutput();
  void NoteErrorLine(const std::string& line);

  ProcessId pid_;
  int errorFile_;
  long long errorRead_ = 0;  // how much of the file was passed on
  std::string partialLine_;  // the start of a line not ended yet
  bool ended_ = false;
  ProcessEnd end_;
};

// Starts `program` with `args` to run on its own (a viewer): once started it
// is no child of this program, so nothing waits for it or reaps it, and it
// outlives this program. False when it could not be started, with the
// reason in `error`.
bool StartDetachedProcess(const std::string& program, const std::vector<std::string>& args, std::string* error);

// Whether a program of that name (no "/" in it) is on PATH, as a start
// would look for it: an executable file in one of its folders.
bool IsProgramOnPath(const std::string& name);

// Runs `program` with `args` to its end, its input empty, and gives what it
// wrote to its standard output (at most `maxBytes`). None when it could not
// be started, ended with a code other than 0, or had not ended after
// `timeoutMs` of real time (it is then killed).
std::optional<std::string> RunForOutput(const std::string& program, const std::vector<std::string>& args,
                                        int timeoutMs, size_t maxBytes = 4096);

// Replaces this process by `program` (a path) with the argument list `argv`
// (argument 0 first), run in `folder`. Returns only when that failed, with
// the reason; this process is then back in the folder it was in.
std::string ReplaceProcess(const std::string& folder, const std::string& program,
                           const std::vector<std::string>& argv);

}  // namespace platform
