// Results of a decode on data that breaks the rules: each broken file gives
// its error result (and the header scan -2 where the frame itself is bad),
// never a crash, a hang or a success.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "display/jpeg/jpeg_header.h"
#include "tests/display/jpeg_test_support.h"
#include "tests/support/temp_dir.h"

namespace {

using jpegtest::Segment;
using Segments = std::vector<Segment>;

constexpr uint8_t kDht = 0xC4;
constexpr uint8_t kDqt = 0xDB;
constexpr uint8_t kSof0 = 0xC0;
constexpr uint8_t kSos = 0xDA;

// SOF0 payload: precision, height (2), width (2), count, then id,
// sampling, table per component.
constexpr size_t kSofHeight = 1;
constexpr size_t kSofWidth = 3;
constexpr size_t kSofCount = 5;
// Offsets count from the start of the payload, after the marker and length. Component i, counted
// from 0, starts at kSofFirst + 3 * i, with its sampling at +1 and its table at +2; kSofFirst + 4
// is thus the second component's sampling.
constexpr size_t kSofFirst = 6;

std::vector<uint8_t> Colour420() {
  jpegtest::EncodeOptions o;
  o.width = 40;
  o.height = 24;
  return jpegtest::Encode(o);
}

std::vector<uint8_t> Colour444() {
  jpegtest::EncodeOptions o;
  o.width = 40;
  o.height = 24;
  // Component 1 drops to 1x1 sampling, the only difference from Colour420. A chroma component
  // given 2x1 is then sampled more finely than component 1, which one of the cases needs.
  o.h[0] = o.v[0] = 1;
  return jpegtest::Encode(o);
}

// The reference points into the vector, so it is invalid after an insert or erase. A missing
// segment throws, because a change that silently did nothing would leave a sound file; googletest
// reports the exception as a failure.
Segment& First(Segments& s, uint8_t marker) {
  const int i = jpegtest::FindSegment(s, marker);
  if (i < 0) throw std::runtime_error("fixture lacks a segment");
  return s[static_cast<size_t>(i)];
}

void Remove(Segments& s, uint8_t marker) {
  // Takes out every segment with the marker, not just the first, so that no table of that kind is
  // left for the decoder to find.
  std::erase_if(s, [marker](const Segment& seg) { return seg.marker == marker; });
}

void SetWord(std::vector<uint8_t>& payload, size_t at, int value) {
  // JPEG stores words high byte first: 8193 becomes 0x20, 0x01. The payload is not resized, so `at
  // + 1` must already lie inside it.
  payload[at] = static_cast<uint8_t>(value >> 8);
  payload[at + 1] = static_cast<uint8_t>(value);
}

// An extra DHT segment placed before the scan.
void AddHuffman(Segments& s, std::vector<uint8_t> payload) {
  // The segment lands after the file's own tables, which stay sound, so only the added one can
  // cause the failure. The list must contain a scan.
  const int sos = jpegtest::FindSegment(s, kSos);
  s.insert(s.begin() + sos, Segment{kDht, std::move(payload), {}});
}

// The payload is one byte with the class in the high half and the id in the low half, then 16
// counts for code lengths 1 to 16, then the symbols. Short count lists are filled with zeros: {1}
// means one code of one bit. Counts and symbols are not checked against each other, so a case can
// build a table that breaks the rules.
std::vector<uint8_t> HuffmanPayload(uint8_t classAndId, std::vector<int> counts, std::vector<uint8_t> symbols) {
  std::vector<uint8_t> p = {classAndId};
  counts.resize(16, 0);
  for (int c : counts) p.push_back(static_cast<uint8_t>(c));
  p.insert(p.end(), symbols.begin(), symbols.end());
  return p;
}

// A grey 8x8 picture of our own making, with one-bit codes: DC table one
// code "0" for a difference of 0, AC table "0" and "1" for the two given
// symbols. `entropy` is the coded block.
std::vector<uint8_t> TinyGrey(std::vector<uint8_t> acSymbols, std::vector<uint8_t> entropy) {
  Segments s;
  std::vector<uint8_t> dqt = {0x00};
  // One byte for precision and id, then 64 steps of 1, so dequantising leaves the coefficients as
  // they were coded.
  dqt.resize(65, 1);
  s.push_back({kDqt, dqt, {}});
  s.push_back({kSof0, {8, 0, 8, 0, 8, 1, 1, 0x11, 0}, {}});
  s.push_back({kDht, HuffmanPayload(0x00, {1}, {0x00}), {}});
  // All AC codes are given the length of one bit, so at most two symbols fit: the first gets "0",
  // the second "1". With a single symbol, "1" stays unassigned, which the bad code case relies on.
  const int acCount = static_cast<int>(acSymbols.size());
  s.push_back({kDht, HuffmanPayload(0x10, {acCount}, acSymbols), {}});
  // The scan names component 1 with DC and AC table 0 and the full coefficient range 0 to 63. The
  // third member of a segment is the coded data that follows it.
  s.push_back({kSos, {1, 1, 0x00, 0, 63, 0}, std::move(entropy)});
  return jpegtest::JoinSegments(s);
}

struct BrokenCase {
  const char* name;
  // A function and not the bytes, so a file is built only when its own test runs, and a fixture
  // that throws fails that test alone.
  std::function<std::vector<uint8_t>()> make;
  int decodeResult;
  int headerResult;
  const char* reason;  // part of the decoder's message: the rule that caught it
};

void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

// The returned function holds copies of both arguments, since it is called long after the table
// was set up. It encodes the base anew on each call, so no case sees another's change.
std::function<std::vector<uint8_t>()> Mutate(std::vector<uint8_t> (*base)(), std::function<void(Segments&)> change) {
  return [base, change] {
    Segments s = jpegtest::SplitSegments(base());
    change(s);
    return jpegtest::JoinSegments(s);
  };
}

constexpr int kOk = jpeg::kHeaderOk;
constexpr int kNotJpeg = jpeg::kHeaderNotJpeg;
constexpr int kInvalid = jpeg::kLoadInvalidData;

const BrokenCase kBrokenCases[] = {
    // Huffman tables.
    {"dht_more_than_256_codes",
     Mutate(Colour420,
            [](Segments& s) {
              // 2 + 255 = 257 codes, one over the limit. A count is a single byte, so the total
              // has to be split over two lengths; at 15 and 16 bits there is ample room for the
              // codes, so the overflow rule is not the one that fails.
              std::vector<int> counts(16, 0);
              counts[14] = 2;
              counts[15] = 255;
              AddHuffman(s, HuffmanPayload(0x11, counts, std::vector<uint8_t>(257, 1)));
            }),
     kInvalid, kOk, "more than 256 codes"},
    {"dht_class_2", Mutate(Colour420, [](Segments& s) { First(s, kDht).payload[0] = 0x20; }), kInvalid, kOk,
     "class or id"},
    {"dht_id_2", Mutate(Colour420, [](Segments& s) { First(s, kDht).payload[0] = 0x02; }), kInvalid, kOk,
     "class or id"},
    {"dht_codes_overflow_their_length",
     Mutate(Colour420,
            [](Segments& s) {
              // One bit allows only the codes "0" and "1", so a third code of that length has no
              // place.
              AddHuffman(s, HuffmanPayload(0x00, {3}, {0, 1, 2}));
            }),
     kInvalid, kOk, "overflow"},
    {"dht_dc_symbol_above_15", Mutate(Colour420, [](Segments& s) { AddHuffman(s, HuffmanPayload(0x01, {1}, {16})); }),
     kInvalid, kOk, "DC Huffman symbol"},
    {"dht_cut_short_by_its_length", Mutate(Colour420, [](Segments& s) { First(s, kDht).payload.resize(10); }), kInvalid,
     kOk, "cut short"},
    // Quantisation tables.
    {"dqt_id_4", Mutate(Colour420, [](Segments& s) { First(s, kDqt).payload[0] = 0x04; }), kInvalid, kOk,
     "quantisation table id"},
    {"dqt_16_bit", Mutate(Colour420, [](Segments& s) { First(s, kDqt).payload[0] = 0x10; }), kInvalid, kOk, "16-bit"},
    // Frame header.
    {"sof_two_components", Mutate(Colour420, [](Segments& s) { First(s, kSof0).payload[kSofCount] = 2; }), kInvalid,
     kNotJpeg, "component count"},
    {"sof_four_components", Mutate(Colour420, [](Segments& s) { First(s, kSof0).payload[kSofCount] = 4; }), kInvalid,
     kNotJpeg, "component count"},
    {"sof_component_id_0", Mutate(Colour420, [](Segments& s) { First(s, kSof0).payload[kSofFirst] = 0; }), kInvalid,
     kNotJpeg, "component ids"},
    {"sof_component_id_4", Mutate(Colour420, [](Segments& s) { First(s, kSof0).payload[kSofFirst + 6] = 4; }), kInvalid,
     kNotJpeg, "component ids"},
    {"sof_component_id_twice", Mutate(Colour420, [](Segments& s) { First(s, kSof0).payload[kSofFirst + 3] = 1; }),
     kInvalid, kNotJpeg, "component ids"},
    {"sof_sampling_zero", Mutate(Colour420, [](Segments& s) { First(s, kSof0).payload[kSofFirst + 1] = 0x20; }),
     kInvalid, kNotJpeg, "sampling factor"},
    {"sof_sampling_five", Mutate(Colour420, [](Segments& s) { First(s, kSof0).payload[kSofFirst + 1] = 0x52; }),
     kInvalid, kNotJpeg, "sampling factor"},
    {"sof_chroma_above_component_1",
     Mutate(Colour444, [](Segments& s) { First(s, kSof0).payload[kSofFirst + 4] = 0x21; }), kInvalid, kNotJpeg,
     "more finely"},
    {"sof_chroma_not_dividing_component_1",
     Mutate(Colour420,
            [](Segments& s) {
              // Component 1 becomes 3x1 and component 2 becomes 2x1. Since 2 is below 3, the rule
              // against finer chroma is met, and only the division fails: 3 is no multiple of 2.
              First(s, kSof0).payload[kSofFirst + 1] = 0x31;
              First(s, kSof0).payload[kSofFirst + 4] = 0x21;
            }),
     kInvalid, kNotJpeg, "does not divide"},
    {"sof_quant_table_4", Mutate(Colour420, [](Segments& s) { First(s, kSof0).payload[kSofFirst + 2] = 4; }), kInvalid,
     kNotJpeg, "quantisation table id"},
    {"sof_width_0", Mutate(Colour420, [](Segments& s) { SetWord(First(s, kSof0).payload, kSofWidth, 0); }), kInvalid,
     kNotJpeg, "picture size"},
    {"sof_height_0", Mutate(Colour420, [](Segments& s) { SetWord(First(s, kSof0).payload, kSofHeight, 0); }), kInvalid,
     kNotJpeg, "picture size"},
    {"sof_width_8193", Mutate(Colour420, [](Segments& s) { SetWord(First(s, kSof0).payload, kSofWidth, 8193); }),
     kInvalid, kNotJpeg, "picture size"},
    {"sof_height_65535", Mutate(Colour420, [](Segments& s) { SetWord(First(s, kSof0).payload, kSofHeight, 65535); }),
     kInvalid, kNotJpeg, "picture size"},
    {"sof_twice",
     Mutate(Colour420,
            [](Segments& s) {
              const int sof = jpegtest::FindSegment(s, kSof0);
              // Inserting a copy of one of the vector's own elements is allowed; the library keeps
              // the value intact while it moves the rest. Both frames are sound, so the header
              // scan still succeeds and only the full decode objects to the second.
              s.insert(s.begin() + sof, s[static_cast<size_t>(sof)]);
            }),
     kInvalid, kOk, "second frame"},
    // Scan header and the order of segments.
    {"sos_before_sof", Mutate(Colour420, [](Segments& s) { Remove(s, kSof0); }), kInvalid, kNotJpeg,
     "before the frame"},
    {"sos_before_dht", Mutate(Colour420, [](Segments& s) { Remove(s, kDht); }), kInvalid, kOk, "before its Huffman"},
    {"sos_before_dqt", Mutate(Colour420, [](Segments& s) { Remove(s, kDqt); }), kInvalid, kOk,
     "before its quantisation"},
    {"sos_one_of_three_components",
     Mutate(Colour420, [](Segments& s) { First(s, kSos).payload = {1, 1, 0x00, 0, 63, 0}; }), kInvalid, kOk,
     "every component"},
    {"sos_component_not_in_frame", Mutate(Colour420, [](Segments& s) { First(s, kSos).payload[1] = 7; }), kInvalid, kOk,
     "not in the frame"},
    {"sos_component_twice", Mutate(Colour420, [](Segments& s) { First(s, kSos).payload[3] = 1; }), kInvalid, kOk,
     "twice"},
    {"sos_table_id_2", Mutate(Colour420, [](Segments& s) { First(s, kSos).payload[2] = 0x20; }), kInvalid, kOk,
     "table id above 1"},
    {"dri_too_short",
     Mutate(Colour420,
            [](Segments& s) {
              const int sos = jpegtest::FindSegment(s, kSos);
              // The restart interval is a two-byte value, and this segment's payload is empty.
              s.insert(s.begin() + sos, Segment{0xDD, {}, {}});
            }),
     kInvalid, kOk, "restart interval"},
    // Coded blocks of our own making: DC "0", then AC codes.
    {"ac_zero_runs_past_the_block",
     [] {
       // The first byte is 0000 0111: DC "0", four times "0" for a run of 16 zeros, then "1".
       // Starting at coefficient 1, the runs lead to 17, 33, 49 and 65, and the last lies past 63.
       return TinyGrey({0xF0, 0x00}, {0x07, 0xFF});
     },  // DC, 4 x ZRL (the 4th passes 63), EOB
     kInvalid, kOk, "AC run past"},
    {"ac_run_past_the_block",
     [] {
       // Symbol 0xF1 skips 15 coefficients and sets the next from one extra bit, so each takes two
       // bits here. The values land on 16, 32, 48 and then 64, one past the end of the block.
       return TinyGrey({0xF1, 0x00}, {0x00, 0x3F});
     },  // DC, 4 x (run 15, one bit 0)
     kInvalid, kOk, "AC run past"},
    {"bad_huffman_code", [] { return TinyGrey({0x00}, {0x7F}); }, kInvalid, kOk,
     "bad Huffman code"},  // DC, then "1..." matches no code
};

class JpegBrokenFiles : public testing::TestWithParam<BrokenCase> {};

TEST_P(JpegBrokenFiles, GiveTheirResult) {
  const std::vector<uint8_t> file = GetParam().make();
  jpeg::Decoder decoder;
  std::vector<uint8_t> work(1 << 16);
  // The decoder is given only a pointer and a size, so the vector must live, and keep its size,
  // until the decode is over.
  decoder.SetWorkArea(work.data(), work.size());
  jpegtest::CollectingSink sink;
  jpeg::MemorySource source(file);
  EXPECT_EQ(decoder.Decode(source, jpeg::OutputFormat::kRgb565, sink), GetParam().decodeResult) << decoder.LastError();
  // Every case here gives the same decode result, so the number alone cannot tell which rule
  // stopped the file. The message shows that it was the intended one.
  EXPECT_NE(decoder.LastError().find(GetParam().reason), std::string::npos) << decoder.LastError();
  EXPECT_FALSE(sink.outOfBounds);

  uint8_t record[jpeg::kHeaderRecordBytes] = {};
  // The header scan gets a source of its own, as the decode has already read from the first one.
  jpeg::MemorySource headerSource(file);
  EXPECT_EQ(jpeg::ReadHeaderRecord(headerSource, record), GetParam().headerResult);
}

INSTANTIATE_TEST_SUITE_P(Files, JpegBrokenFiles, testing::ValuesIn(kBrokenCases),
                         [](const testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

// The crafted grey picture is sound when its codes are: the cases above
// fail for the reason they name, not for a fault of the fixture.
TEST(JpegBrokenFiles, CraftedPictureDecodesWhenSound) {
  // 0x3F is 0011 1111: the two code bits, then ones that fill up the byte.
  const jpegtest::DecodeRun run = jpegtest::DecodeBytes(TinyGrey({0x00}, {0x3F}));  // DC "0", EOB "0"
  ASSERT_EQ(run.result, jpeg::kLoadOk) << run.error;
  // Stops the test unless all 8 rows arrived, so the sample comparison below is made on a whole
  // picture.
  ASSERT_EQ(run.sink.rowOrder.size(), 8u);
  // DC 0 is mid grey.
  EXPECT_EQ(run.sink.samples, std::vector<uint8_t>(64, 128));
}

struct ResultCase {
  const char* name;
  std::function<std::vector<uint8_t>()> make;
  size_t workArea;  // 0: the decoder's own
  int result;
};

void PrintTo(const ResultCase& c, std::ostream* os) { *os << c.name; }

std::vector<uint8_t> Colour420Sized(int width) {
  jpegtest::EncodeOptions o;
  o.width = width;
  // One strip high at 4:2:0, so the width alone decides how much work area is needed: 640 * 3 * 16
  // = 30720 bytes.
  o.height = 16;
  return jpegtest::Encode(o);
}

std::vector<uint8_t> Progressive() {
  jpegtest::EncodeOptions o;
  o.progressive = true;
  return jpegtest::Encode(o);
}

std::vector<uint8_t> WithAfterSoi(std::vector<uint8_t> file, std::vector<uint8_t> bytes) {
  // The first two bytes are the SOI marker, so the new bytes come right where the decoder looks
  // for the next marker. The file must hold at least those two.
  file.insert(file.begin() + 2, bytes.begin(), bytes.end());
  return file;
}

const ResultCase kResultCases[] = {
    {"empty", [] { return std::vector<uint8_t>{}; }, 0, jpeg::kLoadNotJpeg},
    {"gif", [] { return std::vector<uint8_t>{'G', 'I', 'F', '8', '9', 'a', 0, 0}; }, 0, jpeg::kLoadNotJpeg},
    {"ff_only", [] { return std::vector<uint8_t>{0xFF}; }, 0, jpeg::kLoadNotJpeg},
    {"byte_where_marker_expected", [] { return WithAfterSoi(Colour420(), {0x00}); }, 0, jpeg::kLoadMarkerExpected},
    {"fill_bytes_before_a_marker",
     [] {
       // A marker may be preceded by any number of 0xFF bytes. These two stand before the 0xFF of
       // the next marker and must be skipped.
       return WithAfterSoi(Colour420(), {0xFF, 0xFF});
     },
     0, jpeg::kLoadOk},
    {"restart_marker_outside_a_scan",
     [] {
       // A restart marker has no length field. If it were handled as a segment, the next marker's
       // bytes would be taken for its length.
       return WithAfterSoi(Colour420(), {0xFF, 0xD3});
     },
     0, jpeg::kLoadOk},
    {"segment_length_0",
     [] {
       // A segment's length counts its own two bytes, so 2 is the smallest valid value. With 0 or
       // 1, taking off those two bytes would give a negative payload size.
       return WithAfterSoi(Colour420(), {0xFF, 0xE1, 0x00, 0x00});
     },
     0, kInvalid},
    {"segment_length_1",
     [] {
       return WithAfterSoi(Colour420(), {0xFF, 0xE1, 0x00, 0x01});
     },
     0, kInvalid},
    // 100 pixels wide at 4:2:0: a strip of 112 x 3 x 16 = 5376 bytes fits
    // the 10240 of the decoder's own work area; 640 wide needs 30720.
    {"strip_fits_own_work_area", [] { return Colour420Sized(100); }, 0, jpeg::kLoadOk},
    {"strip_too_big_for_own_work_area", [] { return Colour420Sized(640); }, 0, jpeg::kLoadWorkAreaTooSmall},
    {"strip_fits_exact_work_area", [] { return Colour420Sized(640); }, 30720, jpeg::kLoadOk},
    {"strip_one_byte_too_big", [] { return Colour420Sized(640); }, 30719, jpeg::kLoadWorkAreaTooSmall},
    // EOI with no scan before it: nothing was drawn, so no success.
    {"eoi_before_the_scan",
     [] {
       Segments s = jpegtest::SplitSegments(Colour420());
       // The coded data belongs to the scan's segment and goes with it, so the file runs from its
       // tables straight to the end.
       Remove(s, kSos);
       return jpegtest::JoinSegments(s);
     },
     0, jpeg::kLoadDataEnded},
    // A progressive frame is passed over; its scan then has no frame.
    {"progressive", Progressive, 0, kInvalid},
};

class JpegResults : public testing::TestWithParam<ResultCase> {};

TEST_P(JpegResults, Decode) {
  const std::vector<uint8_t> file = GetParam().make();
  jpeg::Decoder decoder;
  // For a workArea of 0 the vector is empty, and the size of 0 passed on leaves the decoder with
  // its own area. The other cases set the size to the byte, to test both sides of the limit.
  std::vector<uint8_t> work(GetParam().workArea);
  decoder.SetWorkArea(work.data(), work.size());
  jpegtest::CollectingSink sink;
  jpeg::MemorySource source(file);
  const int result = decoder.Decode(source, jpeg::OutputFormat::kRgb565, sink);
  EXPECT_EQ(result, GetParam().result) << decoder.LastError();
  EXPECT_FALSE(sink.outOfBounds);
  if (result == jpeg::kLoadOk) {
    // Success means a complete picture: as many rows as the frame's height were sent to the sink.
    EXPECT_EQ(static_cast<int>(sink.rowOrder.size()), sink.info.height);
  } else {
    // A failure before the scan draws nothing.
    EXPECT_TRUE(sink.rowOrder.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Files, JpegResults, testing::ValuesIn(kResultCases),
                         [](const testing::TestParamInfo<ResultCase>& info) { return std::string(info.param.name); });

TEST(JpegResults, MissingFileCannotBeOpened) {
  testsupport::TempDir dir("jpeg");
  jpeg::Decoder decoder;
  jpegtest::CollectingSink sink;
  // The folder is new and nothing was written to it, so the name cannot exist.
  EXPECT_EQ(decoder.DecodeFile((dir.Path() / "missing.jpg").string(), jpeg::OutputFormat::kRgb565, sink),
            jpeg::kLoadCannotOpen);
}

TEST(JpegResults, FileDecodesLikeMemory) {
  testsupport::TempDir dir("jpeg");
  const std::vector<uint8_t> file = Colour420();
  // The string is built from iterators, so zero bytes in the file do not end it early.
  const auto path = dir.Write("picture.jpg", std::string(file.begin(), file.end()));
  jpeg::Decoder decoder;
  jpegtest::CollectingSink fromFile;
  ASSERT_EQ(decoder.DecodeFile(path.string(), jpeg::OutputFormat::kRgb565, fromFile), jpeg::kLoadOk);
  // No format is passed here, so the rows can only match if the default of DecodeBytes is kRgb565,
  // the format used for the file.
  const jpegtest::DecodeRun fromMemory = jpegtest::DecodeBytes(file);
  ASSERT_EQ(fromMemory.result, jpeg::kLoadOk);
  EXPECT_EQ(fromFile.rows, fromMemory.sink.rows);
}

// The data lies in the input buffer: its end is the end of the data, so
// data without EOI fails instead of being read round again.
TEST(JpegResults, DataInTheInputBuffer) {
  const std::vector<uint8_t> file = Colour420();
  for (const bool withEoi : {true, false}) {
    // The last two bytes are the EOI marker; everything before them, including all coded data,
    // stays in both runs.
    std::vector<uint8_t> input(file.begin(), file.end() - (withEoi ? 0 : 2));
    jpeg::Decoder decoder;
    decoder.SetInputBuffer(input.data(), input.size());
    jpegtest::CollectingSink sink;
    EXPECT_EQ(decoder.DecodeInputBuffer(jpeg::OutputFormat::kRgb565, sink),
              withEoi ? jpeg::kLoadOk : jpeg::kLoadDataEnded);
    // Checked for both runs: without EOI every row has still been sent before the decode fails. A
    // full set of rows is therefore no proof of success, and callers have to look at the result.
    EXPECT_EQ(static_cast<int>(sink.rowOrder.size()), sink.info.height);
  }
}

// Tables of an earlier decode never stand in for a file's missing ones.
TEST(JpegResults, TablesDoNotCarryOverBetweenDecodes) {
  // One decoder serves both decodes on purpose; a new one for the second file could not show
  // tables left from the first.
  jpeg::Decoder decoder;
  std::vector<uint8_t> work(1 << 16);
  decoder.SetWorkArea(work.data(), work.size());
  const std::vector<uint8_t> good = Colour420();
  Segments s = jpegtest::SplitSegments(good);
  Remove(s, kDht);
  const std::vector<uint8_t> noTables = jpegtest::JoinSegments(s);
  jpegtest::CollectingSink first;
  jpeg::MemorySource goodSource(good);
  // This decode has to succeed, otherwise no Huffman tables were loaded and the failure of the
  // second would prove nothing.
  ASSERT_EQ(decoder.Decode(goodSource, jpeg::OutputFormat::kRgb565, first), jpeg::kLoadOk);
  jpegtest::CollectingSink second;
  jpeg::MemorySource badSource(noTables);
  EXPECT_EQ(decoder.Decode(badSource, jpeg::OutputFormat::kRgb565, second), kInvalid);
}

// A second scan (a later pass over the same components) is refused: every
// row reaches the sink once, from the first scan, and the decode fails.
TEST(JpegResults, ASecondScanSendsNoRowAgain) {
  for (const int components : {1, 3}) {
    SCOPED_TRACE(components);
    jpegtest::EncodeOptions o;
    o.width = 24;
    o.height = 24;
    o.components = components;
    Segments s = jpegtest::SplitSegments(jpegtest::Encode(o));
    // The copy brings its coded data along, so the second scan is sound in itself and would decode
    // to the same rows if it were accepted.
    s.push_back(s[static_cast<size_t>(jpegtest::FindSegment(s, kSos))]);
    const jpegtest::DecodeRun run = jpegtest::DecodeBytes(jpegtest::JoinSegments(s));
    EXPECT_EQ(run.result, kInvalid);
    std::vector<int> once(24);
    // The expected order is 0 to 23. Comparing the whole list catches a missing row, a repeated
    // one and a wrong order at once, which a count of rows would not.
    for (int row = 0; row < 24; ++row) once[static_cast<size_t>(row)] = row;
    EXPECT_EQ(run.sink.rowOrder, once);
    EXPECT_FALSE(run.sink.outOfBounds);
  }
}

}  // namespace
