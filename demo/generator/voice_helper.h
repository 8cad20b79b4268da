// The demo set's voices, spoken by espeak-ng's library in helper processes
// of the generator's own. The library carries state from one text to the
// next, so the helper loads the voice once and forks a child for each text:
// every voice starts from the same freshly loaded engine and comes out as
// the espeak-ng program would say it, whatever was spoken before it, and no
// program is started for each one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace demogen {

// Starts `count` helpers, so as many texts are spoken at once, unless they
// run already. The generator calls it before it starts its threads;
// SpeakWithHelper starts one itself when none was started.
void StartVoiceHelpers(unsigned count);

// Mono 16-bit samples at `rate` samples a second.
struct Speech {
  uint32_t rate = 0;
  std::vector<int16_t> samples;
};

// `text` spoken in the demo set's voice. False, with the reason in `error`,
// when espeak-ng or its voice is missing or the helper has stopped. Safe to
// call from several threads: a thread waits while every helper is busy.
bool SpeakWithHelper(const std::string& text, Speech* speech, std::string* error);

}  // namespace demogen
