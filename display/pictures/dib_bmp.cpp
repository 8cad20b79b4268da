// CDib::LoadBitmapFile: a 256-colour BMP file held as it lies on disk.
// Everything after the 14-byte file header goes into one block: the
// information header, the colour table and the pixel rows (bottom row
// first, each (width + 3) & ~3 bytes).
#include <cstdio>
#include <cstring>
#include <string>

#include "display/pictures/dib.h"
#include "display/pictures/picture_report.h"
#include "platform/files.h"
#include "common/utilities.h"

namespace {

// No picture of the program comes near this; it bounds what a header can
// ask for.
constexpr int32_t kMaxBitmapSide = 16384;

template <typename T>
T ReadField(const uint8_t* bytes, size_t offset) {
  T value;
  std::memcpy(&value, bytes + offset, sizeof value);
  return value;
}

BitmapFileHeader ParseFileHeader(const uint8_t* bytes) {
  BitmapFileHeader h;
  h.bfType = ReadField<uint16_t>(bytes, 0);
  h.bfSize = ReadField<uint32_t>(bytes, 2);
  h.bfReserved1 = ReadField<uint16_t>(bytes, 6);
  h.bfReserved2 = ReadField<uint16_t>(bytes, 8);
  h.bfOffBits = ReadField<uint32_t>(bytes, 10);
  return h;
}

// The length of an open file, -1 when it cannot be told.
long FileLength(FILE* file) {
  if (std::fseek(file, 0, SEEK_END) != 0) return -1;
  const long length = std::ftell(file);
  if (std::fseek(file, kBitmapFileHeaderBytes, SEEK_SET) != 0) return -1;
  return length;
}

// The layout of a 256-colour picture in the block (offsets from the
// block's start, which is file offset 14), or false when the file is not
// one: a known information header, one plane, 8 bits, no compression, 256
// colours, a positive size within bounds, and the colour table and every
// pixel row inside the file.
struct BitmapLayout {
  size_t paletteOffset = 0;
  size_t pixelOffset = 0;
  int width = 0;
  int height = 0;
  int rowLength = 0;
};

bool CheckBitmap(const BitmapFileHeader& file, const uint8_t* block, size_t blockSize, BitmapLayout* layout) {
  if (blockSize < kBitmapInfoHeaderBytes) return false;
  // The information header and its later versions, which begin alike.
  const uint32_t infoSize = ReadField<uint32_t>(block, 0);
  if (infoSize != 40 && infoSize != 52 && infoSize != 56 && infoSize != 108 && infoSize != 124) return false;
  if (infoSize > blockSize) return false;
  BitmapInfoHeader info;
  std::memcpy(&info, block, sizeof info);
  if (info.biPlanes != 1 || info.biBitCount != 8 || info.biCompression != BI_RGB) return false;
  const uint32_t colors = info.biClrUsed == 0 ? (1u << info.biBitCount) : info.biClrUsed;
  if (colors != kPaletteColors) return false;
  if (info.biWidth <= 0 || info.biWidth > kMaxBitmapSide) return false;
  if (info.biHeight <= 0 || info.biHeight > kMaxBitmapSide) return false;

  const size_t paletteOffset = infoSize;
  const size_t paletteEnd = paletteOffset + kPaletteColors * sizeof(RgbQuad);
  // The pixels start where the file header says; they may not overlap the
  // headers or the colour table.
  if (file.bfOffBits < kBitmapFileHeaderBytes) return false;
  const size_t pixelOffset = file.bfOffBits - kBitmapFileHeaderBytes;
  if (pixelOffset < paletteEnd) return false;
  const int rowLength = (info.biWidth + 3) & ~3;
  const size_t pixelBytes = static_cast<size_t>(rowLength) * static_cast<size_t>(info.biHeight);
  if (pixelOffset > blockSize || blockSize - pixelOffset < pixelBytes) return false;

  layout->paletteOffset = paletteOffset;
  layout->pixelOffset = pixelOffset;
  layout->width = info.biWidth;
  layout->height = info.biHeight;
  layout->rowLength = rowLength;
  return true;
}

void ShowNotABitmap(const char* path) { ReportPictureFailure("LoadBitmapFile - Not a bitmap file: ", path); }

}  // namespace

int CDib::LoadBitmapFile(const char* path) {
  ResetFields();
  if (!path) path = "";
  const platform::UniqueFile file(platform::OpenFile(path, "rb"));
  if (!file) {
    ReportPictureFailure("LoadBitmapFile - File not found: ", path);
    return 0;
  }
  uint8_t headerBytes[kBitmapFileHeaderBytes];
  if (std::fread(headerBytes, 1, sizeof headerBytes, file.get()) != sizeof headerBytes) {
    ShowNotABitmap(path);
    return 0;
  }
  const BitmapFileHeader header = ParseFileHeader(headerBytes);
  const long length = FileLength(file.get());
  if (header.bfType != kBitmapFileType || length < kBitmapFileHeaderBytes + long{kBitmapInfoHeaderBytes}) {
    ShowNotABitmap(path);
    return 0;
  }

  const size_t blockSize = static_cast<size_t>(length) - kBitmapFileHeaderBytes;
  auto* block = static_cast<uint8_t*>(AllocMemory(blockSize, "LoadBitmapFile"));
  if (!block) {
    ReportPictureFailure("LoadBitmapFile - Out of memory: ", path);
    return 0;
  }
  BitmapLayout layout;
  if (std::fread(block, 1, blockSize, file.get()) != blockSize ||
      !CheckBitmap(header, block, blockSize, &layout)) {
    FreeMemory(block);
    ShowNotABitmap(path);
    return 0;
  }

  mBlock = block;
  mBlockSize = blockSize;
  mPalette = reinterpret_cast<const RgbQuad*>(block + layout.paletteOffset);
  mBits = block + layout.pixelOffset;
  mColorCount = kPaletteColors;
  mBytesPerPixel = 1;
  mWidth = layout.width;
  mHeight = layout.height;
  mAlignedWidth = layout.rowLength;
  return 1;
}
