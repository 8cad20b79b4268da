// The capture layer on the virtual clock: what each WIMBEL2_MIC mode offers,
// how buffers fill in whole frames and come back on a stop or reset, the
// handles that stop resolving once the device is closed, the level, and
// the microphone file converted to the asked format.
#include "platform/wave_in.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/mic_mixer.h"
#include "tests/platform/runtime_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

using platform::WAVEHDR;
using platform::WaveFormat;

// What the callback was told, in order.
struct CaptureReports {
  // The kinds of every report, WIM_OPEN and WIM_CLOSE included, so a test can check that the last
  // thing told was the close.
  std::vector<uint32_t> messages;
  // Only the WIM_DATA reports add a handle here, so the size of this list is the number of buffers
  // handed back so far. It keeps growing over several opens unless a test clears it.
  std::vector<intptr_t> handles;
};

// The instance value is the address of the fixture's reports_, given by Open and turned back into
// a pointer here, so the reports must outlive the open device.
void RecordCaptureReport(platform::HWAVEIN, uint32_t message, uintptr_t instance, uintptr_t param1, uintptr_t) {
  auto* reports = reinterpret_cast<CaptureReports*>(instance);
  reports->messages.push_back(message);
  if (message == platform::WIM_DATA) reports->handles.push_back(static_cast<intptr_t>(param1));
}

// One capture buffer with its data.
struct TestBuffer {
  // The 0xEE fill marks bytes the capture has not touched. It differs from silence in both sample
  // sizes (128 for 8 bits, 0 for 16 bits), so an unwritten byte cannot pass for recorded silence.
  explicit TestBuffer(uint32_t bytes) : data(bytes, 0xEE) {
    header.lpData = data.data();
    header.dwBufferLength = bytes;
  }
  // The header points into this vector. A copied TestBuffer would have a header that still points
  // at the original's bytes, so buffers are passed by reference.
  std::vector<uint8_t> data;
  WAVEHDR header;
};

// The ASSERT leaves only this helper: if the file cannot be opened the test is marked failed but
// its body goes on.
void WriteMicWave(const std::filesystem::path& path, const WaveFormat& format, const std::vector<uint8_t>& samples) {
  const auto bytes = platform::EncodeWave(format, samples.data(), samples.size());
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

class WaveInTest : public ::testing::Test {
 protected:
  // Switches the microphone in the middle of a test too. It resets the runtime with the new
  // options first, then the capture layer; device_ and reports_ keep their values, so a test that
  // loops over modes clears them itself.
  void Use(platform::MicMode mode, const std::string& file = {}, std::optional<uint32_t> busyMs = {}) {
    platform::RunOptions o = testsupport::HeadlessOptions(true);
    o.micMode = mode;
    o.micFile = file;
    o.micBusyMs = busyMs;
    testsupport::ResetRuntime(o);
    platform::ResetWaveInForTests();
  }
  void SetUp() override { Use(platform::MicMode::kDevice); }
  // Puts back options without a microphone mode or file of this test, so the next test does not
  // inherit them.
  void TearDown() override {
    testsupport::ResetRuntime(testsupport::HeadlessOptions(true));
    platform::ResetWaveInForTests();
  }
  platform::MMRESULT Open(const WaveFormat& format) {
    return platform::waveInOpen(&device_, platform::WAVE_MAPPER, format, &RecordCaptureReport,
                                reinterpret_cast<uintptr_t>(&reports_));
  }
  // A header is prepared before it is added. As in WriteMicWave, a failed ASSERT here ends the
  // helper and not the calling test.
  void Queue(TestBuffer& buffer) {
    ASSERT_EQ(platform::waveInPrepareHeader(device_, &buffer.header), platform::MMSYSERR_NOERROR);
    ASSERT_EQ(platform::waveInAddBuffer(device_, &buffer.header), platform::MMSYSERR_NOERROR);
  }

  testsupport::TempDir dir_{"wavein"};
  platform::HWAVEIN device_ = nullptr;
  CaptureReports reports_;
};

TEST_F(WaveInTest, EachMicModeOffersWhatItNames) {
  const WaveFormat format = WaveFormat::Pcm(11025, 1, 8);
  struct Case {
    platform::MicMode mode;
    uint32_t devices;
    platform::MMRESULT open;
  } cases[] = {
      {platform::MicMode::kDevice, 1, platform::MMSYSERR_NOERROR},  // headless: silence
      {platform::MicMode::kFile, 1, platform::MMSYSERR_NOERROR},
      {platform::MicMode::kNone, 0, platform::MMSYSERR_BADDEVICEID},
      {platform::MicMode::kBusy, 1, platform::MMSYSERR_ALLOCATED},
      {platform::MicMode::kNoFormat, 1, platform::WAVERR_BADFORMAT},
  };
  for (const Case& c : cases) {
    // The file does not exist, yet kFile is still expected to offer one device and open it. The
    // other modes get the same path, which must not change their result.
    Use(c.mode, (dir_.Path() / "missing.wav").string());
    EXPECT_EQ(platform::waveInGetNumDevs(), c.devices) << static_cast<int>(c.mode);
    EXPECT_EQ(platform::mixerGetNumDevs(), c.devices) << static_cast<int>(c.mode);
    // Whatever the open prints about the missing file is caught and dropped, to keep the test's
    // output readable.
    testing::internal::CaptureStderr();
    EXPECT_EQ(Open(format), c.open) << static_cast<int>(c.mode);
    testing::internal::GetCapturedStderr();
    // device_ is null before each open, so a handle here means this open succeeded. Setting it
    // back to null after the close keeps that true for the next mode.
    if (device_ != nullptr) {
      EXPECT_EQ(platform::waveInClose(device_), platform::MMSYSERR_NOERROR);
      device_ = nullptr;
    }
  }
  // A format the layer cannot capture, whatever the device.
  Use(platform::MicMode::kDevice);
  EXPECT_EQ(Open(WaveFormat::Pcm(8000, 1, 24)), platform::WAVERR_BADFORMAT);
  EXPECT_EQ(device_, nullptr);
}

TEST_F(WaveInTest, BusyForSomeMillisecondsThenFree) {
  Use(platform::MicMode::kBusy, {}, 3000);
  // The 3000 ms count from the first refused open, not from the reset. After 500 + 2999 = 3499 ms
  // the device is still busy, since only 2999 ms have passed since that open; one more makes 3000
  // and it opens.
  platform::AdvanceVirtualClock(500);
  EXPECT_EQ(Open(WaveFormat::Pcm(8000, 1, 16)), platform::MMSYSERR_ALLOCATED);
  platform::AdvanceVirtualClock(2999);
  EXPECT_EQ(Open(WaveFormat::Pcm(8000, 1, 16)), platform::MMSYSERR_ALLOCATED);
  platform::AdvanceVirtualClock(1);
  ASSERT_EQ(Open(WaveFormat::Pcm(8000, 1, 16)), platform::MMSYSERR_NOERROR);
  EXPECT_EQ(platform::waveInClose(device_), platform::MMSYSERR_NOERROR);
}

TEST_F(WaveInTest, BuffersFillInWholeFramesAndComeBackInOrderOnReset) {
  // A 16-bit ramp: every frame says where it was in the file.
  std::vector<uint8_t> ramp;
  // Frame i holds the value i, low byte first, and 8000 frames make one second at 8000 Hz.
  for (int i = 0; i < 8000; ++i) {
    ramp.push_back(static_cast<uint8_t>(i & 0xFF));
    ramp.push_back(static_cast<uint8_t>(i >> 8));
  }
  const auto file = dir_.Path() / "ramp.wav";
  WriteMicWave(file, WaveFormat::Pcm(8000, 1, 16), ramp);
  Use(platform::MicMode::kFile, file.string());

  ASSERT_EQ(Open(WaveFormat::Pcm(8000, 1, 16)), platform::MMSYSERR_NOERROR);
  EXPECT_EQ(reports_.messages, std::vector<uint32_t>{platform::WIM_OPEN});
  // 5333 is odd on purpose: a frame takes 2 bytes, so 2666 frames use 5332 bytes and one byte is
  // left over.
  TestBuffer a(5333), b(5333), c(5333);
  Queue(a);
  Queue(b);
  Queue(c);
  ASSERT_EQ(platform::waveInStart(device_), platform::MMSYSERR_NOERROR);

  // A third of a second fills the first buffer, 2666 frames of 2 bytes.
  platform::AdvanceVirtualClock(333);
  // 333 ms give 333 * 8 = 2664 frames, two short of 2666. The next millisecond makes 2672, which
  // fills the first buffer and puts 6 frames into the second.
  EXPECT_TRUE(reports_.handles.empty());
  platform::AdvanceVirtualClock(1);
  ASSERT_EQ(reports_.handles.size(), 1u);
  WAVEHDR* first = platform::waveInResolveBuffer(reports_.handles[0]);
  // The handle must lead back to the caller's own header, not to a copy of it.
  ASSERT_EQ(first, &a.header);
  EXPECT_EQ(first->dwBytesRecorded, 5332u);
  EXPECT_TRUE(first->dwFlags & platform::WHDR_DONE);
  EXPECT_EQ(std::vector<uint8_t>(a.data.begin(), a.data.begin() + 5332),
            std::vector<uint8_t>(ramp.begin(), ramp.begin() + 5332));
  EXPECT_EQ(a.data[5332], 0xEE);  // the odd byte is never written

  // 100 ms more go into the second; the reset hands it back with them, then
  // the untouched third.
  platform::AdvanceVirtualClock(100);
  uint32_t position = 0;
  platform::waveInGetPosition(device_, &position);
  // The position counts bytes over all buffers since the start: 333 + 1 + 100 = 434 ms at 16 bytes
  // each, 6944 in all.
  EXPECT_EQ(position, 434u * 16);
  ASSERT_EQ(platform::waveInReset(device_), platform::MMSYSERR_NOERROR);
  ASSERT_EQ(reports_.handles.size(), 3u);
  EXPECT_EQ(platform::waveInResolveBuffer(reports_.handles[1]), &b.header);
  // 6944 - 5332 = 1612 bytes, or 806 frames, went into the second buffer.
  EXPECT_EQ(b.header.dwBytesRecorded, 434u * 16 - 5332);
  // The second buffer goes on with frame 2666, right where the first one ended, so no frame is
  // lost or repeated at the change.
  EXPECT_EQ(b.data[0], ramp[5332]);
  EXPECT_EQ(platform::waveInResolveBuffer(reports_.handles[2]), &c.header);
  EXPECT_EQ(c.header.dwBytesRecorded, 0u);
  platform::waveInGetPosition(device_, &position);
  EXPECT_EQ(position, 0u);
  platform::AdvanceVirtualClock(1000);
  EXPECT_EQ(reports_.handles.size(), 3u);  // stopped: nothing more

  // A returned report nobody took goes back into the queue.
  platform::waveInReturnBuffer(reports_.handles[0]);
  EXPECT_EQ(platform::waveInClose(device_), platform::WAVERR_STILLPLAYING);
  EXPECT_EQ(platform::waveInReset(device_), platform::MMSYSERR_NOERROR);

  for (TestBuffer* t : {&a, &b, &c}) EXPECT_EQ(platform::waveInUnprepareHeader(device_, &t->header), 0u);
  // Unpreparing the header is enough to end its handle, even while the device is still open.
  EXPECT_EQ(platform::waveInResolveBuffer(reports_.handles[0]), nullptr);
  Queue(a);
  // The buffer must be handed back before the close, which would otherwise answer
  // WAVERR_STILLPLAYING as above. The header stays prepared, and that does not hold up the close.
  platform::waveInReset(device_);
  const intptr_t last = reports_.handles.back();
  ASSERT_EQ(platform::waveInClose(device_), platform::MMSYSERR_NOERROR);
  // After the close every handle resolves to nothing, and returning one
  // does nothing.
  EXPECT_EQ(platform::waveInResolveBuffer(last), nullptr);
  platform::waveInReturnBuffer(last);
  // WIM_CLOSE is still the last message, so returning the old handle brought no further report.
  EXPECT_EQ(reports_.messages.back(), platform::WIM_CLOSE);
  EXPECT_EQ(platform::waveInStart(device_), platform::MMSYSERR_INVALHANDLE);
}

TEST_F(WaveInTest, TheFileIsConvertedToTheAskedFormatThenSilence) {
  // 0.1 s of 11025 Hz 8-bit stereo: left 0xC0, right 0x40 (their mean is
  // the middle), asked for as 8000 Hz 16-bit mono and as 8-bit stereo.
  std::vector<uint8_t> stereo;
  // 1102 frames at 11025 Hz last just under 100 ms, which is about 799.6 frames at 8000 Hz.
  for (int i = 0; i < 1102; ++i) {
    stereo.push_back(0xC0);
    stereo.push_back(0x60);
  }
  const auto file = dir_.Path() / "stereo.wav";
  WriteMicWave(file, WaveFormat::Pcm(11025, 2, 8), stereo);
  Use(platform::MicMode::kFile, file.string());

  ASSERT_EQ(Open(WaveFormat::Pcm(8000, 1, 16)), platform::MMSYSERR_NOERROR);
  TestBuffer buffer(3200);  // 0.2 s
  Queue(buffer);
  platform::waveInStart(device_);
  platform::AdvanceVirtualClock(200);
  ASSERT_EQ(reports_.handles.size(), 1u);
  // Joins the two bytes, low one first; the cast to int16_t brings back the sign.
  auto sample = [&buffer](int frame) {
    return static_cast<int16_t>(buffer.data[2 * frame] | (buffer.data[2 * frame + 1] << 8));
  };
  // 8-bit samples are centred on 0x80, so 0xC0 is +0x40 and 0x60 is -0x20. Times 256 they are
  // 16384 and -8192, and their mean is 4096.
  EXPECT_EQ(sample(0), (0x40 * 256 + -0x20 * 256) / 2);
  // Frame 798 is still inside the sound and 800 is past it; frame 799, where the file runs out, is
  // left unchecked.
  EXPECT_EQ(sample(798), sample(0));
  EXPECT_EQ(sample(800), 0);  // the file is over: silence
  EXPECT_EQ(sample(1599), 0);
  platform::waveInUnprepareHeader(device_, &buffer.header);
  platform::waveInClose(device_);
}

TEST_F(WaveInTest, ARefusedFileIsToldOnceAndRecordsSilence) {
  const auto file = dir_.Path() / "notasound.wav";
  std::FILE* f = std::fopen(file.c_str(), "wb");
  std::fputs("hello", f);
  std::fclose(f);
  Use(platform::MicMode::kFile, file.string());
  testing::internal::CaptureStderr();
  // A file that cannot be read as a sound does not make the open fail; the complaint goes to
  // stderr only.
  ASSERT_EQ(Open(WaveFormat::Pcm(8000, 1, 8)), platform::MMSYSERR_NOERROR);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("notasound.wav is not a sound"), std::string::npos) << said;
  TestBuffer buffer(100);
  Queue(buffer);
  platform::waveInStart(device_);
  // 20 ms are 160 frames of one byte, more than the 100 the buffer holds.
  platform::AdvanceVirtualClock(20);
  ASSERT_EQ(reports_.handles.size(), 1u);
  // Silence in 8-bit sound is the middle value 128, not 0. The whole buffer must have changed from
  // its 0xEE fill.
  EXPECT_EQ(buffer.data, std::vector<uint8_t>(100, 128));
  platform::waveInUnprepareHeader(device_, &buffer.header);
  platform::waveInClose(device_);
}

TEST_F(WaveInTest, TheLevelScalesEverySampleWithSaturation) {
  // 16-bit stereo frames, both channels scaled.
  const std::vector<int16_t> in = {1000, -1000, 30000, -30000, 32767, -32768};
  std::vector<uint8_t> bytes;
  for (int16_t s : in) {
    bytes.push_back(static_cast<uint8_t>(s & 0xFF));
    bytes.push_back(static_cast<uint8_t>((s >> 8) & 0xFF));
  }
  const auto file = dir_.Path() / "levels.wav";
  WriteMicWave(file, WaveFormat::Pcm(8000, 2, 16), bytes);
  struct Case {
    uint32_t level;
    std::vector<int16_t> out;
  } cases[] = {
      {50000, in},
      {36000, {720, -720, 21600, -21600, 23592, -23592}},
      {65535, {1310, -1310, 32767, -32768, 32767, -32768}},
      {0, {0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    Use(platform::MicMode::kFile, file.string());
    platform::HMIXER mixer = nullptr;
    ASSERT_EQ(platform::mixerOpen(&mixer, 0), platform::MMSYSERR_NOERROR);
    ASSERT_EQ(platform::mixerSetControlDetails(mixer, 1, 2, c.level), platform::MMSYSERR_NOERROR);
    uint32_t read = 0;
    platform::mixerGetControlDetails(mixer, 1, 2, &read);
    EXPECT_EQ(read, c.level);
    ASSERT_EQ(Open(WaveFormat::Pcm(8000, 2, 16)), platform::MMSYSERR_NOERROR);
    // Three stereo frames of 4 bytes, the whole file. One millisecond is 8 frames, enough to fill
    // it.
    TestBuffer buffer(12);
    Queue(buffer);
    // Drops the reports of the earlier cases and of this open, so that one handle is expected in
    // each round.
    reports_ = {};
    platform::waveInStart(device_);
    platform::AdvanceVirtualClock(1);
    ASSERT_EQ(reports_.handles.size(), 1u);
    std::vector<int16_t> out;
    for (size_t i = 0; i < 12; i += 2) out.push_back(static_cast<int16_t>(buffer.data[i] | (buffer.data[i + 1] << 8)));
    EXPECT_EQ(out, c.out) << c.level;
    platform::waveInUnprepareHeader(device_, &buffer.header);
    platform::waveInClose(device_);
    platform::mixerClose(mixer);
  }
}

}  // namespace
