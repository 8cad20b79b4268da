// Opens, through the program's resolver, every name listed one a line in the
// file that WIMBEL2_OPEN_LIST names, as a screen would open its pictures and
// sounds; prints "found NAME" or "missing NAME" for each. The tests of the
// resolver check run it on the demo set and on damaged copies.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/files.h"

int main() {
  const char* list = std::getenv("WIMBEL2_OPEN_LIST");
  if (list == nullptr) return 2;
  std::ifstream in(list);
  for (std::string name; std::getline(in, name);) {
    if (name.empty()) continue;
    FILE* file = platform::OpenFile(name, "rb");
    std::printf("%s %s\n", file ? "found" : "missing", name.c_str());
    if (file) std::fclose(file);
  }
  return 0;
}
