// A temporary file holding a given text, opened for reading, for the tests
// of the tagged-text readers.
#pragma once

#include <cstdio>
#include <string>

namespace testsupport {

class TextFile {
 public:
  explicit TextFile(const std::string& text) : file_(std::tmpfile()) {
    if (file_ != nullptr) {
      std::fwrite(text.data(), 1, text.size(), file_);
      std::rewind(file_);
    }
  }
  ~TextFile() {
    if (file_ != nullptr) std::fclose(file_);
  }
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  FILE* get() const { return file_; }

 private:
  FILE* file_;
};

}  // namespace testsupport
