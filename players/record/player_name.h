// Which player names may become a folder name. A player's files live in
// "PLAYDATA\<name>.REC", so a name is checked before it is joined to a path.
#pragma once

#include <cstddef>

// The player list takes at most 12 typed characters for a name.
inline constexpr std::size_t kMaxPlayerNameLength = 12;

// True for a name the record may use as a folder name: 1 to 12 bytes with no
// "/", "\", "..", control character, or "#" (which ends a name in the player
// list and starts a tag in the record file, so no listed name holds one).
bool IsUsablePlayerName(const char* name);
