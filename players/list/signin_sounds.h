// The sign-in screen's sounds: its slots and the one table that gives each
// slot its file. The screen registers the table; its player list plays the
// same slots by these names.
#pragma once

#include "media/sound/sound_table.h"

enum SignInSound : int {
  kMouseClickSound = 0,
  kKeySound = 1,
  kSignInPromptClip = 6,
  // Registered with the screen's sounds but played by none of its steps.
  kSpareClip7 = 7,
  kTypeNameClip = 8,
  kSpareClip9 = 9,
  kNameTakenClip = 10,
  kListFullClip = 11,
  kDeleteQuestionClip = 12,
  kSilence05 = 13,
  kSilence10 = 14,
  kSilence20 = 15,
  kPageEndSound = 16,
  kSpareSound17 = 17,
  kErrorSound = 18,
};

inline constexpr SoundTableEntry kSignInSounds[] = {
    {kMouseClickSound, "audio\\cmouse.wav"},    {kKeySound, "audio\\ckey.wav"},
    {kSignInPromptClip, "audio\\p38029.wav"},   {kSpareClip7, "audio\\ts10003.wav"},
    {kTypeNameClip, "audio\\p38032.wav"},       {kSpareClip9, "audio\\p38036.wav"},
    {kNameTakenClip, "audio\\p38034.wav"},      {kListFullClip, "audio\\p38035.wav"},
    {kDeleteQuestionClip, "audio\\p38033.wav"}, {kSilence05, "audio\\silent05.wav"},
    {kSilence10, "audio\\silent10.wav"},        {kSilence20, "audio\\silent20.wav"},
    {kPageEndSound, "audio\\blowglp1.wav"},     {kSpareSound17, "audio\\clickfil.wav"},
    {kErrorSound, "audio\\hrpohrn1.wav"},
};
