// The pixels a device context draws on: a view of a surface's memory with
// its pitch and channel masks, a clip rectangle, and the colour packing and
// blending the drawing code needs. 16-bit (5-6-5 or 5-5-5), 24-bit and 32-bit
// pixels are handled; anything else makes the canvas unusable, so drawing
// does nothing.
#pragma once

#include <cstdint>

#include "platform/gdi.h"
#include "platform/surface.h"

namespace platform::gdi_detail {

class Canvas {
 public:
  Canvas(uint8_t* pixels, int width, int height, int pitch, const PixelFormat& format);

  bool Usable() const { return usable_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  // Narrows the clip rectangle (right and bottom exclusive) to `r`.
  void IntersectClip(const Rect& r);
  const Rect& Clip() const { return clip_; }
  bool InClip(int x, int y) const {
    return x >= clip_.left && x < clip_.right && y >= clip_.top && y < clip_.bottom;
  }

  // A colour in this surface's pixel layout (channels truncated to their bits).
  uint32_t Pack(ColorRef color) const;
  ColorRef Unpack(uint32_t pixel) const;

  uint32_t Read(int x, int y) const;
  void Put(int x, int y, uint32_t packed);          // clipped
  void Span(int x0, int x1, int y, uint32_t packed);  // columns [x0, x1), clipped
  void Fill(int left, int top, int right, int bottom, uint32_t packed);  // clipped
  // Mixes `color` over the pixel with coverage `alpha` (0..255), clipped.
  void Blend(int x, int y, ColorRef color, uint8_t alpha);

 private:
  struct Channel {
    int shift = 0;
    int bits = 0;
  };
  static Channel ChannelOf(uint32_t mask);
  uint8_t* At(int x, int y) const { return pixels_ + static_cast<long>(y) * pitch_ + static_cast<long>(x) * bytes_; }
  void Write(uint8_t* at, uint32_t packed) const;

  uint8_t* pixels_;
  int width_;
  int height_;
  int pitch_;
  int bytes_ = 0;
  Channel red_, green_, blue_;
  Rect clip_;
  bool usable_ = false;
};

}  // namespace platform::gdi_detail
