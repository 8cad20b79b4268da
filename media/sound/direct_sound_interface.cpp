/*
 * Keeps a table of numbered sound slots on top of one sound device and runs playback requests
 * against it. Registering only records a file name; the wave is read when a play, size or position
 * request first meets an unloaded slot in EnsureLoaded, which works down to LoadWaveIntoBuffer. A
 * slot counts as loaded when its m_bLoaded flag is set and its buffer exists, and the two are
 * changed together. Initialize has to run first, since m_bInitialized gates loading and playback,
 * and CleanupDirectSound clears that flag last.
 */
#include "media/sound/direct_sound_interface.h"

#include <algorithm>

#include "media/sound/audio_dir.h"
#include "media/sound/bad_sounds.h"
#include "media/sound/global_sounds.h"
#include "media/sound/sound_log.h"
#include "media/sound/sound_names.h"
#include "media/sound/sound_wrappers.h"
#include "media/sound/wave.h"
#include "common/debug_log.h"
#include "common/message_box.h"
#include "common/utilities.h"

namespace {

// Either bit marks a buffer as sounding, so a nonzero result under this mask covers one-shot and
// looping play alike.
constexpr uint32_t kPlayingOrLooping = platform::DSBSTATUS_PLAYING | platform::DSBSTATUS_LOOPING;

const char* const kDeviceStillOpenText =
    "Failed to initialize DirectSound interface.Your sound card might be used by another "
    "program.Please make sure there are no other program running in the background.Close all "
    "other running program before running this game.  If this problem persists, please restart "
    "the computer and try again.";

}  // namespace

CDirectSoundInterface::CDirectSoundInterface() = default;

// After an explicit CleanupDirectSound both calls return at once, because m_bInitialized is
// already 0.
CDirectSoundInterface::~CDirectSoundInterface() {
  StopAllSounds();
  CleanupDirectSound();
}

// A second call empties all slots but keeps their names and m_nCount, so a registered sound is
// read again on its next use.
int CDirectSoundInterface::Initialize(void* owner) {
  while (true) {
    if (m_pDirectSound) {
      if (ShowMessageBox(kDeviceStillOpenText, 0, 1) == IDRETRY) continue;
    } else {
      // Opening never fails: without a sound device the sounds are mixed
      // into nothing at the pace of the clock.
      m_pDirectSound = platform::AudioDevice::Open();
      if (!m_pDirectSound->NoDeviceReason().empty()) {
        LogLine("No sound device (", m_pDirectSound->NoDeviceReason(), "): sound is mixed silently");
      }
    }
    break;
  }
  m_pOwner = owner;
  // Every slot starts unloaded. Buffers of an earlier Initialize are
  // released with their flags, so none can play on out of reach.
  for (int id = 0; id < kMaxSounds; ++id) {
    m_pBuffers[id].reset();
    m_bLoaded[id] = 0;
  }
  m_bInitialized = 1;
  RepublishDirectSound(this);
  return 1;
}

int CDirectSoundInterface::LoadSoundList(const SoundArgs& args) {
  if (!m_bInitialized) return 0;
  size_t i = 0;
  // Each id of 0 or more needs a name after it. The walk ends at a negative id, at the end of the
  // list, or at a name where an id belongs. With (0, "a.wav", 1, -1) slot 0 is registered, then
  // the walk stops at id 1 because -1 is not a name.
  while (i < args.size() && !args[i].isName && args[i].id >= 0) {
    if (i + 1 >= args.size() || !args[i + 1].isName) {
      LogLine("LoadSounds: sound ", args[i].id, " has no file name; the list ends here");
      break;
    }
    RegisterSoundName(args[i].id, args[i + 1].name);
    i += 2;
  }
  return 1;
}

int CDirectSoundInterface::LoadSoundTable(std::span<const SoundTableEntry> table) {
  if (!m_bInitialized) return 0;
  for (const SoundTableEntry& entry : table) {
    if (entry.file == nullptr) {
      LogLine("LoadSoundTable: sound ", entry.slot, " has no file name");
      // Each table entry carries its own slot number, so one without a file can be skipped and the
      // rest still count; the flat list in LoadSoundList has to stop instead.
      continue;
    }
    RegisterSoundName(entry.slot, entry.file);
  }
  return 1;
}

void CDirectSoundInterface::RegisterSoundName(int id, const std::string& file) {
  std::string name = UpperCased(file);
  if (!ValidId(id)) {
    LogLine("LoadSounds: sound id ", id, " out of range for ", name);
    return;
  }
  // Upper-cased names are compared, so "a.wav" registered again as "A.WAV" keeps its buffer and
  // only the spelling in m_szFiles changes. The test has to come before the old name is
  // overwritten below.
  if (name != m_szNames[id]) ReleaseASound(id);
  m_szNames[id] = std::move(name);
  m_szFiles[id] = file;
  // The count does not shrink here: registering id 7 and then id 2 leaves it at 8.
  m_nCount = std::max(m_nCount, id + 1);
}

// On failure *buffer keeps whatever it held, so callers empty it beforehand if they take a null
// buffer to mean that nothing was loaded.
int CDirectSoundInterface::LoadWaveIntoBuffer(const char* name,
                                              std::unique_ptr<platform::SoundBuffer>* buffer) {
  if (!m_bInitialized || name == nullptr) return 0;
  const std::string path = SoundFilePath(name);
  // Refusing a known bad file here keeps a sound that is asked for again and again from bringing
  // up its message each time.
  if (IsBadSoundFile(path)) {
    LogLine("Sound not played, its file failed before: ", path);
    return 0;
  }
  while (true) {
    // A new CWave for each round, so that Retry opens the file again.
    CWave wave;
    if (!wave.Open(name)) {
      RememberBadSoundFile(path);
      return 0;
    }
    platform::WaveFormat format;
    std::unique_ptr<platform::SoundBuffer> made;
    // If the format cannot be had, made stays null and the case ends in the same message as a
    // buffer the mixer did not create.
    if (wave.GetFormat(&format)) {
      made = m_pDirectSound->GetMixer().CreateSoundBuffer(format, wave.Data(), wave.GetDataSize());
    }
    if (made) {
      *buffer = std::move(made);
      return 1;
    }
    LogLine("Unable to create sound buffer ", path, ": ", platform::WaveErrorText(wave.Problem()));
    const std::string message =
        "Unable to create sound buffer\n" + ShownFileName(path) + "\n" + platform::WaveErrorText(wave.Problem());
    if (ShowMessageBox(message.c_str(), 0, 1) != IDRETRY) {
      RememberBadSoundFile(path);
      return 0;
    }
  }
}

// A null name stands for the registered file, taken from m_szFiles in its registered spelling and
// not from the upper-cased m_szNames.
int CDirectSoundInterface::LoadOneSound(int id, const char* name) {
  if (!ValidId(id)) return 0;
  // A copy: loading replaces the slot's name.
  const std::string file = name ? name : m_szFiles[id];
  return LoadOneNonResourcedSounds(id, file.c_str());
}

// A result of 1 does not mean that a sound was loaded: an empty name or a failed file also gives 1
// and leaves the slot empty. Check the loaded flag instead, as EnsureLoaded does.
int CDirectSoundInterface::LoadOneNonResourcedSounds(int id, const char* name) {
  if (!m_bInitialized || !ValidId(id)) return 0;
  const std::string file = name ? name : "";
  ReleaseASound(id);
  if (file.empty()) {
    LogLine("Sound ", id, " has no file name");
    return 1;
  }
  if (LoadWaveIntoBuffer(file.c_str(), &m_pBuffers[id])) {
    // Flag and names are set only after a successful load, so a failed one leaves the slot's
    // earlier names in place.
    m_bLoaded[id] = 1;
    m_szNames[id] = UpperCased(file);
    m_szFiles[id] = file;
  }
  return 1;
}

// There is no range check here, so callers test ValidId first. The name matters only while the
// slot is unloaded.
bool CDirectSoundInterface::EnsureLoaded(int id, const char* name) {
  if (!m_bLoaded[id]) LoadOneSound(id, name);
  return m_bLoaded[id] != 0 && m_pBuffers[id] != nullptr;
}

int CDirectSoundInterface::PlaySound(int id) {
  if (!m_bInitialized || !ValidId(id) || !EnsureLoaded(id, nullptr)) return 0;
  platform::SoundBuffer& buffer = *m_pBuffers[id];
  const uint32_t status = buffer.GetStatus();
  if ((status & platform::DSBSTATUS_BUFFERLOST) && !RestoreBuffer(id)) {
    ShowMessageBox("buffer lost");
    return 0;
  }
  if (status & kPlayingOrLooping) buffer.Stop();
  buffer.SetCurrentPosition(0);
  buffer.Play(0);
  LogSoundStart(id, m_szNames[id]);
  return 1;
}

int CDirectSoundInterface::PlaySoundLoop(int id, const char* name) {
  if (!m_bInitialized || !ValidId(id) || !EnsureLoaded(id, name)) return 0;
  platform::SoundBuffer& buffer = *m_pBuffers[id];
  const uint32_t status = buffer.GetStatus();
  if ((status & platform::DSBSTATUS_BUFFERLOST) && !RestoreBuffer(id)) return 0;
  buffer.Play(platform::DSBPLAY_LOOPING);
  // The status taken before Play decides, so repeated calls on a sound that is already playing add
  // no further log lines.
  if (!(status & platform::DSBSTATUS_PLAYING)) LogSoundStart(id, m_szNames[id]);
  return 1;
}

// Indexes the arrays directly, so the id must already be known to be valid.
bool CDirectSoundInterface::SlotPlays(int id) const {
  return m_bLoaded[id] && m_pBuffers[id] && (m_pBuffers[id]->GetStatus() & kPlayingOrLooping) != 0;
}

bool CDirectSoundInterface::IsSoundPlaying(int id) const {
  return m_bInitialized && ValidId(id) && SlotPlays(id);
}

bool CDirectSoundInterface::IsSoundPlayingByName(const char* name) const {
  if (!m_bInitialized || name == nullptr) return false;
  const std::string wanted = UpperCased(name);
  for (int id = 0; id < kMaxSounds; ++id) {
    // Several slots may hold the same file, so the search goes on past a match that is silent.
    if (m_bLoaded[id] && m_szNames[id] == wanted && SlotPlays(id)) return true;
  }
  return false;
}

bool CDirectSoundInterface::IsAnySoundPlaying() const {
  if (!m_bInitialized) return false;
  // Sounds played by name sit in the global cache, outside the slots, and have to be asked about
  // separately.
  if (IsAnyGlobalSoundPlaying()) return true;
  for (int id = 0; id < kMaxSounds; ++id) {
    if (SlotPlays(id)) return true;
  }
  return false;
}

void CDirectSoundInterface::StopSound(int id) {
  if (!m_bInitialized || !ValidId(id) || !m_bLoaded[id] || !m_pBuffers[id]) return;
  platform::SoundBuffer& buffer = *m_pBuffers[id];
  if (buffer.GetStatus() & platform::DSBSTATUS_BUFFERLOST) RestoreBuffer(id);
  buffer.Stop();
  buffer.SetCurrentPosition(0);
}

int CDirectSoundInterface::SetSoundVolume(int id, int32_t volume) {
  if (!m_bInitialized || !ValidId(id) || !m_bLoaded[id] || !m_pBuffers[id]) return 0;
  m_pBuffers[id]->SetVolume(volume);
  return 1;
}

// Since 0 is also full volume, a result of 0 does not tell an empty slot from a loud one; IsLoaded
// does.
int32_t CDirectSoundInterface::GetSoundVolume(int id) const {
  if (!m_bInitialized || !ValidId(id) || !m_bLoaded[id] || !m_pBuffers[id]) return 0;
  return m_pBuffers[id]->GetVolume();
}

void CDirectSoundInterface::StopAllSounds() {
  if (!m_bInitialized) return;
  for (int id = 0; id < m_nCount; ++id) StopSound(id);
}

bool CDirectSoundInterface::RestoreBuffer(int id) {
  if (!m_bInitialized || !ValidId(id)) return false;
  // An empty slot has nothing to restore and counts as success.
  if (!m_bLoaded[id] || !m_pBuffers[id]) return true;
  return m_pBuffers[id]->Restore() == platform::DS_OK;
}

// Not const, because asking for the size may load the file and, if that fails, show a message box.
uint32_t CDirectSoundInterface::GetSoundSize(int id) {
  if (!m_bInitialized || !ValidId(id) || !EnsureLoaded(id, nullptr)) return 0;
  return m_pBuffers[id]->GetBufferBytes();
}

uint32_t CDirectSoundInterface::GetPlayPosition(int id) {
  if (!m_bInitialized || !ValidId(id) || !EnsureLoaded(id, nullptr)) return 0;
  return m_pBuffers[id]->GetCurrentPosition();
}

void CDirectSoundInterface::ReleaseASound(int id) {
  if (!m_bInitialized || !ValidId(id)) return;
  m_pBuffers[id].reset();  // stops it
  m_bLoaded[id] = 0;
}

void CDirectSoundInterface::ReleaseAllSounds() {
  if (!m_bInitialized) return;
  for (int id = 0; id < kMaxSounds; ++id) {
    ReleaseASound(id);
    m_szNames[id].clear();
    m_szFiles[id].clear();
  }
  m_nCount = 0;
  // The game's sounds are gone: a file that failed may be reported again.
  ForgetBadSoundFiles();
}

void CDirectSoundInterface::CleanupDirectSound() {
  if (!m_bInitialized) return;
  // The order matters: ReleaseAllSounds does nothing once m_bInitialized is 0, and the buffers go
  // before the device whose mixer made them.
  ReleaseAllSounds();
  WithdrawDirectSound(this);
  m_pDirectSound.reset();
  m_bInitialized = 0;
}

// The pointer leads into the slot's own string, so it must not be kept across a change of the
// slot's name.
const char* CDirectSoundInterface::GetSoundName(int id) const {
  return ValidId(id) ? m_szNames[id].c_str() : "";
}

// The argument is not upper-cased here, but the stored names are: a slot registered as "a.wav" is
// found by "A.WAV" and not by "a.wav". With duplicates the lowest id wins.
int CDirectSoundInterface::FindSoundId(const char* name) const {
  if (name == nullptr) return -1;
  for (int id = 0; id < kMaxSounds; ++id) {
    if (!m_szNames[id].empty() && m_szNames[id] == name) return id;
  }
  return -1;
}
