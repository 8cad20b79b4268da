// The checks of the set's animations, videos and their scripts: an FLC of
// its size and frame count, a video the program's video library opens with
// its size and frame count, and scripts that say what their line says and
// name files that are there (sounds under the audio root, at frames the
// animation has).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "demo/set/demo_media_table.h"

namespace demoset {

// Each adds a line to `problems` for each fault of the file of `file` at
// `path`, in the set below `dataFolder`.
void CheckFlic(const MediaFile& file, const std::filesystem::path& path, std::vector<std::string>& problems);
void CheckVideo(const MediaFile& file, const std::filesystem::path& path, std::vector<std::string>& problems);
void CheckFlicScript(const MediaFile& file, const std::filesystem::path& path, const std::filesystem::path& dataFolder,
                     std::vector<std::string>& problems);
void CheckVideoScript(const MediaFile& file, const std::filesystem::path& path,
                      const std::filesystem::path& dataFolder, std::vector<std::string>& problems);

}  // namespace demoset
