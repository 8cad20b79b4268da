// The sound roots. GAudioDir is the audio root, the folder that the sound
// layer puts in front of sound file names ("audio\x.wav"); a caller that
// has a full path empties it for one play and puts it back. The data
// search finds each media folder on its own, so the folders may lie apart
// (an original "audio" folder beside the program, the demo set's "mus"
// elsewhere): a name that begins with a media folder the shell has named
// ("mus\cg1.wav") is read under the root where that folder was found.
#pragma once

#include <string>

extern std::string GAudioDir;

// The root the media folder `folder` ("mus") was found under; empty (the
// program folder), ".\" or a root ending in a separator.
void SetSoundFolderRoot(const std::string& folder, const std::string& root);
// Forgets the folders' roots (every name goes under GAudioDir again), so
// each test starts afresh.
void ForgetSoundFolderRootsForTests();

// Where the sound layer reads the file `name` from: under its media
// folder's root when one was named for it, else under GAudioDir.
std::string SoundFilePath(const std::string& name);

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
