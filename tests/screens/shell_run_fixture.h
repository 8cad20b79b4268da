// The shell's scripted runs: the program's main body with test games under
// the real ids (the program Wimbel2-testgames), headless on the virtual
// clock, in a private program folder with the small media tree. The checks
// read the debug log, standard error, the sound log, the shots and the
// player record the runs leave behind.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "players/record/player_stat.h"
#include "tests/screens/shell_media_tree.h"
#include "tests/support/media_files.h"
#include "tests/support/png_image.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace shelltest {

namespace fs = std::filesystem;

inline constexpr const char* kProgram = "Wimbel2-testgames";
// The colour the sign-in test game fills the screen with.
inline constexpr Colour kSignInColour = {200, 40, 40};

inline std::vector<std::string> ReadLines(const fs::path& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

inline int CountLines(const std::vector<std::string>& lines, const std::string& text) {
  return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                        [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

// Each expected text is found in a later line than the one before it.
inline ::testing::AssertionResult InOrder(const std::vector<std::string>& lines, const std::vector<std::string>& expected) {
  size_t at = 0;
  for (const std::string& want : expected) {
    while (at < lines.size() && lines[at].find(want) == std::string::npos) ++at;
    if (at == lines.size()) return ::testing::AssertionFailure() << "not found in order: \"" << want << "\"";
    ++at;
  }
  return ::testing::AssertionSuccess();
}

class ShellRun : public testing::Test {
 protected:
  void SetUp() override { WriteMediaTree(Media(), ProgramFolder(), paramExtra_); }

  fs::path Home() const { return dir_.Path() / "home"; }
  fs::path ProgramFolder() const { return Home() / "wimbel2"; }
  fs::path Media() const { return dir_.Path() / "media"; }
  fs::path SoundLog() const { return dir_.Path() / "sounds.txt"; }

  testsupport::ProgramRun Run(const std::string& script, std::map<std::string, std::string> env = {},
                              const std::string& program = kProgram) {
    env.emplace("XDG_DATA_HOME", Home().string());
    env.emplace("WIMBEL2_SEED", "7");
    env.emplace("WIMBEL2_DATE", "2024-03-05");
    env.emplace("WIMBEL2_SOUND_LOG", SoundLog().string());
    return testsupport::RunProgram(program, dir_.Path().string(), script, env);
  }
  std::vector<std::string> Log() const { return ReadLines(ProgramFolder() / "OutLog.dat"); }

  testsupport::TempDir dir_{"shellrun"};
  std::string paramExtra_;
};

// Frames counted by the test game at each "key f", from its log lines.
inline std::vector<int> FrameCounts(const std::vector<std::string>& log) {
  std::vector<int> counts;
  const std::string tag = " frames ";
  for (const std::string& line : log) {
    const size_t at = line.find(tag);
    if (line.rfind("TestGame", 0) == 0 && at != std::string::npos) counts.push_back(std::stoi(line.substr(at + tag.size())));
  }
  return counts;
}

inline bool Near(testsupport::Rgb pixel, Colour colour) {
  auto close = [](int a, int b) { return std::abs(a - b) <= 12; };
  return close(pixel.r, colour.r) && close(pixel.g, colour.g) && close(pixel.b, colour.b);
}

// The record a run saved for the test player, read back; empty when none.
inline bool ReadSavedRecord(const fs::path& programFolder, CPlayerStat* record) {
  FILE* file = std::fopen((programFolder / "PLAYDATA" / "Tester.REC" / "WINLIST.DAT").c_str(), "r");
  if (file == nullptr) return false;
  record->ReadRecordFile(file);
  std::fclose(file);
  return true;
}

}  // namespace shelltest
