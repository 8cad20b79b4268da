#include "common/settings.h"

#include <cstring>

#include "platform/files.h"
#include "common/debug_log.h"
#include "common/tagged_text.h"

namespace {

// Held in a function so code that runs before main (static initialisers)
// still finds the defaults.
ParamSettings& ProgramSettings() {
  static ParamSettings settings;
  return settings;
}

// Finds `key` from the file start and reads the number after it; without a
// readable number the target keeps its default.
void ReadIntSetting(FILE* file, const char* key, int* target) {
  if (SeekStringOnFile(file, key, kSeekFromStart) < 0) return;
  ReadNextInt(file, target);
}

// A language folder is one word. A word too long for the readers' buffer or
// holding a zero byte is not a folder name, so the default stays rather than
// a cut (or empty) copy.
void ReadWordSetting(FILE* file, const char* key, std::string* target) {
  if (SeekStringOnFile(file, key, kSeekFromStart) < 0) return;
  char word[kTaggedWordBufferSize];
  const std::size_t length = ReadNextWord(file, word, sizeof word);
  if (length > 0 && length < sizeof word && std::strlen(word) == length) *target = word;
}

}  // namespace

ParamSettings ReadParamSettings(FILE* file) {
  ParamSettings settings;
  if (file == nullptr) return settings;
  ReadIntSetting(file, "#BLIT", &settings.blitMode);
  ReadIntSetting(file, "#DEBUGKEYS", &settings.debugKeys);
  ReadIntSetting(file, "#PAUSEKEYS", &settings.pauseKeys);
  ReadIntSetting(file, "#USEDEBUGFILE", &settings.useDebugFile);
  ReadWordSetting(file, "#LANGUAGEFOLDER", &settings.languageFolder);
  ReadIntSetting(file, "#USECOMPRESSEDBITMAPFILE", &settings.useCompressedBitmapFile);
  ReadIntSetting(file, "#USECOMPRESSEDAUDIOFILE", &settings.useCompressedAudioFile);
  ReadIntSetting(file, "#PARTNUMBER", &settings.partNumber);
  return settings;
}

ParamSettings ReadParamSettingsFile(const char* fileName, bool* opened) {
  FILE* file = fileName != nullptr ? platform::OpenFile(fileName, "r") : nullptr;
  if (opened != nullptr) *opened = file != nullptr;
  if (file == nullptr) return ParamSettings{};
  ParamSettings settings = ReadParamSettings(file);
  std::fclose(file);
  return settings;
}

int LoadParamSettings(const char* fileName) {
  LogLine("=== CGameWindow::ReadParamFile()");
  bool opened = false;
  ProgramSettings() = ReadParamSettingsFile(fileName, &opened);
  if (!opened) LogLine("Could not open ", fileName ? fileName : "(no name)", "; default settings used");
  const ParamSettings& s = ProgramSettings();
  LogLine("#BLIT ", s.blitMode);
  LogLine("#DEBUGKEYS ", s.debugKeys);
  LogLine("#PAUSEKEYS ", s.pauseKeys);
  LogLine("#USEDEBUGFILE ", s.useDebugFile);
  LogLine("#LANGUAGEFOLDER ", s.languageFolder);
  LogLine("#USECOMPRESSEDBITMAPFILE ", s.useCompressedBitmapFile);
  LogLine("#USECOMPRESSEDAUDIOFILE ", s.useCompressedAudioFile);
  LogLine("#PARTNUMBER ", s.partNumber);
  LogLine("--- END OF CGameWindow::ReadParamFile()");
  if (s.useDebugFile == 0) CloseOutLog();
  return 1;
}

const ParamSettings& GetParamSettings() { return ProgramSettings(); }

const char* GetLanguageFolder() { return ProgramSettings().languageFolder.c_str(); }
