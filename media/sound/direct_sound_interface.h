// CDirectSoundInterface: the program's sound layer. It owns the sound
// device and 500 numbered sound slots. Each activity registers the wave
// files it needs under small ids (one LoadSounds call), and then plays,
// loops, stops and polls them by id; a slot's file is loaded on its first
// play. The same object loads the files of the global sound cache and of
// the music (LoadWaveIntoBuffer).
//
// Until Initialize succeeds, and again after CleanupDirectSound, every
// operation does nothing and returns 0.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "media/sound/sound_args.h"
#include "media/sound/sound_table.h"
#include "platform/audio_device.h"
#include "platform/mixer.h"

class CDirectSoundInterface {
 public:
  static constexpr int kMaxSounds = 500;

  CDirectSoundInterface();
  // Stops every sound and releases the device.
  ~CDirectSoundInterface();
  CDirectSoundInterface(const CDirectSoundInterface&) = delete;
  CDirectSoundInterface& operator=(const CDirectSoundInterface&) = delete;

  // Opens the sound device for the owner window (an opaque pointer kept
  // for the callers). 1 on success. A device that is still open is
  // reported (Retry asks again; any other answer goes on with it).
  int Initialize(void* owner);
  // The sound device (the DirectSound object), null while released.
  platform::AudioDevice* GetDirectSoundPtr() const { return m_pDirectSound.get(); }

  // Registers names: LoadSounds(0, "audio\\a.wav", 1, "audio\\b.wav", -1).
  // A slot whose name changes is released (its new file loads at next
  // use); the same name keeps its buffer. No file is opened. 1, or 0
  // while not initialised.
  template <typename... Args>
  int LoadSounds(Args&&... args) {
    return LoadSoundList(SoundArgs{SoundArg(std::forward<Args>(args))...});
  }
  int LoadSoundList(const SoundArgs& args);
  // Registers a game's sound table (sound_table.h) as LoadSounds does its
  // list; a slot out of range or without a file is skipped. 1, or 0 while
  // not initialised.
  int LoadSoundTable(std::span<const SoundTableEntry> table);

  // Reads a wave file (relative to the audio root) into a new buffer.
  // Failures are shown with Retry; a file that failed once in this game
  // is not tried again. 1 or 0.
  int LoadWaveIntoBuffer(const char* name, std::unique_ptr<platform::SoundBuffer>* buffer);
  // Loads a slot from `name`, or from its registered name when null.
  int LoadOneSound(int id, const char* name = nullptr);
  // Releases the slot and loads `name` into it; 0 only when not initialised.
  int LoadOneNonResourcedSounds(int id, const char* name);

  // Plays once from the start (a playing sound restarts). 1 when it started.
  int PlaySound(int id);
  // Plays looping from where it is, neither stopping nor rewinding first.
  int PlaySoundLoop(int id, const char* name = nullptr);
  bool IsSoundPlaying(int id) const;
  bool IsSoundPlayingByName(const char* name) const;
  bool IsAnySoundPlaying() const;
  // Stops and rewinds.
  void StopSound(int id);
  // The slot's volume in hundredths of a decibel (0 full, down to -10000
  // silent); it stays until set again. 0 when the slot has no sound.
  int SetSoundVolume(int id, int32_t volume);
  int32_t GetSoundVolume(int id) const;
  // StopSound for every id below the registered count.
  void StopAllSounds();
  bool RestoreBuffer(int id);
  // Loads the sound when needed; bytes of its data, or 0.
  uint32_t GetSoundSize(int id);
  // Loads the sound when needed; its play cursor in bytes, or 0.
  uint32_t GetPlayPosition(int id);
  // Releases a slot's buffer; its name stays.
  void ReleaseASound(int id);
  // Releases every slot and forgets its name; the count falls to 0.
  void ReleaseAllSounds();
  // Releases every slot and the device.
  void CleanupDirectSound();

  // The name registered for an id (upper-cased), "" when none.
  const char* GetSoundName(int id) const;
  // The id whose registered name equals `name` exactly, -1 when none.
  int FindSoundId(const char* name) const;
  bool IsInitialized() const { return m_bInitialized != 0; }
  bool IsLoaded(int id) const { return ValidId(id) && m_bLoaded[id] != 0; }
  // One past the highest id registered.
  int GetCount() const { return m_nCount; }
  void* GetOwner() const { return m_pOwner; }

 private:
  static bool ValidId(int id) { return id >= 0 && id < kMaxSounds; }
  // Gives slot `id` the file `file` (compared upper-cased): a changed name
  // releases the slot's buffer, the same name keeps it.
  void RegisterSoundName(int id, const std::string& file);
  // Loads the slot when it is not; true when it is loaded afterwards.
  bool EnsureLoaded(int id, const char* name);
  bool SlotPlays(int id) const;

  int m_bInitialized = 0;
  std::unique_ptr<platform::AudioDevice> m_pDirectSound;
  std::array<std::unique_ptr<platform::SoundBuffer>, kMaxSounds> m_pBuffers;
  std::array<int, kMaxSounds> m_bLoaded{};
  std::array<std::string, kMaxSounds> m_szNames;
  // The names as registered: the files are read, and named in messages,
  // as the program spelt them, not upper-cased.
  std::array<std::string, kMaxSounds> m_szFiles;
  void* m_pOwner = nullptr;
  int m_nCount = 0;
};
