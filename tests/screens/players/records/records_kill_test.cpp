// The players' records stopped at every step: the program is killed at the
// entry of each system call that writes, renames or removes anything under
// PLAYDATA (one run per call, tools/kill_at_syscall.cpp) while a child is
// made, while progress is saved and while a player is deleted. After each
// stop the program is started again, as a parent would; then every listed
// child has a whole record, the other child's record is untouched, and a
// child no longer (or not yet) listed left nothing a new child of that
// name finds: made again, the child starts afresh.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/screens/players/records/records_screen.h"
#include "tests/support/media_files.h"
#include "tests/support/run_program.h"

namespace recordstest {
namespace {

namespace fs = std::filesystem;
using testsupport::ReadText;

// The names of a list file, as the program reads them.
std::vector<std::string> ListedNames(const fs::path& list) {
  std::vector<std::string> names;
  std::string name;
  for (const char c : ReadText(list)) {
    if (c == '!') break;
    if (c == '#') {
      names.push_back(name);
      name.clear();
    } else if (c != ' ') {
      name += c;
    }
  }
  return names;
}


class RecordsKilled : public RecordRun {
 protected:
  void SetUp() override {
    RecordRun::SetUp();
    // BOB is there all along: nothing that happens to ANN may touch him.
    WriteRecord("BOB", [](CPlayerStat& record) { record.AddProgress(5, 9, 1); });
  }

  // Keeps PLAYDATA as it is now: every stopped run starts from it.
  void KeepStart() {
    start_ = Folder() / "start";
    fs::remove_all(start_);
    fs::copy(PlayData(), start_, fs::copy_options::recursive);
    bobRecord_ = ReadText(PlayData() / "BOB.REC" / kRecordFileName);
  }
  void BackToStart() {
    fs::remove_all(PlayData());
    fs::copy(start_, PlayData(), fs::copy_options::recursive);
  }

  // Runs `script`, killed at the `n`-th call (0: never); the calls that
  // counted, one line each ("3 rename <from> <to>").
  std::vector<std::string> KilledRun(const Script& script, long n) {
    UseProgram(testsupport::BinFolder() + "/kill-at-syscall");
    SetEnv("KILL_AT_SYSCALL_PROGRAM", testsupport::BinFolder() + "/" + testsupport::kMixedProgram);
    SetEnv("KILL_AT_SYSCALL_UNDER", kPlayDataFolder);
    SetEnv("KILL_AT_SYSCALL_N", std::to_string(n));
    SetEnv("KILL_AT_SYSCALL_REPORT", (Folder() / "kill.txt").string());
    fs::remove(Folder() / "kill.txt");
    const testsupport::ProgramRun run = Run(script);
    UseProgram(testsupport::kMixedProgram);
    for (const char* name : {"KILL_AT_SYSCALL_PROGRAM", "KILL_AT_SYSCALL_UNDER", "KILL_AT_SYSCALL_N",
                             "KILL_AT_SYSCALL_REPORT"}) {
      SetEnv(name, "");
    }
    std::istringstream report(ReadText(Folder() / "kill.txt"));
    std::string word;
    long calls = -1;
    int killed = -1;
    report >> word >> calls >> word >> killed;
    EXPECT_EQ(killed, n > 0 && n <= calls ? 1 : 0) << "run " << n;
    if (n == 0) {
      EXPECT_EQ(run.exitCode, 0) << run.standardError;
    }
    std::vector<std::string> log;
    for (std::string line; std::getline(report, line);) {
      if (!line.empty()) log.push_back(line);
    }
    return log;
  }

  // The step a logged call belongs to: its kind and path, for unlinks the
  // folder they empty.
  static std::string Step(const std::string& call) {
    std::string step = call.substr(call.find(' ') + 1);
    if (step.rfind("unlink ", 0) == 0) step = step.substr(0, step.find_last_of('/'));
    return step;
  }

  // Whether a call belongs to the program's start (the play counter and
  // PLAYDATA itself), the same in every run.
  static bool AtStartUp(const std::string& call) {
    const std::string path = call.substr(call.find_last_of(' ') + 1);
    return path.find("/counter.dat") != std::string::npos ||
           (path.size() >= 9 && path.compare(path.size() - 9, 9, "/PLAYDATA") == 0);
  }

  // What a stop at each call of `scenario` leaves, once the program has
  // been started again, as a parent would: when the list does not name ANN
  // the restart makes her anew, and she must start afresh; when it does,
  // `check` looks at her. Every call is stopped at with
  // WIMBEL2_KILL_EVERY_CALL=1; otherwise the first call of each step (of
  // the writes to one file, of the unlinks in one folder, of the same
  // rename), as the others leave the same kind of state, and the calls of
  // the program's start only when `startUp` says so. Returns the calls
  // counted.
  long KillAtEveryCall(const Script& scenario, bool startUp, const std::function<void(bool listed)>& check) {
    KeepStart();
    const std::vector<std::string> calls = KilledRun(scenario, 0);
    EXPECT_FALSE(calls.empty());
    const char* every = std::getenv("WIMBEL2_KILL_EVERY_CALL");
    const bool everyCall = every != nullptr && std::string(every) == "1";
    long stopped = 0;
    std::set<std::string> steps;
    for (long n = 1; n <= static_cast<long>(calls.size()); ++n) {
      const std::string& call = calls[static_cast<size_t>(n - 1)];
      if (!everyCall && (!steps.insert(Step(call)).second || (!startUp && AtStartUp(call)))) continue;
      ++stopped;
      SCOPED_TRACE("killed at call " + call);
      BackToStart();
      KilledRun(scenario, n);
      const bool listed = Listed("ANN");
      const auto restart =
          Run(kSkipIntroToList + (listed ? Script() : kTypeAnn + kBackToTheList) + Script().Key("esc").Wait(200));
      EXPECT_EQ(restart.exitCode, 0) << restart.standardError;
      EXPECT_TRUE(EveryListedChildHasAWholeRecord());
      EXPECT_EQ(ReadText(PlayData() / "BOB.REC" / kRecordFileName), bobRecord_);
      // Nothing set aside is left once the program has started again.
      for (const auto& entry : fs::directory_iterator(PlayData())) {
        EXPECT_EQ(entry.path().filename().string().find(".DEL"), std::string::npos) << entry.path();
      }
      if (!listed) {
        // Made anew, ANN inherits nothing.
        EXPECT_TRUE(Listed("ANN"));
        EXPECT_EQ(AnnsRightAnswers(), 0);
        EXPECT_EQ(AnnsFiles(), std::vector<std::string>{kRecordFileName});
      }
      check(listed);
      if (HasFailure()) break;
    }
    std::printf("[ records  ] %zu calls under PLAYDATA, killed at %ld of them\n", calls.size(), stopped);
    return static_cast<long>(calls.size());
  }

  bool EveryListedChildHasAWholeRecord() {
    bool whole = true;
    for (const std::string& name : ListedNames(PlayData() / "players.dat")) {
      const fs::path file = PlayData() / (name + kRecordFolderSuffix) / kRecordFileName;
      FILE* in = std::fopen(file.c_str(), "r");
      CPlayerStat record;
      if (in == nullptr || !record.ReadRecordFile(in)) {
        ADD_FAILURE() << name << " is listed without a whole record";
        whole = false;
      }
      if (in != nullptr) std::fclose(in);
    }
    return whole;
  }

  bool Listed(const std::string& name) const {
    const std::vector<std::string> names = ListedNames(PlayData() / "players.dat");
    return std::find(names.begin(), names.end(), name) != names.end();
  }

  // ANN's right answers in her first game; -1 without a record.
  int AnnsRightAnswers() const {
    const auto ann = ReadRecord("ANN");
    return ann ? ann->GetTotalCorrect(0) : -1;
  }

  // What ANN's folder holds, sorted.
  std::vector<std::string> AnnsFiles() const {
    std::vector<std::string> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(PlayData() / "ANN.REC", ec)) {
      files.push_back(entry.path().filename().string());
    }
    std::sort(files.begin(), files.end());
    return files;
  }

 private:
  fs::path start_;
  std::string bobRecord_;
};

// ANN is typed in: the list names her only once her record is whole, and a
// stop before that leaves her free to be made afresh.
TEST_F(RecordsKilled, MakingANewPlayer) {
  // Made, ANN goes on to the hub, and the program ends there.
  const long calls = KillAtEveryCall(kSkipIntroToList + kTypeAnn + Script().Wait(300), true, [&](bool listed) {
    if (!listed) return;
    EXPECT_EQ(AnnsRightAnswers(), 0);
    // A save stopped before its rename may leave its temporary file.
    std::vector<std::string> files = AnnsFiles();
    files.erase(std::remove(files.begin(), files.end(), kRecordTempFileName), files.end());
    EXPECT_EQ(files, std::vector<std::string>{kRecordFileName});
  });
  EXPECT_GE(calls, 6);
}

// ANN earns a right answer and her record is saved (leaving the hub, and
// again at the end): any stop leaves her old record or her new one, whole.
TEST_F(RecordsKilled, SavingProgress) {
  WriteRecord("ANN", [](CPlayerStat& record) { record.AddProgress(0, 3, 1); });
  const Script play = Script().Click(kRowX, RowY(1)).Wait(300).Key("p").Wait(100) + kBackToTheList;
  const long calls = KillAtEveryCall(kSkipIntroToList + play + Script().Key("esc").Wait(200), false, [&](bool listed) {
    ASSERT_TRUE(listed);
    const int correct = AnnsRightAnswers();
    EXPECT_TRUE(correct == 3 || correct == 4) << correct;
  });
  EXPECT_GE(calls, 4);
}

// ANN is deleted with her pencil: any stop leaves her listed with her
// whole record and files, or gone with nothing left that a new ANN would
// inherit.
TEST_F(RecordsKilled, DeletingAPlayer) {
  WriteRecord("ANN", [](CPlayerStat& record) { record.AddProgress(0, 3, 1); });
  testsupport::WriteText(PlayData() / "ANN.REC" / "movie00.wav", "a recorded voice");
  const Script remove = kSkipIntroToList + DeleteWithPencil(1) + Script().Key("esc").Wait(200);
  const long calls = KillAtEveryCall(remove, false, [&](bool listed) {
    if (!listed) return;
    // The deletion never happened.
    EXPECT_EQ(AnnsRightAnswers(), 3);
    EXPECT_EQ(AnnsFiles(), (std::vector<std::string>{kRecordFileName, "movie00.wav"}));
  });
  EXPECT_GE(calls, 5);
}

}  // namespace
}  // namespace recordstest
