// Sound files that could not be loaded in the current game. The user is
// told about a missing or broken file once; later plays of it stay silent
// (and are noted in the debug log) until the game's sounds are released.
#pragma once

#include <string>

// `path` is the audio root and the file name as the program formed them.
bool IsBadSoundFile(const std::string& path);
void RememberBadSoundFile(const std::string& path);
void ForgetBadSoundFiles();
