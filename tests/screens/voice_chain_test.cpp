// The voice-chain scene run as a program under the virtual clock: the sound
// log names the clips in order, at the frame times the chain reaches them,
// and two runs give the same log.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/wave_file.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace {

void WriteSilence(const testsupport::TempDir& dir, const std::string& name, int ms) {
  const int rate = 11025;
  std::vector<uint8_t> samples(static_cast<size_t>(rate) * ms / 1000, 0x80);
  const auto file = platform::EncodeWave(platform::WaveFormat::Pcm(rate, 1, 8), samples.data(), samples.size());
  dir.Write(name, std::string(file.begin(), file.end()));
}

std::vector<std::string> Lines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> RunChain(const testsupport::TempDir& dir) {
  WriteSilence(dir, "audio/hello.wav", 300);
  WriteSilence(dir, "audio/name.wav", 200);
  WriteSilence(dir, "audio/goodbye.wav", 100);
  const std::string log = (dir.Path() / "sounds.log").string();
  const auto run = testsupport::RunProgram("scene-voice_chain", dir.Path().string(), "wait 5000\n",
                                           {{"WIMBEL2_SOUND_LOG", log}});
  EXPECT_EQ(run.exitCode, 0) << run.standardError;
  return Lines(log);
}

TEST(VoiceChainScene, ClipsStartInOrderAtFrameTimesEveryRun) {
  testsupport::TempDir first("voices-1"), second("voices-2");
  const auto log = RunChain(first);
  // hello starts on the first frame; name on the first frame after hello's
  // 300 ms; goodbye on the frame after name's 200 ms have ended and the
  // queue was seen quiet.
  ASSERT_EQ(log.size(), 3u);
  auto field = [](const std::string& line, int n) {
    std::string word;
    std::istringstream in(line);
    for (int i = 0; i <= n; ++i) in >> word;
    return word;
  };
  EXPECT_EQ(field(log[0], 1), "0");
  EXPECT_EQ(field(log[1], 1), "-1");
  EXPECT_EQ(field(log[2], 1), "1");
  EXPECT_NE(log[0].find("HELLO.WAV"), std::string::npos);
  EXPECT_NE(log[1].find("NAME.WAV"), std::string::npos);
  EXPECT_NE(log[2].find("GOODBYE.WAV"), std::string::npos);
  const int t0 = std::stoi(field(log[0], 0));
  const int t1 = std::stoi(field(log[1], 0));
  const int t2 = std::stoi(field(log[2], 0));
  EXPECT_GE(t1 - t0, 300);
  EXPECT_LT(t1 - t0, 300 + 2 * 55);
  EXPECT_GE(t2 - t1, 200);
  EXPECT_LT(t2 - t1, 200 + 3 * 55);
  EXPECT_EQ(RunChain(second), log);
}

}  // namespace
