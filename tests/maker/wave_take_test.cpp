// The recorder's wave file: the bytes of a take as written at its close,
// and the old take kept when a take is dropped, overflows or is refused.
#include "movie/maker/wave_take.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "tests/support/temp_dir.h"

namespace {

// Opened in binary mode so that no byte is translated on the way in. A path that cannot be opened
// gives an empty vector, so a missing take fails the comparison with its expected bytes.
std::vector<uint8_t> ReadTakeBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The odd take holds 3 data bytes and one zero pad byte. The data chunk gives its size as 3, while
// the RIFF size counts the pad: 4 + 24 + 12 + 12 = 52.
TEST(WaveTake, TakesAreWrittenByteForByte) {
  testsupport::TempDir dir("wavetake");
  struct Case {
    const char* name;
    platform::WaveFormat format;
    std::vector<uint8_t> samples;
    std::vector<uint8_t> expected;
  } cases[] = {
      {"odd8.wav", platform::WaveFormat::Pcm(11025, 1, 8), {0x80, 0x90, 0x70},
       {'R', 'I', 'F', 'F', 52, 0, 0, 0, 'W', 'A', 'V', 'E',
        'f', 'm', 't', ' ', 16, 0, 0, 0, 1, 0, 1, 0, 0x11, 0x2B, 0, 0, 0x11, 0x2B, 0, 0, 1, 0, 8, 0,
        'f', 'a', 'c', 't', 4, 0, 0, 0, 3, 0, 0, 0,
        'd', 'a', 't', 'a', 3, 0, 0, 0, 0x80, 0x90, 0x70, 0}},
      {"even16.wav", platform::WaveFormat::Pcm(8000, 1, 16), {0x01, 0x02, 0xFF, 0x7F},
       {'R', 'I', 'F', 'F', 52, 0, 0, 0, 'W', 'A', 'V', 'E',
        'f', 'm', 't', ' ', 16, 0, 0, 0, 1, 0, 1, 0, 0x40, 0x1F, 0, 0, 0x80, 0x3E, 0, 0, 2, 0, 16, 0,
        'f', 'a', 'c', 't', 4, 0, 0, 0, 2, 0, 0, 0,
        'd', 'a', 't', 'a', 4, 0, 0, 0, 0x01, 0x02, 0xFF, 0x7F}},
  };
  for (const Case& c : cases) {
    const auto path = dir.Path() / c.name;
    WaveTake take;
    ASSERT_EQ(CreateWaveTake(&take, path.string(), c.format), 0);
    ASSERT_EQ(StartWaveTakeData(&take), 0);
    uint32_t written = 0;
    // In two writes, as buffers come.
    ASSERT_EQ(WriteWaveTake(&take, c.samples.data(), 1, &written), 0);
    ASSERT_EQ(WriteWaveTake(&take, c.samples.data() + 1, static_cast<uint32_t>(c.samples.size() - 1), &written), 0);
    // The count is that of the latest write alone, not a running total, so the first byte is not
    // in it.
    EXPECT_EQ(written, c.samples.size() - 1);
    EXPECT_FALSE(std::filesystem::exists(path)) << "written before the close";
    // The fact chunk holds samples, not bytes: 4 bytes at 16 bits give 4 / 2 = 2.
    const uint32_t samples = static_cast<uint32_t>(c.samples.size() / (c.format.bitsPerSample / 8));
    ASSERT_EQ(CloseWaveTake(&take, samples), 0);
    EXPECT_EQ(ReadTakeBytes(path), c.expected) << c.name;
  }
}

// A dropped take and a refused create must both leave the 8 bytes of the old file as they were.
TEST(WaveTake, ATakeNotKeptOrRefusedLeavesTheOldFile) {
  testsupport::TempDir dir("wavetakeold");
  const auto path = dir.Path() / "movie01.wav";
  std::ofstream(path) << "old take";
  WaveTake take;
  ASSERT_EQ(CreateWaveTake(&take, path.string(), platform::WaveFormat::Pcm(8000, 1, 8)), 0);
  ASSERT_EQ(StartWaveTakeData(&take), 0);
  // The take holds at most 480000 bytes: what passes is refused.
  std::vector<uint8_t> big(kMaxWaveTakeBytes + 1, 0x80);
  uint32_t written = 0;
  // One byte too many fails the call, yet the part that fits is taken and reported: 480000 of
  // 480001.
  EXPECT_EQ(WriteWaveTake(&take, big.data(), static_cast<uint32_t>(big.size()), &written), kWaveTakeWriteError);
  EXPECT_EQ(written, kMaxWaveTakeBytes);
  DropWaveTake(&take);
  EXPECT_EQ(ReadTakeBytes(path), std::vector<uint8_t>({'o', 'l', 'd', ' ', 't', 'a', 'k', 'e'}));

  // A folder in the temporary file's place: refused at once, old file kept.
  std::filesystem::create_directory(dir.Path() / "movie01.wav.tmp");
  // The folder already holds the temporary name, so the failure comes from the create itself,
  // before any samples are written.
  EXPECT_EQ(CreateWaveTake(&take, path.string(), platform::WaveFormat::Pcm(8000, 1, 8)), kWaveTakeWriteError);
  EXPECT_EQ(ReadTakeBytes(path).size(), 8u);
}

}  // namespace
