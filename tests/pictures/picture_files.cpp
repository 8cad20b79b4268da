/*
 * Builds small JPEG, BMP and PNG files in memory from a spec, so that tests need no stored
 * pictures. Pixel values follow from the spec and the position, with a fixed seed for the JPEG
 * noise, so equal specs give equal pixels. JPEG sources go through the shared encoder, and its
 * decoder supplies the reference colours. For BMP and PNG the index functions used by the writers
 * can be called again to get the expected value at a position. WriteBytes puts finished bytes on
 * disk.
 */
#include "tests/pictures/picture_files.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <utility>

#include "tests/support/jpeg_files.h"

namespace picturetest {

// Creates missing parent folders and replaces an existing file. Binary mode keeps line-end bytes
// from being translated on Windows.
void WriteBytes(const std::filesystem::path& path, const Bytes& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// ---- JPEG ---------------------------------------------------------------

Bytes SourcePixels(const JpegSpec& spec) {
  const int n = spec.components;
  Bytes pixels(static_cast<size_t>(spec.width) * spec.height * n);
  // Starts afresh in each call, which makes the noise repeatable; the unsigned arithmetic below
  // wraps by definition.
  uint32_t state = 7;
  for (int y = 0; y < spec.height; ++y) {
    for (int x = 0; x < spec.width; ++x) {
      uint8_t* p = &pixels[(static_cast<size_t>(y) * spec.width + x) * n];
      if (spec.flat) {
        for (int c = 0; c < n; ++c) p[c] = spec.flatRgb[c];
        continue;
      }
      state = state * 1664525u + 1013904223u;
      // Takes the top byte, as the low bits of such a generator repeat quickly. The result runs
      // from -12 to 11, and the clamp below keeps sums such as 255 + 11 in range.
      const int noise = static_cast<int>((state >> 24) % 24) - 12;
      // Gradients across and down, and a bright box with hard edges, so
      // that orientation errors and colour swaps both show.
      int v[3] = {x * 255 / std::max(1, spec.width - 1), y * 255 / std::max(1, spec.height - 1),
                  255 - (x + y) * 255 / std::max(1, spec.width + spec.height - 2)};
      if (x < spec.width / 3 && y < spec.height / 3) v[0] = v[1] = v[2] = 240;
      for (int c = 0; c < n; ++c) p[c] = static_cast<uint8_t>(std::clamp(v[c] + noise, 0, 255));
    }
  }
  return pixels;
}

Bytes EncodeJpeg(const JpegSpec& spec) {
  testsupport::JpegSettings settings;
  settings.components = spec.components;
  settings.quality = spec.quality;
  settings.h[0] = spec.h1;
  settings.v[0] = spec.v1;
  settings.progressive = spec.progressive;
  return testsupport::EncodeJpeg(SourcePixels(spec), spec.width, spec.height, settings);
}

// A failed decode gives a default RgbPicture, so check the size before reading pixels.
RgbPicture DecodeJpegRgb(const Bytes& jpeg) {
  testsupport::DecodedJpeg decoded = testsupport::DecodeJpeg(jpeg, testsupport::JpegOutput::kRgb);
  RgbPicture picture;
  if (!decoded.ok) return picture;
  picture.width = decoded.width;
  picture.height = decoded.height;
  picture.rgb = std::move(decoded.samples);
  return picture;
}

// ---- BMP ----------------------------------------------------------------

namespace {

// Copies bytes because offsets such as 2 and 10 are not aligned for a uint32_t. Callers name T to
// fix the field's width, and the field must lie inside the block.
template <typename T>
void Put(Bytes& bytes, size_t offset, T value) {
  std::memcpy(bytes.data() + offset, &value, sizeof value);
}

}  // namespace

uint8_t BmpIndex(int x, int y) { return static_cast<uint8_t>((x * 3 + y * 7 + 1) & 0xFF); }

// Header fields are written as the spec gives them, even if they contradict each other. The last
// one ends at byte 50, so the block must be at least that long; an infoSize of 40 gives 54 before
// palette and pixels.
Bytes MakeBmp(const BmpSpec& spec) {
  // Rounds up to a multiple of 4: a width of 6 takes 8 bytes, and the 2 padding bytes stay 0.
  const size_t rowLength = static_cast<size_t>((spec.width + 3) & ~3);
  const size_t paletteBytes = static_cast<size_t>(spec.paletteEntries) * 4;
  const size_t pixelOffset = 14 + spec.infoSize + paletteBytes + spec.gap;
  const size_t pixelBytes = rowLength * static_cast<size_t>(std::max(spec.height, 0));
  Bytes bytes(pixelOffset + pixelBytes, 0);
  Put<uint16_t>(bytes, 0, spec.magic);
  Put<uint32_t>(bytes, 2, static_cast<uint32_t>(bytes.size()));
  // The delta changes only the offset stated in the header; the pixels stay at pixelOffset.
  Put<uint32_t>(bytes, 10, static_cast<uint32_t>(static_cast<int64_t>(pixelOffset) + spec.pixelOffsetDelta));
  Put<uint32_t>(bytes, 14, spec.infoSize);
  Put<int32_t>(bytes, 18, spec.width);
  Put<int32_t>(bytes, 22, spec.height);
  Put<uint16_t>(bytes, 26, spec.planes);
  Put<uint16_t>(bytes, 28, spec.bitCount);
  Put<uint32_t>(bytes, 30, spec.compression);
  Put<uint32_t>(bytes, 34, static_cast<uint32_t>(pixelBytes));
  Put<uint32_t>(bytes, 46, spec.colorsUsed);
  for (int i = 0; i < spec.paletteEntries; ++i) {
    uint8_t* entry = bytes.data() + 14 + spec.infoSize + static_cast<size_t>(i) * 4;
    entry[0] = static_cast<uint8_t>(i / 2);    // blue
    entry[1] = static_cast<uint8_t>(255 - i);  // green
    entry[2] = static_cast<uint8_t>(i);        // red
  }
  // Rows bottom row first.
  for (int y = 0; y < spec.height; ++y) {
    uint8_t* row = bytes.data() + pixelOffset + static_cast<size_t>(spec.height - 1 - y) * rowLength;
    for (int x = 0; x < spec.width; ++x) row[x] = BmpIndex(x, y);
  }
  // Cut last, so the header still states the full size. The minimum keeps the subtraction from
  // going below zero.
  bytes.resize(bytes.size() - static_cast<size_t>(std::min<int64_t>(spec.truncateBy, bytes.size())));
  return bytes;
}

// ---- PNG ----------------------------------------------------------------

int PngIndex(const PngSpec& spec, int x, int y) {
  // Keeps indices inside both palette and bit depth: 5 entries at 2 bits give 4 levels, so (3, 2)
  // becomes 21 % 4 = 1.
  const int levels = std::min(spec.paletteEntries, 1 << spec.bitDepth);
  return (x * 5 + y * 3) % std::max(levels, 1);
}

namespace {

void AppendToBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

// Memory needs no flushing, but a null callback would make libpng use its stdio flush on the Bytes
// pointer.
void NoFlush(png_structp) {}

}  // namespace

Bytes MakePng(const PngSpec& spec) {
  Bytes out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports errors by jumping back here; the caller then gets an empty result.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return {};
  }
  png_set_write_fn(png, &out, AppendToBytes, NoFlush);
  int colorType = PNG_COLOR_TYPE_PALETTE;
  int channels = 1;
  if (spec.kind == PngKind::kGrey) colorType = PNG_COLOR_TYPE_GRAY;
  if (spec.kind == PngKind::kRgb || spec.kind == PngKind::kRgbWithPalette) {
    colorType = PNG_COLOR_TYPE_RGB;
    channels = 3;
  }
  png_set_IHDR(png, info, static_cast<png_uint_32>(spec.width), static_cast<png_uint_32>(spec.height), spec.bitDepth,
               colorType, spec.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  std::vector<png_color> palette(static_cast<size_t>(std::max(spec.paletteEntries, 1)));
  for (int i = 0; i < spec.paletteEntries; ++i) {
    palette[static_cast<size_t>(i)] = png_color{static_cast<png_byte>(255 - i), static_cast<png_byte>(i),
                                                static_cast<png_byte>((i * 7) & 0xFF)};
  }
  if (spec.kind == PngKind::kPalette || spec.kind == PngKind::kRgbWithPalette) {
    png_set_PLTE(png, info, palette.data(), spec.paletteEntries);
  }
  png_write_info(png, info);
  // The rows hold one index per byte; libpng packs them to the smaller depth.
  if (spec.bitDepth < 8) png_set_packing(png);
  const int passes = png_set_interlace_handling(png);
  std::vector<uint8_t> rows(static_cast<size_t>(spec.width) * spec.height * channels);
  for (int y = 0; y < spec.height; ++y) {
    for (int x = 0; x < spec.width; ++x) {
      for (int c = 0; c < channels; ++c) {
        rows[(static_cast<size_t>(y) * spec.width + x) * channels + c] = static_cast<uint8_t>(PngIndex(spec, x, y));
      }
    }
  }
  // Adam7 takes 7 passes, otherwise there is 1. Each pass is given every full row, and libpng
  // picks the pixels that belong to it.
  for (int pass = 0; pass < passes; ++pass) {
    for (int y = 0; y < spec.height; ++y) {
      png_write_row(png, rows.data() + static_cast<size_t>(y) * spec.width * channels);
    }
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return out;
}

}  // namespace picturetest
