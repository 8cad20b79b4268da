// Running one of the project's programs as a child process, headless, with an
// input script, for the scripted whole-program tests.
#pragma once

#include <map>
#include <string>

namespace testsupport {

struct ProgramRun {
  int exitCode = -1;
  std::string standardError;
};

// Runs `program` (a name under the build's bin folder, or a path) in
// `workDir` with the headless variables, the virtual clock, `script` written
// to a file and `env` on top. Waits for it to end.
ProgramRun RunProgram(const std::string& program, const std::string& workDir, const std::string& script,
                      const std::map<std::string, std::string>& env = {});

// The build folder's bin folder (from WIMBEL2_BUILD_DIR, which CTest sets).
std::string BinFolder();

}  // namespace testsupport
