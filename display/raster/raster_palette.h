// The library's built-in 256-colour palette.
#pragma once

#include "display/raster/raster.h"

namespace raster {

// Windows' twenty static colours at 0-9 and 246-255, the sixteen EGA
// colours at 10-25, a 6 x 6 x 6 colour cube at 26-241 and four greys at
// 242-245; every entry flagged PC_RESERVED.
const LogicalPalette& BuiltInPalette();

}  // namespace raster
