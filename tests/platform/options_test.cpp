/*
 * Checks how run options come out of environment variables. Read hands a made-up environment to
 * ReadRunOptions through the lookup function FakeEnv, which finds it by way of one global pointer,
 * and the tests then look at the returned RunOptions. A table covers single variables with good
 * and bad values; two tests outside it cover the empty environment and the runs to which the time
 * limit applies.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/options.h"

namespace {

using platform::MicMode;
using platform::ReadRunOptions;
using platform::RunOptions;

// Points at the environment of the Read call in progress and is null between calls, so FakeEnv
// works only inside Read.
std::map<std::string, std::string>* gEnv = nullptr;

// Answers as getenv does: null for a name that is not set, which differs from a name set to an
// empty text. The pointer is into the map and lasts only as long as Read runs.
const char* FakeEnv(const char* name) {
  auto it = gEnv->find(name);
  return it == gEnv->end() ? nullptr : it->second.c_str();
}

// The map is taken by value, so a braced list will do and the copy lives through the whole lookup.
// Relative paths are expected to resolve against the fixed start folder.
RunOptions Read(std::map<std::string, std::string> env) {
  gEnv = &env;
  RunOptions o = ReadRunOptions(&FakeEnv, "/start/here");
  gEnv = nullptr;
  return o;
}

TEST(OptionsTest, NothingSetGivesAnInteractiveRun) {
  RunOptions o = Read({});
  EXPECT_FALSE(o.headless);
  EXPECT_FALSE(o.windowed);
  EXPECT_FALSE(o.virtualClock);
  EXPECT_TRUE(o.scriptPath.empty());
  EXPECT_FALSE(o.seed);
  EXPECT_FALSE(o.date);
  EXPECT_EQ(o.micMode, MicMode::kDevice);
  EXPECT_EQ(o.maxMs, platform::kDefaultMaxMs);
  EXPECT_EQ(o.startFolder, "/start/here");
  // No limit on a person's run: only scripted, headless or asked-for runs end.
  EXPECT_FALSE(o.MaxMsApplies());
}

// Each variable is set alone, so each must bring the limit by itself.
TEST(OptionsTest, LimitAppliesToHeadlessVirtualOrGivenRuns) {
  EXPECT_TRUE(Read({{"WIMBEL2_HEADLESS", "1"}}).MaxMsApplies());
  EXPECT_TRUE(Read({{"WIMBEL2_CLOCK", "virtual"}}).MaxMsApplies());
  RunOptions given = Read({{"WIMBEL2_MAX_MS", "1234"}});
  EXPECT_TRUE(given.MaxMsApplies());
  EXPECT_EQ(given.maxMs, 1234u);
}

struct OptionCase {
  const char* name;
  const char* value;
  // Checks the result; the stderr complaint of bad values is not checked.
  bool (*check)(const RunOptions&);
};

// A bad value must leave the option as if unset: "12x" gives no seed, "busy:soon" the device
// microphone, and 99999999999, too large for 32 bits, the default limit. Dates must exist in the
// calendar: 29 February is taken in 2000, divisible by 400, but not in 1900, divisible by 100 and
// not by 400.
const OptionCase kCases[] = {
    {"WIMBEL2_HEADLESS", "1", [](const RunOptions& o) { return o.headless; }},
    {"WIMBEL2_HEADLESS", "0", [](const RunOptions& o) { return !o.headless; }},
    {"WIMBEL2_WINDOWED", "1", [](const RunOptions& o) { return o.windowed; }},
    {"WIMBEL2_CLOCK", "virtual", [](const RunOptions& o) { return o.virtualClock; }},
    {"WIMBEL2_CLOCK", "real", [](const RunOptions& o) { return !o.virtualClock; }},
    {"WIMBEL2_CLOCK", "fast", [](const RunOptions& o) { return !o.virtualClock; }},
    {"WIMBEL2_SCRIPT", "runs/a.txt", [](const RunOptions& o) { return o.scriptPath == "/start/here/runs/a.txt"; }},
    {"WIMBEL2_SCRIPT", "/abs/a.txt", [](const RunOptions& o) { return o.scriptPath == "/abs/a.txt"; }},
    {"WIMBEL2_SOUND_LOG", "s.log", [](const RunOptions& o) { return o.soundLogPath == "/start/here/s.log"; }},
    {"WIMBEL2_SEED", "42", [](const RunOptions& o) { return o.seed == 42u; }},
    {"WIMBEL2_SEED", "-1", [](const RunOptions& o) { return !o.seed; }},
    {"WIMBEL2_SEED", "12x", [](const RunOptions& o) { return !o.seed; }},
    {"WIMBEL2_DATE", "2004-02-29",
     [](const RunOptions& o) { return o.date && o.date->year == 2004 && o.date->month == 2 && o.date->day == 29; }},
    {"WIMBEL2_DATE", "2003-02-29", [](const RunOptions& o) { return !o.date; }},
    {"WIMBEL2_DATE", "2003-13-01", [](const RunOptions& o) { return !o.date; }},
    {"WIMBEL2_DATE", "2003-1-1", [](const RunOptions& o) { return !o.date; }},
    {"WIMBEL2_DATE", "yesterday", [](const RunOptions& o) { return !o.date; }},
    {"WIMBEL2_DATE", "2000-02-29",
     [](const RunOptions& o) { return o.date && o.date->year == 2000 && o.date->month == 2 && o.date->day == 29; }},
    {"WIMBEL2_DATE", "1900-02-29", [](const RunOptions& o) { return !o.date; }},
    {"WIMBEL2_DATE", "2024-04-31", [](const RunOptions& o) { return !o.date; }},
    {"WIMBEL2_DATE", "2024-00-10", [](const RunOptions& o) { return !o.date; }},
    {"WIMBEL2_DATE", "2024-01-00", [](const RunOptions& o) { return !o.date; }},
    {"WIMBEL2_DATE", "0000-01-01", [](const RunOptions& o) { return !o.date; }},
    {"WIMBEL2_DATE", "2024-03-15x", [](const RunOptions& o) { return !o.date; }},
    {"WIMBEL2_DATE", "2024/03/15", [](const RunOptions& o) { return !o.date; }},
    {"WIMBEL2_MIC", "voice.wav",
     [](const RunOptions& o) { return o.micMode == MicMode::kFile && o.micFile == "/start/here/voice.wav"; }},
    {"WIMBEL2_MIC", "none", [](const RunOptions& o) { return o.micMode == MicMode::kNone; }},
    {"WIMBEL2_MIC", "noformat", [](const RunOptions& o) { return o.micMode == MicMode::kNoFormat; }},
    {"WIMBEL2_MIC", "busy", [](const RunOptions& o) { return o.micMode == MicMode::kBusy && !o.micBusyMs; }},
    {"WIMBEL2_MIC", "busy:1500",
     [](const RunOptions& o) { return o.micMode == MicMode::kBusy && o.micBusyMs == 1500u; }},
    {"WIMBEL2_MIC", "busy:soon", [](const RunOptions& o) { return o.micMode == MicMode::kDevice; }},
    {"WIMBEL2_MAX_MS", "0", [](const RunOptions& o) { return o.maxMs == platform::kDefaultMaxMs && !o.maxMsGiven; }},
    {"WIMBEL2_MAX_MS", "99999999999",
     [](const RunOptions& o) { return o.maxMs == platform::kDefaultMaxMs && !o.maxMsGiven; }},
};

// Only one variable is set per case, so the rows do not affect each other and may stand in any
// order.
TEST(OptionsTest, EachVariableReadOrReplacedByItsDefault) {
  for (const OptionCase& c : kCases) {
    EXPECT_TRUE(c.check(Read({{c.name, c.value}}))) << c.name << "=" << c.value;
  }
}

}  // namespace
