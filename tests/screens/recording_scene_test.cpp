// The recording scene run as a program on the virtual clock with a 40 s tone
// as the microphone: takes that end by themselves at 30 seconds, a stop in
// the middle and one before any sound, the level, and the writes a full
// disk or a folder refuse. Each run checks the take's bytes, what the scene
// said of every capture buffer and the device's release, and the messages.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/wave_file.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

constexpr size_t kTakeHeaderBytes = 56;

// 40 s of 11025 Hz 8-bit mono: a 440 Hz tone whose loudness changes, so any
// byte out of place shows.
std::vector<uint8_t> RecordingTone() {
  std::vector<uint8_t> tone(11025 * 40);
  for (size_t i = 0; i < tone.size(); ++i) {
    const double loud = 30 + 90 * std::fabs(std::sin(static_cast<double>(i) / 20000));
    tone[i] = static_cast<uint8_t>(std::lround(128 + loud * std::sin(2 * M_PI * 440 * static_cast<double>(i) / 11025)));
  }
  return tone;
}

std::vector<uint8_t> ReadRecorded(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

uint32_t RecordedU32(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<uint32_t>(b[at]) | (static_cast<uint32_t>(b[at + 1]) << 8) |
         (static_cast<uint32_t>(b[at + 2]) << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

int RecordedCount(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

struct RecordingRun {
  testsupport::ProgramRun run;
  std::vector<uint8_t> take;  // empty when there is no take file
  bool hasTake = false;
};

class RecordingScene : public testing::Test {
 protected:
  RecordingRun Record(const std::string& script, std::map<std::string, std::string> env) {
    const fs::path tone = dir_.Path() / "tone.wav";
    const auto bytes = platform::EncodeWave(platform::WaveFormat::Pcm(11025, 1, 8), tone_.data(), tone_.size());
    std::ofstream(tone, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    env.emplace("WIMBEL2_MIC", tone.string());
    RecordingRun r;
    r.run = testsupport::RunProgram("scene-recording", dir_.Path().string(), script, env);
    const fs::path take = dir_.Path() / "movie01.wav";
    r.hasTake = fs::exists(take);
    if (r.hasTake) r.take = ReadRecorded(take);
    return r;
  }
  // The take is a valid file of `format` holding `data` bytes.
  static void ExpectTake(const RecordingRun& r, uint32_t rate, uint16_t bits, size_t data) {
    ASSERT_TRUE(r.hasTake) << r.run.standardError;
    ASSERT_EQ(r.take.size(), kTakeHeaderBytes + data + (data & 1)) << r.run.standardError;
    platform::WaveInfo info;
    ASSERT_EQ(platform::ParseWave(r.take.data(), r.take.size(), &info), platform::WaveError::kNone);
    EXPECT_EQ(info.format.samplesPerSec, rate);
    EXPECT_EQ(info.format.bitsPerSample, bits);
    EXPECT_EQ(info.dataOffset, kTakeHeaderBytes);
    EXPECT_EQ(RecordedU32(r.take, 44), data / (bits / 8)) << "fact";
    EXPECT_EQ(RecordedU32(r.take, 52), data);
    EXPECT_EQ(RecordedCount(r.run.standardError, "released"), 1) << r.run.standardError;
  }
  std::vector<uint8_t> Data(const RecordingRun& r) const {
    return std::vector<uint8_t>(r.take.begin() + kTakeHeaderBytes, r.take.begin() + kTakeHeaderBytes + RecordedU32(r.take, 52));
  }

  testsupport::TempDir dir_{"recordingscene"};
  std::vector<uint8_t> tone_ = RecordingTone();
};

TEST_F(RecordingScene, ATakeStopsItselfAtThirtySeconds) {
  // 11025 Hz 8-bit: 90 buffers of 3675 bytes reach 330750 exactly.
  const RecordingRun r = Record("wait 32000\n", {{"RECORDING_SCENE_FORMAT", "11108"}});
  EXPECT_EQ(r.run.exitCode, 0) << r.run.standardError;
  ExpectTake(r, 11025, 8, 330750);
  EXPECT_EQ(Data(r), std::vector<uint8_t>(tone_.begin(), tone_.begin() + 330750));
  const std::string& said = r.run.standardError;
  EXPECT_NE(said.find("released after 90 buffers"), std::string::npos) << said;
  EXPECT_EQ(RecordedCount(said, "buffer taken"), 90);
  // Both buffers the stop's reset handed back (the one being filled and
  // the last one, already given back) are gone with the device.
  EXPECT_EQ(RecordedCount(said, "buffer ignored"), 2) << said;
  EXPECT_EQ(RecordedCount(said, "message box:"), 0) << said;

  // 8000 Hz 16-bit: 90 buffers of 5332 bytes (whole frames of 5333), and
  // the 91st would pass 480000 bytes: it is dropped.
  fs::remove(dir_.Path() / "movie01.wav");
  const RecordingRun wide = Record("wait 32000\n", {{"RECORDING_SCENE_FORMAT", "8116"}});
  EXPECT_EQ(wide.run.exitCode, 0) << wide.run.standardError;
  ExpectTake(wide, 8000, 16, 90 * 5332);
  EXPECT_NE(wide.run.standardError.find("released after 91 buffers"), std::string::npos) << wide.run.standardError;
  // The tone, widened to 16 bits (the same sound at the new rate).
  const std::vector<uint8_t> data = Data(wide);
  EXPECT_EQ(static_cast<int16_t>(data[2 * 1000] | (data[2 * 1000 + 1] << 8)),
            (tone_[1000 * 11025 / 8000] - 128) * 256);
}

TEST_F(RecordingScene, AStopKeepsTheBufferInProgress) {
  const RecordingRun r = Record("wait 5100\nkey s\nwait 2000\n", {});
  EXPECT_EQ(r.run.exitCode, 0) << r.run.standardError;
  ASSERT_TRUE(r.hasTake);
  const size_t data = RecordedU32(r.take, 52);
  // Fifteen full buffers and part of the sixteenth.
  EXPECT_GT(data, 15u * 3675);
  EXPECT_LT(data, 16u * 3675);
  ExpectTake(r, 11025, 8, data);
  EXPECT_EQ(Data(r), std::vector<uint8_t>(tone_.begin(), tone_.begin() + static_cast<std::ptrdiff_t>(data)));
  const std::string& said = r.run.standardError;
  EXPECT_EQ(RecordedCount(said, "buffer taken"), 16) << said;
  EXPECT_EQ(RecordedCount(said, "buffer ignored"), 1) << said;

  // A stop before any sound: a valid empty take.
  fs::remove(dir_.Path() / "movie01.wav");
  const RecordingRun early = Record("key s\nwait 2000\n", {});
  EXPECT_EQ(early.run.exitCode, 0) << early.run.standardError;
  ExpectTake(early, 11025, 8, 0);
}

TEST_F(RecordingScene, TheLevelScalesTheTake) {
  const RecordingRun r = Record("wait 2000\nkey s\nwait 2000\n", {{"RECORDING_SCENE_LEVEL", "36000"}});
  EXPECT_EQ(r.run.exitCode, 0) << r.run.standardError;
  ASSERT_TRUE(r.hasTake) << r.run.standardError;
  const std::vector<uint8_t> data = Data(r);
  ASSERT_GT(data.size(), 11025u);
  for (size_t i = 0; i < data.size(); ++i) {
    const double expected = (tone_[i] - 128) * 0.72;
    ASSERT_NEAR(data[i] - 128, expected, 1.0) << "byte " << i;
  }
}

TEST_F(RecordingScene, ATakeThatCannotBeWrittenKeepsTheOldOne) {
  // A full disk: the take fails at its close; the old take stays.
  std::ofstream(dir_.Path() / "movie01.wav") << "old take";
  const RecordingRun full = Record("wait 32000\n", {{"RECORDING_SCENE_FSIZE", "200000"}});
  EXPECT_EQ(full.run.exitCode, 0) << full.run.standardError;
  EXPECT_EQ(full.take, std::vector<uint8_t>({'o', 'l', 'd', ' ', 't', 'a', 'k', 'e'}));
  EXPECT_EQ(RecordedCount(full.run.standardError, "message box:"), 1) << full.run.standardError;
  EXPECT_EQ(RecordedCount(full.run.standardError, "Failure writing data to file"), 1) << full.run.standardError;
  EXPECT_EQ(RecordedCount(full.run.standardError, "released"), 1) << full.run.standardError;
  EXPECT_FALSE(fs::exists(dir_.Path() / "movie01.wav.tmp"));

  // A folder in the temporary file's place: the take is refused at the
  // start, and no take is made.
  fs::remove(dir_.Path() / "movie01.wav");
  fs::create_directory(dir_.Path() / "movie01.wav.tmp");
  const RecordingRun refused = Record("wait 2000\n", {});
  EXPECT_EQ(refused.run.exitCode, 0) << refused.run.standardError;
  EXPECT_FALSE(refused.hasTake);
  const std::string& said = refused.run.standardError;
  EXPECT_NE(said.find("start 0"), std::string::npos) << said;
  EXPECT_EQ(RecordedCount(said, "message box:"), 1) << said;
  EXPECT_NE(said.find("CRecording::StartRecording():"), std::string::npos) << said;
  EXPECT_EQ(RecordedCount(said, "released"), 1) << said;
  EXPECT_EQ(RecordedCount(said, "buffer taken"), 0) << said;
}

TEST_F(RecordingScene, NoDeviceEndsTheProgramAfterItsMessages) {
  // The program's exit code 919 as the process sees it (its low 8 bits).
  struct Case {
    const char* mic;
    int boxes;
    bool noMixer;
  } cases[] = {{"noformat", 1, false}, {"busy", 1, false}, {"none", 2, true}};
  for (const Case& c : cases) {
    const RecordingRun r = Record("wait 1000\n", {{"WIMBEL2_MIC", c.mic}});
    const std::string& said = r.run.standardError;
    EXPECT_EQ(r.run.exitCode, 919 & 0xFF) << c.mic << said;
    EXPECT_EQ(RecordedCount(said, "message box:"), c.boxes) << c.mic << said;
    EXPECT_EQ(RecordedCount(said, "Failed to create wave input device (mic)"), 1) << c.mic << said;
    EXPECT_EQ(RecordedCount(said, "No audio mixer devices found"), c.noMixer ? 1 : 0) << c.mic << said;
    EXPECT_FALSE(r.hasTake);
  }
}

}  // namespace
