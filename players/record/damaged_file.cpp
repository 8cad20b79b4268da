/*
 * Keeps a damaged file's bytes under a second name, by copy or by rename, and words the message
 * about it. MoveDamagedFileAsideAndTell runs the whole path: KeepDamagedFile moves the file and
 * reports the outcome with the real path, and that outcome picks the text handed to
 * TellDamagedFileOnce. KeepDamagedFile can also be called alone, with kCopy. Either way the
 * returned flag must be checked before the old name is written again.
 */
#include "players/record/damaged_file.h"

#include <cstdio>

#include "common/bad_file.h"
#include "common/debug_log.h"
#include "platform/file_replace.h"
#include "platform/files.h"

namespace {

// The folder part of a program file name ("." for a bare name).
std::string FolderOf(const std::string& file) {
  const std::size_t separator = file.find_last_of("\\/");
  if (separator == std::string::npos) return ".";
  // A separator at position 0 is kept, so "/a.dat" gives "/" and not an empty name; "dir/a.dat"
  // gives "dir".
  return separator == 0 ? file.substr(0, 1) : file.substr(0, separator);
}

bool CopyFileWhole(const std::string& from, const std::string& to) {
  platform::UniqueFile source(platform::OpenFile(from, "rb"));
  if (!source) return false;
  return platform::ReplaceFile(to, [&source](std::FILE* copy) {
    char chunk[4096];
    std::size_t count = 0;
    while ((count = std::fread(chunk, 1, sizeof chunk, source.get())) > 0) {
      if (std::fwrite(chunk, 1, count, copy) != count) return false;
    }
    // fread gives 0 at the end of the file and on a read error alike. Without this test a copy cut
    // short by an error would count as whole.
    return std::ferror(source.get()) == 0;
  });
}

bool MoveFileAside(const std::string& from, const std::string& to) {
  if (!platform::RenameFile(from, to)) return false;
  // The rename reaches the disk before anything is saved under the old name.
  platform::SyncFolder(FolderOf(to));
  return true;
}

}  // namespace

std::string DamagedFileName(const std::string& file) { return file + kDamagedFileSuffix; }

std::string BareFileName(const std::string& file) {
  const std::size_t separator = file.find_last_of("\\/");
  return separator == std::string::npos ? file : file.substr(separator + 1);
}

KeptDamagedFile KeepDamagedFile(const std::string& file, const std::string& kept, KeepDamaged how, const char* owner,
                                const std::string& fault) {
  KeptDamagedFile result;
  if (!platform::FileExists(file)) {
    // True with onDisk left empty marks a file that was not there; MoveDamagedFileAsideAndTell
    // relies on the empty path to stay silent.
    result.kept = true;
    return result;
  }
  // Resolved before the move, while the old name still leads to the file.
  result.onDisk = platform::ResolvePath(file);
  // The program folder's files resolve relative to it; the parent needs
  // the whole path to find one.
  if (!result.onDisk.empty() && result.onDisk.front() != '/') {
    result.onDisk = platform::GetCurrentDirectory() + "/" + result.onDisk;
  }
  result.kept = how == KeepDamaged::kCopy ? CopyFileWhole(file, kept) : MoveFileAside(file, kept);
  if (result.kept) {
    LogLine(owner, " - ", file, " ", fault, ": kept as ", kept);
  } else {
    LogLine(owner, " - ", file, " ", fault, ": it could not be kept as ", kept, ", so nothing is written over it");
  }
  return result;
}

std::string DamagedFileKeptText(const char* what, const std::string& onDisk, const std::string& keptName,
                                const char* goesOn) {
  return std::string(what) + ": the file is damaged.\n" + onDisk + "\nIt is kept beside it as " + keptName + "; " +
         goesOn + ".";
}

void TellDamagedFileOnce(const std::string& onDisk, const std::string& text) { CBadFileNotice(onDisk).Refusal(text); }

bool MoveDamagedFileAsideAndTell(const std::string& file, const char* owner, const std::string& fault,
                                 const DamagedFileWords& words) {
  const std::string keptName = DamagedFileName(file);
  const KeptDamagedFile kept = KeepDamagedFile(file, keptName, KeepDamaged::kMove, owner, fault);
  // A file that is not there (any more) holds nothing to tell of.
  if (kept.onDisk.empty()) return kept.kept;
  // Both outcomes are told, and only the failure text uses notSaved.
  const std::string text =
      kept.kept ? DamagedFileKeptText(words.what, kept.onDisk, BareFileName(keptName), words.goesOn)
                : std::string(words.what) + ": the file is damaged.\n" + kept.onDisk +
                      "\nIt could not be put aside, so it stays as it is: " + words.notSaved + ".";
  TellDamagedFileOnce(kept.onDisk, text);
  return kept.kept;
}
