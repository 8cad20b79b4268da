// The program's strings are bytes in the Windows-1252 code page (typed names,
// catalogue texts, messages); text rendering and file names on Linux want
// UTF-8. These helpers convert between the two.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Windows-1252 bytes to UTF-8: 0x80-0x9F by the code page's table (the five
// unassigned bytes as the C1 controls of the same value, as Windows maps
// them), everything else as Latin-1.
std::string Windows1252ToUtf8(const std::string& text);

// True when `text` is well-formed UTF-8 (no overlong forms, no surrogates).
bool IsValidUtf8(const std::string& text);

// The Unicode code point of one Windows-1252 byte.
uint32_t Windows1252CodePoint(unsigned char byte);

// Appends the UTF-8 form of `codePoint` to `out`.
void AppendUtf8(uint32_t codePoint, std::string& out);

}  // namespace platform
