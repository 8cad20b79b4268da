/*
 * Reads the allowed number, then the stored count, writes that count back one higher and answers
 * from the value it had before.
 */
#include "players/signin/intro_counter.h"

#include <climits>
#include <cstdio>
#include <string>

#include "platform/file_replace.h"
#include "platform/files.h"
#include "players/record/player_stat.h"
#include "common/tagged_text.h"

int CountIntroRun(const char* programDir) {
  platform::UniqueFile settings(platform::OpenFile(kIntroParamFile, "rt"));
  if (!settings) return 1;
  int allowed = 0;
  if (SeekStringOnFile(settings.get(), kIntroParamKey, 0, 1) >= 0) ReadNextInt(settings.get(), &allowed);
  settings.reset();

  const std::string folder = std::string(programDir) + "\\" + kPlayDataFolder;
  const std::string counterPath = folder + "\\" + kIntroCounterFile;
  int runs = 0;
  if (platform::UniqueFile counter{platform::OpenFile(counterPath, "rt")}) {
    if (!ReadNextInt(counter.get(), &runs) || runs < 0) runs = 0;
  }
  // The new count replaces the old one whole, so an interrupted write
  // leaves the old count.
  platform::CreateDirectory(folder);
  // Stays at INT_MAX once there, since adding one would overflow a signed int.
  const int next = runs < INT_MAX ? runs + 1 : runs;
  platform::ReplaceFile(counterPath, [next](std::FILE* file) { return std::fprintf(file, "%d", next) > 0; });
  // With 2 allowed, stored counts 0, 1 and 2 give 0; the fourth run reads 3 and gets 1.
  return runs <= allowed ? 0 : 1;
}
