// A print server of the test's own: cupsd started on a Unix socket in a
// fresh folder under /tmp with its own configuration, spool, cache, state
// and logs, so no test ever reaches the machine's printers. Queues send
// their jobs raw to a TCP socket on 127.0.0.1 where the test listens.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

constexpr const char* kCupsd = "/usr/sbin/cupsd";

// Whether cupsd is installed (the end-to-end tests skip without it).
bool CupsdInstalled();

// Runs a program with arguments and waits at most `timeout`; its exit code,
// or -1 when it could not run or had to be killed. Output goes to `output`.
int RunBounded(const std::vector<std::string>& argv, std::chrono::milliseconds timeout, std::string* output = nullptr);

class PrivateCupsd {
 public:
  // Starts cupsd and waits (bounded) until its socket answers. Ok() says
  // whether it did; Error() says why not.
  PrivateCupsd();
  // Stops cupsd (terminate, bounded wait, then kill) and removes the folder.
  ~PrivateCupsd();
  PrivateCupsd(const PrivateCupsd&) = delete;
  PrivateCupsd& operator=(const PrivateCupsd&) = delete;

  bool Ok() const { return pid_ > 0 && error_.empty(); }
  const std::string& Error() const { return error_; }
  // The server's socket: what CUPS_SERVER names.
  std::string Socket() const { return (folder_ / "cups.sock").string(); }
  // Adds an enabled raw queue to socket://127.0.0.1:port with lpadmin, with
  // "-o name=value" settings, and makes it the server's default.
  bool AddRawQueue(const std::string& name, int port, const std::vector<std::string>& settings = {});
  // The server's error log, for failure messages.
  std::string ErrorLog() const;

 private:
  std::filesystem::path folder_;
  pid_t pid_ = -1;
  std::string error_;
};

// A TCP listener on 127.0.0.1 standing in for the printer: it takes what a
// queue's socket backend sends.
class PrinterSocket {
 public:
  PrinterSocket();
  ~PrinterSocket();
  PrinterSocket(const PrinterSocket&) = delete;
  PrinterSocket& operator=(const PrinterSocket&) = delete;

  int Port() const { return port_; }
  // The bytes of the next connection, read until the sender closes it;
  // nothing when no connection comes, or it does not end, within `timeout`.
  std::optional<std::string> Receive(std::chrono::milliseconds timeout);

 private:
  int listener_ = -1;
  int port_ = 0;
};

// A private cupsd with one raw queue, its default, whose jobs go to a
// printer socket of the test's own: what a program prints through it
// arrives as a PDF file.
class PrintServer {
 public:
  // `settings` as for AddRawQueue. Ok() says whether the server and its
  // queue are ready; Error() says why not.
  explicit PrintServer(const std::vector<std::string>& settings = {});

  bool Ok() const { return error_.empty(); }
  const std::string& Error() const { return error_; }
  std::string Socket() const { return cupsd_.Socket(); }
  // Writes the next job to `file`; false when none arrives within
  // `timeout`, or what arrives is not a PDF document.
  bool ReceivePdf(const std::string& file, std::chrono::milliseconds timeout);
  std::string ErrorLog() const { return cupsd_.ErrorLog(); }

 private:
  PrivateCupsd cupsd_;
  PrinterSocket printer_;
  std::string error_;
};

}  // namespace testsupport
