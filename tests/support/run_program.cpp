/*
 * Runs a program as a child with a scripted input and gathers what it leaves behind. RunProgram
 * writes the script into the work folder, builds the child's variables, forks, and waits without a
 * time limit of its own. It then reads standard error and the resolver's log back from files in
 * that folder, so two runs at once need separate folders. Misses that are neither expected nor
 * accepted by IsOptionalProbe become test failures.
 */
#include "tests/support/run_program.h"

#include "tests/support/start_log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <chrono>
#include <iterator>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace testsupport {

namespace {

constexpr const char* kResolverLogVariable = "WIMBEL2_RESOLVER_LOG";
// These must be in lower case, since IsOptionalProbe lowers only the name it is given before
// comparing.
constexpr const char* kOptionalProbes[] = {"paths.txt",   "counter.dat", "players.dat", "parent.dat",
                                           "wimbel2.id", "bit.pk",      "bit.pkl"};

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

std::vector<std::string> ReadNonEmptyLines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

}  // namespace

bool IsOptionalProbe(const std::string& name) {
  // Both kinds of separator count, so "DATA\Paths.TXT" is cut to "Paths.TXT" and matches as
  // "paths.txt".
  const size_t slash = name.find_last_of("\\/");
  const std::string base = Lower(slash == std::string::npos ? name : name.substr(slash + 1));
  return std::find(std::begin(kOptionalProbes), std::end(kOptionalProbes), base) != std::end(kOptionalProbes);
}

std::string BinFolder() {
  const char* build = std::getenv("WIMBEL2_BUILD_DIR");
  return std::string(build ? build : "build") + "/bin";
}

ProgramRun RunProgram(const std::string& program, const std::string& workDir, const std::string& script,
                      const std::map<std::string, std::string>& env, const RunOptions& options) {
  const std::string scriptPath = workDir + "/script.txt";
  const std::string errPath = workDir + "/stderr.txt";
  {
    // The block closes the stream, so the script is complete on disk before the child starts.
    std::ofstream out(scriptPath);
    out << script;
  }
  const std::string path = program.find('/') == std::string::npos ? BinFolder() + "/" + program : program;

  std::map<std::string, std::string> vars = {
      {"WIMBEL2_HEADLESS", "1"},        {"WIMBEL2_CLOCK", "virtual"}, {"WIMBEL2_SCRIPT", scriptPath},
      {"SDL_VIDEODRIVER", "dummy"},     {"SDL_AUDIODRIVER", "dummy"}, {"WIMBEL2_MAX_MS", "120000"},
  };
  // The resolver appends to its log: start from an empty one.
  const std::string missLog = workDir + "/resolver-misses.txt";
  if (options.checkResolverMisses) {
    std::remove(missLog.c_str());
    vars[kResolverLogVariable] = missLog;
  }
  // Applied last, so that a caller can replace any of the defaults above, the log's path included.
  for (const auto& [key, value] : env) vars[key] = value;

  ProgramRun run;
  const auto started = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    // The exit codes tell early failures apart: 126 when the work folder cannot be entered, 127
    // when the program cannot be started.
    if (chdir(workDir.c_str()) != 0) _exit(126);
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (err >= 0) dup2(err, STDERR_FILENO);
    for (const auto& [key, value] : vars) {
      if (value.empty()) {
        unsetenv(key.c_str());
      } else {
        setenv(key.c_str(), value.c_str(), 1);
      }
    }
    execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  struct rusage usage = {};
  if (pid > 0 && wait4(pid, &status, 0, &usage) == pid) {
    // A child ended by a signal gets 128 plus its number, as in a shell: SIGSEGV, 11, gives 139.
    // If fork or the wait fails, exitCode keeps its -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    LogStart(path, script, usage, std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
  }
  std::ifstream in(errPath);
  run.standardError.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (options.checkResolverMisses) {
    // The path comes from vars rather than missLog, because env may have replaced it.
    run.resolverMisses = ReadNonEmptyLines(vars[kResolverLogVariable]);
    for (const std::string& miss : run.resolverMisses) {
      // Expected names are compared whole, folders included, whereas an optional probe is matched
      // by its last part alone.
      const bool expected = std::any_of(options.expectedMisses.begin(), options.expectedMisses.end(),
                                        [&](const std::string& name) { return Lower(name) == Lower(miss); });
      if (!expected && !IsOptionalProbe(miss)) {
        // ADD_FAILURE does not stop the test, so each unexpected miss is reported and the caller
        // still gets the run.
        ADD_FAILURE() << program << " looked for a file it could not find: " << miss;
      }
    }
  }
  return run;
}

}  // namespace testsupport
