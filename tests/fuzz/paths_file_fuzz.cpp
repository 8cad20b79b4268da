// Reads any bytes as PATHS.TXT. Beyond not crashing: every root fits its
// buffer, and roots written back read back the same (unless a value holds a
// "#", which could be taken for a key, or names the demo set, which is not
// written).
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/files.h"
#include "common/paths/data_paths.h"
#include "common/paths/locate_data.h"
#include "tests/common_paths/data_roots.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

// A folder of its own as the program folder, made once and removed at exit
// (the name is never destroyed, so the exit handler can still read it).
const std::string& Folder() {
  static const std::string* folder = [] {
    const char* base = std::getenv("XDG_DATA_HOME");
    auto* made = new std::string(std::string(base != nullptr && base[0] == '/' ? base : "/tmp") + "/paths-fuzz-XXXXXX");
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(*made).parent_path(), ec);
    if (mkdtemp(made->data()) == nullptr) {
      made->clear();
      return made;
    }
    std::atexit([] {
      std::error_code error;
      std::filesystem::remove_all(Folder(), error);
    });
    return made;
  }();
  return *folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (Folder().empty() || !platform::SetCurrentDirectory(Folder())) return 0;
  FILE* file = std::fopen((Folder() + "/PATHS.TXT").c_str(), "wb");
  if (file == nullptr) return 0;
  if (size > 0) std::fwrite(data, 1, size, file);
  std::fclose(file);

  Check(ReadPathsFile());
  const auto first = pathstest::AllRoots();
  bool comparable = true;
  for (const std::string& root : first) {
    Check(root.size() < kPathBufferSize);
    comparable = comparable && root.find('#') == std::string::npos && !IsDemoMediaRoot(root);
  }
  if (WritePathsFile(nullptr) != 1) return 0;
  Check(ReadPathsFile());
  if (comparable) Check(pathstest::AllRoots() == first);
  return 0;
}
