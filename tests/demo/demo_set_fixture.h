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
class SetCopy {
 public:
  SetCopy() : dir_("demo-set") {
    namespace fs = std::filesystem;
    for (const char* part : {"data", "fonts", "demo-media"}) {
      fs::copy(BuildFolder() / part, dir_.Path() / part, fs::copy_options::recursive);
    }
  }
  const std::filesystem::path& Path() const { return dir_.Path(); }

 private:
  testsupport::TempDir dir_;
};

}  // namespace demotest
