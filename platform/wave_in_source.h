// Inside the capture layer (platform/wave_in.h): where an open device's
// sound comes from. A source hands the device whole sample frames in the
// device's format, on its own capture thread (or on the main thread, as the
// virtual clock moves), only while it is started.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/wave_file.h"
#include "platform/wave_in.h"

namespace platform {

// Takes captured bytes in the device's format; called with whole frames.
using CaptureSink = std::function<void(const uint8_t* bytes, size_t count)>;

class CaptureSource {
 public:
  virtual ~CaptureSource() = default;
  // Main thread. The destructor waits for a delivery in progress.
  virtual void Start() = 0;
  virtual void Stop() = 0;
};

// Capture devices the run has (WIMBEL2_MIC and the SDL capture devices).
uint32_t CaptureDeviceCount();
// The source for a new device in `format`, or the open's error.
MMRESULT OpenCaptureSource(const WaveFormat& format, CaptureSink sink, std::unique_ptr<CaptureSource>* source);
// Tests: the busy time of WIMBEL2_MIC=busy:MS starts again.
void ResetCaptureBusyForTests();

}  // namespace platform
