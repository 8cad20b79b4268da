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
struct RgbPicture;

// `picture` is the file decoded for the picture kinds (none when it cannot
// be read: the picture check reports that), unused for the animation.
void CheckPaintFile(const MediaFile& file, const std::filesystem::path& path, const RgbPicture* picture,
                    std::vector<std::string>& problems);

}  // namespace demoset
