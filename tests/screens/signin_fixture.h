// Scripted runs of the program itself (Wimbel2) on the demo media set,
// opening on the sign-in screen: a private program folder per test, the
// lists and records the test puts there before a run, and what the run
// leaves behind (lists, records, the counter, the sound log, the debug log,
// shots).
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "players/record/player_stat.h"
#include "tests/support/media_files.h"
#include "tests/support/png_image.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace signintest {

namespace fs = std::filesystem;

// Where the screen's pieces are (the demo set's sizes): a point inside each.
inline constexpr int kBrushX = 320, kBrushY = 25;
inline constexpr int kCurriculumX = 300, kCurriculumY = 78;
inline constexpr int kChildrenButtonX = 300, kChildrenButtonY = 80;
inline constexpr int kUpArrowX = 229, kUpArrowY = 450;
inline constexpr int kDownArrowX = 429, kDownArrowY = 450;
inline constexpr int kSoldierX = 35, kSoldierY = 420;
inline int RowX() { return 355; }
inline int RowY(int row) { return 165 + 30 * row; }
inline int PencilX() { return 248; }
inline int PencilY(int row) { return 170 + 30 * row; }

// Script pieces. The opening video is skipped with Esc where the settings
// allow it. Clicks count two seconds after a screen starts, and a second
// after its list opens.
inline constexpr const char* kSkipIntroToList = "wait 600\nkey esc\nwait 2000\n";
// After a hand-over the next sign-in screen opens on its list at once: the
// hub and the curriculum screen are not there yet, so the program says it
// cannot start them (once for the hub, twice on the way from the
// curriculum screen through the hub) and falls back to the sign-in screen.
inline constexpr const char* kWaitForNextList = "answer OK\nwait 2300\n";
inline constexpr const char* kWaitForNextListFromParents = "answer OK\nanswer OK\nwait 2300\n";

inline std::string Click(int x, int y) { return "click " + std::to_string(x) + " " + std::to_string(y) + "\n"; }

// A list file holding `names` as the program writes them.
inline std::string ListText(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += " " + name + "#";
  return text + "!";
}

struct SoundEvent {
  unsigned time = 0;
  std::string name;
};

class SignInRun : public testing::Test {
 protected:
  fs::path Home() const { return dir_.Path() / "home"; }
  fs::path ProgramFolder() const { return Home() / "wimbel2"; }
  fs::path PlayData() const { return ProgramFolder() / "PLAYDATA"; }
  fs::path Shot(const std::string& name) const { return dir_.Path() / name; }

  // The demo settings with the intro's play count set to `allowedRuns`
  // (below 0: every run may skip it) and the debug keys on or off, laid
  // over the installed ones.
  void WriteIntroSetting(int allowedRuns, int debugKeys = 0) {
    const fs::path installed = fs::path(testsupport::BinFolder()).parent_path() / "data" / "combine" / "PARAM.DAT";
    std::string text = testsupport::ReadText(installed);
    SetValue(text, "#HOWMANYTIMESPLAYUNNINTERRUPATBLEINTRO", allowedRuns);
    SetValue(text, "#DEBUGKEYS", debugKeys);
    testsupport::WriteText(ProgramFolder() / "data" / "combine" / "PARAM.DAT", text);
  }

  testsupport::ProgramRun Run(const std::string& script, const testsupport::RunOptions& options = {}) {
    std::map<std::string, std::string> env = {{"XDG_DATA_HOME", Home().string()},
                                              {"WIMBEL2_SEED", "7"},
                                              {"WIMBEL2_DATE", "2026-12-12"},
                                              {"WIMBEL2_SOUND_LOG", SoundLogPath().string()}};
    fs::remove(SoundLogPath());
    return testsupport::RunProgram("Wimbel2", dir_.Path().string(), script, env, options);
  }

  // The sounds of the last run, in order.
  std::vector<SoundEvent> Sounds() const {
    std::vector<SoundEvent> events;
    std::ifstream in(SoundLogPath());
    SoundEvent event;
    int id = 0;
    while (in >> event.time >> id >> event.name) events.push_back(event);
    return events;
  }
  // The time the named sound first started, -1 when it never did.
  long FirstStart(const std::string& name) const {
    for (const SoundEvent& event : Sounds()) {
      if (CaseEqual(event.name, name)) return event.time;
    }
    return -1;
  }
  int CountStarts(const std::string& name) const {
    int count = 0;
    for (const SoundEvent& event : Sounds()) count += CaseEqual(event.name, name);
    return count;
  }

  std::string DebugLog() const { return testsupport::ReadText(ProgramFolder() / "OutLog.dat"); }

  // The record a run saved for `name`; false when there is none.
  bool ReadRecord(const std::string& name, CPlayerStat* record) const {
    FILE* file = std::fopen((PlayData() / (name + ".REC") / "WINLIST.DAT").c_str(), "r");
    if (file == nullptr) return false;
    record->ReadRecordFile(file);
    std::fclose(file);
    return true;
  }

 private:
  // Replaces the value on the line of `tag` (the line must be there).
  static void SetValue(std::string& text, const std::string& tag, int value) {
    const size_t at = text.find(tag + " ");
    ASSERT_NE(at, std::string::npos) << tag;
    const size_t end = text.find_first_of("\r\n", at);
    text.replace(at, end == std::string::npos ? std::string::npos : end - at, tag + " " + std::to_string(value));
  }
  fs::path SoundLogPath() const { return dir_.Path() / "sounds.txt"; }
  static bool CaseEqual(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
      if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    }
    return true;
  }

  testsupport::TempDir dir_{"signin"};
};

}  // namespace signintest
