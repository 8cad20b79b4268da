// The screen of a scene program or a benchmark: the 640x480 16-bit display in
// blit mode with one created screen buffer, made active; released again at
// the end.
#pragma once

#include <cstdio>

#include "display/raster/raster.h"

namespace scenes {

constexpr int kSceneWidth = 640;
constexpr int kSceneHeight = 480;

class SceneScreen {
 public:
  SceneScreen() {
    rl_setdisplaymode(kSceneWidth, kSceneHeight, 16, 0);
    rl_initdirectdraw();
    rl_setdibformat(16);
    if (rl_getddresult() != 0) {
      std::fprintf(stderr, "no 16-bit display\n");
      return;
    }
    buffer_ = rl_createbuffer(kSceneWidth, kSceneHeight);
    if (buffer_ >= 0) rl_setactivebuffer(buffer_);
  }
  ~SceneScreen() {
    rl_deactivatebuffers();
    if (buffer_ >= 0) rl_releasebuffer(buffer_);
    rl_shutdowndirectdraw();
  }
  SceneScreen(const SceneScreen&) = delete;
  SceneScreen& operator=(const SceneScreen&) = delete;

  bool Ok() const { return buffer_ >= 0; }
  int Buffer() const { return buffer_; }

 private:
  int buffer_ = -1;
};

}  // namespace scenes
