// The audio root: the folder that the sound layer puts in front of every
// sound file name ("audio\x.wav", "mus\y.wav"). The data search sets it at
// start-up (empty, ".\" or a root ending in a backslash); a caller that has
// a full path empties it for one play and puts it back.
#pragma once

#include <string>

extern std::string GAudioDir;

// Empties GAudioDir while it lives, so a full path plays, and restores it.
class ScopedEmptyAudioDir {
 public:
  ScopedEmptyAudioDir() : saved_(GAudioDir) { GAudioDir.clear(); }
  ~ScopedEmptyAudioDir() { GAudioDir = saved_; }
  ScopedEmptyAudioDir(const ScopedEmptyAudioDir&) = delete;
  ScopedEmptyAudioDir& operator=(const ScopedEmptyAudioDir&) = delete;

 private:
  std::string saved_;
};
