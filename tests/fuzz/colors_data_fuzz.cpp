// Runs colors.dat's reader over any bytes, for picture numbers inside and
// outside 1 to 5 and pictures of several sizes. Beyond not crashing (and
// not searching for ever), checks what must hold for every file: a tile
// given without a message fits the picture and cuts from it to its size; a
// message leaves the caller's size as it was.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "painting/colpat/colpat_colors.h"
#include "painting/colpat/colpat_tile.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

using fuzzinput::Check;

constexpr size_t kCutPixels = 64 * 64;

void ReadSlice(std::FILE* file, int number, int width, int height) {
  std::rewind(file);
  ColorsSlice slice{-7, -7};
  const std::string message = ReadColorsSlice(file, number, width, height, &slice);
  if (!message.empty()) {
    Check(slice.width == -7 && slice.height == -7);
    return;
  }
  Check(slice.width >= 1 && slice.width <= width);
  Check(slice.height >= 1 && slice.height <= height);
  // Cutting is checked on the small pictures only: a full-screen cut per
  // input would slow the search down to a crawl.
  if (static_cast<size_t>(width) * height > kCutPixels) return;
  const std::vector<uint16_t> picture(static_cast<size_t>(width) * height, 0);
  CPatternTile tile;
  Check(tile.Cut(picture.data(), width, height, slice.width, slice.height));
  Check(tile.Width() == slice.width && tile.Height() == slice.height);
  Check(tile.CountUnpainted() == slice.width * slice.height);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // One file for every read: making a temporary file costs more than
  // reading it.
  std::FILE* file = fuzzinput::TempFileWith(data, size);
  if (file == nullptr) return 0;
  for (const int number : {-1, 1, 3, 5, 9}) ReadSlice(file, number, 640, 330);
  ReadSlice(file, 2, 48, 24);
  ReadSlice(file, 4, 1, 1);
  std::fclose(file);
  return 0;
}
