// Fuzz target of the FLIC player: the bytes are an animation file, opened
// through a script, read frame by frame to its end and drawn (opaque,
// transparent, clipped, partly off the screen) with the index map asked
// for colours. Whatever the bytes, the player stays inside its buffers and
// the animation ends.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "platform/screen_size.h"
#include "display/raster/raster.h"
#include "media/flic/flic_play.h"
#include "common/paths/data_paths.h"

namespace {

using platform::kScreenHeight;
using platform::kScreenWidth;
// Frames drawn per input; decoding goes on to the end.
constexpr int kDrawnFrames = 4;
// Larger pictures decode the same way, only slower.
constexpr long kMaxFuzzPixels = 1L << 14;

struct Setup {
  std::string folder;
  int screen = -1;

  Setup() {
    // The animation is written anew for every input: memory when there is
    // a memory file system.
    std::string pattern = access("/dev/shm", W_OK) == 0 ? "/dev/shm/flic-fuzz-XXXXXX" : "/tmp/flic-fuzz-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    folder = pattern + "/";
    const char* scripts[][2] = {
        {"opaque.fls", "#FLICFILENAME anim.flc\n#SOUNDEF\n#NUMSOUNDS 0\n#POSITION -7 -5\n"},
        {"clear.fls",
         "#FLICFILENAME anim.flc\n#TRANSPARENT_COLOR_INDEX 0\n#SOUNDEF\n#NUMSOUNDS 0\n#POSITION 600 450\n"},
    };
    for (const auto& [name, text] : scripts) {
      FILE* file = std::fopen((folder + name).c_str(), "w");
      if (file == nullptr) std::abort();
      std::fputs(text, file);
      std::fclose(file);
    }
    SetFlicPath(folder.c_str());
    SetNavFlicPath(folder.c_str());
    rl_setdisplaymode(kScreenWidth, kScreenHeight, 16, 0);
    rl_initdirectdraw();
    rl_setdibformat(16);
    screen = rl_createbuffer(kScreenWidth, kScreenHeight);
  }
  ~Setup() {
    for (const char* name : {"opaque.fls", "clear.fls", "anim.flc"}) std::remove((folder + name).c_str());
    rmdir(folder.c_str());
  }
};

void Play(const Setup& setup, const char* script, int drawKind) {
  CFlcPlayExtra player;
  if (!player.OpenScript(script, kScreenWidth, kScreenHeight, nullptr)) {
    if (!player.IsDone()) __builtin_trap();
    return;
  }
  int frames = 0;
  while (player.ReadNextFrame()) {
    if (++frames > player.GetFrameCount()) __builtin_trap();
    if (frames > kDrawnFrames) continue;
    switch (drawKind) {
      case 0: player.Draw(setup.screen); break;
      case 1: player.DrawClipped(setup.screen); break;
      default: player.DrawIfInside(setup.screen); break;
    }
    uint16_t r, g, b;
    player.GetPixelColor(player.GetX() + 1, player.GetY() + 1, r, g, b);
    player.GetPixelColor(player.GetX() + player.GetWidth() - 1, player.GetY() + player.GetHeight() - 1, r, g, b);
  }
  if (!player.IsDone()) __builtin_trap();
  player.Rewind();
  player.ReadNextFrame();
  player.CopyToVirtualBufferNoSound(setup.screen);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Setup setup;
  if (size >= 12) {
    const long width = data[8] | (data[9] << 8), height = data[10] | (data[11] << 8);
    if (width * height > kMaxFuzzPixels) return 0;
  }
  FILE* file = std::fopen((setup.folder + "anim.flc").c_str(), "wb");
  if (file == nullptr) return 0;
  if (size > 0) std::fwrite(data, 1, size, file);
  std::fclose(file);
  const int drawKind = size > 0 ? data[size - 1] % 3 : 0;
  Play(setup, "opaque.fls", drawKind);
  Play(setup, "clear.fls", drawKind);
  return 0;
}
