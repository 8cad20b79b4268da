// Fuzz target: the input-script parser on arbitrary bytes. Every line must
// end up either as a command or as an error, with sane fields.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  platform::Script script = platform::ParseScript(text);
  int lastLine = 0;
  for (const platform::ScriptCommand& c : script.commands) {
    if (c.line <= lastLine) std::abort();  // in order, one command a line
    lastLine = c.line;
    if (c.character < -1 || c.character > 255 || c.virtualKey < 0 || c.virtualKey > 255) std::abort();
  }
  for (const platform::ScriptError& e : script.errors) {
    if (e.line <= 0 || e.message.empty()) std::abort();
  }
  return 0;
}
