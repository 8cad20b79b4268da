/*
 * Builds small RIFF/WAVE files in memory and checks what ParseWave reports for them, then checks
 * the encoder and the file writer. The string helpers nest: number fields go into chunk bodies,
 * chunks get their headers, and Riff wraps the result. A table pairs such files with the expected
 * error or format, and one test runs them all through the parser. The encoder is tested by parsing
 * its output, and the writer by comparing the file on disk with the encoder's bytes, so a fault in
 * ParseWave or EncodeWave can show up in several tests.
 */
#include "platform/wave_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace {

using namespace std::string_literals;
using platform::ParseWave;
using platform::WaveError;
using platform::WaveFormat;
using platform::WaveInfo;

// Low byte first whatever the host's byte order: 0x1234 becomes 0x34, 0x12. The braces build the
// string from the characters themselves, so zero bytes are kept and don't end it.
std::string U16(uint16_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
std::string U32(uint32_t v) {
  return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
          static_cast<char>((v >> 16) & 0xFF), static_cast<char>(v >> 24)};
}

// A chunk with its header; `pad` adds the byte that follows an odd size.
std::string Chunk(const std::string& id, const std::string& body, bool pad = true) {
  // The size field leaves out both the header and the pad byte. A body of "abc" states 3 but takes
  // 4 + 4 + 3 + 1 = 12 bytes, and a reader has to step over the pad to find the next id.
  std::string c = id + U32(static_cast<uint32_t>(body.size())) + body;
  if (pad && body.size() % 2 == 1) c += '\0';
  return c;
}
// A chunk whose header claims `declared` bytes whatever the body holds.
std::string ChunkClaiming(const std::string& id, uint32_t declared, const std::string& body) {
  // No pad byte is added here, so the body ends exactly where the caller's bytes end.
  return id + U32(declared) + body;
}

std::string Fmt(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits, size_t size = 16) {
  // Stereo at 16 bits gives 4. For the 4-bit ADPCM case the division yields 0, but that file is to
  // be refused as not PCM.
  const uint16_t align = static_cast<uint16_t>(channels * bits / 8);
  std::string body = U16(tag) + U16(channels) + U32(rate) + U32(rate * align) + U16(align) + U16(bits);
  // The fields above take 16 bytes. A size of 18 adds two zero bytes, and a size of 14 cuts off
  // the bits per sample.
  body.resize(size, '\0');
  return Chunk("fmt ", body);
}
std::string PcmFmt(uint16_t channels, uint32_t rate, uint16_t bits) { return Fmt(1, channels, rate, bits); }

// WAVEFORMATEXTENSIBLE with the given first byte of the sub-format GUID.
std::string ExtensibleFmt(uint8_t subFormat) {
  std::string body = U16(0xFFFE) + U16(1) + U32(22050) + U32(44100) + U16(2) + U16(16);
  // The 22 counts the extension bytes after this field: 2 for the valid bits, 4 for the channel
  // mask and 16 for the GUID.
  body += U16(22) + U16(16) + U32(4);
  const uint8_t guid[16] = {subFormat, 0, 0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71};
  body.append(reinterpret_cast<const char*>(guid), 16);
  return Chunk("fmt ", body);
}

std::string Riff(const std::string& chunks, const std::string& form = "WAVE") {
  // The RIFF size covers the four-byte form and the chunks, but not the eight bytes before them.
  return "RIFF" + U32(static_cast<uint32_t>(4 + chunks.size())) + form + chunks;
}

// The defaults from channels onward serve files that are refused, for which the test compares the
// error alone.
struct WaveParseCase {
  const char* name = "";
  std::string file;
  WaveError error = WaveError::kNone;
  uint16_t channels = 0;
  uint16_t bits = 0;
  uint32_t rate = 0;
  size_t dataSize = 0;
  std::string firstData;  // the bytes the data must start with
};

// A file that must be refused.
WaveParseCase Bad(const char* name, std::string file, WaveError error) {
  WaveParseCase c;
  c.name = name;
  c.file = std::move(file);
  c.error = error;
  return c;
}

std::vector<WaveParseCase> WaveParseCases() {
  // The s suffix keeps the zero bytes inside the literal. The body is 8 + 4 + 5 = 17 bytes long,
  // so Chunk adds a pad byte.
  const std::string list = Chunk("LIST", "INFOISFT\x05\0\0\0abcde"s);  // odd-sized, padded
  // After the file come the error, channels, bits, rate, data size and first data bytes. The
  // truncated case has 101 of the 1000 bytes it claims, and whole 2-byte frames leave 100. A RIFF
  // size of 0 is tolerated, and data may come before fmt. In the last case the claimed size plus
  // the 8 header bytes would wrap to 7 in 32 bits, so a parser adding that way could land back
  // inside the file instead of stopping.
  return {
      {"canonical 16-bit mono", Riff(PcmFmt(1, 22050, 16) + Chunk("data", "\x01\x02\x03\x04")),
       WaveError::kNone, 1, 16, 22050, 4, "\x01\x02"},
      {"odd LIST with pad before fmt", Riff(Chunk("LIST", "abc") + PcmFmt(1, 11025, 8) + Chunk("data", "xyz")),
       WaveError::kNone, 1, 8, 11025, 3, "xyz"},
      {"odd data with pad, then another chunk", Riff(PcmFmt(1, 8000, 8) + Chunk("data", "12345") + Chunk("cue ", "c")),
       WaveError::kNone, 1, 8, 8000, 5, "12345"},
      {"LIST before fmt", Riff(list + PcmFmt(2, 44100, 16) + Chunk("data", std::string(8, 'd'))),
       WaveError::kNone, 2, 16, 44100, 8, "dddd"},
      {"LIST between fmt and data", Riff(PcmFmt(1, 22050, 8) + list + Chunk("data", "ab")),
       WaveError::kNone, 1, 8, 22050, 2, "ab"},
      {"18-byte fmt", Riff(Fmt(1, 1, 22050, 16, 18) + Chunk("data", "abcd")), WaveError::kNone, 1, 16, 22050, 4, "ab"},
      {"8-bit stereo", Riff(PcmFmt(2, 22050, 8) + Chunk("data", "LRLRLR")), WaveError::kNone, 2, 8, 22050, 6, "LR"},
      {"data before fmt", Riff(Chunk("data", "abcd") + PcmFmt(1, 22050, 16)), WaveError::kNone, 1, 16, 22050, 4, "ab"},
      {"truncated data cut to whole frames",
       Riff(PcmFmt(1, 22050, 16) + ChunkClaiming("data", 1000, std::string(101, 's'))),
       WaveError::kNone, 1, 16, 22050, 100, "ss"},
      {"wrong RIFF size", "RIFF" + U32(0) + "WAVE" + PcmFmt(1, 22050, 8) + Chunk("data", "abcd"),
       WaveError::kNone, 1, 8, 22050, 4, "abcd"},
      {"extensible PCM", Riff(ExtensibleFmt(1) + Chunk("data", "abcd")), WaveError::kNone, 1, 16, 22050, 4, "ab"},
      {"empty data", Riff(PcmFmt(1, 22050, 16) + Chunk("data", "")), WaveError::kNone, 1, 16, 22050, 0, ""},

      Bad("empty file", "", WaveError::kNotRiff),
      Bad("short header", "RIFF", WaveError::kNotRiff),
      Bad("not RIFF", "RIFX" + U32(4) + "WAVE", WaveError::kNotRiff),
      Bad("other RIFF form", Riff(PcmFmt(1, 22050, 8), "AVI "), WaveError::kNotWave),
      Bad("no fmt", Riff(Chunk("data", "abcd")), WaveError::kNoFormat),
      Bad("fmt below 16 bytes", Riff(Fmt(1, 1, 22050, 16, 14) + Chunk("data", "abcd")), WaveError::kFormatTooShort),
      Bad("fmt cut by the file end", Riff("fmt " + U32(16) + "\x01\0\x01\0"s), WaveError::kFormatTooShort),
      Bad("no data", Riff(PcmFmt(1, 22050, 16)), WaveError::kNoData),
      Bad("ADPCM", Riff(Fmt(2, 1, 22050, 4) + Chunk("data", "abcd")), WaveError::kNotPcm),
      Bad("float", Riff(Fmt(3, 1, 22050, 32) + Chunk("data", "abcd")), WaveError::kNotPcm),
      Bad("extensible float", Riff(ExtensibleFmt(3) + Chunk("data", "abcd")), WaveError::kNotPcm),
      Bad("24-bit", Riff(PcmFmt(1, 22050, 24) + Chunk("data", "abcdef")), WaveError::kBadFormat),
      Bad("three channels", Riff(PcmFmt(3, 22050, 16) + Chunk("data", "abcdef")), WaveError::kBadFormat),
      Bad("no channels", Riff(PcmFmt(0, 22050, 16) + Chunk("data", "abcd")), WaveError::kBadFormat),
      Bad("rate 0", Riff(PcmFmt(1, 0, 16) + Chunk("data", "abcd")), WaveError::kBadFormat),
      Bad("rate too high", Riff(PcmFmt(1, 400000, 16) + Chunk("data", "abcd")), WaveError::kBadFormat),
      Bad("chunk claiming 4 GB hides the rest",
       Riff(PcmFmt(1, 22050, 16) + ChunkClaiming("LIST", 0xFFFFFFFFu, "xx") + Chunk("data", "abcd")),
       WaveError::kNoData),
  };
}

TEST(WaveFileTest, ParsesWhatTheFileHolds) {
  for (const WaveParseCase& c : WaveParseCases()) {
    SCOPED_TRACE(c.name);
    WaveInfo info;
    const auto* bytes = reinterpret_cast<const uint8_t*>(c.file.data());
    const WaveError error = ParseWave(bytes, c.file.size(), &info);
    ASSERT_EQ(error, c.error) << platform::WaveErrorText(error);
    // A refused file has no format or data to compare.
    if (c.error != WaveError::kNone) continue;
    EXPECT_EQ(info.format.channels, c.channels);
    EXPECT_EQ(info.format.bitsPerSample, c.bits);
    EXPECT_EQ(info.format.samplesPerSec, c.rate);
    // Expected from the channels and bits, not from the file's own field: 2 channels of 16 bits
    // give 4.
    EXPECT_EQ(info.format.blockAlign, c.channels * c.bits / 8);
    EXPECT_EQ(info.dataSize, c.dataSize);
    // Has to hold before the next line, because substr throws when the offset lies past the end.
    ASSERT_LE(info.dataOffset + info.dataSize, c.file.size());
    EXPECT_EQ(c.file.substr(info.dataOffset, c.firstData.size()), c.firstData);
  }
}

TEST(WaveFileTest, TruncatedDataKeepsTheDeclaredSizeApart) {
  const std::string file = Riff(PcmFmt(2, 22050, 16) + ChunkClaiming("data", 4000, std::string(10, 's')));
  WaveInfo info;
  ASSERT_EQ(ParseWave(reinterpret_cast<const uint8_t*>(file.data()), file.size(), &info), WaveError::kNone);
  // The header's claim is kept beside the usable size, so a caller can tell that data is missing.
  EXPECT_EQ(info.declaredDataSize, 4000u);
  EXPECT_EQ(info.dataSize, 8u);  // two whole 4-byte frames of the 10 bytes present
}

TEST(WaveFileTest, StatedBlockSizeIsReplacedByTheOneTheSamplesNeed) {
  // States 1 byte per second and a block size of 7, both wrong for 16-bit stereo. The parser works
  // them out afresh: 2 * 16 / 8 = 4 bytes a block and 22050 * 4 = 88200 bytes a second.
  std::string body = U16(1) + U16(2) + U32(22050) + U32(1) + U16(7) + U16(16);
  const std::string file = Riff(Chunk("fmt ", body) + Chunk("data", std::string(16, 'x')));
  WaveInfo info;
  ASSERT_EQ(ParseWave(reinterpret_cast<const uint8_t*>(file.data()), file.size(), &info), WaveError::kNone);
  EXPECT_EQ(info.format.blockAlign, 4);
  EXPECT_EQ(info.format.avgBytesPerSec, 22050u * 4);
  EXPECT_EQ(info.dataSize, 16u);
}

TEST(WaveFileTest, EncodedFilesReadBackIdentical) {
  struct Case {
    WaveFormat format;
    std::vector<uint8_t> samples;
  };
  // The empty case may pass a null pointer along with a size of 0, which EncodeWave has to turn
  // into a valid file with no data.
  const Case cases[] = {
      {WaveFormat::Pcm(22050, 1, 8), {0x80, 0x00, 0xFF}},  // odd: padded
      {WaveFormat::Pcm(44100, 2, 16), {1, 2, 3, 4, 5, 6, 7, 8}},
      {WaveFormat::Pcm(11025, 1, 16), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.samples.size());
    const std::vector<uint8_t> file = platform::EncodeWave(c.format, c.samples.data(), c.samples.size());
    // RIFF chunks are aligned to two bytes, so the three-sample case needs a pad byte in the file,
    // while its data size must still read back as 3.
    EXPECT_EQ(file.size() % 2, 0u);
    WaveInfo info;
    ASSERT_EQ(ParseWave(file.data(), file.size(), &info), WaveError::kNone);
    EXPECT_EQ(info.format.channels, c.format.channels);
    EXPECT_EQ(info.format.samplesPerSec, c.format.samplesPerSec);
    EXPECT_EQ(info.format.bitsPerSample, c.format.bitsPerSample);
    // An ASSERT, because the std::equal below reads as many bytes from the file as there are
    // samples and relies on their being there.
    ASSERT_EQ(info.dataSize, c.samples.size());
    EXPECT_TRUE(std::equal(c.samples.begin(), c.samples.end(), file.begin() + static_cast<long>(info.dataOffset)));
  }
}

std::vector<uint8_t> ReadAll(const std::filesystem::path& path) {
  // Binary mode keeps the bytes unchanged. A file that can't be opened gives an empty vector, not
  // an error.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(WaveFileTest, WriteReplacesTheFileWhole) {
  testsupport::TempDir dir("wave-write");
  const std::filesystem::path path = dir.Path() / "voice.wav";
  const WaveFormat format = WaveFormat::Pcm(22050, 1, 16);
  const std::vector<uint8_t> first(400, 7);
  // Much shorter than the first: if the old file were overwritten without being cut, the tail of
  // its 400 sample bytes would remain and the comparison would fail.
  const std::vector<uint8_t> second = {1, 2, 3, 4};
  ASSERT_TRUE(platform::WriteWaveFile(path.string(), format, first.data(), first.size()));
  ASSERT_TRUE(platform::WriteWaveFile(path.string(), format, second.data(), second.size()));

  const std::vector<uint8_t> file = ReadAll(path);
  EXPECT_EQ(file, platform::EncodeWave(format, second.data(), second.size()));
  // Nothing but the finished file may be in the folder, so a temporary file used for the write
  // would have to be gone.
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
    EXPECT_EQ(entry.path().filename(), "voice.wav") << "left behind";
  }
}

TEST(WaveFileTest, WriteIntoMissingFolderFails) {
  testsupport::TempDir dir("wave-write");
  const std::vector<uint8_t> samples = {1, 2};
  // The writer doesn't create missing parent folders; it reports failure through its result.
  EXPECT_FALSE(platform::WriteWaveFile((dir.Path() / "no" / "such" / "x.wav").string(),
                                       WaveFormat::Pcm(22050, 1, 16), samples.data(), samples.size()));
}

}  // namespace
