// LODCDib8::LoadPNGFile: an 8-bit palette picture through libpng. Palette
// pictures of 1, 2 and 4 bits are expanded to one index a byte; any other
// colour type is refused, as its pixels are no palette indices.
//
// libpng reports errors by calling our error function, which jumps back to
// the setjmp of the step that was running. Each step is a function of its
// own holding only plain locals, so the jump skips no destructor; what must
// be freed is owned by the caller, outside the jump.
#include <png.h>

#include <csetjmp>
#include <cstring>
#include <string>
#include <vector>

#include "display/pictures/dib8.h"
#include "common/debug_log.h"
#include "common/message_box.h"
#include "common/utilities.h"

static_assert(sizeof(png_color) == 3, "the palette is read as RGB triples");

namespace {

constexpr int kSignatureBytes = 4;
// Pictures above this size either way are refused: none of the program's
// comes near it, and it bounds the pixel block a header can ask for.
constexpr png_uint_32 kMaxPngSide = 8192;

// The last libpng error, for the message.
std::string& LastPngError() {
  static std::string error;
  return error;
}

void OnPngError(png_structp png, png_const_charp message) {
  LastPngError() = message ? message : "";
  LogLine("libpng error: ", LastPngError());
  png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp message) { LogLine("libpng warning: ", message ? message : ""); }

// The read structures, destroyed on every way out.
struct PngReader {
  png_structp png = nullptr;
  png_infop info = nullptr;
  png_infop endInfo = nullptr;
  ~PngReader() {
    if (png) png_destroy_read_struct(&png, info ? &info : nullptr, endInfo ? &endInfo : nullptr);
  }
};

struct PngHeader {
  png_uint_32 width = 0;
  png_uint_32 height = 0;
  int bitDepth = 0;  // after expansion
  int colorType = 0;
  size_t rowBytes = 0;
};

bool ReadHeader(png_structp png, png_infop info, FILE* file, PngHeader* header) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, file);
  png_set_sig_bytes(png, kSignatureBytes);
  png_set_user_limits(png, kMaxPngSide, kMaxPngSide);
  png_read_info(png, info);
  if (png_get_bit_depth(png, info) < 8) png_set_packing(png);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  header->width = png_get_image_width(png, info);
  header->height = png_get_image_height(png, info);
  header->bitDepth = png_get_bit_depth(png, info);
  header->colorType = png_get_color_type(png, info);
  header->rowBytes = png_get_rowbytes(png, info);
  return true;
}

bool ReadRows(png_structp png, png_bytepp rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_image(png, rows);
  return true;
}

bool ReadEnd(png_structp png, png_infop endInfo) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_end(png, endInfo);
  return true;
}

void ShowReadError(const char* path) {
  const std::string message = std::string("Error READ-ing PNG file\n") + path + "\n" + LastPngError();
  ShowMessageBox(message.c_str());
}

}  // namespace

namespace LODCDib8 {

int LoadPNGFile(CDib8* picture, FILE* file, const char* path) {
  if (!picture || !file) return 0;
  if (!path) path = "";
  uint8_t signature[kSignatureBytes];
  if (std::fread(signature, 1, kSignatureBytes, file) != kSignatureBytes) {
    ShowMessageBox("Error READ-ing PNG signature bytes\n");
    return 0;
  }
  if (png_sig_cmp(signature, 0, kSignatureBytes) != 0) {
    ShowMessageBox("Error READ-ing PNG bytes to check\n");
    return 0;
  }

  PngReader reader;
  reader.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning);
  if (!reader.png) {
    ShowMessageBox("Failed to get ptr for PNG structure");
    return 0;
  }
  reader.info = png_create_info_struct(reader.png);
  if (!reader.info) {
    ShowMessageBox("Failed to alloc/initialize memory for image info");
    return 0;
  }
  reader.endInfo = png_create_info_struct(reader.png);
  if (!reader.endInfo) {
    ShowMessageBox("Failed to END create info struct");
    return 0;
  }

  // From here a failure leaves the picture empty.
  picture->Free();
  PngHeader header;
  LastPngError().clear();
  if (!ReadHeader(reader.png, reader.info, file, &header)) {
    ShowReadError(path);
    return 0;
  }
  png_colorp palette = nullptr;
  int paletteCount = 0;
  const bool hasPalette = png_get_PLTE(reader.png, reader.info, &palette, &paletteCount) != 0;
  const int width = static_cast<int>(header.width);
  const int height = static_cast<int>(header.height);
  if (header.colorType != PNG_COLOR_TYPE_PALETTE || !hasPalette || header.bitDepth != 8 ||
      header.rowBytes != header.width) {
    ShowMessageBox("Failed to get PNG palette");
    return 0;
  }

  picture->mBmInfo = static_cast<uint8_t*>(AllocMemoryEx(GMEM_ZEROINIT, CDib8::kBmInfoBytes, "CDib8::mBmInfo"));
  if (!picture->mBmInfo) {
    ShowMessageBox("CDib8::Failed to allocate memory for mBmInfo.");
    return 0;
  }
  picture->mInfoHeader = reinterpret_cast<BitmapInfoHeader*>(picture->mBmInfo);
  picture->mColorTable = reinterpret_cast<RgbQuad*>(picture->mBmInfo + kBitmapInfoHeaderBytes);
  BitmapInfoHeader info;
  info.biWidth = width;
  info.biHeight = height;
  info.biBitCount = static_cast<uint16_t>(header.bitDepth);
  info.biCompression = BI_RGB;
  info.biSizeImage = header.width * header.height;
  info.biClrUsed = kPaletteColors;
  info.biClrImportant = kPaletteColors;
  *picture->mInfoHeader = info;
  CDib8::GetPNGPalette(picture, reinterpret_cast<const uint8_t*>(palette), paletteCount);

  // Rows are read straight into the pixel block, top row first; the
  // padding up to the aligned row length stays 0.
  const int alignedWidth = (width + 3) & ~3;
  const size_t rowStride = static_cast<size_t>(alignedWidth);
  picture->mBits = static_cast<uint8_t*>(
      AllocMemoryEx(GMEM_ZEROINIT, rowStride * static_cast<size_t>(height), "CDib8::LoadPNGFile"));
  if (!picture->mBits) {
    picture->Free();
    return 0;
  }
  picture->mAlignedWidth = alignedWidth;
  picture->mWidth = width;
  std::vector<png_bytep> rows(static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) rows[static_cast<size_t>(y)] = picture->mBits + static_cast<size_t>(y) * rowStride;
  if (!ReadRows(reader.png, rows.data()) || !ReadEnd(reader.png, reader.endInfo)) {
    picture->Free();
    ShowReadError(path);
    return 0;
  }
  return 1;
}

}  // namespace LODCDib8
