// The sample scene: the raster library and text drawing on the real window,
// shown by `make run` until the program itself exists, and run headless by
// the screen tests. A sprite bounces over a scene of shapes; Esc ends it.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/screen_size.h"
#include "display/raster/raster.h"
#include "platform/clock.h"
#include "platform/gdi.h"
#include "platform/scene_runner.h"

namespace {

using platform::kScreenHeight;
using platform::kScreenWidth;
constexpr int kSpriteSize = 64;
constexpr uint32_t kFrameMs = 40;
constexpr int kEscape = 27;

// A round, striped sprite: pixel value 0 outside the disc is transparent.
std::vector<uint16_t> MakeSprite() {
  // Starts out all 0, so each pixel the loop skips stays transparent.
  std::vector<uint16_t> pixels(kSpriteSize * kSpriteSize, 0);
  const int r = kSpriteSize / 2;
  for (int y = 0; y < kSpriteSize; ++y) {
    for (int x = 0; x < kSpriteSize; ++x) {
      const int dx = x - r, dy = y - r;
      // The test is >=, so with r = 32 the pixel at x = 0, y = 32 (dx = -32, 1024 >= 1024) is left
      // out: row 0 and column 0 stay empty and the disc spans 1 to 63.
      if (dx * dx + dy * dy >= r * r) continue;
      const bool stripe = ((x + y) / 8) % 2 == 0;
      pixels[y * kSpriteSize + x] =
          static_cast<uint16_t>(stripe ? rl_packrgb(255, 200, 0) : rl_packrgb(220, 40, 40));
    }
  }
  return pixels;
}

void DrawBackground() {
  // Sky bands from top to bottom.
  for (int band = 0; band < 8; ++band) {
    rl_setcurrentcolor(rl_packrgb(40 + band * 20, 90 + band * 15, 200));
    // Both ends of a range are drawn, hence the 39: band 7 covers rows 280 to 319 and the ground
    // starts at 320. Together they repaint the whole buffer, which also wipes the last frame's
    // sprite.
    rl_fillrect(0, kScreenWidth - 1, band * 40, band * 40 + 39);
  }
  rl_setcurrentcolor(rl_packrgb(40, 150, 60));
  rl_fillrect(0, kScreenWidth - 1, 320, kScreenHeight - 1);
  // A sun, a house and a fence.
  rl_setcurrentcolor(rl_packrgb(255, 240, 120));
  rl_setposition(540, 80);
  rl_fillellipse(40, 40);
  rl_setcurrentcolor(rl_packrgb(200, 120, 60));
  rl_fillrect(80, 239, 240, 379);
  rl_setcurrentcolor(rl_packrgb(120, 40, 30));
  // The roof is filled by 81 lines from each side, all ending at the peak (160, 180); the starts
  // move inwards from 80 and 239 until they meet in the middle.
  for (int i = 0; i <= 80; ++i) {
    rl_setposition(80 + i, 240);
    rl_lineto(160, 180);
    rl_setposition(239 - i, 240);
    rl_lineto(160, 180);
  }
  rl_setcurrentcolor(rl_packrgb(255, 255, 255));
  rl_drawrect(130, 189, 300, 379);
  rl_setposition(300, 400);
  rl_dashedlineto(620, 400, 0xF0F0);
}

void DrawTitle() {
  HDC dc = rl_getbufferdc();
  if (dc == nullptr) return;
  platform::FontSpec spec;
  spec.height = 40;
  spec.weight = platform::FW_BOLD;
  dc->SelectFont(platform::CreateFont(spec));
  dc->SetBkMode(platform::TRANSPARENT);
  dc->SetTextColor(platform::Rgb(255, 255, 255));
  dc->SetTextAlign(platform::TA_CENTER | platform::TA_TOP);
  dc->TextOut(kScreenWidth / 2, 20, "Wimbel2");
  rl_releasebufferdc(dc);
}

}  // namespace

int main() {
  rl_setdisplaymode(kScreenWidth, kScreenHeight, 16, 0);
  rl_initdirectdraw();
  rl_setdibformat(16);
  if (rl_getddresult() != 0) {
    std::fprintf(stderr, "no 16-bit display\n");
    return -1;
  }
  const int screen = rl_createbuffer(kScreenWidth, kScreenHeight);
  rl_setactivebuffer(screen);
  const std::vector<uint16_t> sprite = MakeSprite();

  int x = 100, y = 120, dx = 6, dy = 4;
  // One frame back, so the first call draws at once. The subtraction may wrap: unsigned arithmetic
  // still gives now - last = 40.
  uint32_t last = platform::timeGetTime() - kFrameMs;
  platform::SceneHandlers handlers;
  bool running = true;
  handlers.character = [&running](uint8_t c) {
    if (c == kEscape) running = false;
  };
  const int code = platform::RunScene(
      [&]() {
        const uint32_t now = platform::timeGetTime();
        if (now - last < kFrameMs) return running;
        last = now;
        DrawBackground();
        // y is the sprite's top row, as the bounce test below needs, while the position set here
        // is its bottom row: y = 120 gives 183.
        rl_setposition(x, y + kSpriteSize - 1);
        rl_putimageclipped(sprite.data(), kSpriteSize, kSpriteSize);
        DrawTitle();
        rl_blittoscreen(0, kScreenWidth - 1, 0, kScreenHeight - 1, 0, kScreenHeight - 1);
        // The step comes before the test, so one frame may be drawn just past an edge, which is
        // why the clipped call is used. From x = 4 with dx = -6, x becomes -2 and dx 6; the next
        // step returns to 4, in range, so dx does not flip twice.
        x += dx;
        y += dy;
        if (x < 0 || x > kScreenWidth - kSpriteSize) dx = -dx;
        if (y < 0 || y > kScreenHeight - kSpriteSize) dy = -dy;
        return running;
      },
      handlers);

  // Undone in reverse order: the buffer stops being the drawing target before it is released, and
  // the library shuts down last.
  rl_deactivatebuffers();
  rl_releasebuffer(screen);
  rl_shutdowndirectdraw();
  return code;
}
