// Fuzz target: the text of a key file. The launcher's value is looked up,
// with a key and a value name taken from the text itself so that matches
// happen. Beyond not crashing: a value found holds no line break or NUL and
// is a piece of the text.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/registry.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

void Look(const std::string& text, const std::string& key, const std::string& name) {
  const std::optional<std::string> value = platform::FindKeyFileValue(text, key, name);
  if (!value) return;
  Check(value->find_first_of(std::string("\r\n\0", 3)) == std::string::npos);
  Check(text.find(*value) != std::string::npos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  Look(text, "SOFTWARE\\Brightloom\\Wimbel Tales\\1.00.000", "Path");
  // The first "[...]" of the text as the key, the first "NAME=" as the name.
  const size_t open = text.find('[');
  const size_t close = text.find(']', open == std::string::npos ? 0 : open);
  const size_t equals = text.find('=');
  if (open != std::string::npos && close != std::string::npos && equals != std::string::npos) {
    const size_t lineStart = text.rfind('\n', equals);
    const size_t nameStart = lineStart == std::string::npos ? 0 : lineStart + 1;
    Look(text, text.substr(open + 1, close - open - 1), text.substr(nameStart, equals - nameStart));
  }
  Look(text, "", "");
  return 0;
}
