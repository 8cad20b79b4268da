// Messages about pictures that cannot be loaded. A screen often loads one
// picture into many objects (a pencil beside each of nine rows): its file
// is reported once per screen, and later failures of the same file only go
// to the debug log, until the next screen starts (ForgetReportedPictures).
// Messages name the file with "/" separators.
#pragma once

#include <string>

// Shows `text` followed by `path` in the program's message box, unless
// `path` (compared without regard to case) was reported since the last
// ForgetReportedPictures.
void ReportPictureFailure(const std::string& text, const char* path);
// Called when a screen starts: every file may be reported again.
void ForgetReportedPictures();
