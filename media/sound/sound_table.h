// A game's sounds as one table: the game names its slots in an enum and
// gives each named slot its file in one list, registered by one call:
//
//   enum Sound : int { kClickSound = 0, kHelloClip = 1 };
//   static constexpr SoundTableEntry kSounds[] = {{kClickSound, "audio\\click.wav"},
//                                                 {kHelloClip, "audio\\hello.wav"}};
//   sound->LoadSoundTable(kSounds);
#pragma once

struct SoundTableEntry {
  int slot;
  const char* file;
};
