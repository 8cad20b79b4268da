// Fuzz target of the microphone file (WIMBEL2_MIC=FILE.wav): whatever the
// bytes, opening a capture device reads the file, converts what it accepts
// to each recording format and delivers it into the buffers in whole
// frames, never past their ends; a file it refuses records silence.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/clock.h"
#include "platform/options.h"
#include "platform/wave_in.h"
#include "tests/fuzz/fuzz_folder.h"

namespace {

// Checks the bytes the device wrote: a guard after each buffer stays.
constexpr uint8_t kMicFuzzGuard = 0xA5;
constexpr uint32_t kMicFuzzBuffer = 333;

void IgnoreMicFuzzReport(platform::HWAVEIN, uint32_t, uintptr_t, uintptr_t, uintptr_t) {}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::ScratchFolder folder("mic-fuzz");
  if (!folder.Ok() || !folder.Write("mic.wav", data, size)) return 0;

  platform::RunOptions options;
  options.headless = true;
  options.virtualClock = true;
  options.micMode = platform::MicMode::kFile;
  options.micFile = folder.Path() + "/mic.wav";
  platform::SetOptionsForTests(options);
  platform::ResetClockForTests(true);
  platform::ResetWaveInForTests();

  const platform::WaveFormat formats[] = {platform::WaveFormat::Pcm(11025, 1, 8), platform::WaveFormat::Pcm(8000, 1, 16),
                                          platform::WaveFormat::Pcm(44100, 2, 16)};
  for (const platform::WaveFormat& format : formats) {
    platform::HWAVEIN device = nullptr;
    if (platform::waveInOpen(&device, platform::WAVE_MAPPER, format, &IgnoreMicFuzzReport, 0) != 0) __builtin_trap();
    std::vector<uint8_t> bytes(kMicFuzzBuffer + 1, kMicFuzzGuard);
    platform::WAVEHDR header;
    header.lpData = bytes.data();
    header.dwBufferLength = kMicFuzzBuffer;
    platform::waveInPrepareHeader(device, &header);
    platform::waveInAddBuffer(device, &header);
    platform::waveInStart(device);
    platform::AdvanceVirtualClock(50);
    if (header.dwBytesRecorded % format.blockAlign != 0 || bytes[kMicFuzzBuffer] != kMicFuzzGuard) __builtin_trap();
    platform::waveInReset(device);
    platform::waveInUnprepareHeader(device, &header);
    if (platform::waveInClose(device) != 0) __builtin_trap();
  }
  return 0;
}
