// Files, folders and drives in place of the Windows file system. The program
// names files the Windows way ("bitmap\common\paused.jpg", "D:\audio\"): one
// resolver turns every such name into a real path, with "\" as "/" and every
// component matched case-insensitively, through a writable per-user program
// folder laid over the installed read-only data.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Names: "\" and "/" both separate components; "X:" at the start names a
// drive (its mount point; "d:audio" is read as "d:\audio"); a name starting
// with "/" is a Linux path; anything else is relative. Components are matched
// case-insensitively (ASCII and the Windows-1252 letters), the exact spelling
// winning when several entries differ only by case; "." and ".." are kept.
// Components that are not UTF-8 are taken as Windows-1252, the code page of
// the program's strings, and spelled as UTF-8 on disk.

// Resolves a program file name to a real path for reading. Relative names
// are looked up in the current folder first, then in the read-only data
// folder. A name that resolves to nothing returns the best-effort path
// (the part that exists, then the rest as given) and is recorded as a miss;
// a drive letter with no drive gives an empty path.
std::string ResolvePath(const std::string& name);
// Resolves a name for writing: existing folders are matched
// case-insensitively, a missing last component keeps its spelling, and a
// relative name always lands under the current (per-user) folder. Folders
// on the way that exist only in the data folder are made in the current
// folder, so the path can be written. Empty for a drive with no drive.
std::string ResolveWritePath(const std::string& name);

// fopen through the resolver: modes with "w", "a" or "+" resolve for
// writing, others for reading. Appending to or updating ("r+") a file that
// exists only in the data folder first copies it into the current folder.
// Null on failure, as fopen; a folder does not open, as on Windows.
FILE* OpenFile(const std::string& name, const char* mode);

// An open file that closes itself: UniqueFile file(OpenFile(name, "rt")).
struct FileCloser {
  void operator()(FILE* file) const {
    if (file != nullptr) std::fclose(file);
  }
};
using UniqueFile = std::unique_ptr<FILE, FileCloser>;

// Whether the name resolves for reading. A probe: a name not found is not
// recorded as a miss.
bool FileExists(const std::string& name);
// What tells one version of a file from another: the file itself (device
// and inode), its size and its change times. Equal stamps: the same bytes,
// as far as the disk can say.
struct FileStamp {
  uint64_t device = 0, inode = 0, size = 0;
  int64_t modifiedNs = 0, changedNs = 0;
  bool operator==(const FileStamp&) const = default;
};
// The stamp of the file the name resolves to for reading; nothing for a
// name that resolves to no file (a probe: not recorded as a miss).
std::optional<FileStamp> FileStampOf(const std::string& name);
// These change only the writable side: a file or folder that exists only in
// the data folder cannot be deleted, removed or renamed (false).
bool DeleteFile(const std::string& name);
// Makes one folder, as Windows does: false when it exists or its parent
// does not.
bool CreateDirectory(const std::string& name);
// Removes an empty folder.
bool RemoveDirectory(const std::string& name);
// Renames, replacing an existing target (how records are saved: written to
// a temporary file, then renamed over the old one). A folder is renamed the
// same way, in one step.
bool RenameFile(const std::string& from, const std::string& to);
// Whether the name is a folder (on the writable side).
bool IsFolderName(const std::string& name);
// The names of the entries of a folder on the writable side as the disk
// spells them, in no set order; empty when it is missing or cannot be read.
std::vector<std::string> ListFolder(const std::string& name);
// Makes the entries of a folder (files made, renamed or removed in it)
// reach the disk, so that a power cut keeps them. False when it could not.
bool SyncFolder(const std::string& name);

// Current folder. SetCurrentDirectory takes a program name (resolved as for
// writing) or a real path; GetCurrentDirectory gives the real path.
bool SetCurrentDirectory(const std::string& path);
std::string GetCurrentDirectory();

// The per-user program folder ($XDG_DATA_HOME/wimbel2 when that is an
// absolute path, else ~/.local/share/wimbel2), created when missing; when it
// cannot be, `failure` (if given) gets the reason, else it is emptied. And
// the read-only data
// folder the program's files fall back to (the build folder when run from
// it, <prefix>/share/wimbel2 when installed), found from the executable's
// location; settable (an empty path goes back to the one found).
std::string UserProgramFolder(std::string* failure = nullptr);
std::string InstalledDataFolder();
void SetInstalledDataFolder(const std::string& path);

// The file both programs create in the program folder, and delete again, to
// learn whether they may write there.
inline constexpr const char* kWriteProbeFileName = "_te$st$.$_1";
// Why `folder` (a real path) cannot be written: the reason the probe file
// could not be created in it; "" when it could (it is deleted again). A
// probe file already there is replaced, as creating it anew would.
std::string FolderWriteFailure(const std::string& folder);

// Drive letters: C: is the root filesystem; real disks (/dev/sd*, nvme*,
// vd*, mmcblk*, ...) and optical media mounted elsewhere get D: onwards in
// the mount table's order; iso9660 and udf mounts are CD drives.
enum DriveType { DRIVE_UNKNOWN = 0, DRIVE_NO_ROOT_DIR = 1, DRIVE_REMOVABLE = 2, DRIVE_FIXED = 3,
                 DRIVE_REMOTE = 4, DRIVE_CDROM = 5, DRIVE_RAMDISK = 6 };
struct Drive {
  char letter = 'C';
  std::string mountPoint;
  DriveType type = DRIVE_FIXED;
};
// The drives in letter order. Read from /proc/mounts on every call (discs
// come and go) unless replaced.
std::vector<Drive> GetDrives();
// DRIVE_NO_ROOT_DIR for a letter with no drive.
DriveType GetDriveType(char letter);
// The same for a root name such as "D:\".
DriveType GetDriveType(const std::string& rootPath);
// The folder a drive letter is mounted on; empty for no drive.
std::string DriveMountPoint(char letter);
// Tests replace the mount table with a text in /proc/mounts form, and go
// back to the system's table.
void SetMountTableForTests(const std::string& mountsText);
void UseSystemMountTable();

// The entry at the real path `path` was made, renamed or removed other than
// through the functions here: the resolver reads its folder's listing again
// (it keeps listings while a folder's times say it has not changed).
void NoteEntryChanged(const std::string& path);

// Names that resolved to nothing for reading since the last clear, in
// order. With WIMBEL2_RESOLVER_LOG=FILE each is also appended to FILE as a line.
std::vector<std::string> ResolverMisses();
void ClearResolverMisses();

}  // namespace platform
