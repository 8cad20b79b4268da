// The recorder's wave file: a take is kept in memory while it is recorded
// and written whole when it is closed, through a temporary file renamed
// over the old take, so a failed write or a take not kept leaves the old
// take as it was. Layout of the written file (numbers least significant
// byte first): "RIFF", size - 8, "WAVE"; "fmt " 16 and the PCM format;
// "fact" 4 and the sample count; "data", the length and the samples, with
// a pad byte after an odd length: the samples start at byte 56.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/wave_file.h"

// The recorder's file state.
struct WaveTake {
  bool open = false;     // created and not closed yet
  bool inData = false;   // the data chunk is started
  std::string name;
  platform::WaveFormat format;
  std::vector<uint8_t> data;
};

// The writer's error for a file that cannot be created or a write that
// falls short.
constexpr int kWaveTakeWriteError = 57604;
// The largest take: 30 seconds of 8000 Hz 16-bit mono.
constexpr size_t kMaxWaveTakeBytes = 480000;

// Starts a take for the file `name` (a program file name). Fails with
// kWaveTakeWriteError when the file's folder refuses the temporary file
// the take will be written through; the old file is not touched.
int CreateWaveTake(WaveTake* take, const std::string& name, const platform::WaveFormat& format);
// Starts the data chunk.
int StartWaveTakeData(WaveTake* take);
// Appends `count` bytes; `written` says how many were taken. A take that
// would pass kMaxWaveTakeBytes takes what fits and fails.
int WriteWaveTake(WaveTake* take, const uint8_t* bytes, uint32_t count, uint32_t* written);
// Writes the take whole with `sampleCount` in its "fact" chunk, and closes
// it. Fails with kWaveTakeWriteError when it cannot be written; the old file
// then stays. Closing a take that is not open does nothing.
int CloseWaveTake(WaveTake* take, uint32_t sampleCount);
// Closes the take without writing it: the old file stays.
void DropWaveTake(WaveTake* take);
