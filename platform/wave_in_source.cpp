#include "platform/wave_in_source.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/clock.h"
#include "platform/options.h"

namespace platform {
namespace {

constexpr uint32_t kCaptureMsPerSecond = 1000;
// Largest piece a paced source delivers at once, in frames.
constexpr uint64_t kPacedChunkFrames = 4096;
// How often the real-clock thread delivers.
constexpr auto kPacedPeriod = std::chrono::milliseconds(10);
// A sound file larger than this is not taken as the microphone.
constexpr std::streamoff kMaxMicFileBytes = 64 * 1024 * 1024;
// The longest sound taken from a microphone file; silence follows. A take
// lasts 30 seconds at most.
constexpr uint64_t kMaxMicFileSeconds = 60;
// SDL's capture buffer, in frames: about 50 ms at 8000 Hz.
constexpr Uint16 kSdlCaptureFrames = 512;

// When WIMBEL2_MIC=busy:MS started refusing, on the program clock.
std::optional<uint32_t> gBusySince;

// One sample of a PCM frame as a signed 16-bit value.
int32_t ReadCaptureSample(const uint8_t* p, uint16_t bits) {
  if (bits == 8) return (static_cast<int32_t>(p[0]) - 128) * 256;
  return static_cast<int16_t>(p[0] | (p[1] << 8));
}
void WriteCaptureSample(uint8_t* p, uint16_t bits, int32_t v) {
  if (bits == 8) {
    p[0] = static_cast<uint8_t>((v >> 8) + 128);
  } else {
    const auto u = static_cast<uint16_t>(static_cast<int16_t>(v));
    p[0] = static_cast<uint8_t>(u & 0xFF);
    p[1] = static_cast<uint8_t>(u >> 8);
  }
}

// The samples of a wave file in the device's format: channels mixed or
// copied, bits widened or narrowed, the rate changed by taking the nearest
// earlier frame, at most kMaxMicFileSeconds of it. A file already in the
// format is taken byte for byte.
std::vector<uint8_t> ConvertMicSound(const uint8_t* samples, const WaveInfo& info, const WaveFormat& to) {
  const WaveFormat& from = info.format;
  const uint64_t maxOutFrames = kMaxMicFileSeconds * to.samplesPerSec;
  if (from.samplesPerSec == to.samplesPerSec && from.bitsPerSample == to.bitsPerSample &&
      from.channels == to.channels) {
    return std::vector<uint8_t>(samples, samples + std::min<uint64_t>(info.dataSize, maxOutFrames * to.blockAlign));
  }
  const size_t inFrames = info.dataSize / from.blockAlign;
  const size_t outFrames = static_cast<size_t>(
      std::min(static_cast<uint64_t>(inFrames) * to.samplesPerSec / from.samplesPerSec, maxOutFrames));
  std::vector<uint8_t> out(outFrames * to.blockAlign);
  const int inBytes = from.bitsPerSample / 8;
  const int outBytes = to.bitsPerSample / 8;
  for (size_t f = 0; f < outFrames; ++f) {
    const size_t src = static_cast<size_t>(static_cast<uint64_t>(f) * from.samplesPerSec / to.samplesPerSec);
    const uint8_t* in = samples + src * from.blockAlign;
    const int32_t left = ReadCaptureSample(in, from.bitsPerSample);
    const int32_t right = from.channels == 2 ? ReadCaptureSample(in + inBytes, from.bitsPerSample) : left;
    uint8_t* o = out.data() + f * to.blockAlign;
    if (to.channels == 1) {
      WriteCaptureSample(o, to.bitsPerSample, (left + right) / 2);
    } else {
      WriteCaptureSample(o, to.bitsPerSample, left);
      WriteCaptureSample(o + outBytes, to.bitsPerSample, right);
    }
  }
  return out;
}

// The WIMBEL2_MIC file in the device's format; empty (silence) after a line
// on standard error when it is missing or no sound.
std::vector<uint8_t> LoadMicFile(const std::string& path, const WaveFormat& format) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
  if (size < 0 || size > kMaxMicFileBytes) {
    std::fprintf(stderr, "WIMBEL2_MIC: %s cannot be read; recording silence\n", path.c_str());
    return {};
  }
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) {
    std::fprintf(stderr, "WIMBEL2_MIC: %s cannot be read; recording silence\n", path.c_str());
    return {};
  }
  WaveInfo info;
  const WaveError error = ParseWave(bytes.data(), bytes.size(), &info);
  if (error != WaveError::kNone) {
    std::fprintf(stderr, "WIMBEL2_MIC: %s is not a sound (%s); recording silence\n", path.c_str(),
                 WaveErrorText(error));
    return {};
  }
  return ConvertMicSound(bytes.data() + info.dataOffset, info, format);
}

// A source that makes its sound itself (a file, then silence) at the pace
// of the program's clock: a clock listener on the virtual clock, a thread
// on the real one.
class PacedCaptureSource : public CaptureSource {
 public:
  PacedCaptureSource(const WaveFormat& format, std::vector<uint8_t> sound, CaptureSink sink)
      : format_(format), sound_(std::move(sound)), sink_(std::move(sink)),
        chunk_(static_cast<size_t>(kPacedChunkFrames) * format.blockAlign) {
    if (IsVirtualClock()) {
      AddClockListener(&PacedCaptureSource::OnClock, this);
      listening_ = true;
    } else {
      thread_ = std::thread([this] { RunRealClock(); });
    }
  }
  ~PacedCaptureSource() override {
    if (listening_) RemoveClockListener(&PacedCaptureSource::OnClock, this);
    if (thread_.joinable()) {
      {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
      }
      wake_.notify_all();
      thread_.join();
    }
  }

  void Start() override {
    std::lock_guard<std::mutex> lock(mutex_);
    started_ = true;
    startMs_ = timeGetTime();
    framesAtStart_ = framesDone_;
  }
  void Stop() override {
    std::lock_guard<std::mutex> lock(mutex_);
    started_ = false;
  }

 private:
  static void OnClock(uint32_t nowMs, void* context) { static_cast<PacedCaptureSource*>(context)->DeliverUntil(nowMs); }

  void RunRealClock() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!wake_.wait_for(lock, kPacedPeriod, [this] { return stopping_; })) {
      lock.unlock();
      DeliverUntil(timeGetTime());
      lock.lock();
    }
  }

  // Delivers the frames due by `nowMs` since the start. The lock is held
  // throughout, so a stop or the destructor waits for the delivery.
  void DeliverUntil(uint32_t nowMs) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!started_) return;
    const uint64_t due = framesAtStart_ + static_cast<uint64_t>(nowMs - startMs_) * format_.samplesPerSec / kCaptureMsPerSecond;
    const uint8_t silence = format_.bitsPerSample == 8 ? 128 : 0;
    while (framesDone_ < due) {
      const uint64_t frames = std::min(due - framesDone_, kPacedChunkFrames);
      const size_t bytes = static_cast<size_t>(frames) * format_.blockAlign;
      const size_t from = static_cast<size_t>(framesDone_) * format_.blockAlign;
      const size_t fromSound = from < sound_.size() ? std::min(bytes, sound_.size() - from) : 0;
      std::copy_n(sound_.data() + std::min(from, sound_.size()), fromSound, chunk_.begin());
      std::fill(chunk_.begin() + static_cast<std::ptrdiff_t>(fromSound),
                chunk_.begin() + static_cast<std::ptrdiff_t>(bytes), silence);
      sink_(chunk_.data(), bytes);
      framesDone_ += frames;
    }
  }

  WaveFormat format_;
  std::vector<uint8_t> sound_;
  CaptureSink sink_;
  std::vector<uint8_t> chunk_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::thread thread_;
  bool listening_ = false;
  bool stopping_ = false;
  bool started_ = false;
  uint32_t startMs_ = 0;
  uint64_t framesAtStart_ = 0;
  uint64_t framesDone_ = 0;
};

// The SDL capture device, asked for exactly the device's format (SDL
// converts), paused until started.
class SdlCaptureSource : public CaptureSource {
 public:
  explicit SdlCaptureSource(CaptureSink sink) : sink_(std::move(sink)) {}
  ~SdlCaptureSource() override {
    if (device_ == 0) return;
    // Closing waits for a callback in progress.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  void Start() override { SDL_PauseAudioDevice(device_, 0); }
  void Stop() override {
    SDL_PauseAudioDevice(device_, 1);
    // A callback in progress finishes before the stop returns.
    SDL_LockAudioDevice(device_);
    SDL_UnlockAudioDevice(device_);
  }
  // Opens the default capture device; its error text when none opens.
  std::string Open(const WaveFormat& format) {
    SDL_AudioSpec want{};
    want.freq = static_cast<int>(format.samplesPerSec);
    want.format = format.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
    want.channels = static_cast<Uint8>(format.channels);
    want.samples = kSdlCaptureFrames;
    want.callback = &SdlCaptureSource::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 1, &want, &have, 0);
    return device_ == 0 ? std::string(SDL_GetError()) : std::string();
  }

 private:
  static void Callback(void* userdata, Uint8* stream, int len) {
    auto* self = static_cast<SdlCaptureSource*>(userdata);
    if (len > 0) self->sink_(stream, static_cast<size_t>(len));
  }

  SDL_AudioDeviceID device_ = 0;
  CaptureSink sink_;
};

bool UsesSdlCapture() { return Options().micMode == MicMode::kDevice && !Options().headless; }

MMRESULT OpenSdlCapture(const WaveFormat& format, CaptureSink sink, std::unique_ptr<CaptureSource>* source) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return MMSYSERR_BADDEVICEID;
  auto capture = std::make_unique<SdlCaptureSource>(std::move(sink));
  const std::string why = capture->Open(format);
  if (!why.empty()) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    std::fprintf(stderr, "sound capture: %s\n", why.c_str());
    std::string lower = why;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("busy") != std::string::npos || lower.find("in use") != std::string::npos
               ? MMSYSERR_ALLOCATED
               : WAVERR_BADFORMAT;
  }
  *source = std::move(capture);
  return MMSYSERR_NOERROR;
}

}  // namespace

uint32_t CaptureDeviceCount() {
  if (Options().micMode == MicMode::kNone) return 0;
  if (!UsesSdlCapture()) return 1;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
  const int count = SDL_GetNumAudioDevices(1);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  // -1: SDL cannot list them, but the default device may still open.
  return count < 0 ? 1u : static_cast<uint32_t>(count);
}

MMRESULT OpenCaptureSource(const WaveFormat& format, CaptureSink sink, std::unique_ptr<CaptureSource>* source) {
  const RunOptions& o = Options();
  switch (o.micMode) {
    case MicMode::kNone:
      return MMSYSERR_BADDEVICEID;
    case MicMode::kNoFormat:
      return WAVERR_BADFORMAT;
    case MicMode::kBusy: {
      const uint32_t now = timeGetTime();
      if (!gBusySince) gBusySince = now;
      if (!o.micBusyMs || now - *gBusySince < *o.micBusyMs) return MMSYSERR_ALLOCATED;
      break;  // free now: silence
    }
    case MicMode::kFile:
      *source = std::make_unique<PacedCaptureSource>(format, LoadMicFile(o.micFile, format), std::move(sink));
      return MMSYSERR_NOERROR;
    case MicMode::kDevice:
      if (UsesSdlCapture()) return OpenSdlCapture(format, std::move(sink), source);
      break;  // headless: silence
  }
  *source = std::make_unique<PacedCaptureSource>(format, std::vector<uint8_t>{}, std::move(sink));
  return MMSYSERR_NOERROR;
}

void ResetCaptureBusyForTests() { gBusySince.reset(); }

}  // namespace platform
