/*
 * Runs a throwaway print server and catches what its queue sends. PrintServer ties the parts
 * together: building PrivateCupsd makes a folder, writes two configuration files, forks cupsd and
 * polls until its Unix socket accepts a connection. PrinterSocket then listens on a loopback port,
 * and AddRawQueue points a queue at that port through lpadmin. After that, ReceivePdf takes one
 * connection as one job. Failures of these steps are kept as text in error_, which Ok() looks at,
 * and waits for child processes go through WaitUntil with a steady-clock deadline.
 */
#include "tests/support/private_cups.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

namespace testsupport {

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto kStartTimeout = 15s;
constexpr auto kStopTimeout = 5s;
constexpr auto kAdminTimeout = 20s;

// Waits for a child at most until `deadline`; its wait status, or nothing.
std::optional<int> WaitUntil(pid_t pid, Clock::time_point deadline) {
  // The child is checked before the clock, so a deadline of "now" still gives one look without
  // sleeping. The start loop of PrivateCupsd uses that to ask whether cupsd has already ended.
  for (;;) {
    int status = 0;
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) return status;
    if (done < 0) return std::nullopt;
    if (Clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(10ms);
  }
}

// Ends a child: terminate, wait a little, then kill, and reap it.
void Stop(pid_t pid) {
  // A pid of -1 means that no child was started or that it is already reaped. Passing it on would
  // be harmful: kill(-1) signals every process the caller may signal, and kill(0) the caller's own
  // group.
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  if (!WaitUntil(pid, Clock::now() + kStopTimeout)) {
    kill(pid, SIGKILL);
    // SIGKILL cannot be caught or ignored, so this wait needs no deadline; it also keeps the child
    // from staying a zombie.
    waitpid(pid, nullptr, 0);
  }
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool SocketAnswers(const std::string& path) {
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0) return false;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The structure starts zeroed and the last byte is left out of the copy, so the path stays
  // terminated.
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  // Only a connection shows that cupsd is listening. A missing socket file or a refused connection
  // both give false, and the caller tries again.
  const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  close(fd);
  return ok;
}

}  // namespace

bool CupsdInstalled() { return access(kCupsd, X_OK) == 0; }

int RunBounded(const std::vector<std::string>& argv, std::chrono::milliseconds timeout, std::string* output) {
  char outputPattern[] = "/tmp/wimbel-run-XXXXXX";
  // Output is collected in a file rather than a pipe: the parent reads only after the child has
  // ended, and a full pipe would block the child until the timeout.
  const int outputFd = mkstemp(outputPattern);
  const pid_t pid = fork();
  if (pid == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (outputFd >= 0) {
      dup2(outputFd, STDOUT_FILENO);
      dup2(outputFd, STDERR_FILENO);
    }
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    // execv does not search PATH, so the first argument must be a path. It returns only on
    // failure, and 127 then becomes the exit code.
    execv(args[0], args.data());
    _exit(127);
  }
  // Stays -1 when fork fails, the time runs out or a signal ends the child; only a normal exit
  // replaces it.
  int code = -1;
  if (pid > 0) {
    if (std::optional<int> status = WaitUntil(pid, Clock::now() + timeout)) {
      if (WIFEXITED(*status)) code = WEXITSTATUS(*status);
    } else {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
  }
  if (outputFd >= 0) {
    close(outputFd);
    if (output) *output = ReadFile(outputPattern);
    unlink(outputPattern);
  }
  return code;
}

PrivateCupsd::PrivateCupsd() {
  char pattern[] = "/tmp/wimbel-cups-XXXXXX";
  if (!mkdtemp(pattern)) {
    error_ = std::string("mkdtemp: ") + std::strerror(errno);
    return;
  }
  folder_ = pattern;
  // cupsd hands spool files to backends running as the lp user: the folder
  // must be reachable by it.
  chmod(folder_.c_str(), 0755);
  for (const char* sub : {"spool", "cache", "state", "log", "tmp"}) std::filesystem::create_directory(folder_ / sub);

  const std::string root = folder_.string();
  {
    // The inner block closes the stream, so the configuration is on disk before cupsd is forked to
    // read it.
    std::ofstream conf(folder_ / "cupsd.conf");
    conf << "Listen " << Socket() << "\n"
         << "LogLevel debug\nBrowsing No\nWebInterface No\nDefaultAuthType None\nDefaultEncryption Never\n"
         << "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
         << "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n";
  }
  {
    std::ofstream files(folder_ / "cups-files.conf");
    files << "ServerRoot " << root << "\nRequestRoot " << root << "/spool\nCacheDir " << root << "/cache\n"
          << "StateDir " << root << "/state\nTempDir " << root << "/tmp\nServerBin /usr/lib/cups\n"
          << "DataDir /usr/share/cups\nAccessLog " << root << "/log/access_log\nErrorLog " << root
          << "/log/error_log\nPageLog " << root << "/log/page_log\nPrintcap " << root << "/printcap\n"
          << "FatalErrors none\n";
    // Only root can switch to another user; in an ordinary run cupsd stays the user of the test,
    // and these lines are left out.
    if (geteuid() == 0) files << "User lp\nGroup lp\nSystemGroup root\n";
  }

  const std::string conf = (folder_ / "cupsd.conf").string();
  const std::string filesConf = (folder_ / "cups-files.conf").string();
  const std::string out = (folder_ / "log" / "cupsd.out").string();
  pid_ = fork();
  if (pid_ == 0) {
    // cupsd goes when the test goes, however the test ends.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
      dup2(fd, STDOUT_FILENO);
      dup2(fd, STDERR_FILENO);
    }
    // -f keeps cupsd in the foreground, so pid_ remains the server's own process. If it went to
    // the background, the child's exit would be read below as a failed start.
    execl(kCupsd, kCupsd, "-f", "-c", conf.c_str(), "-s", filesConf.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  if (pid_ < 0) {
    error_ = "fork failed";
    return;
  }
  const auto deadline = Clock::now() + kStartTimeout;
  while (!SocketAnswers(Socket())) {
    if (WaitUntil(pid_, Clock::now())) {
      // The child is reaped by now, so its number may be reused; -1 keeps the destructor from
      // signalling a stranger.
      pid_ = -1;
      error_ = "cupsd ended at start: " + ReadFile(out) + ErrorLog();
      return;
    }
    if (Clock::now() >= deadline) {
      // Here pid_ stays set: Ok() is false because of the error text, while the destructor still
      // stops the server.
      error_ = "cupsd did not answer on " + Socket();
      return;
    }
    std::this_thread::sleep_for(20ms);
  }
}

PrivateCupsd::~PrivateCupsd() {
  // The server goes first, so that it no longer writes into the folder being removed. The
  // error_code form of remove_all reports a failure there instead of throwing out of the
  // destructor.
  Stop(pid_);
  if (!folder_.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
}

bool PrivateCupsd::AddRawQueue(const std::string& name, int port, const std::vector<std::string>& settings) {
  // The place of -E matters to lpadmin: after -p it enables the queue and lets it accept jobs,
  // before it it asks for encryption.
  std::vector<std::string> add = {"/usr/sbin/lpadmin", "-h", Socket(), "-p", name, "-E",
                                  "-v", "socket://127.0.0.1:" + std::to_string(port), "-m", "raw"};
  for (const std::string& setting : settings) {
    add.push_back("-o");
    add.push_back(setting);
  }
  std::string output;
  if (RunBounded(add, kAdminTimeout, &output) != 0) {
    error_ = "lpadmin -p failed: " + output;
    return false;
  }
  if (RunBounded({"/usr/sbin/lpadmin", "-h", Socket(), "-d", name}, kAdminTimeout, &output) != 0) {
    error_ = "lpadmin -d failed: " + output;
    return false;
  }
  return true;
}

std::string PrivateCupsd::ErrorLog() const { return ReadFile(folder_ / "log" / "error_log"); }

PrinterSocket::PrinterSocket() {
  listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // A failure here or below leaves port_ at 0, which PrintServer reports as having no printer
  // socket.
  if (listener_ < 0) return;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;  // any free port
  socklen_t length = sizeof address;
  if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener_, 4) != 0 ||
      getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    close(listener_);
    listener_ = -1;
    return;
  }
  port_ = ntohs(address.sin_port);
}

PrinterSocket::~PrinterSocket() {
  if (listener_ >= 0) close(listener_);
}

std::optional<std::string> PrinterSocket::Receive(std::chrono::milliseconds timeout) {
  if (listener_ < 0) return std::nullopt;
  const auto deadline = Clock::now() + timeout;
  // One deadline covers both the connection and the whole transfer: with a timeout of 5000, a
  // connection after 3000 ms leaves 2000 ms for the reads. The floor of 0 matters because poll
  // takes a negative timeout as waiting forever.
  auto remainingMs = [&] {
    return static_cast<int>(std::max<int64_t>(
        0, std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count()));
  };
  pollfd waiting{listener_, POLLIN, 0};
  if (poll(&waiting, 1, remainingMs()) <= 0) return std::nullopt;
  const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
  if (connection < 0) return std::nullopt;
  std::string bytes;
  char buffer[65536];
  for (;;) {
    pollfd reading{connection, POLLIN, 0};
    if (poll(&reading, 1, remainingMs()) <= 0) {
      close(connection);
      return std::nullopt;
    }
    const ssize_t got = read(connection, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    bytes.append(buffer, static_cast<size_t>(got));
  }
  close(connection);
  return bytes;
}

PrintServer::PrintServer(const std::vector<std::string>& settings) {
  // Both members are already built here, cupsd_ before printer_, so the checks follow the order in
  // which things can fail, and the queue is added only once the port is known.
  if (!cupsd_.Ok()) {
    error_ = cupsd_.Error();
  } else if (printer_.Port() <= 0) {
    error_ = "no printer socket";
  } else if (!cupsd_.AddRawQueue("test", printer_.Port(), settings)) {
    error_ = cupsd_.Error();
  }
}

bool PrintServer::ReceivePdf(const std::string& file, std::chrono::milliseconds timeout) {
  const std::optional<std::string> bytes = printer_.Receive(timeout);
  // Only the start of the data is checked, and the file is not touched when the check fails.
  if (!bytes || bytes->rfind("%PDF-", 0) != 0) return false;
  std::ofstream(file, std::ios::binary) << *bytes;
  return true;
}

}  // namespace testsupport
