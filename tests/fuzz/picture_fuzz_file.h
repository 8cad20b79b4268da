// Shared by the picture fuzz targets: the pictures load from files, so each
// input is written to a file of this process's own first.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "display/raster/raster.h"

namespace picturefuzz {

// A file in the temporary folder named for the process, ending in
// `ending` (the same on every call), holding `size` bytes of `data`;
// empty when it cannot be written.
// The file is removed when the process ends.
inline std::string WriteInput(const uint8_t* data, size_t size, const char* ending) {
  struct RemovedAtExit {
    std::string path;
    ~RemovedAtExit() {
      if (!path.empty()) std::remove(path.c_str());
    }
  };
  static RemovedAtExit input;
  if (input.path.empty()) {
    input.path = (std::filesystem::temp_directory_path() /
                  ("picture_fuzz_" + std::to_string(getpid()) + ending)).string();
  }
  const std::string& path = input.path;
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return {};
  if (size > 0) std::fwrite(data, 1, size, file);
  std::fclose(file);
  return path;
}

// The display as the main window sets it up, once.
inline void StartDisplayOnce() {
  static const bool started = [] {
    rl_setdisplaymode(640, 480, 16, 0);
    rl_initdirectdraw();
    rl_setdibformat(16);
    return true;
  }();
  (void)started;
}

}  // namespace picturefuzz
