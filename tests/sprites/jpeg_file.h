// Writing small JPEG files for the tests that load pictures: RGB rows top
// first, at full quality without chroma subsampling, so flat colours come
// back within a few levels.
#pragma once

#include <jpeglib.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace jpegfile {

struct Rgb8 {
  uint8_t r = 0, g = 0, b = 0;
};

inline bool WriteJpeg(const std::string& path, int width, int height, const std::vector<Rgb8>& pixels) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 100, TRUE);
  for (int c = 0; c < 3; ++c) info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
  jpeg_start_compress(&info, TRUE);
  std::vector<uint8_t> row(static_cast<size_t>(width) * 3);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Rgb8& p = pixels[static_cast<size_t>(y) * width + x];
      row[x * 3] = p.r;
      row[x * 3 + 1] = p.g;
      row[x * 3 + 2] = p.b;
    }
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return std::fclose(file) == 0;
}

// A flat picture of one colour.
inline bool WriteFlatJpeg(const std::string& path, int width, int height, Rgb8 colour) {
  return WriteJpeg(path, width, height, std::vector<Rgb8>(static_cast<size_t>(width) * height, colour));
}

}  // namespace jpegfile
