// Thin sound calls used all over the program: the "On" forms act on a given
// interface, the others on the voice-clip queue's interface. A null or
// released interface plays nothing and reports nothing playing.
#pragma once

class CDirectSoundInterface;

namespace platform {
class AudioDevice;
}

// The sound device that videos play their sound through; null while none.
extern platform::AudioDevice* gDirectSound;
void SetGlobalDirectSound(platform::AudioDevice* device);
// The interface's device is going away (CleanupDirectSound): gDirectSound
// no longer names it, and it is published again when the interface opens a
// new device (RepublishDirectSound), so videos never hold a closed device.
void WithdrawDirectSound(const CDirectSoundInterface* sound);
void RepublishDirectSound(const CDirectSoundInterface* sound);

void StopAllSoundsOn(CDirectSoundInterface* sound);
void StopAllGameSounds();
bool IsAnySoundPlayingOn(CDirectSoundInterface* sound);
bool IsAnyGameSoundPlaying();
int PlaySoundOn(CDirectSoundInterface* sound, int id);
int PlaySoundSlot(int id);
int PlaySoundLoopOn(CDirectSoundInterface* sound, int id);
void StopSoundOn(CDirectSoundInterface* sound, int id);
void StopSoundSlot(int id);
bool IsSoundPlayingOn(CDirectSoundInterface* sound, int id);
bool IsSoundSlotPlaying(int id);
bool IsNamedSoundPlaying(const char* name);
// False when first > last; true as soon as one id first..last plays.
bool IsAnySoundInRangePlaying(CDirectSoundInterface* sound, int first, int last);
