// What the long scrolling pages share, one body each: the curriculum
// screen's category pages and the progress report show a fixed head picture
// at the top and a tall body picture that scrolls under it while the cursor
// rests near the bottom or the top of the screen; both register the same
// three sounds.
#pragma once

#include "media/sound/sound_table.h"
#include "platform/input.h"

class CDirectSoundInterface;

enum PageSound : int {
  kPageClickSound = 0,
  kPageRejectSound = 1,
  kPageShelfSound = 2,
};

inline constexpr SoundTableEntry kPageSounds[] = {
    {kPageClickSound, "audio\\zclick.wav"},
    {kPageRejectSound, "audio\\zreject.wav"},
    {kPageShelfSound, "audio\\shelclnk.wav"},
};

// The SetupDirectSound of the page screens: their three sounds.
void SetupPageSounds(CDirectSoundInterface* sound);

// Pixels the page moves each frame, and the bands of the screen that move it.
inline constexpr int kPageScrollStep = 8;
inline constexpr int kPageScrollDownBelowY = 400;
inline constexpr int kPageScrollUpAboveY = 100;
inline constexpr int kPageScrollBandLeft = 100;
inline constexpr int kPageScrollBandRight = 540;

// The largest scroll offset: the body's last row on the screen's last
// row, under a head `headHeight` high. Never below 0, so a body shorter
// than the room under the head does not scroll (and the offset never reads
// before the picture).
int PageScrollLimit(int bodyHeight, int headHeight);
// The offset after one frame with the cursor at `cursor`: 8 more while it
// lies below y 400 between x 100 and 540 (both exclusive), 8 less while it
// lies above y 100, kept within 0..PageScrollLimit.
int ScrollPageByCursor(int offset, const platform::Point& cursor, int bodyHeight, int headHeight);
