// A scene that writes text through the virtual-buffer layer, in flip mode
// (GDI on the back surface) or blit mode (bitmap fonts) as VB_SCENE_MODE
// says, and presents every frame with FlipKeepingBackSurface.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "display/vb/vb.h"
#include "platform/clock.h"
#include "platform/scene_runner.h"
#include "platform/window.h"
#include "tests/screens/scenes/vb_text_scene_texts.h"

namespace {

constexpr uint32_t kFrameMs = 40;

// Repaints the whole picture on each call, background first, then the band, then the texts over
// both, so nothing depends on what the buffer held before. Each text passes its GDI settings and
// its bitmap font flags together, so one table serves both modes.
void DrawFrame(int screen) {
  using namespace textscene;
  ClearVirtualBuffer(screen, rl_packrgb(kBackground[0], kBackground[1], kBackground[2]));
  // The bottom bound is exclusive: 400 and 478 fill rows 400 to 477.
  FillRectangleCoords(screen, 0, kBandTop, platform::kScreenWidth, kBandBottom, kBand[0], kBand[1], kBand[2]);
  for (const SceneText& t : kTexts) {
    WriteOnBackSurface(t.text, t.x, t.y, t.height, platform::Rgb(t.red, t.green, t.blue), t.boxWidth, t.weight, screen,
                       t.alignment, t.small, t.medium);
  }
}

}  // namespace

int main() {
  const char* mode = std::getenv("VB_SCENE_MODE");
  // Anything but exactly "blit", an unset variable included, selects flip mode. This must be
  // settled before the display mode is set and the buffers are created, since both depend on it.
  g_bBlitMode = mode && std::string(mode) == "blit";
  rl_setdisplaymode(platform::kScreenWidth, platform::kScreenHeight, 16, g_bBlitMode ? 0 : 1);
  rl_initdirectdraw();
  rl_setdibformat(16);
  if (rl_getddresult() != 0) {
    std::fprintf(stderr, "no 16-bit display\n");
    return -1;
  }
  const int screen = g_bBlitMode ? rl_createbuffer(platform::kScreenWidth, platform::kScreenHeight) : 0;
  const int spare = rl_createbuffer(platform::kScreenWidth, platform::kScreenHeight);
  SetScreenVB(screen);
  rl_setactivebuffer(screen);

  // Set one frame back so that the first pass draws at once. The unsigned subtraction stays right
  // even when the clock is below 40.
  uint32_t last = platform::timeGetTime() - kFrameMs;
  const int code = platform::RunScene([&]() {
    const uint32_t now = platform::timeGetTime();
    if (now - last < kFrameMs) return true;
    last = now;
    DrawFrame(screen);
    FlipKeepingBackSurface(screen, spare);
    return true;
  });

  rl_deactivatebuffers();
  for (int slot = 0; slot < kBufferSlots; ++slot) rl_releasebuffer(slot);
  rl_shutdowndirectdraw();
  return code;
}
