#include "platform/child_process.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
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

// Waits (in real time) for the child's end, up to `ms`; true when it ended
// (reaped then, its status in `status`).
bool WaitForEnd(pid_t child, int ms, int* status) {
  const auto deadline = RealClock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    const pid_t got = waitpid(child, status, WNOHANG);
    if (got == child) return true;
    if (got < 0 && errno != EINTR) return true;
    if (RealClock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

}  // namespace

std::optional<ProcessId> StartProcess(const std::string& program, const std::vector<std::string>& args,
                                      std::string* error) {
  ArgumentVector argv(program, args);
  pid_t pid = -1;
  const int failed = Spawn(&pid, program, argv.Get(), nullptr);
  if (failed != 0) {
    if (error != nullptr) *error = std::strerror(failed);
    return std::nullopt;
  }
  return pid;
}

bool HasProcessEnded(ProcessId child) {
  int status = 0;
  if (IsVirtualClock()) return WaitForEnd(child, kVirtualClockChildPatienceMs, &status);
  pid_t got;
  do {
    got = waitpid(child, &status, WNOHANG);
  } while (got < 0 && errno == EINTR);
  return got != 0;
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
  if (!inTime || !WaitForEnd(pid, static_cast<int>(std::max<long long>(0, left)), &status)) {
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
