// The video glue's own state beside gBink: the copy target, the memory
// image, and what the open video still has to log or report. Internal to
// the glue.
#pragma once

#include <string>

#include "common/utilities.h"

namespace platform {
class Surface;
}

struct BinkState {
  // The target of BinkUpdate (BinkInitSurface).
  platform::Surface* surface = nullptr;
  int copyMode = 0;
  int x = 0;
  int y = 0;
  int surfaceType = -1;

  // The memory image of BinkInit: 16-bit pixels, top row first.
  MemoryBlock memoryImage;
  int memoryPitch = 0;
  int memoryHeight = 0;

  // The open video as the program named it; its sound track starts (and
  // is logged) with the next frame shown; a failure of its data has been
  // reported.
  std::string videoPath;
  bool trackPending = false;
  bool failureReported = false;
};

extern BinkState gBinkState;
