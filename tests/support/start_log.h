// A log of the whole-program starts of the scripted tests: with
// WIMBEL2_START_LOG=FILE every run a test starts appends one line to FILE,
// so a suite's runs can be counted and their cost listed per test program
// and per case (scripts/start-costs.py reads it).
#pragma once

#include <string>

struct rusage;

namespace testsupport {

// Appends the run of `program` with `script` that used `usage` (the child's
// own, from wait4) and `wallSeconds` to the log, when one is asked for:
//   test program, test case, program, CPU s (user+sys), wall s, script
//   lines, shots, a hash of the script's text
// separated by tabs. Lines are written whole with one append, so the test
// programs CTest runs side by side may share one log.
void LogStart(const std::string& program, const std::string& script, const struct rusage& usage, double wallSeconds);

}  // namespace testsupport
