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

StoredFrame gLast;

}  // namespace

void PresentFrame(const Surface& frame) {
  PresentPixels({frame.Pixels(), frame.Width(), frame.Height(), frame.Pitch(), frame.Format()});
}

void PresentPixels(const FrameView& frame) {
  const int bytesPerPixel = frame.format.bitsPerPixel / 8;
  if (frame.pixels == nullptr || frame.width <= 0 || frame.height <= 0 || bytesPerPixel <= 0 ||
      frame.pitch < frame.width * bytesPerPixel) {
    return;
  }
  const int rowBytes = frame.width * bytesPerPixel;
  gLast.pixels.resize(static_cast<size_t>(rowBytes) * frame.height);
  for (int y = 0; y < frame.height; ++y) {
    std::memcpy(gLast.pixels.data() + static_cast<size_t>(y) * rowBytes,
                frame.pixels + static_cast<size_t>(y) * frame.pitch, rowBytes);
  }
  gLast.width = frame.width;
  gLast.height = frame.height;
  gLast.pitch = rowBytes;
  gLast.format = frame.format;
  ShowFrameInWindow(LastPresentedFrame());
}

FrameView LastPresentedFrame() {
  if (gLast.pixels.empty()) return {};
  return {gLast.pixels.data(), gLast.width, gLast.height, gLast.pitch, gLast.format};
}

bool WriteLastFrameShot(const std::string& path) {
  FrameView frame = LastPresentedFrame();
  if (frame.pixels != nullptr) return WritePngShot(path, frame);
  std::fprintf(stderr, "shot %s: nothing presented yet, writing a black picture\n", path.c_str());
  std::vector<uint8_t> black(static_cast<size_t>(kScreenWidth) * kScreenHeight * 2, 0);
  return WritePngShot(path, {black.data(), kScreenWidth, kScreenHeight, kScreenWidth * 2, PixelFormat::Rgb565()});
}

void ForgetPresentedFrameForTests() { gLast = StoredFrame{}; }

}  // namespace platform
