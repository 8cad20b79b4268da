#include "platform/audio_device.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/clock.h"

namespace platform {
namespace {

constexpr int kMsPerSecond = 1000;
// Frames of one SDL callback: about 23 ms at 44100 Hz.
constexpr int kDeviceFrames = 1024;
// How often the real-clock thread catches up while a sound plays: once a
// device period, as a sound card asks for its next piece.
constexpr auto kRealClockPeriod = std::chrono::microseconds(int64_t{kDeviceFrames} * 1'000'000 / kMixerRate);

std::optional<AudioPacing> gTestPacing;

bool EnvIs(const char* name, const char* value) {
  const char* v = std::getenv(name);
  return v != nullptr && std::strcmp(v, value) == 0;
}

// ALSA writes its complaints about missing cards straight to standard error,
// eight lines on every start of a machine without one. SDL loads the library
// itself; the same library, loaded here first, gets a handler that keeps
// quiet, so the terminal stays clean and the failure is told once, through
// NoDeviceReason. The handler's type, as ALSA documents it:
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void QuietAlsa() {
  static const bool done = [] {
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (alsa == nullptr) return true;  // no ALSA: nothing to quieten
    using SetHandler = int (*)(AlsaErrorHandler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&IgnoreAlsaError);
    // Kept loaded, so the handler stays for SDL's use of the library.
    return true;
  }();
  (void)done;
}

void SdlCallback(void* userdata, Uint8* stream, int len) {
  auto* mixer = static_cast<Mixer*>(userdata);
  mixer->Mix(reinterpret_cast<int16_t*>(stream),
             static_cast<size_t>(len) / (sizeof(int16_t) * kMixerChannels));
}

}  // namespace

struct AudioDevice::Driver {
  SDL_AudioDeviceID sdlDevice = 0;
  std::thread thread;
  std::mutex mutex;
  std::condition_variable wake;
  bool stopping = false;
  bool started = false;  // a sound started since the thread last looked
  // The thread leaves the mixing to the buffers' questions (OnCatchUp).
  bool mixWhenAsked = false;
  bool clockListener = false;
};

void SetAudioPacingForTests(std::optional<AudioPacing> pacing) { gTestPacing = pacing; }

AudioDevice::AudioDevice(AudioPacing pacing)
    : mixer_(kMixerRate), pacing_(pacing), driver_(std::make_unique<Driver>()) {}

std::unique_ptr<AudioDevice> AudioDevice::Open() {
  AudioPacing pacing;
  if (gTestPacing) {
    pacing = *gTestPacing;
  } else if (IsVirtualClock()) {
    pacing = AudioPacing::kVirtualClock;
  } else if (EnvIs("WIMBEL2_HEADLESS", "1")) {
    pacing = AudioPacing::kRealClock;
  } else {
    pacing = AudioPacing::kDevice;
  }

  std::unique_ptr<AudioDevice> device(new AudioDevice(pacing));
  Driver& d = *device->driver_;
  if (pacing == AudioPacing::kDevice) {
    // The device is asked for exactly the mixer's format; SDL converts when
    // the hardware differs.
    QuietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      device->noDeviceReason_ = SDL_GetError();
    } else {
      SDL_AudioSpec want{};
      want.freq = kMixerRate;
      want.format = AUDIO_S16SYS;
      want.channels = kMixerChannels;
      want.samples = kDeviceFrames;
      want.callback = SdlCallback;
      want.userdata = &device->mixer_;
      SDL_AudioSpec have{};
      d.sdlDevice = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
      if (d.sdlDevice == 0) {
        device->noDeviceReason_ = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
      }
    }
    if (d.sdlDevice != 0) {
      SDL_PauseAudioDevice(d.sdlDevice, 0);
    } else {
      // No sound device is no error: the sounds run on the real clock.
      device->pacing_ = AudioPacing::kRealClock;
      if (device->noDeviceReason_.empty()) device->noDeviceReason_ = "no sound device";
    }
  }

  device->baseMs_ = device->lastMs_ = timeGetTime();
  if (device->pacing_ == AudioPacing::kRealClock) {
    AudioDevice* self = device.get();
    device->mixer_.SetStartListener(&AudioDevice::OnSoundStarted, self);
    device->mixer_.SetCatchUpListener(&AudioDevice::OnCatchUp, self);
    d.thread = std::thread([self] { self->MixIntoNothing(); });
  } else if (device->pacing_ == AudioPacing::kVirtualClock) {
    AddClockListener(&AudioDevice::OnClock, device.get());
    d.clockListener = true;
  } else if (device->pacing_ == AudioPacing::kManual) {
    device->baseMs_ = device->lastMs_ = 0;
  }
  return device;
}

AudioDevice::~AudioDevice() {
  Driver& d = *driver_;
  if (d.sdlDevice != 0) {
    // Closing waits for a callback in progress, so the mixer outlives it.
    SDL_CloseAudioDevice(d.sdlDevice);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  if (d.thread.joinable()) {
    mixer_.SetStartListener(nullptr, nullptr);
    mixer_.SetCatchUpListener(nullptr, nullptr);
    {
      std::lock_guard<std::mutex> lock(d.mutex);
      d.stopping = true;
    }
    d.wake.notify_all();
    d.thread.join();
  }
  if (d.clockListener) RemoveClockListener(&AudioDevice::OnClock, this);
}

void AudioDevice::OnSoundStarted(void* context) {
  Driver& d = *static_cast<AudioDevice*>(context)->driver_;
  {
    std::lock_guard<std::mutex> lock(d.mutex);
    d.started = true;
  }
  d.wake.notify_all();
}

void AudioDevice::MixIntoNothing() {
  Driver& d = *driver_;
  std::unique_lock<std::mutex> lock(d.mutex);
  // The periods keep their own times, as a card's requests do: the time a
  // mix takes does not push the next one later.
  auto nextPeriod = std::chrono::steady_clock::now();
  while (!d.stopping) {
    d.started = false;
    lock.unlock();
    // Loops alone never end and feed nothing that runs dry: with nothing
    // else playing there is nothing to keep in time, and nobody hears them.
    const bool silent = mixer_.PlayingOnceCount() == 0;
    const bool streaming = mixer_.PlayingStreamCount() > 0;
    lock.lock();
    if (silent) {
      // Nothing plays but loops: sleep until a sound starts, then count
      // from there, so the time slept through is not mixed after the fact
      // (a loop goes on from where it was).
      d.wake.wait(lock, [&d] { return d.stopping || d.started; });
      if (d.stopping) break;
      baseMs_ = lastMs_ = timeGetTime();
      framesMixed_ = 0;
      nextPeriod = std::chrono::steady_clock::now();
      continue;
    }
    if (!streaming) {
      // Sounds that play once (beside loops) and no stream: nobody hears
      // them, and what they do shows only through their buffers, which mix
      // up to the moment they are asked (OnCatchUp). Nothing to feed: sleep
      // until a sound or a stream starts.
      d.mixWhenAsked = true;
      d.wake.wait(lock, [&d] { return d.stopping || d.started; });
      d.mixWhenAsked = false;
      if (d.stopping) break;
      nextPeriod = std::chrono::steady_clock::now();
      continue;
    }
    nextPeriod += kRealClockPeriod;
    // A period missed altogether (the machine was busy) is caught up by the
    // next mix; the schedule starts again from now.
    const auto now = std::chrono::steady_clock::now();
    if (nextPeriod < now) nextPeriod = now;
    if (d.wake.wait_until(lock, nextPeriod, [&d] { return d.stopping; })) break;
    MixUntil(timeGetTime());
  }
}

void AudioDevice::OnCatchUp(void* context) {
  auto* self = static_cast<AudioDevice*>(context);
  Driver& d = *self->driver_;
  std::lock_guard<std::mutex> lock(d.mutex);
  if (!d.mixWhenAsked) return;
  if (self->mixer_.PlayingOnceCount() == 0) {
    // Loops alone since the last mix: not mixed, as the thread does not.
    self->baseMs_ = self->lastMs_ = timeGetTime();
    self->framesMixed_ = 0;
    return;
  }
  self->MixUntil(timeGetTime());
}

void AudioDevice::OnClock(uint32_t nowMs, void* context) {
  static_cast<AudioDevice*>(context)->MixUntil(nowMs);
}

void AudioDevice::AdvanceForTests(uint32_t ms) {
  if (pacing_ != AudioPacing::kManual) return;
  MixUntil(lastMs_ + ms);
}

void AudioDevice::MixUntil(uint32_t nowMs) {
  if (nowMs < lastMs_) {
    // The clock started again (tests restart it): count from here.
    baseMs_ = nowMs;
    framesMixed_ = 0;
  }
  lastMs_ = nowMs;
  const uint64_t target = static_cast<uint64_t>(nowMs - baseMs_) * mixer_.Rate() / kMsPerSecond;
  // Nobody hears this device: the buffers only move on.
  if (framesMixed_ < target) {
    mixer_.Advance(static_cast<size_t>(target - framesMixed_));
    framesMixed_ = target;
  }
}

}  // namespace platform
