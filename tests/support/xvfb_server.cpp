/*
 * Runs a private X display and moves its pointer from a thread. The XvfbServer constructor forks
 * Xvfb and waits on a pipe until it has named its display; on failure it leaves error_ set, and
 * the destructor ends the child. PointerMover opens a connection of its own and sends motion
 * events until it is destroyed. It has to go before its server, since Xlib by default exits the
 * process when a connection breaks.
 */
#include "tests/support/xvfb_server.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace testsupport {

namespace {

using XvfbClock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr const char* kXvfb = "/usr/bin/Xvfb";
constexpr auto kXvfbStartTimeout = 15s;
constexpr auto kXvfbStopTimeout = 5s;

void StopXvfb(pid_t pid) {
  // A pid of -1 must not reach kill, which would then signal every process it may.
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  const auto deadline = XvfbClock::now() + kXvfbStopTimeout;
  while (XvfbClock::now() < deadline) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    std::this_thread::sleep_for(10ms);
  }
  kill(pid, SIGKILL);
  // Waiting after the kill reaps the child, which would otherwise stay as a zombie.
  waitpid(pid, nullptr, 0);
}

}  // namespace

XvfbServer::XvfbServer(int width, int height) {
  if (access(kXvfb, X_OK) != 0) {
    error_ = std::string(kXvfb) + " is not installed";
    return;
  }
  int fds[2];
  if (pipe(fds) != 0) {
    error_ = std::string("pipe: ") + std::strerror(errno);
    return;
  }
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  const std::string fd = std::to_string(fds[1]);
  pid_ = fork();
  if (pid_ == 0) {
    // Ends Xvfb even when the test program dies without running destructors. The signal follows
    // the thread that forked, so that thread must outlive the server.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    close(fds[0]);
    // Quiet: its start-up lines are not the test's.
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
      dup2(null, STDOUT_FILENO);
      dup2(null, STDERR_FILENO);
    }
    execl(kXvfb, kXvfb, "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp", "-noreset",
          static_cast<char*>(nullptr));
    // _exit skips the exit handlers and stdio buffers the child inherited from the test program.
    _exit(127);
  }
  // With the parent's write end closed, a child that dies early ends the read below at once
  // instead of after the full timeout.
  close(fds[1]);
  if (pid_ < 0) {
    close(fds[0]);
    error_ = std::string("fork: ") + std::strerror(errno);
    return;
  }
  // Xvfb writes its display number and a newline once it takes clients.
  std::string number;
  const auto deadline = XvfbClock::now() + kXvfbStartTimeout;
  // The number may arrive in pieces, so reading goes on to the newline: "99\n" becomes the display
  // ":99".
  while (number.find('\n') == std::string::npos) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - XvfbClock::now()).count();
    pollfd p{fds[0], POLLIN, 0};
    if (left <= 0 || poll(&p, 1, static_cast<int>(left)) <= 0) break;
    char buffer[32];
    const ssize_t got = read(fds[0], buffer, sizeof buffer);
    if (got <= 0) break;
    number.append(buffer, static_cast<size_t>(got));
  }
  close(fds[0]);
  const size_t end = number.find('\n');
  if (end == std::string::npos || end == 0) {
    error_ = "Xvfb named no display within " + std::to_string(kXvfbStartTimeout.count()) + " s";
    StopXvfb(pid_);
    pid_ = -1;
    return;
  }
  display_ = ":" + number.substr(0, end);
}

XvfbServer::~XvfbServer() { StopXvfb(pid_); }

PointerMover::PointerMover(const std::string& display, Kind kind, int dx, int dy, int everyMs)
    : kind_(kind), dx_(dx), dy_(dy), everyMs_(everyMs) {
  Display* x = XOpenDisplay(display.c_str());
  if (x == nullptr) return;
  int event = 0, error = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(x, &event, &error, &major, &minor)) {
    XCloseDisplay(x);
    return;
  }
  // Set before the thread starts, because Loop reads it. When the display or XTest is missing, no
  // thread runs and nothing is sent.
  display_ = x;
  thread_ = std::thread([this] { Loop(); });
}

PointerMover::~PointerMover() {
  stop_ = true;
  // The connection may be closed only after the join, as Loop uses it until it returns.
  if (thread_.joinable()) thread_.join();
  if (display_ != nullptr) XCloseDisplay(static_cast<Display*>(display_));
}

void PointerMover::Loop() {
  Display* x = static_cast<Display*>(display_);
  const int middleX = DisplayWidth(x, 0) / 2;
  const int middleY = DisplayHeight(x, 0) / 2;
  while (!stop_) {
    // An absolute move names the same point each time, (330, 240) for dx 10 and dy 0 on a 640x480
    // screen; relative moves add up.
    if (kind_ == Kind::kAbsolute) {
      XTestFakeMotionEvent(x, 0, middleX + dx_, middleY + dy_, CurrentTime);
    } else {
      XTestFakeRelativeMotionEvent(x, dx_, dy_, CurrentTime);
    }
    // Xlib queues requests, and nothing in this loop waits for a reply that would send them.
    XFlush(x);
    ++sent_;
    std::this_thread::sleep_for(std::chrono::milliseconds(everyMs_));
  }
}

}  // namespace testsupport
