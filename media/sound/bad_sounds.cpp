/*
 * Remembers failed sound paths in one set, passing them through UpperCased on both insert and
 * lookup so keys agree.
 */
#include "media/sound/bad_sounds.h"

#include <set>

#include "media/sound/sound_names.h"

namespace {
std::set<std::string> gBadSoundFiles;
}

bool IsBadSoundFile(const std::string& path) { return gBadSoundFiles.count(UpperCased(path)) != 0; }

void RememberBadSoundFile(const std::string& path) { gBadSoundFiles.insert(UpperCased(path)); }

void ForgetBadSoundFiles() { gBadSoundFiles.clear(); }
