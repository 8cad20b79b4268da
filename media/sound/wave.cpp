/*
 * Loads a sound file whole, parses it once and serves the format and samples from that one block.
 * A file that was read but fails parsing is still held and Open still gives 1, so callers learn of
 * it from GetFormat or Problem. Open frees the previous file before each attempt and repeats while
 * the user answers Retry.
 */
#include "media/sound/wave.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

#include "media/sound/audio_dir.h"
#include "media/sound/file_error.h"
#include "platform/file_bytes.h"
#include "common/message_box.h"
#include "common/utilities.h"

namespace {

// No wave file comes near this: its data size is a 32-bit field.
constexpr size_t kLargestWaveFile = size_t{0xFFFFFFFF};

enum class ReadResult { kOk, kFailed, kOutOfMemory };

// Reads a whole file in one read of the size it has as it opens (and
// whatever it grew by), not piece by piece into a block that grows: each
// growth cleared and copied the file again into fresh memory.
ReadResult ReadWholeFile(const std::string& path, std::vector<uint8_t>* out, int* cause) {
  // Cleared so that an error left by some earlier call is not reported as this file's cause.
  errno = 0;
  platform::FileBytesResult read = platform::FileBytesResult::kFailed;
  try {
    read = platform::ReadFileBytes(path, kLargestWaveFile, out);
  } catch (const std::bad_alloc&) {
    // Gives back whatever was already allocated before the caller shows its message.
    out->clear();
    out->shrink_to_fit();
    return ReadResult::kOutOfMemory;
  }
  switch (read) {
    case platform::FileBytesResult::kRead:
      return ReadResult::kOk;
    // Shares the out-of-memory message, which shows no cause, so `cause` is left unset.
    case platform::FileBytesResult::kTooLarge:
      return ReadResult::kOutOfMemory;
    case platform::FileBytesResult::kNotFound:
      *cause = FileCauseFromErrno(errno);
      if (*cause == kFileNone) *cause = kFileNotFound;
      return ReadResult::kFailed;
    case platform::FileBytesResult::kFailed:
      break;
  }
  *cause = FileCauseFromErrno(errno);
  // A failure that left no errno still needs a cause to show.
  if (*cause == kFileNone) *cause = kFileHardIO;
  return ReadResult::kFailed;
}

}  // namespace

int CWave::Open(const char* name) {
  while (true) {
    Free();
    m_path = SoundFilePath(name ? name : "");
    int cause = kFileNone;
    const ReadResult read = ReadWholeFile(m_path, &m_data, &cause);
    if (read == ReadResult::kOk) {
      m_bHeld = true;
      m_problem = platform::ParseWave(m_data.data(), m_data.size(), &m_info);
      return 1;
    }
    std::string message;
    if (read == ReadResult::kOutOfMemory) {
      message = "Wave - Cannot open sound: out of memory" + ShownFileName(m_path);
    } else {
      message = "Wave - Error loading sound file: " + ShownFileName(m_path) + "\n" + FileCauseText(cause);
    }
    if (ShowMessageBox(message.c_str(), 0, 1) != IDRETRY) return 0;
  }
}

int CWave::GetFormat(platform::WaveFormat* format) const {
  if (!m_bHeld || m_problem != platform::WaveError::kNone) return 0;
  *format = m_info.format;
  return 1;
}

uint32_t CWave::GetDataSize() const {
  if (!m_bHeld || m_problem != platform::WaveError::kNone) return 0;
  return static_cast<uint32_t>(m_info.dataSize);
}

// The pointer goes stale at the next Free or Open, which release the block.
const uint8_t* CWave::Data() const {
  if (GetDataSize() == 0) return nullptr;
  return m_data.data() + m_info.dataOffset;
}

uint32_t CWave::ReadData(uint8_t* dest, uint32_t max) const {
  const uint32_t size = GetDataSize();
  // With 1000 bytes held and a `max` of 400, 400 are copied; no position is kept, so a second call
  // copies the same 400 again.
  const uint32_t count = size < max ? size : max;
  if (count > 0) std::memcpy(dest, m_data.data() + m_info.dataOffset, count);
  return count;
}

int CWave::Free() {
  if (!m_bHeld) return 0;
  m_data.clear();
  m_data.shrink_to_fit();
  m_info = platform::WaveInfo{};
  // With nothing held, Problem must not answer kNone; m_path is kept, so Path still names the last
  // file tried.
  m_problem = platform::WaveError::kNotRiff;
  m_bHeld = false;
  return 1;
}
