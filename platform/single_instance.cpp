#include "platform/single_instance.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

#include "platform/messages.h"

namespace platform {
namespace {

// How long a start keeps trying while the holder of the lock does not
// answer, and how often.
constexpr auto kLockPatience = std::chrono::milliseconds(1000);
constexpr auto kLockRetryPause = std::chrono::milliseconds(50);

std::string LockPath(const std::string& folder) {
  if (folder.empty() || folder.back() == '/') return folder + kInstanceLockFileName;
  return folder + "/" + kInstanceLockFileName;
}

// The listener's address: a socket in the abstract namespace (no file to
// leave behind), named after the user and the program folder, so separate
// folders (the tests' private ones) have separate programs.
sockaddr_un FrontRequestAddress(const std::string& folder, socklen_t* length) {
  uint64_t hash = 1469598103934665603ull;  // FNV-1a: the same in every build
  for (unsigned char c : folder) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  char name[sizeof address.sun_path - 1];
  const int n = std::snprintf(name, sizeof name, "wimbel2-front-%u-%016llx", static_cast<unsigned>(getuid()),
                              static_cast<unsigned long long>(hash));
  address.sun_path[0] = '\0';
  std::memcpy(address.sun_path + 1, name, static_cast<size_t>(n));
  *length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + n);
  return address;
}

bool SendFrontRequest(const std::string& folder) {
  const int sock = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (sock < 0) return false;
  socklen_t length = 0;
  const sockaddr_un address = FrontRequestAddress(folder, &length);
  const char request = 'F';
  const bool sent = sendto(sock, &request, 1, MSG_DONTWAIT, reinterpret_cast<const sockaddr*>(&address), length) == 1;
  close(sock);
  return sent;
}

struct InstanceState {
  std::mutex mutex;
  int lockFd = -1;
  int socketFd = -1;
  int stopFd = -1;
  std::thread listener;
};

InstanceState& Instance() {
  static InstanceState state;
  return state;
}

// The listener thread only posts a message; the main loop does the rest.
void Listen(int socketFd, int stopFd) {
  pollfd fds[2] = {{socketFd, POLLIN, 0}, {stopFd, POLLIN, 0}};
  for (;;) {
    if (poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (fds[1].revents != 0) return;
    if (fds[0].revents & POLLIN) {
      char buffer[16];
      while (recv(socketFd, buffer, sizeof buffer, MSG_DONTWAIT) > 0) {
      }
      PostMessage(WM_APP_BRINGTOFRONT);
    } else if (fds[0].revents != 0) {
      return;
    }
  }
}

void StartListening(InstanceState& state, const std::string& folder) {
  const int sock = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (sock < 0) return;
  socklen_t length = 0;
  const sockaddr_un address = FrontRequestAddress(folder, &length);
  if (bind(sock, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
    std::fprintf(stderr, "single instance: cannot listen for later starts: %s\n", std::strerror(errno));
    close(sock);
    return;
  }
  const int stop = eventfd(0, EFD_CLOEXEC);
  if (stop < 0) {
    close(sock);
    return;
  }
  state.socketFd = sock;
  state.stopFd = stop;
  state.listener = std::thread(Listen, sock, stop);
}

void StopListening(InstanceState& state) {
  if (state.listener.joinable()) {
    const uint64_t one = 1;
    if (write(state.stopFd, &one, sizeof one) != sizeof one) {
      std::fprintf(stderr, "single instance: cannot stop the listener\n");
    }
    state.listener.join();
  }
  if (state.socketFd >= 0) close(state.socketFd);
  if (state.stopFd >= 0) close(state.stopFd);
  state.socketFd = state.stopFd = -1;
}

}  // namespace

InstanceLock AcquireInstanceLock(const std::string& folder) {
  InstanceState& state = Instance();
  std::lock_guard lock(state.mutex);
  if (state.lockFd >= 0) return InstanceLock::kAcquired;
  const std::string path = LockPath(folder);
  int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // A folder that cannot be written may still hold the file from an
  // earlier run; a shared descriptor locks as well.
  if (fd < 0) fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return InstanceLock::kUnavailable;

  const auto start = std::chrono::steady_clock::now();
  for (;;) {
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
      state.lockFd = fd;
      StartListening(state, folder);
      return InstanceLock::kAcquired;
    }
    if (errno != EWOULDBLOCK && errno != EINTR) {
      close(fd);
      return InstanceLock::kUnavailable;
    }
    if (SendFrontRequest(folder) || std::chrono::steady_clock::now() - start > kLockPatience) {
      close(fd);
      return InstanceLock::kHeldByAnother;
    }
    std::this_thread::sleep_for(kLockRetryPause);
  }
}

void ReleaseInstanceLock() {
  InstanceState& state = Instance();
  std::lock_guard lock(state.mutex);
  StopListening(state);
  if (state.lockFd >= 0) close(state.lockFd);  // closing drops the lock
  state.lockFd = -1;
}

bool HoldsInstanceLock() {
  InstanceState& state = Instance();
  std::lock_guard lock(state.mutex);
  return state.lockFd >= 0;
}

bool IsInstanceRunning(const std::string& folder) {
  const int fd = open(LockPath(folder).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  // A shared lock only looks: a program starting meanwhile tries again.
  const bool held = flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  close(fd);  // drops the shared lock when it was taken
  return held;
}

}  // namespace platform
