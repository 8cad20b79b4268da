/*
 * Turns a set of environment variables into one options record, before main runs. ReadRunOptions
 * does the parsing through a lookup it is handed, while Options gives out the current record and
 * loads it when there is none yet. LoadFromEnvironment and the test setter each fill a static
 * record of their own and point gOptions at it under gOptionsMutex. A malformed number, date or
 * clock name is reported on stderr and its field keeps the default.
 */
#include "platform/options.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string_view>

namespace platform {
namespace {

void Complain(const char* name, const char* value, const char* fallback) {
  std::fprintf(stderr, "%s: bad value \"%s\", %s\n", name, value, fallback);
}

// Exact, case-sensitive match: anything else, such as "TRUE" or "2", counts as off without a
// message.
bool IsOn(const char* value) {
  if (value == nullptr) return false;
  std::string_view v(value);
  return v == "1" || v == "yes" || v == "true" || v == "on";
}

// Whole decimal number, nothing before or after it.
template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
  T value{};
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars takes no leading space or plus sign; "12a" stops at the "a", so ptr falls short of
  // end, and a number too big for T sets ec.
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::string Absolute(const std::string& path, const std::string& startFolder) {
  std::filesystem::path p(path);
  if (p.is_absolute() || startFolder.empty()) return path;
  // Works on the text alone, so the file need not exist: "../a.txt" started in /home/x becomes
  // /home/a.txt.
  return (std::filesystem::path(startFolder) / p).lexically_normal().string();
}

bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

std::optional<RunDate> ParseDate(std::string_view text) {
  // YYYY-MM-DD exactly.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  auto year = ParseNumber<int>(text.substr(0, 4));
  auto month = ParseNumber<int>(text.substr(5, 2));
  auto day = ParseNumber<int>(text.substr(8, 2));
  // ParseNumber<int> lets a minus sign through, so "-5" as a month is stopped here by the lower
  // bound. The month must be in range before it indexes kDays.
  if (!year || !month || !day || *year < 1970 || *month < 1 || *month > 12 || *day < 1) return std::nullopt;
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int last = kDays[*month - 1] + (*month == 2 && IsLeapYear(*year) ? 1 : 0);
  if (*day > last) return std::nullopt;
  return RunDate{*year, *month, *day};
}

std::string CurrentFolder() {
  std::error_code ec;
  // The error_code form reports failure without throwing; an exception from here before main would
  // end the program.
  auto cwd = std::filesystem::current_path(ec);
  return ec ? std::string() : cwd.string();
}

// Guards gOptions. LoadFromEnvironment expects its caller to hold it and must not call Options,
// which would lock it a second time.
std::mutex gOptionsMutex;
RunOptions* gOptions = nullptr;

void LoadFromEnvironment() {
  static RunOptions options;
  options = ReadRunOptions([](const char* name) -> const char* { return std::getenv(name); }, CurrentFolder());
  // Headless means no window and no sound device: SDL's dummy drivers, so the
  // sound code needs no case of its own.
  if (options.headless) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  gOptions = &options;
}

// Read before main: the program changes its current folder early, and the
// start folder must be the one it was started in.
const bool gReadAtStart = (Options(), true);

}  // namespace

RunOptions ReadRunOptions(EnvLookup getenv, const std::string& startFolder) {
  RunOptions o;
  o.startFolder = startFolder;
  o.headless = IsOn(getenv("WIMBEL2_HEADLESS"));
  o.windowed = IsOn(getenv("WIMBEL2_WINDOWED"));

  // A variable set to nothing counts as unset, here and in the blocks below.
  if (const char* clock = getenv("WIMBEL2_CLOCK"); clock && *clock) {
    std::string_view v(clock);
    if (v == "virtual") {
      o.virtualClock = true;
    } else if (v != "real") {
      Complain("WIMBEL2_CLOCK", clock, "using the real clock");
    }
  }
  if (const char* script = getenv("WIMBEL2_SCRIPT"); script && *script) {
    o.scriptPath = Absolute(script, startFolder);
  }
  if (const char* log = getenv("WIMBEL2_SOUND_LOG"); log && *log) {
    o.soundLogPath = Absolute(log, startFolder);
  }
  if (const char* seed = getenv("WIMBEL2_SEED"); seed && *seed) {
    o.seed = ParseNumber<unsigned>(seed);
    if (!o.seed) Complain("WIMBEL2_SEED", seed, "seeding from the clock");
  }
  if (const char* date = getenv("WIMBEL2_DATE"); date && *date) {
    o.date = ParseDate(date);
    if (!o.date) Complain("WIMBEL2_DATE", date, "using today's date");
  }
  if (const char* mic = getenv("WIMBEL2_MIC"); mic && *mic) {
    std::string_view v(mic);
    if (v == "none") {
      o.micMode = MicMode::kNone;
    } else if (v == "noformat") {
      o.micMode = MicMode::kNoFormat;
    } else if (v == "busy") {
      o.micMode = MicMode::kBusy;
    } else if (v.substr(0, 5) == "busy:") {
      // "busy:250" gives 250; "busy:" leaves nothing to parse and is reported, with micMode still
      // kDevice.
      o.micBusyMs = ParseNumber<uint32_t>(v.substr(5));
      if (o.micBusyMs) {
        o.micMode = MicMode::kBusy;
      } else {
        Complain("WIMBEL2_MIC", mic, "using the capture device");
      }
    } else {
      // Whatever is left is a file name, so a file really called "none" has to be given as
      // "./none".
      o.micMode = MicMode::kFile;
      o.micFile = Absolute(mic, startFolder);
    }
  }
  if (const char* maxMs = getenv("WIMBEL2_MAX_MS"); maxMs && *maxMs) {
    auto value = ParseNumber<uint32_t>(maxMs);
    // Zero is refused like a malformed number, which leaves maxMsGiven false.
    if (value && *value > 0) {
      o.maxMs = *value;
      o.maxMsGiven = true;
    } else {
      Complain("WIMBEL2_MAX_MS", maxMs, "using 600000");
    }
  }
  if (const char* memory = getenv("WIMBEL2_FREE_MEMORY"); memory && *memory) {
    o.freeMemory = ParseNumber<uint64_t>(memory);
    if (!o.freeMemory) Complain("WIMBEL2_FREE_MEMORY", memory, "using the system's figure");
  }
  return o;
}

const RunOptions& Options() {
  std::lock_guard lock(gOptionsMutex);
  if (gOptions == nullptr) LoadFromEnvironment();
  return *gOptions;
}

void SetOptionsForTests(const RunOptions& options) {
  std::lock_guard lock(gOptionsMutex);
  static RunOptions replaced;
  replaced = options;
  gOptions = &replaced;
}

// Overwrites the environment's record in place and takes the current folder of this moment as the
// start folder.
void ReloadOptionsFromEnvironment() {
  std::lock_guard lock(gOptionsMutex);
  LoadFromEnvironment();
}

}  // namespace platform
