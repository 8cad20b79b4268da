/*
 * Plays sounds by file name from a fixed array of cached buffers, apart from the numbered slots of
 * CDirectSoundInterface. A play looks up the upper-cased name with FindSlot, lets
 * LoadSingleGlobalSound fill the next slot when nothing matches, then rewinds and starts the
 * buffer. Lookups stop at gGlobalSoundLast, so that index decides which entries count as cached.
 * Files are read through the interface from GetSoundQueueInterface, and a new file cannot be
 * loaded while that is null.
 */
#include "media/sound/global_sounds.h"

#include <array>
#include <memory>

#include "media/sound/audio_dir.h"
#include "media/sound/direct_sound_interface.h"
#include "media/sound/sound_log.h"
#include "media/sound/sound_names.h"
#include "media/sound/sound_queue.h"
#include "platform/mixer.h"
#include "common/message_box.h"
#include "common/utilities.h"

namespace {

struct GlobalSound {
  std::string name;  // upper-cased
  std::unique_ptr<platform::SoundBuffer> buffer;
};

std::array<GlobalSound, kMaxGlobalSounds> gGlobalSounds;
// Highest slot in use, -1 for an empty cache. Entries above it may still hold an old name, which
// FindSlot does not see.
int gGlobalSoundLast = -1;
int gGlobalSoundFrequency = -1;

// The name must already be upper-cased. With needBuffer set, a slot that is found has a buffer, so
// callers dereference it without another check.
int FindSlot(const std::string& upper, bool needBuffer) {
  for (int i = 0; i <= gGlobalSoundLast; ++i) {
    if (gGlobalSounds[i].name == upper && (!needBuffer || gGlobalSounds[i].buffer)) return i;
  }
  return -1;
}

// The texts the program shows for a failed buffer call; other results are
// not shown.
void ShowBufferError(platform::SoundResult result) {
  switch (result) {
    case platform::DSERR_BUFFERLOST: ShowMessageBox("Buffer lost"); break;
    case platform::DSERR_INVALIDCALL: ShowMessageBox("Invalid call"); break;
    case platform::DSERR_INVALIDPARAM: ShowMessageBox("Invalid param"); break;
    case platform::DSERR_PRIOLEVELNEEDED: ShowMessageBox("Priority level needed"); break;
    default: break;
  }
}

}  // namespace

void InitGlobalSoundBuffer() {
  // Cleared here because ClearGlobalSoundSlots drops only the buffers.
  for (GlobalSound& sound : gGlobalSounds) sound.name.clear();
  ClearGlobalSoundSlots();
  gGlobalSoundFrequency = -1;
}

int LoadSingleGlobalSound(const char* name) {
  if (name == nullptr) return 0;
  const std::string upper = UpperCased(name);
  if (FindSlot(upper, false) >= 0) return 1;
  CDirectSoundInterface* sound = GetSoundQueueInterface();
  if (sound == nullptr) return 0;
  int slot = gGlobalSoundLast + 1;
  // With slots 0 to 59 in use the next file would get slot 60, so the cache is emptied and the
  // file goes into slot 0.
  if (slot >= kMaxGlobalSounds) {
    // A full cache is emptied (sounding ones stop) and filled again from 0.
    ReleaseAllGlobalSounds();
    slot = 0;
  }
  gGlobalSoundLast = slot;
  GlobalSound& entry = gGlobalSounds[slot];
  entry.buffer.reset();
  entry.name.clear();
  if (!sound->LoadWaveIntoBuffer(name, &entry.buffer)) {
    // Gives the slot back for the next load; after a failure in slot 0 this is -1, an empty cache.
    gGlobalSoundLast = slot - 1;
    return 0;
  }
  // Named only after the load succeeded, so a failed file is not taken for a cached one.
  entry.name = upper;
  return 1;
}

int PlaySingleGlobalSound(const char* name) {
  if (name == nullptr) return 0;
  const std::string upper = UpperCased(name);
  int slot = FindSlot(upper, true);
  if (slot < 0) {
    if (!LoadSingleGlobalSound(name)) return 0;
    // Looked up again because the load chooses the slot, and may have emptied the cache to do so.
    slot = FindSlot(upper, true);
    if (slot < 0) return 0;
  }
  platform::SoundBuffer& buffer = *gGlobalSounds[slot].buffer;
  if (buffer.GetStatus() & (platform::DSBSTATUS_PLAYING | platform::DSBSTATUS_LOOPING)) buffer.Stop();
  if (gGlobalSoundFrequency != -1) buffer.SetFrequency(static_cast<uint32_t>(gGlobalSoundFrequency));
  ShowBufferError(buffer.SetCurrentPosition(0));
  platform::SoundResult played = buffer.Play(0);
  // A lost buffer gets one restore and one more try, and only the result of the last try is shown.
  if (played == platform::DSERR_BUFFERLOST) {
    buffer.Restore();
    played = buffer.Play(0);
  }
  ShowBufferError(played);
  LogSoundStart(-1, upper);
  return 1;
}

int PreloadSoundList(int count, const SoundArgs& names) {
  // The shorter of count and the list sets the end, so a count that is too large does not read
  // past the names.
  for (int i = 0; i < count && i < static_cast<int>(names.size()); ++i) {
    const std::string& name = names[i].name;
    if (!LoadSingleGlobalSound(name.c_str())) {
      const std::string message = "PreloadSounds unable to load:\n" + ShownFileName(SoundFilePath(name));
      ShowMessageBox(message.c_str());
      return 0;
    }
  }
  return 1;
}

void SetGlobalSoundFrequency(int frequency) { gGlobalSoundFrequency = frequency; }

int StopSingleGlobalSound(const char* name) {
  if (name == nullptr) return 0;
  const int slot = FindSlot(UpperCased(name), true);
  if (slot < 0) return 0;
  platform::SoundBuffer& buffer = *gGlobalSounds[slot].buffer;
  const platform::SoundResult stopped = buffer.Stop();
  // Only these two results are shown; the rewind below follows whatever Stop returned.
  if (stopped == platform::DSERR_INVALIDPARAM || stopped == platform::DSERR_PRIOLEVELNEEDED) {
    ShowBufferError(stopped);
  }
  buffer.SetCurrentPosition(0);
  return 1;
}

bool IsGlobalSoundPlaying(const char* name) {
  if (name == nullptr) return false;
  const int slot = FindSlot(UpperCased(name), true);
  return slot >= 0 && (gGlobalSounds[slot].buffer->GetStatus() & platform::DSBSTATUS_PLAYING) != 0;
}

bool IsAnyGlobalSoundPlaying() {
  for (int i = 0; i <= gGlobalSoundLast; ++i) {
    const auto& buffer = gGlobalSounds[i].buffer;
    if (buffer && (buffer->GetStatus() & platform::DSBSTATUS_PLAYING)) return true;
  }
  return false;
}

bool IsAnySoundPlayingAtAll() {
  if (IsAnyGlobalSoundPlaying()) return true;
  CDirectSoundInterface* sound = GetSoundQueueInterface();
  // Without an interface the cache alone decides the answer.
  return sound != nullptr && sound->IsAnySoundPlaying();
}

int StopAllGlobalSounds() {
  for (GlobalSound& sound : gGlobalSounds) {
    if (!sound.buffer) continue;
    sound.buffer->Stop();
    sound.buffer->SetCurrentPosition(0);
  }
  return 1;
}

int ReleaseAllGlobalSounds() {
  for (GlobalSound& sound : gGlobalSounds) {
    sound.buffer.reset();
    sound.name.clear();
  }
  gGlobalSoundLast = -1;
  return 1;
}

// The names stay behind but are out of reach, since lookups stop at gGlobalSoundLast;
// LoadSingleGlobalSound clears a slot's old name before filling it.
void ClearGlobalSoundSlots() {
  for (GlobalSound& sound : gGlobalSounds) sound.buffer.reset();
  gGlobalSoundLast = -1;
}

int FindGlobalSound(const char* name) { return name ? FindSlot(UpperCased(name), true) : -1; }

int GetGlobalSoundLastIndex() { return gGlobalSoundLast; }
