/*
 * Encodes a canvas in memory as a JPEG, a palette PNG or an 8-bit BMP. The two palette formats
 * first map each pixel to its nearest palette entry through ToPaletteIndices; EncodeIndexedPng
 * takes ready indices instead and writes them unchanged. Errors inside libjpeg and libpng come
 * back by a long jump to the encoder that made the call, which then returns an empty vector.
 */
#include "demo/generator/picture_files.h"

// jpeglib.h wants FILE and size_t declared first.
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <png.h>

#include <csetjmp>

namespace demogen {
namespace {

// Six levels a channel, 51 apart, run exactly from 0 to 255 and give 216 colours, which leaves 40
// of the 256 palette entries for greys.
constexpr int kCubeSteps = 6;
constexpr int kCubeColours = kCubeSteps * kCubeSteps * kCubeSteps;
constexpr int kBmpFileHeader = 14;
constexpr int kBmpInfoHeader = 40;

// Low byte first, the order of BMP fields; Put32 keeps it by writing the low half before the high
// half.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// libjpeg reports errors through a callback that must not return.
struct JpegError {
  // Must stay the first member: libjpeg holds a pointer to the manager alone, and OnJpegError
  // casts that pointer back to the whole struct.
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};
void OnJpegError(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1); }

void OnPngWrite(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}
// Memory needs no flushing, but a function must be given: with none, libpng falls back to its own,
// which takes the io pointer for a FILE.
void OnPngFlush(png_structp) {}

}  // namespace

// Built on first use and shared from then on. Cube colour (r, g, b), in steps from 0 to 5, sits at
// r * 36 + g * 6 + b, and the greys start at 216.
const Palette& GeneralPalette() {
  static const Palette palette = [] {
    Palette p{};
    int i = 0;
    for (int r = 0; r < kCubeSteps; ++r) {
      for (int g = 0; g < kCubeSteps; ++g) {
        for (int b = 0; b < kCubeSteps; ++b) {
          p[i++] = {static_cast<uint8_t>(r * 51), static_cast<uint8_t>(g * 51), static_cast<uint8_t>(b * 51)};
        }
      }
    }
    const int greys = 256 - kCubeColours;
    for (int k = 0; k < greys; ++k) {
      // Dividing by 39 makes the 40 greys reach both ends: k 0 gives 0, k 1 gives 6 and k 39 gives
      // 255. Black and white are therefore in the palette twice.
      const auto v = static_cast<uint8_t>(k * 255 / (greys - 1));
      p[i++] = {v, v, v};
    }
    return p;
  }();
  return palette;
}

std::vector<uint8_t> ToPaletteIndices(const Canvas& canvas, const Palette& palette) {
  std::vector<uint8_t> out(static_cast<size_t>(canvas.Width()) * canvas.Height());
  // Pictures hold few colours; remember the last answer.
  int lastKey = -1;
  uint8_t lastIndex = 0;
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      const Colour c = canvas.At(x, y);
      const int key = (c.r << 16) | (c.g << 8) | c.b;
      // The key starts at -1, which no 24-bit colour equals, so the first pixel is always searched
      // for.
      if (key != lastKey) {
        int best = 0;
        long bestDistance = -1;
        for (int i = 0; i < 256; ++i) {
          const long dr = c.r - palette[i].r, dg = c.g - palette[i].g, db = c.b - palette[i].b;
          const long d = dr * dr * 3 + dg * dg * 4 + db * db * 2;
          // Being strict, the comparison gives a tie to the lowest index: in the general palette
          // white becomes 215, the end of the cube, and not 255.
          if (bestDistance < 0 || d < bestDistance) {
            bestDistance = d;
            best = i;
          }
        }
        lastKey = key;
        lastIndex = static_cast<uint8_t>(best);
      }
      out[static_cast<size_t>(y) * canvas.Width() + x] = lastIndex;
    }
  }
  return out;
}

std::vector<uint8_t> EncodeJpeg(const Canvas& canvas, int quality, bool fullChroma) {
  jpeg_compress_struct info{};
  JpegError error{};
  info.err = jpeg_std_error(&error.manager);
  // The standard handler ends the process on an error; this one jumps back to the setjmp below,
  // which must come before the first libjpeg call that can fail.
  error.manager.error_exit = OnJpegError;
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  if (setjmp(error.jump) != 0) {
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return {};
  }
  jpeg_create_compress(&info);
  // With a null buffer libjpeg allocates the memory itself and settles the size in
  // jpeg_finish_compress, so the bytes are copied after that call and the buffer is released with
  // free.
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(canvas.Width());
  info.image_height = static_cast<JDIMENSION>(canvas.Height());
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  if (fullChroma) {
    // Must follow jpeg_set_defaults, which sets up the components with chroma halved both ways.
    for (int c = 0; c < info.num_components; ++c) {
      info.comp_info[c].h_samp_factor = 1;
      info.comp_info[c].v_samp_factor = 1;
    }
  }
  jpeg_start_compress(&info, TRUE);
  const std::vector<uint8_t>& pixels = canvas.Pixels();
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(pixels.data() + static_cast<size_t>(info.next_scanline) * canvas.Width() * 3);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  std::vector<uint8_t> out(buffer, buffer + size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return out;
}

std::vector<uint8_t> EncodePalettePng(const Canvas& canvas, const Palette& palette) {
  return EncodeIndexedPng(ToPaletteIndices(canvas, palette), canvas.Width(), canvas.Height(), palette);
}

std::vector<uint8_t> EncodeIndexedPng(const std::vector<uint8_t>& indices, int width, int height,
                                      const Palette& palette) {
  // png_write_row reads width bytes for each row, so a vector of another size would be read past
  // its end or leave pixels out.
  if (width <= 0 || height <= 0 || indices.size() != static_cast<size_t>(width) * height) return {};
  std::vector<uint8_t> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return {};
  png_infop info = png_create_info_struct(png);
  if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return {};
  }
  png_set_write_fn(png, &out, OnPngWrite, OnPngFlush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color entries[256];
  for (int i = 0; i < 256; ++i) entries[i] = {palette[i].r, palette[i].g, palette[i].b};
  png_set_PLTE(png, info, entries, 256);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) png_write_row(png, indices.data() + static_cast<size_t>(y) * width);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

std::vector<uint8_t> EncodeBmp8(const Canvas& canvas, const Palette& palette) {
  const std::vector<uint8_t> indices = ToPaletteIndices(canvas, palette);
  const uint32_t width = static_cast<uint32_t>(canvas.Width());
  const uint32_t height = static_cast<uint32_t>(canvas.Height());
  // BMP rows are padded to a multiple of 4 bytes: a width of 5 gives a stride of 8, with 3 zero
  // bytes after each row.
  const uint32_t stride = (width + 3) & ~3u;
  // The pixels start after both headers and 256 entries of 4 bytes: 14 + 40 + 1024 = 1078.
  const uint32_t dataOffset = kBmpFileHeader + kBmpInfoHeader + 256 * 4;
  const uint32_t imageSize = stride * height;
  std::vector<uint8_t> out;
  out.reserve(dataOffset + imageSize);
  out.push_back('B');
  out.push_back('M');
  Put32(out, dataOffset + imageSize);
  Put32(out, 0);
  Put32(out, dataOffset);
  Put32(out, kBmpInfoHeader);
  Put32(out, width);
  Put32(out, height);  // positive: rows bottom first
  Put16(out, 1);       // planes
  Put16(out, 8);       // bits a pixel
  Put32(out, 0);       // no compression
  Put32(out, imageSize);
  Put32(out, 2835);  // 72 pixels an inch
  Put32(out, 2835);
  Put32(out, 256);  // colours used
  Put32(out, 0);
  // Palette entries are stored blue first, with a fourth byte of 0.
  for (const Colour& c : palette) {
    out.push_back(c.b);
    out.push_back(c.g);
    out.push_back(c.r);
    out.push_back(0);
  }
  for (uint32_t row = 0; row < height; ++row) {
    // The file's first row is the canvas's last, to match the positive height in the header.
    const uint8_t* src = indices.data() + static_cast<size_t>(height - 1 - row) * width;
    out.insert(out.end(), src, src + width);
    out.insert(out.end(), stride - width, 0);
  }
  return out;
}

}  // namespace demogen
