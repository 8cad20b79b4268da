// Decoding 640x480 baseline pictures to 16-bit 5-6-5 rows: this decoder
// against libjpeg-turbo (accurate integer IDCT, RGB565 without dithering)
// on the same in-memory files. Prints the ratio of times, ours / theirs,
// against libjpeg-turbo with upsampling by replication (the same work as
// ours) and with its default smooth upsampling.
#include <benchmark/benchmark.h>

#include "bench/ratio_reporter.h"
#include <jpeglib.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "display/jpeg/jpeg_decoder.h"
#include "display/jpeg/jpeg_header.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kQuality = 85;

// Photo-like: smooth shading of several low frequencies, a few objects
// with hard edges, fine texture and a little sensor noise.
std::vector<uint8_t> PhotoLikePicture() {
  std::vector<uint8_t> rgb(static_cast<size_t>(kWidth) * kHeight * 3);
  uint32_t state = 12345;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      state = state * 1664525u + 1013904223u;
      const double noise = static_cast<double>(state >> 24) / 32.0 - 4.0;
      const double fx = x / static_cast<double>(kWidth);
      const double fy = y / static_cast<double>(kHeight);
      double sky = 150 + 60 * std::sin(fx * 3.1 + fy * 1.7) + 30 * std::cos(fy * 5.3);
      double texture = 12 * std::sin(x * 0.21 + std::sin(y * 0.05) * 3) * std::cos(y * 0.17);
      double r = sky + texture;
      double g = sky * 0.9 + 20 * std::sin(fx * 7.0) + texture;
      double b = 255 - sky * 0.6 + 25 * std::cos(fx * 4.0 + fy * 6.0);
      const double dx = x - 400;
      const double dy = y - 260;
      if (dx * dx + dy * dy < 110 * 110) {  // a ball
        const double shade = 1.0 - std::sqrt(dx * dx + dy * dy) / 140.0;
        r = 220 * shade + 20;
        g = 60 * shade + 10;
        b = 40 * shade + 10;
      }
      if (x > 60 && x < 220 && y > 300 && y < 460) {  // a box with stripes
        r = 90 + ((x / 9) % 2) * 60;
        g = 140 + texture;
        b = 70;
      }
      const double channels[3] = {r + noise, g + noise, b + noise};
      for (int c = 0; c < 3; ++c) {
        const long v = std::lround(channels[c]);
        rgb[(static_cast<size_t>(y) * kWidth + x) * 3 + c] = static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
      }
    }
  }
  return rgb;
}

std::vector<uint8_t> EncodePicture(int h1, int v1) {
  static const std::vector<uint8_t> rgb = PhotoLikePicture();
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &out, &size);
  info.image_width = kWidth;
  info.image_height = kHeight;
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, kQuality, TRUE);
  info.comp_info[0].h_samp_factor = h1;
  info.comp_info[0].v_samp_factor = v1;
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<uint8_t*>(rgb.data()) + static_cast<size_t>(info.next_scanline) * kWidth * 3;
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::vector<uint8_t> file(out, out + size);
  std::free(out);
  return file;
}

const std::vector<uint8_t>& Picture(bool subsampled) {
  static const std::vector<uint8_t> s420 = EncodePicture(2, 2);
  static const std::vector<uint8_t> s444 = EncodePicture(1, 1);
  return subsampled ? s420 : s444;
}

// Places rows in a 640x480 16-bit picture, as the raster library's sink
// puts them on a buffer.
class BufferSink : public jpeg::RowSink {
 public:
  BufferSink() : pixels_(static_cast<size_t>(kWidth) * kHeight * 2) {}
  void PutRow(int row, const uint8_t* pixels, int width) override {
    std::memcpy(pixels_.data() + static_cast<size_t>(row) * kWidth * 2, pixels, static_cast<size_t>(width) * 2);
  }
  const uint8_t* Pixels() const { return pixels_.data(); }

 private:
  std::vector<uint8_t> pixels_;
};

void Ours(benchmark::State& state, bool subsampled) {
  const std::vector<uint8_t>& file = Picture(subsampled);
  uint8_t record[jpeg::kHeaderRecordBytes] = {};
  jpeg::MemorySource headerSource(file);
  if (jpeg::ReadHeaderRecord(headerSource, record) != jpeg::kHeaderOk) state.SkipWithError("header");
  std::vector<uint8_t> work(static_cast<size_t>(jpeg::StripBytesFromHeaderRecord(record)));
  jpeg::Decoder decoder;
  decoder.SetWorkArea(work.data(), work.size());
  BufferSink sink;
  for (auto _ : state) {
    jpeg::MemorySource source(file);
    if (decoder.Decode(source, jpeg::OutputFormat::kRgb565, sink) != jpeg::kLoadOk) state.SkipWithError("decode");
    benchmark::DoNotOptimize(sink.Pixels());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(file.size()));
}

void Libjpeg(benchmark::State& state, bool subsampled, bool smooth) {
  const std::vector<uint8_t>& file = Picture(subsampled);
  std::vector<uint8_t> pixels(static_cast<size_t>(kWidth) * kHeight * 2);
  for (auto _ : state) {
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, file.data(), static_cast<unsigned long>(file.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB565;
    info.dct_method = JDCT_ISLOW;
    info.dither_mode = JDITHER_NONE;
    info.do_fancy_upsampling = smooth ? TRUE : FALSE;
    jpeg_start_decompress(&info);
    while (info.output_scanline < info.output_height) {
      JSAMPROW row = pixels.data() + static_cast<size_t>(info.output_scanline) * kWidth * 2;
      jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    benchmark::DoNotOptimize(pixels.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(file.size()));
}

BENCHMARK_CAPTURE(Ours, s420, true);
BENCHMARK_CAPTURE(Libjpeg, s420_replicated, true, false);
BENCHMARK_CAPTURE(Libjpeg, s420_smooth, true, true);
BENCHMARK_CAPTURE(Ours, s444, false);
BENCHMARK_CAPTURE(Libjpeg, s444, false, false);

}  // namespace

int main(int argc, char** argv) {
  return benchsupport::RunWithRatios(argc, argv, [](const benchsupport::RatioReporter& r) {
    std::printf("\nours / libjpeg-turbo (aim: at most 2.0)\n");
    r.PrintRatio("Ours/s420", "Libjpeg/s420_replicated");
    r.PrintRatio("Ours/s420", "Libjpeg/s420_smooth");
    r.PrintRatio("Ours/s444", "Libjpeg/s444");
  });
}
