/*
 * Keeps a page's scroll offset in range as the cursor moves it; the caller holds the offset
 * between frames and passes it back in.
 */
#include "shell/game/page_screen.h"

#include <algorithm>

#include "media/sound/direct_sound_interface.h"
#include "platform/screen_size.h"

void SetupPageSounds(CDirectSoundInterface* sound) {
  if (sound != nullptr) sound->LoadSoundTable(kPageSounds);
}

int PageScrollLimit(int bodyHeight, int headHeight) {
  return std::max(0, bodyHeight - platform::kScreenHeight + headHeight);
}

int ScrollPageByCursor(int offset, const platform::Point& cursor, int bodyHeight, int headHeight) {
  const bool lowerBand =
      cursor.y > kPageScrollDownBelowY && cursor.x > kPageScrollBandLeft && cursor.x < kPageScrollBandRight;
  if (lowerBand) {
    offset += kPageScrollStep;
  } else if (cursor.y < kPageScrollUpAboveY) {
    offset -= kPageScrollStep;
  }
  // PageScrollLimit is never negative, as std::clamp needs its low bound not above its high one.
  return std::clamp(offset, 0, PageScrollLimit(bodyHeight, headHeight));
}
