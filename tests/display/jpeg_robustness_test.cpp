// Damaged files: cut short at every length, or with one bit flipped. The
// decoder fails cleanly or decodes; it never writes outside the picture,
// and what it drew before the damage is what the whole file gives.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "display/jpeg/jpeg_header.h"
#include "tests/display/jpeg_test_support.h"

namespace {

// Decodes damaged copies of a few small pictures and checks the outcome through the collecting
// sink. One test cuts the file at each length and compares the rows drawn with those of the
// undamaged decode. The other flips single bits, after which the picture itself may differ, so it
// checks the result code, the bounds and the row count instead.
struct DamageCase {
  const char* name;
  jpegtest::EncodeOptions options;
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

// Keep the pictures small: the cut test decodes twice for each length of a file and the flip test
// eight times for each byte.
jpegtest::EncodeOptions Options(int width, int height, int components, int h1, int v1, int restart) {
  jpegtest::EncodeOptions o;
  o.width = width;
  o.height = height;
  o.components = components;
  o.h[0] = h1;
  o.v[0] = v1;
  o.restartInterval = restart;
  o.quality = 90;
  return o;
}

const DamageCase kDamageCases[] = {
    {"s420_restarts", Options(33, 40, 3, 2, 2, 2)},
    {"s422", Options(40, 17, 3, 2, 1, 0)},
    {"grey_restarts", Options(17, 30, 1, 1, 1, 3)},
};

class JpegDamage : public testing::TestWithParam<DamageCase> {};

TEST_P(JpegDamage, CutShortAtEveryLength) {
  const std::vector<uint8_t> file = jpegtest::Encode(GetParam().options);
  const jpegtest::DecodeRun whole = jpegtest::DecodeBytes(file);
  ASSERT_EQ(whole.result, jpeg::kLoadOk);
  const int mcuHeight = whole.sink.info.mcuHeight;

  // Stops one short of the full length, so even a file that lacks just the last byte of EOI must
  // report ended data.
  for (size_t length = 0; length < file.size(); ++length) {
    const std::vector<uint8_t> cut(file.begin(), file.begin() + static_cast<ptrdiff_t>(length));
    // Through the memory source and through a small input buffer.
    for (const size_t inputBuffer : {size_t{0}, size_t{5}}) {
      const jpegtest::DecodeRun run = jpegtest::DecodeBytes(cut, jpeg::OutputFormat::kRgb565, inputBuffer);
      ASSERT_EQ(run.result, length < 2 ? jpeg::kLoadNotJpeg : jpeg::kLoadDataEnded)
          << "cut at " << length << ": " << run.error;
      ASSERT_FALSE(run.sink.outOfBounds) << "cut at " << length;
      // Rows come in order; all but the last strip drawn are whole.
      const std::vector<int>& order = run.sink.rowOrder;
      for (size_t i = 0; i < order.size(); ++i) ASSERT_EQ(order[i], static_cast<int>(i));
      // The cut may have spoilt the last strip, so its rows are left out. With 16-row MCUs and 32
      // rows drawn, rows 0 to 15 are compared; with fewer rows than one MCU, sure is 0 and the
      // unsigned subtraction cannot wrap.
      const size_t sure = order.size() >= static_cast<size_t>(mcuHeight) ? order.size() - mcuHeight : 0;
      for (size_t row = 0; row < sure; ++row) {
        ASSERT_EQ(run.sink.rows[row], whole.sink.rows[row]) << "cut at " << length << ", row " << row;
      }
    }
  }
}

TEST_P(JpegDamage, OneBitFlippedAnywhere) {
  const std::vector<uint8_t> file = jpegtest::Encode(GetParam().options);
  for (size_t at = 0; at < file.size(); ++at) {
    for (int bit = 0; bit < 8; ++bit) {
      std::vector<uint8_t> flipped = file;
      flipped[at] ^= static_cast<uint8_t>(1 << bit);
      const jpegtest::DecodeRun run = jpegtest::DecodeBytes(flipped);
      // This relies on the numeric order of the result codes: an accepted one lies from kLoadOk to
      // kLoadDataEnded.
      ASSERT_GE(run.result, jpeg::kLoadOk) << "byte " << at << " bit " << bit;
      ASSERT_LE(run.result, jpeg::kLoadDataEnded) << "byte " << at << " bit " << bit;
      ASSERT_FALSE(run.sink.outOfBounds) << "byte " << at << " bit " << bit;
      ASSERT_LE(run.sink.rowOrder.size(), run.sink.rows.size());
      // The flip may have altered the height in the frame header, so the rows drawn are counted
      // against this run's own height.
      if (run.result == jpeg::kLoadOk) {
        ASSERT_EQ(run.sink.rowOrder.size(), run.sink.rows.size()) << "byte " << at << " bit " << bit;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Files, JpegDamage, testing::ValuesIn(kDamageCases),
                         [](const testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

}  // namespace
