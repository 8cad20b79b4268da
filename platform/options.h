// Run options read once from the WIMBEL2_* environment variables, in place of
// the command line the program never had: headless and scripted runs, the
// virtual clock, fixed seeds and dates, the microphone stand-in and the
// virtual-time limit and a stand-in for the free memory.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

struct RunDate {
  int year = 0;
  int month = 0;
  int day = 0;
};

// What recording finds in place of a wave-in device (WIMBEL2_MIC).
enum class MicMode {
  kDevice,    // the real capture device (no variable)
  kFile,      // FILE.wav: recording reads the file
  kNone,      // "none": no device
  kBusy,      // "busy" or "busy:MS": the device is busy (for MS milliseconds)
  kNoFormat,  // "noformat": no usable format
};

constexpr uint32_t kDefaultMaxMs = 600000;

struct RunOptions {
  bool headless = false;         // WIMBEL2_HEADLESS=1
  bool windowed = false;         // WIMBEL2_WINDOWED=1
  bool virtualClock = false;     // WIMBEL2_CLOCK=virtual
  std::string scriptPath;        // WIMBEL2_SCRIPT, absolute; empty for none
  std::string soundLogPath;      // WIMBEL2_SOUND_LOG, absolute; empty for none
  std::optional<unsigned> seed;  // WIMBEL2_SEED
  std::optional<RunDate> date;   // WIMBEL2_DATE=YYYY-MM-DD
  MicMode micMode = MicMode::kDevice;
  std::string micFile;                // absolute, for MicMode::kFile
  std::optional<uint32_t> micBusyMs;  // for MicMode::kBusy; none = busy for good
  uint32_t maxMs = kDefaultMaxMs;     // WIMBEL2_MAX_MS
  bool maxMsGiven = false;            // the variable was set
  // WIMBEL2_FREE_MEMORY: bytes of free memory the program reports in place
  // of the system's figure (platform/memory_status.h).
  std::optional<uint64_t> freeMemory;
  // The folder the program was started in, before it changes to its program
  // folder; relative names of the variables and of script shots resolve here.
  std::string startFolder;

  // Whether the virtual-time limit ends the run. An interactive run on the
  // real clock has no limit unless one was asked for.
  bool MaxMsApplies() const { return virtualClock || headless || maxMsGiven; }
};

// The options of this run, read from the environment at first use (which a
// static initialiser makes happen before main, so the start folder is right).
const RunOptions& Options();

// Reads the variables now. Bad values are reported on stderr and replaced by
// the defaults. `getenv` is the lookup to use (tests pass their own).
using EnvLookup = const char* (*)(const char* name);
RunOptions ReadRunOptions(EnvLookup getenv, const std::string& startFolder);

// Tests: replace the options of the run, or read the environment again.
void SetOptionsForTests(const RunOptions& options);
void ReloadOptionsFromEnvironment();

}  // namespace platform
