// Showing a finished frame, in place of the DirectDraw primary surface
// reaching the screen: the raster library hands over the primary surface
// after every blit to the screen or page flip; the frame goes to the window
// and is kept as the last presented picture for shots.
#pragma once

#include <cstdint>
#include <string>

#include "platform/surface.h"

namespace platform {

// Pixels of a 16-bit frame as a surface holds them: rows top to bottom,
// `pitch` bytes apart, channels as the format's masks say.
struct FrameView {
  const uint8_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int pitch = 0;
  PixelFormat format;
};

// Copies the 640x480 16-bit frame to the window (when there is one) and
// keeps it as the last presented picture for shots.
void PresentFrame(const Surface& frame);
void PresentPixels(const FrameView& frame);

// The last presented picture (empty view before the first present). Valid
// until the next present; main thread.
FrameView LastPresentedFrame();
// Writes the last presented picture as a PNG; before any present, a black
// 640x480 picture (with a note on stderr). False when writing failed.
bool WriteLastFrameShot(const std::string& path);

// Tests: forget the last frame.
void ForgetPresentedFrameForTests();

}  // namespace platform
