// The settings file "data\combine\PARAM.DAT": a tagged text file read once
// at start-up. Each setting is a tag followed by its value; a key may stand
// anywhere in the file and the first occurrence counts. A missing file, a
// missing key or a key with no readable value gives that setting's default.
#pragma once

#include <cstdio>
#include <string>

inline constexpr const char* kParamFileName = "data\\combine\\PARAM.DAT";
// The folder below each activity's data folder that holds its catalogues.
inline constexpr const char* kDefaultLanguageFolder = "english";

struct ParamSettings {
  // #BLIT: non-zero presents by blitting a created screen buffer, 0 flips
  // pages. The main window reads it before anything else is set up.
  int blitMode = 0;
  // #DEBUGKEYS: the games' debug keys act (RuzudGame::sDebugKeys).
  int debugKeys = 0;
  // #PAUSEKEYS: the space bar toggles pause (RuzudGame::sPauseKeys); with 0
  // it is an ordinary key that reaches the game.
  int pauseKeys = 1;
  // #USEDEBUGFILE: 0 closes the debug log once the settings are read.
  int useDebugFile = 0;
  // #LANGUAGEFOLDER: one word.
  std::string languageFolder = kDefaultLanguageFolder;
  // #USECOMPRESSEDBITMAPFILE: handed to OpenPackedBitmapFiles.
  int useCompressedBitmapFile = 0;
  // #USECOMPRESSEDAUDIOFILE: read and not applied.
  int useCompressedAudioFile = 0;
  // #PARTNUMBER: the player record's part number, which chooses the
  // curriculum catalogue; 0 (the "curc.dat" catalogue) when absent.
  int partNumber = 0;

  bool operator==(const ParamSettings&) const = default;
};

// Reads the settings from an open tagged text file; null gives the defaults.
// Leaves the file open, its position anywhere.
ParamSettings ReadParamSettings(FILE* file);
// Opens `fileName` through the program's file resolver and reads it. A file
// that does not open gives the defaults, with `opened` (when given) false.
ParamSettings ReadParamSettingsFile(const char* fileName, bool* opened = nullptr);

// What the main window does once at start-up: reads `fileName` into the
// program's settings, writes them to the debug log, and closes the log unless
// #USEDEBUGFILE is non-zero. Returns 1.
int LoadParamSettings(const char* fileName = kParamFileName);
// The program's settings: the defaults until LoadParamSettings has run.
const ParamSettings& GetParamSettings();
// The language folder of the program's settings ("english" by default).
const char* GetLanguageFolder();
