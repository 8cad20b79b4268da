// Colour conversion: the four chroma tables, and output rows in every pixel
// layout against the conversion rule applied to the strip's samples.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "display/jpeg/jpeg_color.h"
#include "tests/display/jpeg_test_support.h"

namespace {

TEST(JpegColourTables, TellingRows) {
  struct Row {
    const char* name;
    const std::array<int32_t, 256>& table;
    int32_t values[6];
  };
  // Both ends of the table, then the neutral 128 with its neighbours, where truncation toward zero
  // shows. Cr to red at 127 is 1.402 * -1 + 0.5 = -0.902, which becomes 0 and not -1; at 0 it is
  // -179.456 + 0.5 = -178.956, which becomes -178.
  const int indices[6] = {0, 1, 127, 128, 129, 255};
  const Row rows[] = {{"Cr to red", jpeg::kCrToRed, {-178, -177, 0, 0, 1, 178}},
                      {"Cb to green", jpeg::kCbToGreen, {-43, -43, 0, 0, 0, 44}},
                      {"Cr to green", jpeg::kCrToGreen, {-90, -90, 0, 0, 1, 91}},
                      {"Cb to blue", jpeg::kCbToBlue, {-226, -224, -1, 0, 2, 225}}};
  for (const Row& row : rows) {
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ(row.table[indices[i]], row.values[i]) << row.name << " [" << indices[i] << "]";
    // Each table rises with its index, by at most 2 a step.
    for (int v = 1; v < 256; ++v) {
      // The six values above pin only the ends and the centre; this walk covers the entries
      // between them. The largest factor is 1.772, for Cb to blue, so no step can pass 2 after
      // rounding.
      const int32_t step = row.table[v] - row.table[v - 1];
      EXPECT_GE(step, 0) << row.name << " [" << v << "]";
      EXPECT_LE(step, 2) << row.name << " [" << v << "]";
    }
  }
}

TEST(JpegColourTables, OutputFormatFromBufferDepth) {
  // Each successful call below expects a format other than the one the variable holds at that
  // moment, so a call that returns true without writing its result is noticed. Keep that in mind
  // when reordering the calls.
  jpeg::OutputFormat format = jpeg::OutputFormat::kBgr24;
  ASSERT_TRUE(jpeg::OutputFormatFor(16, 0x3F0602, &format));
  EXPECT_EQ(format, jpeg::OutputFormat::kRgb565);
  ASSERT_TRUE(jpeg::OutputFormatFor(16, 0x1F0503, &format));
  EXPECT_EQ(format, jpeg::OutputFormat::kRgb555);
  ASSERT_TRUE(jpeg::OutputFormatFor(24, 0, &format));
  EXPECT_EQ(format, jpeg::OutputFormat::kBgr24);
  ASSERT_TRUE(jpeg::OutputFormatFor(32, 0, &format));
  EXPECT_EQ(format, jpeg::OutputFormat::kBgr32);
  // The second argument is the one that gave kRgb565 at 16 bits, so it is the depth of 8 alone
  // that must cause the refusal.
  EXPECT_FALSE(jpeg::OutputFormatFor(8, 0x3F0602, &format));
}

int Clamp(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

// The conversion rule written out: red = Y + CrToRed, green = Y - CbToGreen
// - CrToGreen, blue = Y + CbToBlue, each clamped, then packed.
std::vector<uint8_t> ExpectedPixel(jpeg::OutputFormat format, int y, int cb, int cr, bool grey) {
  int r = y;
  int g = y;
  int b = y;
  // A grey picture has no chroma to look up, and its luma is already a byte, so it needs no clamp.
  // Chroma of 128 would give the same pixel, since all four tables hold 0 there.
  if (!grey) {
    r = Clamp(y + jpeg::kCrToRed[cr]);
    // Each green term is rounded in its own table before the subtraction, so the terms must not be
    // merged into one product. With y 100 and both chroma bytes 0, green is 100 + 43 + 90 = 233,
    // while red and blue fall below 0 and are clamped.
    g = Clamp(y - jpeg::kCbToGreen[cb] - jpeg::kCrToGreen[cr]);
    b = Clamp(y + jpeg::kCbToBlue[cb]);
  }
  unsigned word = 0;
  switch (format) {
    case jpeg::OutputFormat::kRgb565:
      // Red keeps 5 bits, green 6 and blue 5, and the low byte is stored first. For r 255, g 128,
      // b 8 the word is 0xF800 | 0x0400 | 0x0001 = 0xFC01, stored as 01 FC.
      word = (r & 0xF8) << 8 | (g >> 2) << 5 | b >> 3;
      return {static_cast<uint8_t>(word), static_cast<uint8_t>(word >> 8)};
    case jpeg::OutputFormat::kRgb555:
      // Green loses a bit here and red moves down by one, so the top bit of the word stays clear:
      // white gives 0x7FFF.
      word = (r & 0xF8) << 7 | (g >> 3) << 5 | b >> 3;
      return {static_cast<uint8_t>(word), static_cast<uint8_t>(word >> 8)};
    case jpeg::OutputFormat::kBgr24:
      return {static_cast<uint8_t>(b), static_cast<uint8_t>(g), static_cast<uint8_t>(r)};
    case jpeg::OutputFormat::kBgr32:
      // The fourth byte is compared like the others, so the decoder has to write 0 there and not
      // skip it.
      return {static_cast<uint8_t>(b), static_cast<uint8_t>(g), static_cast<uint8_t>(r), 0};
  }
  // Reached only by a value outside the four formats. The empty vector equals no real pixel, so
  // the comparison in the test would fail.
  return {};
}

struct ConvertCase {
  const char* name;
  jpeg::OutputFormat format;
  int components;
  int h1;
  int v1;
  // The default of 1x1 for both chroma components gives the usual layouts, where `h1` and `v1`
  // alone set the subsampling. Only the cases with different Cb and Cr sampling fill it in.
  int chroma[4] = {1, 1, 1, 1};  // Cb h, v, Cr h, v
};

// Without this, googletest would print the parameter as raw bytes in its messages.
void PrintTo(const ConvertCase& c, std::ostream* os) { *os << c.name; }

const ConvertCase kConvertCases[] = {
    {"rgb565_420", jpeg::OutputFormat::kRgb565, 3, 2, 2},
    {"rgb555_422", jpeg::OutputFormat::kRgb555, 3, 2, 1},
    {"rgb555_444", jpeg::OutputFormat::kRgb555, 3, 1, 1},
    {"bgr24_444", jpeg::OutputFormat::kBgr24, 3, 1, 1},
    {"bgr32_440", jpeg::OutputFormat::kBgr32, 3, 1, 2},
    {"rgb565_411", jpeg::OutputFormat::kRgb565, 3, 4, 1},
    {"rgb565_cb_440_cr_422", jpeg::OutputFormat::kRgb565, 3, 2, 2, {1, 2, 2, 1}},
    {"bgr24_cb_21_cr_11_under_41", jpeg::OutputFormat::kBgr24, 3, 4, 1, {2, 1, 1, 1}},
    {"rgb565_grey", jpeg::OutputFormat::kRgb565, 1, 1, 1},
    {"rgb555_grey", jpeg::OutputFormat::kRgb555, 1, 1, 1},
    {"bgr24_grey", jpeg::OutputFormat::kBgr24, 1, 1, 1},
    {"bgr32_grey", jpeg::OutputFormat::kBgr32, 1, 1, 1},
};

class JpegConversion : public testing::TestWithParam<ConvertCase> {};

TEST_P(JpegConversion, RowsFollowTheRule) {
  const ConvertCase& c = GetParam();
  jpegtest::EncodeOptions o;
  // Neither side is a multiple of 8, so the last blocks reach past the right and bottom edges.
  // With 2x2 sampling the units are 16 pixels wide and high, and 37 = 2 * 16 + 5, 21 = 16 + 5.
  o.width = 37;
  o.height = 21;
  o.components = c.components;
  o.h[0] = c.h1;
  o.v[0] = c.v1;
  o.h[1] = c.chroma[0];
  o.v[1] = c.chroma[1];
  o.h[2] = c.chroma[2];
  o.v[2] = c.chroma[3];
  o.quality = 95;
  const jpegtest::DecodeRun run = jpegtest::DecodeBytes(jpegtest::Encode(o), c.format);
  ASSERT_EQ(run.result, jpeg::kLoadOk) << run.error;
  const jpegtest::CollectingSink& sink = run.sink;
  const bool grey = c.components == 1;
  const int bytes = jpeg::BytesPerPixel(c.format);
  for (int y = 0; y < o.height; ++y) {
    const std::vector<uint8_t>& row = sink.rows[static_cast<size_t>(y)];
    // The row must hold exactly its pixels with no padding. Stopping here also keeps the iterators
    // below inside the row.
    ASSERT_EQ(row.size(), static_cast<size_t>(o.width * bytes));
    for (int x = 0; x < o.width; ++x) {
      // The sink's samples are interleaved and already one set per pixel: with 3 components, x 2
      // on row 1 starts at (37 + 2) * 3 = 117. Grey has one sample per pixel, so `at + 1` would be
      // the next pixel's luma; hence the fixed 128.
      const size_t at = (static_cast<size_t>(y) * o.width + x) * c.components;
      const std::vector<uint8_t> expected = ExpectedPixel(c.format, sink.samples[at], grey ? 128 : sink.samples[at + 1],
                                                          grey ? 128 : sink.samples[at + 2], grey);
      const std::vector<uint8_t> actual(row.begin() + x * bytes, row.begin() + (x + 1) * bytes);
      ASSERT_EQ(actual, expected) << "x " << x << " y " << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, JpegConversion, testing::ValuesIn(kConvertCases),
                         [](const testing::TestParamInfo<ConvertCase>& info) { return std::string(info.param.name); });

// The vector conversion (where the processor has it) gives the plain
// conversion's bytes: every Cb and Cr byte against luma from dark to
// bright, at one and two pixels a chroma sample, with rows that end
// inside a vector's group, one row and two rows sharing their chroma.
TEST(JpegConversion, VectorAndPlainAgree) {
  const jpeg::OutputFormat formats[] = {jpeg::OutputFormat::kRgb565, jpeg::OutputFormat::kRgb555,
                                        jpeg::OutputFormat::kBgr24, jpeg::OutputFormat::kBgr32};
  // At two pixels a chroma sample, 525 pixels use 263 samples, enough for all 256 Cb values. The
  // 13 left over make the row end inside a group of 8 or 16 pixels.
  constexpr int kWidth = 256 * 2 + 13;
  std::vector<uint8_t> luma[2];
  std::vector<uint8_t> cb(kWidth);
  std::vector<uint8_t> cr(kWidth);
  for (int x = 0; x < kWidth; ++x) {
    // The casts wrap at 256 on purpose. The factors 37, 11 and 101 are odd, so each sequence
    // passes through every byte value before it repeats, and luma and chroma meet in varied pairs.
    luma[0].push_back(static_cast<uint8_t>(x * 37));
    luma[1].push_back(static_cast<uint8_t>(255 - x * 11));
    cb[static_cast<size_t>(x)] = static_cast<uint8_t>(x);
    cr[static_cast<size_t>(x)] = static_cast<uint8_t>(x * 101 + 3);
  }
  for (const jpeg::OutputFormat format : formats) {
    const size_t bytes = static_cast<size_t>(kWidth * jpeg::BytesPerPixel(format));
    for (const int step : {1, 2}) {
      for (const int rows : {1, 2}) {
        std::vector<uint8_t> vector[2] = {std::vector<uint8_t>(bytes), std::vector<uint8_t>(bytes)};
        const uint8_t* const y[2] = {luma[0].data(), luma[1].data()};
        uint8_t* const out[2] = {vector[0].data(), vector[1].data()};
        jpeg::ConvertRows(format, y, rows, cb.data(), cr.data(), step, out, kWidth);
        for (int r = 0; r < rows; ++r) {
          std::vector<uint8_t> plain(bytes);
          // The plain conversion takes one row at a time, so it runs once for each luma row with
          // the same chroma, matching what ConvertRows shares between two rows.
          jpeg::ConvertRowPlain(format, y[r], cb.data(), cr.data(), step, plain.data(), kWidth);
          EXPECT_EQ(vector[r], plain) << "format " << static_cast<int>(format) << " step " << step << " rows " << rows
                                      << " row " << r;
        }
      }
    }
  }
}

// Our colours are libjpeg-turbo's within the rounding of the tables: ours
// truncate toward zero after adding a half, its round down, so each term
// may differ by 1, and green has two terms where it rounds their sum once.
TEST(JpegConversion, CloseToLibjpegTurboRgb) {
  jpegtest::EncodeOptions o;
  o.width = 80;
  o.height = 48;
  const std::vector<uint8_t> file = jpegtest::Encode(o);
  const jpegtest::Reference rgb = jpegtest::DecodeReferenceRgb(file);
  ASSERT_TRUE(rgb.ok);
  const jpegtest::DecodeRun run = jpegtest::DecodeBytes(file, jpeg::OutputFormat::kBgr24);
  ASSERT_EQ(run.result, jpeg::kLoadOk);
  int worst = 0;
  for (int y = 0; y < o.height; ++y) {
    for (int x = 0; x < o.width; ++x) {
      const uint8_t* ours = run.sink.rows[static_cast<size_t>(y)].data() + x * 3;
      const uint8_t* theirs = rgb.samples.data() + (static_cast<size_t>(y) * o.width + x) * 3;
      // Our pixels are stored blue first and the reference red first, so channel c is compared
      // with byte 2 - c.
      for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(ours[2 - c] - theirs[c]));
    }
  }
  EXPECT_LE(worst, 3);
}

}  // namespace
