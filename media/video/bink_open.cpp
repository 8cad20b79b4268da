// Opening and closing the program's one video, its root folder, its
// memory image and its copy target.
#include <string>

#include "media/sound/global_sounds.h"
#include "media/video/bink_state.h"
#include "media/video/bink_video.h"
#include "platform/files.h"
#include "common/debug_log.h"
#include "common/message_box.h"

HBINK gBink = nullptr;
BinkScriptSounds gBinkScriptSounds;
BinkState gBinkState;

namespace {

// Kept whole: the data paths hold roots of up to 519 characters, and a
// root cut short would name no video at all.
std::string gVideoRoot;

bool IsScriptName(const std::string& name) {
  return !name.empty() && (name.back() == 's' || name.back() == 'S');
}

// Whether the open that just failed failed for want of the decoder module.
// Then no video can be shown in this run: the module's absence was said
// once on standard error, and is said once in the debug log here; each
// video is skipped as a missing one is, without a message box.
bool LackedDecoder() {
  if (!platform::BinkLastOpenLackedDecoder()) return false;
  static bool logged = false;
  if (!logged) {
    logged = true;
    LogLine("Videos are not shown: ", platform::BinkGetError());
  }
  return true;
}

// A newly opened video: its name for the log and messages, and its sound
// track due to start with its first frame.
void Opened(const std::string& path) {
  gBinkState.videoPath = path;
  gBinkState.trackPending = true;
  gBinkState.failureReported = false;
}

}  // namespace

void BinkSetVideoPath(const char* folder) {
  gVideoRoot = folder != nullptr ? folder : "";
}

const char* BinkGetVideoPath() { return gVideoRoot.c_str(); }

int BinkInit(int width, int height) {
  BinkCloseVideo();
  gBinkState.copyMode = kBinkCopyToSurface;
  gBinkState.memoryImage.reset();
  gBinkState.memoryPitch = 0;
  gBinkState.memoryHeight = 0;
  if (width > 0 && height > 0) {
    const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 2;
    gBinkState.memoryImage.reset(AllocMemoryEx(GMEM_ZEROINIT, bytes, "BinkInit"));
    if (gBinkState.memoryImage != nullptr) {
      gBinkState.memoryPitch = width * 2;
      gBinkState.memoryHeight = height;
    }
  }
  return 1;
}

int BinkInitSurface(platform::Surface* surface, int copyMode, int x, int y, int /*width*/, int /*height*/) {
  gBinkState.surface = surface;
  gBinkState.copyMode = copyMode;
  gBinkState.x = x;
  gBinkState.y = y;
  // A new target means a new video: one still open is closed, not left
  // playing out of reach.
  BinkCloseVideo();
  gBinkState.surfaceType = platform::BinkDDSurfaceType(surface);
  if (gBinkState.surfaceType == -1 || gBinkState.surfaceType == 0) {
    ShowMessageBox("BinkInit(): Unsupported primary surface format.");
    return 0;
  }
  return 1;
}

int BinkOpenScript(const char* name, platform::AudioDevice* sound, uint32_t flags, int preload) {
  gBinkScriptSounds.count = 0;
  // Whatever happens below, the video before is over: a screen waiting for
  // the end of this one never waits on that one.
  BinkCloseVideo();
  const std::string given = name != nullptr ? name : "";
  std::string videoPath;
  if (IsScriptName(given)) {
    const std::string scriptPath = gVideoRoot + given;
    std::FILE* file = platform::OpenFile(scriptPath, "r");
    if (file == nullptr) return 0;
    const VideoScript script = ReadVideoScript(file, scriptPath.c_str());
    std::fclose(file);
    videoPath = gVideoRoot + script.videoName;
    gBinkScriptSounds = script.sounds;
    if (preload) {
      SoundArgs names;
      for (int i = 0; i < gBinkScriptSounds.count; ++i) {
        if (gBinkScriptSounds.names[i] != kNoSoundName) names.emplace_back(gBinkScriptSounds.names[i]);
      }
      PreloadSoundList(static_cast<int>(names.size()), names);
    }
  } else {
    videoPath = gVideoRoot + given;
  }
  platform::BinkSetSoundSystem(sound);
  gBink = platform::BinkOpen(videoPath.c_str(), flags);
  if (gBink == nullptr) {
    if (LackedDecoder()) return 0;
    LogLine("BinkOpenScript: ", platform::BinkGetError());
    ShowMessageBoxWithTitle("Bink Error, can't open", videoPath.c_str());
    return 0;
  }
  Opened(videoPath);
  return 1;
}

int BinkOpenFromMemory(const void* data, size_t size, platform::AudioDevice* sound) {
  gBinkScriptSounds.count = 0;
  BinkCloseVideo();
  platform::BinkSetSoundSystem(sound);
  gBink = platform::BinkOpenMemory(data, size, 0);
  if (gBink == nullptr) {
    if (LackedDecoder()) return 0;
    ShowMessageBoxWithTitle("Bink Error", platform::BinkGetError());
    return 0;
  }
  Opened("video in memory");
  return 1;
}

bool BinkIsDone() { return BinkIsAtEnd(gBink); }

bool BinkIsAtEnd(HBINK bink) { return bink == nullptr || bink->FrameNum >= bink->Frames; }

uint32_t BinkGetFrameNum(HBINK bink) { return bink != nullptr ? bink->FrameNum : 0; }

int BinkRewind() {
  if (gBink != nullptr) {
    platform::BinkGoto(gBink, 1, 0);
    gBinkState.trackPending = true;
  }
  return 1;
}

int BinkCloseVideo() {
  if (gBink == nullptr) return 0;
  platform::BinkClose(gBink);
  gBink = nullptr;
  return 1;
}

int BinkShutdown() {
  BinkCloseVideo();
  gBinkState.copyMode = kBinkCopyToSurface;
  gBinkState.memoryImage.reset();
  gBinkState.memoryPitch = 0;
  gBinkState.memoryHeight = 0;
  return 1;
}

const uint16_t* BinkGetMemoryImage() { return static_cast<const uint16_t*>(gBinkState.memoryImage.get()); }

int BinkGetMemoryPitch() { return gBinkState.memoryPitch; }

int BinkGetMemoryHeight() { return gBinkState.memoryHeight; }
