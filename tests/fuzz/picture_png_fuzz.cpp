// Fuzz target of palette PNG pictures: the file loaded into a CDib8 through
// libpng, every pixel read through GetPixel (and some outside), the colour
// table read, and the printing blocks made from the picture.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "display/pictures/dib8.h"
#include "common/utilities.h"
#include "tests/fuzz/picture_fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = picturefuzz::WriteInput(data, size, ".png");
  if (path.empty()) return 0;
  CDib8 dib;
  if (dib.LoadPNGFile(path.c_str()) != 1) {
    if (dib.GetBits() != nullptr || dib.GetWidth() != 0) std::abort();
    return 0;
  }
  const int width = dib.GetWidth();
  const int height = dib.GetHeight();
  if (width < 1 || height < 1 || dib.GetAlignedWidth() != ((width + 3) & ~3)) std::abort();
  unsigned sum = 0;
  for (int y = -1; y <= height; ++y)
    for (int x = -1; x <= dib.GetAlignedWidth(); ++x) sum += static_cast<unsigned>(dib.GetPixel(x, y));
  for (int i = 0; i < 256; ++i) sum += dib.GetColorTable()[i].rgbGreen;

  MemoryBlock aligned(LODCDib::MakeAlignedBitmap(width, height, dib.GetBits(), 1, 1));
  MemoryBlock info(LODCDib::CreateInfoeHeader(width, height, nullptr, 0));
  if (!aligned || !info) std::abort();
  sum += static_cast<const uint8_t*>(aligned.get())[0];
  volatile unsigned keep = sum;
  (void)keep;
  return 0;
}
