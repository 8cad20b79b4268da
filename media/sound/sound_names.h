// File names as the sound layer keeps them: slots, the global cache and the
// voice-clip queue compare names upper-cased, as the program wrote them on
// Windows where case did not matter.
#pragma once

#include <cctype>
#include <string>

inline std::string UpperCased(std::string name) {
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}
