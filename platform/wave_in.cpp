/*
 * Runs sound capture as a queue of caller-owned buffers. A header is prepared to get a handle,
 * queued, and filled by Deliver, which the capture source calls with new bytes; full headers leave
 * the queue and are reported by handle through the callback. Each device's mutex guards its queue
 * and counters, while the registry's mutex guards the set of open devices and the handle table.
 * The two are not held together, and callbacks run with neither held. Before a close, the queue
 * must be emptied, which waveInReset does.
 */
#include "platform/wave_in.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

#include "platform/wave_in_source.h"

namespace platform {

struct WaveInDevice {
  // The format, callback and instance are set before the source opens and stay unchanged, so the
  // capture thread reads them without the lock.
  WaveFormat format;
  WaveInProc callback = nullptr;
  uintptr_t instance = 0;
  std::unique_ptr<CaptureSource> source;

  // What the capture thread and the main thread share.
  std::mutex mutex;
  // The front header is the one being filled; the pointers belong to the caller, so a queued
  // header must stay alive.
  std::deque<WAVEHDR*> queue;
  uint32_t fill = 0;       // bytes in the front header
  bool started = false;
  // Bytes that found no queued buffer count too, and a stop leaves the total standing.
  uint64_t position = 0;   // bytes captured since the start or the last reset

  // Takes captured bytes: scales them by the level and fills the queued
  // headers in whole frames; each full header leaves the queue and is
  // reported, outside the lock.
  void Deliver(const uint8_t* bytes, size_t count);
  // Under the lock: the front header leaves the queue with what it holds.
  intptr_t CompleteFront();
  void Report(const std::vector<intptr_t>& handles);
};

namespace {

// One level for all devices, atomic because it can be set while a capture thread reads it.
std::atomic<uint32_t> gCaptureLevel{kCaptureLevelUnity};

// The open devices and the prepared headers' handles, so a handle or a
// device pointer that outlived its object is recognised, never followed.
struct WaveInRegistry {
  std::mutex mutex;
  std::set<WaveInDevice*> devices;
  std::map<intptr_t, std::pair<WaveInDevice*, WAVEHDR*>> headers;
  // Handles count up and are not reused, so a late report cannot match a newer header; 0, the
  // value in a fresh header, is not given out.
  intptr_t nextHandle = 1;
};
WaveInRegistry& WaveIns() {
  static WaveInRegistry registry;
  return registry;
}

bool IsOpenDevice(HWAVEIN device) {
  WaveInRegistry& r = WaveIns();
  std::lock_guard<std::mutex> lock(r.mutex);
  return device != nullptr && r.devices.count(device) != 0;
}

// The header must not be null. Handle, device and address all have to match, so a copy of a
// prepared header does not pass.
bool IsPreparedOn(HWAVEIN device, const WAVEHDR* header) {
  WaveInRegistry& r = WaveIns();
  std::lock_guard<std::mutex> lock(r.mutex);
  auto it = r.headers.find(header->handle);
  return it != r.headers.end() && it->second.first == device && it->second.second == header;
}

// Scales samples by level / unity, held inside the sample range.
void ApplyCaptureLevel(uint8_t* bytes, size_t count, uint16_t bits, uint32_t level) {
  if (level == kCaptureLevelUnity) return;
  const int64_t unity = kCaptureLevelUnity;
  if (bits == 8) {
    for (size_t i = 0; i < count; ++i) {
      // 8-bit samples are unsigned with silence at 128, so they are centred before scaling. At
      // level 65535 byte 228 gives 100 * 65535 / 50000 = 131, held to 127 and stored as 255.
      const int64_t v = (static_cast<int64_t>(bytes[i]) - 128) * level / unity;
      bytes[i] = static_cast<uint8_t>(std::clamp<int64_t>(v, -128, 127) + 128);
    }
  } else {
    // An odd last byte is no whole sample and stays as it is.
    for (size_t i = 0; i + 1 < count; i += 2) {
      const auto s = static_cast<int16_t>(bytes[i] | (bytes[i + 1] << 8));
      // The product needs 64 bits; 30000 at level 65535 comes to 39321 and is held to 32767.
      const int64_t v = std::clamp<int64_t>(s * static_cast<int64_t>(level) / unity, -32768, 32767);
      const auto u = static_cast<uint16_t>(static_cast<int16_t>(v));
      bytes[i] = static_cast<uint8_t>(u & 0xFF);
      bytes[i + 1] = static_cast<uint8_t>(u >> 8);
    }
  }
}

}  // namespace

// The queue must not be empty. The handle is returned instead of the pointer because the header
// may be unprepared once the lock is released.
intptr_t WaveInDevice::CompleteFront() {
  WAVEHDR* header = queue.front();
  queue.pop_front();
  header->dwBytesRecorded = fill;
  // The prepared flag survives, so the same header can be queued again without preparing it anew.
  header->dwFlags = (header->dwFlags & ~WHDR_INQUEUE) | WHDR_DONE;
  fill = 0;
  return header->handle;
}

void WaveInDevice::Report(const std::vector<intptr_t>& handles) {
  for (intptr_t handle : handles) {
    if (callback != nullptr) callback(this, WIM_DATA, instance, static_cast<uintptr_t>(handle), 0);
  }
}

void WaveInDevice::Deliver(const uint8_t* bytes, size_t count) {
  // The source's bytes are const, so scaling works on a copy, and it is done before the lock to
  // keep the locked part short.
  std::vector<uint8_t> scaled(bytes, bytes + count);
  ApplyCaptureLevel(scaled.data(), count, format.bitsPerSample, gCaptureLevel.load());
  std::vector<intptr_t> full;
  {
    std::lock_guard<std::mutex> lock(mutex);
    // Bytes that arrive before a start or after a stop are dropped uncounted.
    if (!started) return;
    position += count;
    const uint32_t align = std::max<uint32_t>(format.blockAlign, 1);
    size_t at = 0;
    while (at < count && !queue.empty()) {
      WAVEHDR* header = queue.front();
      // Only whole frames go into a buffer: 5332 of 5333 bytes at 16 bits.
      const uint32_t room = header->dwBufferLength - header->dwBufferLength % align;
      // With room for 5332 and 4000 already filled, a delivery of 3000 puts 1332 here and the
      // other 1668 into the next header. What is left when the queue runs out is lost.
      const size_t take = std::min<size_t>(room - fill, count - at);
      std::copy_n(scaled.data() + at, take, header->lpData + fill);
      fill += static_cast<uint32_t>(take);
      at += take;
      // A buffer shorter than one frame has room 0 and completes empty at once, so the loop still
      // moves on.
      if (fill >= room) full.push_back(CompleteFront());
    }
  }
  // The mutex is not recursive, so a callback that queued a buffer under it would lock up.
  Report(full);
}

uint32_t waveInGetNumDevs() { return CaptureDeviceCount(); }

MMRESULT waveInOpen(HWAVEIN* device, uint32_t deviceId, const WaveFormat& format, WaveInProc callback,
                    uintptr_t instance) {
  if (device == nullptr) return MMSYSERR_INVALPARAM;
  *device = nullptr;
  // WAVE_MAPPER skips the count; with no device the source's own result reports it.
  if (deviceId != WAVE_MAPPER && deviceId >= CaptureDeviceCount()) return MMSYSERR_BADDEVICEID;
  // Deliver cuts buffers by blockAlign, so it must agree with channels and bits: 4 for 16-bit
  // stereo. The extensible tag is refused even for PCM samples.
  if (format.formatTag != WAVE_FORMAT_PCM || (format.bitsPerSample != 8 && format.bitsPerSample != 16) ||
      format.channels < 1 || format.channels > 2 || format.samplesPerSec < kMinSampleRate ||
      format.samplesPerSec > kMaxSampleRate ||
      format.blockAlign != format.channels * format.bitsPerSample / 8) {
    return WAVERR_BADFORMAT;
  }
  auto opened = std::make_unique<WaveInDevice>();
  opened->format = format;
  opened->callback = callback;
  opened->instance = instance;
  // The object stays at this heap address when release hands it over, so the sink may keep the raw
  // pointer.
  WaveInDevice* self = opened.get();
  const MMRESULT result = OpenCaptureSource(
      format, [self](const uint8_t* bytes, size_t count) { self->Deliver(bytes, count); }, &opened->source);
  // A failed open frees the device, leaves the caller's pointer null and sends no WIM_OPEN.
  if (result != MMSYSERR_NOERROR) return result;
  {
    WaveInRegistry& r = WaveIns();
    std::lock_guard<std::mutex> lock(r.mutex);
    // Registered before WIM_OPEN goes out, so the handle already works inside the callback.
    r.devices.insert(self);
  }
  *device = opened.release();
  if (callback != nullptr) callback(*device, WIM_OPEN, instance, 0, 0);
  return MMSYSERR_NOERROR;
}

MMRESULT waveInPrepareHeader(HWAVEIN device, WAVEHDR* header) {
  if (!IsOpenDevice(device)) return MMSYSERR_INVALHANDLE;
  if (header == nullptr || header->lpData == nullptr || header->dwBufferLength == 0) return MMSYSERR_INVALPARAM;
  // Preparing twice keeps the first handle and the flags, even while the header is queued.
  if (IsPreparedOn(device, header)) return MMSYSERR_NOERROR;
  WaveInRegistry& r = WaveIns();
  std::lock_guard<std::mutex> lock(r.mutex);
  header->handle = r.nextHandle++;
  header->dwFlags = WHDR_PREPARED;
  r.headers[header->handle] = {device, header};
  return MMSYSERR_NOERROR;
}

MMRESULT waveInUnprepareHeader(HWAVEIN device, WAVEHDR* header) {
  if (!IsOpenDevice(device)) return MMSYSERR_INVALHANDLE;
  if (header == nullptr) return MMSYSERR_INVALPARAM;
  // A header not prepared here has nothing to undo, which counts as success.
  if (!IsPreparedOn(device, header)) return MMSYSERR_NOERROR;
  {
    std::lock_guard<std::mutex> lock(device->mutex);
    // Deliver would still write through a queued header, so it cannot be let go yet.
    if (std::find(device->queue.begin(), device->queue.end(), header) != device->queue.end()) {
      return WAVERR_STILLPLAYING;
    }
  }
  WaveInRegistry& r = WaveIns();
  std::lock_guard<std::mutex> lock(r.mutex);
  r.headers.erase(header->handle);
  header->dwFlags &= ~WHDR_PREPARED;
  return MMSYSERR_NOERROR;
}

MMRESULT waveInAddBuffer(HWAVEIN device, WAVEHDR* header) {
  if (!IsOpenDevice(device)) return MMSYSERR_INVALHANDLE;
  if (header == nullptr) return MMSYSERR_INVALPARAM;
  if (!IsPreparedOn(device, header)) return WAVERR_UNPREPARED;
  std::lock_guard<std::mutex> lock(device->mutex);
  // A header queued twice would have its first recording overwritten by the second.
  if (std::find(device->queue.begin(), device->queue.end(), header) != device->queue.end()) {
    return WAVERR_STILLPLAYING;
  }
  header->dwBytesRecorded = 0;
  header->dwFlags = (header->dwFlags & ~WHDR_DONE) | WHDR_INQUEUE;
  device->queue.push_back(header);
  return MMSYSERR_NOERROR;
}

MMRESULT waveInStart(HWAVEIN device) {
  if (!IsOpenDevice(device)) return MMSYSERR_INVALHANDLE;
  {
    std::lock_guard<std::mutex> lock(device->mutex);
    if (device->started) return MMSYSERR_NOERROR;
    // Set before the source starts, or the first delivery could be dropped. The lock is released
    // before Start because a paced source holds its own mutex while it calls Deliver, which takes
    // this one; locking in the opposite order could deadlock.
    device->started = true;
  }
  device->source->Start();
  return MMSYSERR_NOERROR;
}

MMRESULT waveInStop(HWAVEIN device) {
  if (!IsOpenDevice(device)) return MMSYSERR_INVALHANDLE;
  // Called without the device's mutex, since it waits for a delivery in progress that may need it.
  device->source->Stop();
  std::vector<intptr_t> done;
  {
    std::lock_guard<std::mutex> lock(device->mutex);
    device->started = false;
    // A front header with no bytes yet stays queued for the next start.
    if (device->fill > 0 && !device->queue.empty()) done.push_back(device->CompleteFront());
  }
  // Sent on the calling thread, not the capture thread.
  device->Report(done);
  return MMSYSERR_NOERROR;
}

MMRESULT waveInReset(HWAVEIN device) {
  if (!IsOpenDevice(device)) return MMSYSERR_INVALHANDLE;
  device->source->Stop();
  std::vector<intptr_t> done;
  {
    std::lock_guard<std::mutex> lock(device->mutex);
    // The first header takes the partial count and clears it: with 400 bytes filled and three
    // headers queued, the reports carry 400, 0 and 0.
    device->started = false;
    while (!device->queue.empty()) done.push_back(device->CompleteFront());
    device->position = 0;
  }
  device->Report(done);
  return MMSYSERR_NOERROR;
}

// Hands out the low 32 bits of the count, so the value starts again from 0 after 4 GiB.
MMRESULT waveInGetPosition(HWAVEIN device, uint32_t* bytes) {
  if (!IsOpenDevice(device)) return MMSYSERR_INVALHANDLE;
  if (bytes == nullptr) return MMSYSERR_INVALPARAM;
  std::lock_guard<std::mutex> lock(device->mutex);
  *bytes = static_cast<uint32_t>(device->position);
  return MMSYSERR_NOERROR;
}

MMRESULT waveInClose(HWAVEIN device) {
  if (!IsOpenDevice(device)) return MMSYSERR_INVALHANDLE;
  {
    std::lock_guard<std::mutex> lock(device->mutex);
    if (!device->queue.empty()) return WAVERR_STILLPLAYING;
  }
  // The source goes first: its destructor waits for a delivery in progress.
  device->source.reset();
  {
    WaveInRegistry& r = WaveIns();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.devices.erase(device);
    // Headers still prepared lose their handles here, so reports already posted for them find
    // nothing.
    for (auto it = r.headers.begin(); it != r.headers.end();) {
      it = it->second.first == device ? r.headers.erase(it) : std::next(it);
    }
  }
  // The device is already unregistered but not yet deleted: the callback may compare the pointer,
  // while calls made with it return MMSYSERR_INVALHANDLE.
  if (device->callback != nullptr) device->callback(device, WIM_CLOSE, device->instance, 0, 0);
  delete device;
  return MMSYSERR_NOERROR;
}

std::string waveInGetErrorText(MMRESULT result) {
  switch (result) {
    case MMSYSERR_NOERROR: return "The command was successful.";
    case MMSYSERR_ERROR: return "The capture device failed.";
    case MMSYSERR_BADDEVICEID: return "There is no sound recording device.";
    case MMSYSERR_ALLOCATED: return "The sound recording device is busy.";
    case MMSYSERR_INVALHANDLE: return "The recording device handle is not open.";
    case MMSYSERR_NOMEM: return "There is not enough memory for recording.";
    case MMSYSERR_INVALPARAM: return "A recording parameter is not valid.";
    case WAVERR_BADFORMAT: return "The sound recording device offers no usable format.";
    case WAVERR_STILLPLAYING: return "Recording buffers are still queued.";
    case WAVERR_UNPREPARED: return "The recording buffer is not prepared.";
    default: return "Unknown recording error " + std::to_string(result) + ".";
  }
}

// The lock ends on return, so the pointer holds only until the header is unprepared or its device
// closed.
WAVEHDR* waveInResolveBuffer(intptr_t handle) {
  WaveInRegistry& r = WaveIns();
  std::lock_guard<std::mutex> lock(r.mutex);
  auto it = r.headers.find(handle);
  return it == r.headers.end() ? nullptr : it->second.second;
}

void waveInReturnBuffer(intptr_t handle) {
  HWAVEIN device = nullptr;
  WAVEHDR* header = nullptr;
  {
    WaveInRegistry& r = WaveIns();
    std::lock_guard<std::mutex> lock(r.mutex);
    auto it = r.headers.find(handle);
    if (it == r.headers.end()) return;
    device = it->second.first;
    header = it->second.second;
  }
  // Called after the registry's lock is released, because the checks inside take it again. A
  // refusal is ignored.
  waveInAddBuffer(device, header);
}

// The cap allows a gain of about 1.31 over unity.
void SetCaptureLevel(uint32_t level) { gCaptureLevel = std::min(level, kCaptureLevelMax); }
uint32_t GetCaptureLevel() { return gCaptureLevel.load(); }

// Open devices and prepared headers are left as they are.
void ResetWaveInForTests() {
  gCaptureLevel = kCaptureLevelUnity;
  ResetCaptureBusyForTests();
}

}  // namespace platform
