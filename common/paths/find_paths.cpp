#include "common/paths/find_paths.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/gdi.h"
#include "platform/input.h"
#include "platform/present.h"
#include "platform/surface.h"
#include "common/paths/data_paths.h"
#include "common/paths/insert_cd_dialog.h"
#include "common/paths/locate_data.h"
#include "common/debug_log.h"
#include "common/dialog_exit.h"
#include "common/message_box.h"
#include "common/utilities.h"

namespace {

constexpr int kClearScreenWidth = 640;
constexpr int kClearScreenHeight = 480;
// The screen is cleared to this grey with a black strip along its bottom.
constexpr platform::ColorRef kClearColour = platform::Rgb(16, 16, 16);
constexpr int kBottomStripTop = 478;

void PresentClearedScreen() {
  const platform::FrameView last = platform::LastPresentedFrame();
  const platform::PixelFormat format =
      last.pixels != nullptr && last.format.bitsPerPixel == 16 ? last.format : platform::PixelFormat::Rgb565();
  auto frame = platform::Surface::Create(kClearScreenWidth, kClearScreenHeight, format);
  if (!frame) return;
  if (platform::Dc* dc = frame->GetDc()) {
    dc->FillSolidRect(0, 0, kClearScreenWidth, kClearScreenHeight, kClearColour);
    dc->FillSolidRect(0, kBottomStripTop, kClearScreenWidth, kClearScreenHeight, platform::Rgb(0, 0, 0));
    frame->ReleaseDc(dc);
  }
  platform::PresentFrame(*frame);
}

void ClearScreen(const std::function<void()>& clearScreen) {
  if (clearScreen) {
    clearScreen();
  } else {
    PresentClearedScreen();
  }
}

// Every locate runs, so each root settles where it can even when another
// is missing.
bool LocateAll() {
  bool all = true;
  all = LocateAudioFolder() != nullptr && all;
  all = LocateBitmapFolder() != nullptr && all;
  all = LocateFlicFolder() != nullptr && all;
  all = LocateVideoFolder() != nullptr && all;
  all = LocateNavFlicFolder() != nullptr && all;
  all = LocateMusicFolder() != nullptr && all;
  return all;
}

// The chosen drive replaces the drive letter of the roots that have one;
// roots without one (".\", a Linux folder) stay as they are.
void PutDriveInRoots(char drive) {
  if (!std::isalpha(static_cast<unsigned char>(drive))) return;
  for (int i = 0; i < kDataRootCount; ++i) {
    const auto root = static_cast<DataRoot>(i);
    std::string value = GetDataRoot(root);
    if (value.size() >= 2 && std::isalpha(static_cast<unsigned char>(value[0])) && value[1] == ':') {
      value[0] = drive;
      SetDataRoot(root, value.c_str());
    }
  }
}

// Says once, for each folder PATHS.TXT named that was not there, which
// media it held: on standard error, so a parent who left a disk out sees
// why the demo set shows, and in the debug log.
void ReportMissedRoots() {
  std::vector<std::pair<std::string, std::string>> missed;  // folder, its media folders
  for (int i = 0; i < kDataRootCount; ++i) {
    const auto root = static_cast<DataRoot>(i);
    if (!IsMissedRoot(root)) continue;
    const std::string folder = GetDataRootReadFromPathsFile(root);
    auto same = std::find_if(missed.begin(), missed.end(), [&](const auto& m) { return m.first == folder; });
    if (same == missed.end()) same = missed.insert(missed.end(), {folder, std::string()});
    const char* media = DataRootFolder(root) != nullptr ? DataRootFolder(root) : DataRootKey(root);
    same->second += (same->second.empty() ? "" : ", ") + std::string(media);
  }
  for (const auto& [folder, media] : missed) {
    const std::string line = "the media folder " + folder + " named in PATHS.TXT was not found (" + media +
                             "); the demo media set is used this time, and PATHS.TXT keeps the folder";
    LogLine("CGameWindow::FindPaths - ", line);
    std::fprintf(stderr, "Wimbel2: %s\n", line.c_str());
  }
}

}  // namespace

int FindDataPaths(const char* programDir, const std::function<void()>& clearScreen) {
  LogLine("=== CGameWindow::FindPaths()");
  ReadPathsFile();
  for (;;) {
    if (LocateAll()) {
      ReportMissedRoots();
      WritePathsFile(programDir);
      LogLine("--- END OF CGameWindow::FindPaths()");
      return 1;
    }
    if (!RootNamesADrive(GetAudioPath())) {
      ShowMessageBox(kDataNotFoundText);
      ExitProgramFromDialog(kExitNoDriveKnown);
    }
    while (platform::ShowCursor(true) < 0) {
    }
    CInsertCDDlg dialog(FirstChar(GetAudioPath()));
    if (dialog.DoModal() != IDOK) {
      ClearScreen(clearScreen);
      ShowMessageBox(kDataNotFoundReinstallText);
      ExitProgramFromDialog(kExitInsertCdQuit);
    }
    while (platform::ShowCursor(false) >= 0) {
    }
    ClearScreen(clearScreen);
    PutDriveInRoots(static_cast<char>(std::toupper(static_cast<unsigned char>(dialog.GetDrive()))));
  }
}
