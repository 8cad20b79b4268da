// The one SDL window a test has open. SDL numbers windows from 1 in the
// order they open, over the process's whole life: the window of a test that
// runs after others in the same process has a later number.
#pragma once

#include <SDL.h>

namespace testsupport {

inline SDL_Window* TheOpenSdlWindow() {
  for (Uint32 id = 1; id < 4096; ++id) {
    if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
  }
  return nullptr;
}

}  // namespace testsupport
