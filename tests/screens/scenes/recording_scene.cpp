// A scene that records a take as the sound stage does: the microphone level
// through the mixer, the device opened in the format RECORDING_SCENE_FORMAT
// names (a format code), the take started at once into "movie01.wav" in the
// folder it runs in. The capture buffers come back through the program's
// message queue; the key "s" stops the take. Each buffer message and the
// device's release are told on standard error with the virtual time; the
// scene ends a second after the release.
//
// RECORDING_SCENE_LEVEL sets the microphone level; RECORDING_SCENE_FSIZE
// limits the size of any file the scene writes (a full disk).
#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "movie/maker/recording.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/scene_runner.h"
#include "shell/game/game_ids.h"

namespace {

// How long the scene runs on after the device is released, so late buffer
// messages are seen.
constexpr uint32_t kRecordingSceneTailMs = 1000;
// The longest a pass waits for a message: on the real clock the scene idles
// between buffers as the program's main loop does.
constexpr uint32_t kRecordingSceneIdleMs = 10;

std::optional<long> RecordingSceneNumber(const char* name) {
  const char* v = std::getenv(name);
  if (v == nullptr || *v == '\0') return std::nullopt;
  return std::strtol(v, nullptr, 10);
}

}  // namespace

int main() {
  if (auto limit = RecordingSceneNumber("RECORDING_SCENE_FSIZE")) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit fsize{static_cast<rlim_t>(*limit), static_cast<rlim_t>(*limit)};
    setrlimit(RLIMIT_FSIZE, &fsize);
  }
  CRecording recording;
  recording.Reset();
  if (recording.SetupMicVolumeControl()) {
    if (auto level = RecordingSceneNumber("RECORDING_SCENE_LEVEL")) recording.SetMicVolume(static_cast<uint32_t>(*level));
  }
  platform::WaveFormat format;
  CRecording::FormatCodeToWFX(static_cast<int>(RecordingSceneNumber("RECORDING_SCENE_FORMAT").value_or(11108)),
                              &format);
  recording.m_szFileName = "movie01.wav";
  recording.InitSoundRecording(nullptr, platform::WAVE_MAPPER, format);
  std::fprintf(stderr, "%u start %d\n", platform::timeGetTime(), recording.StartRecording() ? 1 : 0);

  std::optional<uint32_t> releasedAt;
  int taken = 0;
  platform::SceneHandlers handlers;
  handlers.character = [&recording](uint8_t c) {
    if (c != 's') return;
    std::fprintf(stderr, "%u stop\n", platform::timeGetTime());
    recording.StopRecording();
  };
  handlers.other = [&](const platform::Msg& msg) {
    if (msg.message == USERMSG_WAVEINADDBUFFER_PROC) {
      const bool took = recording.ProcessBufferMessage(msg.lParam);
      if (took) ++taken;
      std::fprintf(stderr, "%u buffer %s status %d total %u\n", platform::timeGetTime(), took ? "taken" : "ignored",
                   recording.m_nStatus, recording.m_dwTotalBytesWrittenToFile);
    } else if (msg.message == USERMSG_WAVEINDEVICERELEASED) {
      std::fprintf(stderr, "%u released after %d buffers\n", platform::timeGetTime(), taken);
      if (!releasedAt) releasedAt = platform::timeGetTime();
    }
  };
  return platform::RunScene(
      [&releasedAt] {
        platform::WaitMessageFor(kRecordingSceneIdleMs);
        return !releasedAt || platform::timeGetTime() - *releasedAt < kRecordingSceneTailMs;
      },
      handlers);
}
