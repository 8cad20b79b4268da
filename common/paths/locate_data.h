// The search for the media folders: a media folder counts when its id file
// "wimbel2.id" can be opened in it. Each root is looked for, in order, where
// PATHS.TXT says, beside the program, on every fixed disk and CD drive (at
// the drive's root and in its "Brightloom\Wimbel2" folder), and last in the
// demo media set that comes with the program.
#pragma once

#include <string>

#include "common/paths/data_paths.h"

inline constexpr const char* kDataIdFileName = "wimbel2.id";
inline constexpr const char* kDemoMediaFolderName = "demo-media";
// Where the installed product puts its media on a drive.
inline constexpr const char* kProductFolderOnDrive = "Brightloom\\Wimbel2\\";

// The demo media set's root: "<installed data folder>/demo-media/" (the
// build folder's when run from the build); empty when there is no data folder.
std::string DemoMediaRoot();
// Whether a root names the demo media set (separators and "." folded).
bool IsDemoMediaRoot(const std::string& root);

// Whether a root names a drive: a drive letter ("E:\") or an absolute Linux
// folder. Only such roots can be fixed by asking for the CD.
bool RootNamesADrive(const char* root);

// Looks for `folder`\`idFileName` and sets the root to where it was found:
//   1. under the root as it is (the root is kept);
//   2. in the current folder (the root becomes ".\");
//   3. on each drive from A: to Z: that is a fixed disk or a CD drive, in
//      "X:\Brightloom\Wimbel2\" and then in "X:\";
//   4. in the demo media set.
// Returns the root, or null when the id file was found nowhere (the root is
// then unchanged).
const char* LocateDataFolder(DataRoot root, const char* folder, const char* idFileName);

// LocateDataFolder for one root with its media folder and "wimbel2.id".
const char* LocateAudioFolder();
const char* LocateFlicFolder();
const char* LocateBitmapFolder();
const char* LocateNavFlicFolder();
const char* LocateMusicFolder();
const char* LocateVideoFolder();
