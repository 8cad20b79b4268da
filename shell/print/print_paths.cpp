/*
 * Keeps one program-wide root string, empty until set, built on first use.
 */
#include "shell/print/print_paths.h"

namespace {
std::string& Root() {
  static std::string root;
  return root;
}
}  // namespace

const std::string& PrintBitmapRoot() { return Root(); }
void SetPrintBitmapRoot(const std::string& root) { Root() = root; }
