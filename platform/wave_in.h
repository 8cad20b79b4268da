// Sound capture in place of the Windows wave-in device: open a device in a
// PCM format, hand it buffers, start and stop it, and take the filled
// buffers back one by one. The device fills the buffer it holds in whole
// sample frames and reports each full (or, on a reset, partly filled)
// buffer through the caller's callback, on the capture thread; the callback
// names the buffer by a handle that the main thread turns back into the
// buffer with waveInResolveBuffer, so a report that arrives after the
// buffer was unprepared or the device closed resolves to nothing.
//
// Where the sound comes from: the SDL capture device, converted by SDL to
// the asked format; or, with WIMBEL2_MIC, a wave file (converted to the
// asked format, then silence), no device, a busy device (for good or for a
// number of milliseconds), or a device with no usable format. Headless runs
// without the variable capture silence. On the virtual clock a clock
// listener delivers the sound as the clock moves, so takes are repeatable.
//
// A software level scales every captured sample (SetCaptureLevel), in place
// of the desktop's microphone level, which is never changed.
#pragma once

#include <cstdint>
#include <string>

#include "platform/wave_file.h"

namespace platform {

using MMRESULT = uint32_t;
// Results, with the Windows values the callers compare against.
enum : MMRESULT {
  MMSYSERR_NOERROR = 0,
  MMSYSERR_ERROR = 1,
  MMSYSERR_BADDEVICEID = 2,
  MMSYSERR_ALLOCATED = 4,
  MMSYSERR_INVALHANDLE = 5,
  MMSYSERR_NOMEM = 7,
  MMSYSERR_INVALPARAM = 11,
  WAVERR_BADFORMAT = 32,
  WAVERR_STILLPLAYING = 33,
  WAVERR_UNPREPARED = 34,
};

// Any device: the first one.
constexpr uint32_t WAVE_MAPPER = 0xFFFFFFFFu;

// The callback's messages.
enum : uint32_t { WIM_OPEN = 0x3BE, WIM_CLOSE = 0x3BF, WIM_DATA = 0x3C0 };

// Header flags.
enum : uint32_t { WHDR_DONE = 0x1, WHDR_PREPARED = 0x2, WHDR_INQUEUE = 0x10 };

// One capture buffer (WAVEHDR). The caller owns the header and its data;
// between waveInAddBuffer and its WIM_DATA report the device writes into it.
struct WAVEHDR {
  uint8_t* lpData = nullptr;
  uint32_t dwBufferLength = 0;
  uint32_t dwBytesRecorded = 0;
  uintptr_t dwUser = 0;
  uint32_t dwFlags = 0;
  uint32_t dwLoops = 0;
  // The handle the device reports it by; given by waveInPrepareHeader.
  intptr_t handle = 0;
};

struct WaveInDevice;
using HWAVEIN = WaveInDevice*;

// Called with WIM_OPEN and WIM_CLOSE on the thread that opens or closes the
// device, and with WIM_DATA (param1: the filled header's handle) on the
// capture thread: it may only post a message.
using WaveInProc = void (*)(HWAVEIN device, uint32_t message, uintptr_t instance, uintptr_t param1,
                            uintptr_t param2);

// Capture devices present (0 with WIMBEL2_MIC=none).
uint32_t waveInGetNumDevs();
// Opens device `deviceId` (or WAVE_MAPPER) for 8- or 16-bit PCM in one or
// two channels: MMSYSERR_ALLOCATED when the device is in use, WAVERR_BADFORMAT
// when it offers no usable format, MMSYSERR_BADDEVICEID when there is none.
MMRESULT waveInOpen(HWAVEIN* device, uint32_t deviceId, const WaveFormat& format, WaveInProc callback,
                    uintptr_t instance);
MMRESULT waveInPrepareHeader(HWAVEIN device, WAVEHDR* header);
// WAVERR_STILLPLAYING while the header is queued.
MMRESULT waveInUnprepareHeader(HWAVEIN device, WAVEHDR* header);
// Queues a prepared header, its recorded count back at 0.
MMRESULT waveInAddBuffer(HWAVEIN device, WAVEHDR* header);
MMRESULT waveInStart(HWAVEIN device);
// Stops capturing; the buffer being filled is reported with what it holds,
// the rest stay queued.
MMRESULT waveInStop(HWAVEIN device);
// Stops and reports every queued buffer, in order, the one being filled
// with its partial byte count and the others empty; the position goes back
// to 0.
MMRESULT waveInReset(HWAVEIN device);
// Bytes captured since the start (or the last reset).
MMRESULT waveInGetPosition(HWAVEIN device, uint32_t* bytes);
// WAVERR_STILLPLAYING while buffers are queued. Every header of the device
// then resolves to nothing.
MMRESULT waveInClose(HWAVEIN device);
std::string waveInGetErrorText(MMRESULT result);

// The header a WIM_DATA report names, or null when it was unprepared or its
// device closed since. Main thread.
WAVEHDR* waveInResolveBuffer(intptr_t handle);
// A report nobody takes: its header goes back into its device's queue (when
// it still resolves). Main thread.
void waveInReturnBuffer(intptr_t handle);

// The capture level: samples are scaled by level / kCaptureLevelUnity, with
// saturation, in every channel.
constexpr uint32_t kCaptureLevelUnity = 50000;
constexpr uint32_t kCaptureLevelMax = 65535;
void SetCaptureLevel(uint32_t level);
uint32_t GetCaptureLevel();

// Tests: forget the busy time of WIMBEL2_MIC=busy:MS and the level.
void ResetWaveInForTests();

}  // namespace platform
