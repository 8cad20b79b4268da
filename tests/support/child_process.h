// Running part of a test in a child process, for what the test process
// itself must not go through: a kill in the middle of a write, a file size
// limit.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace testsupport {

// Runs `body` in a child process and returns its exit code (-signal when killed).
template <typename Body>
int InChild(Body body) {
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) _exit(body());
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

}  // namespace testsupport
