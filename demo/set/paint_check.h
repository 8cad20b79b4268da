// The check of the painting kinds: the line's drawing table is sound (every
// seed inside its own closed area), and the file shows what the generator
// draws from the table: an animation's mask frame and last frame exactly,
// a picture within what JPEG keeps.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace demoset {

struct MediaFile;

void CheckPaintFile(const MediaFile& file, const std::filesystem::path& path, std::vector<std::string>& problems);

}  // namespace demoset
