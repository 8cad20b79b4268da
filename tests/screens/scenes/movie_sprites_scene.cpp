// A scene with two movie sprites on the movie maker's stage, in flip mode
// (GDI on the back surface) or blit mode as MOVIE_SCENE_MODE says: one
// placed half off the stage's left edge and mirrored, drawn clipped to the
// stage; one at the stage's top at twice its size factor (so full size),
// facing its own way and selected. Both share one frame whose top half is
// opaque only on the left, with a red head at its top left. A left press
// is tested against the sprites, the top one first, and answered on
// standard error: "press X Y: sprite N" or "press X Y: nothing".
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "display/raster/raster.h"
#include "display/sprites/sprite.h"
#include "display/vb/vb.h"
#include "movie/maker/movie_sprite_array.h"
#include "platform/clock.h"
#include "platform/scene_runner.h"
#include "platform/screen_size.h"
#include "tests/maker/movie_owner.h"
#include "tests/screens/scenes/movie_sprites_scene.h"

namespace {

using namespace moviescene;
constexpr uint32_t kFrameMs = 55;

// The frame's pixels, rows bottom first as sprites hold them.
std::vector<uint16_t> FramePixels() {
  std::vector<uint16_t> pixels(static_cast<size_t>(kFrameWidth) * kFrameHeight, 0);
  for (int row = 0; row < kFrameHeight; ++row) {
    for (int column = 0; column < kFrameWidth; ++column) {
      int colour = -1;
      if (row >= kFrameHeight / 2 || column < kFrameWidth / 2) colour = rl_packrgb(kBody[0], kBody[1], kBody[2]);
      if (row < kHeadHeight && column < kHeadWidth) colour = rl_packrgb(kHead[0], kHead[1], kHead[2]);
      if (colour >= 0) pixels[static_cast<size_t>(kFrameHeight - 1 - row) * kFrameWidth + column] = static_cast<uint16_t>(colour);
    }
  }
  return pixels;
}

void DrawStage(int screen) {
  ClearVirtualBuffer(screen, rl_packrgb(kBackground[0], kBackground[1], kBackground[2]));
  FillRectangle(screen, makertest::kStage, kStageColour[0], kStageColour[1], kStageColour[2]);
}

}  // namespace

int main() {
  const char* mode = std::getenv("MOVIE_SCENE_MODE");
  g_bBlitMode = mode != nullptr && std::string(mode) == "blit";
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
  CSprite::SetupStatics(screen);

  const std::vector<uint16_t> pixels = FramePixels();
  std::array<CMySpriteMT, 1> frames;
  frames[0].m_Sprite.FSetSprite(kFrameWidth, kFrameHeight, pixels.data(), 0, 0, kFrameWidth, kFrameHeight, 0, 2);

  makertest::MovieOwner owner;
  CMovieSpriteArray movie;
  CMovieSprite* clipped =
      movie.AddToArray(&owner, 0, kClippedX, kClippedY, makertest::kStage, 1, 0, 1.0f, 0.4f, 0, 0, frames);
  clipped->m_bShowMirrorImage = 1;
  CMovieSprite* selected =
      movie.AddToArray(&owner, 1, kSelectedX, kSelectedY, makertest::kStage, 1, 0, 2.0f, 0.4f, 0, 0, frames);
  selected->m_bShowMirrorImage = 0;
  selected->m_bSelected = 1;

  platform::SceneHandlers handlers;
  handlers.mouse = [&](uint32_t message, uint32_t, int x, int y) {
    if (message != platform::WM_LBUTTONDOWN) return;
    for (int i = movie.GetSize() - 1; i >= 0; --i) {
      CMovieSprite* sprite = movie.GetAt(i);
      sprite->ScaleMovieSprite();
      if (sprite->m_bVisible && sprite->IsOpaqueScaledAreaHitBy({x, y})) {
        std::fprintf(stderr, "press %d %d: sprite %d\n", x, y, i);
        return;
      }
    }
    std::fprintf(stderr, "press %d %d: nothing\n", x, y);
  };

  uint32_t last = platform::timeGetTime() - kFrameMs;
  const int code = platform::RunScene(
      [&]() {
        const uint32_t now = platform::timeGetTime();
        if (now - last < kFrameMs) return true;
        last = now;
        DrawStage(screen);
        for (int i = 0; i < movie.GetSize(); ++i) {
          CMovieSprite* sprite = movie.GetAt(i);
          sprite->DrawForAnimation(makertest::kStage);
          if (sprite->m_bSelected) sprite->DrawSelectedRectangle();
        }
        FlipKeepingBackSurface(screen, spare);
        return true;
      },
      handlers);

  movie.Reset();
  frames[0].Release();
  rl_deactivatebuffers();
  for (int slot = 0; slot < kBufferSlots; ++slot) rl_releasebuffer(slot);
  rl_shutdowndirectdraw();
  return code;
}
