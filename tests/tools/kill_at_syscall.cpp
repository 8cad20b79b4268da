// kill-at-syscall: runs a program and kills it at the entry of its N-th
// system call that changes a file under a given folder, before the call
// does anything. It stands for a crash, a killed process or a power cut at
// each step of a save, so a test can look at what such a stop leaves on
// the disk.
//
// It traces the program (and its threads and children) with ptrace; a
// seccomp filter stops it only at the calls that may count: writes (write,
// pwrite64, writev, pwritev, pwritev2), renames (rename, renameat,
// renameat2), unlinks (unlink, unlinkat), rmdir and mkdir (mkdir,
// mkdirat). A call counts when the file it writes (by its descriptor) or a
// path it names lies in the folder. Paths are the kernel's, so relative
// names and the program's own resolver make no difference.
//
// The test support starts programs without arguments, so this one is set
// up through its environment:
//   KILL_AT_SYSCALL_PROGRAM  the program to run
//   KILL_AT_SYSCALL_UNDER    the folder, as a path component ("PLAYDATA")
//   KILL_AT_SYSCALL_N        the call to kill at, from 1; 0 or unset: never
//   KILL_AT_SYSCALL_REPORT   a file that gets "calls C killed K" at the end,
//                            then one line per call that counted, up to the
//                            kill: its number, the call and the path
//                            ("3 rename /home/.../PLAYDATA/players.dat")
// It exits as the program did: its exit code, or 128 + the signal.
#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

const char* Env(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

std::string ReadLink(const std::string& link) {
  char buffer[4096];
  const ssize_t length = readlink(link.c_str(), buffer, sizeof buffer - 1);
  return length > 0 ? std::string(buffer, static_cast<size_t>(length)) : std::string();
}

// A NUL-ended string of the traced thread's memory (at most 4 KiB).
std::string ReadString(pid_t tid, unsigned long long address) {
  std::string text;
  while (text.size() < 4096) {
    errno = 0;
    const long word = ptrace(PTRACE_PEEKDATA, tid, reinterpret_cast<void*>(address + text.size()), nullptr);
    if (errno != 0) break;
    char bytes[sizeof word];
    std::memcpy(bytes, &word, sizeof word);
    for (const char c : bytes) {
      if (c == '\0') return text;
      text += c;
    }
  }
  return text;
}

// The calls the tracer looks at.
constexpr unsigned kWatchedCalls[] = {SYS_write,  SYS_pwrite64, SYS_writev,    SYS_pwritev, SYS_pwritev2,
                                      SYS_rename, SYS_renameat, SYS_renameat2, SYS_unlink,  SYS_unlinkat,
                                      SYS_rmdir,  SYS_mkdir,    SYS_mkdirat};

// In the traced child before its exec: every watched call stops at the
// tracer, every other one runs untraced.
bool WatchOnlyTheseCalls() {
  std::vector<sock_filter> filter = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
  };
  const auto count = static_cast<unsigned char>(std::size(kWatchedCalls));
  for (unsigned char i = 0; i < count; ++i) {
    // Equal: jump over the remaining tests and the allow to the trace.
    filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kWatchedCalls[i], static_cast<unsigned char>(count - i), 0));
  }
  filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_TRACE));
  const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
  return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

class Tracer {
 public:
  Tracer(std::string folder, long killAt) : component_("/" + std::move(folder)), killAt_(killAt) {}

  int Run(const std::string& program) {
    const pid_t pid = fork();
    if (pid < 0) return 126;
    if (pid == 0) {
      ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
      raise(SIGSTOP);
      if (!WatchOnlyTheseCalls()) _exit(126);
      execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFSTOPPED(status)) return 126;
    ptrace(PTRACE_SETOPTIONS, pid, nullptr,
           PTRACE_O_TRACESECCOMP | PTRACE_O_TRACECLONE | PTRACE_O_TRACEFORK | PTRACE_O_TRACEVFORK |
               PTRACE_O_TRACEEXEC | PTRACE_O_EXITKILL);
    known_.insert(pid);
    ptrace(PTRACE_CONT, pid, nullptr, nullptr);
    int exitCode = 126;
    for (;;) {
      const pid_t tid = waitpid(-1, &status, __WALL);
      if (tid < 0) {
        if (errno == EINTR) continue;
        break;  // no traced process left
      }
      if (WIFEXITED(status) || WIFSIGNALED(status)) {
        if (tid == pid) exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        known_.erase(tid);
        continue;
      }
      if (!WIFSTOPPED(status)) continue;
      const int signal = WSTOPSIG(status);
      int deliver = 0;
      if (signal == SIGTRAP && (status >> 16) == PTRACE_EVENT_SECCOMP) {
        const std::string call = CountedEntry(tid);
        if (!call.empty()) {
          log_.push_back(std::to_string(++calls_) + " " + call);
          if (calls_ == killAt_) {
            // The call never runs: the whole program dies here.
            killed_ = true;
            kill(pid, SIGKILL);
            continue;
          }
        }
      } else if (signal == SIGTRAP && (status >> 16) != 0) {
        // A clone, fork, vfork or exec event: a new task stops by itself.
      } else if (signal == SIGSTOP && known_.insert(tid).second) {
        // The first stop of a new thread or child.
      } else {
        deliver = signal;
      }
      ptrace(PTRACE_CONT, tid, nullptr, reinterpret_cast<void*>(static_cast<long>(deliver)));
    }
    return exitCode;
  }

  long Calls() const { return calls_; }
  bool Killed() const { return killed_; }
  const std::vector<std::string>& Log() const { return log_; }

 private:
  bool InFolder(const std::string& path) const {
    if (path.empty()) return false;
    const size_t at = path.find(component_);
    if (at == std::string::npos) return false;
    const size_t end = at + component_.size();
    return end == path.size() || path[end] == '/';
  }

  // The real path of a name the thread passed, relative to `dirfd`.
  std::string PathOf(pid_t tid, long long dirfd, unsigned long long address) const {
    const std::string name = ReadString(tid, address);
    if (!name.empty() && name[0] == '/') return name;
    const std::string base = dirfd == AT_FDCWD ? ReadLink("/proc/" + std::to_string(tid) + "/cwd")
                                               : ReadLink("/proc/" + std::to_string(tid) + "/fd/" + std::to_string(dirfd));
    return base + "/" + name;
  }

  std::string FilePathOf(pid_t tid, unsigned long long fd) const {
    return ReadLink("/proc/" + std::to_string(tid) + "/fd/" + std::to_string(fd));
  }

  // The call the thread stands at the entry of and the path it changes
  // ("write /.../PLAYDATA/players.dat.tmp"), or "" when it does not count.
  std::string CountedEntry(pid_t tid) const {
    __ptrace_syscall_info info{};
    if (ptrace(PTRACE_GET_SYSCALL_INFO, tid, reinterpret_cast<void*>(sizeof info), &info) <= 0) return {};
    if (info.op != PTRACE_SYSCALL_INFO_SECCOMP) return {};
    const auto& a = info.seccomp.args;
    const auto counted = [this](const char* name, const std::string& path) {
      return InFolder(path) ? std::string(name) + " " + path : std::string();
    };
    const auto either = [this](const char* name, const std::string& from, const std::string& to) {
      return InFolder(from) || InFolder(to) ? std::string(name) + " " + from + " " + to : std::string();
    };
    switch (info.seccomp.nr) {
      case SYS_write:
      case SYS_pwrite64:
      case SYS_writev:
      case SYS_pwritev:
      case SYS_pwritev2:
        return counted("write", FilePathOf(tid, a[0]));
      case SYS_rename:
        return either("rename", PathOf(tid, AT_FDCWD, a[0]), PathOf(tid, AT_FDCWD, a[1]));
      case SYS_renameat:
      case SYS_renameat2:
        return either("rename", PathOf(tid, static_cast<int>(a[0]), a[1]), PathOf(tid, static_cast<int>(a[2]), a[3]));
      case SYS_unlink:
        return counted("unlink", PathOf(tid, AT_FDCWD, a[0]));
      case SYS_rmdir:
        return counted("rmdir", PathOf(tid, AT_FDCWD, a[0]));
      case SYS_mkdir:
        return counted("mkdir", PathOf(tid, AT_FDCWD, a[0]));
      case SYS_unlinkat:
        return counted((a[2] & AT_REMOVEDIR) != 0 ? "rmdir" : "unlink", PathOf(tid, static_cast<int>(a[0]), a[1]));
      case SYS_mkdirat:
        return counted("mkdir", PathOf(tid, static_cast<int>(a[0]), a[1]));
      default:
        return {};
    }
  }

  std::string component_;
  long killAt_;
  long calls_ = 0;
  bool killed_ = false;
  std::vector<std::string> log_;
  std::set<pid_t> known_;
};

}  // namespace

int main() {
  const std::string program = Env("KILL_AT_SYSCALL_PROGRAM");
  const std::string folder = Env("KILL_AT_SYSCALL_UNDER");
  if (program.empty() || folder.empty()) {
    std::fprintf(stderr, "kill-at-syscall: KILL_AT_SYSCALL_PROGRAM and KILL_AT_SYSCALL_UNDER must be set\n");
    return 125;
  }
  // A program built with the leak checker would stop its threads with
  // ptrace at exit, which a traced program cannot.
  setenv("ASAN_OPTIONS", (std::string(Env("ASAN_OPTIONS")) + ":detect_leaks=0").c_str(), 1);
  Tracer tracer(folder, std::atol(Env("KILL_AT_SYSCALL_N")));
  const int exitCode = tracer.Run(program);
  if (const char* report = std::getenv("KILL_AT_SYSCALL_REPORT"); report != nullptr && *report != '\0') {
    if (std::FILE* out = std::fopen(report, "w")) {
      std::fprintf(out, "calls %ld killed %d\n", tracer.Calls(), tracer.Killed() ? 1 : 0);
      for (const std::string& call : tracer.Log()) std::fprintf(out, "%s\n", call.c_str());
      std::fclose(out);
    }
  }
  return exitCode;
}
