// Placeholder until the drawn message box lands: every box is answered OK and
// its text written to standard error, as in a headless run with no answer.
#include "shell/util/message_box.h"

#include <cstdio>
#include <string>

#include "shell/util/debug_log.h"

int ShowMessageBox(const char* text, int /*exitOnAbort*/, int /*showRetry*/) {
  std::fprintf(stderr, "message box: %s\n", text ? text : "");
  LogLine("message box: ", text ? text : "");
  return IDOK;
}

int ShowMessageBoxWithTitle(const char* text, const char* second, int exitOnAbort, int showRetry) {
  std::string all = std::string(text ? text : "") + "\n" + (second ? second : "");
  return ShowMessageBox(all.c_str(), exitOnAbort, showRetry);
}
