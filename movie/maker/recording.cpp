// The recorder's device, buffers and take.
#include "movie/maker/recording.h"

#include <algorithm>
#include <string>

#include "common/debug_log.h"
#include "common/dialog_exit.h"
#include "common/message_box.h"
#include "platform/messages.h"
#include "shell/game/game_ids.h"

// MessageFor uses the Message value as the index, so the rows must stand in the order of that
// enum. A row added or moved here needs the same change there.
const std::array<CRecording::MessageText, CRecording::kMessages> CRecording::kMessageTable = {{
    {"CRecording::InitSoundRecording():", 22, "Failed to create wave input device (mic)"},
    {"CRecording::StartRecording():", 26, "Failure in waveInAddBuffer"},
    {"CRecording::StopRecording():", 22, "Error in waveInReset"},
    {"CRecording::ProcessInput():", 29, "Failed to get waveInAddBuffer"},
    {"CRecording::ProcessInput():", 25, "Failure writing data to file\n"},
    {"CRecording::AllocPrepBuffers():", 28, "Failure in waveInPrepareHeader()"},
    {"CRecording::SetupMicVolumeControl():", 22, "No audio mixer devices found"},
    {"CRecording::SetupMicVolumeControl():", 22, "Failed to open mixer"},
    {"CRecording::SetupMicVolumeControl():", 25, "Failed to get info on dest components"},
    {"CRecording::SetupMicVolumeControl():", 19, "Error, couldn't find wave input component"},
    {"CRecording::FindMicrophone():", 25, "Failed to get info on source components"},
    {"CRecording::FindMicrophone():", 19, "Failed to find a micropohne connected to wave input device"},
    {"CRecording::FindVolumeControl():", 22, "Failed to get line id info for mic"},
    {"CRecording::FindVolumeControl():", 22, "Error: Line for mic has no controls"},
    {"CRecording::FindVolumeControl():", 22, "Failed to allocate memory for mixer controls"},
    {"CRecording::FindVolumeControl():", 22, "Failed to get line controls info for mic"},
    {"CRecording::FindVolumeControl():", 19, "Failed to allocate memory for mic volume control detail"},
    {"CRecording::FindVolumeControl():", 28, "Error: DISABLED volume control for mic"},
    {"CRecording::AllocateControlDetail():", 22, "Error: Couldn't allocate memory for control details"},
    {"CRecording::AllocateControlDetail():", 22, "Failed to get control details info"},
    {"CRecording::SetMicVolume():", 22, "Failed to set mic volume"},
    // A take whose file cannot be written is refused before the device starts.
    {"CRecording::StartRecording():", 26, "Failure writing data to file"},
}};

std::string CRecording::MessageFor(Message message) {
  return kMessageTable[static_cast<size_t>(message)].Shown();
}

CRecording::CRecording() {
  // Each code packs a format that FormatCodeToWFX takes apart again: rate in the thousands,
  // channels in the hundreds, bits per sample in the last two digits.
  m_FormatCodes = {8108, 8208, 8116, 8216, 11108, 11208, 11116, 11216,
                   22108, 22208, 22116, 22216, 44108, 44208, 44116, 44216};
  Reset();
}

CRecording::~CRecording() {
  if (m_hWaveInDev != nullptr) CleanupSoundRecording();
  if (m_hMixer != nullptr) FreeMixer();
}

// Logs the failure and shows it in a message box, but changes no state: callers set the status and
// release the device themselves. The device's own error text is logged only when a result other
// than MMSYSERR_NOERROR is given.
void CRecording::Fail(Message message, platform::MMRESULT result) {
  const std::string text = MessageFor(message);
  LogLine("***** ", text, " *****");
  if (result != platform::MMSYSERR_NOERROR) LogLine("       message = ", platform::waveInGetErrorText(result));
  ShowMessageBox(text.c_str(), 1);
}

bool CRecording::FormatCodeToWFX(int code, platform::WaveFormat* format) {
  // Rates other than 8000 are multiples of 11025. Code 22116 gives 22116 / 11000 = 2, so 22050 Hz,
  // with 16 bits and 1 channel: 2 bytes a block and 44100 bytes a second.
  const uint32_t rate = code / 1000 == 8 ? 8000u : static_cast<uint32_t>(code / 11000) * 11025u;
  const auto bits = static_cast<uint16_t>(code % 100);
  const auto channels = static_cast<uint16_t>((code % 1000) / 100);
  format->formatTag = platform::WAVE_FORMAT_PCM;
  format->samplesPerSec = rate;
  format->bitsPerSample = bits;
  format->channels = channels;
  format->blockAlign = static_cast<uint16_t>((bits / 8) * channels);
  format->avgBytesPerSec = (bits / 8u) * channels * rate;
  return true;
}

// Frees the headers and their data without unpreparing them, so no open device may still hold
// them. CleanupSoundRecording is the way to release those.
void CRecording::Reset() {
  m_pWaveHdr = {};
  m_WaveData = {};
  m_pWavefx.reset();
  m_dwTotalDataFromBuffer = 0;
  m_dwTotalBytesWrittenToFile = 0;
  m_dRecordingTime = 0;
  m_dwMaxRecordLen = 0;
  m_nStatus = kIdle;
  m_bRecording = 0;
  m_bMixerReady = 0;
}

bool CRecording::InitSoundRecording(const void* parentWnd, uint32_t deviceId, platform::WaveFormat format) {
  m_hParentWnd = parentWnd;
  m_dwTotalDataFromBuffer = 0;
  m_dwTotalBytesWrittenToFile = 0;
  m_dRecordingTime = 0;
  m_dwMaxRecordLen = 0;
  m_nStatus = kIdle;
  m_bRecording = 0;
  m_hWaveInDev = nullptr;
  m_pWavefx = std::make_unique<platform::WaveFormat>(format);
  const platform::MMRESULT result =
      platform::waveInOpen(&m_hWaveInDev, deviceId, *m_pWavefx, &CRecording::waveInProc, 0);
  if (result != platform::MMSYSERR_NOERROR) {
    m_hWaveInDev = nullptr;
    Fail(kMsgCreateDevice, result);
    ExitProgramFromDialog(kExitNoRecordingDevice);
  }
  // A third of a second a buffer; at most 30 seconds.
  m_dwBufferAllocSize = m_pWavefx->avgBytesPerSec / 3;
  // For 22050 Hz, 16 bits, mono (44100 bytes a second) a buffer is 14700 bytes and the longest
  // take 1323000.
  m_dwMaxRecordLen = m_pWavefx->avgBytesPerSec * 3 * 10;
  return AllocPrepBuffers();
}

bool CRecording::AllocPrepBuffers() {
  for (size_t i = 0; i < m_pWaveHdr.size(); ++i) {
    m_pWaveHdr[i] = std::make_unique<platform::WAVEHDR>();
    m_WaveData[i].assign(m_dwBufferAllocSize, 0);
    // The data pointer and length must be set before the header is prepared, and the vector must
    // not be resized while the device may write into it.
    m_pWaveHdr[i]->lpData = m_WaveData[i].data();
    m_pWaveHdr[i]->dwBufferLength = m_dwBufferAllocSize;
    const platform::MMRESULT result = platform::waveInPrepareHeader(m_hWaveInDev, m_pWaveHdr[i].get());
    if (result != platform::MMSYSERR_NOERROR) {
      Fail(kMsgPrepareHeader, result);
      m_nStatus = kError;
      return false;
    }
  }
  return true;
}

// Creates the take's file first, then queues the buffers, then starts the device, so captured
// sound has somewhere to go from the beginning. Both failure paths release the device, so
// InitSoundRecording must run again before another try.
bool CRecording::StartRecording() {
  if (!StartWrite()) {
    // Nothing is recorded into a take that cannot be written.
    Fail(kMsgStartWrite);
    m_nStatus = kError;
    m_bRecording = 0;
    CleanupSoundRecording();
    return false;
  }
  for (auto& header : m_pWaveHdr) {
    const platform::MMRESULT result = platform::waveInAddBuffer(m_hWaveInDev, header.get());
    if (result != platform::MMSYSERR_NOERROR) {
      Fail(kMsgAddBufferAtStart, result);
      m_nStatus = kError;
      m_bRecording = 0;
      // Drops the unfinished take and also closes the device, which gives back the buffers already
      // queued.
      StopWrite(false);
      return false;
    }
  }
  platform::waveInStart(m_hWaveInDev);
  m_bRecording = 1;
  return true;
}

// Stops the device but leaves the file open. The reset hands back the queued buffers, and
// ProcessInput closes the take when the first of them arrives in the kWrapUp state. A status of
// kDone is kept, so a take that is already ending is not ended twice.
bool CRecording::StopRecording() {
  if (m_nStatus != kDone) m_nStatus = kWrapUp;
  m_bRecording = 0;
  // A device already closed (the take ended by itself) has nothing to stop.
  if (m_hWaveInDev == nullptr) return true;
  platform::waveInStop(m_hWaveInDev);
  const platform::MMRESULT result = platform::waveInReset(m_hWaveInDev);
  if (result != platform::MMSYSERR_NOERROR) Fail(kMsgReset, result);
  return true;
}

// Main-loop end of the path from waveInProc. The message may arrive after the device was closed,
// so its number is looked up before it is used as a header.
bool CRecording::ProcessBufferMessage(intptr_t handle) {
  LogLine("--- waveInProc():: WIM_DATA");
  platform::WAVEHDR* header = platform::waveInResolveBuffer(handle);
  if (header == nullptr) {
    // The device is closed and its buffers freed: nothing to read.
    LogLine("CRecording::ProcessInput() - buffer ", handle, " is gone");
    return false;
  }
  return ProcessInput(header);
}

// Takes one returned buffer: appends its data to the file, queues it again while recording goes
// on, and ends the take on a stop, a failure or the length limit. An empty buffer is ignored
// unless a stop is pending. Once StopWrite or CleanupSoundRecording has run, `header` is freed and
// must not be touched.
bool CRecording::ProcessInput(platform::WAVEHDR* header) {
  const uint32_t recorded = header->dwBytesRecorded;
  if (m_nStatus == kDone || m_nStatus == kError || (recorded == 0 && m_nStatus != kWrapUp)) {
    LogLine("STATUS IS DONE/ERROR");
    return false;
  }
  if (recorded == 0) {
    // The first buffer back after a stop, empty: the take ends as it is.
    m_nStatus = kDone;
    StopWrite(true);
    return true;
  }
  const uint32_t newTotal = recorded + m_dwTotalDataFromBuffer;
  // At 8000 bytes a second a buffer is 2666 bytes and the limit 240000. Ninety full buffers make
  // 239940, and the next would make 242606, so it is dropped.
  if (newTotal > m_dwMaxRecordLen) {
    // The buffer would pass the longest take: it is dropped.
    m_nStatus = kDone;
    StopRecording();
    StopWrite(true);
    return true;
  }
  m_dwTotalDataFromBuffer = newTotal;
  uint32_t written = 0;
  if (WriteWaveTake(&m_WaveFile, header->lpData, recorded, &written) != 0) {
    // The take cannot grow: said once, and the recording ends without it.
    Fail(kMsgWriteData);
    StopRecording();
    // Set after StopRecording, which would otherwise leave kWrapUp here and let a later buffer try
    // to finish the dropped take.
    m_nStatus = kError;
    DropWaveTake(&m_WaveFile);
    CleanupSoundRecording();
    return false;
  }
  m_dwTotalBytesWrittenToFile += written;
  RecordingTime();
  // After a stop the buffer is not queued again, so the device runs empty.
  if (m_bRecording) {
    const platform::MMRESULT result = platform::waveInAddBuffer(m_hWaveInDev, header);
    if (result != platform::MMSYSERR_NOERROR) {
      Fail(kMsgAddBufferAgain, result);
      // The status becomes kWrapUp and the file stays open for the next buffer back to close.
      StopRecording();
      return true;
    }
  }
  // Catches a take that fills the limit exactly, such as 90 buffers of 14700 bytes against
  // 1323000. The test above lets that total through.
  if (m_dwTotalBytesWrittenToFile >= m_dwMaxRecordLen) {
    LogLine("REACHED MAX RECORDING LENGTH");
    m_nStatus = kDone;
    StopRecording();
    StopWrite(true);
    return true;
  }
  // The first buffer back after a stop may hold the last piece of sound, so it is written before
  // the take is closed.
  if (m_nStatus == kWrapUp) {
    m_nStatus = kDone;
    StopWrite(true);
  }
  return true;
}

// The length comes from the bytes written to the file; the device position is only logged. 66150
// bytes at 44100 a second give 1.5 seconds.
void CRecording::RecordingTime() {
  uint32_t position = 0;
  platform::waveInGetPosition(m_hWaveInDev, &position);
  LogLine("CRecording::RecordingTime() position ", position, " bytes");
  if (m_pWavefx != nullptr && m_pWavefx->avgBytesPerSec > 0) {
    m_dRecordingTime = static_cast<double>(m_dwTotalBytesWrittenToFile) / m_pWavefx->avgBytesPerSec;
  }
}

bool CRecording::StartWrite() {
  // The format is null before InitSoundRecording and again after CleanupSoundRecording, so no take
  // can be started without an open set-up.
  if (m_pWavefx == nullptr || CreateWaveTake(&m_WaveFile, m_szFileName, *m_pWavefx) != 0) return false;
  if (StartWaveTakeData(&m_WaveFile) != 0) {
    DropWaveTake(&m_WaveFile);
    return false;
  }
  m_dwTotalBytesWrittenToFile = 0;
  return true;
}

bool CRecording::StopWrite(bool keep) {
  bool written = true;
  if (keep) {
    // Read before the clean-up below, which frees the format. The minimum of 1 keeps the division
    // from failing on fewer than 8 bits.
    const uint32_t bytesPerSample = m_pWavefx != nullptr ? std::max(m_pWavefx->bitsPerSample / 8, 1) : 1;
    if (CloseWaveTake(&m_WaveFile, m_dwTotalBytesWrittenToFile / bytesPerSample) != 0) {
      // The old take stays; the device still goes and sound comes back.
      Fail(kMsgWriteData);
      m_nStatus = kError;
      written = false;
    }
  } else {
    DropWaveTake(&m_WaveFile);
  }
  CleanupSoundRecording();
  return written;
}

// The order matters: a header cannot be unprepared while the device holds it, and its memory must
// outlive both steps. With no device open, the memory is still freed and the release message still
// posted, so a second call does no harm to the buffers.
void CRecording::CleanupSoundRecording() {
  if (m_hWaveInDev != nullptr) {
    // Whatever the device still holds comes back before its buffers go.
    platform::waveInReset(m_hWaveInDev);
    for (auto& header : m_pWaveHdr) {
      if (header != nullptr) platform::waveInUnprepareHeader(m_hWaveInDev, header.get());
    }
    const platform::MMRESULT result = platform::waveInClose(m_hWaveInDev);
    if (result != platform::MMSYSERR_NOERROR) {
      const std::string text = "Error in CRecording::CleanupSoundRecording() \n " + platform::waveInGetErrorText(result);
      LogLine("***** ", text, " *****");
      ShowMessageBox(text.c_str(), 1);
    }
  }
  // Cleared even when closing failed, so StopRecording and the destructor do not use the handle
  // again.
  m_hWaveInDev = nullptr;
  m_pWavefx.reset();
  for (size_t i = 0; i < m_pWaveHdr.size(); ++i) {
    m_pWaveHdr[i].reset();
    m_WaveData[i] = {};
  }
  platform::PostMessage(USERMSG_WAVEINDEVICERELEASED);
}

// Called by the device, not by the main loop. For WIM_DATA, param1 is the header's address; it
// travels as a plain number, and ProcessBufferMessage resolves it later. Queuing the buffer again
// is left to that side, since waveIn functions must not be called from inside this callback.
void CRecording::waveInProc(platform::HWAVEIN, uint32_t message, uintptr_t, uintptr_t param1, uintptr_t) {
  switch (message) {
    case platform::WIM_DATA:
      // The capture thread: a message only; the main loop writes the log
      // line when it takes it.
      platform::PostMessage(USERMSG_WAVEINADDBUFFER_PROC, 0, static_cast<intptr_t>(param1));
      break;
    case platform::WIM_OPEN:
      LogLine("--- waveInProc():: WIM_OPEN");
      break;
    case platform::WIM_CLOSE:
      LogLine("--- waveInProc():: WIM_CLOSE");
      break;
    default:
      break;
  }
}
