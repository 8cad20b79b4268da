// The bytes of the demo set's sounds, all PCM RIFF WAVE, 16-bit mono at
// 22050 Hz: voices spoken by espeak-ng (voice_helper.h), effects and music
// synthesised here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace demogen {

inline constexpr uint32_t kSoundRate = 22050;

// `text` spoken by espeak-ng. Empty, with the reason in `error`, when it
// cannot be spoken.
std::vector<uint8_t> SpeakVoice(const std::string& text, std::string* error);
// A short effect by its recipe: "tick" (a clock ticking), "click", "chime",
// "pop", "buzz" or "silence", `ms` long. Empty for an unknown recipe.
std::vector<uint8_t> SynthEffect(const std::string& recipe, int ms);
// A tune of notes ("C4 E4 G4 -": note names with octave, "-" a rest), a beat
// each, at 150 beats a minute; the last beat fades into the first so the
// tune loops without a click. Empty when a note cannot be read.
std::vector<uint8_t> SynthMusic(const std::string& notes);

}  // namespace demogen
