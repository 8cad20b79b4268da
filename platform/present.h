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
// keeps it as the last presented picture for shots. A surface is not
// copied for that: it is marked as shown and keeps its picture itself
// (Surface::MarkShown) until the next present.
void PresentFrame(const Surface& frame);
// Pixels that belong to no surface are copied.
void PresentPixels(const FrameView& frame);

// The last presented picture (empty view before the first present). Valid
// until the next present or the next change of the surface shown; main
// thread.
FrameView LastPresentedFrame();
// Writes the last presented picture as a PNG; before any present, a black
// 640x480 picture (with a note on stderr). False when writing failed.
bool WriteLastFrameShot(const std::string& path);

// How many pictures were presented since the start.
uint64_t PresentCount();

// Benchmarks: called after every present with the picture now shown (null
// for none).
using PresentListener = void (*)(const FrameView& frame);
void SetPresentListener(PresentListener listener);

// Tests: forget the last frame.
void ForgetPresentedFrameForTests();

// A surface going away while it is shown hands its picture over here.
void KeepPictureOfDepartingSurface(const Surface& surface);

}  // namespace platform
