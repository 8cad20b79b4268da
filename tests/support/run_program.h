// Running one of the project's programs as a child process, headless, with an
// input script, for the scripted whole-program tests.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace testsupport {

struct ProgramRun {
  int exitCode = -1;
  std::string standardError;
  // Names the program's file resolver could not find, in order.
  std::vector<std::string> resolverMisses;
};

struct RunOptions {
  // Logs the resolver's misses (WIMBEL2_RESOLVER_LOG) and fails the calling
  // test for each one that is neither an optional probe nor expected.
  bool checkResolverMisses = true;
  // Names this run is meant to miss (a test of a missing file), as the
  // program spells them; compared without regard to case.
  std::vector<std::string> expectedMisses;
};

// Runs `program` (a name under the build's bin folder, or a path) in
// `workDir` with the headless variables, the virtual clock, `script` written
// to a file and `env` on top (an empty value unsets the variable). Waits
// for it to end.
ProgramRun RunProgram(const std::string& program, const std::string& workDir, const std::string& script,
                      const std::map<std::string, std::string>& env = {}, const RunOptions& options = {});

// Files the program looks for and may well not find: "PATHS.TXT" before the
// first search, "counter.dat" before the first sign-in, the player lists
// "players.dat" and "parent.dat" before their first names, the id files
// "wimbel2.id" the data search tries in turn, and the packed-picture files
// "bit.pk" and "bit.pkl", opened at every start and read only when
// #USECOMPRESSEDBITMAPFILE asks for them.
bool IsOptionalProbe(const std::string& name);

// The build folder's bin folder (from WIMBEL2_BUILD_DIR, which CTest sets).
std::string BinFolder();

}  // namespace testsupport
