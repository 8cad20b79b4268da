// The sound stage played as a child plays it: the record button asked and
// confirmed, the voice recorded while the movie plays, the sound device
// handed back, the movie played with its voice track and the tune chosen
// here; and what each capture device the program may meet leads to.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/wave_file.h"
#include "tests/screens/movie/maker/maker_screen.h"
#include "tests/support/media_files.h"
#include "tests/support/png_image.h"
#include "tests/support/run_program.h"

namespace makertest {
namespace {

using testsupport::InOrder;

// The stage's buttons' centres.
constexpr int kRecordX = 422, kRecordY = 422, kStagePlayX = 476, kStagePlayY = 422, kMusicX = 344, kMusicY = 414;
constexpr int kLevel1X = 132, kLevelY = 414;
// Until the host's explanation and the blinking after it are over.
constexpr int kStageReadyMs = 9000;
// The progress bar's column and its bottom.
constexpr int kBarX = 28, kBarBottom = 326;
// The fixture's samples: 11025 Hz, 8-bit mono, 8 seconds of a ramp.
constexpr uint32_t kMicRate = 11025;

std::vector<uint8_t> MicSamples() {
  std::vector<uint8_t> samples(kMicRate * 8);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<uint8_t>(64 + (i * 7) % 128);
  return samples;
}

Script ClickAt(int x, int y, int wait = 200) { return Script().Click(x, y).Wait(wait); }

// From the edit screen to the ready stage.
Script OntoTheStage() { return ClickAt(kSoundStageX, kButtonY, kStageReadyMs); }

// The record button asked, then confirmed while the silence after the
// question still sounds.
Script RecordConfirmed() { return ClickAt(kRecordX, kRecordY, 1000) + ClickAt(kRecordX, kRecordY, 100); }

struct TakeSamples {
  platform::WaveFormat format;
  std::vector<uint8_t> samples;
};

std::optional<TakeSamples> ReadTake(const std::filesystem::path& path) {
  const std::string bytes = testsupport::ReadText(path.string());
  platform::WaveInfo info;
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
  if (platform::ParseWave(data, bytes.size(), &info) != platform::WaveError::kNone) return std::nullopt;
  return TakeSamples{info.format, std::vector<uint8_t>(data + info.dataOffset, data + info.dataOffset + info.dataSize)};
}

class MakerStage : public MakerRun {
 protected:
  void SetUp() override {
    MakerRun::SetUp();
    const std::vector<uint8_t> samples = MicSamples();
    const auto bytes = platform::EncodeWave(platform::WaveFormat::Pcm(kMicRate, 1, 8), samples.data(), samples.size());
    micFile_ = Folder() / "mic.wav";
    testsupport::WriteText(micFile_.string(), std::string(bytes.begin(), bytes.end()));
    WriteMovie(0, MovieBytes(0, 0, FrogAndApple()));
    WriteMakerRecord(0);
  }
  std::filesystem::path VoiceTrack() const { return PlayData() / (std::string(kPlayer) + ".REC") / "movie00.wav"; }
  int Count(const std::string& text) const { return testsupport::CountLinesHolding(DebugLogLines(), text); }
  std::filesystem::path micFile_;
};

// The top of the progress bar in a shot: the highest row of its column
// that is green from the bottom up; the bottom + 1 when there is no bar.
int GreenBarTop(const testsupport::PngImage& shot) {
  int y = kBarBottom;
  auto green = [](const testsupport::Rgb& c) { return c.g > 200 && c.r < 100 && c.b < 100; };
  while (y > 0 && green(shot.At(kBarX, y))) --y;
  return y + 1;
}

TEST_F(MakerStage, ARecordingWhileTheMoviePlaysBecomesItsVoiceTrackAndPlaysWithTheTuneChosen) {
  SetEnv("WIMBEL2_MIC", micFile_.string());
  const auto run = Run(IntoTheMovieMaker() + OntoTheStage() + ClickAt(kMusicX, kMusicY, 1500) +
                       // One click asks; once its silence is over a click asks again.
                       ClickAt(kRecordX, kRecordY, 6000) + RecordConfirmed() + Script().Wait(1900).Shot("rec2.png") +
                       Script().Wait(2000).Shot("rec4.png") + Script().Wait(1000) + ClickAt(kRecordX, kRecordY, 1500) +
                       ClickAt(kStagePlayX, kStagePlayY, 6000) +
                       // Back on the edit screen the tune plays with the movie.
                       Script().Key("esc").Wait(1500) + ClickAt(kPlayX, kButtonY, 6000) + Script().Key("esc").Wait(1000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  // The cursor left on the music button brings its help.
  EXPECT_TRUE(InOrder(MakerLines(), {"MTS5 microphone level 50000", "MTS5 music 1", "MTS5 help 129", "MTS5 record asks", "MTS5 record asks",
                                     "MTS5 record confirmed", "MTS5 recording starts", "MTS5 the recording is stopped",
                                     "RestoreAllDirectSoundObjects()", "MTS5 stage play started with the voice track",
                                     "MTS5 Esc leaves the sound stage", "MTS5 play started"}))
      << MakerLog();
  EXPECT_EQ(Count("MTS5 record asks"), 2);

  // Nothing sounds between the confirmation and the device's return; then
  // the stop sound, and Play starts the track from its full path and the
  // tune whose preview was heard.
  const auto sounds = Sounds();
  const std::vector<int> ids = testsupport::SoundIdsFrom(sounds, 0);
  EXPECT_TRUE(testsupport::InOrderIds(ids, {139, 158, 139, 158, 145, 146, 145, 5})) << MakerLog();
  const long confirm = testsupport::SoundIdStart(sounds, 158, 1);
  const long restored = testsupport::SoundIdStart(sounds, 146);
  for (const auto& event : sounds) {
    EXPECT_FALSE(event.time > static_cast<unsigned>(confirm) + 1100 && event.time < static_cast<unsigned>(restored))
        << "sound " << event.id << " " << event.name << " at " << event.time;
  }
  const long voice = testsupport::SoundIdStart(sounds, 5);
  EXPECT_GT(voice, restored);
  EXPECT_LT(FirstStart("mus\\STMovie\\music01s.wav"), confirm);
  EXPECT_GE(FirstStart("mus\\STMovie\\music01.wav"), voice);
  EXPECT_GT(testsupport::SoundIdStart(sounds, 5, 1), voice) << "the track again on the edit screen";
  for (const auto& event : sounds) {
    if (event.id == 5) {
      EXPECT_EQ(event.name.substr(0, 1), "/") << event.name;
    }
  }

  // The take: the fixture's samples as they came, five seconds of them.
  const auto take = ReadTake(VoiceTrack());
  ASSERT_TRUE(take) << VoiceTrack();
  EXPECT_EQ(take->format.samplesPerSec, kMicRate);
  EXPECT_EQ(take->format.bitsPerSample, 8);
  EXPECT_GT(take->samples.size(), kMicRate * 46 / 10);
  EXPECT_LT(take->samples.size(), kMicRate * 54 / 10);
  const std::vector<uint8_t> fixture = MicSamples();
  EXPECT_TRUE(std::equal(take->samples.begin(), take->samples.end(), fixture.begin()));
  // The tune is the movie's.
  EXPECT_EQ(ReadMovie(0), MovieBytes(0, 1, FrogAndApple()));

  // The bar grows green: 220 pixels would be 30 seconds.
  const auto two = ReadShot("rec2.png");
  const auto four = ReadShot("rec4.png");
  ASSERT_TRUE(two && four);
  EXPECT_NEAR(kBarBottom + 1 - GreenBarTop(*two), 2 * 220 / 30, 4);
  EXPECT_NEAR(kBarBottom + 1 - GreenBarTop(*four), 4 * 220 / 30, 4);
}

TEST_F(MakerStage, ATakeLeftRunningEndsByItselfAfterThirtySecondsAtTheLevelChosen) {
  SetEnv("WIMBEL2_MIC", micFile_.string());
  const auto run = Run(IntoTheMovieMaker() + OntoTheStage() + ClickAt(kLevel1X, kLevelY, 4000) + RecordConfirmed() +
                       Script().Wait(32000).Shot("full.png").Key("esc").Wait(1000).Key("esc").Wait(1000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(InOrder(MakerLines(), {"MTS5 microphone level 26200", "MTS5 recording starts",
                                     "RestoreAllDirectSoundObjects()"}))
      << MakerLog();
  EXPECT_EQ(Count("MTS5 the recording has ended"), 1);
  EXPECT_GE(testsupport::SoundIdStart(Sounds(), 146), 0);
  const auto take = ReadTake(VoiceTrack());
  ASSERT_TRUE(take);
  // Thirty seconds at most; the fixture's eight scaled by 26200 / 50000.
  EXPECT_LE(take->samples.size(), kMicRate * 30);
  EXPECT_GT(take->samples.size(), kMicRate * 29);
  const std::vector<uint8_t> fixture = MicSamples();
  for (size_t i : {0u, 1u, 5u, 1000u, 50000u}) {
    const double expected = 128 + (fixture[i] - 128) * 26200.0 / 50000.0;
    EXPECT_NEAR(take->samples[i], expected, 1.01) << i;
  }
  // The bar stands full while the take is over.
  const auto full = ReadShot("full.png");
  ASSERT_TRUE(full);
  EXPECT_EQ(full->At(kBarX, kBarBottom - 200), (testsupport::Rgb{255, 0, 0})) << "a red bar";
}

TEST_F(MakerStage, ADamagedTrackIsToldOnceAndAQuitWhileRecordingKeepsTheTakeSoFar) {
  SetEnv("WIMBEL2_MIC", micFile_.string());
  testsupport::WriteText(VoiceTrack().string(), "RIFF....WAVEjunk");
  const auto run = Run(IntoTheMovieMaker() + OntoTheStage() + Script().Click(kStagePlayX, kStagePlayY).Answer("OK").Wait(4000) +
                       ClickAt(kStagePlayX, kStagePlayY, 4000) + RecordConfirmed() + Script().Wait(2000).Quit());
  // The sound layer's message, once, naming the track as it lies on the
  // disk ("Tester.REC/movie00.wav"); the second Play does not try the file again.
  EXPECT_EQ(Count("message box: Unable to create sound buffer"), 1) << MakerLog();
  EXPECT_TRUE(testsupport::InOrder(DebugLogLines(), {"message box: Unable to create sound buffer",
                                                     VoiceTrack().string()}))
      << MakerLog();
  EXPECT_EQ(Count("Sound not played, its file failed before"), 1);
  EXPECT_EQ(Count("MTS5 stage play started"), 2) << MakerLog();
  EXPECT_EQ(Count("with the voice track"), 0);
  const auto take = ReadTake(VoiceTrack());
  ASSERT_TRUE(take) << testsupport::ReadText(VoiceTrack().string());
  EXPECT_GT(take->samples.size(), kMicRate);
  const std::vector<uint8_t> fixture = MicSamples();
  EXPECT_TRUE(std::equal(take->samples.begin(), take->samples.end(), fixture.begin()));
}

// What each capture device leads to: back on the edit screen with sound
// (a click there is heard), or the program ended with its code; the movie
// (with the tune chosen on the stage) and the record's fields saved either way.
struct DeviceCase {
  const char* mic;
  Script afterConfirm;
  int exitCode;
  // The messages left to the default answer, and how many are answered
  // as the stage opens (the debug log keeps those).
  std::vector<std::string> messages;
  int onEntry;
  std::vector<std::string> lines;
};

TEST_F(MakerStage, EachCaptureDeviceLeadsBackWithSoundOrEndsTheProgramWithItsCode) {
  const Script clickPlayOnEdit = ClickAt(kPlayX, kButtonY, 500);
  const std::vector<DeviceCase> cases = {
      {"none", Script().Wait(1000) + clickPlayOnEdit + Script().Key("esc").Wait(1000), 0,
       {"You do not have a wave input device"}, 2,
       {"No audio mixer devices found", "Failed to set mic recording volume", "RestoreAllDirectSoundObjects", "Return2MovieEditScreen", "MTS5 MouseButtonClicksMainScenario5"}},
      {"busy", Script().Wait(2000).Shot("wait.png").Key("esc").Wait(1000) + clickPlayOnEdit + Script().Key("esc").Wait(1000),
       0, {}, 0, {"MTS5 Esc leaves the sound stage", "RestoreAllDirectSoundObjects", "MTS5 MouseButtonClicksMainScenario5"}},
      {"busy", Script().Wait(2000) + ClickAt(30, 420, 1000) + clickPlayOnEdit + Script().Key("esc").Wait(1000), 0, {}, 0,
       {"the exit guide leaves the sound stage", "RestoreAllDirectSoundObjects", "MTS5 MouseButtonClicksMainScenario5"}},
      {"busy", Script().Wait(16000), 915 & 255, {"Failed to allocate wave input device: TIME LIMIT EXCEEDED"}, 0, {}},
      {"busy:14000", Script().Wait(15000) + ClickAt(kRecordX, kRecordY, 1500) + Script().Key("esc").Wait(1000).Key("esc").Wait(1000), 0, {}, 0,
       {"MTS5 recording starts", "MTS5 the recording is stopped", "RestoreAllDirectSoundObjects"}},
      {"noformat", Script().Wait(1000), 919 & 255, {"Failed to create wave input device (mic)"}, 0, {}},
  };
  for (const DeviceCase& c : cases) {
    SCOPED_TRACE(c.mic);
    WriteMovie(0, MovieBytes(0, 0, FrogAndApple()));
    WriteMakerRecord(0, {2, 1, 0, 0, 0, 0}, 0, 1);
    SetEnv("WIMBEL2_MIC", c.mic);
    Script onto = IntoTheMovieMaker() + ClickAt(kSoundStageX, kButtonY, 0);
    for (int i = 0; i < c.onEntry; ++i) onto.Answer("OK");
    const auto run = Run(onto + Script().Wait(12000) + ClickAt(kMusicX, kMusicY, 1500) + Script().Shot("ready.png") + RecordConfirmed() + c.afterConfirm);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.standardError;
    const auto texts = testsupport::MessageBoxTexts(run.standardError);
    ASSERT_EQ(texts.size(), c.messages.size()) << run.standardError;
    for (size_t i = 0; i < texts.size(); ++i) EXPECT_NE(texts[i].find(c.messages[i]), std::string::npos) << texts[i];
    EXPECT_TRUE(InOrder(DebugLogLines(), c.lines)) << MakerLog();
    if (c.exitCode == 0 && std::string(c.mic) != "busy:14000") {
      // Play on the edit screen after the stage is heard, with the tune.
      EXPECT_TRUE(testsupport::SoundsInOrder(SoundNames(), {"audio\\sil5P60a.wav", "audio\\click.wav", "mus\\STMovie\\music01.wav"}));
    }
    EXPECT_EQ(ReadMovie(0), MovieBytes(0, 1, FrogAndApple()));
    const auto record = ReadRecord(kPlayer);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->m_Composition.firstTimeRec, 0);
    if (const auto wait = ReadShot("wait.png")) {
      // The waiting clock over the middle of the stage.
      const auto ready = ReadShot("ready.png");
      ASSERT_TRUE(ready);
      EXPECT_NE(wait->At(320, 165), ready->At(320, 165));
      std::filesystem::remove(Shot("wait.png"));
    }
  }
}

}  // namespace
}  // namespace makertest
