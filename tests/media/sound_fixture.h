// A sound layer on a mixer that only moves when the test says so, with an
// audio root in a private folder that the tests fill with wave files.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "media/sound/audio_dir.h"
#include "media/sound/direct_sound_interface.h"
#include "media/sound/global_sounds.h"
#include "media/sound/music.h"
#include "media/sound/sound_log.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_names.h"
#include "media/sound/sound_wrappers.h"
#include "platform/audio_device.h"
#include "platform/options.h"
#include "platform/wave_file.h"
#include "tests/support/temp_dir.h"

namespace soundtest {

constexpr uint32_t kWaveRate = 22050;

// Silent 8-bit mono samples lasting `ms` at 22050 Hz.
inline std::vector<uint8_t> SilenceMs(int ms) {
  return std::vector<uint8_t>(static_cast<size_t>(kWaveRate) * ms / 1000, 0x80);
}

// Counts the program's message boxes written to standard error while it lives.
class MessageBoxes {
 public:
  MessageBoxes() { testing::internal::CaptureStderr(); }
  ~MessageBoxes() { Take(); }
  // Every box text shown since the start ("message box: " lines, joined).
  const std::string& Text() { return Take(); }
  int Count() {
    const std::string& text = Take();
    int n = 0;
    for (size_t at = text.find("message box: "); at != std::string::npos; at = text.find("message box: ", at + 1)) ++n;
    return n;
  }
  // One box holding `part` was shown, or none when `part` is empty.
  void ExpectOneHolding(const std::string& part) {
    if (part.empty()) {
      EXPECT_EQ(Count(), 0) << Text();
    } else {
      EXPECT_EQ(Count(), 1) << Text();
      EXPECT_NE(Text().find(part), std::string::npos) << Text();
    }
  }

 private:
  const std::string& Take() {
    if (!taken_) {
      text_ = testing::internal::GetCapturedStderr();
      taken_ = true;
    }
    return text_;
  }
  bool taken_ = false;
  std::string text_;
};

class SoundLayerTest : public testing::Test {
 protected:
  void SetUp() override {
    platform::SetAudioPacingForTests(Pacing());
    GAudioDir = dir_.Path().string() + "/";
    logPath_ = (dir_.Path() / "sound.log").string();
    savedOptions_ = platform::Options();
    platform::RunOptions options = savedOptions_;
    options.soundLogPath = logPath_;
    platform::SetOptionsForTests(options);
    ReopenSoundLogForTests();
    ASSERT_EQ(sound_.Initialize(nullptr), 1);
    SetGlobalDirectSound(sound_.GetDirectSoundPtr());
    InitSoundQueue(&sound_);
    InitGlobalSoundBuffer();
    InitMusicBuffer();
  }

  void TearDown() override {
    ClearSoundQueue();
    ReleaseAllGlobalSounds();
    StopMusic();
    sound_.CleanupDirectSound();
    InitSoundQueue(nullptr);
    SetGlobalDirectSound(nullptr);
    platform::SetOptionsForTests(savedOptions_);
    ReopenSoundLogForTests();
    platform::SetAudioPacingForTests(std::nullopt);
    GAudioDir.clear();
    ForgetSoundFolderRootsForTests();
  }

  virtual platform::AudioPacing Pacing() const { return platform::AudioPacing::kManual; }

  // Writes a wave file under the audio root: `name` as the program names it
  // ("audio\\a.wav").
  void WriteWave(const std::string& name, const std::vector<uint8_t>& samples,
                 const platform::WaveFormat& format = platform::WaveFormat::Pcm(kWaveRate, 1, 8)) {
    const std::vector<uint8_t> file = platform::EncodeWave(format, samples.data(), samples.size());
    WriteFile(name, std::string(file.begin(), file.end()));
  }
  void WriteWaveMs(const std::string& name, int ms) { WriteWave(name, SilenceMs(ms)); }
  // Writes a file under the audio root; the resolver finds it whatever the
  // case of the name that asks for it.
  void WriteFile(const std::string& name, const std::string& bytes) {
    std::string relative = name;
    for (char& c : relative) {
      if (c == '\\') c = '/';
    }
    dir_.Write(relative, bytes);
  }

  // Moves the mixer on by `ms` milliseconds.
  void Advance(uint32_t ms) { sound_.GetDirectSoundPtr()->AdvanceForTests(ms); }

  // The sound log's lines so far.
  std::vector<std::string> SoundLogLines() const {
    std::ifstream in(logPath_);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  // The sound log's lines without their times: "ID NAME".
  std::vector<std::string> SoundLogStarts() const {
    std::vector<std::string> starts;
    for (const std::string& line : SoundLogLines()) starts.push_back(line.substr(line.find(' ') + 1));
    return starts;
  }

  testsupport::TempDir dir_{"sound"};
  std::string logPath_;
  platform::RunOptions savedOptions_;
  CDirectSoundInterface sound_;
};

}  // namespace soundtest
