/*
 * Looks up string values in small INI-style text files. ReadRegistryString walks the paths from
 * KeyFilePaths, reads each file afresh and returns the first match that FindKeyFileValue finds in
 * the text. A file that cannot be opened reads as empty text, so the search simply goes on to the
 * next one.
 */
#include "platform/registry.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view TrimLine(std::string_view s) {
  const size_t first = s.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const size_t last = s.find_last_not_of(kBlanks);
  return s.substr(first, last - first + 1);
}

// Folds only A to Z, whatever the locale; other bytes must match exactly.
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

// An absolute folder from a variable, or none.
std::optional<std::string> AbsoluteFolder(const char* value) {
  if (value == nullptr || value[0] != '/') return std::nullopt;
  return std::string(value);
}

// HOME counts only as an absolute path; otherwise the user database gives the folder, and /tmp is
// the last resort.
std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') return home;
  const passwd* user = ::getpwuid(::getuid());
  return user != nullptr && user->pw_dir != nullptr ? user->pw_dir : "/tmp";
}

std::string ReadKeyFile(const std::string& path) {
  std::string text;
  FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return text;
  text.resize(kKeyFileMaxBytes);
  // The buffer starts at the full limit and shrinks to the bytes actually read; anything beyond
  // the limit is ignored.
  text.resize(std::fread(text.data(), 1, text.size(), file));
  std::fclose(file);
  return text;
}

}  // namespace

std::vector<std::string> KeyFilePaths() {
  std::vector<std::string> paths;
  const std::string home = AbsoluteFolder(std::getenv("XDG_CONFIG_HOME")).value_or(HomeFolder() + "/.config");
  paths.push_back(home + "/" + kKeyFileName);
  const char* dirs = std::getenv("XDG_CONFIG_DIRS");
  const std::string_view list = dirs != nullptr && dirs[0] != '\0' ? dirs : "/etc/xdg";
  size_t start = 0;
  // For "/a:/b" the entries start at 0 and 3, and the next start, 6, is past the size of 5 and
  // ends the loop. An empty last entry is visited and dropped below.
  while (start <= list.size()) {
    const size_t end = std::min(list.find(':', start), list.size());
    const std::string folder(list.substr(start, end - start));
    // Relative entries are not valid there and are left out.
    if (!folder.empty() && folder[0] == '/') paths.push_back(folder + "/" + kKeyFileName);
    start = end + 1;
  }
  return paths;
}

std::optional<std::string> ReadRegistryString(const std::string& key, const std::string& valueName) {
  for (const std::string& path : KeyFilePaths()) {
    const std::string text = ReadKeyFile(path);
    // An empty value is still a value: it ends the search and hides the same name in later files.
    if (auto value = FindKeyFileValue(text, key, valueName)) return value;
  }
  return std::nullopt;
}

std::optional<std::string> FindKeyFileValue(std::string_view text, std::string_view key, std::string_view valueName) {
  bool inKey = false;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // A line holding a NUL or a lone carriage return is not a line of ours.
    if (line.find('\0') != std::string_view::npos || line.find('\r') != std::string_view::npos) continue;
    line = TrimLine(line);
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line.front() == '[') {
      // A header that lacks its closing bracket closes the current key too, so the lines after it
      // are not credited to the key before. A key that appears twice is searched in both places.
      inKey = line.size() >= 2 && line.back() == ']' && SameName(TrimLine(line.substr(1, line.size() - 2)), key);
      continue;
    }
    if (!inKey) continue;
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos || !SameName(TrimLine(line.substr(0, equals)), valueName)) continue;
    // Only the first equals sign separates, so "A=b=c" gives the value "b=c".
    std::string_view value = TrimLine(line.substr(equals + 1));
    // Quotes go only as a pair; a value that is one single quote mark stays as it is.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    return std::string(value);
  }
  return std::nullopt;
}

}  // namespace platform
