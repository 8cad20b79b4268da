// Video scripts: a text file in the tagged form that names a video and the
// sounds to play at its frames.
//
//   #BINKFILENAME  ride.bik         the video, relative to the video root
//   #SOUNDEF                        the sound section
//   #NUMSOUNDS     2                how many sound lines follow
//   audio\splash.wav 0              a wave file (or "none") and the frame,
//   none 12                         counted from 0, at which it plays
#pragma once

#include <array>
#include <cstddef>
#include <cstdio>
#include <string>

// A script holds at most this many sound lines; more are left out with a
// message.
inline constexpr int kMaxBinkScriptSounds = 20;
// Names are read into buffers of this size: at most 259 characters.
inline constexpr std::size_t kBinkNameSize = 260;
// The name of a sound line that plays nothing.
inline constexpr const char* kNoSoundName = "none";

struct BinkScriptSounds {
  std::array<std::string, kMaxBinkScriptSounds> names;
  std::array<int, kMaxBinkScriptSounds> frames{};
  int count = 0;
};

struct VideoScript {
  std::string videoName;  // "" when the script names none
  BinkScriptSounds sounds;
};

// Reads a script. A missing "#NUMSOUNDS" is reported (the tag search's own
// message) and gives no sounds; a count above kMaxBinkScriptSounds is
// reported with `scriptPath` and cut; a sound line the file lacks stays
// "none" at frame -1.
VideoScript ReadVideoScript(std::FILE* file, const char* scriptPath);
