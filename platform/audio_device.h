// Where the mixer runs (the DirectSound object of the sound layer): the
// SDL audio device's callback normally; with no device or WIMBEL2_HEADLESS=1,
// into nothing at the pace of the program's clock (a stream as time passes,
// sounds played once when their buffers are asked, nothing while nothing
// else plays); with the virtual clock,
// stepped by that clock so that what plays when is the same on every run.
// Opening never fails: a machine without sound still runs its sounds.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/mixer.h"

namespace platform {

enum class AudioPacing {
  kDevice,        // the SDL audio callback pulls the mix
  kRealClock,     // a thread mixes into nothing as real time passes
  kVirtualClock,  // a clock listener mixes into nothing as the virtual clock moves
  kManual,        // only AdvanceForTests mixes (tests)
};

class AudioDevice {
 public:
  // The pacing is, in order: the one set for tests; the virtual clock when
  // the program runs on it; no device when headless; else the SDL audio
  // device, or the real clock when none opens.
  static std::unique_ptr<AudioDevice> Open();
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  Mixer& GetMixer() { return mixer_; }
  AudioPacing Pacing() const { return pacing_; }
  // Why the sound device could not be opened (the sounds are then mixed
  // into nothing on the real clock); empty when it opened or none was
  // asked for.
  const std::string& NoDeviceReason() const { return noDeviceReason_; }

  // Manual pacing: mixes `ms` milliseconds into nothing. Ignored otherwise.
  void AdvanceForTests(uint32_t ms);

 private:
  struct Driver;
  explicit AudioDevice(AudioPacing pacing);
  // Mixes into nothing up to `nowMs` on the pacing clock.
  void MixUntil(uint32_t nowMs);
  static void OnClock(uint32_t nowMs, void* context);
  // The real-clock thread: mixes as time passes while a stream plays; while
  // only sounds that play once do, the buffers mix when asked (OnCatchUp);
  // while nothing or loops alone play, nothing is mixed. It sleeps but
  // while a stream plays, until OnSoundStarted wakes it.
  void MixIntoNothing();
  static void OnSoundStarted(void* context);
  static void OnCatchUp(void* context);

  Mixer mixer_;
  AudioPacing pacing_;
  std::string noDeviceReason_;
  std::unique_ptr<Driver> driver_;
  // Mixing into nothing: the clock time the count started at, and the
  // frames mixed since, so rounding never drifts.
  uint32_t baseMs_ = 0;
  uint32_t lastMs_ = 0;
  uint64_t framesMixed_ = 0;
};

// Tests: the pacing of devices opened from now on; nullopt chooses again
// from the environment.
void SetAudioPacingForTests(std::optional<AudioPacing> pacing);

}  // namespace platform
