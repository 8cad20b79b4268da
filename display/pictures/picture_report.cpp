/*
 * Remembers the upper-cased name of each reported file, so the first failure shows a box and
 * repeats are logged, even when their text differs.
 */
#include "display/pictures/picture_report.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "common/debug_log.h"
#include "common/message_box.h"
#include "common/utilities.h"

namespace {

std::set<std::string>& Reported() {
  static std::set<std::string> reported;
  return reported;
}

}  // namespace

void ReportPictureFailure(const std::string& text, const char* path) {
  const std::string shown = ShownFileName(path != nullptr ? path : "");
  std::string key = shown;
  // `toupper` needs a value in the unsigned char range; a plain char above 127 could be negative.
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  const std::string message = text + shown;
  if (!Reported().insert(key).second) {
    LogLine("Picture failed again (reported before): ", message);
    return;
  }
  ShowMessageBox(message.c_str());
}

void ForgetReportedPictures() { Reported().clear(); }
