/*
 * Keeps the device pointer that videos use and forwards simple sound calls to an interface after a
 * null check. Calls that take no interface ask the voice-clip queue for its own each time, so a
 * change made by InitSoundQueue counts from the next call. Withdrawing and republishing the device
 * work as a pair through gWithdrawnFrom, which remembers whose device was taken away.
 */
#include "media/sound/sound_wrappers.h"

#include "media/sound/direct_sound_interface.h"
#include "media/sound/global_sounds.h"
#include "media/sound/sound_queue.h"

platform::AudioDevice* gDirectSound = nullptr;

namespace {
// The interface whose device was withdrawn from gDirectSound; compared only.
const CDirectSoundInterface* gWithdrawnFrom = nullptr;
}

void SetGlobalDirectSound(platform::AudioDevice* device) {
  gDirectSound = device;
  // An explicit choice of device cancels a pending republication, so an interface that reopens
  // later cannot replace it.
  gWithdrawnFrom = nullptr;
}

void WithdrawDirectSound(const CDirectSoundInterface* sound) {
  // The interface must still return its old device here, because the match decides whether
  // anything is withdrawn; another interface's device stays published.
  if (gDirectSound != nullptr && gDirectSound == sound->GetDirectSoundPtr()) {
    gDirectSound = nullptr;
    gWithdrawnFrom = sound;
  }
}

void RepublishDirectSound(const CDirectSoundInterface* sound) {
  if (gWithdrawnFrom == sound) SetGlobalDirectSound(sound->GetDirectSoundPtr());
}

void StopAllSoundsOn(CDirectSoundInterface* sound) {
  if (sound != nullptr) sound->StopAllSounds();
  // Global sounds belong to no interface, so they stop even when it is null.
  StopAllGlobalSounds();
}

void StopAllGameSounds() { StopAllSoundsOn(GetSoundQueueInterface()); }

bool IsAnySoundPlayingOn(CDirectSoundInterface* sound) { return sound != nullptr && sound->IsAnySoundPlaying(); }

bool IsAnyGameSoundPlaying() { return IsAnySoundPlayingOn(GetSoundQueueInterface()); }

int PlaySoundOn(CDirectSoundInterface* sound, int id) { return sound != nullptr ? sound->PlaySound(id) : 0; }

int PlaySoundSlot(int id) { return PlaySoundOn(GetSoundQueueInterface(), id); }

int PlaySoundLoopOn(CDirectSoundInterface* sound, int id) {
  return sound != nullptr ? sound->PlaySoundLoop(id, nullptr) : 0;
}

void StopSoundOn(CDirectSoundInterface* sound, int id) {
  if (sound != nullptr) sound->StopSound(id);
}

void StopSoundSlot(int id) { StopSoundOn(GetSoundQueueInterface(), id); }

bool IsSoundPlayingOn(CDirectSoundInterface* sound, int id) { return sound != nullptr && sound->IsSoundPlaying(id); }

bool IsSoundSlotPlaying(int id) { return IsSoundPlayingOn(GetSoundQueueInterface(), id); }

bool IsNamedSoundPlaying(const char* name) {
  CDirectSoundInterface* sound = GetSoundQueueInterface();
  return sound != nullptr && sound->IsSoundPlayingByName(name);
}

bool IsAnySoundInRangePlaying(CDirectSoundInterface* sound, int first, int last) {
  if (sound == nullptr || first > last) return false;
  // Both ends count: 3 to 5 asks about 3, 4 and 5.
  for (int id = first; id <= last; ++id) {
    if (sound->IsSoundPlaying(id)) return true;
  }
  return false;
}
