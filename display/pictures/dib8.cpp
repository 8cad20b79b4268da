// CDib8's life and accessors, and the LODCDib blocks for printing. The PNG
// reader is in dib8_png.cpp.
#include "display/pictures/dib8.h"

#include <cstring>
#include <string>

#include "display/pictures/picture_paths.h"
#include "display/pictures/picture_report.h"
#include "platform/files.h"
#include "common/message_box.h"
#include "common/utilities.h"

namespace {

// Manages an 8-bit picture as two blocks, one for the header with its colour table and one for the
// pixels, and builds similar separate blocks for callers. Loading resolves the name to a path,
// opens the file and hands it to the PNG reader, which fills the private fields and calls back for
// the colour table. Rows are padded to a multiple of 4 bytes, so a width of 5 takes 8.
int AlignedRow(int width) { return (width + 3) & ~3; }

// A null source or negative count gives an all-black table, and triples past kPaletteColors are
// ignored.
void FillColorTable(RgbQuad* table, const uint8_t* rgbTriples, int count) {
  if (!rgbTriples || count < 0) count = 0;
  for (int i = 0; i < kPaletteColors; ++i) {
    table[i] = RgbQuad{};
    if (i < count) {
      table[i].rgbRed = rgbTriples[i * 3];
      table[i].rgbGreen = rgbTriples[i * 3 + 1];
      table[i].rgbBlue = rgbTriples[i * 3 + 2];
    }
  }
}

}  // namespace

CDib8::CDib8() = default;

CDib8::CDib8(const char* name) { LoadFromDataPath(name); }

CDib8::~CDib8() { Free(); }

// mInfoHeader and mColorTable point into mBmInfo, so they are cleared, not freed; the null header
// also makes width and height read as 0.
void CDib8::Free() {
  FreeMemory(mBmInfo);
  FreeMemory(mBits);
  mBmInfo = nullptr;
  mInfoHeader = nullptr;
  mColorTable = nullptr;
  mBits = nullptr;
  mAlignedWidth = 0;
  mWidth = 0;
}

int CDib8::LoadFromDataPath(const char* name) {
  const std::string path = PicturePath(name);
  return LoadPNGFile(path.c_str());
}

int CDib8::LoadPNGFile(const char* path) {
  if (!path) path = "";
  FILE* file = platform::OpenFile(path, "rb");
  if (!file) {
    ReportPictureFailure("Error OPEN-ing PNG pFile\n", path);
    return 0;
  }
  // The reader empties the picture only after the signature check, so a file that cannot be opened
  // leaves an earlier picture in place.
  const int result = LODCDib8::LoadPNGFile(this, file, path);
  std::fclose(file);
  return result;
}

void CDib8::GetPNGPalette(CDib8* picture, const uint8_t* rgbTriples, int count) {
  // The header block must be attached first; without a colour table the call does nothing.
  if (!picture || !picture->mColorTable) return;
  FillColorTable(picture->mColorTable, rgbTriples, count);
}

int CDib8::GetWidth() const { return mInfoHeader ? mInfoHeader->biWidth : 0; }

int CDib8::GetHeight() const { return mInfoHeader ? mInfoHeader->biHeight : 0; }

int CDib8::GetPixel(int x, int y) const {
  // The column is checked against the true width, so padding bytes count as outside. A result of 0
  // can also be a real index.
  if (!mBits || x < 0 || y < 0 || x >= mWidth || y >= GetHeight()) return 0;
  return mBits[static_cast<size_t>(y) * static_cast<size_t>(mAlignedWidth) + static_cast<size_t>(x)];
}

namespace LODCDib {

uint8_t* MakeAlignedBitmap(int width, int height, const uint8_t* source, int flip, int sourceAligned) {
  if (!source || width <= 0 || height <= 0) return nullptr;
  const size_t aligned = static_cast<size_t>(AlignedRow(width));
  auto* block = static_cast<uint8_t*>(AllocMemoryEx(GMEM_ZEROINIT, aligned * static_cast<size_t>(height),
                                                    "LODCDib::MakeAlignedBitmap"));
  if (!block) {
    ShowMessageBox("CDib:MakeAlignedBitmap() out of memory");
    return nullptr;
  }
  // This is both the bytes copied and the source's step: for width 5 it is 8 with aligned source
  // rows, else 5. An aligned source must therefore hold its padding on the last row too.
  const size_t copy = sourceAligned ? aligned : static_cast<size_t>(width);
  for (int i = 0; i < height; ++i) {
    const int row = flip ? height - 1 - i : i;
    std::memcpy(block + static_cast<size_t>(row) * aligned, source + static_cast<size_t>(i) * copy, copy);
  }
  return block;
}

uint8_t* CreateInfoeHeader(int width, int height, const uint8_t* rgbPalette, int paletteCount) {
  auto* block = static_cast<uint8_t*>(AllocMemory(kBitmapInfo256Bytes, "LODCDib::CreateInfoeHeader"));
  if (!block) return nullptr;
  BitmapInfoHeader header;
  header.biWidth = width;
  header.biHeight = height;
  header.biBitCount = 8;
  header.biCompression = BI_RGB;
  header.biSizeImage = static_cast<uint32_t>(width) * static_cast<uint32_t>(height);
  header.biClrUsed = kPaletteColors;
  header.biClrImportant = kPaletteColors;
  std::memcpy(block, &header, sizeof header);
  RgbQuad table[kPaletteColors];
  FillColorTable(table, rgbPalette, paletteCount);
  std::memcpy(block + kBitmapInfoHeaderBytes, table, sizeof table);
  return block;
}

}  // namespace LODCDib
