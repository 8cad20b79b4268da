// The argument lists of the program's sound calls: LoadSounds (id, name,
// id, name, ..., a negative id), PlaySoundQueue and AppendSoundQueue (count,
// then items: an id, or -1 followed by a file name) and PreloadSounds (count,
// then names). Each argument is a number or a name; the lists are walked at
// run time, so a list that ends early is cut there and never read past.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct SoundArg {
  SoundArg(int value) : id(value) {}  // NOLINT: implicit on purpose, as in a variadic call
  SoundArg(const char* text) : isName(true), name(text ? text : "") {}  // NOLINT
  SoundArg(const std::string& text) : isName(true), name(text) {}       // NOLINT
  SoundArg(std::string_view text) : isName(true), name(text) {}         // NOLINT

  bool isName = false;
  int id = 0;
  std::string name;
};

using SoundArgs = std::vector<SoundArg>;
