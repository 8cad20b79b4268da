// The movie's voice track: "movieNN.wav" beside the slot's movie file,
// registered in sound slot 5 under its full name and played with the movie.
#include "common/debug_log.h"
#include "media/sound/audio_dir.h"
#include "media/sound/direct_sound_interface.h"
#include "media/sound/sound_wrappers.h"
#include "movie/maker/maker_game.h"

void MTSCENARIO5GAME::AssignSoundFilenames(int id, const std::string& name) {
  if (sDirectSound == nullptr || name.empty()) return;
  // A slot whose name changes lets its old track go; the same name keeps
  // the loaded one. No file is opened until it plays.
  sDirectSound->LoadSounds(id, name.c_str(), -1);
}

int MTSCENARIO5GAME::PlayRecordedSound(int id) {
  if (sDirectSound == nullptr) return 0;
  // The voice of a damaged movie that could not be kept aside is not this
  // slot's new movie's.
  if (m_bSlotLocked[static_cast<size_t>(m_nCurrentMovieID)]) return 0;
  const std::string name = sDirectSound->GetSoundName(id);
  // A slot without a recording (none made, or thrown away) plays nothing.
  if (!CheckFileExists(name, 0)) return 0;
  // The name is the track's whole path in the program folder, not one
  // under the audio root.
  ScopedEmptyAudioDir fullPath;
  const int played = PlaySoundOn(sDirectSound, id);
  LogLine("MTS5 voice track ", name, played ? " plays" : " does not play");
  return played;
}
