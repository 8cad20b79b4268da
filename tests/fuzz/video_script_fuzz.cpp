// Reads any bytes as a video script. Beyond not crashing: the count stays
// within the sound lines there is room for, every name fits its buffer, and
// the lines past the count say nothing.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "media/video/video_script.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<char> bytes(data, data + size);
  // fmemopen needs at least one byte.
  std::FILE* file = bytes.empty() ? std::tmpfile() : fmemopen(bytes.data(), bytes.size(), "r");
  if (file == nullptr) return 0;
  const VideoScript script = ReadVideoScript(file, "video\\fuzz.bis");
  std::fclose(file);

  Check(script.videoName.size() < kBinkNameSize);
  Check(std::strlen(script.videoName.c_str()) == script.videoName.size());
  const BinkScriptSounds& sounds = script.sounds;
  Check(sounds.count >= 0 && sounds.count <= kMaxBinkScriptSounds);
  for (int i = 0; i < kMaxBinkScriptSounds; ++i) {
    Check(sounds.names[i].size() < kBinkNameSize);
    if (i >= sounds.count) Check(sounds.names[i] == kNoSoundName && sounds.frames[i] == -1);
  }
  return 0;
}
