/*
 * Settles a media root by probing candidate folders for an id file and storing the first that
 * holds it. The roots live in data_paths and are both the first candidate and the result, so
 * PATHS.TXT has to be read before the search, or its values would replace what was found. A failed
 * search changes nothing and can be repeated after a drive letter is swapped.
 */
#include "common/paths/locate_data.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/files.h"
#include "common/debug_log.h"

namespace {

// The id file counts when it can be opened for reading. Probed first, so a
// folder that is simply not there is not logged as a missing file.
bool IdFileOpens(const std::string& name) {
  if (!platform::FileExists(name)) return false;
  FILE* file = platform::OpenFile(name, "r");
  if (file == nullptr) return false;
  std::fclose(file);
  return true;
}

std::filesystem::path Folded(const std::string& folder) {
  // Links are resolved in the part of the path that exists and the rest is normalised as text, so
  // a missing folder can still be compared.
  std::error_code ec;
  std::filesystem::path path = std::filesystem::weakly_canonical(std::filesystem::path(folder), ec);
  if (ec) path = std::filesystem::path(folder).lexically_normal();
  // "x/" and "x" name the same folder.
  std::string text = path.string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

}  // namespace

std::string DemoMediaRoot() {
  const std::string data = platform::InstalledDataFolder();
  if (data.empty()) return {};
  return (std::filesystem::path(data) / kDemoMediaFolderName).string() + "/";
}

bool IsDemoMediaRoot(const std::string& root) {
  // The demo root is compared as a Linux path, so "E:\" and ".\" are ruled out here.
  if (root.empty() || root.front() != '/') return false;
  const std::string demo = DemoMediaRoot();
  if (demo.empty()) return false;
  std::string linuxRoot = root;
  for (char& c : linuxRoot) {
    if (c == '\\') c = '/';
  }
  return Folded(linuxRoot) == Folded(demo);
}

bool RootNamesADrive(const char* root) {
  if (root == nullptr) return false;
  if (root[0] == '/') return true;
  // The second character is read only after a letter, so an empty root is no drive and is not read
  // past its end.
  return std::isalpha(static_cast<unsigned char>(root[0])) && root[1] == ':';
}

const char* LocateDataFolder(DataRoot root, const char* folder, const char* idFileName) {
  // Roots end in a separator, so joining is enough: "E:\" and "bitmap\wimbel2.id" give
  // "E:\bitmap\wimbel2.id".
  const std::string tail = std::string(folder ? folder : "") + "\\" + (idFileName ? idFileName : "");
  if (IdFileOpens(GetDataRoot(root) + tail)) return GetDataRoot(root);
  if (IdFileOpens(tail)) {
    SetDataRoot(root, ".\\");
    return GetDataRoot(root);
  }
  for (const platform::Drive& drive : platform::GetDrives()) {
    if (drive.type != platform::DRIVE_FIXED && drive.type != platform::DRIVE_CDROM) continue;
    const std::string driveRoot = std::string(1, drive.letter) + ":\\";
    // Both places on one drive are tried before the next drive, so a find in "D:\" beats one in
    // "E:\Brightloom\Wimbel2\".
    for (const std::string& candidate : {driveRoot + kProductFolderOnDrive, driveRoot}) {
      if (IdFileOpens(candidate + tail)) {
        // The setter copies the text; the pointer returned must come from the stored root, as
        // candidate ends with the loop.
        SetDataRoot(root, candidate.c_str());
        return GetDataRoot(root);
      }
    }
  }
  // The demo set comes last, so that original media anywhere win.
  if (const std::string demo = DemoMediaRoot(); !demo.empty() && IdFileOpens(demo + tail)) {
    SetDataRoot(root, demo.c_str());
    return GetDataRoot(root);
  }
  LogLine("LocateDataFolder: ", tail, " not found");
  return nullptr;
}

namespace {
// Each root is searched separately, so the roots may settle on different drives.
const char* LocateRoot(DataRoot root) { return LocateDataFolder(root, DataRootFolder(root), kDataIdFileName); }
}  // namespace

const char* LocateAudioFolder() { return LocateRoot(DataRoot::kAudio); }
const char* LocateFlicFolder() { return LocateRoot(DataRoot::kFlic); }
const char* LocateBitmapFolder() { return LocateRoot(DataRoot::kBitmap); }
const char* LocateNavFlicFolder() { return LocateRoot(DataRoot::kNavFlic); }
const char* LocateMusicFolder() { return LocateRoot(DataRoot::kMusic); }
const char* LocateVideoFolder() { return LocateRoot(DataRoot::kVideo); }
