#include "media/sound/audio_dir.h"

std::string GAudioDir;
