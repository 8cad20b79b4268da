// A program folder, an installed data folder and drives of our own for each
// test: the current folder is the program folder, the mount table holds only
// what the test mounts (C: is always the root), and the data search's hooks
// are cleared afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/files.h"
#include "common/paths/data_paths.h"
#include "common/dialog_modal.h"
#include "tests/platform/runtime_fixture.h"
#include "tests/support/temp_dir.h"

namespace pathstest {

namespace fs = std::filesystem;

inline const char* const kSearchedFolders[] = {"bitmap", "audio", "video", "flic", "mus", "flicnav"};

class PathsTest : public testsupport::RuntimeTest {
 public:
  void SetUp() override {
    testsupport::RuntimeTest::SetUp();
    savedFolder_ = platform::GetCurrentDirectory();
    program_ = dir_.Path() / "program";
    data_ = dir_.Path() / "data";
    fs::create_directories(program_);
    fs::create_directories(data_);
    ASSERT_TRUE(platform::SetCurrentDirectory(program_.string()));
    platform::SetInstalledDataFolder(data_.string());
    platform::SetMountTableForTests("");
  }
  void TearDown() override {
    SetDataRootListener({});
    SetDialogOpenedHookForTests({});
    SetDialogsFailToOpenForTests(false);
    platform::SetCurrentDirectory(savedFolder_);
    platform::SetInstalledDataFolder("");
    platform::UseSystemMountTable();
    testsupport::RuntimeTest::TearDown();
  }

  // A fresh start for the next case of a table: empty folders, no hooks.
  void Restart() {
    TearDown();
    for (const auto& entry : fs::directory_iterator(dir_.Path())) fs::remove_all(entry.path());
    SetUp();
  }

  // The six searched media folders with their id files under `root`.
  static void PutMedia(const fs::path& root, bool upperCase = false) {
    for (const char* folder : kSearchedFolders) {
      std::string name = folder;
      std::string id = "wimbel2.id";
      if (upperCase) {
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        id = "WIMBEL2.ID";
      }
      fs::create_directories(root / name);
      std::ofstream(root / name / id) << "id\n";
    }
  }
  // A mount table line; the folder is made under the test's folder.
  std::string Mount(const std::string& device, const std::string& folder, const std::string& type) const {
    fs::create_directories(dir_.Path() / folder);
    return device + " " + (dir_.Path() / folder).string() + " " + type + " ro 0 0\n";
  }
  fs::path Disc(const std::string& folder) const { return dir_.Path() / folder; }
  fs::path DemoMedia() const { return data_ / "demo-media"; }

  void WritePaths(const std::string& text) const { std::ofstream(program_ / "PATHS.TXT", std::ios::binary) << text; }
  bool HasPathsFile() const { return fs::exists(program_ / "PATHS.TXT"); }
  std::string PathsFileText() const {
    std::ifstream in(program_ / "PATHS.TXT", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // The same root for the six searched ones, and one for the opening FLIC.
  static std::string PathsText(const std::string& root, const std::string& opening) {
    return "#BITMAP_PATH " + root + "\n#AUDIO_PATH " + root + "\n#VIDEO_PATH " + root + "\n#FLIC_PATH " + root +
           "\n#MUSIC_PATH " + root + "\n#NAV_FLIC_PATH " + root + "\n#OPENING_FLIC_PATH " + opening + "\n";
  }
  static void StartScript(const std::string& text) { platform::StartScript(platform::ParseScript(text), "test"); }

  // The six searched roots when they are all the same, else a list of them.
  static std::string SearchedRoots() {
    std::string first = GetBitmapPath();
    std::string all;
    bool same = true;
    for (DataRoot r : {DataRoot::kBitmap, DataRoot::kAudio, DataRoot::kVideo, DataRoot::kFlic, DataRoot::kMusic,
                       DataRoot::kNavFlic}) {
      all += std::string(GetDataRoot(r)) + "|";
      same = same && first == GetDataRoot(r);
    }
    return same ? first : all;
  }

  testsupport::TempDir dir_{"paths"};
  fs::path program_;
  fs::path data_;
  std::string savedFolder_;
};

}  // namespace pathstest
