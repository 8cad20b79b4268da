// The word maker's sound slots and the one table that gives each its file.
// The voices, the spoken words and the guide's answer lines are queued by
// file name.
#pragma once

#include "media/sound/sound_table.h"

enum FWSound : int {
  kFWDrop = 0,
  kFWBang = 1,
  kFWMatch = 2,
  kFWJump = 3,
  kFWClap = 4,
  kFWSilence01 = 5,
  kFWSilence10 = 6,
  kFWSilence20 = 7,
  kFWPraiseFirst = 8,  // 8-12: the praise lines of a level raised
  kFWPraiseLast = 12,
  kFWJingle = 13,
  kFWEnterDot = 14,
};

inline constexpr SoundTableEntry kFWSounds[] = {
    {kFWDrop, "audio\\EF3001.wav"},     {kFWBang, "audio\\c_bang.wav"},        {kFWMatch, "audio\\match.wav"},
    {kFWJump, "audio\\jump.wav"},       {kFWClap, "audio\\clap1.wav"},         {kFWSilence01, "audio\\silent01.wav"},
    {kFWSilence10, "audio\\silent10.wav"}, {kFWSilence20, "audio\\silent20.wav"}, {8, "audio\\L31011.wav"},
    {9, "audio\\L31012.wav"},           {10, "audio\\L31013.wav"},             {11, "audio\\L31014.wav"},
    {12, "audio\\L31015.wav"},          {kFWJingle, "audio\\fwjreng.wav"},     {kFWEnterDot, "audio\\enterdot.wav"},
};
