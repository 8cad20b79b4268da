// Fuzz target of BMP pictures: the file loaded into a CDib, every palette
// entry and pixel byte it reports read, then copied and pasted into its
// copy at a place taken from the data.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "display/pictures/dib.h"
#include "tests/fuzz/picture_fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = picturefuzz::WriteInput(data, size, ".bmp");
  if (path.empty()) return 0;
  CDib dib;
  if (dib.LoadBitmapFile(path.c_str()) != 1) {
    if (dib.GetBits() != nullptr || dib.GetPalette() != nullptr) std::abort();
    return 0;
  }
  if (dib.GetBytesPerPixel() != 1 || dib.GetColorCount() != 256 || dib.GetWidth() < 1 || dib.GetHeight() < 1 ||
      dib.GetAlignedWidth() < dib.GetWidth()) {
    std::abort();
  }
  unsigned sum = 0;
  for (int i = 0; i < dib.GetColorCount(); ++i) sum += dib.GetPalette()[i].rgbRed;
  const size_t bytes = static_cast<size_t>(dib.GetAlignedWidth()) * dib.GetHeight();
  for (size_t i = 0; i < bytes; ++i) sum += dib.GetBits()[i];

  CDib copy;
  if (copy.CreateSameSizedBitmap(dib) != 1) std::abort();
  const int x = size > 0 ? static_cast<int8_t>(data[size - 1]) : 0;
  const int y = size > 1 ? static_cast<int8_t>(data[size - 2]) : 0;
  copy.PasteBitmap(dib, x, y, x & 1);
  sum += copy.GetBits()[bytes - 1];
  volatile unsigned keep = sum;
  (void)keep;
  return 0;
}
