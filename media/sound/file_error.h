// Causes of a failed file operation, numbered as the program's messages
// number them (the class library's CFileException causes), and the two
// reporters that turn them into text.
#pragma once

enum FileExceptionCause : int {
  kFileNone = 0,
  kFileGeneric = 1,
  kFileNotFound = 2,
  kFileBadPath = 3,
  kFileTooManyOpenFiles = 4,
  kFileAccessDenied = 5,
  kFileInvalidFile = 6,
  kFileRemoveCurrentDir = 7,
  kFileDirectoryFull = 8,
  kFileBadSeek = 9,
  kFileHardIO = 10,
  kFileSharingViolation = 11,
  kFileLockViolation = 12,
  kFileDiskFull = 13,
  kFileEndOfFile = 14,
};

// The cause of a failed open, read or write from its errno.
int FileCauseFromErrno(int error);

// The sentence the wave reader shows ("The file could not be located.").
const char* FileCauseText(int cause);
// The short text of KCFileError, ending in a line break ("FILENOTFOUND\n").
const char* FileCauseShortText(int cause);

// Shows `text`, a line break and the cause's short text in the program's
// message box; returns the answer.
int KCFileError(const char* text, int cause);
