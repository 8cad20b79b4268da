// What the main loop asks of the game that records sound (the movie maker):
// the recorder's capture buffers and the return of the sound device come to
// the main thread as messages, and only a game that records takes them.
#pragma once

#include <cstdint>

class CWaveInClient {
 public:
  virtual ~CWaveInClient() = default;
  // USERMSG_WAVEINADDBUFFER_PROC: a filled capture buffer (the message's
  // lParam) for the recorder (CRecording::ProcessInput).
  virtual void ProcessWaveInBuffer(intptr_t buffer) = 0;
  // USERMSG_WAVEINDEVICERELEASED: the recorder has let the sound device go;
  // the game brings its sounds back (MTSCENARIO5GAME::RestoreAllDirectSoundObjects).
  virtual void RestoreAllDirectSoundObjects() = 0;
};
