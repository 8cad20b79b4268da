/*
 * Holds one music buffer with its name, and starts, pauses and replaces it. PlayMusic and
 * PlayMusicOnce share PlayMusicWith, which either carries on with the loaded music or releases it
 * and loads the new file. A null gMusicBuffer means that there is no music, even if a name is
 * stored.
 */
#include "media/sound/music.h"

#include <memory>

#include "media/sound/direct_sound_interface.h"
#include "media/sound/sound_log.h"
#include "media/sound/sound_names.h"
#include "media/sound/sound_queue.h"
#include "platform/mixer.h"

namespace {

std::unique_ptr<platform::SoundBuffer> gMusicBuffer;
std::string gMusicName;  // as given to the last load

bool MusicPlays() { return gMusicBuffer && (gMusicBuffer->GetStatus() & platform::DSBSTATUS_PLAYING); }

void StartMusic(uint32_t flags) {
  // Read before Play, so that starting music that already plays adds no log line. The buffer must
  // not be null here.
  const bool wasPlaying = MusicPlays();
  gMusicBuffer->Play(flags);
  if (!wasPlaying) LogSoundStart(-1, gMusicName);
}

void LoadMusicBuffer(const char* name) {
  CDirectSoundInterface* sound = GetSoundQueueInterface();
  // A failed load leaves gMusicBuffer as it was; both callers run StopMusic first, so it is then
  // null.
  if (sound != nullptr) sound->LoadWaveIntoBuffer(name, &gMusicBuffer);
}

int PlayMusicWith(const char* name, uint32_t flags) {
  if (name == nullptr) return 1;
  // The stored name is kept as it was given, so this comparison matches
  // only a name given in upper case; callers rely on a lower-case name
  // restarting the music.
  if (UpperCased(name) == gMusicName && gMusicBuffer) {
    // The flags count only when the music has to be started; music that already plays keeps its
    // mode.
    if (!MusicPlays()) StartMusic(flags);
    return 1;
  }
  StopMusic();
  gMusicName = name;
  LoadMusicBuffer(name);
  if (gMusicBuffer) StartMusic(flags);
  return 1;
}

}  // namespace

void InitMusicBuffer() {
  gMusicBuffer.reset();
  gMusicName.clear();
}

int PlayMusic(const char* name) { return PlayMusicWith(name, platform::DSBPLAY_LOOPING); }

int PlayMusicOnce(const char* name) { return PlayMusicWith(name, 0); }

int LoadMusic(const char* name) {
  StopMusic();
  if (name == nullptr) return 1;
  LoadMusicBuffer(name);
  gMusicName = name;
  return 1;
}

int ResumeMusic() {
  if (!gMusicBuffer) return 0;
  // Music begun with PlayMusicOnce also resumes looping after a pause.
  if (gMusicBuffer->GetStatus() != platform::DSBSTATUS_PLAYING) StartMusic(platform::DSBPLAY_LOOPING);
  return 1;
}

void PauseMusic() {
  if (gMusicBuffer) gMusicBuffer->Stop();
}

int StopMusic() {
  gMusicBuffer.reset();
  gMusicName.clear();
  return 0;
}

bool IsMusicLoaded() { return gMusicBuffer != nullptr; }

bool IsMusicPlaying() { return MusicPlays(); }

const std::string& GetMusicName() { return gMusicName; }
