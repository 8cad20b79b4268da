// The fixture of every scripted whole-program run: one test's own folder
// with a private home and program folder, what the test lays over the demo
// data before a run (settings, catalogues, player records, a damaged copy
// of the media, a printer), the run itself, and what the run leaves behind
// read back as data (records, the sound log, the debug log, message boxes,
// shots).
//
// Runs start the mixed test program: the program's own game table, with a
// stand-in test game for every game that has no class yet and for each id
// a test names with StandIns (tests/screens/games/test_games.h says what a
// stand-in does). A run fails when the program looked for a file it could
// not find, unless the test named the miss with ExpectMiss.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "players/record/player_stat.h"
#include "tests/support/png_image.h"
#include "tests/support/private_cups.h"
#include "tests/support/run_program.h"
#include "tests/support/run_results.h"
#include "tests/support/run_script.h"
#include "tests/support/temp_dir.h"

namespace testsupport {

// The program the runs start unless a test names another.
inline constexpr const char* kMixedProgram = "Wimbel2-testgames";
// The program's settings file, and settings every screen reads.
inline constexpr const char* kSettingsFile = "data\\combine\\PARAM.DAT";
inline constexpr const char* kDebugKeysSetting = "#DEBUGKEYS";

// The list file `names` make, as the program writes it.
std::string PlayerListText(const std::vector<std::string>& names);

// Writes PATHS.TXT in `programFolder`: every media root at `mediaRoot`.
void WritePathsFile(const std::filesystem::path& programFolder, const std::filesystem::path& mediaRoot);

enum class PlayerList { kChildren, kParents };

// Writes `record` as `name`'s record under the play-data folder `playData`,
// named on its first line as the program writes it, and adds the name to
// the children's or the parents' list there. False when the record cannot
// be written.
bool WritePlayerRecord(const std::filesystem::path& playData, const std::string& name, const CPlayerStat& record,
                       PlayerList list = PlayerList::kChildren);

class ScreenRun : public testing::Test {
 protected:
  // ---- Folders -------------------------------------------------------------
  // The test's own folder: the runs start here and leave their script,
  // standard error, sound log and shots in it.
  const std::filesystem::path& Folder() const { return dir_.Path(); }
  // The runs' XDG_DATA_HOME, and the program folder the program makes in it.
  std::filesystem::path Home() const { return Folder() / "home"; }
  std::filesystem::path ProgramFolder() const { return Home() / "wimbel2"; }
  std::filesystem::path PlayData() const { return ProgramFolder() / kPlayDataFolder; }
  std::filesystem::path Shot(const std::string& file) const { return Folder() / file; }
  // A shot the last run took; none when it is missing or unreadable.
  std::optional<PngImage> ReadShot(const std::string& file) const;

  // ---- What runs -------------------------------------------------------------
  // A program under the build's bin folder, or a path.
  void UseProgram(const std::string& program) { program_ = program; }
  // The runs start the program (the one named so far) from a build folder
  // of the test's own, holding the build's data, fonts and media but not
  // the video module that lies beside the program in the build.
  void UseProgramWithoutVideoModule();
  // Games that run as stand-ins even where the program has their class.
  void StandIns(const std::vector<int>& ids);
  // A variable of the runs' environment, over the fixture's own; an empty
  // value unsets it.
  void SetEnv(const std::string& name, const std::string& value) { env_[name] = value; }
  // The environment the runs get on top of the headless ones.
  std::map<std::string, std::string> Environment() const;
  // A file the runs are meant not to find, as the program names it.
  void ExpectMiss(const std::string& name) { options_.expectedMisses.push_back(name); }

  // ---- Data laid over the demo's ---------------------------------------------
  // The build's copy of a data file (settings, catalogues), named as the
  // program names it ("data\\combine\\PARAM.DAT"); "" when there is none.
  static std::string DemoData(const std::string& file);
  // Puts `text` in the program folder as `file`, found before the demo's.
  void Overlay(const std::string& file, const std::string& text);
  // Sets `tag` to `value` in the program folder's copy of the settings file
  // `file` (made from the demo's on first use): the tag's line is replaced,
  // or added when the file has none.
  void SetSetting(const std::string& file, const std::string& tag, const std::string& value);
  void SetSetting(const std::string& file, const std::string& tag, int value) {
    SetSetting(file, tag, std::to_string(value));
  }

  // ---- Media -----------------------------------------------------------------
  // The runs find their media in a copy of the demo set lacking `name`
  // (as the program names it, "audio\\p38029.wav"), through PATHS.TXT; the
  // miss is expected.
  void UseMediaWithout(const std::string& name);
  // The same lacking each of `names` at once.
  void UseMediaWithout(std::initializer_list<std::string> names);
  // The same with `name` holding `bytes` in place of its own.
  void UseMediaDamaging(const std::string& name, const std::string& bytes);
  // The demo set's media folder `folder` ("audio") put into the program
  // folder, as a parent puts an original folder beside the program: the
  // data search finds it there and the other folders in the demo set.
  void UseMediaFolderBesideProgram(const std::string& folder);
  // How the program names a file of the copy when it opens it.
  std::string MediaName(const std::string& name) const;
  // The bytes of the demo set's file `name` ("" when there is none), to
  // damage a copy of it.
  static std::string DemoMedia(const std::string& name);

  // ---- Player records --------------------------------------------------------
  // Adds `name` to a list and writes its WINLIST.DAT from a fresh record
  // that `fields` fills.
  void WriteRecord(const std::string& name, const std::function<void(CPlayerStat&)>& fields = {},
                   PlayerList list = PlayerList::kChildren);
  // The record WINLIST.DAT holds for `name`; null when there is none.
  std::unique_ptr<CPlayerStat> ReadRecord(const std::string& name) const;

  // ---- Printing --------------------------------------------------------------
  // The runs print to a private print server whose one queue takes the
  // jobs; `settings` as for its queue. False when it could not start.
  bool UsePrinter(const std::vector<std::string>& settings = {});
  // The next job printed, written to `file` in the test's folder; its path,
  // or "" when none came within `timeout`.
  std::string PrintedPdf(const std::string& file, std::chrono::milliseconds timeout = std::chrono::seconds(60));

  // ---- Running ---------------------------------------------------------------
  ProgramRun Run(const Script& script);

  // ---- What the last run left ------------------------------------------------
  std::vector<SoundEvent> Sounds() const { return ReadSoundLog(SoundLogPath().string()); }
  // The time the named sound first started, -1 when it never did.
  long FirstStart(const std::string& name) const;
  int CountStarts(const std::string& name) const;
  // The names of the sounds started, in order, as the log has them.
  std::vector<std::string> SoundNames() const;
  std::filesystem::path SoundLogPath() const { return Folder() / "sounds.txt"; }
  // The program's debug log (OutLog.dat in the program folder).
  std::string DebugLog() const;
  std::vector<std::string> DebugLogLines() const;
  // The debug log's "message box: " lines: the first line of every message
  // box the run showed, answered by the script or not (and "Quit" or
  // "cancelled" after one that ended the program).
  std::vector<std::string> MessageBoxLines() const;

 private:
  // A fresh copy of the demo set; then `name` taken out of it or, with
  // `bytes`, holding them in place of its own.
  void MakeMediaCopy();
  void ChangeMediaCopy(const std::string& name, const std::optional<std::string>& bytes);

  TempDir dir_{"screenrun"};
  std::string program_ = kMixedProgram;
  std::map<std::string, std::string> env_;
  RunOptions options_;
  std::filesystem::path mediaCopy_;
  std::unique_ptr<PrintServer> printer_;
};

}  // namespace testsupport
