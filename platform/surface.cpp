// System-memory surfaces standing in for DirectDraw surfaces.
#include "platform/surface.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

#include "platform/gdi.h"
#include "platform/present.h"

namespace platform {

namespace {

// The part of [start, start + length) that lies in [0, limit), as an offset
// into the range and the length that remains.
struct Span {
  int skip = 0;
  int length = 0;
};

Span ClipSpan(int start, int length, int limit) {
  Span span;
  int64_t first = std::max<int64_t>(start, 0);
  int64_t last = std::min<int64_t>(int64_t{start} + length, limit);
  if (last <= first) return span;
  span.skip = static_cast<int>(first - start);
  span.length = static_cast<int>(last - first);
  return span;
}

bool IsEmpty(const Rect& r) { return r.right <= r.left || r.bottom <= r.top; }

}  // namespace

Surface::Surface(int width, int height, const PixelFormat& format)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), format_(format) {
  pitch_ = width_ * format_.BytesPerPixel();
  pixels_.assign(static_cast<size_t>(pitch_) * static_cast<size_t>(height_), 0);
}

Surface::~Surface() {
  // The screen keeps its picture when the surface showing it goes.
  if (shown_) KeepPictureOfDepartingSurface(*this);
}

void Surface::MarkShown() const {
  shown_ = true;
  shownKept_ = false;
}

void Surface::ClearShown() const {
  shown_ = false;
  shownKept_ = false;
}

void Surface::PrepareOverwrite(const Rect& area) { BeforeChange(&area); }

void Surface::KeepShownPicture(const Rect* overwritten) {
  shownKept_ = true;
  Rect area;
  if (overwritten != nullptr) {
    area = {std::clamp(overwritten->left, 0, width_), std::clamp(overwritten->top, 0, height_),
            std::clamp(overwritten->right, 0, width_), std::clamp(overwritten->bottom, 0, height_)};
  }
  const int64_t areaPixels = IsEmpty(area) ? 0 : int64_t{area.right - area.left} * (area.bottom - area.top);
  // The memory can change hands only while nobody holds a pointer into it.
  const bool takeOver = areaPixels * 2 >= int64_t{width_} * height_ && lockCount_ == 0 && !dcOut_;
  if (!takeOver) {
    shownPicture_ = pixels_;
    return;
  }
  // The picture keeps the memory; the surface gets the memory set aside
  // before, with everything outside the overwritten area copied back.
  shownPicture_.resize(pixels_.size());
  std::swap(pixels_, shownPicture_);
  const int bytes = format_.BytesPerPixel();
  for (int y = 0; y < height_; ++y) {
    uint8_t* to = pixels_.data() + static_cast<size_t>(y) * pitch_;
    const uint8_t* from = shownPicture_.data() + static_cast<size_t>(y) * pitch_;
    if (y < area.top || y >= area.bottom) {
      std::memcpy(to, from, static_cast<size_t>(pitch_));
      continue;
    }
    if (area.left > 0) std::memcpy(to, from, static_cast<size_t>(area.left) * bytes);
    const size_t right = static_cast<size_t>(area.right) * bytes;
    if (right < static_cast<size_t>(pitch_)) std::memcpy(to + right, from + right, static_cast<size_t>(pitch_) - right);
  }
}

std::unique_ptr<Surface> Surface::Create(int width, int height, const PixelFormat& format) {
  if (width <= 0 || height <= 0 || format.BytesPerPixel() <= 0) return nullptr;
  if (int64_t{width} * height * format.BytesPerPixel() > kMaxBytes) return nullptr;
  try {
    return std::make_unique<Surface>(width, height, format);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

int32_t Surface::Lock(uint8_t** bits, int* pitch) {
  if (lost_) return kSurfaceLost;
  if (dcOut_) return kSurfaceBusy;
  BeforeChange(nullptr);
  ++lockCount_;
  if (bits) *bits = pixels_.data();
  if (pitch) *pitch = pitch_;
  return kSurfaceOk;
}

int32_t Surface::Unlock() {
  if (lockCount_ == 0) return kSurfaceNotLocked;
  --lockCount_;
  return kSurfaceOk;
}

Dc* Surface::GetDc() {
  if (lost_ || dcOut_ || lockCount_ > 0) return nullptr;
  BeforeChange(nullptr);
  dc_ = std::make_unique<Dc>(*this);
  dcOut_ = true;
  return dc_.get();
}

int32_t Surface::ReleaseDc(Dc* dc) {
  if (!dcOut_ || dc == nullptr || dc != dc_.get()) return kSurfaceInvalidParams;
  dcOut_ = false;
  dc_.reset();
  return kSurfaceOk;
}

int32_t Surface::Blt(const Rect& dst, Surface& source, const Rect& src) {
  if (lost_ || source.lost_) return kSurfaceLost;
  if (dcOut_ || source.dcOut_ || lockCount_ > 0 || source.lockCount_ > 0) return kSurfaceBusy;
  if (IsEmpty(dst) || IsEmpty(src)) return kSurfaceInvalidParams;
  const int bytes = format_.BytesPerPixel();
  if (bytes != source.format_.BytesPerPixel()) return kSurfaceInvalidParams;

  const int64_t dstW = int64_t{dst.right} - dst.left, dstH = int64_t{dst.bottom} - dst.top;
  const int64_t srcW = int64_t{src.right} - src.left, srcH = int64_t{src.bottom} - src.top;

  if (dstW == srcW && dstH == srcH) {
    // Plain copy: clip both rectangles together so the offset between them stays.
    int sx = 0, dx = 0, w = 0, sy = 0, dy = 0, h = 0;
    auto clipAxis = [](int64_t s, int64_t d, int64_t len, int limS, int limD, int& sOut, int& dOut, int& lenOut) {
      int64_t lead = std::max<int64_t>({0, -s, -d});
      s += lead;
      d += lead;
      len = std::min<int64_t>({len - lead, limS - s, limD - d});
      sOut = static_cast<int>(std::clamp<int64_t>(s, 0, limS));
      dOut = static_cast<int>(std::clamp<int64_t>(d, 0, limD));
      lenOut = static_cast<int>(std::max<int64_t>(len, 0));
    };
    clipAxis(src.left, dst.left, srcW, source.width_, width_, sx, dx, w);
    clipAxis(src.top, dst.top, srcH, source.height_, height_, sy, dy, h);
    if (w <= 0 || h <= 0) return kSurfaceOk;
    const bool sameSurface = &source == this;
    // A copy within the surface reads what it overwrites: no taking over.
    const Rect overwritten{dx, dy, dx + w, dy + h};
    BeforeChange(sameSurface ? nullptr : &overwritten);
    const size_t rowBytes = static_cast<size_t>(w) * bytes;
    // Rows of two surfaces never overlap, and memcpy is the quicker copy
    // (under the address checker memmove goes byte by byte); within one
    // surface a row may overlap itself.
    auto copyRow = [&](int row) {
      uint8_t* to = pixels_.data() + static_cast<size_t>(dy + row) * pitch_ + static_cast<size_t>(dx) * bytes;
      const uint8_t* from =
          source.pixels_.data() + static_cast<size_t>(sy + row) * source.pitch_ + static_cast<size_t>(sx) * bytes;
      if (sameSurface) {
        std::memmove(to, from, rowBytes);
      } else {
        std::memcpy(to, from, rowBytes);
      }
    };
    // Within one surface, rows moving down are copied from the bottom up so
    // that no source row is overwritten before it is read.
    if (sameSurface && dy > sy) {
      for (int row = h - 1; row >= 0; --row) copyRow(row);
    } else {
      for (int row = 0; row < h; ++row) copyRow(row);
    }
    return kSurfaceOk;
  }

  // Stretch by nearest pixel: every target pixel inside this surface takes
  // the source pixel its position maps to, if that lies inside the source.
  std::vector<uint8_t> snapshot;
  const uint8_t* from = source.pixels_.data();
  if (&source == this) {
    snapshot = pixels_;
    from = snapshot.data();
  }
  Span cols = ClipSpan(dst.left, static_cast<int>(std::min<int64_t>(dstW, INT32_MAX)), width_);
  Span rows = ClipSpan(dst.top, static_cast<int>(std::min<int64_t>(dstH, INT32_MAX)), height_);
  if (cols.length <= 0 || rows.length <= 0) return kSurfaceOk;
  // Target pixels whose source lies outside the source keep their value:
  // nothing is taken over.
  BeforeChange(nullptr);
  for (int r = 0; r < rows.length; ++r) {
    int64_t ty = rows.skip + r;
    int64_t sy = src.top + ty * srcH / dstH;
    if (sy < 0 || sy >= source.height_) continue;
    uint8_t* out = pixels_.data() + static_cast<size_t>(dst.top + ty) * pitch_;
    const uint8_t* in = from + static_cast<size_t>(sy) * source.pitch_;
    for (int c = 0; c < cols.length; ++c) {
      int64_t tx = cols.skip + c;
      int64_t sx = src.left + tx * srcW / dstW;
      if (sx < 0 || sx >= source.width_) continue;
      std::memcpy(out + static_cast<size_t>(dst.left + tx) * bytes, in + static_cast<size_t>(sx) * bytes, bytes);
    }
  }
  return kSurfaceOk;
}

int32_t Surface::BltFast(int x, int y, Surface& source, const Rect& src) {
  Rect dst{x, y, static_cast<int>(int64_t{x} + src.right - src.left),
           static_cast<int>(int64_t{y} + src.bottom - src.top)};
  return Blt(dst, source, src);
}

void Surface::SimulateLost(int failRestores) {
  lost_ = true;
  failRestores_ = std::max(failRestores, 0);
  if (back_) back_->SimulateLost(0);
}

int32_t Surface::Restore() {
  if (lost_ && failRestores_ > 0) {
    --failRestores_;
    return kSurfaceLost;
  }
  lost_ = false;
  if (back_) {
    back_->lost_ = false;
    back_->failRestores_ = 0;
  }
  return kSurfaceOk;
}

int32_t Surface::Flip() {
  if (!back_ || back_->width_ != width_ || back_->height_ != height_ || back_->pitch_ != pitch_)
    return kSurfaceNotFlippable;
  if (lost_ || back_->lost_) return kSurfaceLost;
  if (dcOut_ || back_->dcOut_ || lockCount_ > 0 || back_->lockCount_ > 0) return kSurfaceBusy;
  // The pages exchange their memory, the picture shown going to the back
  // page with it; nothing is set aside, as the new front page is presented
  // next. A back page that was shown keeps its picture.
  back_->BeforeChange(nullptr);
  std::swap(pixels_, back_->pixels_);
  return kSurfaceOk;
}

}  // namespace platform
