// CWave: a RIFF WAVE file read whole into memory and checked before the
// sound layer makes a buffer of it. Names are relative to the sound roots
// (audio_dir.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/wave_file.h"

class CWave {
 public:
  CWave() = default;
  virtual ~CWave() = default;

  // Frees any file held and reads SoundFilePath(`name`). A file that cannot be
  // read is reported in the program's message box with Retry, which reads
  // it again; any other answer gives 0.
  int Open(const char* name);
  // The format of the held file; 0 when none is held or it is not a sound
  // the mixer plays.
  int GetFormat(platform::WaveFormat* format) const;
  // Bytes of sample data (cut to what the file holds); 0 when none.
  uint32_t GetDataSize() const;
  // Copies at most `max` bytes of the sample data to `dest`; the bytes copied.
  uint32_t ReadData(uint8_t* dest, uint32_t max) const;
  // The sample data in place (GetDataSize bytes); null when none.
  const uint8_t* Data() const;
  // 1 when a file was held.
  int Free();

  // Why the held file is not a playable sound (kNone when it is).
  platform::WaveError Problem() const { return m_problem; }
  // The root and name of the last Open, as read.
  const std::string& Path() const { return m_path; }

 private:
  std::vector<uint8_t> m_data;
  bool m_bHeld = false;
  platform::WaveInfo m_info;
  platform::WaveError m_problem = platform::WaveError::kNotRiff;
  std::string m_path;
};
