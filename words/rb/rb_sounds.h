// The rhyming road's sound slots and the one table that gives each its
// file. Voices, words and the rest are queued by file name.
#pragma once

#include "media/sound/sound_table.h"

enum RBSound : int {
  kRBSilence05 = 4,
  kRBSilence10 = 5,
  kRBSilence20 = 6,
  kRBClick = 7,
  kRBTurnPasses = 8,
  kRBCardFlip = 9,
  kRBRefuse = 10,
  kRBPraiseFirst = 11,  // 11-15: the praise of a right move
  kRBPraiseLast = 15,
  kRBSprinkle = 16,
  kRBEnd = 17,
  kRBHappyClick = 18,
};

inline constexpr SoundTableEntry kRBSounds[] = {
    {kRBClick, "audio\\click.wav"},       {kRBHappyClick, "audio\\click.wav"},  {kRBSilence05, "audio\\silent05.wav"},
    {kRBSilence10, "audio\\silent10.wav"}, {kRBSilence20, "audio\\silent20.wav"}, {kRBTurnPasses, "audio\\f33001.wav"},
    {kRBCardFlip, "audio\\cflip.wav"},     {kRBRefuse, "audio\\gulp.wav"},       {11, "audio\\l33016.wav"},
    {12, "audio\\l33017.wav"},             {13, "audio\\l33018.wav"},            {14, "audio\\l33019.wav"},
    {15, "audio\\l33020.wav"},             {kRBSprinkle, "audio\\sprinkle.wav"}, {kRBEnd, "audio\\brding.wav"},
};
