#include "media/sound/sound_log.h"

#include <cinttypes>
#include <cstdio>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/options.h"

namespace {

struct SoundLog {
  bool opened = false;
  platform::UniqueFile file;

  void Close() {
    file.reset();
    opened = false;
  }
};

SoundLog gSoundLog;

}  // namespace

void LogSoundStart(int id, const std::string& name) {
  if (!gSoundLog.opened) {
    gSoundLog.opened = true;
    // The run options hold the path made absolute against the folder the run
    // started in, so a relative name does not follow the program into its
    // own folder.
    const std::string& path = platform::Options().soundLogPath;
    if (!path.empty()) gSoundLog.file.reset(platform::OpenFile(path, "w"));
  }
  if (gSoundLog.file == nullptr) return;
  std::fprintf(gSoundLog.file.get(), "%" PRIu32 " %d %s\n", platform::timeGetTime(), id, name.c_str());
  std::fflush(gSoundLog.file.get());
}

void ReopenSoundLogForTests() { gSoundLog.Close(); }
