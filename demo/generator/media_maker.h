// Turns one line of the media table into the bytes of its file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "demo/generator/canvas.h"
#include "demo/set/demo_media_table.h"

namespace demogen {

// The picture of a picture kind, as drawn before encoding: a labelled card,
// a strip of numbered or labelled frames, clock faces, glyphs or palette
// swatches (an index PNG, drawn by index, is not one of them).
Canvas DrawPicture(const demoset::MediaFile& file);

// Frame `index` (from 0) of an animation or video line, as drawn before
// encoding.
Canvas DrawMovingFrame(const demoset::MediaFile& file, int index);
// The file's bytes; empty, with the reason in `error`, on failure.
// `scratchFolder` takes the temporary files of the video encoder.
std::vector<uint8_t> MakeMediaFile(const demoset::MediaFile& file, const std::string& scratchFolder,
                                   std::string* error);

}  // namespace demogen
