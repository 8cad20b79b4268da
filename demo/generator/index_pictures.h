// Index pictures: 8-bit palette PNGs that screens read by palette index (hot
// spots, walk and hit masks). Each pixel holds its region's value or the
// ground's; a label for people is written in its own value on the pixels no
// region covers, so no region's bytes change. The palette only helps people
// see the regions: each value gets a colour of its own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "demo/set/demo_media_table.h"
#include "demo/set/media_text.h"

namespace demogen {

// The picture's palette indices, rows top first.
std::vector<uint8_t> DrawIndexMap(const demoset::IndexMap& map, int width, int height);

// The PNG of an index-png line; empty, with the reason in `error`, when its
// map cannot be read.
std::vector<uint8_t> MakeIndexPng(const demoset::MediaFile& file, std::string* error);

}  // namespace demogen
