// Showing the open video's frames: decode, copy into a surface or the
// memory image, play the script's frame sounds, move on.
#include <cstdint>

#include "display/raster/raster.h"
#include "media/sound/global_sounds.h"
#include "media/sound/sound_log.h"
#include "media/video/bink_state.h"
#include "media/video/bink_video.h"
#include "platform/present.h"
#include "platform/surface.h"
#include "common/debug_log.h"
#include "common/message_box.h"

namespace {

// A surface that will not lock is restored and tried this often; then the
// frame is left out rather than the program waiting for ever.
constexpr int kLockAttempts = 8;

// Plays every script sound of `frame` (a frame number counted from 0).
void PlayFrameSounds(int64_t frame) {
  for (int i = 0; i < gBinkScriptSounds.count; ++i) {
    if (gBinkScriptSounds.frames[i] == frame && gBinkScriptSounds.names[i] != kNoSoundName) {
      PlaySingleGlobalSound(gBinkScriptSounds.names[i].c_str());
    }
  }
}

// Decodes the current frame. A failure of the file is reported once; the
// video is then over. The first frame after an open or a rewind starts the
// sound track, and the sound log shows it.
bool DecodeFrame(HBINK bink) {
  if (platform::BinkDoFrame(bink) != 0) {
    if (bink == gBink && !gBinkState.failureReported) {
      gBinkState.failureReported = true;
      LogLine("Bink Error: ", platform::BinkGetError());
      ShowMessageBoxWithTitle("Bink Error, can't play", platform::BinkGetError());
    }
    return false;
  }
  if (bink == gBink && gBinkState.trackPending) {
    gBinkState.trackPending = false;
    if (bink->NumTracks > 0) LogSoundStart(-1, gBinkState.videoPath);
  }
  return true;
}

// Copies the decoded frame into the memory image at x, y and moves on,
// playing the sounds of the frame it moves to when asked.
int CopyFrameToMemoryAt(int x, int y, int surfaceType, bool playSounds) {
  if (gBink == nullptr || !DecodeFrame(gBink)) return 0;
  if (gBinkState.memoryImage != nullptr) {
    platform::BinkCopyToBuffer(gBink, gBinkState.memoryImage.get(), gBinkState.memoryPitch, gBinkState.memoryHeight,
                               x, y, surfaceType);
  }
  if (gBink->FrameNum >= gBink->Frames) return 0;
  platform::BinkNextFrame(gBink);
  if (playSounds) PlayFrameSounds(gBink->FrameNum);
  return 1;
}

}  // namespace

int BinkShowFrame(platform::Surface** surface, int copyMode, int x, int y) {
  if (gBink == nullptr || surface == nullptr || *surface == nullptr) return 0;
  // The sounds of the frame before the current one: a line for frame 0
  // plays as frame 1 is shown.
  if (copyMode != kBinkCopyToMemory) PlayFrameSounds(static_cast<int64_t>(gBink->FrameNum) - 1);
  const int type = platform::BinkDDSurfaceType(*surface);
  gBinkState.surfaceType = type;
  if (type == -1 || type == 0) {
    ShowMessageBox("Unsupported primary surface format.");
    return 0;
  }
  if (copyMode == kBinkCopyToMemory) return CopyFrameToMemoryAt(x, y, type, true);
  return BinkCopyFrameToSurface(gBink, *surface, type, x, y);
}

int BinkUpdate() {
  return gBinkState.copyMode == kBinkCopyToMemory ? BinkCopyFrameToMemory() : BinkCopyFrameToPrimary();
}

int BinkCopyFrameToSurface(HBINK bink, platform::Surface* surface, int surfaceType, int x, int y) {
  if (bink == nullptr || surface == nullptr || !DecodeFrame(bink)) return 0;
  uint8_t* bits = nullptr;
  int pitch = 0;
  bool locked = false;
  for (int attempt = 0; attempt < kLockAttempts && !locked; ++attempt) {
    const int32_t result = surface->Lock(&bits, &pitch);
    locked = result == platform::kSurfaceOk;
    if (result == platform::kSurfaceLost) surface->Restore();
  }
  if (locked) {
    platform::BinkCopyToBuffer(bink, bits, pitch, surface->Height(), x, y, surfaceType);
    surface->Unlock();
    // The primary surface is the screen: what is copied there is seen.
    if (surface == raster::PrimarySurface()) platform::PresentFrame(*surface);
  } else {
    LogLine("BinkCopyFrameToSurface: the surface cannot be locked, frame ", bink->FrameNum, " left out");
  }
  if (bink->FrameNum >= bink->Frames) return 0;
  platform::BinkNextFrame(bink);
  return 1;
}

int BinkCopyFrameToPrimary() {
  return BinkCopyFrameToSurface(gBink, gBinkState.surface, gBinkState.surfaceType, gBinkState.x, gBinkState.y);
}

int BinkCopyFrameToMemory() {
  return CopyFrameToMemoryAt(gBinkState.x, gBinkState.y, gBinkState.surfaceType, false);
}

int BinkCopyFrameToBuffer() {
  return CopyFrameToMemoryAt(gBinkState.x, gBinkState.y, gBinkState.surfaceType, true);
}

void BinkIdleSleep(uint32_t microseconds) {
  static int64_t owed = 0;
  static int64_t overshoot = 0;
  owed += microseconds;
  if (owed - overshoot <= 1000) return;
  owed -= overshoot;
  const int64_t ms = owed / 1000;
  // What the sleep took beyond the whole milliseconds asked; the part of a
  // millisecond still owed stays owed.
  overshoot = platform::SleepMeasuredUs(static_cast<uint32_t>(ms)) - ms * 1000;
  owed %= 1000;
}
