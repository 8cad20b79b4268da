#include "platform/file_replace.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>

#include "platform/files.h"

namespace platform {

namespace {

// The folder of a real path.
std::string FolderOf(const std::string& path) {
  const std::string::size_type slash = path.find_last_of('/');
  return slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
}

// Syncs the folder holding the file at the real path `path`.
void SyncFolderOf(const std::string& path) {
  const std::string folder = FolderOf(path);
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Whether the file at the real path `path` holds exactly `size` bytes at `bytes`.
bool FileHolds(const std::string& path, const char* bytes, size_t size) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  char chunk[4096];
  size_t at = 0;
  bool same = true;
  for (size_t got; same && (got = std::fread(chunk, 1, sizeof chunk, file)) > 0; at += got) {
    same = at + got <= size && std::memcmp(chunk, bytes + at, got) == 0;
  }
  same = same && at == size && std::ferror(file) == 0;
  std::fclose(file);
  return same;
}

// The real path of the temporary file a replace of `name` writes.
std::string ReplaceTemporaryPath(const std::string& name, const std::string& temporaryName) {
  return ResolveWritePath(temporaryName.empty() ? name + kReplaceTemporarySuffix : temporaryName);
}

// What `write` put out, gathered in memory.
struct GatheredBytes {
  enum Result { kGathered, kFailed, kNoMemoryStream } result = kFailed;
  std::unique_ptr<char, decltype(&std::free)> bytes{nullptr, &std::free};
  size_t size = 0;
};

GatheredBytes GatherBytes(const std::function<bool(std::FILE*)>& write) {
  GatheredBytes gathered;
  char* bytes = nullptr;
  std::FILE* memory = ::open_memstream(&bytes, &gathered.size);
  if (memory == nullptr) {
    gathered.result = GatheredBytes::kNoMemoryStream;
    return gathered;
  }
  const bool written = write(memory);
  const bool closed = std::fclose(memory) == 0;
  gathered.bytes.reset(bytes);
  gathered.result = written && closed ? GatheredBytes::kGathered : GatheredBytes::kFailed;
  return gathered;
}

// Whether `name` (resolved for writing) already holds the gathered bytes; a
// temporary file that an interrupted replace left behind then goes, as the
// replace it would have been would remove it.
bool AlreadyHolds(const std::string& name, const std::string& temporaryName, const GatheredBytes& gathered) {
  const std::string path = ResolveWritePath(name);
  if (path.empty() || !FileHolds(path, gathered.bytes.get(), gathered.size)) return false;
  const std::string temporary = ReplaceTemporaryPath(name, temporaryName);
  if (!temporary.empty() && std::remove(temporary.c_str()) == 0) NoteEntryChanged(temporary);
  return true;
}

// A writer that puts out the gathered bytes.
std::function<bool(std::FILE*)> WriterOf(const GatheredBytes& gathered) {
  const char* bytes = gathered.bytes.get();
  const size_t size = gathered.size;
  return [bytes, size](std::FILE* file) { return std::fwrite(bytes, 1, size, file) == size; };
}

// A file whose new contents are written to its temporary file and wait for
// the last steps of the replace.
struct OpenReplace {
  std::string path;       // the file replaced
  std::string temporary;  // the temporary file written
  std::FILE* file = nullptr;
  bool written = false;
};

// Resolves both names (once, so the file written is the file renamed),
// opens the temporary file and lets `write` fill it. False when no
// temporary file could be opened.
bool StartReplace(const std::string& name, const std::function<bool(std::FILE*)>& write,
                  const std::string& temporaryName, OpenReplace* open) {
  open->path = ResolveWritePath(name);
  open->temporary = ReplaceTemporaryPath(name, temporaryName);
  if (open->path.empty() || open->temporary.empty()) return false;
  open->file = std::fopen(open->temporary.c_str(), "w+b");
  if (open->file == nullptr) return false;
  // Every step must succeed before the new file may replace the old one: a
  // full disk shows up in the writes, the flush, the sync or the close.
  open->written = write(open->file) && std::fflush(open->file) == 0 && std::ferror(open->file) == 0;
  return true;
}

// The last steps: the sync, the close, the rename (or the temporary file's
// removal) and the folder's sync. True when the file was replaced.
bool CompleteReplace(OpenReplace& open) {
  bool written = open.written && ::fsync(::fileno(open.file)) == 0;
  written = std::fclose(open.file) == 0 && written;
  open.file = nullptr;
  const bool renamed = written && std::rename(open.temporary.c_str(), open.path.c_str()) == 0;
  if (!renamed) std::remove(open.temporary.c_str());
  // The resolver reads the changed folders again.
  NoteEntryChanged(open.temporary);
  NoteEntryChanged(open.path);
  if (!renamed) return false;
  // The rename itself reaches the disk with the folder. The new file is in
  // place whatever the sync says: a failure only means a power cut could
  // still bring the old one back.
  SyncFolderOf(open.path);
  return true;
}

// Whether `inner` is `outer` or lies inside it.
bool IsWithin(const std::string& inner, const std::string& outer) {
  if (outer.empty() || inner.size() < outer.size() || inner.compare(0, outer.size(), outer) != 0) return false;
  return inner.size() == outer.size() || inner[outer.size()] == '/' || outer.back() == '/';
}

// The one replace whose last steps may be running on their own thread. Its
// thread is joined by the process that started it; a child made by fork
// has no such thread and only forgets it.
class PendingReplace {
 public:
  ~PendingReplace() { Finish(); }

  bool Start(OpenReplace open) {
    std::lock_guard<std::mutex> lock(mutex_);
    open_ = std::move(open);
    folder_ = FolderOf(open_.path);
    if (pthread_create(&thread_, nullptr, &PendingReplace::Run, this) != 0) {
      // No thread: the replace ends here.
      const bool replaced = CompleteReplace(open_);
      folder_.clear();
      return replaced;
    }
    owner_ = ::getpid();
    running_ = true;
    any_.store(true, std::memory_order_release);
    return true;
  }

  bool Finish() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!running_) return true;
    if (owner_ == ::getpid()) pthread_join(thread_, nullptr);
    running_ = false;
    folder_.clear();
    any_.store(false, std::memory_order_release);
    return replaced_;
  }

  bool Touches(const std::string& path, bool orAround) {
    if (!any_.load(std::memory_order_acquire) || path.empty()) return false;
    std::lock_guard<std::mutex> lock(mutex_);
    if (!running_) return false;
    return IsWithin(path, folder_) || (orAround && IsWithin(folder_, path));
  }

 private:
  static void* Run(void* self) {
    auto* pending = static_cast<PendingReplace*>(self);
    pending->replaced_ = CompleteReplace(pending->open_);
    return nullptr;
  }

  std::mutex mutex_;
  std::atomic<bool> any_{false};
  OpenReplace open_;
  std::string folder_;
  pthread_t thread_{};
  pid_t owner_ = 0;
  bool running_ = false;
  bool replaced_ = false;
};

PendingReplace& Pending() {
  static PendingReplace pending;
  return pending;
}

}  // namespace

bool FinishPendingReplace() { return Pending().Finish(); }

bool WaitForReplaceTouching(const std::string& path, bool orAround) {
  if (!Pending().Touches(path, orAround)) return false;
  Pending().Finish();
  return true;
}

bool ReplaceFileWhenChanged(const std::string& name, const std::function<bool(std::FILE*)>& write,
                            const std::string& temporaryName) {
  const GatheredBytes gathered = GatherBytes(write);
  if (gathered.result == GatheredBytes::kNoMemoryStream) return ReplaceFile(name, write, temporaryName);
  if (gathered.result != GatheredBytes::kGathered) return false;
  if (AlreadyHolds(name, temporaryName, gathered)) return true;
  return ReplaceFile(name, WriterOf(gathered), temporaryName);
}

bool ReplaceFileWhenChangedInBackground(const std::string& name, const std::function<bool(std::FILE*)>& write,
                                        const std::string& temporaryName) {
  FinishPendingReplace();
  const GatheredBytes gathered = GatherBytes(write);
  if (gathered.result == GatheredBytes::kNoMemoryStream) return ReplaceFile(name, write, temporaryName);
  if (gathered.result != GatheredBytes::kGathered) return false;
  if (AlreadyHolds(name, temporaryName, gathered)) return true;
  OpenReplace open;
  if (!StartReplace(name, WriterOf(gathered), temporaryName, &open)) return false;
  if (!open.written) return CompleteReplace(open);
  return Pending().Start(std::move(open));
}

bool ReplaceFile(const std::string& name, const std::function<bool(std::FILE*)>& write,
                 const std::string& temporaryName) {
  OpenReplace open;
  if (!StartReplace(name, write, temporaryName, &open)) return false;
  return CompleteReplace(open);
}

}  // namespace platform
