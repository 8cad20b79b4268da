// The recorder's pieces that need no main loop: the format codes, a buffer
// that reports nothing, the microphone level through
// the mixer and the messages with their blanks. Whole takes run in the
// recording scene (tests/screens/recording_scene_test.cpp).
#include "movie/maker/recording.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/options.h"
#include "tests/support/temp_dir.h"

namespace {

// Puts the platform into a known state for a test: no window, a virtual clock set anew, no waiting
// messages and a fresh wave input, with the microphone behaving as the mode says. These settings
// are shared by the whole process, so a test that records or uses the mixer calls this first.
void UseMic(platform::MicMode mode) {
  platform::RunOptions o;
  o.headless = true;
  o.virtualClock = true;
  o.micMode = mode;
  platform::SetOptionsForTests(o);
  platform::ResetClockForTests(true);
  platform::ClearMessages();
  platform::ResetWaveInForTests();
}

// A code reads as kHz, channels, then two digits of bits: 44216 is 44100 Hz, 2 channels, 16 bits.
// The block is channels * bits / 8 = 4 bytes, and a second takes 44100 * 4 = 176400 bytes.
TEST(Recording, FormatCodesGiveTheirPcmFormats) {
  struct Case {
    int code;
    uint32_t rate;
    uint16_t channels, bits, align;
    uint32_t perSecond;
  } cases[] = {
      {8108, 8000, 1, 8, 1, 8000},       {8208, 8000, 2, 8, 2, 16000},
      {8116, 8000, 1, 16, 2, 16000},     {8216, 8000, 2, 16, 4, 32000},
      {11108, 11025, 1, 8, 1, 11025},    {11208, 11025, 2, 8, 2, 22050},
      {11116, 11025, 1, 16, 2, 22050},   {11216, 11025, 2, 16, 4, 44100},
      {22108, 22050, 1, 8, 1, 22050},    {22208, 22050, 2, 8, 2, 44100},
      {22116, 22050, 1, 16, 2, 44100},   {22216, 22050, 2, 16, 4, 88200},
      {44108, 44100, 1, 8, 1, 44100},    {44208, 44100, 2, 8, 2, 88200},
      {44116, 44100, 1, 16, 2, 88200},   {44216, 44100, 2, 16, 4, 176400},
  };
  CRecording recording;
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    EXPECT_EQ(recording.m_FormatCodes[i], static_cast<uint32_t>(c.code));  // the table's order
    platform::WaveFormat f;
    // A wrong tag to begin with, so the check below passes only if the conversion writes the tag
    // itself.
    f.formatTag = 99;
    ASSERT_TRUE(CRecording::FormatCodeToWFX(c.code, &f));
    EXPECT_EQ(f.formatTag, platform::WAVE_FORMAT_PCM) << c.code;
    EXPECT_EQ(f.samplesPerSec, c.rate) << c.code;
    EXPECT_EQ(f.channels, c.channels) << c.code;
    EXPECT_EQ(f.bitsPerSample, c.bits) << c.code;
    EXPECT_EQ(f.blockAlign, c.align) << c.code;
    EXPECT_EQ(f.avgBytesPerSec, c.perSecond) << c.code;
  }
}

TEST(Recording, AnEmptyBufferWhileRecordingIsNotTaken) {
  UseMic(platform::MicMode::kDevice);
  testsupport::TempDir dir("recordingzero");
  // Declared after the directory, the recorder is destroyed before it, while the folder of its
  // file still exists.
  CRecording recording;
  recording.m_szFileName = (dir.Path() / "movie01.wav").string();
  platform::WaveFormat format;
  CRecording::FormatCodeToWFX(11108, &format);
  ASSERT_TRUE(recording.InitSoundRecording(nullptr, platform::WAVE_MAPPER, format));
  // Both sizes follow from the 11025 bytes a second takes in this format: the buffer holds a third
  // of a second, 3675, and the longest take is 30 seconds, 330750.
  EXPECT_EQ(recording.m_dwBufferAllocSize, 3675u);
  EXPECT_EQ(recording.m_dwMaxRecordLen, 330750u);
  ASSERT_TRUE(recording.StartRecording());
  platform::WAVEHDR empty;
  // Refusing the buffer does not end the take: nothing is added to the total, the recording flag
  // stays set and the device stays open.
  EXPECT_FALSE(recording.ProcessInput(&empty));
  EXPECT_EQ(recording.m_nStatus, CRecording::kIdle);
  EXPECT_EQ(recording.m_dwTotalDataFromBuffer, 0u);
  EXPECT_EQ(recording.m_bRecording, 1);
  EXPECT_NE(recording.m_hWaveInDev, nullptr);
}

TEST(Recording, TheMicrophoneLevelGoesThroughTheMixer) {
  UseMic(platform::MicMode::kDevice);
  CRecording recording;
  ASSERT_TRUE(recording.SetupMicVolumeControl());
  EXPECT_EQ(recording.m_bMixerReady, 1);
  EXPECT_EQ(*recording.m_pmxDetails, platform::kCaptureLevelUnity);
  ASSERT_TRUE(recording.SetMicVolume(36000));
  // Read back from the platform rather than the recorder, which shows that the level got through
  // the mixer to the capture side.
  EXPECT_EQ(platform::GetCaptureLevel(), 36000u);
  recording.FreeMixer();
  EXPECT_EQ(recording.m_bMixerReady, 0);
  EXPECT_EQ(recording.m_hMixer, nullptr);
  // The level was changed in the platform, outside the recorder, so freeing the mixer is followed
  // by a reset of the wave input.
  platform::ResetWaveInForTests();
}

// The texts are compared whole, so the number of blanks before each line break counts too: 22, 25
// and 19. Only the second message ends in a line break.
TEST(Recording, MessagesKeepTheirBlanks) {
  EXPECT_EQ(CRecording::MessageFor(CRecording::kMsgNoMixer),
            "CRecording::SetupMicVolumeControl():" + std::string(22, ' ') + "\nNo audio mixer devices found");
  EXPECT_EQ(CRecording::MessageFor(CRecording::kMsgWriteData),
            "CRecording::ProcessInput():" + std::string(25, ' ') + "\nFailure writing data to file\n");
  EXPECT_EQ(CRecording::MessageFor(CRecording::kMsgNoMicrophone),
            "CRecording::FindMicrophone():" + std::string(19, ' ') +
                "\nFailed to find a micropohne connected to wave input device");
}

}  // namespace
