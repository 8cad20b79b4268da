/*
 * Checks a caller's pixel buffer once, then offers clipped drawing on it. The constructor turns
 * each channel mask into a shift and a bit count, which Pack and Unpack use to convert between
 * ColorRef and the buffer's layout. Put, Span and Fill take packed values, while Blend takes a
 * ColorRef because it mixes eight-bit channels. An unusable canvas gets an empty clip, so these
 * four write nothing; Read does not test the clip and needs coordinates inside the buffer.
 */
#include "platform/gdi_canvas.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdio>

namespace platform::gdi_detail {
namespace {

void ReportUnusable(int bitsPerPixel) {
  // Once per run: a caller that keeps drawing on such a surface would
  // otherwise flood standard error every frame.
  static std::atomic<bool> reported{false};
  // exchange returns the old value, so just one thread gets to print.
  if (!reported.exchange(true)) {
    std::fprintf(stderr, "gdi: cannot draw on a %d-bit surface; drawing is skipped\n", bitsPerPixel);
  }
}

}  // namespace

Canvas::Channel Canvas::ChannelOf(uint32_t mask) {
  Channel c;
  // A zero mask keeps bits at 0, which the constructor rejects. Otherwise 0xF800 gives shift 11
  // and 5 bits.
  if (mask == 0) return c;
  c.shift = std::countr_zero(mask);
  c.bits = std::popcount(mask);
  return c;
}

Canvas::Canvas(uint8_t* pixels, int width, int height, int pitch, const PixelFormat& format)
    : pixels_(pixels), width_(width), height_(height), pitch_(pitch) {
  switch (format.bitsPerPixel) {
    case 16: bytes_ = 2; break;
    case 24: bytes_ = 3; break;
    case 32: bytes_ = 4; break;
    default: bytes_ = 0; break;
  }
  red_ = ChannelOf(format.redMask);
  green_ = ChannelOf(format.greenMask);
  blue_ = ChannelOf(format.blueMask);
  // Pack and Unpack shift by 8 - bits, so a channel may not exceed eight bits; with zero bits the
  // loop in Unpack would never advance.
  const bool masksOk = red_.bits > 0 && red_.bits <= 8 && green_.bits > 0 && green_.bits <= 8 &&
                       blue_.bits > 0 && blue_.bits <= 8;
  usable_ = pixels_ != nullptr && bytes_ > 0 && masksOk && width_ > 0 && height_ > 0 &&
            pitch_ >= width_ * bytes_;
  if (!usable_) {
    // A zero size makes the clip below empty. Only format problems are reported; a null buffer,
    // bad size or short pitch stays silent.
    width_ = height_ = 0;
    if (pixels_ != nullptr && (bytes_ == 0 || !masksOk)) ReportUnusable(format.bitsPerPixel);
  }
  clip_ = {0, 0, width_, height_};
}

void Canvas::IntersectClip(const Rect& r) {
  clip_.left = std::max(clip_.left, r.left);
  clip_.top = std::max(clip_.top, r.top);
  clip_.right = std::min(clip_.right, r.right);
  clip_.bottom = std::min(clip_.bottom, r.bottom);
  // A rectangle outside the clip leaves it empty, not inverted: 0..100 cut with 150..200 becomes
  // 150..150.
  if (clip_.right < clip_.left) clip_.right = clip_.left;
  if (clip_.bottom < clip_.top) clip_.bottom = clip_.top;
}

uint32_t Canvas::Pack(ColorRef color) const {
  auto channel = [](int value, const Channel& c) -> uint32_t {
    return (static_cast<uint32_t>(value) >> (8 - c.bits)) << c.shift;
  };
  return channel(GetRValue(color), red_) | channel(GetGValue(color), green_) |
         channel(GetBValue(color), blue_);
}

ColorRef Canvas::Unpack(uint32_t pixel) const {
  // The channel's bits repeated down to eight, so full scale stays 255.
  auto channel = [pixel](const Channel& c) -> int {
    const uint32_t v = (pixel >> c.shift) & ((1u << c.bits) - 1);
    uint32_t wide = v << (8 - c.bits);
    // For five bits, 16 becomes 128, then 128 | 4 = 132, and 31 becomes 248 | 7 = 255.
    for (int filled = c.bits; filled < 8; filled += c.bits) wide |= wide >> c.bits;
    return static_cast<int>(wide & 0xFF);
  };
  return Rgb(channel(red_), channel(green_), channel(blue_));
}

uint32_t Canvas::Read(int x, int y) const {
  const uint8_t* p = At(x, y);
  switch (bytes_) {
    case 2: return static_cast<uint32_t>(p[0] | (p[1] << 8));
    case 3: return static_cast<uint32_t>(p[0] | (p[1] << 8) | (p[2] << 16));
    default: return static_cast<uint32_t>(p[0] | (p[1] << 8) | (p[2] << 16)) | (static_cast<uint32_t>(p[3]) << 24);
  }
}

void Canvas::Write(uint8_t* at, uint32_t packed) const {
  // Little-endian byte order, as the surfaces keep their pixels.
  at[0] = static_cast<uint8_t>(packed);
  at[1] = static_cast<uint8_t>(packed >> 8);
  if (bytes_ >= 3) at[2] = static_cast<uint8_t>(packed >> 16);
  // Only for four-byte pixels; in a 24-bit row this byte belongs to the next pixel.
  if (bytes_ == 4) at[3] = static_cast<uint8_t>(packed >> 24);
}

void Canvas::Put(int x, int y, uint32_t packed) {
  if (!InClip(x, y)) return;
  Write(At(x, y), packed);
}

void Canvas::Span(int x0, int x1, int y, uint32_t packed) {
  if (y < clip_.top || y >= clip_.bottom) return;
  x0 = std::max(x0, clip_.left);
  x1 = std::min(x1, clip_.right);
  for (int x = x0; x < x1; ++x) Write(At(x, y), packed);
}

void Canvas::Fill(int left, int top, int right, int bottom, uint32_t packed) {
  top = std::max(top, clip_.top);
  bottom = std::min(bottom, clip_.bottom);
  // Rows are clipped above and columns in Span, so an oversized rectangle costs only its visible
  // part.
  for (int y = top; y < bottom; ++y) Span(left, right, y, packed);
}

void Canvas::Blend(int x, int y, ColorRef color, uint8_t alpha) {
  if (alpha == 0 || !InClip(x, y)) return;
  uint8_t* at = At(x, y);
  if (alpha == 255) {
    Write(at, Pack(color));
    return;
  }
  const ColorRef under = Unpack(Read(x, y));
  auto mix = [alpha](int over, int below) {
    // Adding 127 rounds to nearest: 255 over 100 at alpha 64 gives 35547 / 255 = 139, not 138.
    return (over * alpha + below * (255 - alpha) + 127) / 255;
  };
  Write(at, Pack(Rgb(mix(GetRValue(color), GetRValue(under)), mix(GetGValue(color), GetGValue(under)),
                     mix(GetBValue(color), GetBValue(under)))));
}

}  // namespace platform::gdi_detail
