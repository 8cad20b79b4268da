// A game's sounds as one table: the game names its slots in an enum and
// gives each named slot its file in one list, registered by one call:
//
//   enum Sound : int { kClickSound = 0, kHelloClip = 1 };
//   static constexpr SoundTableEntry kSounds[] = {{kClickSound, "audio\\click.wav"},
//                                                 {kHelloClip, "audio\\hello.wav"}};
//   sound->LoadSoundTable(kSounds);
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

struct SoundTableEntry {
  int slot;
  const char* file;
};

// One table from several, the entries of each in order: a game whose list
// has a block of slots made by a rule (the bird's letter clips) joins that
// block to its own lines.
template <size_t... N>
constexpr std::array<SoundTableEntry, (N + ...)> JoinSoundTables(const std::array<SoundTableEntry, N>&... tables) {
  std::array<SoundTableEntry, (N + ...)> joined{};
  size_t at = 0;
  ((std::copy(tables.begin(), tables.end(), joined.begin() + static_cast<std::ptrdiff_t>(at)), at += N), ...);
  return joined;
}
