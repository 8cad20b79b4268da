/*
 * Reads and builds RIFF WAVE files entirely in memory. ParseWave walks the chunks first, noting
 * where the format and the samples lie, and judges the format only after the walk, so the two
 * chunks may come in either order. EncodeWave works out the full file size, allocates it once and
 * fills it front to back, and WriteWaveFile passes those bytes to ReplaceFile. Numbers are read
 * and written byte by byte, so the host's byte order and alignment do not matter.
 */
#include "platform/wave_file.h"

#include <cstdio>
#include <cstring>

#include "platform/file_replace.h"

namespace platform {
namespace {

constexpr size_t kRiffHeaderBytes = 12;   // "RIFF", size, "WAVE"
constexpr size_t kChunkHeaderBytes = 8;   // id, size
constexpr size_t kPcmFormatBytes = 16;    // WAVEFORMAT + wBitsPerSample
constexpr size_t kExtensibleFormatBytes = 40;
constexpr uint32_t kFactBytes = 4;        // the sample count
constexpr size_t kSubFormatOffset = 24;   // GUID of WAVEFORMATEXTENSIBLE

// KSDATAFORMAT_SUBTYPE_PCM as it lies in the file.
constexpr uint8_t kPcmSubFormat[16] = {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00,
                                       0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

uint16_t ReadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t ReadU32(const uint8_t* p) {
  // Each byte is widened before its shift: a top byte of 0x80 or more shifted by 24 as an int
  // would not fit.
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
bool IsId(const uint8_t* p, const char* id) { return std::memcmp(p, id, 4) == 0; }

// Writes little-endian fields one after another into a buffer sized first.
class FieldWriter {
 public:
  // Only the write position is kept, no end, so the caller must have sized the buffer for
  // everything it writes.
  explicit FieldWriter(uint8_t* out) : out_(out) {}
  void U16(uint16_t v) {
    for (int i = 0; i < 2; ++i) *out_++ = static_cast<uint8_t>(v >> (8 * i));
  }
  void U32(uint32_t v) {
    for (int i = 0; i < 4; ++i) *out_++ = static_cast<uint8_t>(v >> (8 * i));
  }
  void Id(const char* id) {
    std::memcpy(out_, id, 4);
    out_ += 4;
  }
  void Bytes(const uint8_t* p, size_t n) {
    // memcpy may not be given a null pointer even for zero bytes, and an empty sound may come with
    // one.
    if (n > 0) std::memcpy(out_, p, n);
    out_ += n;
  }

 private:
  uint8_t* out_;
};

}  // namespace

WaveFormat WaveFormat::Pcm(uint32_t rate, uint16_t channels, uint16_t bits) {
  WaveFormat f;
  f.formatTag = WAVE_FORMAT_PCM;
  f.channels = channels;
  f.samplesPerSec = rate;
  f.bitsPerSample = bits;
  // 16-bit stereo gives 2 * (16 / 8) = 4 bytes a frame, and at 22050 Hz 88200 bytes a second.
  f.blockAlign = static_cast<uint16_t>(channels * (bits / 8));
  f.avgBytesPerSec = rate * f.blockAlign;
  return f;
}

const char* WaveErrorText(WaveError error) {
  switch (error) {
    case WaveError::kNone: return "no error";
    case WaveError::kNotRiff: return "not a RIFF file";
    case WaveError::kNotWave: return "not a WAVE file";
    case WaveError::kNoFormat: return "no format chunk";
    case WaveError::kFormatTooShort: return "format chunk too short";
    case WaveError::kNotPcm: return "not PCM samples";
    case WaveError::kBadFormat: return "unsupported channels, bits or rate";
    case WaveError::kNoData: return "no data chunk";
  }
  return "unknown error";
}

WaveError ParseWave(const uint8_t* data, size_t size, WaveInfo* info) {
  *info = WaveInfo{};
  // The length is tested before any byte is read, so a file under 12 bytes counts as not RIFF
  // whatever it starts with.
  if (data == nullptr || size < kRiffHeaderBytes || !IsId(data, "RIFF")) return WaveError::kNotRiff;
  if (!IsId(data + 8, "WAVE")) return WaveError::kNotWave;

  // The RIFF size is not trusted (writers that stream leave it wrong): the
  // chunks are walked up to the end of the file itself.
  bool haveFormat = false;
  // A short format chunk does not end the walk, since a later one may be usable; the flag only
  // selects the error when none is.
  bool formatTooShort = false;
  bool haveData = false;
  const uint8_t* fmt = nullptr;
  size_t fmtBytes = 0;
  size_t pos = kRiffHeaderBytes;
  // pos stays at or below size, so the subtraction cannot wrap.
  while (size - pos >= kChunkHeaderBytes) {
    const uint8_t* chunk = data + pos;
    // Held in 64 bits so that adding the body offset and pad below cannot wrap where size_t has
    // 32.
    const uint64_t declared = ReadU32(chunk + 4);
    const size_t body = pos + kChunkHeaderBytes;
    const size_t available = size - body;
    // With 56 bytes left after the header and 1000 declared, present is 56.
    const size_t present = declared < available ? static_cast<size_t>(declared) : available;
    if (IsId(chunk, "fmt ") && !haveFormat) {
      // The second test catches a chunk that declares enough but is cut off by the end of the
      // file.
      if (declared < kPcmFormatBytes || present < kPcmFormatBytes) {
        formatTooShort = true;
      } else {
        haveFormat = true;
        fmt = data + body;
        fmtBytes = present;
      }
    } else if (IsId(chunk, "data") && !haveData) {
      haveData = true;
      info->dataOffset = body;
      info->declaredDataSize = static_cast<size_t>(declared);
      info->dataSize = present;
    }
    // Chunks are word-aligned: an odd size is followed by one pad byte.
    const uint64_t next = static_cast<uint64_t>(body) + declared + (declared & 1);
    // A 5-byte body at offset 20 puts the next header at 26. A chunk that claims to run past the
    // end finishes the walk, with its present bytes already noted.
    if (next >= size) break;
    pos = static_cast<size_t>(next);
  }

  if (!haveFormat) return formatTooShort ? WaveError::kFormatTooShort : WaveError::kNoFormat;
  WaveFormat& f = info->format;
  f.formatTag = ReadU16(fmt);
  f.channels = ReadU16(fmt + 2);
  f.samplesPerSec = ReadU32(fmt + 4);
  f.avgBytesPerSec = ReadU32(fmt + 8);
  f.blockAlign = ReadU16(fmt + 12);
  f.bitsPerSample = ReadU16(fmt + 14);
  if (f.formatTag == WAVE_FORMAT_EXTENSIBLE) {
    // The length test comes first because the GUID fills bytes 24 to 39 of the chunk.
    if (fmtBytes < kExtensibleFormatBytes ||
        std::memcmp(fmt + kSubFormatOffset, kPcmSubFormat, sizeof kPcmSubFormat) != 0) {
      return WaveError::kNotPcm;
    }
  } else if (f.formatTag != WAVE_FORMAT_PCM) {
    return WaveError::kNotPcm;
  }
  // These limits also keep the block size from being 0, which the remainder below divides by.
  if (f.channels < 1 || f.channels > 2 || (f.bitsPerSample != 8 && f.bitsPerSample != 16) ||
      f.samplesPerSec < kMinSampleRate || f.samplesPerSec > kMaxSampleRate) {
    return WaveError::kBadFormat;
  }
  // The block size follows from channels and bits; a file that states
  // another one is read by what its samples must be.
  const uint16_t blockAlign = static_cast<uint16_t>(f.channels * (f.bitsPerSample / 8));
  f.blockAlign = blockAlign;
  f.avgBytesPerSec = f.samplesPerSec * blockAlign;

  if (!haveData) return WaveError::kNoData;
  // Drops a trailing partial frame: 1003 bytes of 16-bit stereo become 1000. An empty data chunk
  // passes with size 0.
  info->dataSize -= info->dataSize % blockAlign;
  return WaveError::kNone;
}

std::vector<uint8_t> EncodeWave(const WaveFormat& format, const uint8_t* samples, size_t bytes,
                                std::optional<uint32_t> factSamples) {
  const size_t pad = bytes & 1;
  const size_t fact = factSamples ? kChunkHeaderBytes + kFactBytes : 0;
  // Counts everything after the RIFF id and size: 36 bytes plus the samples, or 48 with the fact
  // chunk, which puts the samples at 8 + 48 = 56.
  const size_t riffBody = 4 + kChunkHeaderBytes + kPcmFormatBytes + fact + kChunkHeaderBytes + bytes + pad;
  std::vector<uint8_t> out(kChunkHeaderBytes + riffBody, 0);
  FieldWriter w(out.data());
  w.Id("RIFF");
  w.U32(static_cast<uint32_t>(riffBody));
  w.Id("WAVE");
  w.Id("fmt ");
  w.U32(kPcmFormatBytes);
  // The fields go out as given, without a check that the derived ones agree.
  w.U16(format.formatTag);
  w.U16(format.channels);
  w.U32(format.samplesPerSec);
  w.U32(format.avgBytesPerSec);
  w.U16(format.blockAlign);
  w.U16(format.bitsPerSample);
  if (factSamples) {
    w.Id("fact");
    w.U32(kFactBytes);
    w.U32(*factSamples);
  }
  w.Id("data");
  // The chunk states the unpadded size; the pad byte counts only in the RIFF size.
  w.U32(static_cast<uint32_t>(bytes));
  w.Bytes(samples, bytes);  // the pad byte is already 0
  return out;
}

bool WriteWaveFile(const std::string& name, const WaveFormat& format, const uint8_t* samples,
                   size_t bytes, std::optional<uint32_t> factSamples) {
  const std::vector<uint8_t> file = EncodeWave(format, samples, bytes, factSamples);
  return ReplaceFile(name, [&file](std::FILE* out) {
    return std::fwrite(file.data(), 1, file.size(), out) == file.size();
  });
}

}  // namespace platform
