// JPEG pictures for tests and benchmarks through libjpeg-turbo: encoding
// pixels made in the test (to memory or to a file), and the library's own
// decode as the reference our decoder is compared with.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace testsupport {

struct Rgb8 {
  uint8_t r = 0, g = 0, b = 0;
};

struct JpegSettings {
  int components = 3;  // 3: RGB pixels; 1: grey
  int quality = 75;    // libjpeg's own default
  // Sampling factors by component. The default is libjpeg's 4:2:0; the
  // first pair applies to a grey picture as well.
  std::array<int, 3> h{2, 1, 1};
  std::array<int, 3> v{2, 1, 1};
  bool progressive = false;
  bool optimize = false;    // Huffman tables made for the picture
  int restartInterval = 0;  // in MCUs
  int restartRows = 0;      // in MCU rows
};

// Best quality with every colour sample kept (4:4:4), so flat colours come
// back within a few levels.
JpegSettings FullQualityJpeg();

// `pixels`: rows top first, `settings.components` bytes a pixel. Empty when
// the pixels are fewer than the size says or libjpeg refuses the settings.
std::vector<uint8_t> EncodeJpeg(std::span<const uint8_t> pixels, int width, int height,
                                const JpegSettings& settings = {});
// The same written to `path`, its folders created. False when it cannot be
// encoded or written.
bool WriteJpegFile(const std::filesystem::path& path, std::span<const uint8_t> pixels, int width, int height,
                   const JpegSettings& settings = {});

// A picture of one colour at full quality.
bool WriteFlatJpeg(const std::filesystem::path& path, int width, int height, Rgb8 colour);

// RGB pixels, rows top first, of a picture whose pixel (x, y from the top)
// has the colour colour(x, y).
std::vector<uint8_t> DrawRgb(int width, int height, const std::function<Rgb8(int x, int y)>& colour);
// The same pixels as bytes, 3 a pixel.
std::vector<uint8_t> RgbBytes(std::span<const Rgb8> pixels);

// libjpeg-turbo's decode with the accurate integer IDCT and chroma
// upsampled by replication, samples interleaved, rows top first.
enum class JpegOutput {
  kRgb,     // RGB, a grey picture too
  kStored,  // the samples as coded: Y, Cb, Cr, or grey
};
struct DecodedJpeg {
  bool ok = false;
  int width = 0;
  int height = 0;
  int components = 0;
  std::vector<uint8_t> samples;
};
// Not ok (and empty) when libjpeg cannot read the file.
DecodedJpeg DecodeJpeg(std::span<const uint8_t> jpeg, JpegOutput output);
// A picture of the built demo set ("bitmap/gold/cartg.jpg"), as RGB.
DecodedJpeg ReadDemoJpeg(const std::string& relative);

}  // namespace testsupport
