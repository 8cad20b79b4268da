// The voice-chain scene run as a program under the virtual clock: the sound
// log names the clips in order, at the frame times the chain reaches them,
// and two runs give the same log.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/wave_file.h"
#include "tests/support/media_files.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace {

std::vector<std::string> RunChain(const testsupport::TempDir& dir) {
  testsupport::WriteSilenceWave(dir, "audio/hello.wav", 300);
  testsupport::WriteSilenceWave(dir, "audio/name.wav", 200);
  testsupport::WriteSilenceWave(dir, "audio/goodbye.wav", 100);
  const std::string log = (dir.Path() / "sounds.log").string();
  const auto run = testsupport::RunProgram("scene-voice_chain", dir.Path().string(), "wait 5000\n",
                                           {{"WIMBEL2_SOUND_LOG", log}});
  EXPECT_EQ(run.exitCode, 0) << run.standardError;
  return testsupport::ReadLines(log);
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
