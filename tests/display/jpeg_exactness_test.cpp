// Our Y, Cb and Cr samples before colour conversion equal libjpeg-turbo's
// (accurate integer IDCT, upsampling by replication) on pictures of every
// sampling, with restart intervals, odd sizes and stuffed FF bytes.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/display/jpeg_test_support.h"

namespace {

using jpegtest::EncodeOptions;

// Encodes a synthetic picture for each named set of options, decodes the same bytes with the
// reference decoder and with ours, and compares the two sample arrays. Our side goes through
// DecodeBytes, whose sink gathers the samples strip by strip into one interleaved picture and
// notes the order of the rows. Two further tests repeat the comparison on a noisy high-quality
// file and on input fed through buffers of several sizes.
struct ExactCase {
  const char* name;
  EncodeOptions options;
};

void PrintTo(const ExactCase& c, std::ostream* os) { *os << c.name; }

// Sets the factors of component 0 alone; the other two keep their 1x1 defaults, so 2, 2 here means
// 4:2:0 and 4, 1 means 4:1:1.
EncodeOptions Colour(int width, int height, int h1, int v1, int quality = 85) {
  EncodeOptions o;
  o.width = width;
  o.height = height;
  o.h[0] = h1;
  o.v[0] = v1;
  o.quality = quality;
  return o;
}

// Cb and Cr sampled unlike each other.
EncodeOptions Mixed(int width, int height, int h1, int v1, int hCb, int vCb, int hCr, int vCr) {
  EncodeOptions o = Colour(width, height, h1, v1);
  o.h[1] = hCb;
  o.v[1] = vCb;
  o.h[2] = hCr;
  o.v[2] = vCr;
  return o;
}

EncodeOptions Grey(int width, int height, int quality = 85) {
  EncodeOptions o = Colour(width, height, 1, 1, quality);
  o.components = 1;
  return o;
}

// interval counts MCUs and rows counts MCU rows; the cases below set one of them and leave the
// other 0.
EncodeOptions WithRestarts(EncodeOptions o, int interval, int rows) {
  o.restartInterval = interval;
  o.restartRows = rows;
  return o;
}

EncodeOptions Optimized(EncodeOptions o) {
  o.optimize = true;
  return o;
}

// Sizes that are no multiple of the MCU leave padding that must not reach the picture: 641 = 40 x
// 16 + 1, so the 41st MCU of a 4:2:0 row shows a single column. Restarts fall differently too: 7
// MCUs are exactly one row at 100 wide in 4:2:2, while 5 blocks end inside the 7-block rows of a
// grey picture 50 wide.
const ExactCase kExactCases[] = {
    {"s444", Colour(64, 48, 1, 1)},
    {"s422", Colour(64, 48, 2, 1)},
    {"s420", Colour(64, 48, 2, 2)},
    {"s440", Colour(48, 64, 1, 2)},
    {"s411", Colour(96, 24, 4, 1)},
    {"grey", Grey(64, 48)},
    {"cb_422_cr_440", Mixed(50, 38, 2, 2, 1, 2, 2, 1)},
    {"cb_21_cr_11_under_41", Mixed(70, 20, 4, 1, 2, 1, 1, 1)},
    {"restart_every_mcu_420", WithRestarts(Colour(80, 48, 2, 2), 1, 0)},
    {"restart_every_7_mcus_422", WithRestarts(Colour(100, 40, 2, 1), 7, 0)},
    {"restart_every_row_444", WithRestarts(Colour(72, 40, 1, 1), 0, 1)},
    {"restart_grey", WithRestarts(Grey(50, 30), 5, 0)},
    {"one_pixel_420", Colour(1, 1, 2, 2)},
    {"one_pixel_grey", Grey(1, 1)},
    {"odd_17x9_420", Colour(17, 9, 2, 2)},
    {"odd_17x9_444", Colour(17, 9, 1, 1)},
    {"odd_641x3_420", Colour(641, 3, 2, 2)},
    {"odd_641x3_422", Colour(641, 3, 2, 1)},
    {"quality_100_444", Colour(64, 64, 1, 1, 100)},
    {"quality_10_420", Colour(96, 64, 2, 2, 10)},
    {"optimized_tables_420", Optimized(Colour(96, 64, 2, 2, 92))},
    {"optimized_tables_grey", Optimized(Grey(40, 40, 97))},
};

class JpegExactness : public testing::TestWithParam<ExactCase> {};

TEST_P(JpegExactness, SamplesEqualLibjpegTurbo) {
  const EncodeOptions& options = GetParam().options;
  const std::vector<uint8_t> file = jpegtest::Encode(options);
  ASSERT_FALSE(file.empty());
  const jpegtest::Reference ref = jpegtest::DecodeReference(file);
  ASSERT_TRUE(ref.ok);

  const jpegtest::DecodeRun run = jpegtest::DecodeBytes(file);
  ASSERT_EQ(run.result, jpeg::kLoadOk) << run.error;
  const jpegtest::CollectingSink& sink = run.sink;
  // BeginPicture wipes the collected samples, so a second call would hide what the first picture
  // held.
  ASSERT_EQ(sink.pictures, 1);
  EXPECT_FALSE(sink.outOfBounds);
  // With equal dimensions, index i names the same pixel and component in both arrays.
  ASSERT_EQ(sink.info.width, ref.width);
  ASSERT_EQ(sink.info.height, ref.height);
  ASSERT_EQ(sink.info.components, ref.components);

  // Every row once, top to bottom.
  ASSERT_EQ(static_cast<int>(sink.rowOrder.size()), ref.height);
  for (int row = 0; row < ref.height; ++row) EXPECT_EQ(sink.rowOrder[static_cast<size_t>(row)], row);

  size_t differing = 0;
  size_t first = 0;
  for (size_t i = 0; i < ref.samples.size(); ++i) {
    if (sink.samples[i] != ref.samples[i]) {
      if (differing == 0) first = i;
      ++differing;
    }
  }
  if (differing > 0) {
    // Samples lie interleaved, row after row. With width 64 and 3 components, index 200 is pixel
    // 66, component 2, so x 2, y 1.
    const size_t pixel = first / static_cast<size_t>(ref.components);
    ADD_FAILURE() << differing << " samples differ; first at x " << pixel % static_cast<size_t>(ref.width) << " y "
                  << pixel / static_cast<size_t>(ref.width) << " component " << first % ref.components << ": ours "
                  << int{sink.samples[first]} << ", reference " << int{ref.samples[first]};
  }
}

// The case name becomes part of the test name, so it must be unique and hold just letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Pictures, JpegExactness, testing::ValuesIn(kExactCases),
                         [](const testing::TestParamInfo<ExactCase>& info) { return std::string(info.param.name); });

// Stuffed FF bytes must occur in the data for the cases above to cover
// them; a noisy picture at high quality is sure to have some.
TEST(JpegExactness, StuffedBytesDecodeExactly) {
  const std::vector<uint8_t> file = jpegtest::Encode(Colour(128, 96, 1, 1, 98));
  ASSERT_TRUE(jpegtest::HasStuffedFF(file));
  const jpegtest::Reference ref = jpegtest::DecodeReference(file);
  const jpegtest::DecodeRun run = jpegtest::DecodeBytes(file);
  ASSERT_EQ(run.result, jpeg::kLoadOk) << run.error;
  EXPECT_EQ(run.sink.samples, ref.samples);
}

// Reading through small input buffers puts FF, its stuffing byte and the
// restart markers on every side of a refill; the samples stay the same.
TEST(JpegExactness, InputBufferSizeDoesNotMatter) {
  // At 96x64 in 4:2:0 there are 6 x 4 = 24 MCUs, so an interval of 3 puts 7 restart markers in the
  // data.
  EncodeOptions options = WithRestarts(Colour(96, 64, 2, 2, 98), 3, 0);
  const std::vector<uint8_t> file = jpegtest::Encode(options);
  ASSERT_TRUE(jpegtest::HasStuffedFF(file));
  const jpegtest::Reference ref = jpegtest::DecodeReference(file);
  // Size 1 delivers the two bytes of a marker or a stuffed pair in separate fills.
  for (size_t size : {1, 2, 3, 7, 64, 4096}) {
    const jpegtest::DecodeRun run = jpegtest::DecodeBytes(file, jpeg::OutputFormat::kRgb565, size);
    ASSERT_EQ(run.result, jpeg::kLoadOk) << "input buffer " << size << ": " << run.error;
    EXPECT_EQ(run.sink.samples, ref.samples) << "input buffer " << size;
  }
}

}  // namespace
