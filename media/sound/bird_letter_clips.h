// The bird's letter clips: the talking bird of the word activities says a
// letter's name from one clip per letter, 'A' to 'Z', which every activity
// registers under slots of its own (the Rored Azurado from 110, the letter
// matching from 150).
#pragma once

#include <array>

#include "media/sound/sound_table.h"

inline constexpr int kAlphabetLetters = 26;

inline constexpr std::array<const char*, kAlphabetLetters> kBirdLetterClips = {
    "audio\\bird\\letter\\A.wav", "audio\\bird\\letter\\B.wav", "audio\\bird\\letter\\C.wav",
    "audio\\bird\\letter\\D.wav", "audio\\bird\\letter\\E.wav", "audio\\bird\\letter\\F.wav",
    "audio\\bird\\letter\\G.wav", "audio\\bird\\letter\\H.wav", "audio\\bird\\letter\\I.wav",
    "audio\\bird\\letter\\J.wav", "audio\\bird\\letter\\K.wav", "audio\\bird\\letter\\L.wav",
    "audio\\bird\\letter\\M.wav", "audio\\bird\\letter\\N.wav", "audio\\bird\\letter\\O.wav",
    "audio\\bird\\letter\\P.wav", "audio\\bird\\letter\\Q.wav", "audio\\bird\\letter\\R.wav",
    "audio\\bird\\letter\\S.wav", "audio\\bird\\letter\\T.wav", "audio\\bird\\letter\\U.wav",
    "audio\\bird\\letter\\V.wav", "audio\\bird\\letter\\W.wav", "audio\\bird\\letter\\X.wav",
    "audio\\bird\\letter\\Y.wav", "audio\\bird\\letter\\Z.wav",
};

// The 26 clips as sound-table lines: letter n ('A' + n) in slot first + n.
constexpr std::array<SoundTableEntry, kAlphabetLetters> BirdLetterClipTable(int first) {
  std::array<SoundTableEntry, kAlphabetLetters> table{};
  for (int n = 0; n < kAlphabetLetters; ++n) table[static_cast<size_t>(n)] = {first + n, kBirdLetterClips[static_cast<size_t>(n)]};
  return table;
}
