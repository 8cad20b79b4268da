// Small media files and text reading shared by the scripted-run tests.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace testsupport {

// A silent 8-bit mono wave file of `ms` milliseconds at 11025 Hz under `dir`.
void WriteSilenceWave(const TempDir& dir, const std::string& relative, int ms);
// The bytes of such a file.
std::string SilenceWaveBytes(int ms);
// `size` bytes of noise, the same for the same seed: a damaged file.
std::string RandomBytes(size_t size, unsigned seed);

// A file's whole content, byte for byte ("" when it is missing).
std::string ReadText(const std::string& path);
// Writes `text` as the whole file, making the folders on the way.
void WriteText(const std::string& path, const std::string& text);

// The lines of a file (none when it is missing), or of a text.
std::vector<std::string> ReadLines(const std::string& path);
std::vector<std::string> SplitLines(const std::string& text);

}  // namespace testsupport
