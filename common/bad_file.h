// A data file the program cannot use as it stands: one way for every reader
// to say so. The message names the file and what is wrong with it in plain
// words (a tag that is missing, a count the file does not hold, a number
// outside what it may be), is shown once per file for the whole run, and is
// written to the debug log; the reader then goes on with its safe default.
// Later faults of a file already reported go to the debug log only, so a
// file read again and again (a scene at a time) never repeats the message.
#pragma once

#include <cstdio>
#include <string>

class CBadFileNotice {
 public:
  // `fileName` is how the message names the file ("nav.dat").
  explicit CBadFileNotice(std::string fileName) : fileName_(std::move(fileName)) {}

  // "the tag #NUMGAMES is missing"
  void MissingTag(const char* tag);
  // "#NUMITEMS says 12, but the file holds 3"
  void CountNotHeld(const char* tag, long announced, long found);
  // "#LEVEL is 99, outside 1 to 5"
  void OutOfRange(const char* tag, long value, long low, long high);
  // Any other fault, in words ("it holds no text").
  void Fault(const std::string& fault);
  // A fault that stops the reader's caller, in the caller's own `message`
  // as it stands: shown when nothing of this file was shown yet in this
  // run, else written to the debug log only, so one damaged file gives one
  // message even when a fault said earlier is what stops the caller now.
  void Refusal(const std::string& message);

  // Whether this notice found a fault.
  bool Found() const { return found_; }
  const std::string& FileName() const { return fileName_; }

 private:
  std::string fileName_;
  bool found_ = false;
};

// The number after `tag` in a tagged text file, sought from its start; -1
// when the tag or its number is missing, which `notice` is told.
int ReadRequiredInt(FILE* file, const char* tag, CBadFileNotice* notice);

// Whether the last section a count announces, `prefix``count`, is in the
// file (counts outside 1..`limit` are not looked at): when it is missing,
// `notice` hears that `countTag` announces more than the file holds. Returns
// the count when it is there, else how many were found in a row from the first.
int CheckNumberedSections(FILE* file, const char* prefix, int count, int limit, const char* countTag,
                          CBadFileNotice* notice);

// The message a fault gives: "The data file F cannot be used as it stands:
// FAULT. The program goes on without it."
std::string BadFileMessage(const std::string& fileName, const std::string& fault);

// Forgets which files were reported, so each test starts afresh.
void ForgetBadFileNoticesForTests();
