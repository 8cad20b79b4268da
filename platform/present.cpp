/*
 * Keeps track of the last presented picture and passes each new one to the window and to a
 * listener. The picture lives in one of two places: in the shown surface itself while gShown is
 * set, otherwise as a packed copy in gLast. LastPresentedFrame chooses between them, so a present
 * updates both before it asks for the view. KeepPictureOfDepartingSurface copies the shown
 * surface's picture into gLast before letting the surface go.
 */
#include "platform/present.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/shot.h"
#include "platform/window.h"

namespace platform {
namespace {

// A tight copy of the last frame: the surface it came from changes as soon
// as the program draws the next one.
struct StoredFrame {
  std::vector<uint8_t> pixels;
  int width = 0;
  int height = 0;
  int pitch = 0;
  PixelFormat format;
};

// Frames presented as pixels, and the picture of a shown surface that went
// away.
StoredFrame gLast;
// The surface whose picture is on the screen, if the last present was one.
const Surface* gShown = nullptr;
PresentListener gListener = nullptr;
uint64_t gPresentCount = 0;

// The pitch must cover a whole row: 640 pixels at 16 bits need at least 1280 bytes. Under 8 bits
// per pixel the division gives 0 and the frame is refused.
bool IsPresentable(const FrameView& frame) {
  const int bytesPerPixel = frame.format.bitsPerPixel / 8;
  return frame.pixels != nullptr && frame.width > 0 && frame.height > 0 && bytesPerPixel > 0 &&
         frame.pitch >= frame.width * bytesPerPixel;
}

void StopShowing() {
  if (gShown != nullptr) gShown->ClearShown();
  gShown = nullptr;
}

void Store(const FrameView& frame) {
  const int rowBytes = frame.width * (frame.format.bitsPerPixel / 8);
  gLast.pixels.resize(static_cast<size_t>(rowBytes) * frame.height);
  for (int y = 0; y < frame.height; ++y) {
    // Drops the padding at the row ends, so the copy's pitch is rowBytes.
    std::memcpy(gLast.pixels.data() + static_cast<size_t>(y) * rowBytes,
                frame.pixels + static_cast<size_t>(y) * frame.pitch, rowBytes);
  }
  gLast.width = frame.width;
  gLast.height = frame.height;
  gLast.pitch = rowBytes;
  gLast.format = frame.format;
}

}  // namespace

void PresentFrame(const Surface& frame) {
  if (!IsPresentable({frame.Pixels(), frame.Width(), frame.Height(), frame.Pitch(), frame.Format()})) return;
  // Presenting the same surface again marks it anew without clearing it in between.
  if (gShown != &frame) StopShowing();
  frame.MarkShown();
  gShown = &frame;
  gLast = StoredFrame{};
  ++gPresentCount;
  ShowFrameInWindow(LastPresentedFrame());
  if (gListener != nullptr) gListener(LastPresentedFrame());
}

void PresentPixels(const FrameView& frame) {
  if (!IsPresentable(frame)) return;
  // While gShown is set, LastPresentedFrame would go on returning the surface, not these pixels.
  StopShowing();
  Store(frame);
  ++gPresentCount;
  ShowFrameInWindow(LastPresentedFrame());
  if (gListener != nullptr) gListener(LastPresentedFrame());
}

void SetPresentListener(PresentListener listener) { gListener = listener; }

uint64_t PresentCount() { return gPresentCount; }

FrameView LastPresentedFrame() {
  if (gShown != nullptr) {
    return {gShown->ShownPixels(), gShown->Width(), gShown->Height(), gShown->Pitch(), gShown->Format()};
  }
  if (gLast.pixels.empty()) return {};
  return {gLast.pixels.data(), gLast.width, gLast.height, gLast.pitch, gLast.format};
}

void KeepPictureOfDepartingSurface(const Surface& surface) {
  if (&surface != gShown) return;
  // Store must come first: its view is read through gShown, which StopShowing resets. Nothing new
  // is presented, so neither the count nor the listener is touched.
  Store(LastPresentedFrame());
  StopShowing();
}

bool WriteLastFrameShot(const std::string& path) {
  FrameView frame = LastPresentedFrame();
  if (frame.pixels != nullptr) return WritePngShot(path, frame);
  std::fprintf(stderr, "shot %s: nothing presented yet, writing a black picture\n", path.c_str());
  // Two bytes per pixel, all zero, which is black in RGB565.
  std::vector<uint8_t> black(static_cast<size_t>(kScreenWidth) * kScreenHeight * 2, 0);
  return WritePngShot(path, {black.data(), kScreenWidth, kScreenHeight, kScreenWidth * 2, PixelFormat::Rgb565()});
}

void ForgetPresentedFrameForTests() {
  StopShowing();
  gLast = StoredFrame{};
}

}  // namespace platform
