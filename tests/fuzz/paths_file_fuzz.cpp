// Reads any bytes as PATHS.TXT. Beyond not crashing: every root fits its
// buffer, and roots written back read back the same, unless a line written
// back holds a "#" past its key (a value, or a refused line kept as it
// stood, that could be taken for a key) or a root names the demo set,
// which is not written.
#include <cstdint>
#include <fstream>
#include <string>

#include "common/paths/data_paths.h"
#include "common/paths/locate_data.h"
#include "tests/common_paths/data_roots.h"
#include "tests/fuzz/fuzz_folder.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

// Whether a line of the written file holds a "#" other than its first byte.
bool HoldsASecondHash(const char* fileName) {
  std::ifstream in(fileName, std::ios::binary);
  for (std::string line; std::getline(in, line);) {
    if (line.find('#', 1) != std::string::npos) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The program folder is the current folder for this input only.
  const fuzzsupport::ScratchFolder folder("paths-fuzz");
  if (!folder.Ok() || !folder.Write("PATHS.TXT", data, size)) return 0;

  Check(ReadPathsFile());
  const auto first = pathstest::AllRoots();
  bool comparable = true;
  for (const std::string& root : first) {
    Check(root.size() < kPathBufferSize);
    comparable = comparable && !IsDemoMediaRoot(root);
  }
  if (WritePathsFile(nullptr) != 1) return 0;
  Check(ReadPathsFile());
  if (comparable && !HoldsASecondHash(kPathsFileName)) Check(pathstest::AllRoots() == first);
  return 0;
}
