// Reads any bytes as a ".fls" FLIC script, beside a small sound animation
// and a second, larger one. Beyond not crashing: at most 60 sounds are
// kept, each name fits its buffer, the animation path is the script's
// folder and one word, and a script that opens plays its animation to the
// end, drawn at any position and its sounds asked for frame by frame.
#include <cstdint>
#include <cstring>
#include <string>

#include "demo/tools/flic_writer.h"
#include "display/raster/raster.h"
#include "media/flic/flic_play.h"
#include "platform/screen_size.h"
#include "common/paths/data_paths.h"
#include "tests/fuzz/fuzz_folder.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

using platform::kScreenHeight;
using platform::kScreenWidth;

// An animation of `frames` frames of width x height, each a different shade.
std::vector<uint8_t> Animation(int width, int height, int frames) {
  demotools::FlicWriter writer(width, height);
  demotools::FlicPalette palette{};
  for (int i = 0; i < 256; ++i) palette[static_cast<size_t>(i)] = {static_cast<uint8_t>(i), 2, 2};
  for (int f = 0; f < frames; ++f) {
    writer.AddFrame(demotools::FlicPicture(static_cast<size_t>(width * height), static_cast<uint8_t>(f * 40)), palette);
  }
  return writer.Finish();
}

int Screen() {
  static const int screen = [] {
    rl_setdisplaymode(kScreenWidth, kScreenHeight, 16, 0);
    rl_initdirectdraw();
    rl_setdibformat(16);
    return rl_createbuffer(kScreenWidth, kScreenHeight);
  }();
  return screen;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  // A name that climbs out of the folder could name any file of the
  // machine, a terminal included: not this target's business.
  if (text.find("..") != std::string::npos) return 0;
  static const std::vector<uint8_t> small = Animation(8, 6, 3);
  static const std::vector<uint8_t> large = Animation(40, 30, 2);
  const fuzzsupport::ScratchFolder folder("fls-fuzz");
  if (!folder.Ok() || !folder.Write("flic/script.fls", data, size) ||
      !folder.Write("flic/anim.flc", small.data(), small.size()) ||
      !folder.Write("flic/big.flc", large.data(), large.size())) {
    return 0;
  }
  const std::string root = folder.Path() + "/";
  SetFlicPath(root.c_str());
  SetNavFlicPath(root.c_str());

  CFlcPlayExtra player;
  const bool opened = player.OpenScript("flic\\script.fls", kScreenWidth, kScreenHeight, nullptr, -1) != 0;
  Check(player.GetSoundCount() >= 0 && player.GetSoundCount() <= CFlcPlay::kMaxSounds);
  for (int i = 0; i < player.GetSoundCount(); ++i) {
    Check(std::strlen(player.GetSoundName(i)) < CFlcPlay::kSoundNameSize);
  }
  const std::string& animation = player.GetAnimationPath();
  Check(animation.compare(0, root.size(), root) == 0);
  Check(animation.find_first_of(" \t\n\r", root.size()) == std::string::npos);
  if (!opened) {
    Check(player.IsDone());
    return 0;
  }
  int frames = 0;
  char sound[CFlcPlay::kSoundNameSize];
  while (player.ReadNextFrame()) {
    Check(++frames <= player.GetFrameCount());
    player.CopyToVirtualBufferNoSound(Screen());
    player.DrawIfInside(Screen());
    Check(std::strlen(player.GetNextSoundFile(sound)) < sizeof sound);
  }
  Check(player.IsDone());
  return 0;
}
