// RIFF WAVE files in place of the Windows multimedia file functions: a
// reader that checks a whole file held in memory before anything trusts it,
// and a writer for the sounds the program records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Format tags of the "fmt " chunk that the reader takes (both are PCM).
constexpr uint16_t WAVE_FORMAT_PCM = 1;
constexpr uint16_t WAVE_FORMAT_EXTENSIBLE = 0xFFFE;

// Sample rates a sound may have, and the frequencies a buffer may be set to
// (DirectSound's range).
constexpr uint32_t kMinSampleRate = 100;
constexpr uint32_t kMaxSampleRate = 200000;

// The fields of the "fmt " chunk, as WAVEFORMATEX holds them.
struct WaveFormat {
  uint16_t formatTag = WAVE_FORMAT_PCM;
  uint16_t channels = 1;
  uint32_t samplesPerSec = 22050;
  uint32_t avgBytesPerSec = 22050;
  uint16_t blockAlign = 1;
  uint16_t bitsPerSample = 8;

  // A PCM format with the derived fields filled in.
  static WaveFormat Pcm(uint32_t rate, uint16_t channels, uint16_t bits);
};

// Why a file is not a sound the mixer can play.
enum class WaveError {
  kNone,
  kNotRiff,          // no "RIFF" header
  kNotWave,          // a RIFF file of another form
  kNoFormat,         // no "fmt " chunk
  kFormatTooShort,   // "fmt " chunk below 16 bytes
  kNotPcm,           // compressed or float samples
  kBadFormat,        // channels, bits, rate or block size the mixer cannot play
  kNoData,           // no "data" chunk
};

// Text for the debug log and messages.
const char* WaveErrorText(WaveError error);

// Where the samples of a parsed file lie in its bytes.
struct WaveInfo {
  WaveFormat format;
  size_t dataOffset = 0;
  size_t dataSize = 0;     // bounded by the file's length, whole sample frames
  size_t declaredDataSize = 0;  // as the chunk header says
};

// Walks the chunks of a RIFF WAVE file held in memory: chunks of any size
// with their pad byte after an odd size, LIST and other chunks anywhere, a
// "fmt " chunk of at least 16 bytes with 8- or 16-bit PCM in one or two
// channels, and the first "data" chunk, whose size is cut to what the file
// really holds. Never reads outside [data, data + size).
WaveError ParseWave(const uint8_t* data, size_t size, WaveInfo* info);

// The bytes of a canonical RIFF WAVE file: "fmt " of 16 bytes, then "data"
// with its pad byte when the sample bytes are odd. With `factSamples`, a
// "fact" chunk holding that sample count comes between them (the layout of
// recorded takes: the samples start at byte 56).
std::vector<uint8_t> EncodeWave(const WaveFormat& format, const uint8_t* samples, size_t bytes,
                                std::optional<uint32_t> factSamples = std::nullopt);

// Writes a wave file under a program file name (resolved for writing),
// through a temporary file renamed over the old one. False on failure.
bool WriteWaveFile(const std::string& name, const WaveFormat& format, const uint8_t* samples,
                   size_t bytes, std::optional<uint32_t> factSamples = std::nullopt);

}  // namespace platform
