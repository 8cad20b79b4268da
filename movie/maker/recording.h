// CRecording: the movie maker's voice recorder. It records the child's
// voice from the capture device into "movieNN.wav" in the player's folder,
// and sets the microphone level through the audio mixer.
//
// Recording runs on two threads: the capture device reports each filled
// buffer through waveInProc on its own thread, which only posts
// USERMSG_WAVEINADDBUFFER_PROC; the main loop hands the message to the
// recording game, whose ProcessBufferMessage takes the buffer here
// (ProcessInput): the take grows, the buffer goes back to the device, and
// the recording ends at 30 seconds or after a stop. The clean-up posts
// USERMSG_WAVEINDEVICERELEASED, after which the game brings its sounds back.
//
// The recorder's files: recording.cpp (the device, the buffers and the
// take), recording_mixer.cpp (the microphone level), wave_take.cpp (the
// wave file).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "movie/maker/wave_take.h"
#include "platform/mic_mixer.h"
#include "platform/wave_file.h"
#include "platform/wave_in.h"

class CRecording {
 public:
  // Format codes: kHz x 1000 + channels x 100 + bits (11108: 11025 Hz mono
  // 8-bit; 8216: 8000 Hz stereo 16-bit).
  static constexpr int kFormatCodes = 16;
  // The statuses.
  enum Status : int { kIdle = 0, kWrapUp = 1, kDone = 2, kError = 3 };
  // The exit code when no device opens (the process sees its low 8 bits).
  static constexpr int kExitNoRecordingDevice = 919;

  // Every message the recorder shows: its operation's header, a run of
  // blanks and, after a line break, the text.
  enum Message : int {
    kMsgCreateDevice,
    kMsgAddBufferAtStart,
    kMsgReset,
    kMsgAddBufferAgain,
    kMsgWriteData,
    kMsgPrepareHeader,
    kMsgNoMixer,
    kMsgOpenMixer,
    kMsgDestInfo,
    kMsgNoWaveInDest,
    kMsgSourceInfo,
    kMsgNoMicrophone,
    kMsgMicLineInfo,
    kMsgMicNoControls,
    kMsgControlsMemory,
    kMsgMicControls,
    kMsgNoVolumeControl,
    kMsgVolumeDisabled,
    kMsgDetailMemory,
    kMsgDetailInfo,
    kMsgSetVolume,
    kMsgStartWrite,
    kMessages,
  };
  struct MessageText {
    const char* header;
    int blanks;
    const char* text;
    // As shown: the header, the blanks, a line break and the text.
    std::string Shown() const { return std::string(header) + std::string(static_cast<size_t>(blanks), ' ') + "\n" + text; }
  };
  static const std::array<MessageText, kMessages> kMessageTable;
  // The message as shown.
  static std::string MessageFor(Message message);

  CRecording();
  // A device still open is cleaned up (and 4026 posted).
  ~CRecording();
  CRecording(const CRecording&) = delete;
  CRecording& operator=(const CRecording&) = delete;

  // Fills `format` for PCM in the format `code` names. Always true.
  static bool FormatCodeToWFX(int code, platform::WaveFormat* format);

  // Opens the capture device; on failure, after its message, the program
  // ends with kExitNoRecordingDevice. Then the two buffers: a third of a
  // second each; the take at most 30 seconds.
  bool InitSoundRecording(const void* parentWnd, uint32_t deviceId, platform::WaveFormat format);
  bool AllocPrepBuffers();
  // Starts the take and the device. Refuses (after its message, status
  // error, the device cleaned up) when the take's file cannot be written.
  bool StartRecording();
  // Moves to wrap-up: the device stops and hands back its buffers.
  bool StopRecording();
  // One filled buffer. False when it was not taken.
  bool ProcessInput(platform::WAVEHDR* header);
  // A USERMSG_WAVEINADDBUFFER_PROC message: the buffer its handle names,
  // if it is still the device's, to ProcessInput.
  bool ProcessBufferMessage(intptr_t handle);
  void RecordingTime();
  bool StartWrite();
  // Closes the take (written when `keep`), then cleans the device up.
  bool StopWrite(bool keep);
  // Closes the device, frees the buffers and posts 4026, always.
  void CleanupSoundRecording();
  // Zeroes the fields; frees nothing.
  void Reset();

  // The microphone level.
  bool SetupMicVolumeControl();
  bool FindMicrophone();
  bool FindVolumeControl();
  bool AllocateControlDetail();
  bool SetMicVolume(uint32_t value);
  void FreeMixer();

  // The capture device's callback.
  static void waveInProc(platform::HWAVEIN device, uint32_t message, uintptr_t instance, uintptr_t param1,
                         uintptr_t param2);

  // ---- State, in the original's order ----
  const void* m_hParentWnd = nullptr;
  platform::HWAVEIN m_hWaveInDev = nullptr;
  std::array<std::unique_ptr<platform::WAVEHDR>, 2> m_pWaveHdr;
  std::array<std::vector<uint8_t>, 2> m_WaveData;
  std::unique_ptr<platform::WaveFormat> m_pWavefx;
  uint32_t m_dwBufferAllocSize = 0;
  uint32_t m_dwTotalDataFromBuffer = 0;
  uint32_t m_dwTotalBytesWrittenToFile = 0;
  double m_dRecordingTime = 0;
  uint32_t m_dwMaxRecordLen = 0;
  int m_bRecording = 0;
  WaveTake m_WaveFile;
  std::array<uint32_t, kFormatCodes> m_FormatCodes{};
  std::string m_szFileName;
  int m_nStatus = kIdle;
  int m_bMixerReady = 0;
  platform::HMIXER m_hMixer = nullptr;
  uint32_t m_uMixerDevId = 0;
  platform::MIXERCAPS m_mxCaps;
  platform::MIXERLINE m_mxLine;
  std::vector<platform::MIXERCONTROL> m_pmxControl;
  uint32_t m_dwVolumeControlID = 0;
  std::unique_ptr<uint32_t> m_pmxDetails;
  uint32_t m_dwMicVolume = 0;

 private:
  // Logs the failure with the device's error text and shows the message.
  void Fail(Message message, platform::MMRESULT result = platform::MMSYSERR_NOERROR);
};
