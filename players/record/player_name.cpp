/*
 * Accepts a name only when it passes every length and character test.
 */
#include "players/record/player_name.h"

#include <cstring>

bool IsUsablePlayerName(const char* name) {
  if (name == nullptr) return false;
  const std::size_t length = std::strlen(name);
  if (length == 0 || length > kMaxPlayerNameLength) return false;
  if (std::strstr(name, "..") != nullptr) return false;
  for (std::size_t i = 0; i < length; ++i) {
    // Unsigned, so bytes from 0x80 up are not negative and do not fail as control characters.
    const unsigned char c = static_cast<unsigned char>(name[i]);
    if (c < 0x20 || c == 0x7f || c == '/' || c == '\\' || c == '#') return false;
  }
  return true;
}
