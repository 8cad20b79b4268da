/*
 * Collects a recording in memory and writes it to disk in one go. The calls go in order: create,
 * start the data, write as often as needed, then close or drop. The open and inData flags enforce
 * this, since a call out of turn fails or does nothing.
 */
#include "movie/maker/wave_take.h"

#include <algorithm>
#include <cstdio>

#include "platform/file_replace.h"

int CreateWaveTake(WaveTake* take, const std::string& name, const platform::WaveFormat& format) {
  *take = WaveTake{};
  // A probe: the temporary file the take will be written through must open
  // in the player's folder. Giving up at once leaves the old take alone.
  bool opened = false;
  platform::ReplaceFile(name, [&opened](std::FILE*) {
    opened = true;
    return false;
  });
  if (!opened) return kWaveTakeWriteError;
  take->open = true;
  take->name = name;
  take->format = format;
  // Reserving the largest size now means that appending during the recording does not have to
  // reallocate.
  take->data.reserve(kMaxWaveTakeBytes);
  return 0;
}

int StartWaveTakeData(WaveTake* take) {
  if (!take->open) return kWaveTakeWriteError;
  take->inData = true;
  take->data.clear();
  return 0;
}

// With 479000 bytes held and 4000 offered, 1000 fit: they are kept, `written` is 1000 and the call
// returns the error.
int WriteWaveTake(WaveTake* take, const uint8_t* bytes, uint32_t count, uint32_t* written) {
  *written = 0;
  if (!take->open || !take->inData) return kWaveTakeWriteError;
  const size_t room = kMaxWaveTakeBytes - take->data.size();
  const size_t fits = std::min<size_t>(room, count);
  take->data.insert(take->data.end(), bytes, bytes + fits);
  *written = static_cast<uint32_t>(fits);
  return fits == count ? 0 : kWaveTakeWriteError;
}

// The take is emptied whether or not the write succeeded, so a failed close cannot be repeated
// with the same samples.
int CloseWaveTake(WaveTake* take, uint32_t sampleCount) {
  if (!take->open) return 0;
  const bool written =
      platform::WriteWaveFile(take->name, take->format, take->data.data(), take->data.size(), sampleCount);
  *take = WaveTake{};
  return written ? 0 : kWaveTakeWriteError;
}

void DropWaveTake(WaveTake* take) { *take = WaveTake{}; }
