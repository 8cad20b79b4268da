// The header record: what the header scan finds before a decode, and the
// size and strip bytes read back from the record.
#include "display/jpeg/jpeg_header.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <ostream>
#include <string>

#include "tests/display/jpeg_test_support.h"
#include "tests/support/temp_dir.h"

namespace {

// Scans JPEG data for its frame header and checks the small record that comes out. A case makes
// its file when the test runs; the expected result decides whether size, sampling factors and
// strip bytes must match the case or the record must read as unfilled. Further tests scan a file
// on disk and ask for the strip bytes of records written by hand.
struct HeaderCase {
  const char* name;
  std::function<std::vector<uint8_t>()> make;
  int result;
  int width;
  int height;
  int components;
  uint8_t sampling[3];
  int stripBytes;
};

void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name; }

std::vector<uint8_t> Picture(int width, int height, int components, int h1, int v1) {
  jpegtest::EncodeOptions o;
  o.width = width;
  o.height = height;
  o.components = components;
  o.h[0] = h1;
  o.v[0] = v1;
  return jpegtest::Encode(o);
}

// Puts the bytes at offset 2, straight after SOI, so the scan meets them before the segments the
// encoder wrote.
std::vector<uint8_t> Inserted(std::vector<uint8_t> file, std::vector<uint8_t> bytes) {
  file.insert(file.begin() + 2, bytes.begin(), bytes.end());
  return file;
}

// Cuts the file extra bytes after the start of its FF C0 marker. With 0 the marker itself is gone;
// with 9 the marker, length, precision, height and width remain (2 + 2 + 1 + 2 + 2) and the
// component count is missing.
std::vector<uint8_t> UpToFrameHeader(size_t extra) {
  std::vector<uint8_t> file = Picture(32, 32, 3, 2, 2);
  for (size_t i = 2; i + 1 < file.size(); ++i) {
    if (file[i] == 0xFF && file[i + 1] == 0xC0) {
      file.resize(i + extra);
      break;
    }
  }
  return file;
}

constexpr int kParsedOk = jpeg::kHeaderOk;
constexpr int kParsedNotJpeg = jpeg::kHeaderNotJpeg;

// Strip bytes are the width rounded up to whole MCUs, times 3, times the MCU height. The 3 stays
// for grey too: 17 wide gives 24 x 3 x 8 = 576. The zeros in rows for refused files are not
// compared, as Scan returns before it reaches them.
const HeaderCase kHeaderCases[] = {
    // 640 wide at 4:2:0: 640 x 3 x 16.
    {"s420_640x480", [] { return Picture(640, 480, 3, 2, 2); }, kParsedOk, 640, 480, 3, {0x22, 0x11, 0x11}, 30720},
    // 100 wide at 4:2:0: 112 x 3 x 16.
    {"s420_100x20", [] { return Picture(100, 20, 3, 2, 2); }, kParsedOk, 100, 20, 3, {0x22, 0x11, 0x11}, 5376},
    {"s422_33x8", [] { return Picture(33, 8, 3, 2, 1); }, kParsedOk, 33, 8, 3, {0x21, 0x11, 0x11}, 48 * 3 * 8},
    {"s444_1x1", [] { return Picture(1, 1, 3, 1, 1); }, kParsedOk, 1, 1, 3, {0x11, 0x11, 0x11}, 8 * 3 * 8},
    {"grey_17x9", [] { return Picture(17, 9, 1, 1, 1); }, kParsedOk, 17, 9, 1, {0x11, 0, 0}, 24 * 3 * 8},
    // Segments before the frame header are passed over by their length;
    // RSTn, SOI and EOI have none.
    {"app_and_comment_first",
     [] {
       // A length counts its own two bytes: 6 covers them and the four letters, 3 covers them and
       // one byte of comment.
       return Inserted(Picture(40, 30, 3, 2, 2),
                       {0xFF, 0xE1, 0x00, 0x06, 'E', 'x', 'i', 'f', 0xFF, 0xFE, 0x00, 0x03, 0xC0});
     },
     kParsedOk,
     40,
     30,
     3,
     {0x22, 0x11, 0x11},
     48 * 3 * 16},
    {"markers_without_length_first",
     [] {
       // Taking the bytes after FF D0 for a length would give FF D7, or 65495, and carry the scan
       // past the end.
       return Inserted(Picture(40, 30, 3, 2, 2), {0xFF, 0xD0, 0xFF, 0xD7, 0xFF, 0xD9});
     },
     kParsedOk,
     40,
     30,
     3,
     {0x22, 0x11, 0x11},
     48 * 3 * 16},
    {"progressive",
     [] {
       // A progressive file has an FF C2 frame header instead of FF C0, and the scan must refuse
       // it.
       jpegtest::EncodeOptions o;
       o.progressive = true;
       return jpegtest::Encode(o);
     },
     kParsedNotJpeg,
     0,
     0,
     0,
     {0, 0, 0},
     0},
    {"empty", [] { return std::vector<uint8_t>{}; }, kParsedNotJpeg, 0, 0, 0, {0, 0, 0}, 0},
    {"not_ff_d8",
     [] {
       return std::vector<uint8_t>{0x89, 'P', 'N', 'G'};
     },
     kParsedNotJpeg,
     0,
     0,
     0,
     {0, 0, 0},
     0},
    {"ends_before_frame_header", [] { return UpToFrameHeader(0); }, kParsedNotJpeg, 0, 0, 0, {0, 0, 0}, 0},
    {"ends_inside_frame_header", [] { return UpToFrameHeader(9); }, kParsedNotJpeg, 0, 0, 0, {0, 0, 0}, 0},
    // A length below 2 would move backwards for ever.
    {"segment_length_0",
     [] {
       return Inserted(Picture(8, 8, 3, 1, 1), {0xFF, 0xE0, 0x00, 0x00});
     },
     kParsedNotJpeg,
     0,
     0,
     0,
     {0, 0, 0},
     0},
    {"segment_length_past_the_end",
     [] {
       return Inserted(Picture(8, 8, 3, 1, 1), {0xFF, 0xE0, 0xFF, 0xF0});
     },
     kParsedNotJpeg,
     0,
     0,
     0,
     {0, 0, 0},
     0},
};

class JpegHeaderRecord : public testing::TestWithParam<HeaderCase> {};

TEST_P(JpegHeaderRecord, Scan) {
  const HeaderCase& c = GetParam();
  const std::vector<uint8_t> file = c.make();
  uint8_t record[jpeg::kHeaderRecordBytes];
  // With junk in the record, a field the scan forgets to write cannot match by luck, and an
  // untouched record starts with ABAB, which is not the tag.
  std::memset(record, 0xAB, sizeof record);
  jpeg::MemorySource source(file);
  ASSERT_EQ(jpeg::ReadHeaderRecord(source, record), c.result);
  int width = 0;
  int height = 0;
  jpeg::GetSizeFromHeaderRecord(record, &width, &height);
  if (c.result != kParsedOk) {
    // The record is left as it was: not filled.
    EXPECT_EQ(width, -1);
    EXPECT_EQ(height, -1);
    EXPECT_EQ(jpeg::StripBytesFromHeaderRecord(record), 0);
    return;
  }
  // The tag is a 16-bit number in host byte order, so it is copied out whole and not compared byte
  // by byte.
  uint16_t tag = 0;
  std::memcpy(&tag, record, sizeof tag);
  EXPECT_EQ(tag, 0xFFD8);
  EXPECT_EQ(width, c.width);
  EXPECT_EQ(height, c.height);
  EXPECT_EQ(record[6], c.components);
  // A factor byte holds h in its high four bits and v in the low four, so 2, 1 reads 0x21. Grey
  // pictures have 0 for the two components they lack.
  EXPECT_EQ(record[7], c.sampling[0]);
  EXPECT_EQ(record[8], c.sampling[1]);
  EXPECT_EQ(record[9], c.sampling[2]);
  EXPECT_EQ(jpeg::StripBytesFromHeaderRecord(record), c.stripBytes);
}

INSTANTIATE_TEST_SUITE_P(Files, JpegHeaderRecord, testing::ValuesIn(kHeaderCases),
                         [](const testing::TestParamInfo<HeaderCase>& info) { return std::string(info.param.name); });

TEST(JpegHeaderRecord, FromFile) {
  testsupport::TempDir dir("jpeg");
  const std::vector<uint8_t> file = Picture(50, 20, 3, 2, 1);
  const auto path = dir.Write("Picture.jpg", std::string(file.begin(), file.end()));
  uint8_t record[jpeg::kHeaderRecordBytes] = {};
  ASSERT_EQ(jpeg::ReadHeaderRecordFromFile(path.string(), record), kParsedOk);
  int width = 0;
  int height = 0;
  jpeg::GetSizeFromHeaderRecord(record, &width, &height);
  EXPECT_EQ(width, 50);
  EXPECT_EQ(height, 20);
  EXPECT_EQ(jpeg::ReadHeaderRecordFromFile((dir.Path() / "none.jpg").string(), record), jpeg::kHeaderCannotOpen);
}

// Records a caller filled by hand: strip bytes follow the formula, and a
// record without factors for component 1 gives 0 rather than a division by 0.
TEST(JpegHeaderRecord, StripBytesOfHandMadeRecords) {
  struct Case {
    uint16_t width;
    uint8_t sampling;
    int bytes;
  };
  // The factors of component 1 give the MCU size: 0x41 is 32 x 8, so a width of 1 rounds up to 32
  // and makes 768 bytes. In 0x20 just the vertical factor is 0, and that is enough for a result of
  // 0.
  const Case cases[] = {{638, 0x11, 640 * 3 * 8}, {638, 0x22, 640 * 3 * 16},
                        {1, 0x41, 32 * 3 * 8},    {8192, 0x44, 8192 * 3 * 32},
                        {100, 0x00, 0},           {100, 0x20, 0}};
  for (const Case& c : cases) {
    uint8_t record[jpeg::kHeaderRecordBytes] = {};
    const uint16_t tag = jpeg::kHeaderRecordTag;
    std::memcpy(record, &tag, 2);
    // The width sits at byte 2. The height and the other components' factors stay 0, since the
    // strip size needs neither.
    std::memcpy(record + 2, &c.width, 2);
    record[6] = 3;
    record[7] = c.sampling;
    EXPECT_EQ(jpeg::StripBytesFromHeaderRecord(record), c.bytes) << c.width << " " << int{c.sampling};
  }
}

}  // namespace
