/*
 * Translates errno values into numbered causes, and causes into text for messages. The number from
 * FileCauseFromErrno indexes one of two parallel tables, full sentences or short labels, and
 * KCFileError joins the short label to the caller's text and shows both.
 */
#include "media/sound/file_error.h"

#include <cerrno>
#include <string>

#include "common/message_box.h"

namespace {

// The last cause is 14, which makes 15 texts; a cause added after kFileEndOfFile has to take its
// place here.
constexpr int kCauseCount = kFileEndOfFile + 1;

// Indexed by cause, so the order must follow FileExceptionCause: ENOENT becomes 2 and picks the
// third text. An entry left out would shift the later ones and leave a null at the end.
const char* const kCauseTexts[kCauseCount] = {
    "No file exception detected",
    "An unspecified error occurred",
    "The file could not be located.",
    "All or part of the path is invalid.",
    "The permitted number of open files was exceeded.",
    "The file could not be accessed.",
    "There was an attempt to use an invalid file handle.",
    "The current working directory cannot be removed.",
    "There are no more directory entries.",
    "There was an error trying to set the file pointer.",
    "There was a hardware error.",
    "SHARE.EXE was not loaded, or a shared region was locked.",
    "There was an attempt to lock a region that was already locked.",
    "The disk is full.",
    "The end of file was reached.",
};

const char* const kCauseShortTexts[kCauseCount] = {
    "NONE\n",          "GENERIC\n",       "FILENOTFOUND\n",
    "BADPATH\n",       "TOOMANYOPENFILES\n", "ACCESSDENIED\n",
    "INVALIDFILE\n",   "CANNOT REMOVE CURRENT DIR\n", "DIRECTORYFULL\n",
    "BADSEEK\n",       "HARDWARE ERROR\n", "SHARING VIOLATION\n",
    "LOCK VIOLATION\n", "DISKFULL\n",      "ENDOFFILE\n",
};

}  // namespace

int FileCauseFromErrno(int error) {
  switch (error) {
    case 0: return kFileNone;
    case ENOENT: return kFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return kFileBadPath;
    case EMFILE:
    case ENFILE: return kFileTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS: return kFileAccessDenied;
    case EBADF: return kFileInvalidFile;
    case ESPIPE: return kFileBadSeek;
    case EIO: return kFileHardIO;
    case ENOSPC:
    case EDQUOT: return kFileDiskFull;
    // An errno without a case of its own still counts as a failure and does not turn into
    // kFileNone.
    default: return kFileGeneric;
  }
}

const char* FileCauseText(int cause) {
  return cause >= 0 && cause < kCauseCount ? kCauseTexts[cause] : "Unknown error.";
}

const char* FileCauseShortText(int cause) {
  return cause >= 0 && cause < kCauseCount ? kCauseShortTexts[cause] : "UNKNOWN ERROR\n";
}

int KCFileError(const char* text, int cause) {
  // A null text gives an empty first line above the label.
  const std::string message = std::string(text ? text : "") + "\n" + FileCauseShortText(cause);
  return ShowMessageBox(message.c_str());
}
