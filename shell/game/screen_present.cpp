#include "shell/game/screen_present.h"

#include "display/raster/raster.h"
#include "platform/window.h"

namespace {

int gBlitPresentation = 0;

// Runs `draw` with `vb` active and gives the previously active buffer back.
template <typename Draw>
void WithActiveBuffer(int vb, Draw draw) {
  const int previous = rl_getactivebuffer();
  if (rl_setactivebuffer(vb) != 0) return;
  draw();
  if (previous >= 0) rl_setactivebuffer(previous);
}

}  // namespace

int IsBlitPresentation() { return gBlitPresentation; }
void SetBlitPresentation(int blit) { gBlitPresentation = blit; }

void BlackOutBottomRows(int vb) {
  WithActiveBuffer(vb, [] {
    rl_setcurrentcolor(0);
    rl_fillrect(0, platform::kScreenWidth - 1, platform::kScreenHeight - 2, platform::kScreenHeight - 1);
  });
}

void ClearToDarkGrey(int vb) {
  WithActiveBuffer(vb, [] {
    rl_setcurrentcolor(rl_packrgb(16, 16, 16));
    rl_fillrect(0, rl_getmaxx(), 0, rl_getmaxy());
  });
}

void PresentScreenBuffer(int screenVB) {
  if (gBlitPresentation) {
    WithActiveBuffer(screenVB, [] {
      rl_blittoscreen(0, platform::kScreenWidth - 1, 0, platform::kScreenHeight - 1, 0, platform::kScreenHeight - 1);
    });
  } else {
    rl_flippage();
  }
}
