// Four in a row's sound slots and the one table that gives each its file.
// The voices themselves are queued by file name.
#pragma once

#include "media/sound/sound_table.h"

enum FourRowSound : int {
  kFourRowClick = 0,
  kFourRowSilence10 = 1,
  kFourRowSilence01 = 2,
  kFourRowSilence05 = 3,
  kFourRowSilence20 = 4,
  kFourRowWrongTile = 5,
  kFourRowDraw = 6,
  kFourRowDemoLine = 7,
  kFourRowWin = 8,
  kFourRowCardTurn = 9,
};

inline constexpr SoundTableEntry kFourRowSounds[] = {
    {kFourRowClick, "audio\\frclick.wav"},     {kFourRowSilence10, "audio\\silent10.wav"},
    {kFourRowSilence01, "audio\\silent01.wav"}, {kFourRowSilence05, "audio\\silent05.wav"},
    {kFourRowSilence20, "audio\\silent20.wav"}, {kFourRowWrongTile, "audio\\frbloop.wav"},
    {kFourRowDraw, "audio\\frmess.wav"},        {kFourRowDemoLine, "audio\\frmess.wav"},
    {kFourRowWin, "audio\\frmess.wav"},         {kFourRowCardTurn, "audio\\frcard.wav"},
};
