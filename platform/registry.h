// The registry, in place of the Windows registry's read side: string values
// of keys, kept in a small text file that the install script writes. The
// file is read from $XDG_CONFIG_HOME (~/.config when that is not an absolute
// path), then from each folder of $XDG_CONFIG_DIRS (/etc/xdg when unset), as
// "wimbel2/registry.ini", so a per-user installation wins over one made for
// everyone. Nothing here writes.
//
// The file's form, one item a line, Windows or Unix line ends:
//   ; a comment (also "#")
//   [SOFTWARE\Brightloom\Wimbel Tales\1.00.000]
//   Path=/home/ann/.local/bin
// A "[...]" line opens a key, "NAME=VALUE" lines give its values. Key and
// value names are matched without regard to case, as the registry matches
// them; blanks around names and values are dropped, and a value in double
// quotes keeps what is inside them. Any other line is skipped.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

inline constexpr const char* kKeyFileName = "wimbel2/registry.ini";
// The most of a key file that is read; the rest is not ours.
inline constexpr size_t kKeyFileMaxBytes = 64 * 1024;

// The key files in the order they are read (existing or not).
std::vector<std::string> KeyFilePaths();

// The string value `valueName` of `key` ("SOFTWARE\\...\\1.00.000"): from the
// first key file that holds it; none when no file does.
std::optional<std::string> ReadRegistryString(const std::string& key, const std::string& valueName);

// The same in the text of one key file. The value found never holds a line
// break or a NUL.
std::optional<std::string> FindKeyFileValue(std::string_view text, std::string_view key, std::string_view valueName);

}  // namespace platform
