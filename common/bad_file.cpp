/*
 * Turns faults found in data files into log lines and message boxes, at most one box per file name
 * in a run. The specific faults are worded and passed to Fault, which shares a process-wide set of
 * reported names with Refusal; whichever comes first for a name shows its box. The two reading
 * helpers seek from the file's start, so they work from any position, and tell the notice what
 * they miss.
 */
#include "common/bad_file.h"

#include <set>

#include "common/debug_log.h"
#include "common/message_box.h"
#include "common/tagged_text.h"

namespace {

// The files already reported in this run (by the name the message uses).
std::set<std::string>& ReportedBadFiles() {
  static std::set<std::string> reported;
  return reported;
}

}  // namespace

std::string BadFileMessage(const std::string& fileName, const std::string& fault) {
  return "The data file " + fileName + " cannot be used as it stands: " + fault +
         ".\nThe program goes on without what it could not read.";
}

void CBadFileNotice::Fault(const std::string& fault) {
  // Set before the early return, so Found() is true even when the box is held back.
  found_ = true;
  LogLine("Damaged data file ", fileName_, ": ", fault);
  if (!ReportedBadFiles().insert(fileName_).second) return;
  ShowMessageBox(BadFileMessage(fileName_, fault).c_str());
}

void CBadFileNotice::Refusal(const std::string& message) {
  found_ = true;
  if (!ReportedBadFiles().insert(fileName_).second) {
    LogLine("Damaged data file ", fileName_, ", already said: ", message);
    return;
  }
  ShowMessageBox(message.c_str());
}

void CBadFileNotice::MissingTag(const char* tag) { Fault(std::string("the tag ") + tag + " is missing"); }

void CBadFileNotice::CountNotHeld(const char* tag, long announced, long found) {
  Fault(std::string(tag) + " says " + std::to_string(announced) + ", but the file holds " + std::to_string(found));
}

void CBadFileNotice::OutOfRange(const char* tag, long value, long low, long high) {
  Fault(std::string(tag) + " is " + std::to_string(value) + ", outside " + std::to_string(low) + " to " +
        std::to_string(high));
}

void ForgetBadFileNoticesForTests() { ReportedBadFiles().clear(); }

// A stored -1 also returns -1; only the notice tells the two apart.
int ReadRequiredInt(FILE* file, const char* tag, CBadFileNotice* notice) {
  int value = -1;
  if (SeekStringOnFile(file, tag, kSeekFromStart) < 0 || !ReadNextInt(file, &value)) {
    notice->MissingTag(tag);
    return -1;
  }
  return value;
}

int CheckNumberedSections(FILE* file, const char* prefix, int count, int limit, const char* countTag,
                          CBadFileNotice* notice) {
  // A count outside the range gives 0 without telling the notice.
  if (count < 1 || count > limit) return 0;
  // A cut file lacks the last section; the readers find the others by number.
  if (SeekStringOnFile(file, (prefix + std::to_string(count)).c_str(), kSeekFromStart) >= 0) return count;
  int found = 0;
  // With count 12 and sections 1 to 3 present, the seek for 4 fails and 3 is returned.
  while (found < count && SeekStringOnFile(file, (prefix + std::to_string(found + 1)).c_str(), kSeekFromStart) >= 0) {
    ++found;
  }
  notice->CountNotHeld(countTag, count, found);
  return found;
}
