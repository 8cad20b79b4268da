// The build's demo set and copies of it that a test may damage.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "demo/set/demo_set_check.h"
#include "tests/support/temp_dir.h"

namespace demotest {

inline std::filesystem::path BuildFolder() {
  const char* build = std::getenv("WIMBEL2_BUILD_DIR");
  return build ? build : "build";
}
inline std::filesystem::path SourceFolder() {
  const char* source = std::getenv("WIMBEL2_SOURCE_DIR");
  return source ? source : ".";
}

// Names the program's code gives that the set does not hold yet, each with
// the reason. The list shrinks as the set grows.
inline const std::vector<std::string>& NotYetInSet() {
  static const std::vector<std::string> names = {};
  return names;
}

inline demoset::CheckOptions FullCheck() { return {SourceFolder(), NotYetInSet()}; }

inline std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += "  " + line + "\n";
  return text;
}

// A copy of the build's set (data, fonts and media) in a folder of its own.
// The data folder and the generator's own files (".generated") are copied;
// the media and fonts are hard links to the build's files where the folder
// allows it, so a copy costs no 160 MB of writing. A test damages a linked
// file by removing it and writing a new one, never by writing into it: that
// would damage the build's set too.
class SetCopy {
 public:
  SetCopy() : dir_("demo-set") {
    namespace fs = std::filesystem;
    fs::copy(BuildFolder() / "data", dir_.Path() / "data", fs::copy_options::recursive);
    for (const char* part : {"fonts", "demo-media"}) LinkTree(BuildFolder() / part, dir_.Path() / part);
  }
  const std::filesystem::path& Path() const { return dir_.Path(); }

 private:
  static void LinkTree(const std::filesystem::path& from, const std::filesystem::path& to) {
    namespace fs = std::filesystem;
    const fs::path source = fs::canonical(from);
    fs::create_directories(to);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source)) {
      const fs::path target = to / fs::relative(entry.path(), source);
      if (entry.is_directory()) {
        fs::create_directories(target);
        continue;
      }
      std::error_code linked;
      if (entry.path().filename().string().starts_with(".")) {
        fs::copy_file(entry.path(), target);
      } else if (fs::create_hard_link(entry.path(), target, linked); linked) {
        fs::copy_file(entry.path(), target);  // another file system
      }
    }
  }

  testsupport::TempDir dir_;
};

}  // namespace demotest
