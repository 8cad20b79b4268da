// Fuzz target of the drawing buffer with pictures from outside (a frame of
// an animation laid over the pad): a buffer and an overlay of sizes and
// pixels from the input, the fill map made, the overlay laid, a fill, a
// wipe of a count from the input, reads at points from the input, and a
// draw at a place from the input into a small screen buffer. Nothing is
// read or written outside the buffer, reads outside give the line colour,
// and a whole-width wipe gives back the clean copy.
#include <cstdint>
#include <cstring>
#include <vector>

#include "display/raster/raster.h"
#include "objects/paint/draw_buffer16.h"
#include "objects/paint/mop_eraser.h"
#include "objects/paint/paint_rules.h"
#include "tests/fuzz/fuzz_bytes.h"

namespace {

constexpr int kScreenW = 64, kScreenH = 48;

int StartScreen() {
  static const int slot = [] {
    rl_setdisplaymode(640, 480, 16, 0);
    rl_initdirectdraw();
    rl_setdibformat(16);
    const int s = rl_createbuffer(kScreenW, kScreenH);
    rl_setactivebuffer(s);
    return s;
  }();
  return slot;
}

// The input read from the front, 0 once it has run out.
class Bytes {
 public:
  Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  uint16_t Unsigned16() {
    const uint16_t low = Byte();
    return static_cast<uint16_t>(low | (Byte() << 8));
  }
  int16_t Signed16() { return static_cast<int16_t>(Unsigned16()); }
  std::vector<uint16_t> Pixels(size_t count) {
    std::vector<uint16_t> pixels(count);
    for (uint16_t& p : pixels) p = Unsigned16();
    return pixels;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const int screen = StartScreen();
  if (screen < 0) return 0;
  Bytes in(data, size);
  const int width = in.Byte() % 80, height = in.Byte() % 60;
  const int x = static_cast<int8_t>(in.Byte()), y = static_cast<int8_t>(in.Byte());
  const int overlayWidth = in.Byte() % 120, overlayHeight = in.Byte() % 90;
  const int wipe = in.Signed16();
  const uint8_t flags = in.Byte();
  const std::vector<uint16_t> pixels = in.Pixels(static_cast<size_t>(width) * height);
  const std::vector<uint16_t> overlay = in.Pixels(static_cast<size_t>(overlayWidth) * overlayHeight);
  const uint16_t line = static_cast<uint16_t>(rl_packrgb(50, 50, 50));

  CDrawBuffer16 buffer;
  buffer.Copy(pixels.data(), x, y, width, height, (flags & 1) ? 0 : CDrawBuffer16::kOpaque);
  fuzzbytes::Check(buffer.IsEmpty() == (width == 0 || height == 0));
  if (flags & 2) buffer.PrepareBufferForFloodFill(line);
  buffer.CopyBufferTransparent(overlay.data(), overlayWidth, overlayHeight);
  for (int i = 0; i < 3; ++i) {
    const int px = in.Signed16() % 200, py = in.Signed16() % 200;
    FillDrawingAt(buffer, px, py, in.Unsigned16(), line);
    int r = 0, g = 0, b = 0;
    buffer.GetRGB(px, py, r, g, b);
    if (px < 0 || py < 0 || px >= width || py >= height) {
      int lr = 0, lg = 0, lb = 0;
      rl_unpackrgb(buffer.m_nLineColor, lr, lg, lb);
      fuzzbytes::Check(r == lr && g == lg && b == lb);
    }
  }
  buffer.EraseColorsLeftToRight(wipe);
  WipeDrawingUpTo(buffer, wipe);
  buffer.Draw(screen);
  fuzzbytes::Check(rl_getactivebuffer() == screen);
  buffer.EraseColorsLeftToRight(width);
  if (!buffer.IsEmpty()) {
    const size_t bytes = static_cast<size_t>(width) * height * sizeof(uint16_t);
    fuzzbytes::Check(std::memcmp(buffer.WorkPixels(), buffer.CleanPixels(), bytes) == 0);
  }
  buffer.Release();
  buffer.Release();
  return 0;
}
