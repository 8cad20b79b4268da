// Reads any bytes as a season's colour file ("spring.col", 95 numbers).
// Beyond not crashing: every entry is a 16-bit pixel or the empty mark,
// the empty ones are the unreadable count, and what is written back (the
// empty entries left out at the end only) reads back the same.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "painting/season/season_colours.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace season;
  const int count = ColourFileCount(kSpring);
  const ColourFileRead read = ParseColourFile(std::string_view(reinterpret_cast<const char*>(data), size), count);
  Check(static_cast<int>(read.colours.size()) == count);
  int empty = 0;
  for (const int colour : read.colours) {
    Check(colour == kNoSavedColour || (colour >= 0 && colour <= 0xFFFF));
    empty += colour == kNoSavedColour ? 1 : 0;
  }
  Check(empty == read.unreadable);
  // The numbers written out read back as they are; an empty entry is
  // written as -1, which reads as empty again.
  const ColourFileRead back = ParseColourFile(FormatColourFile(read.colours), count);
  Check(back.colours == read.colours);
  return 0;
}
