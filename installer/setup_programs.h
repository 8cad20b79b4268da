// What the setup dialog reads and starts, and where it finds it: the
// installed folder in the registry, the install script beside this program
// (which also sets up a PDF reader), the game in the installed folder, the
// user guide in the installed data, the desktop's PDF handling, and the
// program folder the game must be able to write.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

// The registry value the install script writes: the folder of the installed
// game.
inline constexpr const char* kInstallKey = "SOFTWARE\\Brightloom\\Wimbel Tales\\1.00.000";
inline constexpr const char* kInstallValue = "Path";
// The longest folder the dialog keeps, with its terminator.
inline constexpr std::size_t kInstallFolderSize = 260;

inline constexpr const char* kInstallScriptName = "wimbel2-install";
// The script's argument for setting up a PDF reader.
inline constexpr const char* kReaderStepArgument = "--pdf-reader";
inline constexpr const char* kGameProgramName = "Wimbel2";
// The user guide, in the installed data.
inline constexpr const char* kGuideFolder = "Manual";
inline constexpr const char* kGuideFileName = "manual.pdf";
// The desktop's programs for PDF files, and the package they come in.
inline constexpr const char* kOpenProgram = "xdg-open";
inline constexpr const char* kDesktopToolsPackage = "xdg-utils";

// How long the question to the desktop about PDF files may take.
inline constexpr int kReaderQueryTimeoutMs = 5000;

// The installed folder: the registry value when it is there, not empty and
// fits kInstallFolderSize; none otherwise.
std::optional<std::string> ReadInstallFolder();
// Whether the desktop names an application for PDF files
// (`xdg-mime query default application/pdf` answers with a name).
bool IsPdfReaderPresent();

// The per-user program folder the game runs in and keeps the children's
// records in, when the game cannot write it: it would hand over to this
// launcher at once.
struct FolderProblem {
  std::string folder;
  std::string reason;
};
// Made when missing, then probed as the game probes it; none when the game
// can write it.
std::optional<FolderProblem> ProgramFolderProblem();

// The install script beside this program.
std::string InstallScriptPath();
// The game in an installed folder.
std::string GamePath(const std::string& installFolder);
// The user guide in the installed data.
std::string GuidePath();
