// Files, folders and drives in place of the Windows file system. The program
// names files the Windows way ("bitmap\common\paused.jpg", "D:\audio\"): one
// resolver turns every such name into a real path, with "\" as "/" and every
// component matched case-insensitively, through a writable per-user program
// folder laid over the installed read-only data.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace platform {

// Resolves a program file name to a real path for reading. Relative names
// are looked up in the current folder first, then in the read-only data
// folder. A name that resolves to nothing returns the best-effort path
// (case kept as given) and is recorded as a miss.
std::string ResolvePath(const std::string& name);
// Resolves a name for writing: existing folders are matched
// case-insensitively, a missing last component keeps its spelling, and a
// relative name always lands under the current (per-user) folder.
std::string ResolveWritePath(const std::string& name);

// fopen through the resolver: modes with "w", "a" or "+" resolve for
// writing, others for reading. Null on failure, as fopen.
FILE* OpenFile(const std::string& name, const char* mode);

bool FileExists(const std::string& name);
bool DeleteFile(const std::string& name);
bool CreateDirectory(const std::string& name);
bool RenameFile(const std::string& from, const std::string& to);

// Current folder (SetCurrentDirectory / GetCurrentDirectory); real paths.
bool SetCurrentDirectory(const std::string& path);
std::string GetCurrentDirectory();

// The per-user program folder ($XDG_DATA_HOME/wimbel2, default
// ~/.local/share/wimbel2), created when missing; and the read-only data
// folder the program's files fall back to (the build folder when run from
// it, <prefix>/share/wimbel2 when installed).
std::string UserProgramFolder();
std::string InstalledDataFolder();
void SetInstalledDataFolder(const std::string& path);

// Drive letters: fixed disks and optical media from the mount table.
enum DriveType { DRIVE_UNKNOWN = 0, DRIVE_NO_ROOT_DIR = 1, DRIVE_REMOVABLE = 2, DRIVE_FIXED = 3,
                 DRIVE_REMOTE = 4, DRIVE_CDROM = 5, DRIVE_RAMDISK = 6 };
struct Drive {
  char letter = 'C';
  std::string mountPoint;
  DriveType type = DRIVE_FIXED;
};
// The drives in letter order. Read from /proc/mounts unless replaced.
std::vector<Drive> GetDrives();
DriveType GetDriveType(char letter);
// Tests replace the mount table with a text in /proc/mounts form.
void SetMountTableForTests(const std::string& mountsText);

// Names that resolved to nothing since the last clear, in order.
std::vector<std::string> ResolverMisses();
void ClearResolverMisses();

}  // namespace platform
