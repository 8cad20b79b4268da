#include "platform/child_process.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <utility>
#include <unistd.h>

#include "platform/clock.h"

extern char** environ;

namespace platform {
namespace {

using RealClock = std::chrono::steady_clock;

// The argument vector execv and posix_spawn take, made before any fork:
// the child of a program with threads may not allocate.
class ArgumentVector {
 public:
  ArgumentVector(const std::string& argv0, const std::vector<std::string>& args) {
    strings_.push_back(argv0);
    strings_.insert(strings_.end(), args.begin(), args.end());
    for (std::string& s : strings_) pointers_.push_back(s.data());
    pointers_.push_back(nullptr);
  }
  char* const* Get() { return pointers_.data(); }

 private:
  std::vector<std::string> strings_;
  std::vector<char*> pointers_;
};

// Closes a descriptor when it goes.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() { Close(); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }
  int Release() { return std::exchange(fd_, -1); }
  void Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

bool HasSlash(const std::string& name) { return name.find('/') != std::string::npos; }

int Spawn(pid_t* pid, const std::string& program, char* const* argv, const posix_spawn_file_actions_t* actions,
          const posix_spawnattr_t* attributes = nullptr) {
  // glibc reports a program that cannot be run as the call's result.
  return HasSlash(program) ? posix_spawn(pid, program.c_str(), actions, attributes, argv, environ)
                           : posix_spawnp(pid, program.c_str(), actions, attributes, argv, environ);
}

enum class Reap {
  kRunning,  // not ended yet
  kReaped,   // ended and reaped: its status is known
  kGone,     // no child of ours by that id (reaped elsewhere): its status is lost
};

Reap ReapNow(pid_t child, int* status) {
  pid_t got;
  do {
    got = waitpid(child, status, WNOHANG);
  } while (got < 0 && errno == EINTR);
  if (got == child) return Reap::kReaped;
  return got == 0 ? Reap::kRunning : Reap::kGone;
}

// Waits (in real time) for the child's end, up to `ms`.
Reap WaitForEnd(pid_t child, int ms, int* status) {
  const auto deadline = RealClock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    const Reap reap = ReapNow(child, status);
    if (reap != Reap::kRunning || RealClock::now() >= deadline) return reap;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

}  // namespace

std::unique_ptr<WatchedProcess> WatchedProcess::Start(const std::string& program,
                                                      const std::vector<std::string>& args, std::string* error) {
  // A file in memory, not a pipe: the child never blocks on it, and never
  // dies writing to it after the watch has gone. Without one the child
  // writes to this program's standard error as the others do.
  Descriptor errorFile(memfd_create("wimbel2-child-stderr", MFD_CLOEXEC));
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (errorFile.Get() >= 0) posix_spawn_file_actions_adddup2(&actions, errorFile.Get(), STDERR_FILENO);
  ArgumentVector argv(program, args);
  pid_t pid = -1;
  const int failed = Spawn(&pid, program, argv.Get(), &actions);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) {
    if (error != nullptr) *error = std::strerror(failed);
    return nullptr;
  }
  return std::unique_ptr<WatchedProcess>(new WatchedProcess(pid, errorFile.Release()));
}

WatchedProcess::~WatchedProcess() {
  if (errorFile_ >= 0) ::close(errorFile_);
}

bool WatchedProcess::HasEnded() {
  if (ended_) return true;
  int status = 0;
  const Reap reap = IsVirtualClock() ? WaitForEnd(pid_, kVirtualClockChildPatienceMs, &status) : ReapNow(pid_, &status);
  ReadErrorOutput();
  if (reap == Reap::kRunning) return false;
  ended_ = true;
  if (reap == Reap::kReaped && WIFSIGNALED(status)) {
    end_.exited = false;
    end_.code = WTERMSIG(status);
  } else {
    // A child reaped elsewhere left no status: it is taken to have ended
    // well rather than reported as a failure nobody saw.
    end_.exited = true;
    end_.code = reap == Reap::kReaped && WIFEXITED(status) ? WEXITSTATUS(status) : 0;
  }
  if (!partialLine_.empty()) NoteErrorLine(partialLine_);
  partialLine_.clear();
  return true;
}

void WatchedProcess::ReadErrorOutput() {
  if (errorFile_ < 0) return;
  char buffer[4096];
  for (;;) {
    const ssize_t got = pread(errorFile_, buffer, sizeof buffer, errorRead_);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    errorRead_ += got;
    std::fwrite(buffer, 1, static_cast<size_t>(got), stderr);
    for (ssize_t i = 0; i < got; ++i) {
      if (buffer[i] == '\n') {
        NoteErrorLine(partialLine_);
        partialLine_.clear();
      } else if (partialLine_.size() < kLastErrorLineSize) {
        partialLine_ += buffer[i];
      }
    }
  }
  std::fflush(stderr);
}

void WatchedProcess::NoteErrorLine(const std::string& line) {
  std::string trimmed = line;
  while (!trimmed.empty() && (trimmed.back() == '\r' || trimmed.back() == ' ' || trimmed.back() == '\t')) {
    trimmed.pop_back();
  }
  if (trimmed.find_first_not_of(" \t") != std::string::npos) end_.lastErrorLine = trimmed;
}

bool StartDetachedProcess(const std::string& program, const std::vector<std::string>& args, std::string* error) {
  ArgumentVector argv(program, args);
  int pipeEnds[2];
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
    if (error != nullptr) *error = std::strerror(errno);
    return false;
  }
  Descriptor reading(pipeEnds[0]);
  Descriptor writing(pipeEnds[1]);
  const bool searchPath = !HasSlash(program);
  // The child starts the program in a grandchild and ends at once, so the
  // program is handed to the system's reaper. The grandchild writes the
  // reason to the pipe when the program cannot be run; a successful start
  // closes the pipe (close-on-exec), which the parent reads as an empty end.
  const pid_t middle = fork();
  if (middle < 0) {
    if (error != nullptr) *error = std::strerror(errno);
    return false;
  }
  if (middle == 0) {
    const pid_t grandchild = fork();
    if (grandchild != 0) {
      if (grandchild < 0) {
        const int reason = errno;
        (void)!write(pipeEnds[1], &reason, sizeof reason);
      }
      _exit(0);
    }
    if (searchPath) {
      execvp(program.c_str(), argv.Get());
    } else {
      execv(program.c_str(), argv.Get());
    }
    const int reason = errno;
    (void)!write(pipeEnds[1], &reason, sizeof reason);
    _exit(127);
  }
  writing.Close();
  int status = 0;
  while (waitpid(middle, &status, 0) < 0 && errno == EINTR) {
  }
  int reason = 0;
  ssize_t got;
  do {
    got = read(reading.Get(), &reason, sizeof reason);
  } while (got < 0 && errno == EINTR);
  if (got == static_cast<ssize_t>(sizeof reason)) {
    if (error != nullptr) *error = std::strerror(reason);
    return false;
  }
  return true;
}

bool IsProgramOnPath(const std::string& name) {
  if (name.empty() || HasSlash(name)) return false;
  // execvp's own search path when PATH is unset.
  const char* path = std::getenv("PATH");
  const std::string folders = path != nullptr ? path : "/bin:/usr/bin";
  size_t start = 0;
  for (;;) {
    const size_t end = std::min(folders.find(':', start), folders.size());
    const std::string folder = end > start ? folders.substr(start, end - start) : ".";
    const std::string candidate = folder + "/" + name;
    struct stat info {};
    if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(candidate.c_str(), X_OK) == 0) {
      return true;
    }
    if (end >= folders.size()) return false;
    start = end + 1;
  }
}

std::optional<std::string> RunForOutput(const std::string& program, const std::vector<std::string>& args,
                                        int timeoutMs, size_t maxBytes) {
  int pipeEnds[2];
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) return std::nullopt;
  Descriptor reading(pipeEnds[0]);
  Descriptor writing(pipeEnds[1]);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, writing.Get(), STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // A group of its own, so that a query that takes too long is ended with
  // whatever it started (a script's commands).
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);
  ArgumentVector argv(program, args);
  pid_t pid = -1;
  const int failed = Spawn(&pid, program, argv.Get(), &actions, &attributes);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  writing.Close();
  if (failed != 0) return std::nullopt;

  // Reads to the end of its output (what is past maxBytes is read and
  // dropped, so the program never blocks on a full pipe), then waits for its
  // end; all within the time allowed.
  const auto deadline = RealClock::now() + std::chrono::milliseconds(timeoutMs);
  std::string output;
  bool inTime = true;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - RealClock::now()).count();
    if (left <= 0) {
      inTime = false;
      break;
    }
    pollfd fd{reading.Get(), POLLIN, 0};
    const int ready = poll(&fd, 1, static_cast<int>(left));
    if (ready < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (ready == 0) {
      inTime = false;
      break;
    }
    char buffer[1024];
    const ssize_t got = read(reading.Get(), buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    const size_t room = maxBytes - std::min(maxBytes, output.size());
    output.append(buffer, std::min(room, static_cast<size_t>(got)));
  }
  int status = 0;
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - RealClock::now()).count();
  if (!inTime || WaitForEnd(pid, static_cast<int>(std::max<long long>(0, left)), &status) == Reap::kRunning) {
    kill(-pid, SIGKILL);
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return std::nullopt;
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return output;
}

std::string ReplaceProcess(const std::string& folder, const std::string& program,
                           const std::vector<std::string>& argv) {
  if (argv.empty()) return std::strerror(EINVAL);
  Descriptor here(open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (chdir(folder.c_str()) != 0) return std::strerror(errno);
  std::vector<std::string> rest(argv.begin() + 1, argv.end());
  ArgumentVector args(argv.front(), rest);
  // What this program wrote must not be lost with it.
  std::fflush(nullptr);
  execv(program.c_str(), args.Get());
  const int reason = errno;
  if (here.Get() < 0 || fchdir(here.Get()) != 0) {
    std::fprintf(stderr, "cannot go back to the folder this program was in: %s\n", std::strerror(errno));
  }
  return std::strerror(reason);
}

}  // namespace platform
