/*
 * Appends one line about a program run to the file that WIMBEL2_START_LOG names, and does nothing
 * when the variable is unset or empty. LogStart counts the script's lines and shots itself and
 * takes the test's names, the CPU seconds and the script's mark from the helpers. A log that
 * cannot be opened or written is passed over silently, so it does not fail the test.
 */
#include "tests/support/start_log.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace testsupport {

namespace {

double StartLogSeconds(const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; }

// The running test program's file name.
std::string StartLogTestProgram() {
  char path[4096];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
  if (length <= 0) return "?";
  // readlink adds no terminating zero, so the length it returns has to bound the string.
  const std::string exe(path, static_cast<size_t>(length));
  const size_t slash = exe.rfind('/');
  return slash == std::string::npos ? exe : exe.substr(slash + 1);
}

// A short mark of the script's text: runs with the same mark ran the same
// script.
unsigned long long StartLogScriptMark(const std::string& script) {
  unsigned long long hash = 14695981039346656037ull;
  // Each byte is mixed in before the multiplication, so the order of the characters counts; the
  // unsigned product wraps by definition.
  for (const unsigned char c : script) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

std::string StartLogTestCase() {
  const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
  // There is no current test outside a test's run, as during the set-up of a whole suite.
  if (info == nullptr) return "?";
  return std::string(info->test_suite_name()) + "." + info->name();
}

}  // namespace

void LogStart(const std::string& program, const std::string& script, const struct rusage& usage, double wallSeconds) {
  const char* logPath = std::getenv("WIMBEL2_START_LOG");
  if (logPath == nullptr || *logPath == '\0') return;
  int lines = 0;
  int shots = 0;
  size_t at = 0;
  while (at < script.size()) {
    size_t end = script.find('\n', at);
    if (end == std::string::npos) end = script.size();
    // Blank lines do not count: "a\n\nshot b" gives two lines and one shot.
    if (end > at) ++lines;
    if (script.compare(at, 5, "shot ") == 0) ++shots;
    at = end + 1;
  }
  const size_t slash = program.rfind('/');
  const double cpu = StartLogSeconds(usage.ru_utime) + StartLogSeconds(usage.ru_stime);
  char numbers[128];
  std::snprintf(numbers, sizeof(numbers), "\t%.3f\t%.3f\t%d\t%d\t%016llx\n", cpu, wallSeconds, lines, shots,
                StartLogScriptMark(script));
  const std::string line = StartLogTestProgram() + "\t" + StartLogTestCase() + "\t" +
                           (slash == std::string::npos ? program : program.substr(slash + 1)) + numbers;
  const int fd = open(logPath, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return;
  ssize_t written;
  do {
    written = write(fd, line.data(), line.size());
  } while (written < 0 && errno == EINTR);
  close(fd);
}

}  // namespace testsupport
