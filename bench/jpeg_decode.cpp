// Decoding 640x480 baseline pictures to 16-bit 5-6-5 rows: this decoder
// against libjpeg-turbo (accurate integer IDCT, RGB565 without dithering)
// on the same in-memory files. Prints the ratio of times, ours / theirs,
// against libjpeg-turbo with upsampling by replication (the same work as
// ours) and with its default smooth upsampling.
#include <benchmark/benchmark.h>

#include <jpeglib.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "bench/synthetic_photo.h"
#include "display/jpeg/jpeg_decoder.h"
#include "display/jpeg/jpeg_header.h"
#include "tests/support/jpeg_files.h"

namespace {

// Both decoders size their pixel buffers and step from row to row by these: at two bytes a pixel,
// a 640-pixel row takes 1280 bytes and the whole picture 614400.
constexpr int kWidth = benchsupport::kPhotoWidth;
constexpr int kHeight = benchsupport::kPhotoHeight;
constexpr int kQuality = 85;

// The photo is built once and shared, so the two encodings differ only in the first component's
// sampling factors.
std::vector<uint8_t> EncodePicture(int h1, int v1) {
  static const std::vector<uint8_t> rgb = benchsupport::SyntheticPhoto();
  testsupport::JpegSettings settings;
  settings.quality = kQuality;
  settings.h[0] = h1;
  settings.v[0] = v1;
  return testsupport::EncodeJpeg(rgb, kWidth, kHeight, settings);
}

// The first call encodes both pictures, whichever is asked for; callers fetch theirs before the
// timed loop, which keeps the encoding out of the measurement.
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
    // Row 2 starts at byte 2 * 640 * 2 = 2560. Nothing is checked here: row must lie below kHeight
    // and width must not exceed kWidth.
    std::memcpy(pixels_.data() + static_cast<size_t>(row) * kWidth * 2, pixels, static_cast<size_t>(width) * 2);
  }
  const uint8_t* Pixels() const { return pixels_.data(); }

 private:
  std::vector<uint8_t> pixels_;
};

void Ours(benchmark::State& state, bool subsampled) {
  const std::vector<uint8_t>& file = Picture(subsampled);
  // The work area's size depends on the header, so the header is read once here, and neither this
  // read nor the allocation is timed.
  uint8_t record[jpeg::kHeaderRecordBytes] = {};
  jpeg::MemorySource headerSource(file);
  if (jpeg::ReadHeaderRecord(headerSource, record) != jpeg::kHeaderOk) state.SkipWithError("header");
  std::vector<uint8_t> work(static_cast<size_t>(jpeg::StripBytesFromHeaderRecord(record)));
  jpeg::Decoder decoder;
  decoder.SetWorkArea(work.data(), work.size());
  BufferSink sink;
  for (auto _ : state) {
    // Each pass gets a source at the start of the file, while the decoder, work area and sink are
    // reused.
    jpeg::MemorySource source(file);
    if (decoder.Decode(source, jpeg::OutputFormat::kRgb565, sink) != jpeg::kLoadOk) state.SkipWithError("decode");
    benchmark::DoNotOptimize(sink.Pixels());
  }
  // Counts compressed input, so the reported rate is file bytes per second, not pixels.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(file.size()));
}

void Libjpeg(benchmark::State& state, bool subsampled, bool smooth) {
  const std::vector<uint8_t>& file = Picture(subsampled);
  std::vector<uint8_t> pixels(static_cast<size_t>(kWidth) * kHeight * 2);
  for (auto _ : state) {
    // The decompressor is created and destroyed inside the timed loop, so its setup is part of the
    // measured time.
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, file.data(), static_cast<unsigned long>(file.size()));
    jpeg_read_header(&info, TRUE);
    // These choices must follow jpeg_read_header, which fills in the defaults, and precede
    // jpeg_start_decompress, which acts on them.
    info.out_color_space = JCS_RGB565;
    info.dct_method = JDCT_ISLOW;
    info.dither_mode = JDITHER_NONE;
    info.do_fancy_upsampling = smooth ? TRUE : FALSE;
    jpeg_start_decompress(&info);
    while (info.output_scanline < info.output_height) {
      JSAMPROW row = pixels.data() + static_cast<size_t>(info.output_scanline) * kWidth * 2;
      // Advances output_scanline, which moves the next row's address and ends the loop.
      jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    benchmark::DoNotOptimize(pixels.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(file.size()));
}

// The function and capture name form the key, such as "Ours/s420", that main passes to PrintRatio,
// so rename both together.
BENCHMARK_CAPTURE(Ours, s420, true);
BENCHMARK_CAPTURE(Libjpeg, s420_replicated, true, false);
BENCHMARK_CAPTURE(Libjpeg, s420_smooth, true, true);
BENCHMARK_CAPTURE(Ours, s444, false);
// Full-resolution chroma needs no upsampling, so one libjpeg run serves here.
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
