// The gold-cart game's sound slots.
#pragma once

// The values are the slot numbers given to PlaySoundSlot and PlaySoundQueue, and kGoldSounds ties
// each one to its wav file. A new slot needs a value here and a row in that table.
enum GoldSound : int {
  kGoldSilence = 0,
  kGoldRubySound = 1,
  kGoldDiamondSound = 2,
  kGoldGoldSound = 3,
  kGoldBounceSound = 4,
  kGoldMoveSound = 5,
  kGoldSpiderDropSound = 6,
  kGoldChaseSound = 7,
  kGoldLoadGoneVoice = 8,
  kGoldRetreatSound = 9,
  kGoldSpiderWakeSound = 10,
  kGoldDropSound = 11,
  kGoldEscapeSound = 12,
  kGoldWhoaSound = 13,
  kGoldSurpriseSound = 14,
  kGoldCatchSound = 15,
};

#include "media/sound/sound_table.h"

// The rows stand in the order of the enum. The spider's drop and wake slots share goldspi1.wav, so
// a change to that recording is heard in both places.
inline constexpr SoundTableEntry kGoldSounds[] = {
    {kGoldSilence, "audio\\silent10.wav"},       {kGoldRubySound, "audio\\gold9.wav"},
    {kGoldDiamondSound, "audio\\gold6.wav"},     {kGoldGoldSound, "audio\\gold3.wav"},
    {kGoldBounceSound, "audio\\goldboun.wav"},   {kGoldMoveSound, "audio\\goldmov.wav"},
    {kGoldSpiderDropSound, "audio\\goldspi1.wav"}, {kGoldChaseSound, "audio\\goldchas.wav"},
    {kGoldLoadGoneVoice, "audio\\a49010.wav"},   {kGoldRetreatSound, "audio\\goldretr.wav"},
    {kGoldSpiderWakeSound, "audio\\goldspi1.wav"}, {kGoldDropSound, "audio\\golddrop.wav"},
    {kGoldEscapeSound, "audio\\goldesc.wav"},    {kGoldWhoaSound, "audio\\goldwhoa.wav"},
    {kGoldSurpriseSound, "audio\\goldsup2.wav"}, {kGoldCatchSound, "audio\\goldcatc.wav"},
};
