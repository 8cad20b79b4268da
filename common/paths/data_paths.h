// The media roots: seven program-wide folders (bitmap, audio, video, FLIC,
// music, hub FLIC, opening FLIC) to which the loaders append the media
// folder and the file name ("bitmap\common\paused.jpg"). Each holds a root
// ending in a separator ("E:\", "E:\Brightloom\Wimbel2\", "/media/cdrom/"),
// ".\" for the program folder, or nothing (the program folder as well).
// They are read from and written back to "PATHS.TXT" in the program folder.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

// A root holds at most kPathBufferSize - 1 characters; a setter cuts a
// longer one, and PATHS.TXT's reader refuses it.
inline constexpr std::size_t kPathBufferSize = 520;
inline constexpr const char* kPathsFileName = "PATHS.TXT";

enum class DataRoot { kBitmap, kAudio, kVideo, kFlic, kMusic, kNavFlic, kOpeningFlic };
inline constexpr int kDataRootCount = 7;

// The key of a root in PATHS.TXT ("#BITMAP_PATH") and the media folder that
// the data search looks for under it ("bitmap"; null for the opening FLIC
// root, which is never searched).
const char* DataRootKey(DataRoot root);
const char* DataRootFolder(DataRoot root);

// Each setter copies its argument into its buffer (null: empty).
void SetBitmapPath(const char* path);
void SetAudioPath(const char* path);
void SetVideoPath(const char* path);
void SetFlicPath(const char* path);
void SetMusicPath(const char* path);
void SetNavFlicPath(const char* path);
void SetOpeningFlicPath(const char* path);
void SetDataRoot(DataRoot root, const char* path);

// The roots. The pointers stay valid until the root changes.
const char* GetBitmapPath();
const char* GetAudioPath();
const char* GetVideoPath();
const char* GetFlicPath();
const char* GetMusicPath();
const char* GetNavFlicPath();
const char* GetOpeningFlicPath();
const char* GetDataRoot(DataRoot root);

// Returns its argument unchanged.
const char* PathToString(const char* path);

// A root as the last ReadPathsFile found it in PATHS.TXT; null when there
// was no file.
const char* GetDataRootReadFromPathsFile(DataRoot root);
// Whether PATHS.TXT named a folder of its own for the root (not empty, not
// ".\", not the demo set) and the search settled on the demo set instead:
// the folder was missing on this start (a disk left out).
bool IsMissedRoot(DataRoot root);

// Told of every change of a root, with the new value. The shell passes the
// audio root on to the sound layer and the video root to the video glue,
// which sit above this library.
using DataRootListener = std::function<void(DataRoot root, const char* path)>;
void SetDataRootListener(DataRootListener listener);

// Reads the roots from "PATHS.TXT" in the current (program) folder: each key
// is searched from the file start and its value is the rest of its line
// (blanks around it and a CR dropped), so an empty value stays empty and a
// root may hold blanks; a missing key gives an empty root. An absolute Linux
// root without a final separator gets one. A value longer than a root holds
// is refused: the root is empty (the search looks elsewhere) and
// WritePathsFile writes the line back as it was. Without the file every
// root is ".\" and the result is false.
bool ReadPathsFile();

// Writes the seven roots to "PATHS.TXT", one "KEY VALUE" line each. Roots
// equal to `programDir` (exact comparison; null for none) are emptied first,
// here and in memory, except the video root. Roots in the demo media set
// (they stay in memory) are written as PATHS.TXT had them when they were
// missed (IsMissedRoot), so the media are used again once their folder is
// back, and otherwise as ".\", so that the next start searches again and
// original media found then win. Returns 1, or 0 when the file could not be
// written.
int WritePathsFile(const char* programDir);
