// Finding the media at start-up: the roots of PATHS.TXT are checked, the
// missing ones searched for, the user asked for the CD while something is
// still missing, and the roots settled on written back to PATHS.TXT.
#pragma once

#include <functional>

inline constexpr const char* kDataNotFoundText =
    "Could not find data files.\nMake sure you've installed the game properly; and\nthe CD is inserted "
    "correctly.\nYou can also re-install the game if necessary.";
inline constexpr const char* kDataNotFoundReinstallText =
    "Could not find data files.\nPlease reinstall the game if necessary.";

// Exit codes of the search.
inline constexpr int kExitNoDriveKnown = 0;
inline constexpr int kExitInsertCdQuit = 1;

// The body of CGameWindow::FindPaths. Runs in the program folder (the
// current folder), after the display is up and before the sound is set up.
//   1. Reads PATHS.TXT (every root ".\" without it).
//   2. Locates audio, bitmap, FLIC, video, hub FLIC and music; when all are
//      found, writes PATHS.TXT and returns 1.
//   3. When the audio root names no drive (no drive letter and no Linux
//      folder), shows kDataNotFoundText and ends the program with exit code 0.
//   4. Otherwise asks for the CD with the insert-CD dialog, proposing the
//      audio root's drive, with the cursor shown. Quit, or a dialog that
//      cannot be shown, clears the screen, shows kDataNotFoundReinstallText
//      and ends the program with exit code 1. Retry hides the cursor, clears
//      the screen, puts the chosen drive letter in place of the drive letter
//      of every root that has one, and goes back to 2.
// `programDir` is the player record's program folder (for WritePathsFile).
// `clearScreen` clears the screen buffer and presents it; without one a
// frame of RGB(16,16,16) with a black bottom strip is presented.
int FindDataPaths(const char* programDir, const std::function<void()>& clearScreen = {});
