// The processor time a program takes while it runs as a child of the
// benchmark: started in a folder with variables of its own, left to settle,
// then measured over a stretch of real time from /proc/<pid>/stat.
#pragma once

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace benchsupport {

// utime + stime of a process in clock ticks; -1 when it cannot be read.
inline long CpuTicks(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Fields after the command name, which is in parentheses and may hold blanks.
  const size_t close = text.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  long utime = -1, stime = -1;
  // Field 3 (state) is the first here; utime and stime are fields 14 and 15.
  for (int n = 3; n <= 15 && fields >> field; ++n) {
    if (n == 14) utime = std::stol(field);
    if (n == 15) stime = std::stol(field);
  }
  return utime < 0 || stime < 0 ? -1 : utime + stime;
}

// Runs `program` in `folder` with `env` added to the environment (its
// standard error thrown away), waits `settle`, and returns the fraction of
// one core it used over the next `measured`; then ends it. Below 0 when it
// could not be started or ended before the measurement did.
inline double MeasureProgramCpu(const std::string& program, const std::filesystem::path& folder,
                                const std::map<std::string, std::string>& env, std::chrono::milliseconds settle,
                                std::chrono::milliseconds measured) {
  const pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    if (chdir(folder.c_str()) != 0) _exit(126);
    for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
    if (FILE* null = std::freopen("/dev/null", "w", stderr)) (void)null;
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  std::this_thread::sleep_for(settle);
  const long before = CpuTicks(pid);
  const auto start = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(measured);
  const long after = CpuTicks(pid);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const bool ranThrough = waitpid(pid, nullptr, WNOHANG) == 0;
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  if (before < 0 || after < 0 || !ranThrough) return -1;
  return static_cast<double>(after - before) / static_cast<double>(sysconf(_SC_CLK_TCK)) / seconds;
}

// The folder of the running benchmark (the build's bin folder).
inline std::filesystem::path BinFolder() {
  std::error_code ec;
  return std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
}

// A program folder under `home` (an XDG_DATA_HOME) whose settings, the
// build's demo settings otherwise, let the opening video be skipped at
// once. False when the demo settings are not built.
inline bool PrepareSkippableIntro(const std::filesystem::path& home) {
  std::ifstream in(BinFolder().parent_path() / "data" / "combine" / "PARAM.DAT");
  if (!in) return false;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string tag = "#HOWMANYTIMESPLAYUNNINTERRUPATBLEINTRO";
  const size_t at = text.find(tag);
  if (at == std::string::npos) return false;
  text.replace(at, text.find_first_of("\r\n", at) - at, tag + " -1");
  std::filesystem::create_directories(home / "wimbel2" / "data" / "combine");
  std::ofstream(home / "wimbel2" / "data" / "combine" / "PARAM.DAT") << text;
  return true;
}

// A new temporary folder "/tmp/wimbel2-NAME-XXXXXX" for a run of the
// program `program` of the bin folder, its home prepared as above; empty,
// with the reason in `problem`, when the program is not built or the folder
// cannot be made.
inline std::filesystem::path PrepareRunFolder(const std::string& program, const std::string& name,
                                              std::string* problem) {
  if (access((BinFolder() / program).c_str(), X_OK) != 0) {
    *problem = program + " not built";
    return {};
  }
  std::string pattern = "/tmp/wimbel2-" + name + "-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) {
    *problem = "no temporary folder";
    return {};
  }
  if (!PrepareSkippableIntro(std::filesystem::path(pattern) / "home")) {
    *problem = "the demo set's settings are not built";
    return {};
  }
  return pattern;
}

// The whole of a measured run: the program of the bin folder, in a new
// folder of its own (PrepareRunFolder) with `script` as its input script,
// headless on the real clock with `extraEnv` added; the fraction of one core
// it used over `measured` after `settle`. Below 0, with the reason in
// `problem`, when it could not be measured. The folder is removed after.
inline double MeasureScriptedRun(const std::string& program, const std::string& name, const std::string& script,
                                 std::chrono::milliseconds settle, std::chrono::milliseconds measured,
                                 const std::map<std::string, std::string>& extraEnv, std::string* problem) {
  const std::filesystem::path dir = PrepareRunFolder(program, name, problem);
  if (dir.empty()) return -1;
  std::ofstream(dir / "script.txt") << script;
  std::map<std::string, std::string> env = {{"WIMBEL2_HEADLESS", "1"},
                                            {"WIMBEL2_CLOCK", "real"},
                                            {"WIMBEL2_SCRIPT", (dir / "script.txt").string()},
                                            {"XDG_DATA_HOME", (dir / "home").string()}};
  for (const auto& [variable, value] : extraEnv) env[variable] = value;
  const double fraction = MeasureProgramCpu((BinFolder() / program).string(), dir, env, settle, measured);
  if (fraction < 0) *problem = "the program ended early";
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  return fraction;
}

}  // namespace benchsupport
