// An X server of the test's own: Xvfb on a display number it picks itself
// (-displayfd), so runs that need a real window system (pointer devices the
// way a desktop delivers them) never reach the machine's own display or
// another test's; and a pointer moved on it through XTest.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace testsupport {

class XvfbServer {
 public:
  // Starts Xvfb with one screen of `width` x `height` at 24 bits and waits
  // (bounded) until it names its display. Ok() says whether it did;
  // Error() says why not.
  XvfbServer(int width, int height);
  // Stops the server (terminate, bounded wait, then kill).
  ~XvfbServer();
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;

  bool Ok() const { return pid_ > 0 && error_.empty(); }
  const std::string& Error() const { return error_; }
  // What DISPLAY names: ":N".
  const std::string& Display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
  std::string error_;
};

// Moves the pointer of an X server through XTest every `everyMs` from its
// own thread, until it is destroyed: to the point `dx`, `dy` from the
// screen's middle (an absolute move, as a tablet, a touch screen or a
// virtual machine's pointer makes it), or by `dx`, `dy` (a relative one, as
// a mouse makes it).
class PointerMover {
 public:
  enum class Kind { kAbsolute, kRelative };
  PointerMover(const std::string& display, Kind kind, int dx, int dy, int everyMs);
  ~PointerMover();
  PointerMover(const PointerMover&) = delete;
  PointerMover& operator=(const PointerMover&) = delete;

  // The display opened and has XTest.
  bool Ok() const { return display_ != nullptr; }
  int Sent() const { return sent_; }

 private:
  void Loop();

  void* display_ = nullptr;  // the Xlib Display, kept out of the header
  Kind kind_;
  int dx_, dy_, everyMs_;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::atomic<int> sent_{0};
};

}  // namespace testsupport
