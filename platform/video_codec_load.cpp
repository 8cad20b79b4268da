// Opening the video decoder module with dlopen: the program links no FFmpeg
// library, and a run that shows no video never loads them.
#include "platform/video_codec_load.h"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>

namespace platform {

std::string VideoCodecPath() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) return kVideoCodecFile;
  return (exe.parent_path() / kVideoCodecFile).string();
}

const VideoCodec* LoadVideoCodecFrom(const std::string& path, std::string* failure) {
  // The module's libraries are bound at once, so a missing one shows here
  // rather than as a crash in the middle of a video.
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) {
    const char* why = dlerror();
    *failure = "cannot load " + path + " (" + (why != nullptr ? why : "unknown error") + ")";
    return nullptr;
  }
  auto entry = reinterpret_cast<VideoCodecEntry>(dlsym(module, kVideoCodecEntry));
  const VideoCodec* codec = entry != nullptr ? entry() : nullptr;
  if (codec == nullptr) {
    *failure = path + " is not a video module (no " + kVideoCodecEntry + ")";
  } else if (codec->version != kVideoCodecVersion) {
    *failure = path + " is a video module of another version (" + std::to_string(codec->version) + ", wanted " +
               std::to_string(kVideoCodecVersion) + ")";
    codec = nullptr;
  }
  // A module that does not fit is closed again; a good one stays for the
  // process's life, as its decoders may be open until the end.
  if (codec == nullptr) dlclose(module);
  return codec;
}

const VideoCodec* LoadVideoCodec(std::string* failure) {
  static std::string reason;
  static const VideoCodec* const codec = [] {
    const VideoCodec* loaded = LoadVideoCodecFrom(VideoCodecPath(), &reason);
    if (loaded == nullptr) std::fprintf(stderr, "video: %s; videos are not shown\n", reason.c_str());
    return loaded;
  }();
  if (codec == nullptr) *failure = reason;
  return codec;
}

}  // namespace platform
