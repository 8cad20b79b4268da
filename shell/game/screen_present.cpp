#include "shell/game/screen_present.h"

#include "display/raster/raster.h"
#include "display/vb/active_buffer.h"
#include "display/vb/vb.h"
#include "platform/window.h"

void BlackOutBottomRows(int vb) {
  FillRectangleCoords(vb, 0, platform::kScreenHeight - 2, platform::kScreenWidth, platform::kScreenHeight, 0, 0, 0);
}

void ClearToDarkGrey(int vb) {
  vb::ActiveBuffer active(vb);
  if (active) ClearVirtualBuffer(vb, rl_packrgb(16, 16, 16));
}

void PresentScreenBuffer(int screenVB) {
  if (g_bBlitMode) {
    vb::ActiveBuffer active(screenVB);
    if (active) {
      rl_blittoscreen(0, platform::kScreenWidth - 1, 0, platform::kScreenHeight - 1, 0, platform::kScreenHeight - 1);
    }
  } else {
    rl_flippage();
  }
}

void PresentScreenBufferArea(int screenVB, const platform::Rect& area) {
  // In flip mode too the area is copied from the back page, which then
  // keeps the picture drawn rather than the one shown before it.
  if (area.right <= area.left || area.bottom <= area.top) return;
  vb::ActiveBuffer active(screenVB);
  if (active) rl_blittoscreen(area.left, area.right - 1, area.top, area.bottom - 1, area.left, area.bottom - 1);
}
