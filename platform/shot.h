// Screen shots as PNG files, in place of a capture of the Windows screen:
// a 16-bit frame (5-6-5 or 5-5-5, by its masks) written as 8-bit RGB.
#pragma once

#include <string>

#include "platform/present.h"

namespace platform {

// Writes `frame` to `path` (its folder is created). The channels are widened
// to 8 bits by repeating their top bits, so white stays 255. Failures are
// reported on stderr and return false.
bool WritePngShot(const std::string& path, const FrameView& frame);

}  // namespace platform
