// The global sound cache: up to 60 wave files kept by upper-cased file name
// and loaded on their first play, for sounds played by name (animation and
// video frame sounds, file-name items of the voice-clip queue). Slots fill
// in order; the 61st distinct file empties the cache and starts again at
// slot 0. Files load through the voice-clip queue's interface.
#pragma once

#include <string>
#include <utility>

#include "media/sound/sound_args.h"

constexpr int kMaxGlobalSounds = 60;

// Empties the cache (start-up and each game start); no frequency override.
void InitGlobalSoundBuffer();
// Loads a file into the cache unless it is there; 1, or 0 when it fails.
int LoadSingleGlobalSound(const char* name);
// Plays a cached file once from the start, loading it first when needed;
// 1, or 0 when it cannot be loaded.
int PlaySingleGlobalSound(const char* name);
// PreloadSounds(2, "audio\\a.wav", "audio\\b.wav"): loads each; at the
// first failure a message and 0.
int PreloadSoundList(int count, const SoundArgs& names);
template <typename... Names>
int PreloadSounds(int count, Names&&... names) {
  return PreloadSoundList(count, SoundArgs{SoundArg(std::forward<Names>(names))...});
}
// The frequency every cached play sets first; -1 for none.
void SetGlobalSoundFrequency(int frequency);
// Stops and rewinds a cached file; 1 when it is cached.
int StopSingleGlobalSound(const char* name);
bool IsGlobalSoundPlaying(const char* name);
bool IsAnyGlobalSoundPlaying();
// IsAnyGlobalSoundPlaying, else any sound of the queue's interface.
bool IsAnySoundPlayingAtAll();
// Stops and rewinds every cached sound; 1.
int StopAllGlobalSounds();
// Releases every cached sound and forgets the names; 1.
int ReleaseAllGlobalSounds();
// Releases the buffers (so none plays on out of reach) and starts the
// slots again at 0.
void ClearGlobalSoundSlots();

// The slot holding a file, -1 when none (tests and diagnostics).
int FindGlobalSound(const char* name);
// Highest slot in use, -1 when empty.
int GetGlobalSoundLastIndex();
