// The flood fill of the colouring activities, on a 16-bit memory image
// stored top row first, with its bounded seed stack.
#include <vector>

#include "display/vb/vb.h"

namespace {

struct Seed {
  int32_t x;
  int32_t y;
};

Seed gSeeds[kFillStackSeeds];
int gSeedCount = 0;

// One fill. The filled area is a set of row spans, each running between
// border pixels; a span reaches the rows above and below through the pixels
// in its columns that have neither the fill nor the border colour, whose
// spans join the fill. The seed stack finds them; when it runs full, the
// seeds it could not take are found again by sweeping the rows next to
// every filled span until nothing changes. Which spans join does not depend
// on the order they are found in, so both ways give the same picture.
class FloodFill {
 public:
  FloodFill(uint16_t* pixels, int width, int height, uint16_t fill, uint16_t border)
      : pixels_(pixels),
        width_(width),
        height_(height),
        fill_(fill),
        border_(border),
        filled_(static_cast<size_t>(width) * static_cast<size_t>(height), 0) {}

  void Run(int x, int y) {
    ResetFillStack();
    Push(x, y);
    int sx = 0, sy = 0;
    while (PopFillSeed(sx, sy)) {
      if (sx < 0 || sx >= width_ || sy < 0 || sy >= height_) continue;
      const Span span = FillSpan(sx, sy);
      for (int ny : {sy - 1, sy + 1}) {
        if (ny >= 0 && ny < height_) SeedRow(ny, span);
      }
    }
    if (overflowed_) Sweep();
  }

 private:
  struct Span {
    int left, right;
  };

  uint16_t* Row(int y) const { return pixels_ + static_cast<size_t>(y) * width_; }
  uint8_t* FilledRow(int y) { return filled_.data() + static_cast<size_t>(y) * width_; }
  bool Open(uint16_t p) const { return p != fill_ && p != border_; }

  void Push(int x, int y) {
    if (!PushFillSeed(x, y)) overflowed_ = true;
  }

  // The span between border pixels around x gets the fill colour.
  Span FillSpan(int x, int y) {
    uint16_t* row = Row(y);
    uint8_t* filled = FilledRow(y);
    int right = x;
    for (; right < width_ && row[right] != border_; ++right) {
      row[right] = fill_;
      filled[right] = 1;
    }
    int left = x - 1;
    for (; left >= 0 && row[left] != border_; --left) {
      row[left] = fill_;
      filled[left] = 1;
    }
    return {left + 1, right - 1};
  }

  // From right to left over the span's columns of row y: a seed at the
  // rightmost pixel of every run of open pixels.
  void SeedRow(int y, Span span) {
    const uint16_t* row = Row(y);
    int i = std::min(span.right, width_ - 1);
    const int left = std::max(span.left, 0);
    while (i >= left) {
      while (i >= left && !Open(row[i])) --i;
      if (i < left) break;
      Push(i, y);
      while (i >= left && Open(row[i])) --i;
    }
  }

  // Fills the open runs of row y in the columns of a filled span; true
  // when one was found.
  bool FillOpenRuns(int y, Span span) {
    bool found = false;
    const uint16_t* row = Row(y);
    for (int i = span.right; i >= span.left; --i) {
      if (!Open(row[i])) continue;
      const Span joined = FillSpan(i, y);
      found = true;
      i = joined.left;
    }
    return found;
  }

  // Passes down and up the image until no filled span reaches an open pixel.
  void Sweep() {
    bool changed = true;
    while (changed) {
      changed = false;
      for (int pass = 0; pass < 2; ++pass) {
        for (int k = 0; k < height_; ++k) {
          const int y = pass == 0 ? k : height_ - 1 - k;
          const uint8_t* filled = FilledRow(y);
          for (int x = 0; x < width_; ++x) {
            if (!filled[x]) continue;
            Span span{x, x};
            while (span.right + 1 < width_ && filled[span.right + 1]) ++span.right;
            x = span.right;
            for (int ny : {y - 1, y + 1}) {
              if (ny >= 0 && ny < height_ && FillOpenRuns(ny, span)) changed = true;
            }
          }
        }
      }
    }
  }

  uint16_t* pixels_;
  int width_;
  int height_;
  uint16_t fill_;
  uint16_t border_;
  std::vector<uint8_t> filled_;  // the pixels this fill has painted
  bool overflowed_ = false;
};

}  // namespace

void ResetFillStack() { gSeedCount = 0; }

int PushFillSeed(int x, int y) {
  if (gSeedCount >= kFillStackSeeds) return 0;
  gSeeds[gSeedCount++] = {x, y};
  return 1;
}

int PopFillSeed(int& x, int& y) {
  if (gSeedCount == 0) return 0;
  const Seed& seed = gSeeds[--gSeedCount];
  x = seed.x;
  y = seed.y;
  return 1;
}

int FloodFillBuffer16(uint16_t* pixels, int x, int y, int width, int height, int fillColour, int borderColour) {
  if (!pixels || width <= 0 || height <= 0 || x < 0 || x >= width || y < 0 || y >= height) return 0;
  const auto fill = static_cast<uint16_t>(fillColour);
  const auto border = static_cast<uint16_t>(borderColour);
  if (pixels[static_cast<size_t>(y) * width + x] == border) return 0;
  FloodFill(pixels, width, height, fill, border).Run(x, y);
  return 0;
}
