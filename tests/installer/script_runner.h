// Running the install script (the build's copy) or a command in a test's
// folder with an environment of the test's own, and fake programs for it.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace installertest {

namespace fs = std::filesystem;

struct CommandRun {
  int exitCode = -1;
  std::string output;  // standard output and error together
};

inline std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const fs::path& path, const std::string& text, bool executable = false) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << text;
  if (executable) fs::permissions(path, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
}

// Runs `args` in `folder` with only the variables of `env` (and nothing of
// the test's own environment).
inline CommandRun RunCommand(const std::vector<std::string>& args, const fs::path& folder,
                             const std::map<std::string, std::string>& env) {
  const fs::path log = folder / "command-output.txt";
  std::vector<std::string> strings = args;
  std::vector<char*> argv;
  for (std::string& s : strings) argv.push_back(s.data());
  argv.push_back(nullptr);
  std::vector<std::string> envStrings;
  for (const auto& [name, value] : env) envStrings.push_back(name + "=" + value);
  std::vector<char*> envp;
  for (std::string& s : envStrings) envp.push_back(s.data());
  envp.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(folder.c_str()) != 0) _exit(126);
    const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out >= 0) {
      dup2(out, STDOUT_FILENO);
      dup2(out, STDERR_FILENO);
    }
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  CommandRun run;
  int status = 0;
  if (pid > 0 && waitpid(pid, &status, 0) == pid) {
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  run.output = ReadFile(log);
  return run;
}

// A folder of links to the system's tools the script uses, so a test's PATH
// holds those and its fakes and nothing else of the machine.
inline fs::path MakeToolFolder(const fs::path& folder) {
  fs::create_directories(folder);
  for (const char* tool : {"bash", "sh", "id", "readlink", "dirname", "basename", "grep", "mkdir", "cp", "mv", "chmod",
                           "rm", "cat", "printf", "env", "sleep"}) {
    for (const char* dir : {"/usr/bin", "/bin"}) {
      const fs::path real = fs::path(dir) / tool;
      if (fs::exists(real)) {
        std::error_code ec;
        fs::create_symlink(real, folder / tool, ec);
        break;
      }
    }
  }
  return folder;
}

// The build's copy of the install script.
inline fs::path BuiltInstallScript() {
  const char* build = std::getenv("WIMBEL2_BUILD_DIR");
  return fs::path(build ? build : "build") / "bin" / "wimbel2-install";
}

inline bool RunningAsRoot() { return geteuid() == 0; }

}  // namespace installertest
