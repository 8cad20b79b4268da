#include "demo/generator/voice_helper.h"

#include <espeak-ng/speak_lib.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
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

// The helpers, each with the generator's end of its socket; a text goes to
// one that is idle, so `count` texts are spoken at once.
struct Helpers {
  std::mutex mutex;
  std::condition_variable freed;
  bool started = false;
  std::vector<int> idle;  // the sockets of the helpers waiting for a text
  int running = 0;        // the helpers that have not stopped
  std::string failure;    // why there is no helper
};

Helpers& TheHelpers() {
  static Helpers helpers;
  return helpers;
}

void StartLocked(Helpers& helpers, unsigned count) {
  if (helpers.started) return;
  helpers.started = true;
  for (unsigned i = 0; i < count; ++i) {
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
      helpers.failure = std::string("cannot start the voice helper: ") + std::strerror(errno);
      break;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
      // The other helpers' sockets are not this one's: each helper must see
      // its own socket close when the generator ends.
      for (int other : helpers.idle) ::close(other);
      ::close(ends[0]);
      RunHelper(ends[1]);
    }
    ::close(ends[1]);
    if (pid < 0) {
      helpers.failure = std::string("cannot start the voice helper: ") + std::strerror(errno);
      ::close(ends[0]);
      break;
    }
    helpers.idle.push_back(ends[0]);
    ++helpers.running;
  }
}

// Why a helper's answer cannot be used.
enum class Exchanged { kSpoken, kRefused, kStopped };

Exchanged SpeakOn(int fd, const std::string& text, Speech* speech, std::string* error) {
  const auto size = static_cast<uint32_t>(text.size());
  AnswerHead head{};
  if (!SendAll(fd, &size, sizeof size) || !SendAll(fd, text.data(), size) || !ReceiveAll(fd, &head, sizeof head)) {
    return Exchanged::kStopped;
  }
  if (head.outcome == kNoVoice) {
    if (error) *error = std::string("espeak-ng cannot load the voice ") + kVoiceName + " (is espeak-ng-data installed?)";
    return Exchanged::kRefused;
  }
  if (head.outcome == kNotSpoken) {
    if (error) *error = "espeak-ng failed";
    return Exchanged::kRefused;
  }
  if (head.outcome != kSpoken || head.rate <= 0 || head.samples < 0 || head.samples > kMaxSamples) {
    return Exchanged::kStopped;
  }
  speech->rate = static_cast<uint32_t>(head.rate);
  speech->samples.assign(static_cast<size_t>(head.samples), 0);
  if (!ReceiveAll(fd, speech->samples.data(), speech->samples.size() * sizeof(int16_t))) return Exchanged::kStopped;
  return Exchanged::kSpoken;
}

}  // namespace

void StartVoiceHelpers(unsigned count) {
  Helpers& helpers = TheHelpers();
  std::lock_guard<std::mutex> lock(helpers.mutex);
  StartLocked(helpers, std::max(1u, count));
}

bool SpeakWithHelper(const std::string& text, Speech* speech, std::string* error) {
  if (text.size() > kMaxTextBytes) {
    if (error) *error = "a voice line longer than " + std::to_string(kMaxTextBytes) + " bytes";
    return false;
  }
  Helpers& helpers = TheHelpers();
  int fd = -1;
  {
    std::unique_lock<std::mutex> lock(helpers.mutex);
    StartLocked(helpers, 1);
    helpers.freed.wait(lock, [&] { return !helpers.idle.empty() || helpers.running == 0; });
    if (helpers.idle.empty()) {
      if (error) *error = helpers.failure;
      return false;
    }
    fd = helpers.idle.back();
    helpers.idle.pop_back();
  }
  const Exchanged outcome = SpeakOn(fd, text, speech, error);
  {
    std::lock_guard<std::mutex> lock(helpers.mutex);
    if (outcome == Exchanged::kStopped) {
      ::close(fd);
      --helpers.running;
      helpers.failure = "the voice helper stopped";
      if (error) *error = helpers.failure;
    } else {
      helpers.idle.push_back(fd);
    }
  }
  // A helper back in the pool, or one fewer: either may end a wait.
  helpers.freed.notify_all();
  return outcome == Exchanged::kSpoken;
}

}  // namespace demogen
