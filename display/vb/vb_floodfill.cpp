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
// The seeds a fill could not put on the full stack. Emptied by each fill
// but kept, so the next fill that needs it finds its memory touched.
std::vector<Seed> gOverflow;

// One fill. The filled area is a set of row spans, each running between
// border pixels; a span reaches the rows above and below through the pixels
// in its columns that have neither the fill nor the border colour, whose
// spans join the fill. The seed stack finds them, and a list of the fill's
// own takes the seeds the stack has no room for, so the fill ends as one
// with an endless stack would.
class FloodFill {
 public:
  FloodFill(uint16_t* pixels, int width, int height, uint16_t fill, uint16_t border)
      : pixels_(pixels), width_(width), height_(height), fill_(fill), border_(border) {}

  void Run(int x, int y) {
    ResetFillStack();
    overflow_.clear();
    FillFrom(x, y);
    int sx = 0, sy = 0;
    while (Pop(sx, sy)) {
      // A seed lies on a pixel that had neither colour when it was pushed;
      // one that has the fill colour now was filled with its whole span,
      // whose neighbours were seeded then.
      if (Row(sy)[sx] != fill_) FillFrom(sx, sy);
    }
  }

 private:
  uint16_t* Row(int y) const { return pixels_ + static_cast<size_t>(y) * static_cast<size_t>(width_); }

  // The list continues the stack: seeds go on top of the list once the
  // stack is full and come off it first, so they are taken in the order of
  // one endless stack.
  void Push(int x, int y) {
    if (overflow_.empty() && gSeedCount < kFillStackSeeds) {
      gSeeds[gSeedCount++] = {x, y};
    } else {
      overflow_.push_back({x, y});
    }
  }

  bool Pop(int& x, int& y) {
    if (overflow_.empty()) return PopFillSeed(x, y) != 0;
    x = overflow_.back().x;
    y = overflow_.back().y;
    overflow_.pop_back();
    return true;
  }

  // The span between border pixels around (x, y) gets the fill colour, and
  // the rows above and below it get their seeds.
  void FillFrom(int x, int y) {
    // The colours as locals: a pixel stored could otherwise be one of them,
    // and they would be read again after every store.
    const uint16_t fill = fill_, border = border_;
    const int width = width_;
    uint16_t* row = Row(y);
    int right = x;
    for (; right < width && row[right] != border; ++right) row[right] = fill;
    int left = x - 1;
    for (; left >= 0 && row[left] != border; --left) row[left] = fill;
    if (y > 0) SeedRow(y - 1, left + 1, right - 1);
    if (y + 1 < height_) SeedRow(y + 1, left + 1, right - 1);
  }

  // From right to left over the columns left..right of row y: a seed at the
  // rightmost pixel of every run of open pixels.
  void SeedRow(int y, int left, int right) {
    const uint16_t fill = fill_, border = border_;
    auto open = [fill, border](uint16_t p) { return p != fill && p != border; };
    const uint16_t* row = Row(y);
    int i = right;
    while (i >= left) {
      while (i >= left && !open(row[i])) --i;
      if (i < left) break;
      Push(i, y);
      while (i >= left && open(row[i])) --i;
    }
  }

  uint16_t* pixels_;
  int width_;
  int height_;
  uint16_t fill_;
  uint16_t border_;
  std::vector<Seed>& overflow_ = gOverflow;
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
