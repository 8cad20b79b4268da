#include "demo/generator/voice_helper.h"

#include <espeak-ng/speak_lib.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>

namespace demogen {
namespace {

// A light, friendly voice, not too fast for a child.
constexpr const char* kVoiceName = "en-us+f3";
constexpr int kVoicePitch = 60;
constexpr int kVoiceSpeed = 145;
// Bounds on what passes between the generator and the helper.
constexpr uint32_t kMaxTextBytes = 1 << 16;
constexpr int32_t kMaxSamples = 22050 * 600;

// The helper's answer to a text: a head, then the samples when spoken.
enum Outcome : int32_t { kSpoken = 0, kNoVoice = 1, kNotSpoken = 2 };
struct AnswerHead {
  int32_t outcome;
  int32_t rate;
  int32_t samples;
};

bool SendAll(int fd, const void* data, size_t size) {
  const char* at = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = ::send(fd, at, size, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    at += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

bool ReceiveAll(int fd, void* data, size_t size) {
  char* at = static_cast<char*>(data);
  while (size > 0) {
    const ssize_t n = ::recv(fd, at, size, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    at += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// --- The helper process and its children. ---

std::vector<int16_t> gSpoken;

int CollectSamples(short* wave, int count, espeak_EVENT*) {
  if (wave != nullptr && count > 0) gSpoken.insert(gSpoken.end(), wave, wave + count);
  return 0;
}

bool Answer(int fd, Outcome outcome, int rate, const std::vector<int16_t>& samples) {
  const AnswerHead head{outcome, rate, static_cast<int32_t>(samples.size())};
  return SendAll(fd, &head, sizeof head) && SendAll(fd, samples.data(), samples.size() * sizeof(int16_t));
}

// Loads the voice, then speaks each text it is sent in a child of its own,
// until the generator closes its end.
[[noreturn]] void RunHelper(int fd) {
  const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
  const bool ready = rate > 0 && espeak_SetVoiceByName(kVoiceName) == EE_OK;
  if (ready) {
    espeak_SetSynthCallback(CollectSamples);
    espeak_SetParameter(espeakRATE, kVoiceSpeed, 0);
    espeak_SetParameter(espeakPITCH, kVoicePitch, 0);
  }
  for (;;) {
    uint32_t size = 0;
    if (!ReceiveAll(fd, &size, sizeof size) || size > kMaxTextBytes) ::_exit(0);
    std::string text(size, '\0');
    if (!ReceiveAll(fd, text.data(), size)) ::_exit(0);
    if (!ready) {
      if (!Answer(fd, kNoVoice, 0, {})) ::_exit(0);
      continue;
    }
    const pid_t child = ::fork();
    if (child == 0) {
      // As the espeak-ng program speaks a text on its command line.
      espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                   espeakCHARS_AUTO | espeakPHONEMES | espeakENDPAUSE, nullptr, nullptr);
      espeak_Synchronize();
      ::_exit(Answer(fd, kSpoken, rate, gSpoken) ? 0 : 1);
    }
    int status = 0;
    while (child > 0 && ::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A child that ended without answering: the text is not spoken.
    if ((child < 0 || !WIFEXITED(status)) && !Answer(fd, kNotSpoken, 0, {})) ::_exit(0);
  }
}

// --- The generator's side. ---

struct Helper {
  std::mutex mutex;
  bool started = false;
  int fd = -1;
  std::string failure;  // why there is no helper
};

Helper& TheHelper() {
  static Helper helper;
  return helper;
}

void StartLocked(Helper& helper) {
  if (helper.started) return;
  helper.started = true;
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
    helper.failure = std::string("cannot start the voice helper: ") + std::strerror(errno);
    return;
  }
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(ends[0]);
    RunHelper(ends[1]);
  }
  ::close(ends[1]);
  if (pid < 0) {
    helper.failure = std::string("cannot start the voice helper: ") + std::strerror(errno);
    ::close(ends[0]);
    return;
  }
  helper.fd = ends[0];
}

bool Stopped(Helper& helper, std::string* error) {
  ::close(helper.fd);
  helper.fd = -1;
  helper.failure = "the voice helper stopped";
  if (error) *error = helper.failure;
  return false;
}

}  // namespace

void StartVoiceHelper() {
  Helper& helper = TheHelper();
  std::lock_guard<std::mutex> lock(helper.mutex);
  StartLocked(helper);
}

bool SpeakWithHelper(const std::string& text, Speech* speech, std::string* error) {
  Helper& helper = TheHelper();
  std::lock_guard<std::mutex> lock(helper.mutex);
  StartLocked(helper);
  if (helper.fd < 0) {
    if (error) *error = helper.failure;
    return false;
  }
  if (text.size() > kMaxTextBytes) {
    if (error) *error = "a voice line longer than " + std::to_string(kMaxTextBytes) + " bytes";
    return false;
  }
  const auto size = static_cast<uint32_t>(text.size());
  AnswerHead head{};
  if (!SendAll(helper.fd, &size, sizeof size) || !SendAll(helper.fd, text.data(), size) ||
      !ReceiveAll(helper.fd, &head, sizeof head)) {
    return Stopped(helper, error);
  }
  if (head.outcome == kNoVoice) {
    if (error) *error = std::string("espeak-ng cannot load the voice ") + kVoiceName + " (is espeak-ng-data installed?)";
    return false;
  }
  if (head.outcome == kNotSpoken) {
    if (error) *error = "espeak-ng failed";
    return false;
  }
  if (head.outcome != kSpoken || head.rate <= 0 || head.samples < 0 || head.samples > kMaxSamples) {
    return Stopped(helper, error);
  }
  speech->rate = static_cast<uint32_t>(head.rate);
  speech->samples.assign(static_cast<size_t>(head.samples), 0);
  if (!ReceiveAll(helper.fd, speech->samples.data(), speech->samples.size() * sizeof(int16_t))) {
    return Stopped(helper, error);
  }
  return true;
}

}  // namespace demogen
