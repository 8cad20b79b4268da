/*
 * Makes small test inputs, silent waves and repeatable noise, and reads or writes whole files and
 * lines, with a file that cannot be opened for reading giving an empty result.
 */
#include "tests/support/media_files.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "platform/wave_file.h"

namespace testsupport {

std::string SilenceWaveBytes(int ms) {
  constexpr int kRate = 11025;
  // Unsigned 8-bit samples rest at 0x80, so that value is silence, not 0. The count rounds down:
  // 100 ms gives 1102 samples.
  const std::vector<uint8_t> samples(static_cast<size_t>(kRate) * ms / 1000, 0x80);
  const auto file = platform::EncodeWave(platform::WaveFormat::Pcm(kRate, 1, 8), samples.data(), samples.size());
  return std::string(file.begin(), file.end());
}

void WriteSilenceWave(const TempDir& dir, const std::string& relative, int ms) {
  dir.Write(relative, SilenceWaveBytes(ms));
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteText(const std::string& path, const std::string& text) {
  const std::filesystem::path file(path);
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  // The temporary stream closes at the end of this statement, so the text can be read back at
  // once.
  std::ofstream(file, std::ios::binary) << text;
}

std::vector<std::string> ReadLines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  // A newline at the end adds no empty line, but blank lines in between are kept.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string RandomBytes(size_t size, unsigned seed) {
  std::mt19937 noise(seed);
  std::string bytes(size, '\0');
  // One draw for each byte; the standard fixes this generator's sequence for a seed.
  for (char& c : bytes) c = static_cast<char>(noise() & 0xFF);
  return bytes;
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace testsupport
