#include "media/sound/sound_log.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>

#include "platform/clock.h"

namespace {

struct SoundLog {
  bool opened = false;
  std::FILE* file = nullptr;

  ~SoundLog() { Close(); }
  void Close() {
    if (file != nullptr) std::fclose(file);
    file = nullptr;
    opened = false;
  }
};

SoundLog gSoundLog;

}  // namespace

void LogSoundStart(int id, const std::string& name) {
  if (!gSoundLog.opened) {
    gSoundLog.opened = true;
    // A path of the test harness, not a program file name: opened as given.
    const char* path = std::getenv("WIMBEL2_SOUND_LOG");
    if (path != nullptr && *path != '\0') gSoundLog.file = std::fopen(path, "w");
  }
  if (gSoundLog.file == nullptr) return;
  std::fprintf(gSoundLog.file, "%" PRIu32 " %d %s\n", platform::timeGetTime(), id, name.c_str());
  std::fflush(gSoundLog.file);
}

void ReopenSoundLogForTests() { gSoundLog.Close(); }
