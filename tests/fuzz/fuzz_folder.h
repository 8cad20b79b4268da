// A program folder of a fuzz target's own for one input. It is made fresh
// (in memory when /dev/shm can be written), entered as the current folder,
// and on the way out the previous folder is entered again and the new one
// removed whole: the fuzzer's relative paths (its corpus folders) keep
// working, and no run leaves anything behind.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace fuzzsupport {

class ScratchFolder {
 public:
  explicit ScratchFolder(const char* name) {
    std::error_code ec;
    previous_ = std::filesystem::current_path(ec);
    std::string pattern = std::string(access("/dev/shm", W_OK) == 0 ? "/dev/shm/" : "/tmp/") + name + "-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) return;
    path_ = pattern;
    entered_ = chdir(path_.c_str()) == 0;
  }
  ~ScratchFolder() {
    std::error_code ec;
    if (entered_ && !previous_.empty()) std::filesystem::current_path(previous_, ec);
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  bool Ok() const { return entered_; }
  // The folder's real path, without a final separator.
  const std::string& Path() const { return path_; }

  // Writes `size` bytes to `relative` ("/"-separated, folders made as
  // needed); false when it cannot.
  bool Write(const std::string& relative, const void* bytes, std::size_t size) const {
    const std::filesystem::path file = std::filesystem::path(path_) / relative;
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (out == nullptr) return false;
    const bool written = size == 0 || std::fwrite(bytes, 1, size, out) == size;
    return std::fclose(out) == 0 && written;
  }
  bool Write(const std::string& relative, const std::string& text) const {
    return Write(relative, text.data(), text.size());
  }
  bool Exists(const std::string& relative) const {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::path(path_) / relative, ec);
  }

 private:
  std::filesystem::path previous_;
  std::string path_;
  bool entered_ = false;
};

}  // namespace fuzzsupport
