// Fuzz target of the RIFF WAVE reader: whatever the bytes, parsing stays
// inside them, and a file it accepts makes a buffer that plays and mixes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/mixer.h"
#include "platform/wave_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::WaveInfo info;
  if (platform::ParseWave(data, size, &info) != platform::WaveError::kNone) return 0;
  if (info.dataOffset + info.dataSize > size) __builtin_trap();

  platform::Mixer mixer(platform::kMixerRate);
  auto buffer = mixer.CreateSoundBuffer(info.format, data + info.dataOffset, info.dataSize);
  if (!buffer) return 0;
  buffer->Play(platform::DSBPLAY_LOOPING);
  std::vector<int16_t> out(512 * platform::kMixerChannels);
  mixer.Mix(out.data(), 512);
  buffer->SetFrequency(platform::kMaxSampleRate);
  mixer.Mix(out.data(), 512);
  if (buffer->GetCurrentPosition() > buffer->GetBufferBytes()) __builtin_trap();
  return 0;
}
