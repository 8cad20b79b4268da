// Showing a finished frame: the raster library hands over the primary
// surface after every blit to the screen or page flip.
#pragma once

namespace platform {

class Surface;

// Copies the 640x480 16-bit frame to the window (when there is one) and
// keeps it as the last presented picture for shots.
void PresentFrame(const Surface& frame);

}  // namespace platform
