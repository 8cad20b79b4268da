// Finding and opening the video decoder module (platform/video_codec.h):
// once, at the first video, from the program's own folder.
#pragma once

#include <string>

#include "platform/video_codec.h"

namespace platform {

// The module's table, opened at the first call. Null when the module is
// missing or unusable: the first such call says why on standard error, and
// every call gives the reason in `failure`; the program goes on without
// videos.
const VideoCodec* LoadVideoCodec(std::string* failure);

// Opens the module at `path` and checks its table's version; null with the
// reason in `failure` when it cannot be used. The module stays loaded for
// the process's life.
const VideoCodec* LoadVideoCodecFrom(const std::string& path, std::string* failure);

// Where LoadVideoCodec looks: kVideoCodecFile in the running program's folder.
std::string VideoCodecPath();

}  // namespace platform
