// Programs started from this one, in place of the C runtime's _spawnl (no
// wait), _spawnlp and _execl: a child that is watched until it ends, a
// program that runs on its own, a short query whose output is read, and the
// replacement of this process by another program.
//
// A program named without a "/" is looked for on PATH; argument 0 is the
// program's name as given. Children share this program's standard output
// and error.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

using ProcessId = int;

// How long a look at a child may wait for its end on the virtual clock.
inline constexpr int kVirtualClockChildPatienceMs = 30000;

// Starts `program` with `args` as a child and returns at once. None when it
// could not be started (not found, not a program, no permission), with the
// reason in `error`.
std::optional<ProcessId> StartProcess(const std::string& program, const std::vector<std::string>& args,
                                      std::string* error);

// Whether the child has ended; an ended child is reaped, and one that is not
// this program's child counts as ended. On the real clock it never waits. On
// the virtual clock a child's run takes no program time: the look waits for
// the child's end (at most kVirtualClockChildPatienceMs of real time), so a
// scripted run sees the same order of events however fast the machine is.
bool HasProcessEnded(ProcessId child);

// Starts `program` with `args` to run on its own (a viewer): once started it
// is no child of this program, so nothing waits for it or reaps it, and it
// outlives this program. False when it could not be started, with the
// reason in `error`.
bool StartDetachedProcess(const std::string& program, const std::vector<std::string>& args, std::string* error);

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
