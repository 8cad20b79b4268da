// Drive letters from the mount table: C: is the root filesystem, and the
// real disks and optical media mounted elsewhere get D:, E:, ... in the
// table's order, so the program's drive searches ("X:\Brightloom\Wimbel2")
// and its insert-CD dialog find media on mounted discs.
#include <sys/stat.h>

#include <cctype>
#include <fstream>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/files.h"

namespace platform {
namespace {

constexpr const char* kSystemMountTable = "/proc/mounts";

struct MountEntry {
  std::string device;
  std::string mountPoint;
  std::string type;
};

// The replaced table of tests, when there is one.
struct MountTableOverride {
  std::mutex mutex;
  std::optional<std::string> text;
};

MountTableOverride& Override() {
  static MountTableOverride* table = new MountTableOverride;
  return *table;
}

// Fields of the mount table escape blanks, tabs, newlines and backslashes as
// a backslash and three octal digits ("\040" for a blank).
std::string DecodeField(const std::string& field) {
  std::string out;
  out.reserve(field.size());
  for (size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '\\' && i + 3 < field.size()) {
      const char a = field[i + 1];
      const char b = field[i + 2];
      const char c = field[i + 3];
      if (a >= '0' && a <= '3' && b >= '0' && b <= '7' && c >= '0' && c <= '7') {
        out += static_cast<char>(((a - '0') << 6) | ((b - '0') << 3) | (c - '0'));
        i += 3;
        continue;
      }
    }
    out += field[i];
  }
  return out;
}

std::vector<MountEntry> ParseMountTable(const std::string& text) {
  std::vector<MountEntry> entries;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string device;
    std::string mountPoint;
    std::string type;
    if (!(fields >> device >> mountPoint >> type)) continue;  // blank or short line
    entries.push_back({DecodeField(device), DecodeField(mountPoint), DecodeField(type)});
  }
  return entries;
}

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

bool IsOpticalType(const std::string& type) { return type == "iso9660" || type == "udf"; }

// Real disks and disc drives. Loop devices count only when they hold a disc
// image; the others are the packed file systems of installed software.
bool IsDriveDevice(const MountEntry& e) {
  if (IsOpticalType(e.type)) return StartsWith(e.device, "/dev/");
  static const char* const kDiskPrefixes[] = {"/dev/sd", "/dev/hd", "/dev/vd", "/dev/xvd", "/dev/nvme",
                                              "/dev/mmcblk", "/dev/sr", "/dev/scd", "/dev/mapper/", "/dev/dm-"};
  for (const char* prefix : kDiskPrefixes) {
    if (StartsWith(e.device, prefix)) return true;
  }
  return false;
}

bool IsMountFolder(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string ReadMountTable() {
  {
    MountTableOverride& table = Override();
    std::lock_guard<std::mutex> lock(table.mutex);
    if (table.text) return *table.text;
  }
  std::ifstream in(kSystemMountTable);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

DriveType TypeOf(const std::string& fsType) { return IsOpticalType(fsType) ? DRIVE_CDROM : DRIVE_FIXED; }

}  // namespace

std::vector<Drive> GetDrives() {
  // Read afresh on every call: discs come and go while the program runs.
  const std::vector<MountEntry> entries = ParseMountTable(ReadMountTable());
  std::vector<Drive> drives;
  // The root is C: whatever holds it (a container's overlay as well); it
  // exists even when the table cannot be read.
  Drive root{'C', "/", DRIVE_FIXED};
  for (const MountEntry& e : entries) {
    if (e.mountPoint == "/") root.type = TypeOf(e.type);  // the last mount on "/" is the one seen
  }
  drives.push_back(root);
  std::set<std::string> devicesSeen;
  char next = 'D';
  for (const MountEntry& e : entries) {
    if (e.mountPoint == "/" || !IsDriveDevice(e)) continue;
    // A mount over an earlier one on the same folder is what that folder
    // now shows.
    bool replaced = false;
    for (Drive& d : drives) {
      if (d.mountPoint == e.mountPoint) {
        d.type = TypeOf(e.type);
        replaced = true;
      }
    }
    if (replaced) continue;
    // Bind mounts show a disk a second time, or single files of it
    // (containers mount their hosts and resolv.conf so).
    if (devicesSeen.count(e.device) != 0 || !IsMountFolder(e.mountPoint)) continue;
    if (next > 'Z') break;
    devicesSeen.insert(e.device);
    drives.push_back({next++, e.mountPoint, TypeOf(e.type)});
  }
  return drives;
}

DriveType GetDriveType(char letter) {
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  for (const Drive& d : GetDrives()) {
    if (d.letter == upper) return d.type;
  }
  return DRIVE_NO_ROOT_DIR;
}

DriveType GetDriveType(const std::string& rootPath) {
  // "X:\" or "X:/" (or "X:"): the drive of that letter.
  if (rootPath.size() < 2 || rootPath[1] != ':' || !std::isalpha(static_cast<unsigned char>(rootPath[0]))) {
    return DRIVE_NO_ROOT_DIR;
  }
  if (rootPath.size() > 3 || (rootPath.size() == 3 && rootPath[2] != '\\' && rootPath[2] != '/')) {
    return DRIVE_NO_ROOT_DIR;
  }
  return GetDriveType(rootPath[0]);
}

std::string DriveMountPoint(char letter) {
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  for (const Drive& d : GetDrives()) {
    if (d.letter == upper) return d.mountPoint;
  }
  return {};
}

void SetMountTableForTests(const std::string& mountsText) {
  MountTableOverride& table = Override();
  std::lock_guard<std::mutex> lock(table.mutex);
  table.text = mountsText;
}

void UseSystemMountTable() {
  MountTableOverride& table = Override();
  std::lock_guard<std::mutex> lock(table.mutex);
  table.text.reset();
}

}  // namespace platform
